#include "pages/world/position_section.h"

#include "document/save_document.h"
#include "tables/name_tables.h"
#include "widgets/number_edit.h"
#include "widgets/selection_dialog.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

enum Row { X, Y, Place };
const NumberFieldRow kPositionRows[] = {
    {"NumberEditEx1", "X座標", save::kPartyXField},
    {"NumberEditEx2", "Y座標", save::kPartyYField},
    {"NumberEditEx3", "場所", save::kPlaceIdField, save::kMaxPlaceId},
};

} // namespace

PositionSection::PositionSection(SaveDocument *document, QWidget *parent)
    : EditorSection(document, parent), m_fields(std::make_unique<NumberFieldTable>(kPositionRows, this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < m_fields->size(); ++i) {
        if (QLabel *caption = m_fields->label(i))
            row->addWidget(caption);
        row->addWidget(m_fields->edit(i));
    }
    // The name of the world map the editor starts on, until a slot is shown.
    m_placeName = new QLabel(tables::placeName(0), this);
    m_placeName->setObjectName(QStringLiteral("Label45"));
    row->addWidget(m_placeName, 1);
}

PositionSection::~PositionSection() = default;

void PositionSection::load()
{
    m_fields->load(document()->workingSlot());
    showPlaceName();
}

void PositionSection::store()
{
    save::writePartyPosition(document()->workingSlot(), position());
}

save::PartyPosition PositionSection::position() const
{
    return {quint16(m_fields->edit(Place)->value()), quint8(m_fields->edit(X)->value()),
            quint8(m_fields->edit(Y)->value())};
}

void PositionSection::chooseDestination()
{
    const std::optional<int> chosen =
        SelectionDialog::chooseDestination(this, QStringLiteral("位置"), document()->confirmByDoubleClick());
    if (!chosen)
        return;
    if (const std::optional<save::PartyPosition> destination = save::destinationPosition(*chosen)) {
        m_fields->edit(X)->setValue(destination->x);
        m_fields->edit(Y)->setValue(destination->y);
        m_fields->edit(Place)->setValue(destination->place);
    }
    showPlaceName();
}

void PositionSection::showPlaceName()
{
    m_placeName->setText(tables::placeName(quint16(m_fields->edit(Place)->value())));
}
