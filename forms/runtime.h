#pragma once
// Start and end of a run.

#include "events.h"
#include "form.h"
#include "instance.h"

#include <QApplication>

#include <cstdlib>

namespace forms {

// Gives the application the runtime's default user-interface font, which shows Simplified
// Chinese whatever fonts the machine has. Returns false when the embedded font won't load.
bool installDefaultFont();

// Gives Qt's own texts, such as the buttons of a message box and the text boxes' edit menu, in
// Simplified Chinese, as the program's own texts are, whatever the machine's locale. Call it
// before the first window shows. Returns false when the built-in translation won't load.
bool installQtTranslation();

// Both of the above, as a run starts: what every window of the program shows its texts with.
// Warns about either that won't load, and returns false then.
bool installUserInterfaceDefaults();

// Ends the program, whatever windows are open.
void end();

// What the run leaves behind goes while the application still exists: every instance and its
// window, and the windows waiting to be destroyed.
void finishRun();

// Creates the start-up window's instance into reference and shows it.
template <class StartUp> void openStartUpWindow(Reference<StartUp>& reference) {
    deliver([&] {
        createInstance(reference);
        reference->makeStartUpWindow();
        show(*reference);
    });
}

// What the platform shows of the program beside its windows.
struct ProgramIdentity {
    const char* name;
    const char* version;
};

// Creates and shows the start-up window StartUp, then delivers events until the program ends.
template <class StartUp> int start(int& argc, char** argv, const ProgramIdentity& identity) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(identity.name));
    QApplication::setApplicationVersion(QString::fromUtf8(identity.version));
    installUserInterfaceDefaults();
    Reference<StartUp> startUp;
    openStartUpWindow(startUp);
    const int status = startUp->window() ? QApplication::exec() : EXIT_FAILURE;
    finishRun();
    return status;
}

} // namespace forms
