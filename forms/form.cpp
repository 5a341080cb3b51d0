#include "form.h"

#include "button_keys.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>

#include <limits>
#include <memory>

namespace forms {

// The top-level widget of a loaded window. However it closes, by unload or by the user's close
// box, it unloads: the form forgets it and it is destroyed once the event in hand is done, so a
// procedure that unloads its own window still runs on a valid one.
class Form::Window : public QWidget {
public:
    explicit Window(Form& form) : form_(form) { setAttribute(Qt::WA_QuitOnClose, form.startUp_); }

protected:
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        form_.forgetWindow();
        deleteLater();
    }

    // What a focused button leaves to its window: Return and keypad Enter, which click it.
    void keyPressEvent(QKeyEvent* event) override {
        if (clickFocusedButtonOnEnter(*this, *event))
            event->accept();
        else
            QWidget::keyPressEvent(event);
    }

private:
    Form& form_;
};

namespace {

bool frameSetting(const QWidget& window, const char* name) {
    const QVariant value = window.property(name);
    return value.isValid() ? value.toBool() : true;
}

// Our text boxes take text of any length; Qt's stop at 32767 characters unless told otherwise.
// Our combo boxes are plain: what is typed stays as typed, with no completion, and Enter never
// adds the edit text to the list.
void applyControlSettings(QWidget& window) {
    for (QComboBox* comboBox : window.findChildren<QComboBox*>()) {
        comboBox->setCompleter(nullptr);
        comboBox->setInsertPolicy(QComboBox::NoInsert);
        const QVariant text = comboBox->property("text");
        if (text.isValid())
            comboBox->setEditText(text.toString());
    }
    for (QLineEdit* textBox : window.findChildren<QLineEdit*>())
        textBox->setMaxLength(std::numeric_limits<int>::max());
}

void applyFrameSettings(QWidget& window) {
    const bool fixedBorder = window.property("borderStyle").toString() == u"fixedSingle";
    if (fixedBorder)
        window.setFixedSize(window.size());

    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (frameSetting(window, "controlBox"))
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (frameSetting(window, "minButton"))
        flags |= Qt::WindowMinimizeButtonHint;
    if (frameSetting(window, "maxButton") && !fixedBorder)
        flags |= Qt::WindowMaximizeButtonHint;
    window.setWindowFlags(flags);

    // The frame's size is known only once the window is shown, so it is the client area that is
    // centred.
    if (window.property("startUpPosition").toString() == u"centerScreen") {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        window.setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), screen));
    }
}

} // namespace

Form::~Form() {
    delete window_.data();
}

void Form::loadWindow() {
    auto window = std::make_unique<Window>(*this);
    load(*window);
    applyControlSettings(*window);
    applyFrameSettings(*window);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->objectName().isEmpty() && !controls_.contains(control->objectName()))
            controls_.insert(control->objectName(), control);
    }
    window_ = window.release();
}

void Form::forgetWindow() {
    window_ = nullptr;
    controls_.clear();
}

void show(Form& form) {
    admitOrFail({Operation::Show, form.className()},
                [&] { return QStringLiteral("无法显示窗口“%1”。").arg(form.className()); });
    if (!form.window_)
        form.loadWindow();
    // A window that is already shown comes to the front, where the user looks for it.
    form.window_->show();
    form.window_->raise();
    form.window_->activateWindow();
}

} // namespace forms
