#include "app/import_slot_dialog.h"

#include "save/party_counters.h"
#include "schema/slot_properties.h"
#include "tables/character_codes.h"
#include "widgets/dialog_buttons.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

QString slotSummary(const save::SaveImage &image, int slot)
{
    const save::ConstSlot data = image.slot(slot);
    // The first party member: the name the player gave its hero, and its level.
    const quint32 hero = schema::property("hero").read(data, 0, 0);
    const schema::Property &names = schema::property("hero_names[]");
    const QString name = int(hero) < names.count
                             ? tables::decodeName(names.readCodes(data, 0, int(hero))).trimmed()
                             : QString();
    const quint32 level = schema::property("level").read(data, 0, 0);
    const save::PlayTime time = save::splitPlayTime(schema::property("play_time").read(data, 0, 0));
    return ImportSlotDialog::tr("セーブデータ%1　%2　Lv %3　%4:%5")
        .arg(slot + 1)
        .arg(name)
        .arg(level)
        .arg(time.hours)
        .arg(time.minutes, 2, 10, QLatin1Char('0'));
}

ImportSlotDialog::ImportSlotDialog(const save::SaveImage &image, const QString &path, QWidget *parent)
    : QDialog(parent), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("ImportSlotDialog"));
    setWindowTitle(tr("他のファイルから取り込む"));
    auto *label =
        new QLabel(tr("%1 のどのセーブデータを取り込みますか？").arg(QFileInfo(path).fileName()), this);
    label->setObjectName(QStringLiteral("ImportSlotLabel"));
    m_list->setObjectName(QStringLiteral("ImportSlotList"));
    for (int slot = 0; slot < save::SaveImage::kSlotCount; ++slot) {
        if (!image.isSlotValid(slot))
            continue;
        auto *item = new QListWidgetItem(slotSummary(image, slot), m_list);
        item->setData(Qt::UserRole, slot);
    }
    m_list->setCurrentRow(0);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list);
    layout->addLayout(
        makeOkCancelRow(this, QStringLiteral("ImportSlotCancel"), QStringLiteral("ImportSlotOk")));
    m_list->setMinimumWidth(m_list->sizeHintForColumn(0) + 24);
    m_list->setFixedHeight(m_list->sizeHintForRow(0) * 4 + 2 * m_list->frameWidth() + 4);
}

int ImportSlotDialog::chosenSlot() const
{
    const QListWidgetItem *item = m_list->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

std::optional<int> ImportSlotDialog::choose(QWidget *parent, const save::SaveImage &image,
                                            const QString &path)
{
    ImportSlotDialog dialog(image, path, parent);
    if (dialog.exec() != QDialog::Accepted || dialog.chosenSlot() < 0)
        return std::nullopt;
    return dialog.chosenSlot();
}
