#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace forms {

// A failed runtime call. It leaves the running procedure at the call that failed; the runtime
// catches it where it delivered the event and reports it, since no procedure handles one.
class Failure : public std::exception {
public:
    explicit Failure(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}

    // What failed, in the user's language.
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

} // namespace forms
