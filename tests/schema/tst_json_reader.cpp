/*
 * Checks schema::readDocument in three ways. Every parsing case of a conformance suite on disk is
 * read. A table of texts must each give an exact refusal kind and message, byte offset included.
 * One rich document must equal what QJsonDocument reads from the same text. Each _data slot builds
 * rows that QTest feeds one at a time to the slot of the same name. Byte offsets in the expected
 * messages count from 0 at the first byte of the text.
 */
#include "schema/document_reader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using Refusal = schema::ReadDocument::Refusal;

namespace {

// Gives an object holding depth - 1 nested arrays, so depth levels in all: depth 3 gives
// {"a":[[]]}. For 1025 the text is {"a": followed by 1024 '[', and the last of these, the 1025th
// level, sits at byte 5 + 1023 = 1028.
QByteArray nested(int depth)
{
    return QByteArray("{\"a\":") + QByteArray(depth - 1, '[') + QByteArray(depth - 1, ']') + '}';
}

} // namespace

class JsonReaderTest : public QObject {
    Q_OBJECT

private slots:
    void conformanceSuite_data();
    void conformanceSuite();
    void refusalsSayWhatAndWhere_data();
    void refusalsSayWhatAndWhere();
    void documentsComeThroughWhole();
};

// The parsing cases of a public conformance suite: y_ is JSON, n_ is not, i_ is left to the parser.
void JsonReaderTest::conformanceSuite_data()
{
    QTest::addColumn<QString>("path");
    const QDir cases(QStringLiteral(ALDERVALE_TEST_DATA "/jsontestsuite/test_parsing"));
    const QStringList names = cases.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    // Without this check a wrong or empty data folder would give no rows, and the test would pass
    // with nothing run.
    QVERIFY(names.size() > 300);
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << cases.filePath(name);
}

void JsonReaderTest::conformanceSuite()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    const QString name = QFileInfo(path).fileName();

    const schema::ReadDocument read = schema::readDocument(text);
    // This holds for every case, i_ ones included: a read is ok exactly when it carries no
    // message.
    QCOMPARE(read.ok(), read.error.isEmpty());
    // n_ texts must be refused as syntax, with the message that names the byte.
    if (name.startsWith(QLatin1String("n_"))) {
        QCOMPARE(read.refusal, Refusal::NotJson);
        QVERIFY2(read.error.startsWith(QLatin1String("not valid JSON at byte ")), qPrintable(read.error));
    } else if (name.startsWith(QLatin1String("y_"))) {
        QVERIFY2(read.refusal != Refusal::NotJson, qPrintable(read.error));
        // What is refused is refused for being JSON an import does not take, never for its syntax.
        QVERIFY2(read.ok() || read.refusal == Refusal::NotAnObject || read.refusal == Refusal::DuplicateKey ||
                     read.refusal == Refusal::NegativeZero,
                 qPrintable(read.error));
    }
}

