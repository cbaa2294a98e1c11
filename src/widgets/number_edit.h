#pragma once

// widgets/: controls shared by every page and dialog, knowing nothing of a particular page:
// NumberEdit, NumberFieldTable (numeric fields as table rows), CheckList, the group-box grid,
// the OK/Cancel row and the SelectionDialog.

#include <QLineEdit>

#include <optional>

// The integer field through which every number of the save is shown and typed. It holds its text
// to Min..Max while the user types or pastes, filters keys, optionally shows hexadecimal, and steps
// by one with the arrow keys and the wheel.
class NumberEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(bool asHex READ asHex WRITE setAsHex)
    Q_PROPERTY(bool numOnly READ numOnly WRITE setNumOnly)
    Q_PROPERTY(int gameMaximum READ gameMaximum WRITE setGameMaximum)

public:
    // Made as every field of the editor is: number mode, range 0..maximum, right-aligned, text "0",
    // reached by Tab and by a click. A field with a range is exactly as wide as its largest value
    // needs (at least three digits), so every field of the editor follows one width rule.
    explicit NumberEdit(int maximum = 0, QWidget *parent = nullptr);

    // The number the text stands for; 0 for an empty or invalid text, or outside number mode.
    int value() const;
    // Shows v, held to the range when there is one (Max > Min); ignored outside number mode.
    void setValue(int v);

    int minimum() const { return m_minimum; }
    void setMinimum(int minimum) { m_minimum = minimum; }
    int maximum() const { return m_maximum; }
    void setMaximum(int maximum);
    void setRange(int minimum, int maximum);
    bool hasRange() const { return m_maximum > m_minimum; }

    bool asHex() const { return m_asHex; }
    void setAsHex(bool on) { m_asHex = on; }
    bool numOnly() const { return m_numOnly; }
    // Turning number mode on sets the text to "0", turning it off empties it.
    void setNumOnly(bool on);

    // The game's own maximum for this field, used by fill-to-maximum buttons (0 when none).
    int gameMaximum() const { return m_gameMaximum; }
    void setGameMaximum(int maximum) { m_gameMaximum = maximum; }

    // Text form of a number in this field's mode.
    QString textFor(int v) const;

    // Whether the field is its window's focus, also while another window is active: an emptied field
    // keeps its empty text until then.
    bool hasWindowFocus() const;

signals:
    // After every text change, once the range holds.
    void valueChanged(int value);
    void doubleClicked();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void holdRange();
    void fitWidthToRange();
    void step(int delta);
    // The characters of typed that the field takes in its mode, hexadecimal letters in upper case.
    QString filtered(const QString &typed) const;

    int m_minimum = 0;
    int m_maximum = 0;
    bool m_asHex = false;
    bool m_numOnly = true;
    QString m_accepted = QStringLiteral("0"); // the last text the field took, restored over a refused one
    std::optional<int> m_valueBeingSet;       // set while setValue() puts a value's own text in the field
    int m_gameMaximum = 0;
};
