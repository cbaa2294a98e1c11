// What every page promises, checked on each page of the built window, in Japanese and in English: showing
// a page changes no byte, its numeric fields are made from the table of slot fields, and the page fits the
// window's fixed size with the revert-all corner free and every list and selector wide enough for its
// longest entry (they are sized without measuring them). Pages are laid out in the editor's own font, as
// the program shows them; a page hidden at start is measured only when first shown.

#include "app/application_setup.h"
#include "app/main_window.h"
#include "app/ui_font.h"
#include "pages/editor_page.h"
#include "pages/number_fields.h"
#include "schema/slot_properties.h"
#include "support/editor_session.h"
#include "support/interface_texts.h"
#include "support/language_runs.h"
#include "support/save_fixtures.h"
#include "support/slot_bytes.h"
#include "widgets/number_edit.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QListWidget>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <climits>

class PageContractTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void showingChangesNoByte_data();
    void showingChangesNoByte();
    void numberFieldsFollowTheirDeclaration_data();
    void numberFieldsFollowTheirDeclaration();
    void revertRangesLieInTheSlot_data();
    void revertRangesLieInTheSlot();
    void pageFitsAndLeavesTheRevertCornerFree_data();
    void pageFitsAndLeavesTheRevertCornerFree();
    void hiddenPagesAreMeasuredWhenFirstShown();

private:
    static void addPages();
};

void PageContractTest::initTestCase()
{
    chooseUiFont(*qobject_cast<QApplication *>(QCoreApplication::instance()),
                 QStringLiteral(ALDERVALE_UI_FONT_FILE));
    QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Aldervale UI"));
}

void PageContractTest::addPages()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("tab");
    QTest::newRow("character") << QStringLiteral("TabSheet1") << 0;
    QTest::newRow("party") << QStringLiteral("TabSheet2") << 1;
    QTest::newRow("world") << QStringLiteral("TabSheet3") << 2;
}

void PageContractTest::showingChangesNoByte_data()
{
    addPages();
}

void PageContractTest::showingChangesNoByte()
{
    QFETCH(QString, page);

    const QByteArray sample = fixtures::sampleImage();
    QCOMPARE(sample.size(), 8192);
    support::EditorSession session;
    QVERIFY(session.open(sample));
    auto *editorPage = session.control<EditorPage>(page);
    QVERIFY(editorPage);
    // Every slot of the sample, every character of it.
    for (int slot = 0; slot < 4; ++slot) {
        auto *choose = session.window()->findChild<QAction *>(QStringLiteral("N%1").arg(slot + 1) + "1");
        QVERIFY(choose);
        choose->trigger();
        for (int character = 0; character < 4; ++character) {
            QVERIFY(session.selectCharacter(character));
            QCOMPARE(session.working().toHex(), sample.toHex());
        }
    }
    QCOMPARE(session.saveAndReadBack().toHex(), sample.toHex());
}

namespace {

// The numeric controls below root: those bound to a declared field must be made from it.
struct FieldWalk {
    int bound = 0;
    QStringList unbound;  // objectNames of the controls that show no declared field
    QStringList problems; // what differs from a declaration
};

FieldWalk walkNumberFields(const QWidget *root)
{
    FieldWalk walk;
    for (NumberEdit *edit : root->findChildren<NumberEdit *>()) {
        const QByteArray key = edit->property(kFieldKeyProperty).toString().toLatin1();
        if (key.isEmpty()) {
            walk.unbound << edit->objectName();
            continue;
        }
        ++walk.bound;
        const int element = edit->property(kFieldElementProperty).toInt();
        const schema::Property *property = schema::findProperty(schema::Scope::Character, key.constData());
        if (!property)
            property = schema::findProperty(schema::Scope::Slot, key.constData());
        const auto problem = [&](const QString &what) {
            walk.problems
                << QStringLiteral("%1 (%2[%3]): %4").arg(edit->objectName(), key).arg(element).arg(what);
        };
        if (!property) {
            problem(QStringLiteral("no such field"));
            continue;
        }
        if (property->kind != schema::Kind::Number && property->kind != schema::Kind::Identifier)
            problem(QStringLiteral("not a number"));
        if (property->editorMaximum(element) > property->maximum)
            problem(QStringLiteral("the editor takes more than the field stores"));
        if (quint32(edit->maximum()) != std::min<quint32>(property->editorMaximum(element), INT_MAX))
            problem(QStringLiteral("maximum %1").arg(edit->maximum()));
        if (quint32(edit->gameMaximum()) != property->fillValue(element))
            problem(QStringLiteral("fill value %1").arg(edit->gameMaximum()));
    }
    walk.unbound.sort();
    return walk;
}

} // namespace

