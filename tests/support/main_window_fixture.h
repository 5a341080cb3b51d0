#pragma once
// The main window, loaded and shown as at start, with its controls at hand, and the examples
// window that Command应用举例 opens from it. Tests poke inputs straight into TD and Cdj, where
// only the click under test matters; everything the program does goes through real clicks and
// keys. An unloaded window is destroyed only once the event in hand is done, so every count and
// search of the windows first lets the ones waiting for that go.

#include "form1.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>

class MainWindowFixture {
public:
    // An answer that an earlier click left in Tgcz, so that a click that writes nothing shows.
    static inline const QString earlier = QStringLiteral("earlier");

    void openMainWindow();
    // Every instance and window goes, so that the next test starts as the program does.
    void closeAll();
    // Everything goes and the main window opens again, as at start.
    void reopenMainWindow();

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

    // A key pressed and released as the keyboard sends it: to the main window, which hands it
    // to the control with the focus.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    void clickLookUp() const;
    void enter(const QString& mainParameter, const QString& grade) const;
    // Clicks Command退出 from inside the event loop, as the user does, and gives what the loop
    // returned; -1 when the click did not end it.
    int clickExitInEventLoop() const;

    static QString examplesClass() { return QStringLiteral("Form应用举例"); }
    // The examples windows that exist.
    static QList<QWidget*> examplesWindows();
    // The one loaded examples window, or nullptr when there is none or more than one.
    static QWidget* examplesWindow();
    static QLabel* picture(QWidget* examples);
    // The click of Command应用举例 alone.
    void clickShowExamples() const;
    // The click of Command应用举例, and then the window it shows, if any, exposed.
    void showExamplesByClick() const;
    // A double-click on the picture of the loaded examples window, at where or in its middle;
    // false when there is no such window to click.
    [[nodiscard]] static bool doubleClickPicture(QPoint where);
    [[nodiscard]] static bool doubleClickPicture();

    // The widgets that exist, the windows' and any others.
    static int liveWidgets();

    forms::Reference<Form1> form;

private:
    // The picture of the one loaded examples window, or nullptr.
    static QLabel* loadedPicture();
};
