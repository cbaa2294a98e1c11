#include "document/save_document.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int kSlotSize = save::layout::kSlotSize;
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

SaveDocument::SaveDocument(QObject *parent) : QObject(parent) {}

void SaveDocument::setCurrentSlot(int slot)
{
    Q_ASSERT(slot >= 0 && slot < save::SaveImage::kSlotCount);
    m_currentSlot = slot;
}

void SaveDocument::setCurrentCharacter(int character)
{
    Q_ASSERT(character >= 0 && character < save::layout::kCharacterCount);
    m_currentCharacter = character;
    emit currentCharacterChanged(character);
}

bool SaveDocument::edit(const std::function<void(save::Slot)> &write)
{
    // What the write changed is found by comparing the slot before and after: every codec stays free
    // to write whole bytes, and a write of the same value is no edit.
    std::array<char, kSlotSize> before;
    const auto slotBytes = [this] { return m_working.bytes().constData() + m_currentSlot * kSlotSize; };
    std::memcpy(before.data(), slotBytes(), kSlotSize);
    write(m_working.slot(m_currentSlot));
    const char *after = slotBytes();

    const int begin = int(std::mismatch(before.begin(), before.end(), after).first - before.begin());
    if (begin == kSlotSize)
        return false;
    int end = kSlotSize;
    while (before[size_t(end - 1)] == after[end - 1])
        --end;
    emit slotEdited(m_currentSlot, begin, end);
    announceModified();
    return true;
}

bool SaveDocument::revert(std::span<const save::layout::Range> ranges)
{
    return edit([this, ranges](save::Slot) {
        for (const save::layout::Range &range : ranges)
            m_working.copySlotRange(m_reference, m_currentSlot, range.begin, range.end);
    });
}

bool SaveDocument::isModified() const
{
    return !sameApartFromChecksums(m_working, m_reference);
}

void SaveDocument::announceModified()
{
    const bool modified = isModified();
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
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
    announceModified();
    return result;
}

void SaveDocument::clearImages()
{
    m_working.clear();
    m_reference.clear();
    announceModified();
}

save::WriteResult SaveDocument::save(bool backup)
{
    save::SaveImage written = m_working;
    written.updateChecksums();
    save::WriteResult result = save::writeSaveFile(m_filePath, written.fileContents(), backup);
    if (result.ok()) {
        m_reference = written;
        // The checksums are no page's business; taking them keeps both images equal to the file.
        m_working = written;
        m_fingerprint = save::fingerprintOf(written.fileContents());
        announceModified();
    }
    return result;
}

bool SaveDocument::changedOnDisk() const
{
    if (m_filePath.isEmpty() || !QFileInfo::exists(m_filePath))
        return false;
    return !save::currentFingerprint(m_filePath).sameContents(m_fingerprint);
}
