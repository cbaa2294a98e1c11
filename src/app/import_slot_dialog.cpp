/*
 * Builds the dialog that takes one save from another file into a slot of the open file, with the
 * helpers that word and list saves. The constructor fills a list of the source's saves, each line
 * tagged with its slot, and a box of every target slot; done() puts the overwrite question between
 * OK and closing, and run() shows the dialog and then has writeTo() make the copy as one edit of
 * the document.
 */
#include "app/import_slot_dialog.h"

#include "app/questions.h"
#include "app/shown_names.h"
#include "document/save_document.h"
#include "save/party_counters.h"
#include "schema/slot_properties.h"
#include "tables/character_codes.h"
#include "widgets/dialog_buttons.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

QString slotSummary(const save::SaveImage &image, int slot)
{
    const save::ConstSlot data = image.slot(slot);
    // The first party member: the name the player gave its hero, and its level.
    const quint32 hero = schema::property("hero").read(data, 0, 0);
    const schema::Property &names = schema::property("hero_names[]");
    // A hero index at or past the table's end gives an empty name rather than a read outside it.
    const QString name = int(hero) < names.count
                             ? tables::decodeName(names.readCodes(data, 0, int(hero))).trimmed()
                             : QString();
    const quint32 level = schema::property("level").read(data, 0, 0);
    // For example slot 1 at level 12 with 3 hours 7 minutes comes out as セーブデータ2, Lv 12 and 3:07:
    // the slot is counted from one and the minutes are padded to two digits.
    const save::PlayTime time = save::splitPlayTime(schema::property("play_time").read(data, 0, 0));
    // One arg() call: a name the player gave, which may hold a "%", comes out as it is.
    return ImportSlotDialog::tr("セーブデータ%1　%2　Lv %3　%4:%5")
        .arg(QString::number(slot + 1), name, QString::number(level), QString::number(time.hours),
             QStringLiteral("%1").arg(time.minutes, 2, 10, QLatin1Char('0')));
}

void fillSlotList(QListWidget *list, const save::SaveImage &image, const std::function<bool(int)> &keep)
{
    for (int slot = 0; slot < save::SaveImage::kSlotCount; ++slot) {
        if (!keep(slot))
            continue;
        auto *item = new QListWidgetItem(slotSummary(image, slot), list);
        // The slot is kept on the line because skipped slots make a line's row differ from its
        // slot: with only slots 1 and 3 kept, row 1 is slot 3.
        item->setData(Qt::UserRole, slot);
    }
    // On an empty list this chooses nothing, so slotOnCurrentLine() gives -1.
    list->setCurrentRow(0);
    list->setMinimumWidth(list->sizeHintForColumn(0) + 24);
    // Four rows high plus the frame on both sides and a small margin, so up to four saves show
    // without scrolling.
    list->setFixedHeight(list->sizeHintForRow(0) * 4 + 2 * list->frameWidth() + 4);
}

int slotOnCurrentLine(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

ImportSlotDialog::ImportSlotDialog(const SaveDocument *document, const save::SaveImage &source,
                                   const QString &path, QWidget *parent)
    : QDialog(parent), m_source(source), m_target(document->working()),
      m_fileName(shownPath(QFileInfo(path).fileName())), m_list(new QListWidget(this)),
      m_targets(new QComboBox(this))
{
    setObjectName(QStringLiteral("ImportSlotDialog"));
    setWindowTitle(tr("他のファイルから取り込む"));
    auto *label = new QLabel(tr("%1 のどのセーブデータを取り込みますか？").arg(m_fileName), this);
    label->setObjectName(QStringLiteral("ImportSlotLabel"));
    // Plain text keeps a file name from being read as markup.
    label->setTextFormat(Qt::PlainText);
    m_list->setObjectName(QStringLiteral("ImportSlotList"));
    fillSlotList(m_list, source, [&source](int slot) { return source.isSlotValid(slot); });
    // Double-clicking a line goes through done(), so it asks before overwriting just as OK does.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    // Where it goes: every slot of the open file, each saying what it holds now.
    auto *targetLabel = new QLabel(tr("取り込み先："), this);
    targetLabel->setObjectName(QStringLiteral("ImportTargetLabel"));
    m_targets->setObjectName(QStringLiteral("ImportTargetSlot"));
    // Every slot gets an entry in order, so an entry's index is its slot, which targetSlot()
    // relies on.
    for (int slot = 0; slot < save::SaveImage::kSlotCount; ++slot) {
        m_targets->addItem(m_target.isSlotValid(slot) ? slotSummary(m_target, slot)
                                                      : tr("セーブデータ%1　（空き）").arg(slot + 1));
    }
    m_targets->setCurrentIndex(document->currentSlot());
    targetLabel->setBuddy(m_targets);
    auto *targetRow = new QHBoxLayout;
    targetRow->addWidget(targetLabel);
    targetRow->addWidget(m_targets, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list);
    layout->addLayout(targetRow);
    layout->addLayout(
        makeOkCancelRow(this, QStringLiteral("ImportSlotCancel"), QStringLiteral("ImportSlotOk")));
}

int ImportSlotDialog::chosenSlot() const
{
    return slotOnCurrentLine(m_list);
}

int ImportSlotDialog::targetSlot() const
{
    return m_targets->currentIndex();
}

void ImportSlotDialog::done(int result)
{
    // Only an accepted choice of a line over a slot that holds a save asks; declining returns
    // without closing, so the dialog stays open, while Cancel and closing pass straight through.
    if (result == QDialog::Accepted && chosenSlot() >= 0 && m_target.isSlotValid(targetSlot()) &&
        !askToOverwriteSlot(this, targetSlot()))
        return;
    QDialog::done(result);
}

void ImportSlotDialog::writeTo(SaveDocument *document) const
{
    const int from = chosenSlot();
    const int to = targetSlot();
    // One arg() call: chained ones would fill a %2 written in the file's name.
    const QString name = tr("%1 のセーブデータ%2をセーブデータ%3に取り込み")
                             .arg(m_fileName, QString::number(from + 1), QString::number(to + 1));
    document->editImage(name, [&](save::SaveImage &image) {
        image.copySlot(m_source, from, to);
        return to;
    });
}

bool ImportSlotDialog::run(QWidget *parent, SaveDocument *document, const save::SaveImage &source,
                           const QString &path)
{
    ImportSlotDialog dialog(document, source, path, parent);
    // A source with no valid save leaves the list empty, so OK there writes nothing and gives
    // false.
    if (dialog.exec() != QDialog::Accepted || dialog.chosenSlot() < 0)
        return false;
    dialog.writeTo(document);
    return true;
}
