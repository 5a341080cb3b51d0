#include "button_keys.h"

#include <QPushButton>

namespace forms {

bool clickFocusedButtonOnEnter(QWidget& window, const QKeyEvent& event) {
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return false;
    // Enter with Ctrl, Shift or Alt is another key, as Qt's own dialogs take it; the keypad's
    // Enter carries the keypad modifier.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* const button = qobject_cast<QPushButton*>(window.focusWidget());
    if (!button)
        return false;
    // One click for each press, as with Space: a held key doesn't click again and again.
    if (!event.isAutoRepeat())
        button->click();
    return true;
}

} // namespace forms
