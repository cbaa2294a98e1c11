/*
 * Checks the data tables compiled into the program against the TSV resources they come from, and
 * checks that the table generator script rejects malformed TSV. compiledFile finds a compiled
 * DataFile by its file name in tables::data::allFiles. The first test pairs each resource file
 * with its compiled DataFile and compares lines, fields, field() and the lineOfKey index. The
 * second writes a TSV into a temporary folder and runs the generator on it through the interpreter
 * and script paths given as build macros. It then inspects the exit code, the error text and
 * whether an output file was written.
 */
#include "tables/data_file.h"
#include "tables/tsv_table.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

const tables::DataFile *compiledFile(const QString &name)
{
    for (const tables::DataFile *file : tables::data::allFiles()) {
        if (name == QLatin1String(file->name))
            return file;
    }
    // A file name with no compiled table gives nullptr, which the test reports as "not compiled
    // in".
    return nullptr;
}

} // namespace

class DataFilesTest : public QObject {
    Q_OBJECT

private slots:
    void compiledLinesAreTheFilesLines_data();
    void compiledLinesAreTheFilesLines();
    void generatorRefusesWhatTheLookupsWouldPassOver_data();
    void generatorRefusesWhatTheLookupsWouldPassOver();
};

void DataFilesTest::compiledLinesAreTheFilesLines_data()
{
    QTest::addColumn<QString>("name");
    // Every .tsv among the :/data resources gets a row; an empty listing fails instead of silently
    // running no rows.
    const QStringList names =
        QDir(QStringLiteral(":/data")).entryList({QStringLiteral("*.tsv")}, QDir::Files);
    QVERIFY(!names.isEmpty());
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

// What the program looks up is what the file says, line by line and column by column, and each
// numeric key finds its own line.
void DataFilesTest::compiledLinesAreTheFilesLines()
{
    QFETCH(QString, name);
    const tables::DataFile *file = compiledFile(name);
    QVERIFY2(file, "not compiled in");
    const QList<tables::TsvRow> rows = tables::readTsv(QStringLiteral(":/data/") + name);
    // The compiled table must hold as many lines as readTsv returns for the file.
    QCOMPARE(qsizetype(file->lines.size()), rows.size());
    bool keysAreNumbers = true;
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const tables::TsvRow &row = rows.at(index);
        const tables::DataLine &line = file->lines[std::size_t(index)];
        const QByteArray label = name.toUtf8() + ", key " + row.key.toUtf8();
        QVERIFY2(line.key == row.key, label.constData());
        QCOMPARE(qsizetype(line.fields.size()), row.fields.size());
        for (qsizetype column = 0; column < row.fields.size(); ++column) {
            QVERIFY2(line.fields[std::size_t(column)] == row.fields.at(column), label.constData());
            // The field vector and the field() accessor must both give the file's column text.
            QCOMPARE(line.field(int(column)), row.fields.at(column));
        }
        const int key = tables::parseKey(row.key);
        // The test treats a negative parseKey result as a non-numeric key, and one such key marks
        // the whole file as keyed by name.
        keysAreNumbers = keysAreNumbers && key >= 0;
        // lineOf must return this very line object for its key, and is checked only when the file
        // has an index.
        if (!file->lineOfKey.empty())
            QVERIFY2(file->lineOf(key) == &line, label.constData());
    }
    // A file keyed by name has no index; in one keyed by number, no key leads anywhere else.
    QCOMPARE(!file->lineOfKey.empty(), keysAreNumbers);
    // Index entries >= 0 point at a line. For a numeric file their count must equal the row count,
    // so no key outside the file resolves to a line.
    const auto indexed =
        std::count_if(file->lineOfKey.begin(), file->lineOfKey.end(), [](qint16 line) { return line >= 0; });
    QCOMPARE(qsizetype(indexed), keysAreNumbers ? rows.size() : 0);
}

void DataFilesTest::generatorRefusesWhatTheLookupsWouldPassOver_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("badLine"); // 0: the file is fine
    QTest::newRow("fine, with comments, blanks and Windows line ends")
        << QStringLiteral("items.tsv") << QByteArray("# Items\r\n\r\n0x00\t空\t-\r\n7\t剣\tSword\r\n") << 0;
    QTest::newRow("key that is no number")
        << QStringLiteral("items.tsv") << QByteArray("0x00\t空\t-\n0xG1\t剣\tSword\n") << 2;
    QTest::newRow("key given twice") << QStringLiteral("items.tsv")
                                     << QByteArray("# Items\n1\t剣\tSword\n\n0x01\t盾\tShield\n") << 4;
    QTest::newRow("line without its English text")
        << QStringLiteral("jobs.tsv") << QByteArray("0\t騎士\tKnight\n1\t僧\n") << 2;
    QTest::newRow("line with a column too many")
        << QStringLiteral("jobs.tsv") << QByteArray("0\t騎士\tKnight\n1\t僧\tMonk\tMonk\n") << 2;
    QTest::newRow("name key with a trailing space")
        << QStringLiteral("world_texts.tsv") << QByteArray("currency\tペルタ\tPelta\nruins \tネア\tNea\n")
        << 2;
    QTest::newRow("chest list that is no number")
        << QStringLiteral("chests.tsv") << QByteArray("56\t0\t刻遅め\tDelay\n57\tO\t薬\tPotion\n") << 2;
    QTest::newRow("place range without its end")
        << QStringLiteral("places.tsv") << QByteArray("1\t0\t第1世界\tWorld 1\n2\t5, 7-\t城\tCastle\n") << 2;
    QTest::newRow("place range running backwards")
        << QStringLiteral("places.tsv") << QByteArray("1\t9-3\t城\tCastle\n") << 1;
    QTest::newRow("carriage return inside a line")
        << QStringLiteral("jobs.tsv") << QByteArray("0\t騎士\r\tKnight\n") << 1;
    QTest::newRow("bytes that are no UTF-8")
        << QStringLiteral("jobs.tsv") << QByteArray("0\t騎士\tKnight\n\n1\t\xff\tMonk\n") << 3;
}

// A line the lookups would silently skip or shadow stops the build, naming the file and the line,
// and leaves no generated source behind.
void DataFilesTest::generatorRefusesWhatTheLookupsWouldPassOver()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(int, badLine);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString dataFile = folder.filePath(name);
    QFile file(dataFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();
    const QString output = folder.filePath(QStringLiteral("game_tables.cpp"));

    QProcess generator;
    generator.start(QStringLiteral(ALDERVALE_PYTHON),
                    {QStringLiteral(ALDERVALE_MAKE_GAME_TABLES), output, dataFile});
    // Waits up to 60 seconds, so a hung generator fails the test.
    QVERIFY(generator.waitForFinished(60000));
    const QString errors = QString::fromUtf8(generator.readAllStandardError());
    // A crash fails here, before the exit code is read.
    QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
    if (badLine == 0) {
        QVERIFY2(generator.exitCode() == 0, qPrintable(errors));
        QVERIFY(QFile::exists(output));
        return;
    }
    QCOMPARE(generator.exitCode(), 1);
    // The error text must contain "path:line:", for example the temporary items.tsv path followed
    // by ":4:" for the repeated key.
    QVERIFY2(errors.contains(dataFile + QLatin1Char(':') + QString::number(badLine) + QLatin1Char(':')),
             qPrintable(errors));
    // A rejected file must leave no output source behind.
    QVERIFY(!QFile::exists(output));
}

QTEST_GUILESS_MAIN(DataFilesTest)
#include "tst_data_files.moc"
