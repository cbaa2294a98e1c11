#include "widgets/number_edit.h"
// Placeholder until the real control lands.
NumberEdit::NumberEdit(int maximum, QWidget *parent) : QLineEdit(QStringLiteral("0"), parent), m_maximum(maximum) {}
int NumberEdit::value() const { return text().toInt(); }
void NumberEdit::setValue(int v) { setText(QString::number(v)); }
void NumberEdit::setRange(int minimum, int maximum) { m_minimum = minimum; m_maximum = maximum; }
void NumberEdit::setNumOnly(bool on) { m_numOnly = on; }
QString NumberEdit::textFor(int v) const { return QString::number(v); }
void NumberEdit::keyPressEvent(QKeyEvent *event) { QLineEdit::keyPressEvent(event); }
void NumberEdit::keyReleaseEvent(QKeyEvent *event) { QLineEdit::keyReleaseEvent(event); }
void NumberEdit::wheelEvent(QWheelEvent *) {}
void NumberEdit::mouseDoubleClickEvent(QMouseEvent *event) { QLineEdit::mouseDoubleClickEvent(event); emit doubleClicked(); }
void NumberEdit::inputMethodEvent(QInputMethodEvent *event) { QLineEdit::inputMethodEvent(event); }
void NumberEdit::holdRange() {}
void NumberEdit::step(int) {}
