#include "app/main_window.h"
#include "document/save_document.h"
#include "support/save_fixtures.h"

#include <QAction>
#include <QDir>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// Random save images through the real window: whatever a file holds, opening it, showing every slot,
// page and character and saving without an edit writes the file as read plus fresh checksums, and
// saving twice writes the same file.
class SavePropertiesTest : public QObject {
    Q_OBJECT

private slots:
    void uneditedSaveWritesOnlyTheChecksums();
};

namespace {

constexpr int kImages = 300;
constexpr quint32 kSeed = 0xA1DE;

QByteArray randomFile(QRandomGenerator &random)
{
    QByteArray image(8192, '\0');
    for (char &byte : image)
        byte = char(random.bounded(256));
    // At least one valid slot; the others carry any marker but the valid one.
    const unsigned valid = 1 + random.bounded(15u);
    for (int s = 0; s < 4; ++s) {
        quint16 marker = quint16(random.bounded(0x10000));
        if (valid & (1u << s))
            marker = 0xE41B;
        else if (marker == 0xE41B)
            marker = 0;
        fixtures::setMarker(image, s, marker);
    }
    // Some files carry a tail after the image.
    if (random.bounded(4) == 0) {
        QByteArray tail(int(random.bounded(1, 300)), '\0');
        for (char &byte : tail)
            byte = char(random.bounded(256));
        image += tail;
    }
    return image;
}

} // namespace

void SavePropertiesTest::uneditedSaveWritesOnlyTheChecksums()
{
    QTemporaryDir dir;
    MainWindow window(dir.filePath(QStringLiteral("editor.ini")));
    window.setUnattended(true); // no watcher: every image is a new file in the same folder
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("PageControl"));
    QAction *save = window.findChild<QAction *>(QStringLiteral("Save1"));
    QVERIFY(pages && save);

    QRandomGenerator random(kSeed);
    for (int n = 0; n < kImages; ++n) {
        const QByteArray original = randomFile(random);
        const QString path = fixtures::writeFile(dir, QStringLiteral("image %1.srm").arg(n), original);
        window.openFile(path);
        QVERIFY2(!window.hasWarned(), qPrintable(QStringLiteral("image %1 was refused").arg(n)));
        SaveDocument *document = window.document();

        // Look everywhere, in an order of its own per image: every slot, every page, every character.
        QList<int> slotOrder = {0, 1, 2, 3};
        std::shuffle(slotOrder.begin(), slotOrder.end(), random);
        for (int slot : slotOrder) {
            if (!document->working().isSlotValid(slot))
                continue;
            window.findChild<QAction *>(QStringLiteral("N%1").arg(slot + 1) + QLatin1Char('1'))->trigger();
            QCOMPARE(document->currentSlot(), slot);
            const int firstPage = int(random.bounded(3));
            for (int page = 0; page < 3; ++page)
                pages->setCurrentIndex((firstPage + page) % 3);
            pages->setCurrentIndex(0);
            QList<int> characters = {0, 1, 2, 3};
            std::shuffle(characters.begin(), characters.end(), random);
            for (int character : characters) {
                auto *row =
                    window.findChild<QRadioButton *>(QStringLiteral("RadioButtonChara%1").arg(character + 1));
                QVERIFY(row);
                QTest::mouseClick(row, Qt::LeftButton);
                QCOMPARE(document->currentCharacter(), character);
            }
            pages->setCurrentIndex(int(random.bounded(3)));
        }
        QVERIFY(!window.isWindowModified() && !document->isModified());
        save->trigger();
        QVERIFY(!window.hasWarned());

        QByteArray expected = original.left(8192);
        fixtures::writeChecksums(expected);
        expected += original.mid(8192);

        const QByteArray written = fixtures::readFile(path);
        QCOMPARE(written.size(), original.size());
        for (int i = 0; i < written.size(); ++i) {
            if (written[i] != expected[i])
                QFAIL(qPrintable(
                    QStringLiteral(
                        "image %1: byte 0x%2 (slot %3, offset 0x%4) is 0x%5, expected 0x%6 (was 0x%7)")
                        .arg(n)
                        .arg(i, 0, 16)
                        .arg(i / 0x700)
                        .arg(i % 0x700, 0, 16)
                        .arg(quint8(written[i]), 2, 16, QLatin1Char('0'))
                        .arg(quint8(expected[i]), 2, 16, QLatin1Char('0'))
                        .arg(quint8(original[i]), 2, 16, QLatin1Char('0'))));
        }

        // A second save without an edit writes the same file again.
        save->trigger();
        QCOMPARE(fixtures::readFile(path), written);
        QFile::remove(path);
    }
}

QTEST_MAIN(SavePropertiesTest)
#include "tst_save_properties.moc"
