#pragma once
// The keys that click a focused button. Qt's buttons take Space; ours take Return and keypad
// Enter as well, which Qt gives only to default buttons, and making ours default would change
// how a focused button is drawn.

#include <QAbstractButton>

namespace forms {

// Makes Return and keypad Enter click button while it has the focus, as a mouse click does.
void clickOnEnter(QAbstractButton& button);

} // namespace forms
