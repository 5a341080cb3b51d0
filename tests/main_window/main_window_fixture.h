#pragma once
// The main window, loaded and shown as at start, with its controls at hand. Tests poke inputs
// straight into TD and Cdj, where only the click under test matters; everything the program
// does goes through real clicks and keys.

#include "form1.h"
#include "runtime.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class MainWindowFixture {
public:
    void openMainWindow() {
        forms::openStartUpWindow(form);
        QVERIFY(form && form->window());
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }
    // Every instance and window goes, so that the next test starts as the program does.
    void closeAll() { forms::finishRun(); }

    QWidget* window() const { return form->window(); }
    template <class T = QWidget> T* control(const char* name) const {
        T* found = window()->findChild<T*>(QString::fromUtf8(name));
        if (!found)
            qFatal("the main window has no control %s", name);
        return found;
    }
    QLineEdit* td() const { return control<QLineEdit>("TD"); }
    QComboBox* cdj() const { return control<QComboBox>("Cdj"); }
    QLineEdit* tgcz() const { return control<QLineEdit>("Tgcz"); }
    QPushButton* button(const char* name) const { return control<QPushButton>(name); }

    void clickLookUp() const { QTest::mouseClick(button("Command查询"), Qt::LeftButton); }
    void enter(const QString& mainParameter, const QString& grade) const {
        td()->setText(mainParameter);
        cdj()->setEditText(grade);
    }

    forms::Reference<Form1> form;
};
