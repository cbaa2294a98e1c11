#include "app/about_dialog.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>

namespace {

// A label that opens an address when clicked; its caption stays exactly the shown text.
class LinkLabel : public QLabel {
public:
    LinkLabel(const QString &text, std::function<QUrl(const QLabel &)> address, QWidget *parent)
        : QLabel(text, parent), m_address(std::move(address))
    {
        setCursor(Qt::PointingHandCursor);
        QPalette linkPalette = palette();
        linkPalette.setColor(QPalette::WindowText, linkPalette.color(QPalette::Link));
        setPalette(linkPalette);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QLabel::mouseReleaseEvent(event);
        const QUrl address = m_address(*this);
        if (!QDesktopServices::openUrl(address)) {
            QMessageBox box(QMessageBox::Warning, AboutDialog::tr("警告"),
                            AboutDialog::tr("%1 を開けるプログラムが見つかりません").arg(address.toString()),
                            QMessageBox::Ok, this);
            box.exec();
        }
    }

private:
    std::function<QUrl(const QLabel &)> m_address;
};

} // namespace

QString AboutDialog::authorName()
{
    return QStringLiteral(ALDERVALE_AUTHOR_NAME);
}
QString AboutDialog::mailAddress()
{
    return QStringLiteral(ALDERVALE_AUTHOR_MAIL);
}
QString AboutDialog::homePage()
{
    return QStringLiteral(ALDERVALE_HOMEPAGE_URL);
}

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TInfoForm"));
    setWindowTitle(tr("バージョン情報"));

    auto *title = new QLabel(QStringLiteral("Aldervale"), this);
    QFont titleFont = title->font();
    // The program font is set in pixels, where pointSizeF() is -1.
    if (titleFont.pixelSize() > 0)
        titleFont.setPixelSize(qRound(titleFont.pixelSize() * 1.8));
    else
        titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setBold(true);
    title->setFont(titleFont);
    auto *subtitle = new QLabel(tr("セーブデータ改造ツール"), this);

    auto *facts = new QGridLayout;
    // The captions read as they always have in Japanese; English gives them words of its own.
    const QString rows[][2] = {
        {tr("Version"), QStringLiteral(ALDERVALE_VERSION)},
        {tr("LastUpdate"), QStringLiteral("2009/04/12")},
        {tr("Product"), QStringLiteral("2007/11/27")},
        {tr("Author"), authorName()},
    };
    int row = 0;
    for (const auto &fact : rows) {
        facts->addWidget(new QLabel(fact[0], this), row, 0);
        facts->addWidget(new QLabel(fact[1], this), row, 1);
        ++row;
    }
    facts->addWidget(new QLabel(tr("Mail"), this), row, 0);
    auto *mail = new LinkLabel(
        mailAddress(), [](const QLabel &label) { return QUrl(QStringLiteral("mailto:") + label.text()); },
        this);
    mail->setObjectName(QStringLiteral("Label9"));
    facts->addWidget(mail, row, 1);
    facts->setColumnStretch(1, 1);
    facts->setHorizontalSpacing(16);

    auto *homePageLink = new LinkLabel(
        tr("(HomePage)"), [](const QLabel &) { return QUrl(homePage()); }, this);
    homePageLink->setObjectName(QStringLiteral("Label12"));

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addWidget(subtitle, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addLayout(facts);
    layout->addWidget(homePageLink, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
