/*
 * Builds the CSV text of chosen runs and writes files whole. WriteWhole writes the bytes to a name
 * from TemporaryBeside in the same folder, and PutInPlace renames that over the target; each
 * returns an empty string on success, else the system's reason, and removes the temporary file on
 * failure.
 */
#include "class_results/core/export_files.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "base/files.h"
#include "class_results/core/system_reason.h"

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace umnikon::results {
namespace {

int ProcessId() {
#ifdef _WIN32
    return ::_getpid();
#else
    return static_cast<int>(::getpid());
#endif
}

// Quoted only when needed, with inner quotes doubled: a"b becomes "a""b".
std::string CsvField(const std::string& value) {
    if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
    std::string quoted = "\"";
    for (char c : value) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

std::string RunsCsv(const ClassResults& results, const std::vector<const Run*>& runs) {
    std::string csv = "\xEF\xBB\xBF";
    const int columns = static_cast<int>(RunColumn::Count);
    for (int c = 0; c < columns; ++c) {
        if (c > 0) csv += ',';
        csv += CsvField(Heading(static_cast<RunColumn>(c)));
    }
    csv += "\r\n";
    for (const Run* run : runs) {
        for (int c = 0; c < columns; ++c) {
            if (c > 0) csv += ',';
            csv += CsvField(CellText(RunCell(results, *run, static_cast<RunColumn>(c))));
        }
        csv += "\r\n";
    }
    return csv;
}

std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
    // The process id and an atomic counter give different names across processes and across calls
    // and threads in one process.
    static std::atomic<int> counter{0};
    auto name = PathToUtf8(path.filename());
    return path.parent_path() / PathFromUtf8("." + name + "." + std::to_string(ProcessId()) + "." +
                                             std::to_string(counter++) + ".tmp");
}

std::string PutInPlace(const std::filesystem::path& temporary, const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (!ec) return {};
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return SystemReason(ec);
}

std::string WriteWhole(const std::filesystem::path& path, std::string_view bytes) {
    const auto temporary = TemporaryBeside(path);
    // Cleared so that a failed open reports its own error, not a stale one.
    errno = 0;
    std::FILE* f = OpenFile(temporary, "wb");
    if (f == nullptr) return SystemReason(errno);
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    int error = errno;
    // A close failure counts only when the write succeeded, so the first error is the one
    // reported.
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return SystemReason(error);
    }
    return PutInPlace(temporary, path);
}

}  // namespace umnikon::results
