/*
 * Shows the countdown timer as one number edit beside a caption. Its NumberFields does the filling
 * and reports the byte ranges and schema leaves the edit covers.
 */
#include "pages/world/timer_section.h"

#include "schema/slot_properties.h"
#include "widgets/number_edit.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
// The section names its caption itself.
constexpr NumberFieldRow kTimerRows[] = {{"NumberEditEx4", "countdown_timer", ""}};
} // namespace

TimerSection::TimerSection(SaveDocument *document, QWidget *parent)
    : EditorSection(document, parent), m_field(this, kTimerRows)
{
    // The row's own caption is empty, so the label text is read from the property's schema entry.
    auto *caption = new QLabel(m_field.property(0).caption(), this);
    caption->setObjectName(QStringLiteral("Label39"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(caption);
    row->addWidget(m_field.edit(0));
    row->addStretch(1);
}

bool TimerSection::shows(int begin, int end) const
{
    return m_field.shows(begin, end);
}

bool TimerSection::reveal(const schema::Leaf &leaf)
{
    return m_field.reveal(leaf);
}

void TimerSection::fill()
{
    m_field.fill();
}
