// The selector that sizes itself from its longest item without measuring the items.

#include "widgets/fitted_combo_box.h"

#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

class FittedComboBoxTest : public QObject {
    Q_OBJECT

private slots:
    void hintFollowsTheLongestItem();
    void latinItemsAreMeasured();
};

namespace {
// What Qt's own combo box asks for to show text whole.
int widthShowing(const QComboBox &combo, const QString &text)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    const QSize size(combo.fontMetrics().horizontalAdvance(text), combo.fontMetrics().height());
    return combo.style()->sizeFromContents(QStyle::CT_ComboBox, &option, size, &combo).width();
}
} // namespace

void FittedComboBoxTest::hintFollowsTheLongestItem()
{
    FittedComboBox combo;
    combo.addItem(QStringLiteral("剣"));
    const int oneCell = combo.sizeHint().width();
    QVERIFY(oneCell >= widthShowing(combo, QStringLiteral("剣")));

    // Asked for once already: later items must still count, renamed ones too.
    const QString longest = QStringLiteral("月影の長い名前の杖");
    combo.addItem(QStringLiteral("盾"));
    combo.addItem(QStringLiteral("W"));
    QCOMPARE(combo.sizeHint().width(), oneCell);
    combo.setItemText(1, longest);
    QVERIFY(combo.sizeHint().width() >= widthShowing(combo, longest));
    QCOMPARE(combo.minimumSizeHint(), combo.sizeHint());

    combo.removeItem(1);
    QCOMPARE(combo.sizeHint().width(), oneCell);
}

void FittedComboBoxTest::latinItemsAreMeasured()
{
    // Full-width cells would make an English name twice as wide as it is.
    FittedComboBox combo;
    const QString english = QStringLiteral("Knight Sword");
    combo.addItem(english);
    QVERIFY(combo.sizeHint().width() >= widthShowing(combo, english));
    QVERIFY(combo.sizeHint().width() < widthShowing(combo, QString(english.size(), QChar(0x3000))));
    // A Japanese name beside it still counts in cells.
    const QString japanese = QStringLiteral("騎士剣");
    combo.addItem(japanese);
    QCOMPARE(combo.sizeHint().width(),
             std::max(widthShowing(combo, english), widthShowing(combo, QString(3, QChar(0x3000)))));
}

QTEST_MAIN(FittedComboBoxTest)
#include "tst_fitted_combo_box.moc"
