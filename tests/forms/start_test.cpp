// The run as forms::start makes it, the path the program itself takes: by the time the start-up
// window loads, before anything is shown, the application has its name and version, the default
// font and Qt's texts in Chinese; the window is shown; and end() makes start() return 0.

#include "runtime.h"

#include <QApplication>
#include <QFontInfo>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// What the application had when the start-up window loaded.
struct Seen {
    QString name;
    QString version;
    QString fontFamily;
    QString okButton; // the text Qt's message boxes give their OK button
    bool anyWindowVisible = true;
    bool shown = false;
};
Seen seen;

class StartUpWindow : public forms::Form {
public:
    static QString className() { return QStringLiteral("StartUpWindow"); }
    StartUpWindow() : Form(className()) {}

protected:
    void load(QWidget& window) override {
        window.resize(100, 50);
        seen.name = QApplication::applicationName();
        seen.version = QApplication::applicationVersion();
        seen.fontFamily = QFontInfo(QApplication::font()).family();
        seen.okButton = QCoreApplication::translate("QPlatformTheme", "OK");
        seen.anyWindowVisible = false;
        for (const QWidget* widget : QApplication::topLevelWidgets())
            seen.anyWindowVisible = seen.anyWindowVisible || widget->isVisible();
        // Once the event loop runs: the window is shown by then, and the run ends.
        QTimer::singleShot(0, &window, [&window] {
            seen.shown = window.isVisible();
            forms::end();
        });
    }
};

int failures = 0;
template <class T> void expect(const char* what, const T& actual, const T& expected) {
    if (actual == expected)
        return;
    ++failures;
    std::fprintf(stderr, "FAIL: %s\n", what);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's texts are Chinese whatever the machine's locale says.
    qputenv("LANG", "de_DE.UTF-8");
    qputenv("LC_ALL", "de_DE.UTF-8");
    const int status = forms::start<StartUpWindow>(argc, argv, {"Zorvane", "1.00"});

    expect("start() returns what end() gives the event loop", status, 0);
    expect("the application's name", seen.name, QStringLiteral("Zorvane"));
    expect("the application's version", seen.version, QStringLiteral("1.00"));
    expect("the default font", seen.fontFamily, QStringLiteral("Noto Sans CJK SC"));
    expect("Qt's OK button in Chinese", seen.okButton, QStringLiteral("确定"));
    expect("nothing shown before the start-up window loads", seen.anyWindowVisible, false);
    expect("the start-up window shown", seen.shown, true);
    if (failures == 0)
        std::puts("PASS: the run starts as the program starts");
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
