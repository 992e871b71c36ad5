/*
 * Writes each output to a temporary file beside its final place, and renames the temporaries only
 * after all of them are complete. Any failure removes the temporaries, and RemoveOutputs clears
 * earlier outputs after a failed run.
 */
#include "pack/output_files.h"

#include <cerrno>
#include <fstream>

namespace umnikon::pack {

namespace {

// Appends ".tmp" to the whole name: out/X.exe becomes out/X.exe.tmp.
std::filesystem::path TemporaryFor(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

}  // namespace

void RemoveOutputs(const std::vector<std::filesystem::path>& paths) {
    for (const auto& path : paths) {
        std::error_code ignored;
        // Errors are ignored, because a file that does not exist is already the wanted result.
        std::filesystem::remove(path, ignored);
        std::filesystem::remove(TemporaryFor(path), ignored);
    }
}

std::optional<WriteFailure> WriteOutputs(const std::vector<OutputFile>& outputs) {
    namespace fs = std::filesystem;
    // Removes the temporary of every output, including those not yet begun, so none is left
    // whichever file failed.
    auto fail = [&](const fs::path& path, std::error_code error) {
        for (const OutputFile& output : outputs) {
            std::error_code ignored;
            fs::remove(TemporaryFor(output.path), ignored);
        }
        return WriteFailure{path, error};
    };
    for (const OutputFile& output : outputs) {
        std::error_code error;
        if (output.path.has_parent_path()) {
            fs::create_directories(output.path.parent_path(), error);
            if (error) return fail(output.path, error);
        }
        const fs::path temporary = TemporaryFor(output.path);
        // Cleared so that an errno left by an earlier call is not reported; when nothing set it,
        // io_error is used instead.
        errno = 0;
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) {
            return fail(output.path, errno != 0 ? std::error_code(errno, std::generic_category())
                                                : std::make_error_code(std::errc::io_error));
        }
        for (const auto& part : output.parts) {
            file.write(reinterpret_cast<const char*>(part.data()),
                       static_cast<std::streamsize>(part.size()));
        }
        file.close();
        if (!file) {
            return fail(output.path, errno != 0 ? std::error_code(errno, std::generic_category())
                                                : std::make_error_code(std::errc::io_error));
        }
        if (output.executable) {
            using fs::perms;
            fs::permissions(temporary,
                            perms::owner_all | perms::group_read | perms::group_exec |
                                perms::others_read | perms::others_exec,
                            error);
            if (error) return fail(output.path, error);
        }
    }
    // Renaming starts only after every temporary is fully written and closed.
    for (const OutputFile& output : outputs) {
        std::error_code error;
        fs::rename(TemporaryFor(output.path), output.path, error);
        if (error) return fail(output.path, error);
    }
    return std::nullopt;
}

}  // namespace umnikon::pack
