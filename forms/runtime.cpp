#include "runtime.h"

#include "seam.h"

#include <QFont>
#include <QFontDatabase>

namespace forms {

bool installDefaultFont() {
    const int id =
        QFontDatabase::addApplicationFont(QStringLiteral(":/forms/font/default_font.otf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        return false;
    // 12 pixels is the size the windows' captions were laid out for.
    QFont font(families.first());
    font.setPixelSize(12);
    QApplication::setFont(font);
    return true;
}

void end() {
    announce({Operation::End, {}});
    QCoreApplication::exit(0);
}

void finishRun() {
    releaseAllInstances();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace forms
