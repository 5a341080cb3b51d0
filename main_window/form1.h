#pragma once
// The main window: the main parameter in TD, the grade in Cdj, and the tolerance value that
// Command查询 looks up into Tgcz. Its look is its description, form1.ui; this class holds only
// its event procedures.

#include "form.h"

#include <QString>

class Form1 : public forms::Form {
public:
    static QString className() { return QStringLiteral("Form1"); }

    Form1() : Form(className()) {}

    // The click of Command应用举例: shows the application examples window, made on first use.
    void ShowExamples();
    // The click of Command退出: ends the program at once, whatever windows are open.
    void EndProgram();
    // The click of Command查询: the tolerance value of TD's main parameter and Cdj's grade.
    void LookUpTolerance();

protected:
    void load(QWidget& window) override;
};
