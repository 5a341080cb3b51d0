// The main window as its description builds it: frame, controls, texts, colours, focus and keys.

#include "event_loop.h"
#include "font_coverage.h"
#include "gui_test_main.h"
#include "main_window_fixture.h"
#include "recording_seam.h"

#include <QLabel>
#include <QScreen>
#include <QStyle>

// Qt Test runs init() before and cleanup() after each test function, and around each row of a
// data-driven one, so no row sees what an earlier one typed or clicked. A function ending in _data
// fills the table for its namesake. QObject must stay the first base, as moc requires.
class MainWindowTest : public QObject, public MainWindowFixture {
    Q_OBJECT

private slots:
    // A check that fails in openMainWindow() returns from that helper alone, but Qt Test records
    // the failure and skips the test function, so no test goes on without a window.
    void init() { openMainWindow(); }
    void cleanup() { closeAll(); }

    void frame() {
        QCOMPARE(window()->windowTitle(), QStringLiteral("Zorvane"));
        QCOMPARE(window()->size(), QSize(175, 111));
        // A fixed border: the user can't resize it, nor maximize it.
        QCOMPARE(window()->minimumSize(), QSize(175, 111));
        QCOMPARE(window()->maximumSize(), QSize(175, 111));
        const Qt::WindowFlags flags = window()->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowTitleHint);
    }

    void opensCentredOnTheScreen() {
        const QPoint screenCentre = window()->screen()->availableGeometry().center();
        const QPoint offset = window()->geometry().center() - screenCentre;
        // Centres are rounded to whole pixels, so a small miss is allowed: an offset of (1, 1) has
        // length 2 and passes, (2, 1) has length 3 and fails.
        QVERIFY2(offset.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
    }

    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        auto row = [](const char* name, const char* kind, QRect geometry, const QString& text) {
            QTest::newRow(name) << QString::fromUtf8(name) << kind << geometry << text;
        };
        // Rectangles are x, y, width and height. Neighbours share a pixel column: Label1 starts at
        // 40 and is 65 wide, so its last column is 104, where TD starts. The buttons meet in the
        // same way at 72 and 120.
        row("TD", "QLineEdit", {104, 8, 65, 18}, "50");
        row("Label1", "QLabel", {40, 8, 65, 17}, QStringLiteral("主参数(mm)"));
        row("Label2", "QLabel", {48, 32, 49, 17}, QStringLiteral("公差等级"));
        row("Cdj", "QComboBox", {104, 32, 65, 20}, "7");
        row("Command应用举例", "QPushButton", {8, 80, 65, 25}, QStringLiteral("应用举例"));
        row("Command退出", "QPushButton", {120, 80, 49, 25}, QStringLiteral("退出"));
        row("Command查询", "QPushButton", {72, 80, 49, 25}, QStringLiteral("查询"));
        row("Tgcz", "QLineEdit", {104, 56, 65, 18}, "");
        row("Label3", "QLabel", {40, 56, 65, 17}, QStringLiteral("公差值(mm)"));
    }
    void controls() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QWidget* widget = control(name.toUtf8().constData());
        // className() names the object's own class, so a subclass with its own Q_OBJECT fails here
        // even though a cast to the expected class would succeed.
        QCOMPARE(widget->metaObject()->className(), kind);
        QCOMPARE(widget->geometry(), geometry);
        // QComboBox has no text property; asking for it would give an invalid QVariant, which
        // reads as an empty string.
        QCOMPARE(widget->property(kind == "QComboBox" ? "currentText" : "text").toString(), text);
    }

    void everyCaptionFitsItsControlInAFontThatHasItsCharacters() {
        const QFont font = QApplication::font();
        // QFontInfo reports the font that was really matched, while QFont::family() repeats the
        // one asked for, so a missing font that was replaced shows up here.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Noto Sans CJK SC"));
        for (const char* name :
             {"Label1", "Label2", "Label3", "Command应用举例", "Command退出", "Command查询"}) {
            QWidget* widget = control(name);
            const QString text = widget->property("text").toString();
            QVERIFY2(test_support::missingCharacters(font, text).isEmpty(), name);
            QCOMPARE(QFontInfo(widget->font()).family(), QFontInfo(font).family());
            const int margin =
                qobject_cast<QPushButton*>(widget)
                    ? 2 * widget->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, widget)
                    : 0;
            // Measured in the widget's own font, which the check above ties to the application's
            // family but not to its size. For Label2, 49 wide and without margin, a text of 49
            // pixels passes and one of 50 fails.
            const int needed = widget->fontMetrics().horizontalAdvance(text) + margin;
            QVERIFY2(needed <= widget->width(), qPrintable(QStringLiteral("%1 needs %2 of %3")
                                                               .arg(name)
                                                               .arg(needed)
                                                               .arg(widget->width())));
        }
    }

    void gradeListHoldsTwelveItemsAndSelectsNone() {
        QCOMPARE(gradeItems(), twelveGrades);
        QVERIFY(cdj()->isEditable());
        // No item is current although the text equals one: selecting the item 7 would give index
        // 6. Code that reads the index at start gets -1, not the grade shown.
        QCOMPARE(cdj()->currentIndex(), -1);
        QCOMPARE(cdj()->currentText(), QStringLiteral("7"));
    }

    // The same while the main window is active and while the examples window is: a palette
    // colours an inactive window apart unless it says otherwise.
    void backgroundColours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("active");
        for (const bool active : {true, false}) {
            const char* window = active ? "active" : "inactive";
            QTest::addRow("Cdj light green, %s", window)
                << "Cdj" << QColor(192, 255, 192) << active;
            QTest::addRow("Tgcz light red, %s", window)
                << "Tgcz" << QColor(255, 192, 192) << active;
            QTest::addRow("TD default white, %s", window) << "TD" << QColor(Qt::white) << active;
        }
    }
    void backgroundColours() {
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        QFETCH(bool, active);
        // The examples window takes the activation from the main window. That happens
        // asynchronously, so without the wait the main window could still be painted in its active
        // colours.
        if (!active) {
            showExamplesByClick();
            QVERIFY(examplesWindow());
            QVERIFY(QTest::qWaitForWindowActive(examplesWindow()));
        }
        QCOMPARE(window()->isActiveWindow(), active);
        QWidget* widget = control(name.toUtf8().constData());
        const QImage image = widget->grab().toImage();
        // A point of the edit field clear of its text, its frame and a combo box's arrow.
        const QPoint inside(widget->width() / 2, widget->height() / 2);
        // The point is in logical pixels, the image in device pixels. For Cdj, 65 by 20, the point
        // is (32, 10); at a device pixel ratio of 2 it becomes (64, 20).
        QCOMPARE(image.pixelColor(inside * image.devicePixelRatio()), colour);
    }

    void focusStartsInTdAndTabFollowsTheTabOrder() {
        QVERIFY(hasFocus("TD"));
        // The list ends at TD again, which proves that the order wraps round and that no other
        // widget takes a Tab stop.
        const QList<const char*> forward = {
            "Cdj", "Command应用举例", "Command退出", "Command查询", "Tgcz", "TD"};
        for (const char* next : forward) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(hasFocus(next), next);
        }
        const QList<const char*> backward = {
            "Tgcz", "Command查询", "Command退出", "Command应用举例", "Cdj", "TD"};
        for (const char* next : backward) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QVERIFY2(hasFocus(next), next);
        }
    }

    void tgczIsReadOnlyButTakesFocusAndSelection() {
        tgcz()->setText("0.03");
        tgcz()->setFocus();
        QVERIFY(tgcz()->hasFocus());
        QTest::keyClicks(tgcz(), "12");
        QTest::keyClick(tgcz(), Qt::Key_Backspace);
        QTest::keyClick(tgcz(), Qt::Key_Delete);
        QCOMPARE(tgcz()->text(), QStringLiteral("0.03"));
        QTest::keyClick(tgcz(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(tgcz()->selectedText(), QStringLiteral("0.03"));
    }

    // Reached by Tab from TD, each button takes Return and keypad Enter as a click, and does
    // the same work with the same calls as when the mouse clicks it.
    void enterOnAFocusedButtonClicksIt_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // Each call makes two rows. The keypad's key has its own code, Key_Enter, and comes with
        // KeypadModifier, so a handler that knows Key_Return alone, or refuses any modifier, fails
        // the second row.
        const auto rows = [](const char* name, int tabsFromTd) {
            QTest::addRow("Return on %s", name) << QString::fromUtf8(name) << tabsFromTd
                                                << int(Qt::Key_Return) << int(Qt::NoModifier);
            QTest::addRow("keypad Enter on %s", name)
                << QString::fromUtf8(name) << tabsFromTd << int(Qt::Key_Enter)
                << int(Qt::KeypadModifier);
        };
        rows("Command应用举例", 2);
        rows("Command退出", 3);
        rows("Command查询", 4);
    }
    void enterOnAFocusedButtonClicksIt() {
        QFETCH(QString, name);
        QFETCH(int, tabs);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const QByteArray buttonName = name.toUtf8();
        RecordingSeam seam;
        expectTheWorkOf(name, [&] { QTest::mouseClick(button(buttonName), Qt::LeftButton); });
        // A failed check in expectTheWorkOf() returns from that function alone, so the caller has
        // to ask before it goes on.
        if (QTest::currentTestFailed())
            return;
        const QStringList clicked = describe(seam.calls);

        // The click has filled Tgcz, shown the examples or ended the program. Both runs must start
        // from the same state for their calls to be comparable.
        reopenMainWindow();
        for (int tab = 0; tab < tabs; ++tab)
            pressKey(Qt::Key_Tab);
        QVERIFY(button(buttonName)->hasFocus());
        // Not by being a default button, which some styles draw apart from the others.
        QVERIFY(!button(buttonName)->autoDefault());
        QVERIFY(!button(buttonName)->isDefault());
        // Drops whatever was recorded while the window reopened and the focus moved, so that the
        // key's calls stand alone.
        seam.clear();
        expectTheWorkOf(name, [&] { pressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers)); });
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(describe(seam.calls), clicked);
    }

    // A held key repeats its press; the button clicks once, as it does for a held Space.
    void heldEnterClicksOnce_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return held") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter held") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void heldEnterClicksOnce() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        button("Command查询")->setFocus();
        RecordingSeam seam;

        // As the platform sends a held key: one press, repeated presses, one release.
        QWindow* const keyboardWindow = window()->windowHandle();
        // QTest::keyClick() has no way to mark a press as a repeat, so the events go to the
        // QWindow with an auto-repeat flag, and Qt passes them on to the focused button.
        const auto send = [&](QEvent::Type type, bool repeated) {
            qt_handleKeyEvent(keyboardWindow, type, key, Qt::KeyboardModifiers(modifiers),
                              QStringLiteral("\r"), repeated);
        };
        send(QEvent::KeyPress, false);
        for (int repeat = 0; repeat < 3; ++repeat)
            send(QEvent::KeyPress, true);
        send(QEvent::KeyRelease, false);

        // The count tells one click from several, since each look-up of the same inputs writes the
        // same text. A button that clicked on the first press and on each of the three repeats
        // would give 4.
        QCOMPARE(seam.count(forms::Operation::WriteText, "Tgcz"), 1);
        QCOMPARE(tgcz()->text(), QStringLiteral("0.03"));
    }

    // Nothing is clicked, and Enter in Cdj adds no item, whatever its text: Qt would add one
    // that isn't in the list yet. Enter with a modifier clicks no focused button either, as in
    // Qt's own dialogs.
    void enterAndEscapeClickNothing_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("grade");
        const auto row = [](const char* tag, const char* target, Qt::Key key, const char* grade,
                            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::newRow(tag) << QString::fromUtf8(target) << int(key) << int(modifiers) << grade;
        };
        row("Enter in TD", "TD", Qt::Key_Return, "7.5");
        row("keypad Enter in TD", "TD", Qt::Key_Enter, "7.5", Qt::KeypadModifier);
        // The list holds 5 but not 7.5, 13 or abc, so the Cdj rows cover both a text Qt would find
        // and texts it would insert.
        row("Enter in Cdj holding the item 5", "Cdj", Qt::Key_Return, "5");
        row("Enter in Cdj holding 7.5", "Cdj", Qt::Key_Return, "7.5");
        row("Enter in Cdj holding 13", "Cdj", Qt::Key_Return, "13");
        row("Enter in Cdj holding abc", "Cdj", Qt::Key_Return, "abc");
        row("keypad Enter in Cdj holding 7.5", "Cdj", Qt::Key_Enter, "7.5", Qt::KeypadModifier);
        row("Esc in TD", "TD", Qt::Key_Escape, "7.5");
        row("Esc in Cdj holding 7.5", "Cdj", Qt::Key_Escape, "7.5");
        for (const char* name : {"Command应用举例", "Command退出", "Command查询"})
            QTest::addRow("Esc on %s", name)
                << QString::fromUtf8(name) << int(Qt::Key_Escape) << int(Qt::NoModifier) << "7.5";
        row("Ctrl+Enter on Command查询", "Command查询", Qt::Key_Return, "7.5", Qt::ControlModifier);
        row("Shift+Enter on Command查询", "Command查询", Qt::Key_Return, "7.5", Qt::ShiftModifier);
        row("Alt+keypad Enter on Command查询", "Command查询", Qt::Key_Enter, "7.5",
            Qt::AltModifier | Qt::KeypadModifier);
    }
    void enterAndEscapeClickNothing() {
        QFETCH(QString, target);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, grade);
        // An editable combo box takes its typing in an inner line edit, so that is where the key
        // is sent for Cdj.
        QWidget* widget = target == "Cdj" ? static_cast<QWidget*>(cdj()->lineEdit())
                                          : control(target.toUtf8().constData());
        widget->setFocus();
        cdj()->setEditText(grade);
        RecordingSeam seam;

        QTest::keyClick(widget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Gives work that the key may have queued for the event loop time to run; otherwise the
        // checks below could pass too early.
        QTest::qWait(10);

        QVERIFY(seam.calls.empty());
        QCOMPARE(tgcz()->text(), QString());
        QCOMPARE(td()->text(), QStringLiteral("50"));
        QCOMPARE(cdj()->currentText(), grade);
        // Catches Enter adding the text of Cdj as a thirteenth item, which the text check above
        // would not notice.
        QCOMPARE(gradeItems(), twelveGrades);
        QVERIFY(window()->isVisible());
    }

