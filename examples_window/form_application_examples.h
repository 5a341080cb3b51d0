#pragma once
// The application examples window: the picture of which parts and surfaces call for which
// grades, and nothing else. A double-click anywhere on it closes it. Its look is its
// description, form_application_examples.ui; the picture is compiled in from assets/.

#include "form.h"

#include <QString>

class Form应用举例 : public forms::Form {
public:
    static QString className() { return QStringLiteral("Form应用举例"); }

    Form应用举例() : Form(className()) {}

    // The double-click of Picture应用举例: unloads this window; the instance stays for the next
    // show.
    void CloseExamples();

protected:
    void load(QWidget& window) override;
};