void PageContractTest::numberFieldsFollowTheirDeclaration_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("dialogButton"); // the button opening the dialog to walk; empty: the page
    QTest::addColumn<int>("bound");
    QTest::addColumn<QStringList>("notFields"); // numeric controls that show no field of the table
    QTest::newRow("character page") << QStringLiteral("TabSheet1") << QString() << 17 << QStringList();
    QTest::newRow("party page") << QStringLiteral("TabSheet2") << QString() << 5
                                << QStringList{QStringLiteral("NumberEditItem"), // the count "全て" fills in
                                               QStringLiteral("NumberEditParty1"),  // play time's hours
                                               QStringLiteral("NumberEditParty2")}; // and minutes
    QTest::newRow("world page") << QStringLiteral("TabSheet3") << QString() << 16 << QStringList();
    QTest::newRow("job levels dialog")
        << QStringLiteral("TabSheet1") << QStringLiteral("ButtonStatus3") << 42 << QStringList();
    QTest::newRow("learned abilities dialog")
        << QStringLiteral("TabSheet1") << QStringLiteral("ButtonCmd5") << 1 << QStringList();
}

void PageContractTest::numberFieldsFollowTheirDeclaration()
{
    QFETCH(QString, page);
    QFETCH(QString, dialogButton);
    QFETCH(int, bound);
    QFETCH(QStringList, notFields);

    support::EditorSession session;
    QVERIFY(session.open(fixtures::sampleImage()));
    auto *editorPage = session.control<QWidget>(page);
    QVERIFY(editorPage);
    FieldWalk walk;
    if (dialogButton.isEmpty()) {
        walk = walkNumberFields(editorPage);
    } else {
        QVERIFY(session.answer<QDialog>(dialogButton, [&](QDialog *dialog) {
            walk = walkNumberFields(dialog);
            dialog->reject();
        }));
    }
    QVERIFY2(walk.problems.isEmpty(), qPrintable(walk.problems.join(QLatin1Char('\n'))));
    QCOMPARE(walk.bound, bound);
    QCOMPARE(walk.unbound, notFields);
}

void PageContractTest::revertRangesLieInTheSlot_data()
{
    addPages();
}

void PageContractTest::revertRangesLieInTheSlot()
{
    QFETCH(QString, page);

    support::EditorSession session;
    auto *editorPage = session.control<EditorPage>(page);
    QVERIFY(editorPage);
    QVERIFY(!editorPage->revertRanges().empty());
    for (const save::layout::Range &range : editorPage->revertRanges()) {
        QVERIFY(range.begin >= 0);
        QVERIFY(range.begin < range.end);
        QVERIFY(range.end <= 0x600); // within the checksummed part of the slot
    }
}

void PageContractTest::pageFitsAndLeavesTheRevertCornerFree_data()
{
    addPages();
}

