/*
 * Sets up the application's font and Qt translation, and ends and cleans up a run. start() calls
 * the installers once its QApplication exists, and finishRun after the event loop, while that
 * object is still alive.
 */
#include "runtime.h"

#include "seam.h"

#include <QFont>
#include <QFontDatabase>
#include <QTranslator>

namespace forms {

bool installDefaultFont() {
    const int id =
        QFontDatabase::addApplicationFont(QStringLiteral(":/forms/font/default_font.otf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // A font that failed to load has id -1, which yields an empty list, so this test covers that
    // too.
    if (families.isEmpty())
        return false;
    // 11 pixels: the size at which every caption fits its control, "主参数(mm)" in 65 pixels.
    QFont font(families.first());
    font.setPixelSize(11);
    QApplication::setFont(font);
    return true;
}

bool installQtTranslation() {
    // The application owns it: it goes with the application, which uninstalls it then.
    auto* translation = new QTranslator(QCoreApplication::instance());
    if (!translation->load(QStringLiteral(":/forms/translations/qtbase_zh_CN.qm"))) {
        delete translation;
        return false;
    }
    QCoreApplication::installTranslator(translation);
    return true;
}

bool installUserInterfaceDefaults() {
    const bool font = installDefaultFont();
    if (!font)
        qWarning("The embedded user-interface font did not load; Chinese may not show.");
    // Tried even when the font failed, so that one failure doesn't cost the other.
    const bool translation = installQtTranslation();
    if (!translation)
        qWarning("The built-in Chinese translation of Qt's texts did not load.");
    return font && translation;
}

void end() {
    announce({Operation::End, {}});
    // This only tells the event loop to return; the calling procedure still runs on.
    QCoreApplication::exit(0);
}

void finishRun() {
    releaseAllInstances();
    // Closed windows are destroyed through deleteLater; this carries out any such deletion still
    // pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace forms
