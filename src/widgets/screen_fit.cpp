#include "widgets/screen_fit.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Room a window manager's frame and title bar take around a dialog.
constexpr int kFrameAllowanceWidth = 16;
constexpr int kFrameAllowanceHeight = 48;

// The screen the dialog will show on: its parent's, else the primary one.
const QScreen *dialogScreen(const QDialog *dialog)
{
    const QWidget *anchor = dialog->parentWidget() ? dialog->parentWidget()->window() : dialog;
    return anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
}

// The most a dialog's frame may take of its screen.
QSize roomFor(const QDialog *dialog)
{
    const QScreen *screen = dialogScreen(dialog);
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return screen->availableGeometry().size() - QSize(kFrameAllowanceWidth, kFrameAllowanceHeight);
}
} // namespace

ScreenFittingArea::ScreenFittingArea(QWidget *content, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(content);
    // Tab goes from control to control inside, and the area scrolls each into view; the area itself is
    // no stop.
    setFocusPolicy(Qt::NoFocus);
}

void ScreenFittingArea::fitDialog(QDialog *dialog)
{
    const QSize natural = widget()->sizeHint();
    setMinimumSize(natural);
    const QSize room = roomFor(dialog);
    dialog->layout()->activate();
    const QSize whole = dialog->layout()->totalSizeHint();
    const int tooTall = std::max(0, whole.height() - room.height());
    const int tooWide = std::max(0, whole.width() - room.width());
    if (tooTall == 0 && tooWide == 0)
        return;
    // A scroll bar takes room of its own across the direction it scrolls.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QSize fitted(natural.width() - tooWide, natural.height() - tooTall);
    if (tooTall > 0 && tooWide == 0)
        fitted.rwidth() = std::min(natural.width() + bar, room.width() - (whole.width() - natural.width()));
    if (tooWide > 0 && tooTall == 0)
        fitted.rheight() =
            std::min(natural.height() + bar, room.height() - (whole.height() - natural.height()));
    fitted = fitted.expandedTo(QSize(4 * bar, 4 * bar));
    setMinimumSize(fitted);
    // A scroll area's own size hint can ask for more than the room (a fixed share of the font height):
    // held to the fitted size across the direction it scrolls, the dialog stays on the screen.
    QSize largest = natural + QSize(bar, bar);
    if (tooTall > 0)
        largest.setHeight(fitted.height());
    if (tooWide > 0)
        largest.setWidth(fitted.width());
    setMaximumSize(largest);
}

bool fitsScreen(QDialog *dialog)
{
    dialog->layout()->activate();
    const QSize whole = dialog->layout()->totalSizeHint();
    const QSize room = roomFor(dialog);
    return whole.width() <= room.width() && whole.height() <= room.height();
}

void layOutFittingDialog(QDialog *dialog, QWidget *content, QBoxLayout *buttons, const QSize &designedSize)
{
    auto *layout = new QVBoxLayout(dialog);
    auto *area = new ScreenFittingArea(content, dialog);
    layout->addWidget(area, 1);
    layout->addLayout(buttons);
    area->fitDialog(dialog);
    // The size it was drawn at only where the screen has room for it: on a small screen the content
    // scrolls instead, and the buttons stay in view.
    dialog->setFixedSize(dialog->sizeHint().expandedTo(designedSize.boundedTo(roomFor(dialog))));
}
