#pragma once
// A window class of the program: an instance that lives for the run, and the window that show
// loads from the class's stored description and unload destroys again.
//
// The description is a Designer form applied by load(). Beside its Qt properties it stores
// the frame settings that Qt has no property for, as dynamic properties of the top-level widget:
//   borderStyle      "fixedSingle": the user can't resize the window
//   startUpPosition  "centerScreen": placed in the middle of the screen each time it loads
//   maxButton, minButton, controlBox   whether the frame has them (all default to true)
// and, on a combo box, "text": the initial text of its edit field. Qt's own currentText can't
// serve: the generated code selects no list item after setting it, which empties the field.

#include "instance.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace forms {

class Form : public Instance {
public:
    explicit Form(QString className) : className_(std::move(className)) {}
    ~Form() override;

    const QString& className() const { return className_; }

    // The loaded window, or nullptr while the window is not loaded.
    QWidget* window() const { return window_; }

    // The loaded window's control called name, or nullptr.
    QWidget* control(const QString& name) const { return controls_.value(name); }

    // Makes this the start-up window, whose closing ends the program: a user who closes the
    // main window expects the whole program to go, whatever other windows are open.
    void makeStartUpWindow() { startUp_ = true; }

protected:
    // Builds the window from the class's stored description and binds its events.
    virtual void load(QWidget& window) = 0;

private:
    class Window;
    friend void show(Form& form);
    friend class Global;

    void loadWindow();
    void forgetWindow();

    QString className_;
    QPointer<QWidget> window_;
    // The window's controls by name, gathered once per load: procedures ask for them by name
    // on every read and write, and a search of the window each time costs more than the read.
    QHash<QString, QPointer<QWidget>> controls_;
    bool startUp_ = false;
};

// Shows form's window modelessly, loading it first when it is not loaded, and returns at once.
void show(Form& form);

} // namespace forms
