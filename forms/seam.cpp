/*
 * Holds the current seam and turns failures into thrown exceptions.
 */
#include "seam.h"

#include "failure.h"

#include <QApplication>
#include <QMessageBox>

namespace forms {
namespace {

Seam defaultSeam;
// Never null, since installSeam maps nullptr to the default, so it is dereferenced unchecked.
Seam* installed = &defaultSeam;

} // namespace

bool Seam::admit(const Call&) {
    return true;
}

void Seam::reportUnhandled(const Failure& failure) {
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Zorvane"),
                          failure.message());
}

void installSeam(Seam* seam) {
    installed = seam ? seam : &defaultSeam;
}

Seam& currentSeam() {
    return *installed;
}

void fail(const QString& message) {
    throw Failure(message);
}

void announce(const Call& call) {
    Q_ASSERT(!canFail(call.operation));
    // The answer is dropped: a seam returning false can't stop these calls.
    installed->admit(call);
}

} // namespace forms
