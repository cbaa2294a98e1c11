#include "pages/world/world_flags_section.h"

#include "document/save_document.h"
#include "tables/game_texts.h"

#include <QCheckBox>
#include <QVBoxLayout>

WorldFlagsSection::WorldFlagsSection(SaveDocument *document, QWidget *parent)
    : EditorSection(document, parent)
{
    // In the order of the flags' bits in the codec.
    const QString captions[save::kWorldFlagCount] = {
        QStringLiteral("地図開ける"), QStringLiteral("地図にワープの印"), QStringLiteral("飛空挺潜水可能"),
        tables::ruinsAccessCaption(), tables::monsterDefeatedCaption(),
    };
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    for (int i = 0; i < save::kWorldFlagCount; ++i) {
        m_boxes[std::size_t(i)] = new QCheckBox(captions[i], this);
        m_boxes[std::size_t(i)]->setObjectName(QStringLiteral("CheckBoxEx%1").arg(i + 1));
        column->addWidget(m_boxes[std::size_t(i)]);
    }
}

void WorldFlagsSection::load()
{
    const save::WorldFlags flags = save::readWorldFlags(document()->workingSlot());
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setChecked(flags[i]);
}

void WorldFlagsSection::store()
{
    save::WorldFlags flags{};
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        flags[i] = m_boxes[i]->isChecked();
    save::writeWorldFlags(document()->workingSlot(), flags);
}
