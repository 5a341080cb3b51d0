/*
 * Finds controls by name and moves text in and out of them. Each function first has the seam admit
 * the operation, and a missing or unsuitable control then fails with the same message as a
 * refusal.
 */
#include "controls.h"

#include "form.h"
#include "seam.h"

#include <QComboBox>
#include <QLineEdit>

namespace forms {

QWidget& controlByName(const Form& form, const QString& name) {
    const auto message = [&] {
        return QStringLiteral("窗口“%1”中没有控件“%2”。").arg(form.className(), name);
    };
    admitOrFail({Operation::ControlByName, name}, message);
    // Null covers an unknown name and also an unloaded window, whose table of controls is empty.
    QWidget* const control = form.control(name);
    if (!control)
        fail(message());
    return *control;
}

QString readText(const QWidget& control) {
    const auto message = [&] {
        return QStringLiteral("无法读取控件“%1”的文本。").arg(control.objectName());
    };
    admitOrFail({Operation::ReadText, control.objectName()}, message);
    if (const auto* textBox = qobject_cast<const QLineEdit*>(&control))
        return textBox->text();
    if (const auto* comboBox = qobject_cast<const QComboBox*>(&control))
        return comboBox->currentText();
    fail(message());
}

void writeText(QWidget& control, const QString& text) {
    const auto message = [&] {
        return QStringLiteral("无法写入控件“%1”的文本。").arg(control.objectName());
    };
    admitOrFail({Operation::WriteText, control.objectName()}, message);
    auto* const textBox = qobject_cast<QLineEdit*>(&control);
    // Only a line edit passes: a combo box, though readText accepts it, fails here.
    if (!textBox)
        fail(message());
    textBox->setText(text);
}

} // namespace forms
