#include "tables/character_codes.h"

#include "tables/data_file.h"

#include <QHash>

#include <initializer_list>

namespace tables {

namespace {

// Kept as functions so no lookup depends on the order of static initialisation.
QString noCharacterText()
{
    return QStringLiteral("*");
}
QString blankPreviewText()
{
    return QStringLiteral("　");
}

// The file's line of a code: its button caption, then its display text. Codes without a line, or
// with a line too short for both, are no characters.
const DataLine *codeLine(quint8 code)
{
    const DataLine *line = data::characterCodes.lineOf(code);
    return line && line->fields.size() >= 2 ? line : nullptr;
}

// What encoding looks up: every text form of every character, pointing into the compiled file.
struct FormTable {
    QHash<QStringView, quint8> codeOfForm;
    qsizetype longestForm = 1;
};

FormTable buildFormTable()
{
    FormTable table;
    // Codes go in ascending order, so a form two codes share (M, H, P) ends up with the letter row.
    const auto addForm = [&table](QStringView form, quint8 code) {
        if (form.isEmpty())
            return;
        table.codeOfForm.insert(form, code);
        table.longestForm = qMax(table.longestForm, form.size());
    };
    for (int code = 0; code <= 0xFF; ++code) {
        const DataLine *line = codeLine(quint8(code));
        if (!line || line->fields[0].isEmpty())
            continue;
        addForm(line->fields[0], quint8(code));
        addForm(line->fields[1], quint8(code));
    }
    addForm(u"　", kBlankCode); // the preview's blank, blankPreviewText()
    return table;
}

const FormTable &formTable()
{
    static const FormTable table = buildFormTable();
    return table;
}

// Full-width ASCII (U+FF01-U+FF5E) as its single-byte form, so "１" finds the digit's code.
QString foldFullWidthAscii(const QString &text)
{
    QString folded = text;
    for (QChar &ch : folded) {
        if (ch.unicode() >= 0xFF01 && ch.unicode() <= 0xFF5E)
            ch = QChar(ch.unicode() - 0xFEE0);
    }
    return folded;
}

struct Encoded {
    QByteArray codes; // every code found, not yet cut to a name's length
    bool skippedSomething = false;
};

Encoded encodeAll(const QString &name)
{
    const FormTable &table = formTable();
    const QString text = foldFullWidthAscii(name);
    Encoded result;
    qsizetype position = 0;
    while (position < text.size()) {
        qsizetype length = qMin(table.longestForm, text.size() - position);
        for (; length > 0; --length) {
            const auto found = table.codeOfForm.constFind(QStringView(text).sliced(position, length));
            if (found != table.codeOfForm.constEnd()) {
                result.codes.append(char(found.value()));
                break;
            }
        }
        if (length == 0) {
            result.skippedSomething = true;
            length = text.at(position).isHighSurrogate() && position + 1 < text.size() ? 2 : 1;
        }
        position += length;
    }
    return result;
}

// One run of the chart: codes placed left to right from a cell on; 0 leaves a cell empty.
struct ChartRun {
    int row;
    int column;
    std::initializer_list<quint8> codes;
};

// Left half: unvoiced kana in gojuon order, hiragana then katakana. Right half: voiced kana, small
// kana, the second M H P, digits and symbols. Below, across the whole width: letters, then icons.
// や ゆ よ keep the あ う お columns; わ を ん take the first three.
constexpr quint8 kGap = 0x00;
const ChartRun kChartRuns[] = {
    {0, 0, {0x8B, 0x8D, 0x89, 0x8F, 0x91, 0x8A, 0x8C, 0x88, 0x8E, 0x90}},
    {1, 0, {0x6B, 0x6D, 0x6F, 0x71, 0x73, 0x6A, 0x6C, 0x6E, 0x70, 0x72}},
    {2, 0, {0x75, 0x77, 0x79, 0x7B, 0x7D, 0x74, 0x76, 0x78, 0x7A, 0x7C}},
    {3, 0, {0x7F, 0x81, 0x83, 0x85, 0x87, 0x7E, 0x80, 0x82, 0x84, 0x86}},
    {4, 0, {0x93, 0x95, 0x97, 0x99, 0x9B, 0x92, 0x94, 0x96, 0x98, 0x9A}},
    {5, 0, {0x61, 0x63, 0x65, 0x67, 0x69, 0x60, 0x62, 0x64, 0x66, 0x68}},
    {6, 0, {0x9D, 0x9F, 0xA1, 0xA3, 0xA5, 0x9C, 0x9E, 0xA0, 0xA2, 0xA4}},
    {7, 0, {0xB1, kGap, 0xB3, kGap, 0xB5, 0xB0, kGap, 0xB2, kGap, 0xB4}},
    {8, 0, {0xA7, 0xA9, 0xAB, 0xAD, 0xAF, 0xA6, 0xA8, 0xAA, 0xAC, 0xAE}},
    {9, 0, {0xB7, 0xBB, 0xB9, kGap, kGap, 0xB6, 0xBA, 0xB8}},
    {0, 10, {0x2B, 0x2D, 0x2F, 0x31, 0x33, 0x2A, 0x2C, 0x2E, 0x30, 0x32}},
    {1, 10, {0x35, 0x37, 0x39, 0x3B, 0x3D, 0x34, 0x36, 0x38, 0x3A, 0x3C}},
    {2, 10, {0x3F, 0x41, 0x43, 0x45, 0x47, 0x3E, 0x40, 0x42, 0x44, 0x46}},
    {3, 10, {0x21, 0x23, 0x25, 0x27, 0x29, 0x20, 0x22, 0x24, 0x26, 0x28}},
    {4, 10, {0x4A, 0x4C, 0x4E, 0x50, 0x52, 0x49, 0x4B, 0x4D, 0x4F, 0x51}},
    {5, 10, {0xBD, 0xBF, 0xC1, 0xC3, 0xBC, 0xBE, 0xC0, 0xC2, 0x48}},
    {6, 10, {0x5D, 0x5E, 0x5F, 0xC4, 0xC6, 0xC8, 0xCA, 0xCC}},
    {7, 10, {0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C}},
    {8, 10, {0xC5, 0xC7, 0xC9, 0xCB, 0xCD, 0xCE, 0xCF, 0xD0, 0xD1, 0xD2}},
    {9, 10, {0xE0, 0xE1, 0xE2}},
    {10, 0, {0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF, 0xF5}},
    {11,
     0,
     {0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF2, 0xF3,
      0xF4}},
};
// The blank is three cells wide and two high, at the right end of the ↑ → + row.
constexpr NameEntryButton kBlankButton{kBlankCode, 9, 17, 2, 3};

QList<NameEntryButton> buildChart()
{
    QList<NameEntryButton> chart;
    for (const ChartRun &run : kChartRuns) {
        int column = run.column;
        for (const quint8 code : run.codes) {
            if (code != kGap)
                chart.append({code, run.row, column});
            ++column;
        }
    }
    chart.append(kBlankButton);
    return chart;
}

} // namespace

bool isCharacterCode(quint8 code)
{
    const DataLine *line = codeLine(code);
    return line && !line->fields[0].isEmpty();
}

QString characterText(quint8 code)
{
    const DataLine *line = codeLine(code);
    return line ? line->field(1) : noCharacterText();
}

QString characterCaption(quint8 code)
{
    const DataLine *line = codeLine(code);
    return line ? line->field(0) : QString();
}

QString namePreviewText(quint8 code)
{
    return code == kBlankCode ? blankPreviewText() : characterCaption(code);
}

QString decodeName(const QByteArray &codes)
{
    QString text;
    for (const char code : codes)
        text += characterText(quint8(code));
    return text;
}

QByteArray encodeName(const QString &name)
{
    QByteArray codes = encodeAll(name).codes.left(kNameLength);
    codes.append(kNameLength - codes.size(), char(kBlankCode));
    return codes;
}

bool canEncodeName(const QString &name)
{
    const Encoded encoded = encodeAll(name);
    return !encoded.skippedSomething && encoded.codes.size() <= kNameLength;
}

const QList<NameEntryButton> &nameEntryChart()
{
    static const QList<NameEntryButton> chart = buildChart();
    return chart;
}

} // namespace tables