void PageContractTest::pageFitsAndLeavesTheRevertCornerFree()
{
    QFETCH(QString, page);
    QFETCH(int, tab);

    support::EditorSession session;
    QVERIFY(session.open(fixtures::sampleImage()));
    auto *pages = session.control<QTabWidget>(QStringLiteral("PageControl"));
    QVERIFY(pages);
    pages->setCurrentIndex(tab);
    auto *editorPage = session.control<QWidget>(page);
    auto *revert = session.control<QPushButton>(QStringLiteral("ButtonStatusAll"));
    QVERIFY(editorPage && revert && editorPage->isVisible() && revert->isVisible());
    QTest::qWait(0);
    const QRect revertArea(revert->mapToGlobal(QPoint(0, 0)), revert->size());
    const QRect pageArea(editorPage->mapToGlobal(QPoint(0, 0)), editorPage->size());
    const QRect windowArea(session.window()->mapToGlobal(QPoint(0, 0)), session.window()->size());
    QCOMPARE(session.window()->size(), MainWindow::kFixedSize);
    QVERIFY(windowArea.contains(pageArea));
    QVERIFY(windowArea.contains(revertArea));
    QCOMPARE(revert->size(), kRevertAllButtonSize);
    // The fixed size gives the page all the room its layout asks for: nothing is squeezed or cut.
    const QSize wanted = editorPage->sizeHint();
    QVERIFY2(editorPage->width() >= wanted.width() && editorPage->height() >= wanted.height(),
             qPrintable(QStringLiteral("%1 wants %2x%3 and has %4x%5")
                            .arg(page)
                            .arg(wanted.width())
                            .arg(wanted.height())
                            .arg(editorPage->width())
                            .arg(editorPage->height())));

    QStringList problems;
    for (QWidget *widget : editorPage->findChildren<QWidget *>()) {
        // Bare containers, sections and the insides of lists are no controls.
        if (!widget->isVisible() || widget->metaObject() == &QWidget::staticMetaObject ||
            widget->inherits("EditorSection") || widget->parentWidget()->inherits("QAbstractScrollArea"))
            continue;
        const QString name =
            widget->objectName().isEmpty() ? widget->property("text").toString() : widget->objectName();
        const QRect area(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        if (area.intersects(revertArea))
            problems << QStringLiteral("%1 lies under 全て戻す").arg(name);
        if (!pageArea.contains(area))
            problems << QStringLiteral("%1 reaches outside the page").arg(name);
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            const QString cut = support::cutComboEntry(combo);
            if (!cut.isEmpty())
                problems << QStringLiteral("%1 cuts %2 short").arg(name, cut);
        }
        if (auto *list = qobject_cast<QListWidget *>(widget)) {
            if (list->viewport()->width() < list->sizeHintForColumn(0))
                problems << QStringLiteral("%1 cuts its longest line short").arg(name);
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

namespace {
// Notes every control that asks the style for its size, which is how a control measures its text. A list
// takes its line height from one line as it is made, and sets up its scroll bars: no page is measured there.
class MeasureWatch : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        if (type == CT_ItemViewItem)
            ++m_itemsMeasured[widget];
        else if (type != CT_ScrollBar)
            m_measured.insert(widget);
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
    // The most lines any one list below root had measured.
    int mostItemsMeasuredBelow(const QWidget *root) const
    {
        int most = 0;
        for (const QAbstractItemView *view : root->findChildren<QAbstractItemView *>())
            most = std::max(most, m_itemsMeasured.value(view));
        return most;
    }
    qsizetype measuredBelow(const QWidget *root) const
    {
        const QList<QWidget *> controls = root->findChildren<QWidget *>();
        return std::count_if(controls.begin(), controls.end(),
                             [this](const QWidget *control) { return m_measured.contains(control); });
    }

private:
    mutable QSet<const QWidget *> m_measured;
    mutable QHash<const QWidget *, int> m_itemsMeasured;
};
} // namespace

// Measuring the texts of pages nobody looks at yet was most of the start-up time: a page hidden at start
// is measured when first shown, yet every control exists from the start, found by name.
void PageContractTest::hiddenPagesAreMeasuredWhenFirstShown()
{
    const QString styleName = QApplication::style()->name();
    auto *watch = new MeasureWatch(QStyleFactory::create(styleName));
    QApplication::setStyle(watch);
    const auto restoreStyle = qScopeGuard([&] { QApplication::setStyle(QStyleFactory::create(styleName)); });

    support::EditorSession session;
    QVERIFY(session.open(fixtures::sampleImage()));
    QTest::qWait(0);
    QVERIFY(watch->measuredBelow(session.control<QWidget>(QStringLiteral("TabSheet1"))) > 0);
    for (const char *hidden : {"TabSheet2", "TabSheet3"}) {
        auto *page = session.control<QWidget>(QLatin1String(hidden));
        QVERIFY(page && !page->isVisible());
        QVERIFY2(watch->measuredBelow(page) == 0, hidden);
        // A list takes its line height from one line; Japanese lines are not measured for its width
        // (English ones are, their glyphs being few).
        if (support::testLanguage() == InterfaceLanguage::Japanese)
            QVERIFY2(watch->mostItemsMeasuredBelow(page) <= 1, hidden);
    }
    QVERIFY(session.control<QWidget>(QStringLiteral("NumberEditParty3")));
    QVERIFY(session.showPage(support::PartyPage));
    QTest::qWait(0);
    QVERIFY(watch->measuredBelow(session.control<QWidget>(QStringLiteral("TabSheet2"))) > 0);
}

// Runs the suite as the editor speaks Japanese, then once more in English in a process of its own.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (support::testLanguage() == InterfaceLanguage::English)
        setUpApplication(app, InterfaceLanguage::English);
    QTEST_SET_MAIN_SOURCE_PATH
    PageContractTest test;
    int failures = QTest::qExec(&test, argc, argv);
    if (!support::isLanguageRun() && !support::runAgainInEnglish(QApplication::arguments()))
        ++failures;
    return failures;
}

#include "tst_page_contract.moc"
