/*
 * Stores each call before answering whether it may go ahead, and turns unhandled failures into a
 * list of messages. Construction installs the object itself and destruction installs nullptr, so a
 * seam installed earlier is not put back.
 */
#include "recording_seam.h"

#include "failure.h"

RecordingSeam::RecordingSeam() {
    forms::installSeam(this);
}

RecordingSeam::~RecordingSeam() {
    forms::installSeam(nullptr);
}

bool RecordingSeam::admit(const forms::Call& call) {
    calls.push_back(call);
    // The call just stored has index size() - 1, so a refusedCall of 2 refuses the third call and
    // admits the fourth. An empty refusedCall equals no index and refuses nothing.
    return calls.size() - 1 != refusedCall;
}

void RecordingSeam::reportUnhandled(const forms::Failure& failure) {
    reports << failure.message();
}

int RecordingSeam::count(forms::Operation operation, const QString& subject) const {
    int n = 0;
    for (const forms::Call& call : calls)
        n += call.operation == operation && (subject.isEmpty() || call.subject == subject);
    return n;
}

void RecordingSeam::clear() {
    calls.clear();
    reports.clear();
    // Indexes start again from 0 once calls is empty, so an old one left here would refuse an
    // unrelated later call.
    refusedCall.reset();
}

const char* operationName(forms::Operation operation) {
    using forms::Operation;
    switch (operation) {
    case Operation::ControlByName:
        return "control by name";
    case Operation::ReadText:
        return "read text";
    case Operation::WriteText:
        return "write text";
    case Operation::LeadingNumber:
        return "LeadingNumber";
    case Operation::StrictNumber:
        return "StrictNumber";
    case Operation::CreateInstance:
        return "create instance";
    case Operation::Show:
        return "show";
    case Operation::Unload:
        return "unload";
    case Operation::End:
        return "end";
    }
    return "?";
}

QString describe(const forms::Call& call) {
    const QString name = QString::fromLatin1(operationName(call.operation));
    return call.subject.isEmpty() ? name : name + u' ' + call.subject;
}

QStringList describe(const std::vector<forms::Call>& calls) {
    QStringList described;
    for (const forms::Call& call : calls)
        described << describe(call);
    return described;
}
