/*
 * Builds a chart of character buttons, where each click enters one code into a six-position name,
 * with a preview label and a "1文字戻る" button above it. m_codes holds the codes, m_texts holds each
 * position's preview text, and m_count is the next free position; enter and takeBack keep all
 * three in step. run shows the dialog modally, and only when it is accepted with at least one
 * entry does it write the name and return the preview text.
 */
#include "pages/party/name_entry_dialog.h"

#include "document/save_document.h"
#include "save/name_fields.h"
#include "tables/character_codes.h"
#include "widgets/dialog_buttons.h"
#include "widgets/push_button.h"
#include "widgets/text_cells.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Chart buttons are drawn 25 pixels square; wider captions widen every cell alike.
constexpr int kDesignedCell = 25;
constexpr int kCellSpacing = 1;
// The size the dialog was drawn at; it grows where the font needs more.
constexpr QSize kDesignedSize(521, 425);
} // namespace

NameEntryDialog::NameEntryDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(tr("名前"));
    // Every position starts blank, so codes() pads with the blank code after the last entered
    // character, and m_texts has one empty string per position.
    m_codes.fill(tables::kBlankCode);
    for (int i = 0; i < tables::kNameLength; ++i)
        m_texts.append(QString());

    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("Panel1"));
    m_preview->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_preview->setMinimumWidth(fullWidthCells(m_preview->fontMetrics(), 7));
    QPushButton *back = makePushButton(QStringLiteral("Button216"), tr("1文字戻る"), this);
    connect(back, &QPushButton::clicked, this, &NameEntryDialog::takeBack);
    QHBoxLayout *top = makeOkCancelRow(this, QStringLiteral("Button217"), QStringLiteral("Button218"));
    top->insertWidget(0, m_preview);
    top->insertWidget(1, back);

    const QList<tables::NameEntryButton> &chart = tables::nameEntryChart();
    // The shared cell size is the largest of 25 and each single-cell caption's width plus 8
    // pixels. Example: a 30-pixel caption makes every cell 38 pixels.
    int cell = kDesignedCell;
    for (const tables::NameEntryButton &entry : chart) {
        if (entry.columnSpan == 1)
            cell = std::max(cell, fontMetrics().horizontalAdvance(tables::characterCaption(entry.code)) + 8);
    }
    auto *grid = new QGridLayout;
    grid->setSpacing(kCellSpacing);
    for (int i = 0; i < chart.size(); ++i) {
        const tables::NameEntryButton &entry = chart[i];
        QPushButton *button =
            makePushButton(QStringLiteral("Button%1").arg(i + 1), tables::characterCaption(entry.code), this);
        // Typed by mouse only: Tab moves between the four command buttons.
        button->setFocusPolicy(Qt::NoFocus);
        // A spanning button covers its cells and the gaps between them: two columns of 25-pixel
        // cells give 2 * 25 + 1 * 1 = 51 pixels.
        button->setFixedSize(entry.columnSpan * cell + (entry.columnSpan - 1) * kCellSpacing,
                             entry.rowSpan * cell + (entry.rowSpan - 1) * kCellSpacing);
        const quint8 code = entry.code;
        connect(button, &QPushButton::clicked, this, [this, code] { enter(code); });
        grid->addWidget(button, entry.row, entry.column, entry.rowSpan, entry.columnSpan);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addLayout(grid);
    layout->addStretch(1);
    // The dialog is fixed at its content's preferred size, but never smaller than the designed
    // size.
    setFixedSize(sizeHint().expandedTo(kDesignedSize));
}

QByteArray NameEntryDialog::codes() const
{
    // Always all six bytes, the blank positions included.
    return QByteArray(reinterpret_cast<const char *>(m_codes.data()), qsizetype(m_codes.size()));
}

QString NameEntryDialog::previewText() const
{
    return m_texts.join(QString());
}

void NameEntryDialog::writeTo(SaveDocument *document, int hero) const
{
    // OK on an untouched chart is no new name: the stored one stays.
    if (!hasEntry())
        return;
    const QByteArray entered = codes();
    document->edit(windowTitle(), [&](save::Slot slot) { save::writeNameField(slot, hero, entered); });
}

std::optional<QString> NameEntryDialog::run(QWidget *parent, SaveDocument *document, int hero)
{
    NameEntryDialog dialog(parent);
    // Cancel, or OK with nothing entered, returns no value and writes nothing, so the caller keeps
    // its label as it was.
    if (dialog.exec() != QDialog::Accepted || !dialog.hasEntry())
        return std::nullopt;
    dialog.writeTo(document, hero);
    return dialog.previewText();
}

void NameEntryDialog::enter(quint8 code)
{
    // Once all six positions are filled, further clicks are ignored.
    if (m_count >= tables::kNameLength)
        return;
    m_codes[m_count] = code;
    m_texts[m_count] = tables::namePreviewText(code);
    ++m_count;
    // The preview is rebuilt from every position's text each time.
    m_preview->setText(previewText());
}

void NameEntryDialog::takeBack()
{
    // With nothing entered there is nothing to take back.
    if (m_count == 0)
        return;
    --m_count;
    m_codes[m_count] = tables::kBlankCode;
    m_texts[m_count].clear();
    m_preview->setText(previewText());
}
