#pragma once
// A seam for tests: it records every runtime call, refuses the one it is told to, and keeps the
// reports of failures that no procedure handled instead of showing a dialog. It is installed
// for its lifetime.

#include "seam.h"

#include <QStringList>

#include <optional>
#include <vector>

class RecordingSeam : public forms::Seam {
public:
    RecordingSeam();
    ~RecordingSeam() override;
    RecordingSeam(const RecordingSeam&) = delete;
    RecordingSeam& operator=(const RecordingSeam&) = delete;

    bool admit(const forms::Call& call) override;
    void reportUnhandled(const forms::Failure& failure) override;

    // How many recorded calls were of operation, on subject when one is given.
    int count(forms::Operation operation, const QString& subject = {}) const;
    void clear();

    std::vector<forms::Call> calls;
    QStringList reports;
    // The index in calls of the call to refuse, if any.
    std::optional<std::size_t> refusedCall;
};

const char* operationName(forms::Operation operation);
// A call as a test reads it: the operation's name and the subject, "read text TD".
QString describe(const forms::Call& call);
QStringList describe(const std::vector<forms::Call>& calls);
