/*
 * Shows the single world flags as check boxes, each tied to the schema property named by its key,
 * and writes a flag as soon as its box is toggled. The properties are looked up once in the
 * constructor and stored beside their boxes by index. shows, reveal and fill then walk the two
 * arrays in step.
 */
#include "pages/world/world_flags_section.h"

#include "document/save_document.h"
#include "schema/slot_properties.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace {
// In the order of the flags' bits in the codec.
constexpr const char *kKeys[save::kWorldFlagCount] = {"world_flags.map_opens", "world_flags.warp_marks",
                                                      "world_flags.airship_dives", "world_flags.ruins_open",
                                                      "world_flags.monster_defeated"};
} // namespace

WorldFlagsSection::WorldFlagsSection(SaveDocument *document, QWidget *parent)
    : EditorSection(document, parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        const schema::Property *flag = &schema::property(kKeys[i]);
        m_flags[i] = flag;
        m_boxes[i] = new QCheckBox(flag->caption(), this);
        m_boxes[i]->setObjectName(QStringLiteral("CheckBoxEx%1").arg(i + 1));
        // The lambda captures the property pointer rather than the loop index, so each box always
        // writes the flag it was built for; every toggle is a separate, unlabeled edit.
        connect(m_boxes[i], &QCheckBox::toggled, this, [this, flag](bool on) {
            edit(QString(), [&](save::Slot slot) { flag->write(slot, 0, 0, on); });
        });
        column->addWidget(m_boxes[i]);
    }
}

bool WorldFlagsSection::shows(int begin, int end) const
{
    for (const schema::Property *flag : m_flags) {
        if (overlaps(begin, end, flag->bytes(0, 0)))
            return true;
    }
    return false;
}

bool WorldFlagsSection::reveal(const schema::Leaf &leaf)
{
    for (size_t i = 0; i < m_flags.size(); ++i) {
        if (m_flags[i] == leaf.property)
            return markControl(m_boxes[i]);
    }
    return false;
}

void WorldFlagsSection::fill()
{
    const save::ConstSlot slot = document()->workingSlot();
    for (size_t i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setChecked(m_flags[i]->read(slot, 0, 0) != 0);
}
