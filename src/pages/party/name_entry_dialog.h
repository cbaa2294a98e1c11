#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QLabel;

class SaveDocument;

// A hero's new name, typed by clicking the character chart: up to six characters, the last one
// taken back with "1文字戻る". It starts empty whatever the stored name is, and writes nothing
// until the user confirms; confirmed with nothing entered, it leaves the stored name as it was.
class NameEntryDialog : public QDialog {
    Q_OBJECT

public:
    explicit NameEntryDialog(QWidget *parent = nullptr);

    // The six codes entered so far, blanks after the last.
    QByteArray codes() const;
    // Whether a character has been entered (a blank counts: a name of blanks is a name).
    bool hasEntry() const { return m_count > 0; }
    // The name as the preview shows it (the blank as a full-width space).
    QString previewText() const;
    // Writes the six codes into the hero's name field of the current slot of the working image;
    // nothing when nothing was entered.
    void writeTo(SaveDocument *document, int hero) const;

    // Shows the dialog for hero 0-4 and writes on OK; the preview text when a name was written.
    static std::optional<QString> run(QWidget *parent, SaveDocument *document, int hero);

private:
    void enter(quint8 code);
    void takeBack();

    std::array<quint8, 6> m_codes{};
    QStringList m_texts; // what the preview shows for each position
    int m_count = 0;
    QLabel *m_preview = nullptr;
};