void JsonReaderTest::refusalsSayWhatAndWhere_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<QString>("error");

    // Rows that must be refused as NotJson: row name, text and the exact message.
    const auto notJson = [](const char *row, const QByteArray &text, const char *error) {
        QTest::newRow(row) << text << Refusal::NotJson << QString::fromUtf8(error);
    };
    // In {"money": 2.e3} byte 10 is the 2, byte 11 the point and byte 12 the e, so the offset
    // names the byte where a digit was due.
    notJson("no digit after the point", R"({"money": 2.e3})",
            "not valid JSON at byte 12: invalid number; expected digit after '.'");
    notJson("point at the end", R"({"money": 1.})",
            "not valid JSON at byte 12: invalid number; expected digit after '.'");
    // A value cannot begin with a point, so the reader stops at byte 10 with a literal error
    // rather than a number error.
    notJson("no digit before the point", R"({"money": .5e3})", "not valid JSON at byte 10: invalid literal");
    notJson("raw tab in a string", "{\"note\": \"a\tb\"}",
            "not valid JSON at byte 11: invalid string: control character U+0009 (HT) must be escaped to "
            "\\u0009 or \\t");
    notJson("raw control character in a string", "{\"note\": \"a\x01\"}",
            "not valid JSON at byte 11: invalid string: control character U+0001 (SOH) must be escaped to "
            "\\u0001");
    notJson("escape \\a", R"({"note": "\a"})",
            "not valid JSON at byte 11: invalid string: forbidden character after backslash");
    // At the end of the text the offset is its length: 16 here, 0 for the empty text.
    notJson("cut short", R"({"characters": [)",
            "not valid JSON at byte 16: unexpected end of input; expected '[', '{', or a literal");
    notJson("empty", "",
            "not valid JSON at byte 0: unexpected end of input; expected '[', '{', or a literal");
    notJson("comma before the end", R"({"a": [1,]})",
            "not valid JSON at byte 9: unexpected ']'; expected '[', '{', or a literal");
    notJson("string where the colon goes", R"({"a" "long text"})",
            "not valid JSON at byte 5: unexpected string literal; expected ':'");
    notJson("text after the document", R"({"a": 1} x)",
            "not valid JSON at byte 9: invalid literal; expected end of input");
    // The explicit length keeps the NUL and the {} after it, which a plain C string would drop;
    // byte 8 is the NUL right after the 8-byte object.
    notJson("NUL byte after the document", QByteArray("{\"a\": 1}\0{}", 11),
            "not valid JSON at byte 8: unexpected NUL byte; expected end of input");
    notJson("NUL byte inside", QByteArray("[\0]", 3),
            "not valid JSON at byte 1: unexpected NUL byte; expected '[', '{', or a literal");
    // This text is both cut short and deeper than kMaxJsonDepth. The expected refusal is the end
    // of input at byte 5000, not TooDeep, so the syntax error is the one reported.
    notJson("too deep and cut short", QByteArray(5000, '['),
            "not valid JSON at byte 5000: unexpected end of input; expected '[', '{', or a literal");
    // 0xC3 at byte 10 opens a two-byte UTF-8 sequence, but '(' at byte 11 is no continuation byte,
    // so byte 11 is named.
    notJson("not UTF-8", "{\"note\": \"\xC3\x28\"}",
            "not valid JSON at byte 11: invalid string: ill-formed UTF-8 byte");

    // Well-formed JSON whose top-level value is not an object; the message names which kind it is.
    const auto notObject = [](const char *text, const char *what) {
        QTest::addRow("top-level %s", text)
            << QByteArray(text) << Refusal::NotAnObject
            << QStringLiteral("the document must be an object, not %1").arg(QLatin1String(what));
    };
    notObject("true", "true");
    notObject("false", "false");
    notObject("null", "null");
    notObject("12", "a number");
    notObject("\"text\"", "a string");
    // An object inside the top-level array does not help: only the outermost value counts.
    notObject("[{}]", "an array");

    // Exactly kMaxJsonDepth levels is still taken. One more is refused at the byte that opens the
    // extra level, as traced in nested.
    QTest::newRow("1024 levels") << nested(schema::kMaxJsonDepth) << Refusal::None << QString();
    QTest::newRow("1025 levels")
        << nested(schema::kMaxJsonDepth + 1) << Refusal::TooDeep
        << QStringLiteral("too deeply nested at byte 1028: more than 1024 levels of objects and arrays");
    // 1e999 is beyond the range of a double. It is refused with its own kind, at byte 10 where the
    // number starts.
    QTest::newRow("beyond any number") << QByteArray(R"({"money": 1e999})") << Refusal::NumberTooLarge
                                       << QStringLiteral("the number at byte 10 is too large to read");
    // A minus on a zero is refused however the zero is written, fraction and exponent included;
    // byte 10 is the '-'. The next row puts it right before the closing brace.
    QTest::newRow("negative zero")
        << QByteArray(R"({"a": [1, -0.0e4]})") << Refusal::NegativeZero
        << QStringLiteral("-0 at byte 10: values are integers 0 or more, written without a sign");
    QTest::newRow("negative zero last")
        << QByteArray(R"({"a": -0})") << Refusal::NegativeZero
        << QStringLiteral("-0 at byte 6: values are integers 0 or more, written without a sign");
    QTest::newRow("key twice, escaped and after an escaped quote")
        << QByteArray(R"({"b": {"x\"": 1, "level": 2, "lev\u0065l": 3}})") << Refusal::DuplicateKey
        << QStringLiteral("key \"level\" given twice (byte 29)");
    // Keys need to differ only within one object.
    QTest::newRow("same key in two objects")
        << QByteArray(R"({"a": {"k": 1}, "b": {"k": 2}})") << Refusal::None << QString();
    // A leading UTF-8 byte order mark is skipped, not refused.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF{}") << Refusal::None << QString();
}

void JsonReaderTest::refusalsSayWhatAndWhere()
{
    QFETCH(QByteArray, text);
    QFETCH(Refusal, refusal);
    QFETCH(QString, error);
    const schema::ReadDocument read = schema::readDocument(text);
    // The message is compared before the kind, so a failing row shows the message the reader gave.
    QCOMPARE(read.error, error);
    QCOMPARE(read.refusal, refusal);
}

// What the parser read is the document Qt's own reader makes of the same text, numbers kept exactly.
void JsonReaderTest::documentsComeThroughWhole()
{
    const QByteArray text =
        R"({"z": [1, 2.5, -3, 9007199254740993, 18446744073709551615, 1e300, true, false, null],
        "a": {"b": [[], {}], "c": "\u00e9\ud83d\ude00\"\\\/\b\f\n\r\t\u0000", "": "empty key"},
        "m": 0, "k\u00e9y": "x"})";
    const schema::ReadDocument read = schema::readDocument(text);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.document, QJsonDocument::fromJson(text).object());
    const QJsonArray numbers = read.document.value(QStringLiteral("z")).toArray();
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it must come back as that exact
    // integer.
    QCOMPARE(numbers.at(3).toInteger(), Q_INT64_C(9007199254740993));
    // 18446744073709551615 is beyond qint64, so it is compared as a double.
    QCOMPARE(numbers.at(4).toDouble(), 18446744073709551615.0);
    QCOMPARE(read.document.value(QStringLiteral("a")).toObject().value(QStringLiteral("c")).toString(),
             QStringLiteral(u"é😀\"\\/\b\f\n\r\t") + QChar(0));
}

QTEST_GUILESS_MAIN(JsonReaderTest)
#include "tst_json_reader.moc"
