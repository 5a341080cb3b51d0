// Qt's own texts in the main window, read from the widgets that show them: the failure box's
// button and the edit menus of TD, Cdj and Tgcz are Chinese, as the program's texts are, and the
// default font has every character of them.

#include "font_coverage.h"
#include "gui_test_main.h"
#include "main_window_fixture.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMessageBox>

namespace {

// A menu entry's label: its text before the shortcut, which follows a tab.
QString label(const QAction& action) {
    return action.text().section(u'\t', 0, 0);
}

} // namespace

class QtTextsTest : public QObject, public MainWindowFixture {
    Q_OBJECT

private slots:
    void init() { openMainWindow(); }
    void cleanup() { closeAll(); }

    void failureBoxButtonIsChinese() {
        enter("50", "abc");
        QStringList buttons;
        QString missing;
        QString title;
        const test_support::ExpectedModalDialog failureBox([&](QWidget& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            if (!box)
                return;
            title = box->windowTitle();
            for (QAbstractButton* button : box->buttons()) {
                buttons << button->text();
                missing += test_support::missingCharacters(button->font(), button->text());
            }
            box->buttons().constFirst()->click();
        });

        clickLookUp();

        QVERIFY(failureBox.answered());
        QCOMPARE(title, QStringLiteral("Zorvane"));
        QCOMPARE(buttons, QStringList{QStringLiteral("确定")});
        QCOMPARE(missing, QString());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void editMenuIsChinese_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("entries");
        const QStringList editable = {QStringLiteral("撤消(&U)"), QStringLiteral("重做(&R)"),
                                      QStringLiteral("剪切(&T)"), QStringLiteral("复制(&C)"),
                                      QStringLiteral("粘贴(&P)"), QStringLiteral("删除"),
                                      QStringLiteral("全选")};
        QTest::newRow("TD") << "TD" << editable;
        QTest::newRow("Cdj's edit field") << "Cdj" << editable;
        QTest::newRow("Tgcz, read-only")
            << "Tgcz" << QStringList{QStringLiteral("复制(&C)"), QStringLiteral("全选")};
    }
    void editMenuIsChinese() {
        QFETCH(QString, box);
        QFETCH(QStringList, entries);
        QWidget* field = box == u"Cdj" ? cdj()->lineEdit() : control(box.toUtf8().constData());
        tgcz()->setText("0.03");

        // The menu a user's right-click opens. The click goes to the window, as the platform's
        // does, since it is the window that turns a right-click into a context-menu request.
        QTest::mouseClick(window()->windowHandle(), Qt::RightButton, {},
                          field->mapTo(window(), field->rect().center()));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList shown;
        QString missing;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            shown << label(*action);
            missing += test_support::missingCharacters(menu->font(), action->text());
            if (QMenu* submenu = action->menu()) {
                for (const QAction* entry : submenu->actions())
                    missing += test_support::missingCharacters(submenu->font(), entry->text());
            }
        }
        const QString family = QFontInfo(menu->font()).family();
        menu->close();

        QCOMPARE(shown, entries);
        QCOMPARE(family, QFontInfo(QApplication::font()).family());
        QCOMPARE(missing, QString());
    }
};

ZORVANE_GUI_TEST_MAIN(QtTextsTest)
#include "qt_texts_test.moc"
