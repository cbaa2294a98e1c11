#pragma once

#include <QDialog>
#include <QtGlobal>

#include <optional>
#include <utility>

class NumberEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The modal picker for one identifier: four fixed lists (monsters, items, abilities,
// destinations) of which the caller shows one, a filter field above it, a hexadecimal identifier
// field kept in step with the lists, an optional count field, OK and Cancel. It never touches the
// save: callers preset it and read it back after OK. The static choose... functions run the whole
// round for a caller. It can be resized and opens at the size it last closed at.
class SelectionDialog : public QDialog {
    Q_OBJECT

public:
    enum class List { Monsters, Items, Abilities, Destinations };

    // Starts as every use of the dialog does: no list shown, identifier field visible at 0, count
    // field hidden, double-click does not confirm.
    explicit SelectionDialog(QWidget *parent = nullptr);

    // Shows this list and hides the others. The destination list's answer is its row, so the
    // identifier field and its label are hidden with it.
    void showList(List list);

    // The identifier field. Setting it selects the matching row in every list (an ability
    // identifier without a row leaves the ability list's selection as it is).
    void setIdentifier(int identifier);
    int identifier() const;

    // Shows the count field and its label, preset to count.
    void showCount(int count);
    int count() const;

    // When on, a double-click on a row ends the dialog with OK.
    void setConfirmByDoubleClick(bool on) { m_confirmByDoubleClick = on; }
    bool confirmByDoubleClick() const { return m_confirmByDoubleClick; }

    // Selected row of the destination list, -1 when no row is selected.
    int selectedDestination() const;

    // The size every use of the dialog opens at (an invalid size: its smallest), and the size it
    // last closed at. Shared by the whole program; the window keeps it between runs.
    static void setRememberedSize(const QSize &size);
    static QSize rememberedSize();

    // Shows list (not Destinations) preset to an identifier; the chosen identifier on OK.
    static std::optional<quint8> chooseIdentifier(QWidget *parent, List list, const QString &caption,
                                                  quint8 preset, bool confirmByDoubleClick);
    // The item list with the count field; the chosen item and count on OK.
    static std::optional<std::pair<quint8, quint8>> chooseItemWithCount(QWidget *parent,
                                                                        const QString &caption, quint8 item,
                                                                        quint8 count,
                                                                        bool confirmByDoubleClick);
    // The destination list with nothing selected; on OK the selected row, or -1 when none is.
    static std::optional<int> chooseDestination(QWidget *parent, const QString &caption,
                                                bool confirmByDoubleClick);

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What every choose... round starts with.
    void prepare(List list, const QString &caption, bool confirmByDoubleClick);
    // unused tells the rows that stand for nothing in the game (nullptr: none do).
    QListWidget *makeList(const QString &name, int rows, QString (*text)(int row), int (*identifier)(int row),
                          bool (*unused)(int row) = nullptr);
    void takeIdentifierFromRow(QListWidget *list);
    void followIdentifier();
    static int columnWidth(const QListWidget *list);
    void fitColumns(QListWidget *list);
    void fitSize();
    // Hides the rows of every list that do not match the filter text; the shown list then selects
    // its first match when its selected row was hidden.
    void applyFilter();
    // From the filter field into the shown list, onto a row that is not hidden.
    void enterList();
    // While a filter is typed, makes sure the choice is a row in sight: the selected one if the
    // filter shows it, else the first one shown. False when the filter hides every row.
    bool chooseVisibleRow();
    QListWidget *shownList() const;

    QListWidget *m_monsters = nullptr;
    QListWidget *m_items = nullptr;
    QListWidget *m_abilities = nullptr;
    QListWidget *m_destinations = nullptr;
    QLineEdit *m_filter = nullptr;
    QLabel *m_identifierLabel = nullptr;
    NumberEdit *m_identifier = nullptr;
    QLabel *m_countLabel = nullptr;
    NumberEdit *m_count = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_ok = nullptr;
    bool m_confirmByDoubleClick = false;
    bool m_following = false;
};
