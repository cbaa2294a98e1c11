#include "save/save_lock.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace save {

SaveLock::SaveLock(const QString &path, std::chrono::milliseconds wait)
{
    const QByteArray native = QFile::encodeName(path);
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // Without waiting: a pipe in the save's place must not hold the open forever.
        m_fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (m_fd < 0) {
            m_state = errno == ENOENT ? State::Absent : State::Failed;
            return;
        }
        struct stat locked {};
        if (::fstat(m_fd, &locked) != 0 || !S_ISREG(locked.st_mode)) {
            m_state = State::Failed;
            break;
        }
        // Polled rather than blocking, so that the wait has an end.
        bool held = false;
        for (;;) {
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
                held = true;
                break;
            }
            if (errno != EWOULDBLOCK && errno != EINTR)
                break; // no locks here (some network file systems): the write's own checks remain
            if (waited.elapsed() >= wait.count()) {
                m_state = State::Busy;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!held) {
            if (m_state != State::Busy)
                m_state = State::Failed;
            break;
        }
        // The writer before us may have replaced the file: our lock is then on a file no name leads to.
        struct stat named {};
        if (::stat(native.constData(), &named) == 0 && named.st_dev == locked.st_dev &&
            named.st_ino == locked.st_ino) {
            m_state = State::Held;
            return;
        }
        ::close(m_fd);
        m_fd = -1;
    }
    ::close(m_fd);
    m_fd = -1;
}

SaveLock::~SaveLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock
}

} // namespace save
