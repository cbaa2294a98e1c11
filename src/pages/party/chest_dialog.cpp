/*
 * Lays out every chest flag as a line in one of the place lists, spread over three tabs of four
 * columns each, and keeps the ticks only in the controls until writeTo. kPlaces maps each list to
 * its tab, its column and its chest runs. chestsOfList expands those runs into chest numbers, and
 * that same line order is used to build the texts, to set the first ticks from the working slot
 * and to read them back in flags(). writeTo stores the whole flag block as one edit named after
 * the window title, and run() hands the dialog to runDocumentDialog.
 */
#include "pages/party/chest_dialog.h"

#include "document/save_document.h"
#include "pages/document_dialog.h"
#include "tables/game_texts.h"
#include "widgets/check_list.h"
#include "widgets/dialog_buttons.h"
#include "widgets/push_button.h"
#include "widgets/screen_fit.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// An inclusive range of chest numbers; kNone's {0, -1} makes the loop in chestsOfList run zero
// times.
struct ChestRun {
    int first;
    int last; // inclusive; a run with last < first is empty
};
// One list: its tab and column, and the chests of its lines as up to two runs. Lists stand in
// their column in table order.
struct ChestPlace {
    // page indexes the tab widget and kPageCaptions; column picks one of that page's kColumnCount
    // column layouts.
    int page;
    int column;
    ChestRun runs[2];
};
constexpr ChestRun kNone{0, -1};
// Entry l is list l: its label is chestPlaceLabel(l), its object name is CheckListBox followed by
// l + 1, and its lines come from its runs.
constexpr ChestPlace kPlaces[tables::kChestPlaceCount] = {
    {0, 0, {{56, 56}, kNone}},    {0, 0, {{7, 10}, kNone}},         {0, 0, {{1, 6}, {14, 18}}},
    {0, 0, {{0, 0}, {11, 13}}},   {0, 0, {{19, 26}, kNone}},        {0, 1, {{27, 29}, kNone}},
    {0, 1, {{30, 31}, kNone}},    {0, 1, {{33, 44}, kNone}},        {0, 1, {{32, 32}, kNone}},
    {0, 1, {{45, 51}, kNone}},    {0, 2, {{52, 55}, kNone}},        {0, 2, {{72, 72}, kNone}},
    {0, 2, {{73, 78}, {91, 93}}}, {0, 2, {{57, 71}, kNone}},        {0, 3, {{79, 81}, kNone}},
    {0, 3, {{82, 83}, kNone}},    {0, 3, {{84, 86}, kNone}},        {0, 3, {{87, 90}, {94, 101}}},
    {1, 0, {{116, 117}, kNone}},  {1, 0, {{118, 124}, kNone}},      {1, 0, {{125, 127}, kNone}},
    {1, 0, {{128, 134}, kNone}},  {1, 0, {{135, 136}, kNone}},      {1, 0, {{137, 140}, kNone}},
    {1, 1, {{141, 141}, kNone}},  {1, 1, {{142, 146}, {149, 152}}}, {1, 1, {{147, 148}, kNone}},
    {1, 1, {{102, 115}, kNone}},  {2, 0, {{155, 182}, kNone}},      {2, 1, {{153, 154}, {183, 194}}},
    {2, 1, {{195, 198}, kNone}},  {2, 1, {{199, 204}, kNone}},      {2, 2, {{205, 218}, kNone}},
    {2, 2, {{219, 228}, kNone}},  {2, 2, {{229, 229}, kNone}},      {2, 3, {{230, 246}, kNone}},
    {2, 3, {{247, 251}, kNone}},
};
// Indexed by ChestPlace::page; QT_TRANSLATE_NOOP only marks the texts, and tr() translates them
// when the tabs are added.
constexpr const char *kPageCaptions[] = {QT_TRANSLATE_NOOP("ChestDialog", "第1世界"),
                                         QT_TRANSLATE_NOOP("ChestDialog", "第2世界"),
                                         QT_TRANSLATE_NOOP("ChestDialog", "第3世界")};
// These sizes bound the columns array, so every page and column in kPlaces must stay below them.
constexpr int kPageCount = 3;
constexpr int kColumnCount = 4;

// The size the dialog was drawn at; it grows where the font needs more.
constexpr QSize kDesignedSize(521, 558);

// A list as tall as its lines, so every chest is in view without scrolling.
void fitToLines(QListWidget *list, int width)
{
    const int frame = 2 * list->frameWidth();
    // Example: 11 lines with a row height of 16 and a frame width of 1 give a height of 11 * 16 +
    // 2 = 178.
    list->setFixedSize(width + frame, list->count() * list->sizeHintForRow(0) + frame);
}

} // namespace

QList<int> ChestDialog::chestsOfList(int list)
{
    QList<int> chests;
    // A list number outside the table gives no chests rather than reading past kPlaces.
    if (list < 0 || list >= tables::kChestPlaceCount)
        return chests;
    // Runs are appended in order, so list 2, with runs 1..6 and 14..18, gets 11 lines: chests 1 to
    // 6, then 14 to 18.
    for (const ChestRun &run : kPlaces[list].runs) {
        for (int chest = run.first; chest <= run.last; ++chest)
            chests.append(chest);
    }
    return chests;
}

