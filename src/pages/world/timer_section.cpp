#include "pages/world/timer_section.h"

#include "document/save_document.h"
#include "save/world_flags.h"
#include "tables/game_texts.h"
#include "widgets/number_edit.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
// The caption is game text and comes from the tables, so the row carries none.
const NumberFieldRow kTimerRows[] = {{"NumberEditEx4", "", save::kCountdownTimerField}};
} // namespace

TimerSection::TimerSection(SaveDocument *document, QWidget *parent)
    : EditorSection(document, parent), m_field(std::make_unique<NumberFieldTable>(kTimerRows, this))
{
    auto *caption = new QLabel(tables::castleTimerCaption(), this);
    caption->setObjectName(QStringLiteral("Label39"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(caption);
    row->addWidget(m_field->edit(0));
    row->addStretch(1);
}

TimerSection::~TimerSection() = default;

void TimerSection::load()
{
    m_field->load(document()->workingSlot());
}

void TimerSection::store()
{
    m_field->store(document()->workingSlot());
}

void TimerSection::showTimer(quint8 timer)
{
    showValue(m_field->edit(0), timer);
}
