#include "results/atomic_file.h"

#include <cerrno>
#include <chrono>
#include <string>
#include <system_error>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace umnikon {

std::filesystem::path CompanionPath(const std::filesystem::path& path) {
    std::filesystem::path companion = path;
    companion += ".tmp";
    return companion;
}

#ifndef _WIN32

namespace {

// How long a writer waits for another one before it reports the file as busy.
constexpr auto kLockPatience = std::chrono::seconds(5);

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool CopyInto(int to, const std::filesystem::path& from) {
    const int fd = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT;  // nothing to copy
    char buffer[64 * 1024];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        if (!WriteAll(to, buffer, static_cast<std::size_t>(n))) {
            ok = false;
            break;
        }
    }
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return ok;
}

// Opens and locks the companion file. The lock lives on the companion's inode;
// once a writer has renamed that inode over the result file, a writer that was
// waiting for it finds the companion gone and starts again with a fresh one.
int LockCompanion(const std::filesystem::path& companion) {
    const auto deadline = std::chrono::steady_clock::now() + kLockPatience;
    for (;;) {
        const int fd = ::open(companion.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) return -1;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat held {};
            struct stat named {};
            if (::fstat(fd, &held) == 0 && ::stat(companion.c_str(), &named) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
                return fd;
            }
        } else if (errno != EWOULDBLOCK && errno != EINTR) {
            const int saved = errno;
            ::close(fd);
            errno = saved;
            return -1;
        }
        ::close(fd);
        if (std::chrono::steady_clock::now() >= deadline) {
            errno = EWOULDBLOCK;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

int ReplaceWithAppended(const std::filesystem::path& path, std::string_view bytes, bool replace) {
    std::error_code ec;
    std::filesystem::path target = path;
    // A link keeps pointing where the teacher set it; its target is written.
    if (std::filesystem::is_symlink(path, ec)) {
        const auto resolved = std::filesystem::weakly_canonical(path, ec);
        if (!ec) target = resolved;
    }
    const std::filesystem::path companion = CompanionPath(target);
    const int fd = LockCompanion(companion);
    if (fd < 0) return errno != 0 ? errno : EIO;

    // Looked at under the lock: another writer may have created the file
    // while this one waited.
    int error = 0;
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode)) {
        error = S_ISDIR(old.st_mode) ? EISDIR : ENODEV;
    } else if (existed && !replace && ::access(target.c_str(), W_OK) != 0) {
        error = errno;  // a file the teacher made read-only is not written behind their back
    } else {
        bool ok = ::ftruncate(fd, 0) == 0;
        if (ok && existed && !replace) ok = CopyInto(fd, target);
        if (ok) ok = WriteAll(fd, bytes.data(), bytes.size());
        if (ok && existed) ::fchmod(fd, old.st_mode & 07777);
        if (ok) ok = ::fsync(fd) == 0;
        if (ok) ok = ::rename(companion.c_str(), target.c_str()) == 0;
        if (!ok) error = errno != 0 ? errno : EIO;
    }
    if (error == 0) {
        SyncFolder(target.parent_path());
    } else {
        ::unlink(companion.c_str());  // still ours: we hold its lock
    }
    ::close(fd);
    return error;
}

#endif

}  // namespace umnikon
