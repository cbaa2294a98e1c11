#include "document/save_document.h"

#include <QFileInfo>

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
    m_fingerprint = result.fingerprint;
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
    if (result.ok()) {
        m_reference = written;
        m_fingerprint = save::fingerprintOf(m_filePath, written.fileContents());
    }
    return result;
}

bool SaveDocument::changedOnDisk() const
{
    if (m_filePath.isEmpty() || !QFileInfo::exists(m_filePath))
        return false;
    return !save::currentFingerprint(m_filePath).sameContents(m_fingerprint);
}

bool SaveDocument::workingDiffersFromReference() const
{
    const QByteArray &working = m_working.bytes();
    const QByteArray &reference = m_reference.bytes();
    // A save rewrites the checksums of the reference image only.
    constexpr int checksumsEnd = save::SaveImage::kChecksumOffset + 2 * save::SaveImage::kSlotCount;
    return working.left(save::SaveImage::kChecksumOffset) !=
               reference.left(save::SaveImage::kChecksumOffset) ||
           working.mid(checksumsEnd) != reference.mid(checksumsEnd) || m_working.tail() != m_reference.tail();
}

void SaveDocument::revertRange(int begin, int end)
{
    m_working.copySlotRange(m_reference, m_currentSlot, begin, end);
}
