/*
 * Shows one check box per learned spell on four tabs, laid out from the kSchools table, where each
 * school gets a grid of boxes and its own "全て" button, and one more "全て" covers every spell. The
 * constructor builds the boxes into m_boxes by spell index, then checks them from the learned
 * flags of the document's working slot. magic() reads the boxes back, writeTo hands that snapshot
 * to the document as a single edit, and run leaves showing and writing to runDocumentDialog. Every
 * "全て" button goes through toggle.
 */
#include "pages/party/learned_magic_dialog.h"

#include "document/save_document.h"
#include "pages/document_dialog.h"
#include "tables/game_texts.h"
#include "widgets/dialog_buttons.h"
#include "widgets/push_button.h"
#include "widgets/screen_fit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// One school: a run of spells laid out in columns, with its own "全て" button beneath.
struct School {
    // Index into kTabCaptions, 0 to kTabCount - 1; two schools may share a tab and sit side by
    // side.
    int tab;
    const char *caption; // group frame caption; nullptr for a school that fills its tab
    // Spells first..first+count-1 belong to this school; the runs follow on with no gap or overlap
    // (0, 18, 36, 54, 72, 87, 95), so each m_boxes entry is set by exactly one school.
    int first;           // spell index of the first box
    int count;
    int rows;        // boxes per column
    // Such a school uses kBlueColumns columns: its 30 boxes fill 10 rows of three, numbered left
    // to right.
    bool acrossRows; // numbered across the rows rather than down the columns
    const char *button;
    const char *groupName;
};
constexpr School kSchools[] = {
    {0, QT_TRANSLATE_NOOP("LearnedMagicDialog", "魔法剣"), 0, 18, 9, false, "Button3", "GroupBox1"},
    {0, QT_TRANSLATE_NOOP("LearnedMagicDialog", "白魔法"), 18, 18, 9, false, "Button4", "GroupBox2"},
    {1, QT_TRANSLATE_NOOP("LearnedMagicDialog", "黒魔法"), 36, 18, 9, false, "Button6", "GroupBox3"},
    {1, QT_TRANSLATE_NOOP("LearnedMagicDialog", "時魔法"), 54, 18, 9, false, "Button5", "GroupBox4"},
    {2, QT_TRANSLATE_NOOP("LearnedMagicDialog", "召喚"), 72, 15, 8, false, "Button8", "GroupBox5"},
    {2, QT_TRANSLATE_NOOP("LearnedMagicDialog", "詩"), 87, 8, 8, false, "Button9", "GroupBox6"},
    {3, nullptr, 95, 30, 10, true, "Button10", nullptr},
};
constexpr const char *kTabCaptions[] = {QT_TRANSLATE_NOOP("LearnedMagicDialog", "魔法剣・白魔法"),
                                        QT_TRANSLATE_NOOP("LearnedMagicDialog", "黒魔法・時空"),
                                        QT_TRANSLATE_NOOP("LearnedMagicDialog", "召喚・詩"),
                                        QT_TRANSLATE_NOOP("LearnedMagicDialog", "青魔法")};
// Must equal the size of kTabCaptions, and every School::tab must be below it, because tabLayouts
// and tabs->widget() are indexed by it.
constexpr int kTabCount = 4;
constexpr int kBlueColumns = 3;

// The size the dialog was drawn at; it grows where the font needs more.
constexpr QSize kDesignedSize(417, 373);

} // namespace

