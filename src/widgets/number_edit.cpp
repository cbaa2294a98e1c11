#include "widgets/number_edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// A decimal text: optional sign, then digits, within 32 bits.
bool parseDecimal(const QString &text, int *value)
{
    if (text.isEmpty())
        return false;
    const qsizetype digitsFrom = (text.front() == u'-' || text.front() == u'+') ? 1 : 0;
    if (digitsFrom == text.size())
        return false;
    for (qsizetype i = digitsFrom; i < text.size(); ++i) {
        if (text.at(i) < u'0' || text.at(i) > u'9')
            return false;
    }
    bool ok = false;
    const int parsed = text.toInt(&ok, 10);
    if (ok)
        *value = parsed;
    return ok;
}

// A hexadecimal text: digits only, at most 32 bits; the top bit gives a negative value, the way
// negative values are shown.
bool parseHex(const QString &text, int *value)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (!c.isDigit() && !((c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f')))
            return false;
    }
    bool ok = false;
    const uint parsed = text.toUInt(&ok, 16);
    if (ok)
        *value = static_cast<int>(parsed);
    return ok;
}

// Full-width digits, letters and minus (what a Japanese input method types) as their ASCII forms.
QChar halfWidth(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0xFF01 && u <= 0xFF5E)
        return QChar(char16_t(u - 0xFF01 + 0x21));
    return c;
}

// The text a field shows for what reached it: ASCII forms, no white space of any width.
QString normalizedInput(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace())
            result += halfWidth(c);
    }
    return result;
}

// A key that types one of these is a control character in the keyboard filter's sense, whatever
// text the platform attaches to it.
bool isCharacterWithControl(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (!(modifiers & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    const int key = event->key();
    return (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) || key == Qt::Key_Backspace;
}

// Undo and redo keys: they belong to the window's history of edits, not to the field's own text.
bool isHistoryKey(const QKeyEvent *event)
{
    return event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
           (event->key() == Qt::Key_Y && event->modifiers() == Qt::ControlModifier);
}

} // namespace

NumberEdit::NumberEdit(int maximum, QWidget *parent)
    : QLineEdit(QStringLiteral("0"), parent), m_maximum(maximum)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Reached by Tab and by a click; the wheel steps a field without taking the focus.
    setFocusPolicy(Qt::StrongFocus);
    // A file dropped on a field belongs to the window, not into the text.
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, &NumberEdit::holdRange);
    fitWidthToRange();
}

void NumberEdit::fitWidthToRange()
{
    if (!hasRange())
        return;
    const qsizetype digits = std::max<qsizetype>(
        3, QString::number(std::max(std::abs(qint64(m_minimum)), std::abs(qint64(m_maximum)))).size());
    setFixedWidth(fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('0'))) + 12);
}

void NumberEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitWidthToRange();
}

void NumberEdit::setMaximum(int maximum)
{
    m_maximum = maximum;
    fitWidthToRange();
}

int NumberEdit::value() const
{
    if (!m_numOnly)
        return 0;
    int parsed = 0;
    const bool ok = m_asHex ? parseHex(text(), &parsed) : parseDecimal(text(), &parsed);
    return ok ? parsed : 0;
}

void NumberEdit::setValue(int v)
{
    if (!m_numOnly)
        return;
    if (hasRange())
        v = qBound(m_minimum, v, m_maximum);
    // The text is the value's own form, with nothing for holdRange() to normalise: a slot switch sets
    // every field.
    m_valueBeingSet = v;
    setText(textFor(v));
    m_valueBeingSet.reset();
}

void NumberEdit::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    fitWidthToRange();
}

void NumberEdit::setNumOnly(bool on)
{
    if (on == m_numOnly)
        return;
    m_numOnly = on;
    if (on)
        setText(QStringLiteral("0"));
    else
        clear();
}

QString NumberEdit::textFor(int v) const
{
    if (!m_asHex)
        return QString::number(v);
    // As many digits as the value needs; negative values as their 32-bit two's complement.
    return QString::number(static_cast<quint32>(v), 16).toUpper();
}

QString NumberEdit::filtered(const QString &typed) const
{
    QString accepted;
    for (QChar c : typed) {
        c = halfWidth(c);
        if (c >= u'0' && c <= u'9')
            accepted += c;
        else if (m_asHex && c >= u'A' && c <= u'F')
            accepted += c;
        else if (m_asHex && c >= u'a' && c <= u'f')
            accepted += c.toUpper();
    }
    return accepted;
}