ChestDialog::ChestDialog(const SaveDocument *document, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(tr("宝箱回収率"));

    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("PageControl1"));
    // Zero-initialized, then filled for every page and column by the loop below, before any list
    // is placed.
    QVBoxLayout *columns[kPageCount][kColumnCount] = {};
    for (int p = 0; p < kPageCount; ++p) {
        auto *page = new QWidget(tabs);
        page->setObjectName(QStringLiteral("ChestTab%1").arg(p + 1));
        auto *row = new QHBoxLayout(page);
        row->setSpacing(8);
        for (int c = 0; c < kColumnCount; ++c) {
            columns[p][c] = new QVBoxLayout;
            columns[p][c]->setSpacing(1);
            row->addLayout(columns[p][c]);
        }
        // The trailing stretch keeps the columns packed to the left of the tab.
        row->addStretch(1);
        tabs->addTab(page, tr(kPageCaptions[p]));
    }

    for (int l = 0; l < tables::kChestPlaceCount; ++l) {
        const ChestPlace &place = kPlaces[l];
        // The label and the list are parented to their tab page, then added to the column layout
        // that kPlaces names.
        QWidget *page = tabs->widget(place.page);
        auto *label = new QLabel(tables::chestPlaceLabel(l), page);
        label->setObjectName(QStringLiteral("Label%1").arg(l + 1));
        QStringList lines;
        for (int chest : chestsOfList(l))
            lines.append(tables::chestContent(chest));
        auto *list = new CheckList(lines, page);
        list->setObjectName(QStringLiteral("CheckListBox%1").arg(l + 1));
        // The scroll bars are off because fitToLines makes every list tall enough for all of its
        // lines.
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Uniform item sizes keep sizeHintForRow(0) valid for every line, which fitToLines relies
        // on.
        list->setUniformItemSizes(true);
        m_lists.append(list);
        QVBoxLayout *column = columns[place.page][place.column];
        // A gap of 4 separates a list from the one above it in the same column; the first one in a
        // column gets none.
        if (column->count() > 0)
            column->addSpacing(4);
        column->addWidget(label);
        column->addWidget(list);
    }
    // One width per column: the widest line or label in it.
    for (int p = 0; p < kPageCount; ++p) {
        for (int c = 0; c < kColumnCount; ++c) {
            QVBoxLayout *column = columns[p][c];
            int width = 0;
            for (int i = 0; i < column->count(); ++i) {
                QWidget *widget = column->itemAt(i)->widget();
                // A list is measured by its widest line plus a margin of 4, and a label by its own
                // size hint.
                if (auto *list = qobject_cast<QListWidget *>(widget))
                    width = std::max(width, list->sizeHintForColumn(0) + 4);
                else if (widget)
                    width = std::max(width, widget->sizeHint().width());
            }
            // A second pass is needed because the column's width is known only after every widget
            // in it has been measured.
            for (int i = 0; i < column->count(); ++i) {
                if (auto *list = qobject_cast<QListWidget *>(column->itemAt(i)->widget()))
                    fitToLines(list, width);
            }
            // The bottom stretch keeps the fixed-size lists at the top of their column.
            column->addStretch(1);
        }
    }
    tabs->setCurrentIndex(0);

    QPushButton *all = makePushButton(QStringLiteral("Button1"), tr("全て"), this);
    connect(all, &QPushButton::clicked, this, &ChestDialog::toggleAll);
    QHBoxLayout *buttons = makeOkCancelRow(this, QStringLiteral("Button2"), QStringLiteral("Button3"));
    buttons->insertWidget(0, all);

    // The dialog is laid out only after every list has its fixed size, so the fitted size counts
    // them.
    layOutFittingDialog(this, tabs, buttons, kDesignedSize);

    // Each line is ticked from its chest number's flag, in the same order that flags() reads them
    // back.
    const save::ChestFlags opened = save::readChestFlags(document->workingSlot());
    for (int l = 0; l < m_lists.size(); ++l) {
        const QList<int> chests = chestsOfList(l);
        for (int line = 0; line < chests.size(); ++line)
            m_lists[l]->setChecked(line, opened[chests[line]]);
    }
}

save::ChestFlags ChestDialog::flags() const
{
    // Value-initialized to all false, so a chest that no list holds is written as not opened.
    save::ChestFlags flags{};
    for (int l = 0; l < m_lists.size(); ++l) {
        const QList<int> chests = chestsOfList(l);
        for (int line = 0; line < chests.size(); ++line)
            flags[chests[line]] = m_lists[l]->isChecked(line);
    }
    return flags;
}

void ChestDialog::writeTo(SaveDocument *document) const
{
    const save::ChestFlags chosen = flags();
    // The flags are read from the controls before edit() runs, and the lambda only copies them
    // into the slot.
    document->edit(windowTitle(), [&](save::Slot slot) { save::writeChestFlags(slot, chosen); });
}

bool ChestDialog::run(QWidget *parent, SaveDocument *document)
{
    return runDocumentDialog<ChestDialog>(parent, document);
}

void ChestDialog::toggleAll()
{
    // All 37 lists move together: untick everything only when every line is ticked.
    bool allTicked = true;
    // The inner test stops at the first unticked line, and every later list is skipped at once.
    for (const CheckList *list : std::as_const(m_lists)) {
        for (int line = 0; line < list->count() && allTicked; ++line)
            allTicked = list->isChecked(line);
    }
    for (CheckList *list : std::as_const(m_lists))
        list->setAllChecked(!allTicked);
}
