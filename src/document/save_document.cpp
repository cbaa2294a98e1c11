#include "document/save_document.h"

#include "document/field_words.h"
#include "save/save_lock.h"

#include <QFileInfo>
#include <QScopedValueRollback>
#include <QUndoStack>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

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

// One edit: the bytes of a slot it changed, before and after, and where it was made. Only those bytes:
// ten thousand steps of one field each stay within a couple of MiB.
class SlotStep final : public QUndoCommand {
public:
    SlotStep(SaveDocument *document, const QString &name, int slot, int begin, QByteArrayView before,
             QByteArrayView after, const void *typingIn)
        : m_document(document), m_typingIn(typingIn), m_slot(quint8(slot)),
          m_page(qint8(document->currentPage())), m_character(quint8(document->currentCharacter()))
    {
        setText(name);
        setBytes(begin, before, after);
    }
    ~SlotStep() override { releaseBytes(); }
    SlotStep(const SlotStep &) = delete;
    SlotStep &operator=(const SlotStep &) = delete;

    int slot() const { return m_slot; }
    int page() const { return m_page; }
    int character() const { return m_character; }
    int begin() const { return m_begin; }
    int end() const { return m_begin + m_length; }
    QByteArrayView before() const { return {data(), m_length}; }
    QByteArrayView after() const { return {data() + m_length, m_length}; }

    int id() const override { return m_typingIn ? kTypingId : -1; }
    void undo() override { m_document->restoreStep(*this, before()); }
    void redo() override
    {
        // The first redo is the push: the edit is in the image already.
        if (std::exchange(m_pushed, true))
            m_document->restoreStep(*this, after());
    }

    // The next keystroke in the same field, while this step is the one being typed: one step from the
    // state before this one to the image as it is now.
    bool mergeWith(const QUndoCommand *command) override
    {
        const auto &next = static_cast<const SlotStep &>(*command);
        if (m_document->m_typingStep != this || next.m_typingIn != m_typingIn || next.m_slot != m_slot ||
            next.m_character != m_character)
            return false;
        const int from = std::min(begin(), next.begin());
        const int to = std::max(end(), next.end());
        const char *now = m_document->m_working.bytes().constData() + m_slot * save::layout::kSlotSize;
        // Before both: this step's before where it changed bytes, else the next one's, else as they are.
        QByteArray before(now + from, to - from);
        for (int offset = next.begin(); offset < next.end(); ++offset)
            before[offset - from] = next.before()[offset - next.begin()];
        for (int offset = begin(); offset < end(); ++offset)
            before[offset - from] = this->before()[offset - begin()];
        const QByteArrayView after(now + from, to - from);
        releaseBytes();
        setBytes(from, before, after);
        // A value typed back leaves no step.
        setObsolete(before == after);
        m_document->m_typingStep = isObsolete() ? nullptr : this;
        m_document->m_mergedStep = true;
        return true;
    }

private:
    static constexpr int kTypingId = 1;
    // Before and after of a step up to this many bytes each live in the step itself.
    static constexpr int kInlineBytes = 8;

    const char *data() const { return m_length <= kInlineBytes ? m_inline : m_heap; }
    void setBytes(int begin, QByteArrayView before, QByteArrayView after)
    {
        m_begin = quint16(begin);
        m_length = quint16(before.size());
        char *bytes = m_length <= kInlineBytes ? m_inline : (m_heap = new char[2 * m_length]);
        std::copy(before.begin(), before.end(), bytes);
        std::copy(after.begin(), after.end(), bytes + m_length);
    }
    void releaseBytes()
    {
        if (m_length > kInlineBytes)
            delete[] m_heap;
    }

    SaveDocument *m_document;
    const void *m_typingIn;
    union {
        char m_inline[2 * kInlineBytes];
        char *m_heap;
    };
    quint16 m_begin = 0;
    quint16 m_length = 0;
    quint8 m_slot;
    qint8 m_page;
    quint8 m_character;
    bool m_pushed = false;
};

// A slot command: the runs of image bytes it changed, before and after, and the slot shown before and after.
class ImageStep final : public QUndoCommand {
public:
    struct Run {
        int offset;
        QByteArray before;
        QByteArray after;
    };

    ImageStep(SaveDocument *document, const QString &name, QList<Run> runs, int slotBefore, int slotAfter)
        : m_document(document), m_runs(std::move(runs)), m_slotBefore(slotBefore), m_slotAfter(slotAfter)
    {
        setText(name);
    }

    const QList<Run> &runs() const { return m_runs; }
    void undo() override { m_document->restoreImage(*this, true, m_slotBefore); }
    void redo() override
    {
        if (std::exchange(m_pushed, true))
            m_document->restoreImage(*this, false, m_slotAfter);
    }

private:
    SaveDocument *m_document;
    QList<Run> m_runs;
    int m_slotBefore;
    int m_slotAfter;
    bool m_pushed = false;
};

SaveDocument::SaveDocument(QObject *parent) : QObject(parent), m_undoStack(new QUndoStack(this)) {}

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

bool SaveDocument::edit(const QString &name, const std::function<void(save::Slot)> &write,
                        const void *typingIn)
{
    if (m_restoring)
        return false;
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

    auto *step = new SlotStep(this, sharedName(name), m_currentSlot, begin,
                              QByteArrayView(before.data() + begin, end - begin),
                              QByteArrayView(after + begin, end - begin), typingIn);
    m_mergedStep = false;
    m_undoStack->push(step); // joins the step being typed, or becomes the top
    if (!m_mergedStep)
        m_typingStep = typingIn ? step : nullptr;

    emit slotEdited(m_currentSlot, begin, end);
    announceModified();
    return true;
}

