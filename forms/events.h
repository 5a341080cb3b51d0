#pragma once
// Event delivery: a control's event runs the procedure bound to it. A failure that leaves the
// procedure ends the event there; the runtime reports it and the program goes on.

#include <QAbstractButton>
#include <QWidget>

#include <functional>

namespace forms {

// Runs procedure, reporting through the seam any failure that leaves it.
void deliver(const std::function<void()>& procedure);

// Binds procedure to the click of button.
void onClick(QAbstractButton& button, std::function<void()> procedure);

// Binds procedure to a double-click of the left mouse button anywhere on control.
void onDoubleClick(QWidget& control, std::function<void()> procedure);

} // namespace forms
