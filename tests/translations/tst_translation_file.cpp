// translations/aldervale_en.ts keeps up with the code: lupdate, run on a copy of it over the sources the
// program translates and with the build's options, finds no text new and none gone, and every text has
// its English, with the placeholders of the Japanese one.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One message of a .ts file together with the name of the context it sits in; the tests compare
// files by the key of each entry.
struct Entry {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty for a finished translation

    // Joins context and source with " | ", so context "Main" and source "Open" give "Main | Open".
    // Two messages with the same context and source share one key, and the sets below count them
    // once.
    QString key() const { return context + QStringLiteral(" | ") + source; }
};

// Walks the XML token by token and collects one Entry per message in file order. error must not be
// null and is written only on failure: if the file does not open, nothing is returned, and if the
// XML is malformed, the entries read before the fault are returned with the message set.
QList<Entry> readEntries(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return {};
    }
    QList<Entry> entries;
    QString context;
    Entry entry;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // The context found here stays in force for every following message until the next
            // name element.
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                // A fresh entry for each message, so no source or translation of the previous
                // message carries over.
                entry = Entry{context, {}, {}, {}};
            } else if (xml.name() == QLatin1String("source")) {
                entry.source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                // The attribute is read first because readElementText leaves the reader on the end
                // element, whose attributes are empty.
                entry.type = xml.attributes().value(QLatin1String("type")).toString();
                entry.translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // An entry is stored only at the end of its message, when all its children have been
            // read. A message without a translation element keeps an empty translation and type.
            entries.append(entry);
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1: %2").arg(path, xml.errorString());
    return entries;
}

// The %1-%99 of a text, sorted.
QStringList placeholders(const QString &text)
{
    // Static so it is compiled once. For "Load %2 of %1" the sort gives ["%1", "%2"], so an order
    // changed in the translation still matches, while a placeholder dropped or doubled does not.
    static const QRegularExpression number(QStringLiteral("%\\d+"));
    QStringList found;
    for (const QRegularExpressionMatch &match : number.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

} // namespace

// QtTest runs initTestCase first and then the slots in their declared order. All of them read the
// two files and entry lists that initTestCase fills.
class TranslationFileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void noTextIsNewOrGone();
    void everyTextIsTranslated();
    void translationsKeepPlaceholdersAndAddNoShortcuts();
    void fileIsAsLupdateWritesIt();

private:
    // Holds the copy that lupdate rewrites, so the committed file itself is never changed; the
    // directory goes away with the test object.
    QTemporaryDir m_dir;
    QByteArray m_file;    // the translation file as committed
    QByteArray m_updated; // after lupdate
    QList<Entry> m_entries;
    QList<Entry> m_updatedEntries;
};

// Copies the committed file, runs lupdate on the copy, then keeps both the raw bytes and the
// parsed entries of the two files. A failed QVERIFY here skips every test.
void TranslationFileTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString copy = m_dir.filePath(QStringLiteral("aldervale_en.ts"));
    QVERIFY(QFile::copy(QStringLiteral(ALDERVALE_TRANSLATION), copy));
    // Gives the owner write access so lupdate can rewrite the copy even when the committed file is
    // read-only.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // Split on single spaces, dropping empty parts, so "-a  -b x" becomes three arguments. An
    // option cannot itself contain a space.
    const QStringList options =
        QStringLiteral(ALDERVALE_LUPDATE_OPTIONS).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    lupdate.start(QStringLiteral(ALDERVALE_LUPDATE),
                  QStringList{QStringLiteral("-project"), QStringLiteral(ALDERVALE_LUPDATE_PROJECT)} +
                      options + QStringList{QStringLiteral("-ts"), copy});
    // Two minutes; this also fails if lupdate could not be started.
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
    // With merged channels, both stdout and stderr end up in the failure message.
    const QString output = QString::fromLocal8Bit(lupdate.readAll());
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, qPrintable(output));

    QFile original(QStringLiteral(ALDERVALE_TRANSLATION));
    QFile updated(copy);
    QVERIFY(original.open(QIODevice::ReadOnly) && updated.open(QIODevice::ReadOnly));
    m_file = original.readAll();
    m_updated = updated.readAll();
    QString error;
    m_entries = readEntries(QStringLiteral(ALDERVALE_TRANSLATION), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_updatedEntries = readEntries(copy, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // An empty file would pass every check below without testing anything.
    QVERIFY(!m_entries.isEmpty());
}

// Keys only in lupdate's copy are reported as new, keys only in the committed file as gone. The
// list is sorted because QSet iteration order is unspecified.
void TranslationFileTest::noTextIsNewOrGone()
{
    QSet<QString> committed;
    for (const Entry &entry : std::as_const(m_entries))
        committed.insert(entry.key());
    QSet<QString> inTheCode;
    for (const Entry &entry : std::as_const(m_updatedEntries))
        inTheCode.insert(entry.key());
    QStringList problems;
    for (const QString &key : inTheCode - committed)
        problems << QStringLiteral("new in the code: ") + key;
    for (const QString &key : committed - inTheCode)
        problems << QStringLiteral("no longer in the code: ") + key;
    problems.sort();
    QVERIFY2(
        problems.isEmpty(),
        qPrintable(problems.join(QLatin1Char('\n')) +
                   QStringLiteral("\n(cmake --build <dir> --target update_translations, then translate)")));
}

// Only the committed file is checked. An entry fails if it has any type at all (unfinished,
// vanished or obsolete) or only blank text, and the report shows the type or "empty".
void TranslationFileTest::everyTextIsTranslated()
{
    QStringList problems;
    for (const Entry &entry : std::as_const(m_entries)) {
        if (!entry.type.isEmpty() || entry.translation.trimmed().isEmpty())
            problems << QStringLiteral("%1 (%2)").arg(
                entry.key(), entry.type.isEmpty() ? QStringLiteral("empty") : entry.type);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// Each translation must carry the same sorted multiset of %N placeholders as its source.
void TranslationFileTest::translationsKeepPlaceholdersAndAddNoShortcuts()
{
    QStringList problems;
    for (const Entry &entry : std::as_const(m_entries)) {
        if (placeholders(entry.translation) != placeholders(entry.source))
            problems << QStringLiteral("%1 -> %2: other placeholders").arg(entry.key(), entry.translation);
        // Captions are bare: an & would underline the next letter and vanish.
        if (entry.translation.contains(QLatin1Char('&')) && !entry.source.contains(QLatin1Char('&')))
            problems << QStringLiteral("%1 -> %2: an & the caption would lose")
                            .arg(entry.key(), entry.translation);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// A byte-for-byte comparison, so any difference in whitespace, order or attributes fails as well.
void TranslationFileTest::fileIsAsLupdateWritesIt()
{
    // Order and form as lupdate writes them, so that the next update changes only what changed.
    QVERIFY2(m_updated == m_file, "translations/aldervale_en.ts differs from what lupdate writes");
}

// Only a core application is needed, because no widget is created.
QTEST_GUILESS_MAIN(TranslationFileTest)
#include "tst_translation_file.moc"
