#pragma once
// The main window as the program opens it, with what the stress tests count and click beyond
// MainWindowFixture: the live widgets, the examples window and its picture. An unloaded window
// is destroyed only once the event in hand is done, so every count and search first lets the
// windows waiting for that go.

#include "main_window_fixture.h"

#include <QApplication>
#include <QLabel>

class StressFixture : public MainWindowFixture {
public:
    static QString examplesClass() { return QStringLiteral("Form应用举例"); }

    static int liveWidgets() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return int(QApplication::allWidgets().size());
    }

    static QList<QWidget*> examplesWindows() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<QWidget*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == examplesClass())
                found << widget;
        }
        return found;
    }
    // The one loaded examples window, or nullptr when there is none or more than one.
    static QWidget* examplesWindow() {
        const QList<QWidget*> windows = examplesWindows();
        return windows.size() == 1 ? windows.first() : nullptr;
    }
    static QLabel* picture(QWidget* examples) {
        return examples->findChild<QLabel*>(QStringLiteral("Picture应用举例"));
    }

    void clickShowExamples() const { QTest::mouseClick(button("Command应用举例"), Qt::LeftButton); }
    // A double-click in the middle of the picture of the loaded examples window; false when
    // there is no such window to click.
    [[nodiscard]] static bool doubleClickPicture() {
        QWidget* examples = examplesWindow();
        QLabel* box = examples ? picture(examples) : nullptr;
        if (!box)
            return false;
        QTest::mouseDClick(box, Qt::LeftButton, {}, box->rect().center());
        return true;
    }
};
