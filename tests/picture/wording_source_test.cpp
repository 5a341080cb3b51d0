// Reading the wording source: what a well-formed source gives, and a clear refusal, naming the
// line, of every malformed one.

#include "picture_error.h"
#include "picture_test_main.h"
#include "wording_source.h"

#include <QFile>
#include <QObject>
#include <QTemporaryDir>

namespace {

const QString wellFormed = QStringLiteral("# comment\n"
                                          "@titles\n"
                                          "@grade\n"
                                          "精度等级\n"
                                          "\n"
                                          "@row 2～3\n"
                                          "@parallelism\n"
                                          "　　甲乙，丙。\n"
                                          "丁戊4级。\n"
                                          "@both\n"
                                          "己庚。\r\n");

} // namespace

// Keeps no state between tests: each one parses a constant, a data row's text or a file it has
// just written.
class WordingSourceTest : public QObject {
    Q_OBJECT

private slots:
    void readsRowsCellsAndParagraphs();
    void rejects_data();
    void rejects();
    void rejectsUnreadableFiles_data();
    void rejectsUnreadableFiles();
};

// Checks sizes before elements, so a missing cell or paragraph fails as a comparison before at()
// is given a bad index.
void WordingSourceTest::readsRowsCellsAndParagraphs() {
    const Wording wording = parseWording(wellFormed);

    // Lines are counted from 1 and the comment line counts.
    QCOMPARE(wording.titles.sourceLine, 2);
    QCOMPARE(wording.titles.cells.size(), 1);
    QCOMPARE(wording.titles.cells.first().column, Column::Grade);
    QCOMPARE(wording.titles.cells.first().paragraphs.first().text, QStringLiteral("精度等级"));

    QCOMPARE(wording.gradeRows.size(), 1);
    const RowWording& row = wording.gradeRows.first();
    QCOMPARE(row.gradeLabel, QStringLiteral("2～3"));
    QCOMPARE(row.cells.size(), 2);
    QCOMPARE(row.cells.at(0).column, Column::Parallelism);
    // The parser accepts @both beside @parallelism in one row, so it does not judge which columns
    // belong together.
    QCOMPARE(row.cells.at(1).column, Column::BothValues);

    const QList<ParagraphWording>& paragraphs = row.cells.at(0).paragraphs;
    QCOMPARE(paragraphs.size(), 2);
    QCOMPARE(paragraphs.at(0).text, QStringLiteral("甲乙，丙。"));
    // The two ideographic spaces are taken off the text and survive only as this flag.
    QVERIFY(paragraphs.at(0).indented);
    QCOMPARE(paragraphs.at(0).sourceLine, 8);
    QCOMPARE(paragraphs.at(1).text, QStringLiteral("丁戊4级。"));
    QVERIFY(!paragraphs.at(1).indented);
    // The source ends this line in CRLF; the carriage return must not become part of the text.
    QCOMPARE(row.cells.at(1).paragraphs.first().text, QStringLiteral("己庚。"));
}

