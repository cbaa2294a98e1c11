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
    m_clean = result.image;
    m_filePath = path;
    m_fingerprint = result.fingerprint;
    return result;
}

void SaveDocument::clearImages()
{
    m_working.clear();
    m_reference.clear();
    m_clean.clear();
}

save::WriteResult SaveDocument::save(bool backup)
{
    save::SaveImage written = m_working;
    written.updateChecksums();
    save::WriteResult result = save::writeSaveFile(m_filePath, written.fileContents(), backup);
    if (result.ok()) {
        m_reference = written;
        m_clean = written;
        m_fingerprint = save::fingerprintOf(written.fileContents());
    }
    return result;
}

bool SaveDocument::changedOnDisk() const
{
    if (m_filePath.isEmpty() || !QFileInfo::exists(m_filePath))
        return false;
    return !save::currentFingerprint(m_filePath).sameContents(m_fingerprint);
}

namespace {
// A save rewrites the checksums of the image it writes only, so they never count as an edit.
constexpr int kChecksumsEnd = save::SaveImage::kChecksumOffset + 2 * save::SaveImage::kSlotCount;

bool sameApartFromChecksums(const save::SaveImage &a, const save::SaveImage &b)
{
    const QByteArrayView x(a.bytes());
    const QByteArrayView y(b.bytes());
    return x.first(save::SaveImage::kChecksumOffset) == y.first(save::SaveImage::kChecksumOffset) &&
           x.sliced(kChecksumsEnd) == y.sliced(kChecksumsEnd) && a.tail() == b.tail();
}
} // namespace

void SaveDocument::absorbNormalisation(const save::SaveImage &stored)
{
    // The pages were just filled from the working image, so whatever a store would change now is
    // the store's own doing (unused bits cleared, seconds dropped, values held to their fields).
    // It becomes part of the clean image wherever the user has not touched that byte yet.
    // Read through raw pointers, and copied only once a byte is taken in: this runs over the whole
    // image on every refill.
    const char *clean = m_clean.bytes().constData();
    const char *working = m_working.bytes().constData();
    const char *after = stored.bytes().constData();
    QByteArray absorbed;
    for (int i = 0; i < save::SaveImage::kChecksumOffset; ++i) {
        if (after[i] == working[i] || working[i] != clean[i])
            continue;
        if (absorbed.isNull())
            absorbed = QByteArray(clean, m_clean.bytes().size());
        absorbed[i] = after[i];
    }
    if (!absorbed.isNull())
        m_clean = save::SaveImage::fromFileContents(absorbed + m_clean.tail());
}

bool SaveDocument::isEdited(const save::SaveImage &stored) const
{
    return !sameApartFromChecksums(stored, m_clean);
}

void SaveDocument::revertRange(int begin, int end)
{
    m_working.copySlotRange(m_reference, m_currentSlot, begin, end);
}
