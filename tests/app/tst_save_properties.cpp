#include "app/main_window.h"
#include "document/save_document.h"
#include "support/save_fixtures.h"
#include "support/store_model.h"

#include <QAction>
#include <QDir>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <set>

// Random save images through the real window: whatever a file holds, opening it, looking around
// and saving without an edit rewrites only what the store model lists, and saving twice writes the
// same file.
class SavePropertiesTest : public QObject {
    Q_OBJECT

private slots:
    void unchangedSaveRewritesOnlyNormalisedFields();
};

namespace {

constexpr int kImages = 200;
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

void SavePropertiesTest::unchangedSaveRewritesOnlyNormalisedFields()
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

        // Look around: other slots, other characters, other pages. Leaving a slot stores all its
        // pending fields; picking a character stores the one shown before.
        std::map<int, std::set<int>> stored;
        for (int step = 0, steps = int(random.bounded(1, 5)); step < steps; ++step) {
            stored[document->currentSlot()].insert(document->currentCharacter());
            pages->setCurrentIndex(int(random.bounded(3)));
            if (random.bounded(2) == 0) {
                const int slot = int(random.bounded(4));
                if (document->working().isSlotValid(slot))
                    window.findChild<QAction *>(QStringLiteral("N%1").arg(slot + 1) + QLatin1Char('1'))
                        ->trigger();
                QCOMPARE(document->currentSlot(),
                         document->working().isSlotValid(slot) ? slot : document->currentSlot());
            } else {
                pages->setCurrentIndex(0);
                const int character = int(random.bounded(4));
                auto *row =
                    window.findChild<QRadioButton *>(QStringLiteral("RadioButtonChara%1").arg(character + 1));
                QVERIFY(row);
                QTest::mouseClick(row, Qt::LeftButton);
                QCOMPARE(document->currentCharacter(), character);
            }
        }
        stored[document->currentSlot()].insert(document->currentCharacter());
        save->trigger();
        QVERIFY(!window.hasWarned());

        QByteArray expected = original.left(8192);
        for (const auto &[slot, characters] : stored)
            expected = fixtures::expectedAfterStore(expected, slot,
                                                    QList<int>(characters.begin(), characters.end()));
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