bool NumberEdit::event(QEvent *event)
{
    // Not claimed as the line edit would: the window's Undo and Redo entries take them.
    if (event->type() == QEvent::ShortcutOverride && isHistoryKey(static_cast<QKeyEvent *>(event))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void NumberEdit::keyPressEvent(QKeyEvent *event)
{
    // With nothing to undo the entries are disabled and the key arrives here; the field's own undo
    // would only write an older text through.
    if (isHistoryKey(event)) {
        event->ignore();
        return;
    }
    if (!m_numOnly) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Qt paints only from the event loop, so a text that the range step replaces within the same
    // key press is never drawn; no repaint suppression is needed while a key is held.
    switch (event->key()) {
    case Qt::Key_Up:
        step(+1);
        event->accept();
        return;
    case Qt::Key_Down:
        step(-1);
        event->accept();
        return;
    case Qt::Key_Backspace:
        if (isCharacterWithControl(event)) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    // Dialog keys stay with the dialog (default button, Cancel, focus chain).
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        QLineEdit::keyPressEvent(event);
        return;
    default:
        break;
    }
    // Select all and type replaces the value.
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        event->accept();
        return;
    }
    // Copy, cut, paste, undo and every other Ctrl+character are rejected like any other character
    // the field does not take; the context menu still pastes.
    if (isCharacterWithControl(event)) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool typesCharacters = !typed.isEmpty() && typed.front().isPrint();
    if (!typesCharacters) {
        // Cursor movement, Delete, Shift+Insert and the like.
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString accepted = filtered(typed);
    if (accepted.isEmpty()) {
        event->accept();
        return;
    }
    QKeyEvent passed(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                     event->nativeVirtualKey(), event->nativeModifiers(), accepted, event->isAutoRepeat(),
                     event->count(), event->device());
    QLineEdit::keyPressEvent(&passed);
    event->setAccepted(passed.isAccepted());
}

void NumberEdit::wheelEvent(QWheelEvent *event)
{
    // The wheel never scrolls anything behind the field.
    event->accept();
    if (!m_numOnly)
        return;
    const int delta = event->angleDelta().y();
    // Sideways scrolling and the empty begin/end events of touchpads step nothing.
    if (delta > 0)
        step(+1);
    else if (delta < 0)
        step(-1);
}

void NumberEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void NumberEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (!m_numOnly) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Composed text goes through the same filter as typed characters; nothing is pre-edited.
    QInputMethodEvent passed;
    passed.setCommitString(filtered(event->commitString()), event->replacementStart(),
                           event->replacementLength());
    QLineEdit::inputMethodEvent(&passed);
    event->accept();
}

void NumberEdit::holdRange()
{
    if (!m_numOnly) {
        emit valueChanged(value());
        return;
    }
    if (m_valueBeingSet) {
        // Only the one change setValue() makes: whatever the signal sets off goes the long way.
        const int v = *std::exchange(m_valueBeingSet, std::nullopt);
        m_accepted = text();
        emit valueChanged(v);
        return;
    }
    // Whatever arrived (typed, pasted, dropped, composed or set by code), the field shows the
    // number it stores: white space and full-width forms are normalised, leading zeros and lower
    // case dropped, a value out of range held, and a text that is no number refused. An empty
    // text stays while the user edits; it counts as 0 and becomes "0" when the field is left.
    const QString input = normalizedInput(text());
    if (input.isEmpty()) {
        if (hasRange() && (m_minimum > 0 || m_maximum < 0)) {
            // Empty counts as 0, which this range does not hold.
            setText(textFor(qBound(m_minimum, 0, m_maximum)));
            return;
        }
        if (!text().isEmpty()) {
            setText(QString());
            return;
        }
        m_accepted.clear();
        emit valueChanged(0);
        return;
    }
    int v = 0;
    if (!(m_asHex ? parseHex(input, &v) : parseDecimal(input, &v))) {
        // The refused text gives way to the last one the field took.
        setText(m_accepted == text() ? textFor(0) : m_accepted);
        return;
    }
    if (hasRange())
        v = qBound(m_minimum, v, m_maximum);
    const QString shown = textFor(v);
    if (shown != text()) {
        // The new text comes back here and announces itself.
        setText(shown);
        return;
    }
    m_accepted = shown;
    emit valueChanged(v);
}

void NumberEdit::focusOutEvent(QFocusEvent *event)
{
    // Another window coming up (an input method's, a question, another program) or a popup menu
    // leaves the field the focus of its window: the user goes on typing into the empty text when they
    // come back. Only a move to another control shows the 0 the field stores.
    const bool movedOn =
        event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (movedOn && m_numOnly && text().isEmpty())
        setText(textFor(hasRange() ? qBound(m_minimum, 0, m_maximum) : 0));
    QLineEdit::focusOutEvent(event);
}

bool NumberEdit::hasWindowFocus() const
{
    return window()->focusWidget() == this;
}

void NumberEdit::step(int delta)
{
    const int v = value();
    const bool unbounded = !hasRange();
    if (delta > 0 && !(v < m_maximum || unbounded))
        return;
    if (delta < 0 && !(v > m_minimum || unbounded))
        return;
    // Without a range the count wraps around at the ends of 32 bits.
    const int next = static_cast<int>(static_cast<quint32>(v) + static_cast<quint32>(delta));
    setText(textFor(next));
}
