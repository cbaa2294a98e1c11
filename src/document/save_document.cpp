#include "document/save_document.h"

SaveDocument::SaveDocument(QObject *parent) : QObject(parent) {}

void SaveDocument::setCurrentSlot(int slot)
{
    Q_ASSERT(slot >= 0 && slot < save::SaveImage::kSlotCount);
    m_currentSlot = slot;
}

void SaveDocument::setCurrentCharacter(int character)
{
    Q_ASSERT(character >= 0 && character < 4);
    m_currentCharacter = character;
}

save::LoadResult SaveDocument::load(const QString &path)
{
    save::LoadResult result = save::loadSaveFile(path);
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

save::WriteResult SaveDocument::save(bool backup)
{
    save::SaveImage written = m_working;
    written.updateChecksums();
    save::WriteResult result = save::writeSaveFile(m_filePath, written.fileContents(), backup);
    if (result.ok())
        m_reference = written;
    return result;
}

void SaveDocument::revertRange(int begin, int end)
{
    m_working.copySlotRange(m_reference, m_currentSlot, begin, end);
}
