#pragma once

#include <QComboBox>

// A combo box as wide as its longest item, counted in full-width cells (textWidth). Qt's combo box
// measures every item for its size, while only the chosen one is ever shown.
class FittedComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit FittedComboBox(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    mutable QSize m_sizeHint; // worked out when first asked for after the items last changed
};
