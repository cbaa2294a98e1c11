#pragma once

#include "save/save_file.h"
#include "save/save_image.h"

#include <QObject>
#include <QString>

// document/: editor state, kept out of save/ so that tools link the format without it.
// The open save as the editor sees it: the working image that pages edit, the reference image as
// last loaded or saved, the file it came from, and the slot and character being shown. Owned by the
// main window and handed to every page and dialog.
class SaveDocument : public QObject {
    Q_OBJECT

public:
    explicit SaveDocument(QObject *parent = nullptr);

    save::SaveImage &working() { return m_working; }
    const save::SaveImage &working() const { return m_working; }
    const save::SaveImage &reference() const { return m_reference; }

    // The current slot of each image.
    save::Slot workingSlot() { return m_working.slot(m_currentSlot); }
    save::ConstSlot workingSlot() const { return m_working.slot(m_currentSlot); }
    save::ConstSlot referenceSlot() const { return m_reference.slot(m_currentSlot); }

    QString filePath() const { return m_filePath; }
    void setFilePath(const QString &path) { m_filePath = path; }

    int currentSlot() const { return m_currentSlot; }
    void setCurrentSlot(int slot);
    int currentCharacter() const { return m_currentCharacter; }
    void setCurrentCharacter(int character);

    // Whether a double-click in the selection dialog confirms it.
    bool confirmByDoubleClick() const { return m_confirmByDoubleClick; }
    void setConfirmByDoubleClick(bool on) { m_confirmByDoubleClick = on; }

    // Reads the file at path into both images and makes it the document's file. On failure nothing
    // changes and the result says why.
    save::LoadResult load(const QString &path);
    // Both images back to zero bytes; the file path stays.
    void clearImages();
    // Copies the working image over the reference image with fresh checksums and writes it to the
    // file, after a numbered backup when asked for. On failure the reference image still equals the
    // file on disk.
    save::WriteResult save(bool backup);

    // The file as it was last loaded or saved by this document.
    const save::FileFingerprint &fingerprint() const { return m_fingerprint; }
    // Whether another program has written different contents to the file since it was last loaded or
    // saved here. A file that has disappeared is not a change: saving writes it anew.
    bool changedOnDisk() const;

    // Unsaved edits are judged against a clean image: the file as loaded or saved, plus what storing
    // unedited pages normalises. stored is the working image with every page's pending fields
    // stored into it.
    // After the pages were filled: takes in what storing them unedited would change.
    void absorbNormalisation(const save::SaveImage &stored);
    // Whether the user's edits make stored differ from the clean image (checksums aside).
    bool isEdited(const save::SaveImage &stored) const;

    // Copies [begin, end) of the current slot from the reference image back into the working image.
    void revertRange(int begin, int end);

    // Pages ask for every page to be filled again from the working image (after a character change).
    void requestRefill() { emit refillRequested(); }

signals:
    void refillRequested();

private:
    save::SaveImage m_working;
    save::SaveImage m_reference;
    save::SaveImage m_clean;
    QString m_filePath;
    save::FileFingerprint m_fingerprint;
    int m_currentSlot = 0;
    int m_currentCharacter = 0;
    bool m_confirmByDoubleClick = true;
};