bool SaveDocument::editImage(const QString &name, const std::function<int(save::SaveImage &)> &write)
{
    if (m_restoring)
        return false;
    const QByteArray before = m_working.bytes();
    const int slotBefore = m_currentSlot;
    const int slotAfter = write(m_working);
    const QByteArray &after = m_working.bytes();
    QList<ImageStep::Run> runs;
    for (int offset = 0; offset < before.size();) {
        if (before[offset] == after[offset]) {
            ++offset;
            continue;
        }
        int end = offset + 1;
        while (end < before.size() && before[end] != after[end])
            ++end;
        runs.append({offset, before.mid(offset, end - offset), after.mid(offset, end - offset)});
        offset = end;
    }
    if (runs.isEmpty())
        return false;
    m_typingStep = nullptr;
    m_undoStack->push(new ImageStep(this, sharedName(name), std::move(runs), slotBefore, slotAfter));
    if (slotAfter >= 0)
        m_currentSlot = slotAfter;
    emit imageEdited(slotAfter);
    announceModified();
    return true;
}

void SaveDocument::restoreImage(const ImageStep &step, bool before, int showSlot)
{
    const QScopedValueRollback restoring(m_restoring, true);
    m_typingStep = nullptr;
    for (const ImageStep::Run &run : step.runs())
        m_working.writeBytes(run.offset, before ? run.before : run.after);
    if (showSlot >= 0)
        m_currentSlot = showSlot;
    emit imageEdited(showSlot);
    announceModified();
}

bool SaveDocument::revert(const QString &name, std::span<const save::layout::Range> ranges)
{
    return edit(name, [this, ranges](save::Slot) {
        for (const save::layout::Range &range : ranges)
            m_working.copySlotRange(m_reference, m_currentSlot, range.begin, range.end);
    });
}

void SaveDocument::restoreStep(const SlotStep &step, QByteArrayView bytes)
{
    const QScopedValueRollback restoring(m_restoring, true);
    m_typingStep = nullptr;
    emit stepLocationRequested(step.slot(), step.page(), step.character());
    const QByteArray slotBefore = m_working.bytes().mid(step.slot() * kSlotSize, kSlotSize);
    m_working.writeSlotBytes(step.slot(), step.begin(), bytes);
    emit slotEdited(step.slot(), step.begin(), step.end());
    announceModified();
    emit stepRestored(
        changedLeaves(save::ConstSlot(slotBefore, 0), m_working.slot(step.slot()), step.begin(), step.end()));
}

QString SaveDocument::sharedName(const QString &name)
{
    return *m_names.insert(name);
}

QString SaveDocument::stepText(int index) const
{
    const QUndoCommand *command = m_undoStack->command(index);
    const auto *step = dynamic_cast<const SlotStep *>(command);
    if (!step)
        return command ? command->text() : QString();
    // The step is named in the image as it stood right after it (the party member's name, the item at a
    // position, bytes of a field it did not change): the image now, walked back or forward to that point.
    save::SaveImage image = m_working;
    for (int at = m_undoStack->index(); at > index + 1; --at)
        applyStep(image, m_undoStack->command(at - 1), false);
    for (int at = m_undoStack->index(); at < index + 1; ++at)
        applyStep(image, m_undoStack->command(at), true);
    const QByteArray after = image.bytes().mid(step->slot() * kSlotSize, kSlotSize);
    QByteArray before = after;
    before.replace(step->begin(), step->end() - step->begin(), step->before().toByteArray());
    return stepName(step->text(), step->slot(), save::ConstSlot(before, 0), save::ConstSlot(after, 0),
                    step->begin(), step->end());
}

void SaveDocument::applyStep(save::SaveImage &image, const QUndoCommand *command, bool forward)
{
    if (const auto *step = dynamic_cast<const SlotStep *>(command)) {
        image.writeSlotBytes(step->slot(), step->begin(), forward ? step->after() : step->before());
    } else if (const auto *imageStep = dynamic_cast<const ImageStep *>(command)) {
        for (const ImageStep::Run &run : imageStep->runs())
            image.writeBytes(run.offset, forward ? run.after : run.before);
    }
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
    m_undoStack->clear();
    m_typingStep = nullptr;
    announceModified();
    return result;
}

void SaveDocument::clearImages()
{
    m_working.clear();
    m_reference.clear();
    m_undoStack->clear();
    m_typingStep = nullptr;
    announceModified();
}

save::WriteResult SaveDocument::save(bool backup, const save::FileFingerprint *expected)
{
    return saveAs(m_filePath, backup, expected);
}

save::WriteResult SaveDocument::saveAs(const QString &path, bool backup,
                                       const save::FileFingerprint *expected)
{
    // Held from the look at the file until the new one has its name: writers that lock too wait.
    const save::SaveLock lock(path);
    if (lock.busy()) {
        save::WriteResult busy;
        busy.error = save::WriteError::Busy;
        busy.failedPath = path;
        return busy;
    }
    save::FileFingerprint readAs;
    if (expected)
        readAs = *expected;
    else if (path == m_filePath || QFileInfo(path) == QFileInfo(m_filePath))
        readAs = m_fingerprint;
    else
        readAs = save::currentFingerprint(path);
    if (readAs.exists && !QFileInfo::exists(path))
        readAs = save::FileFingerprint(); // gone: written anew, unless it comes back meanwhile
    save::SaveImage written = m_working;
    written.updateChecksums();
    save::WriteResult result = save::writeSaveFile(path, written.fileContents(), backup, &readAs);
    if (result.ok()) {
        m_filePath = path;
        m_reference = written;
        // The checksums are no page's business; taking them keeps both images equal to the file.
        m_working = written;
        m_fingerprint = save::fingerprintOf(written.fileContents());
        m_undoStack->setClean();
        m_typingStep = nullptr; // typing after a save is a new step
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
