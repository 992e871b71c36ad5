#include "base/whole_file.h"

#include <cerrno>
#include <chrono>
#include <string>
#include <system_error>
#include <thread>

#ifdef _WIN32
#include <windows.h>

#include <algorithm>
#include <vector>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "base/write_reason.h"

namespace umnikon {

std::filesystem::path CompanionPath(const std::filesystem::path& path) {
    std::filesystem::path companion = path;
    companion += ".tmp";
    return companion;
}

namespace {

CompanionOpenedHook companionOpened = nullptr;

// A link keeps pointing where the teacher set it; its target is written.
std::filesystem::path WrittenPath(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(path, ec)) return path;
    auto resolved = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : resolved;
}

}  // namespace

void SetCompanionOpenedHook(CompanionOpenedHook hook) {
    companionOpened = hook;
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
        if (companionOpened != nullptr) companionOpened(companion);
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
    const std::filesystem::path target = WrittenPath(path);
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

#else  // _WIN32

// The same steps with Windows' own calls. Windows differs in three ways that
// shape this branch:
// - A file can be renamed or replaced only while every handle open on it
//   allows deletion. The companion is therefore opened with all three sharing
//   flags, and before anything is written the result file is opened for
//   deletion: a program that holds it without allowing that (a spreadsheet
//   showing it) is reported at once as a sharing violation, by name.
// - Locks are mandatory: a locked range cannot be read through any other
//   handle. The lock is taken on one byte far beyond any data, so that the
//   file stays readable while it is locked, also in the moment after the
//   rename, when the lock sits on the result file until the handle is closed.
// - A handle that another program (an indexer, a virus scanner) keeps open
//   for a moment makes a rename fail; such a rename is tried again for a
//   short while.

namespace {

constexpr auto kLockPatience = std::chrono::seconds(5);
// How long a rename or the check for a holder is tried again while some
// other program has the file open.
constexpr auto kOpenPatience = std::chrono::milliseconds(1000);
constexpr DWORD kLockOffsetHigh = 0x7FFFFFFF;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// The attributes the new file takes over from the old one.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

bool WriteAll(HANDLE file, const char* data, std::size_t size) {
    while (size > 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(file, data, chunk, &written, nullptr)) return false;
        if (written == 0) {
            ::SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

bool CopyInto(HANDLE to, const std::filesystem::path& from) {
    const HANDLE in = ::CreateFileW(from.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (in == INVALID_HANDLE_VALUE) return ::GetLastError() == ERROR_FILE_NOT_FOUND;
    std::vector<char> buffer(64 * 1024);
    bool ok = true;
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(in, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr)) {
            ok = false;
            break;
        }
        if (got == 0) break;
        if (!WriteAll(to, buffer.data(), got)) {
            ok = false;
            break;
        }
    }
    const DWORD saved = ::GetLastError();
    ::CloseHandle(in);
    ::SetLastError(saved);
    return ok;
}

// True when `path` names the very file `held` is open on.
bool Names(HANDLE held, const std::filesystem::path& path) {
    const HANDLE named = ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (named == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION a{};
    BY_HANDLE_FILE_INFORMATION b{};
    const bool same = ::GetFileInformationByHandle(held, &a) &&
                      ::GetFileInformationByHandle(named, &b) &&
                      a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
                      a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
    ::CloseHandle(named);
    return same;
}

// A name that exists, or that refuses to be looked at (a file another writer
// is deleting: it keeps its name until the last handle on it is closed).
bool Taken(const std::filesystem::path& path) {
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES ||
           ::GetLastError() == ERROR_ACCESS_DENIED;
}

// Opens and locks the companion file; see the POSIX branch for why the name
// is checked again once the lock is held.
HANDLE LockCompanion(const std::filesystem::path& companion) {
    const auto deadline = std::chrono::steady_clock::now() + kLockPatience;
    for (;;) {
        const HANDLE file =
            ::CreateFileW(companion.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, kShareAll,
                          nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            const DWORD error = ::GetLastError();
            const bool passing =
                (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION) &&
                Taken(companion);
            if (!passing || std::chrono::steady_clock::now() >= deadline) {
                ::SetLastError(error);
                return INVALID_HANDLE_VALUE;
            }
        } else {
            if (companionOpened != nullptr) companionOpened(companion);
            OVERLAPPED at{};
            at.OffsetHigh = kLockOffsetHigh;
            if (::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                             &at)) {
                if (Names(file, companion)) return file;
            } else if (::GetLastError() != ERROR_LOCK_VIOLATION) {
                const DWORD error = ::GetLastError();
                ::CloseHandle(file);
                ::SetLastError(error);
                return INVALID_HANDLE_VALUE;
            }
            ::CloseHandle(file);  // and with it the lock
            if (std::chrono::steady_clock::now() >= deadline) {
                ::SetLastError(WAIT_TIMEOUT);
                return INVALID_HANDLE_VALUE;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Runs `step` until it succeeds, fails otherwise than by another program's
// handle, or the patience is over. Returns 0 or the last error.
template <typename Step>
DWORD WhileOpenElsewhere(Step step) {
    const auto deadline = std::chrono::steady_clock::now() + kOpenPatience;
    for (;;) {
        if (step()) return 0;
        const DWORD error = ::GetLastError();
        if ((error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED &&
             error != ERROR_LOCK_VIOLATION) ||
            std::chrono::steady_clock::now() >= deadline) {
            return error != 0 ? error : ERROR_GEN_FAILURE;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

}  // namespace

int ReplaceWithAppended(const std::filesystem::path& path, std::string_view bytes, bool replace) {
    const std::filesystem::path target = WrittenPath(path);
    const std::filesystem::path companion = CompanionPath(target);
    const HANDLE file = LockCompanion(companion);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        return static_cast<int>(error != 0 ? error : ERROR_GEN_FAILURE);
    }

    // Looked at under the lock: another writer may have created the file
    // while this one waited.
    DWORD error = 0;
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    const bool existed = attributes != INVALID_FILE_ATTRIBUTES;
    const bool readOnly = existed && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    bool unmarked = false;  // the read-only mark taken off for the replacement
    if (existed && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        error = windows_error::kDirectoryNotSupported;
    } else if (existed && (attributes & FILE_ATTRIBUTE_DEVICE) != 0) {
        error = ERROR_BAD_FILE_TYPE;
    } else if (readOnly && !replace) {
        error = ERROR_ACCESS_DENIED;  // a file the teacher made read-only is not written behind
                                      // their back
    } else if (existed) {
        // Results not kept: the old file goes as a deleted one would, read-only or not.
        if (readOnly) {
            unmarked = ::SetFileAttributesW(target.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
        }
        // Whoever holds the file without letting it be replaced is found now,
        // before anything is written.
        error = WhileOpenElsewhere([&target] {
            const HANDLE probe = ::CreateFileW(target.c_str(), DELETE, kShareAll, nullptr,
                                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (probe == INVALID_HANDLE_VALUE) return false;
            ::CloseHandle(probe);
            return true;
        });
    }
    if (error == 0) {
        bool ok = ::SetFilePointer(file, 0, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER &&
                  ::SetEndOfFile(file);
        if (ok && existed && !replace) ok = CopyInto(file, target);
        if (ok) ok = WriteAll(file, bytes.data(), bytes.size());
        if (ok) ok = ::FlushFileBuffers(file);
        if (!ok) error = ::GetLastError() != 0 ? ::GetLastError() : ERROR_WRITE_FAULT;
    }
    if (error == 0) {
        error = WhileOpenElsewhere([&] {
            return ::MoveFileExW(companion.c_str(), target.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        });
        // The companion was made in the same folder, and the file let itself be opened for
        // deletion: what still refuses is a program that holds it open, even one that shares it.
        if (existed && error == ERROR_ACCESS_DENIED) error = ERROR_SHARING_VIOLATION;
    }
    if (error == 0) {
        // Marked after the rename, never on the companion: a companion left
        // read-only by a killed writer would lock every later writer out.
        if (existed && (attributes & kKeptAttributes) != 0) {
            ::SetFileAttributesW(target.c_str(),
                                 (attributes & kKeptAttributes) | FILE_ATTRIBUTE_ARCHIVE);
        }
    } else {
        if (unmarked) ::SetFileAttributesW(target.c_str(), attributes);
        // Still ours, under our lock: gone when the handle is closed.
        FILE_DISPOSITION_INFO disposition{};
        disposition.DeleteFile = TRUE;
        ::SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
    }
    ::CloseHandle(file);
    return static_cast<int>(error);
}

#endif

std::string AppendWhole(const std::filesystem::path& path, std::string_view bytes, WriteMode mode) {
    const int error = ReplaceWithAppended(path, bytes, mode == WriteMode::Replace);
    return error == 0 ? std::string() : WriteReason(error);
}

}  // namespace umnikon
