/*
 * Holds a working and a reference copy of one loaded save image, plus its file path. Edits go to
 * the working copy, and the reference marks what was last loaded or saved so that ranges can be
 * reverted.
 */
#include "save/save_document.h"

namespace save {

SaveDocument::SaveDocument(QObject *parent) : QObject(parent) {}

void SaveDocument::setCurrentSlot(int slot)
{
    Q_ASSERT(slot >= 0 && slot < SaveImage::kSlotCount);
    m_currentSlot = slot;
}

void SaveDocument::setCurrentCharacter(int character)
{
    Q_ASSERT(character >= 0 && character < 4);
    m_currentCharacter = character;
}

LoadResult SaveDocument::load(const QString &path)
{
    LoadResult result = loadSaveFile(path);
    // A failed load leaves the previous images and path in place.
    if (!result.ok())
        return result;
    m_reference = result.image;
    m_working = result.image;
    m_filePath = path;
    return result;
}

void SaveDocument::clearImages()
{
    m_working.clear();
    m_reference.clear();
}

WriteResult SaveDocument::save(bool backup)
{
    SaveImage written = m_working;
    // Checksums are recomputed on the copy that is written, and the reference takes that copy only
    // after the write succeeds.
    written.updateChecksums();
    WriteResult result = writeSaveFile(m_filePath, written.fileContents(), backup);
    if (result.ok())
        m_reference = written;
    return result;
}

void SaveDocument::revertRange(int begin, int end)
{
    // Only the current slot's range is restored from the reference.
    m_working.copySlotRange(m_reference, m_currentSlot, begin, end);
}

} // namespace save
