/*
 * Unloads by closing the window, whose close event makes the form forget it.
 */
#include "global.h"

namespace forms {

void Global::unload(Form& form) {
    const auto message = [&] { return QStringLiteral("无法卸载窗口“%1”。").arg(form.className()); };
    admitOrFail({Operation::Unload, form.className()}, message);
    if (form.window_ && !form.window_->close())
        fail(message());
}

} // namespace forms
