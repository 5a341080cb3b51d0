/*
 * Builds a fixed-size window in its constructor, placing each control at absolute coordinates. The
 * window is the parent of its controls and so deletes them. One button's pointer is kept, so that
 * a caller can reach it after construction.
 */
#include "bare_main_window.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace bench {
namespace {

// Starts from the control's own palette, so other roles and the Disabled group keep their colours.
void tintBase(QWidget& control, QColor colour) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::Active, QPalette::Base, colour);
    palette.setColor(QPalette::Inactive, QPalette::Base, colour);
    control.setPalette(palette);
}

} // namespace

// The controls are made in the main window's order, which is also their stacking order: the
// buttons overlap by a pixel, so that order decides what a button's repaint paints.
BareMainWindow::BareMainWindow() {
    setWindowTitle(QStringLiteral("Zorvane"));

    (new QLineEdit(QStringLiteral("50"), this))->setGeometry(104, 8, 65, 18);
    (new QLabel(QStringLiteral("主参数(mm)"), this))->setGeometry(40, 8, 65, 17);
    (new QLabel(QStringLiteral("公差等级"), this))->setGeometry(48, 32, 49, 17);

    auto* const grade = new QComboBox(this);
    grade->setGeometry(104, 32, 65, 20);
    grade->setEditable(true);
    for (int item = 1; item <= 12; ++item)
        grade->addItem(QString::number(item));
    // Adding the first item made it current. Clearing that also empties the edit field, so the
    // text must be set afterwards.
    grade->setCurrentIndex(-1);
    grade->setEditText(QStringLiteral("7"));
    tintBase(*grade, QColor(192, 255, 192));

    (new QPushButton(QStringLiteral("应用举例"), this))->setGeometry(8, 80, 65, 25);
    (new QPushButton(QStringLiteral("退出"), this))->setGeometry(120, 80, 49, 25);
    lookUp_ = new QPushButton(QStringLiteral("查询"), this);
    // Spans x 72 to 120, sharing column 72 with 应用举例 and column 120 with 退出; made after both, it
    // lies on top.
    lookUp_->setGeometry(72, 80, 49, 25);

    auto* const result = new QLineEdit(this);
    result->setGeometry(104, 56, 65, 18);
    result->setReadOnly(true);
    tintBase(*result, QColor(255, 192, 192));
    (new QLabel(QStringLiteral("公差值(mm)"), this))->setGeometry(40, 56, 65, 17);

    setFixedSize(175, 111);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    QGuiApplication::primaryScreen()->availableGeometry()));
}

} // namespace bench
