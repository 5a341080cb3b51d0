// The generator as a program: bad input stops it with a message and a non-zero status, and the
// picture it would have written is left as it was.

#include "picture_test_main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Planted where the generator would write its picture. These bytes are not a bitmap, so a picture
// written over them would show in the comparison after the run.
const QByteArray previousPicture("the picture from before");

// An unreadable file comes back as an empty array, and failsLoudly takes an empty wording to mean
// that no wording file is to be created.
QByteArray committedWording() {
    QFile file(QStringLiteral(PICTURE_WORDING));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test starts the real generator in a process of its own and judges it by exit code and error
// output. Exit code 1 stands for input that cannot be used, 2 for a wrong argument list.
class GeneratorTest : public QObject {
    Q_OBJECT

private slots:
    void failsLoudly_data();
    void failsLoudly();
    void refusesWrongArguments();
};

void GeneratorTest::failsLoudly_data() {
    QTest::addColumn<QByteArray>("wording");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("message");

    const QByteArray committed = committedWording();
    const QString font = QStringLiteral(PICTURE_FONT);
    const QString output = QStringLiteral("picture.bmp");
    const QString fontFolder = QFileInfo(font).absolutePath();
    QTest::newRow("missing font") << committed << QStringLiteral("/no/such/font.pcf") << output
                                  << QStringLiteral(
                                         "the font file /no/such/font.pcf does not exist");
    // This font has to exist beside the configured one; otherwise the run would stop at the
    // missing-file message and the row would fail.
    QTest::newRow("font of another size")
        << committed << fontFolder + QStringLiteral("/wenquanyi_12pt.pcf") << output
        << QStringLiteral("is not the 12-pixel size");
    QTest::newRow("missing wording")
        << QByteArray() << font << output << QStringLiteral("cannot read the wording");
    QTest::newRow("malformed wording") << QByteArray("@titles\n@grade\n@bogus\n") << font << output
                                       << QStringLiteral("line 3: unknown directive \"@bogus\"");
    // The sentence grows from 11 characters to 26. If the wording no longer contains it, replace()
    // changes nothing and the generator gets good input, so an edit to the committed wording may
    // need one here.
    QByteArray overlong = committed;
    overlong.replace("农业机械中齿轮的端面。",
                     "农业机械、园林机械和矿山机械中各种齿轮与蜗轮的端面。");
    QTest::newRow("cell text too long for its lines")
        << overlong << font << output << QStringLiteral("takes 2 lines, the table gives it 1");
    QTest::newRow("output folder missing")
        << committed << font << QStringLiteral("no_such_folder/picture.bmp")
        << QStringLiteral("cannot write");
}

void GeneratorTest::failsLoudly() {
    QFETCH(QByteArray, wording);
    QFETCH(QString, font);
    QFETCH(QString, output);
    QFETCH(QString, message);

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString wordingPath = directory.filePath(QStringLiteral("wording.txt"));
    // Skipping the write leaves wordingPath naming a file that does not exist, which is the
    // "missing wording" case.
    if (!wording.isEmpty())
        QVERIFY(writeFile(wordingPath, wording));
    const QString outputPath = directory.filePath(output);
    // Taken once, before the run, because it decides both whether an old picture is planted and
    // whether it is compared afterwards.
    const bool outputFolderExists = QFileInfo(outputPath).absoluteDir().exists();
    if (outputFolderExists)
        QVERIFY(writeFile(outputPath, previousPicture));
    // Listed after the inputs are in place, so a temporary or half-written file left by the failed
    // run makes the later comparison fail.
    const QStringList filesBefore = QDir(directory.path()).entryList(QDir::Files);

    QProcess generator;
    generator.start(QStringLiteral(GENERATOR), {wordingPath, font, outputPath});
    QVERIFY(generator.waitForFinished(30000));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(generator.exitCode(), 1);
    const QString errors = QString::fromUtf8(generator.readAllStandardError());
    QVERIFY2(errors.contains(message), qPrintable(errors));

    if (outputFolderExists)
        QCOMPARE(readFile(outputPath), previousPicture);
    QCOMPARE(QDir(directory.path()).entryList(QDir::Files), filesBefore);
}

// One argument is passed where failsLoudly passes three. The wording named is the real one, so the
// count alone is at fault.
void GeneratorTest::refusesWrongArguments() {
    QProcess generator;
    generator.start(QStringLiteral(GENERATOR), {QStringLiteral(PICTURE_WORDING)});
    QVERIFY(generator.waitForFinished(30000));
    QCOMPARE(generator.exitCode(), 2);
    QVERIFY(generator.readAllStandardError().contains("usage: generate_examples_picture"));
}

PICTURE_TEST_MAIN(GeneratorTest)
#include "generator_test.moc"
