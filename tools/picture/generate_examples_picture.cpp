// Typesets the wording source of the application-examples picture into its bitmap file.
//
//     generate_examples_picture WORDING FONT OUTPUT
//
// Any fault in the wording, the font or the fit of a cell stops it with a message and a non-zero
// exit status; the output file is then left as it was.

#include "bitmap_font.h"
#include "bmp_encoder.h"
#include "picture_error.h"
#include "picture_painter.h"
#include "table_layout.h"
#include "wording_source.h"

#include <QGuiApplication>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw PictureError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // The generator only draws into memory, so it needs no display wherever it runs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: generate_examples_picture WORDING FONT OUTPUT\n");
        return 2;
    }
    try {
        const Wording wording = readWording(arguments.at(1));
        const BitmapFont font(arguments.at(2));
        const TableLayout layout = layOutTable(wording, font);
        writeFile(arguments.at(3), encodeBmp24(paintPicture(layout, font)));
    } catch (const PictureError& error) {
        std::fprintf(stderr, "generate_examples_picture: %s\n", error.what());
        return 1;
    }
    return 0;
}
