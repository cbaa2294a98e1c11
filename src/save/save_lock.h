#pragma once

#include <QString>

#include <chrono>

namespace save {

// An advisory lock (flock) on a save file for the length of a read-modify-write, so that two writers
// that both take it never interleave: the second reads what the first wrote. The lock is on the save
// itself, no lock file is left beside it; since every save replaces the file, the lock checks once it
// is held that the name still leads to the file it locked, and starts again when it does not.
// Programs that take no lock (an emulator) are not held back: the write's last check finds them.
class SaveLock {
public:
    enum class State {
        Held,   // the save is locked until this object goes
        Absent, // no file of that name: nothing to lock (a new file is named without replacing one)
        Busy,   // another writer held the lock for longer than the wait
        Failed, // the file is no regular file or could not be opened or locked; the write finds out why
    };

    static constexpr std::chrono::milliseconds kDefaultWait{5000};

    // Locks the file at path, waiting up to wait for another writer to finish.
    explicit SaveLock(const QString &path, std::chrono::milliseconds wait = kDefaultWait);
    ~SaveLock();
    SaveLock(const SaveLock &) = delete;
    SaveLock &operator=(const SaveLock &) = delete;

    State state() const { return m_state; }
    // Whether another writer kept the file locked for the whole wait.
    bool busy() const { return m_state == State::Busy; }

private:
    int m_fd = -1;
    State m_state = State::Failed;
};

} // namespace save
