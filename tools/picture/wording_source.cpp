/*
 * Builds a Wording in one forward pass and throws PictureError at the first line it cannot accept.
 * readWording decodes the file for parseWording, which feeds numbered lines to a WordingParser and
 * then calls finish. A directive opens a row or cell, and paragraphs go to the last cell opened.
 * An empty row or cell shows only when something follows it, so finish must run to check the last
 * one.
 */
#include "wording_source.h"

#include "character_kind.h"
#include "picture_error.h"

#include <QFile>

namespace {

const QString indent = QStringLiteral("\u3000\u3000");

// The reason goes in last, so a percent sign in quoted source text is not taken for a placeholder.
// Callers count on this not returning.
[[noreturn]] void failAt(int lineNumber, const QString& reason) {
    throw PictureError(QStringLiteral("line %1: %2").arg(lineNumber).arg(reason));
}

std::optional<Column> cellColumn(const QString& directive) {
    if (directive == u"@grade")
        return Column::Grade;
    if (directive == u"@parallelism")
        return Column::Parallelism;
    if (directive == u"@perpendicularity")
        return Column::Perpendicularity;
    if (directive == u"@both")
        return Column::BothValues;
    return std::nullopt;
}

// Labels take only digits and wave dashes, as in "2～3"; paragraphs take any known kind but the
// wave dash. A character without a kind is refused in both.
void checkCharacters(int lineNumber, const QString& text, bool isLabel) {
    for (const QChar character : text) {
        const auto kind = characterKind(character);
        const bool allowed =
            kind && (isLabel ? *kind == CharacterKind::Digit || *kind == CharacterKind::WaveDash
                             : *kind != CharacterKind::WaveDash);
        if (!allowed) {
            failAt(lineNumber,
                   QStringLiteral("%1 cannot be set in a %2")
                       .arg(describeCharacter(character),
                            isLabel ? QStringLiteral("grade label") : QStringLiteral("paragraph")));
        }
    }
}

ParagraphWording paragraphFrom(int lineNumber, const QString& line) {
    ParagraphWording paragraph;
    paragraph.sourceLine = lineNumber;
    paragraph.indented = line.startsWith(indent);
    paragraph.text = paragraph.indented ? line.mid(indent.size()) : line;
    if (paragraph.text.isEmpty())
        failAt(lineNumber, QStringLiteral("the paragraph has no text"));
    // Three ideographic spaces leave one after the indent is cut, and a single one is not cut at
    // all, so both fail here. The emptiness check must come first because front() needs a
    // character.
    if (paragraph.text.front().isSpace()) {
        failAt(lineNumber,
               QStringLiteral("a paragraph is indented by exactly two ideographic spaces"));
    }
    if (paragraph.text.back().isSpace())
        failAt(lineNumber, QStringLiteral("the paragraph ends in white space"));
    checkCharacters(lineNumber, paragraph.text, false);
    return paragraph;
}

class WordingParser {
public:
    void take(int lineNumber, const QString& line) {
        if (line.isEmpty() || line.startsWith(u'#'))
            return;
        if (line.startsWith(u'@'))
            takeDirective(lineNumber, line);
        else
            takeParagraph(lineNumber, line);
    }

    Wording finish(int lastLine) {
        if (!m_seenTitles)
            failAt(lastLine, QStringLiteral("the source has no @titles row"));
        checkRowHasCells(lastLine);
        return m_wording;
    }

private:
    void takeDirective(int lineNumber, const QString& line) {
        if (line == u"@titles") {
            if (m_seenTitles)
                failAt(lineNumber, QStringLiteral("a second @titles row"));
            m_seenTitles = true;
            m_wording.titles.sourceLine = lineNumber;
            m_row = &m_wording.titles;
            return;
        }
        // The space is part of the match: a bare "@row" ends as an unknown directive, "@row " as a
        // row without a label.
        if (line.startsWith(u"@row ")) {
            if (!m_seenTitles)
                failAt(lineNumber, QStringLiteral("a grade row before the @titles row"));
            checkRowHasCells(lineNumber);
            RowWording row;
            row.gradeLabel = line.mid(5);
            row.sourceLine = lineNumber;
            if (row.gradeLabel.isEmpty())
                failAt(lineNumber, QStringLiteral("the grade row has no label"));
            checkCharacters(lineNumber, row.gradeLabel, true);
            m_wording.gradeRows.append(row);
            // Appending may move the rows in memory, so the pointer is taken afresh after each
            // append.
            m_row = &m_wording.gradeRows.last();
            return;
        }
        const auto column = cellColumn(line);
        if (!column)
            failAt(lineNumber, QStringLiteral("unknown directive \"%1\"").arg(line));
        if (!m_row)
            failAt(lineNumber, QStringLiteral("a cell outside any row"));
        checkCellHasParagraphs(lineNumber);
        m_row->cells.append({*column, {}, lineNumber});
    }

    void takeParagraph(int lineNumber, const QString& line) {
        if (!m_row || m_row->cells.isEmpty())
            failAt(lineNumber, QStringLiteral("a paragraph outside any cell"));
        m_row->cells.last().paragraphs.append(paragraphFrom(lineNumber, line));
    }

    void checkCellHasParagraphs(int lineNumber) const {
        if (m_row && !m_row->cells.isEmpty() && m_row->cells.last().paragraphs.isEmpty()) {
            failAt(lineNumber, QStringLiteral("the cell begun on line %1 has no paragraph")
                                   .arg(m_row->cells.last().sourceLine));
        }
    }

    void checkRowHasCells(int lineNumber) const {
        checkCellHasParagraphs(lineNumber);
        if (m_row && m_row->cells.isEmpty()) {
            failAt(lineNumber,
                   QStringLiteral("the row begun on line %1 has no cell").arg(m_row->sourceLine));
        }
    }

    Wording m_wording;
    // Points into m_wording, so a copied parser would still write to the original's rows. Null
    // until @titles is read.
    RowWording* m_row = nullptr;
    bool m_seenTitles = false;
};

} // namespace

Wording parseWording(const QString& source) {
    WordingParser parser;
    const QStringList lines = source.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(u'\r'))
            line.chop(1);
        parser.take(i + 1, line);
    }
    return parser.finish(int(lines.size()));
}

Wording readWording(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw PictureError(
            QStringLiteral("cannot read the wording %1: %2").arg(path, file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    const QString source = QString::fromUtf8(bytes);
    // Decoding replaces malformed bytes with U+FFFD, so encoding back gives different bytes and
    // reveals them.
    if (source.toUtf8() != bytes)
        throw PictureError(QStringLiteral("the wording %1 is not valid UTF-8").arg(path));
    try {
        return parseWording(source);
    } catch (const PictureError& error) {
        throw PictureError(QStringLiteral("%1: %2").arg(path, error.message()));
    }
}