// Each row breaks one rule and gives a part of the message expected, mostly with the line number,
// counted from 1. Adding a line to a source means adjusting its number.
void WordingSourceTest::rejects_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("reason");

    QTest::newRow("no title row") << QStringLiteral("@row 1\n@both\n甲。\n")
                                  << QStringLiteral("line 1: a grade row before the @titles row");
    QTest::newRow("empty source") << QString() << QStringLiteral("no @titles row");
    QTest::newRow("second title row") << QStringLiteral("@titles\n@grade\n甲\n@titles\n")
                                      << QStringLiteral("line 4: a second @titles row");
    QTest::newRow("unknown directive") << QStringLiteral("@titles\n@grades\n")
                                       << QStringLiteral("line 2: unknown directive \"@grades\"");
    QTest::newRow("cell before any row")
        << QStringLiteral("@grade\n") << QStringLiteral("line 1: a cell outside any row");
    QTest::newRow("paragraph before any cell")
        << QStringLiteral("@titles\n甲乙\n")
        << QStringLiteral("line 2: a paragraph outside any cell");
    // An empty cell shows only when the next directive arrives, so the message names both lines:
    // 3, where it was noticed, and 2, where the cell began.
    QTest::newRow("cell without paragraphs")
        << QStringLiteral("@titles\n@grade\n@parallelism\n甲\n")
        << QStringLiteral("line 3: the cell begun on line 2 has no paragraph");
    // Here the source ends with the cell still open, so no later directive reveals it; the end of
    // the source has to be checked as well.
    QTest::newRow("last cell without paragraphs")
        << QStringLiteral("@titles\n@grade\n甲\n@row 1\n@both\n")
        << QStringLiteral("the cell begun on line 5 has no paragraph");
    QTest::newRow("row without cells")
        << QStringLiteral("@titles\n@grade\n甲\n@row 1\n@row 2～3\n")
        << QStringLiteral("line 5: the row begun on line 4 has no cell");
    QTest::newRow("grade label missing") << QStringLiteral("@titles\n@grade\n甲\n@row \n")
                                         << QStringLiteral("line 4: the grade row has no label");
    // A label's range is written with ～, as in 2～3; the ASCII hyphen is not accepted in its place.
    QTest::newRow("grade label with a hyphen")
        << QStringLiteral("@titles\n@grade\n甲\n@row 2-3\n")
        << QStringLiteral("line 4: U+002D '-' cannot be set in a grade label");
    QTest::newRow("indent of one ideographic space")
        << QStringLiteral("@titles\n@grade\n\u3000甲乙\n")
        << QStringLiteral("line 3: a paragraph is indented by exactly two ideographic spaces");
    QTest::newRow("indent of three ideographic spaces")
        << QStringLiteral("@titles\n@grade\n\u3000\u3000\u3000甲乙\n")
        << QStringLiteral("line 3: a paragraph is indented by exactly two ideographic spaces");
    QTest::newRow("indent of ascii spaces")
        << QStringLiteral("@titles\n@grade\n    甲乙\n")
        << QStringLiteral("line 3: a paragraph is indented by exactly two ideographic spaces");
    // The indent itself is correct here, so the refusal must come from the missing text after it.
    QTest::newRow("indent without text") << QStringLiteral("@titles\n@grade\n\u3000\u3000\n")
                                         << QStringLiteral("line 3: the paragraph has no text");
    // The space has to be reported as trailing white space, not as a character that cannot be set.
    QTest::newRow("trailing space") << QStringLiteral("@titles\n@grade\n甲乙 \n")
                                    << QStringLiteral("line 3: the paragraph ends in white space");
    QTest::newRow("latin letter in a paragraph")
        << QStringLiteral("@titles\n@grade\n甲B乙\n")
        << QStringLiteral("line 3: U+0042 'B' cannot be set in a paragraph");
    QTest::newRow("ascii comma in a paragraph")
        << QStringLiteral("@titles\n@grade\n甲,乙\n")
        << QStringLiteral("line 3: U+002C ',' cannot be set in a paragraph");
    // The same character is accepted in a grade label, so the permitted characters depend on where
    // the text stands.
    QTest::newRow("wave dash in a paragraph")
        << QStringLiteral("@titles\n@grade\n甲～乙\n")
        << QStringLiteral("line 3: U+FF5E '～' cannot be set in a paragraph");
}

// Accepting the source fails at QFAIL, and a refusal for another reason fails the message check.
// An exception of another type is not caught here.
void WordingSourceTest::rejects() {
    QFETCH(QString, source);
    QFETCH(QString, reason);

    try {
        parseWording(source);
        QFAIL("the source was accepted");
    } catch (const PictureError& error) {
        QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
    }
}

void WordingSourceTest::rejectsUnreadableFiles_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("create");
    QTest::addColumn<QString>("reason");

    // With create false no file is written, so the content is ignored and the path does not exist.
    QTest::newRow("missing file") << QByteArray() << false << QStringLiteral("cannot read");
    // The byte B5 can only continue a UTF-8 sequence, so standing alone at the start of a line it
    // is invalid.
    QTest::newRow("latin-1 text") << QByteArray("@titles\n@grade\n\xb5\n") << true
                                  << QStringLiteral("not valid UTF-8");
    // Wants the file name in front of the parser's own line number, which parseWording() cannot
    // supply since it is given only text.
    QTest::newRow("error names the file and line")
        << QByteArray("@titles\n@bogus\n") << true << QStringLiteral("wording.txt: line 2:");
}

// Goes through readWording() to cover what parsing a string cannot: opening the file, decoding it
// and naming it in the error. The temporary directory is removed with its content when the
// function returns.
void WordingSourceTest::rejectsUnreadableFiles() {
    QFETCH(QByteArray, content);
    QFETCH(bool, create);
    QFETCH(QString, reason);

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString path = directory.filePath(QStringLiteral("wording.txt"));
    // The file object ends with this block, which closes and flushes it before readWording() opens
    // the same path.
    if (create) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    try {
        readWording(path);
        QFAIL("the file was accepted");
    } catch (const PictureError& error) {
        QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
    }
}

PICTURE_TEST_MAIN(WordingSourceTest)
#include "wording_source_test.moc"
