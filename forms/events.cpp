#include "events.h"

#include "failure.h"
#include "seam.h"

#include <QEvent>
#include <QMouseEvent>

#include <new>

namespace forms {
namespace {

// Picture boxes and the like have no double-click signal, so the event is taken on its way in.
class DoubleClickFilter : public QObject {
public:
    DoubleClickFilter(QWidget& control, std::function<void()> procedure)
        : QObject(&control), procedure_(std::move(procedure)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonDblClick ||
            static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return QObject::eventFilter(watched, event);
        deliver(procedure_);
        return true;
    }

private:
    std::function<void()> procedure_;
};

} // namespace

void deliver(const std::function<void()>& procedure) {
    // Nothing may escape into Qt's event dispatch, which can't unwind through it.
    try {
        procedure();
    } catch (const Failure& failure) {
        currentSeam().reportUnhandled(failure);
    } catch (const std::bad_alloc&) {
        currentSeam().reportUnhandled(Failure(QStringLiteral("内存不足。")));
    } catch (const std::exception& error) {
        currentSeam().reportUnhandled(
            Failure(QStringLiteral("运行时错误：%1").arg(QString::fromUtf8(error.what()))));
    }
}

void onClick(QAbstractButton& button, std::function<void()> procedure) {
    QObject::connect(&button, &QAbstractButton::clicked, &button,
                     [procedure = std::move(procedure)] { deliver(procedure); });
}

void onDoubleClick(QWidget& control, std::function<void()> procedure) {
    control.installEventFilter(new DoubleClickFilter(control, std::move(procedure)));
}

} // namespace forms
