#include "pages/world/position_section.h"

#include "document/save_document.h"
#include "save/world_position.h"
#include "tables/name_tables.h"
#include "widgets/number_edit.h"
#include "widgets/selection_dialog.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

enum Row { X, Y, Place };
constexpr NumberFieldRow kPositionRows[] = {
    {"NumberEditEx1", "position.x"},
    {"NumberEditEx2", "position.y"},
    {"NumberEditEx3", "position.place"},
};

} // namespace

PositionSection::PositionSection(SaveDocument *document, QWidget *parent)
    : EditorSection(document, parent), m_fields(this, kPositionRows)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < m_fields.size(); ++i) {
        if (QLabel *caption = m_fields.label(i))
            row->addWidget(caption);
        row->addWidget(m_fields.edit(i));
    }
    // The name of the world map the editor starts on, until a slot is shown.
    m_placeName = new QLabel(tables::placeName(0), this);
    m_placeName->setObjectName(QStringLiteral("Label45"));
    row->addWidget(m_placeName, 1);
}

bool PositionSection::shows(int begin, int end) const
{
    return m_fields.shows(begin, end);
}

bool PositionSection::reveal(const schema::Leaf &leaf)
{
    return m_fields.reveal(leaf);
}

void PositionSection::fill()
{
    m_fields.fill();
    // The name follows a shown slot, a revert or a new destination, but not each keystroke of a place
    // being typed: the name of a half-typed number would only flicker past.
    if (!isEditing())
        showPlaceName();
}

void PositionSection::showPlaceName()
{
    m_placeName->setText(tables::placeName(quint16(m_fields.shownValue(Place))));
}

void PositionSection::chooseDestination()
{
    const std::optional<int> chosen =
        SelectionDialog::chooseDestination(this, tr("位置"), document()->confirmByDoubleClick());
    if (!chosen)
        return;
    if (const std::optional<save::PartyPosition> destination = save::destinationPosition(*chosen))
        edit(tr("キャラクタ位置変更"),
             [&](save::Slot slot) { save::writePartyPosition(slot, *destination); });
    // OK names the place the field holds, with or without a new destination.
    showPlaceName();
}