LearnedMagicDialog::LearnedMagicDialog(const SaveDocument *document, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TForm8"));
    setWindowTitle(tr("習得魔法"));

    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("PageControl1"));
    std::array<QHBoxLayout *, kTabCount> tabLayouts{};
    for (int t = 0; t < kTabCount; ++t) {
        auto *page = new QWidget(tabs);
        page->setObjectName(QStringLiteral("MagicTab%1").arg(t + 1));
        tabLayouts[t] = new QHBoxLayout(page);
        tabs->addTab(page, tr(kTabCaptions[t]));
    }

    for (const School &school : kSchools) {
        QWidget *page = tabs->widget(school.tab);
        QWidget *holder = page;
        // A school with no caption gets no frame, and its boxes go straight onto the tab page.
        if (school.caption) {
            auto *box = new QGroupBox(tr(school.caption), page);
            box->setObjectName(QLatin1String(school.groupName));
            holder = box;
        }
        auto *grid = new QGridLayout;
        grid->setVerticalSpacing(2);
        grid->setHorizontalSpacing(12);
        // Down-the-columns schools take ceil(count / rows) columns: 18 spells in 9 rows give 2, 15
        // in 8 give 2, 8 in 8 give 1.
        const int columns = school.acrossRows ? kBlueColumns : (school.count + school.rows - 1) / school.rows;
        for (int i = 0; i < school.count; ++i) {
            const int spell = school.first + i;
            auto *box = new QCheckBox(tables::spellName(spell), holder);
            box->setObjectName(QStringLiteral("CheckBox%1").arg(spell + 1));
            m_boxes[spell] = box;
            // Example: blue spell i = 7 lands at row 7 / 3 = 2, column 7 % 3 = 1; summon i = 9
            // with 8 rows lands at row 9 % 8 = 1, column 9 / 8 = 1.
            const int row = school.acrossRows ? i / columns : i % school.rows;
            const int column = school.acrossRows ? i % columns : i / school.rows;
            grid->addWidget(box, row, column);
        }
        // Short schools keep their boxes at the top, level with their neighbour's.
        grid->setRowStretch(school.rows, 1);

        QPushButton *button = makePushButton(QLatin1String(school.button), tr("全て"), holder);
        // The lambda keeps its own copy of the table entry, and passes an inclusive last index,
        // which toggle expects.
        connect(button, &QPushButton::clicked, this,
                [this, school] { toggle(school.first, school.first + school.count - 1); });
        auto *column = new QVBoxLayout;
        column->addLayout(grid, 1);
        column->addWidget(button, 0, Qt::AlignLeft);
        // An unframed school's column goes into the tab's row directly; a framed one gets the
        // column as its layout and is added with stretch 1, so two frames share the tab's width.
        if (holder == page) {
            tabLayouts[school.tab]->addLayout(column);
        } else {
            holder->setLayout(column);
            tabLayouts[school.tab]->addWidget(holder, 1);
        }
    }
    tabs->setCurrentIndex(0);

    QPushButton *all = makePushButton(QStringLiteral("Button7"), tr("全て"), this);
    connect(all, &QPushButton::clicked, this, [this] { toggle(0, save::kLearnedSpellCount - 1); });
    QHBoxLayout *buttons = makeOkCancelRow(this, QStringLiteral("Button1"), QStringLiteral("Button2"));
    // Index 0 puts the dialog-wide "全て" to the left of OK and Cancel.
    buttons->insertWidget(0, all);

    layOutFittingDialog(this, tabs, buttons, kDesignedSize);

    // Boxes are checked only once all of them exist; the loop dereferences every m_boxes entry.
    const save::LearnedMagic learned = save::readLearnedMagic(document->workingSlot());
    for (int spell = 0; spell < save::kLearnedSpellCount; ++spell)
        m_boxes[spell]->setChecked(learned[spell]);
}

save::LearnedMagic LearnedMagicDialog::magic() const
{
    save::LearnedMagic magic{};
    for (int spell = 0; spell < save::kLearnedSpellCount; ++spell)
        magic[spell] = m_boxes[spell]->isChecked();
    return magic;
}

void LearnedMagicDialog::writeTo(SaveDocument *document) const
{
    const save::LearnedMagic chosen = magic();
    // The spell states are read before the edit, so the edit writes a fixed snapshot of the boxes
    // under the dialog's title.
    document->edit(windowTitle(), [&](save::Slot slot) { save::writeLearnedMagic(slot, chosen); });
}

bool LearnedMagicDialog::run(QWidget *parent, SaveDocument *document)
{
    return runDocumentDialog<LearnedMagicDialog>(parent, document);
}

void LearnedMagicDialog::toggle(int first, int last)
{
    const auto begin = m_boxes.begin() + first;
    const auto end = m_boxes.begin() + last + 1;
    // If every box in the run is checked, all are cleared; otherwise all are checked. Example:
    // with 17 of 18 魔法剣 boxes checked, one click checks the 18th, and a second click clears all
    // 18.
    const bool allChecked = std::all_of(begin, end, [](const QCheckBox *box) { return box->isChecked(); });
    std::for_each(begin, end, [allChecked](QCheckBox *box) { box->setChecked(!allChecked); });
}
