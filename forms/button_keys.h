#pragma once
// The keys that click a focused button. Qt's buttons take Space; ours take Return and keypad
// Enter as well, which Qt gives only to default buttons, and making ours default would change
// how a focused button is drawn.

#include <QKeyEvent>
#include <QWidget>

namespace forms {

// Clicks window's focused push button, as a mouse click does, when event is a press of Return or
// keypad Enter with no other modifier; says whether the event was taken. Key presses go to the
// focused control, and a button that isn't a default one leaves these keys to its window, which
// hands them here.
bool clickFocusedButtonOnEnter(QWidget& window, const QKeyEvent& event);

} // namespace forms