private:
    static inline const QStringList twelveGrades = {"1", "2", "3", "4",  "5",  "6",
                                                    "7", "8", "9", "10", "11", "12"};
    QStringList gradeItems() const {
        QStringList items;
        for (int i = 0; i < cdj()->count(); ++i)
            items << cdj()->itemText(i);
        return items;
    }

    // Gives input, which clicks the button called name, and checks that the button's work is
    // done: the tolerance of the initial inputs looked up, the examples shown, or the program
    // ended. Ending the program ends the event loop, so that input comes from inside it.
    void expectTheWorkOf(const QString& name, const std::function<void()>& input) {
        if (name == u"Command退出") {
            QCOMPARE(test_support::runInEventLoop(input), 0);
            return;
        }
        input();
        if (name == u"Command查询") {
            // This is the result for the initial 50 in TD and 7 in Cdj. Tgcz starts empty, so the
            // text proves that the look-up ran.
            QCOMPARE(tgcz()->text(), QStringLiteral("0.03"));
        } else {
            QVERIFY(examplesWindow());
            QVERIFY(examplesWindow()->isVisible());
        }
    }

    bool hasFocus(const char* name) const {
        const QWidget* focus = QApplication::focusWidget();
        const QWidget* wanted = control(name);
        // Focus in a child of the control, such as an edit field inside it, counts as well. With
        // no focus widget, as when no window of the program is active, the answer is false.
        return focus && (focus == wanted || wanted->isAncestorOf(focus));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this .cpp file;
// without it the class's meta-object code would be missing when linking.
ZORVANE_GUI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
