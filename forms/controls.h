#pragma once
// The controls of a loaded window, by name, and their texts. A control's name is its Qt object
// name, exactly as the window's description gives it.

#include <QString>
#include <QWidget>

namespace forms {

class Form;

// The control called name in form's loaded window; fails when the window isn't loaded or has
// no such control.
QWidget& controlByName(const Form& form, const QString& name);

// The text of a text box, or of a combo box's edit field.
QString readText(const QWidget& control);

// Sets the text of a text box; text stays the caller's.
void writeText(QWidget& control, const QString& text);

} // namespace forms
