/*
 * Opens the program's main window, drives its controls with test events and finds the examples
 * window by object name among the application's top-level widgets. openMainWindow() sets form,
 * which every helper that reaches a control needs, so it comes first. The static searches use no
 * form and look afresh each time, so they keep no pointer to a window that has since gone.
 */
#include "main_window_fixture.h"

#include "event_loop.h"
#include "runtime.h"

#include <QApplication>

void MainWindowFixture::openMainWindow() {
    forms::openStartUpWindow(form);
    QVERIFY(form && form->window());
    QVERIFY(QTest::qWaitForWindowActive(window()));
}

void MainWindowFixture::closeAll() {
    forms::finishRun();
}

void MainWindowFixture::reopenMainWindow() {
    closeAll();
    openMainWindow();
}

void MainWindowFixture::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    QTest::keyClick(window()->windowHandle(), key, modifiers);
}

void MainWindowFixture::clickLookUp() const {
    QTest::mouseClick(button("Command查询"), Qt::LeftButton);
}

void MainWindowFixture::enter(const QString& mainParameter, const QString& grade) const {
    td()->setText(mainParameter);
    cdj()->setEditText(grade);
}

int MainWindowFixture::clickExitInEventLoop() const {
    // Found before the loop starts, so a missing control stops the run at once and not from inside
    // the loop.
    QPushButton* exit = button("Command退出");
    return test_support::runInEventLoop([exit] { QTest::mouseClick(exit, Qt::LeftButton); });
}

QList<QWidget*> MainWindowFixture::examplesWindows() {
    // Unloaded windows still awaiting deletion would be listed too: with one of them beside its
    // successor, examplesWindow() would count two and give nullptr.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == examplesClass())
            found << widget;
    }
    return found;
}

QWidget* MainWindowFixture::examplesWindow() {
    const QList<QWidget*> windows = examplesWindows();
    return windows.size() == 1 ? windows.first() : nullptr;
}

QLabel* MainWindowFixture::picture(QWidget* examples) {
    return examples->findChild<QLabel*>(QStringLiteral("Picture应用举例"));
}

void MainWindowFixture::clickShowExamples() const {
    QTest::mouseClick(button("Command应用举例"), Qt::LeftButton);
}

void MainWindowFixture::showExamplesByClick() const {
    clickShowExamples();
    if (QWidget* examples = examplesWindow())
        QVERIFY(QTest::qWaitForWindowExposed(examples));
}

QLabel* MainWindowFixture::loadedPicture() {
    QWidget* examples = examplesWindow();
    return examples ? picture(examples) : nullptr;
}

// The point is in the picture's own coordinates. QTest takes a null point to mean the middle, so
// (0, 0) does not hit the corner.
bool MainWindowFixture::doubleClickPicture(QPoint where) {
    QLabel* box = loadedPicture();
    if (!box)
        return false;
    QTest::mouseDClick(box, Qt::LeftButton, {}, where);
    return true;
}

bool MainWindowFixture::doubleClickPicture() {
    QLabel* box = loadedPicture();
    return box && doubleClickPicture(box->rect().center());
}

int MainWindowFixture::liveWidgets() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return int(QApplication::allWidgets().size());
}
