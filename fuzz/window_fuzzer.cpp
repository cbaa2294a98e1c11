// Arbitrary bytes as a file opened in the real window (offscreen): every slot, every character and
// every page is shown, then File > 保存. Nothing was edited, so the file on disk must be the input
// with fresh checksums, every other byte as it came; a second save changes nothing.

#include "fuzz_check.h"

#include "app/main_window.h"
#include "document/save_document.h"
#include "support/save_fixtures.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <cstdlib>

namespace {

struct Editor {
    QTemporaryDir dir;
    MainWindow *window = nullptr;
};

Editor *editor = nullptr;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool anySlotValid(const QByteArray &input)
{
    if (input.size() < 8192)
        return false;
    for (int s = 0; s < 4; ++s)
        if (quint8(input[0x1FF8 + 2 * s]) == 0x1B && quint8(input[0x1FF9 + 2 * s]) == 0xE4)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "window_fuzzer";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives for the whole run
    editor = new Editor;
    editor->window = new MainWindow(QDir(editor->dir.path()).filePath(QStringLiteral("editor.ini")));
    editor->window->setUnattended(true); // refusals go to stderr instead of a message box
    editor->window->show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    MainWindow &window = *editor->window;
    const QString path = QDir(editor->dir.path()).filePath(QStringLiteral("fuzz input.srm"));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                   file.write(input) == input.size());
    }
    window.openFile(path);
    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("PageControl"));
    QAction *save = window.findChild<QAction *>(QStringLiteral("Save1"));
    FUZZ_CHECK(pages && save);
    if (!anySlotValid(input)) {
        // Refused or without a save: nothing shown, nothing to save, the file untouched.
        FUZZ_CHECK(!pages->isVisibleTo(&window) || window.document()->filePath() != path ||
                   input.size() < 8192);
        FUZZ_CHECK(readAll(path) == input);
        return 0;
    }
    FUZZ_CHECK(pages->isVisibleTo(&window) && save->isEnabled());

    SaveDocument *document = window.document();
    for (int s = 0; s < 4; ++s) {
        if (!document->working().isSlotValid(s))
            continue;
        window.findChild<QAction *>(QStringLiteral("N%1").arg(s + 1) + QLatin1Char('1'))->trigger();
        FUZZ_CHECK(document->currentSlot() == s);
        for (int page = 2; page >= 0; --page)
            pages->setCurrentIndex(page);
        for (int c = 0; c < 4; ++c) {
            auto *row = window.findChild<QRadioButton *>(QStringLiteral("RadioButtonChara%1").arg(c + 1));
            FUZZ_CHECK(row);
            QTest::mouseClick(row, Qt::LeftButton);
            FUZZ_CHECK(document->currentCharacter() == c);
        }
    }
    save->trigger();

    QByteArray expected = input.left(8192);
    fixtures::writeChecksums(expected);
    expected += input.mid(8192);
    const QByteArray written = readAll(path);
    if (written != expected) {
        for (int i = 0; i < std::min(written.size(), expected.size()); ++i)
            if (written[i] != expected[i])
                std::fprintf(stderr, "byte 0x%x: 0x%02x, expected 0x%02x (was 0x%02x)\n", i,
                             quint8(written[i]), quint8(expected[i]), quint8(input[i]));
        FUZZ_CHECK(written == expected);
    }
    save->trigger();
    FUZZ_CHECK(readAll(path) == written);
    return 0;
}
