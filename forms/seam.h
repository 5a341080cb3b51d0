#pragma once
// Every runtime call passes through the seam before it acts. The default seam admits every call
// and reports a failure that no procedure handled in a message box; tests install their own to
// count the calls a procedure makes, to make any one of them fail, and to take the reports
// without a dialog.

#include <QString>
#include <QtGlobal>

namespace forms {

class Failure;

enum class Operation {
    ControlByName,
    ReadText,
    WriteText,
    LeadingNumber,
    StrictNumber,
    CreateInstance,
    Show,
    Unload,
    End,
};

// Whether refusing a call of operation makes it fail. The others can't fail: the seam only
// watches them. Every operation is named, without a default, so that the compiler asks where a
// new one belongs.
constexpr bool canFail(Operation operation) {
    switch (operation) {
    case Operation::ControlByName:
    case Operation::ReadText:
    case Operation::WriteText:
    case Operation::StrictNumber:
    case Operation::Show:
    case Operation::Unload:
        return true;
    case Operation::LeadingNumber:
    case Operation::CreateInstance:
    case Operation::End:
        return false;
    }
    return true;
}

struct Call {
    Operation operation;
    QString subject; // the control or window class the call is about; empty for End
};

class Seam {
public:
    virtual ~Seam() = default;

    // Asked before each call. Returning false makes a call that can fail (see canFail) fail as if
    // the platform had refused it.
    virtual bool admit(const Call& call);

    // Shown a failure that left a procedure and that no procedure handled.
    virtual void reportUnhandled(const Failure& failure);
};

// Installs seam for every later call; nullptr restores the default. The caller keeps ownership.
void installSeam(Seam* seam);
Seam& currentSeam();

[[noreturn]] void fail(const QString& message);

// Passes call through the seam and raises the failure that message() describes when the seam
// refuses it. The message is made only then, since calls are many and failures few.
template <class Message> void admitOrFail(const Call& call, const Message& message) {
    Q_ASSERT(canFail(call.operation));
    if (!currentSeam().admit(call))
        fail(message());
}
// Passes a call that can't fail through the seam.
void announce(const Call& call);

} // namespace forms
