#pragma once

#include <QChar>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRawFont>
#include <QString>

// The one font the picture is set in, loaded straight from its file so that nothing can stand in
// for it: a bitmap song face at 12 pixels, whose glyphs are drawn without any smoothing.

struct Glyph {
    QImage ink;      // the glyph's ink box, Format_Alpha8, every pixel 0 or 255
    QPoint inkStart; // top-left of the ink box from the pen position on the baseline
};

class BitmapFont {
public:
    static inline const QString expectedFamily = QStringLiteral("WenQuanYi Bitmap Song");
    static constexpr int expectedPixelSize = 12;

    // Throws PictureError when the file is missing, is no font, or is another face or size.
    explicit BitmapFont(const QString& path);

    // Throws PictureError when the font has no glyph for the character or draws it smoothed.
    const Glyph& glyph(QChar character) const;

private:
    QString m_path;
    QRawFont m_font;
    mutable QHash<QChar, Glyph> m_glyphs;
};
