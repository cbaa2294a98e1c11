#pragma once

#include "save/save_file.h"
#include "save/save_image.h"
#include "save/slot_layout.h"
#include "schema/slot_properties.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <span>

// document/: editor state, kept out of save/ so that tools link the format without it.
// The open save as the editor sees it: the working image, which is the only state of an edit, the
// reference image as last loaded or saved, the file it came from, and the slot and character being
// shown. Owned by the main window and handed to every page and dialog. Every change of the working
// image goes through edit(), which announces the bytes it changed; whatever shows them follows. Each
// edit is a step on the undo stack that keeps only the bytes it changed.
class QUndoCommand;
class QUndoStack;
class SlotStep;
class ImageStep;

class SaveDocument : public QObject {
    Q_OBJECT

public:
    explicit SaveDocument(QObject *parent = nullptr);

    const save::SaveImage &working() const { return m_working; }
    const save::SaveImage &reference() const { return m_reference; }

    // The current slot of each image.
    save::ConstSlot workingSlot() const { return m_working.slot(m_currentSlot); }
    save::ConstSlot referenceSlot() const { return m_reference.slot(m_currentSlot); }

    QString filePath() const { return m_filePath; }
    void setFilePath(const QString &path) { m_filePath = path; }

    int currentSlot() const { return m_currentSlot; }
    // The slot that the pages show; whoever changes it shows the pages again. Not an edit.
    void setCurrentSlot(int slot);
    int currentCharacter() const { return m_currentCharacter; }
    // The party member that the character page shows; announced. Not an edit.
    void setCurrentCharacter(int character);

    int currentPage() const { return m_currentPage; }
    // The page being shown (its index in the window's tabs), which steps remember. Not an edit.
    void setCurrentPage(int page) { m_currentPage = page; }

    // Whether a double-click in the selection dialog confirms it.
    bool confirmByDoubleClick() const { return m_confirmByDoubleClick; }
    void setConfirmByDoubleClick(bool on) { m_confirmByDoubleClick = on; }

    // Runs write on the current slot of the working image. When it changed any byte, the change is
    // announced (slotEdited), becomes an undo step, and true is returned; a write that changes nothing
    // is no edit. The step is named from the fields it changed (stepName in field_words.h): one field by
    // its own words, several under name, the action's name (empty where a control changes its own
    // field). Edits typed into the same field (typingIn) one after another are one step, named by their
    // field, until endTyping().
    bool edit(const QString &name, const std::function<void(save::Slot)> &write,
              const void *typingIn = nullptr);
    // A slot command (copy, exchange, clear, take from another file): runs write on the whole working
    // image, which returns the slot to show afterwards (-1: none holds a save). A change is announced
    // (imageEdited) and becomes one undo step holding the runs of bytes it changed.
    bool editImage(const QString &name, const std::function<int(save::SaveImage &)> &write);
    // Copies the ranges of the current slot back from the reference image, as one edit.
    bool revert(const QString &name, std::span<const save::layout::Range> ranges);
    // The next edit typed into a field starts a step of its own (the field lost the focus).
    void endTyping() { m_typingStep = nullptr; }

    // The name of the step at index of the undo stack in the player's words ("what（where）: old →
    // new"), made when asked for from the bytes it changed and the image as it stood then: ten thousand
    // steps hold no text of their own.
    QString stepText(int index) const;

    // The steps; the clean state is the file as last loaded or saved. A step's own text is only the
    // action it was made by (stepText() names it).
    QUndoStack *undoStack() const { return m_undoStack; }

    // Whether the working image differs from the file as last loaded or saved (checksums aside).
    bool isModified() const;

    // Reads the file at path into both images and makes it the document's file. On failure nothing
    // changes and the result says why.
    save::LoadResult load(const QString &path);
    // Both images back to zero bytes; the file path stays.
    void clearImages();
    // Writes the working image with fresh checksums to the file, after a numbered backup when asked
    // for; both images then hold what the file holds. The file is locked for the save, and must still
    // hold what it held when last loaded or saved here (or expected: the contents the player was shown
    // since and chose to overwrite), up to the moment the new file takes its place; otherwise nothing
    // is written (ChangedMeanwhile). A file that has gone is written anew. On failure the reference
    // image still equals the file as last loaded or saved and the working image is as it was.
    save::WriteResult save(bool backup, const save::FileFingerprint *expected = nullptr);
    // The same save to another path, which then becomes the document's file; the old file stays as it
    // is. The document's own file, under any name, is saved as save() does; another file there already
    // must hold expected, by default what it holds when the save begins.
    save::WriteResult saveAs(const QString &path, bool backup,
                             const save::FileFingerprint *expected = nullptr);

    // The file as it was last loaded or saved by this document.
    const save::FileFingerprint &fingerprint() const { return m_fingerprint; }
    // Whether another program has written different contents to the file since it was last loaded or
    // saved here. A file that has disappeared is not a change: saving writes it anew.
    bool changedOnDisk() const;

signals:
    // Bytes [begin, end) of a slot of the working image were edited.
    void slotEdited(int slot, int begin, int end);
    void currentCharacterChanged(int character);
    // An undo or redo is about to change bytes of a step taken in that slot, on that page (-1: none)
    // and with that character shown: whatever shows the document goes there.
    void stepLocationRequested(int slot, int page, int character);
    // An undo or redo changed these fields of that slot, in the table's order: whatever shows them can
    // point them out.
    void stepRestored(const QList<const schema::Leaf *> &changed);
    // Slots of the working image were copied, exchanged, cleared or taken back: which slots hold a save
    // may have changed. showSlot is the slot to show now (-1: none holds a save).
    void imageEdited(int showSlot);
    void modifiedChanged(bool modified);

private:
    friend class SlotStep;
    friend class ImageStep;
    void announceModified();
    // Writes a step's bytes back into its slot (undo and redo) after showing where the step was taken.
    void restoreStep(const SlotStep &step, QByteArrayView bytes);
    // Writes the runs of an image step back (undo and redo) and shows showSlot.
    void restoreImage(const ImageStep &step, bool before, int showSlot);
    // Writes a step's bytes after it (forward) or before it into image.
    static void applyStep(save::SaveImage &image, const QUndoCommand *command, bool forward);
    // Steps share their actions' names instead of holding a copy each.
    QString sharedName(const QString &name);

    save::SaveImage m_working;
    save::SaveImage m_reference;
    QString m_filePath;
    save::FileFingerprint m_fingerprint;
    int m_currentSlot = 0;
    int m_currentCharacter = 0;
    int m_currentPage = -1;
    QUndoStack *m_undoStack;
    const SlotStep *m_typingStep = nullptr; // the step the next keystroke in its field joins
    bool m_mergedStep = false;              // the last push joined the step being typed
    bool m_restoring = false;
    QSet<QString> m_names;
    bool m_confirmByDoubleClick = true;
    bool m_modified = false;
};
