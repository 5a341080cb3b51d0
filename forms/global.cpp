#include "global.h"

namespace forms {

void Global::unload(Form& form) {
    admitOrFail({Operation::Unload, form.className()},
                [&] { return QStringLiteral("无法卸载窗口“%1”。").arg(form.className()); });
    // Our windows accept every close, so closing one always unloads it.
    if (form.window_) {
        [[maybe_unused]] const bool closed = form.window_->close();
        Q_ASSERT(closed);
    }
}

} // namespace forms
