/*
 * Each output is first written to a ".tmp" file beside it, and the temporaries are renamed over
 * the final paths only after all of them are complete. On any failure RemoveOutputs deletes the
 * final path and the temporary of every output, including outputs that were already renamed.
 */
#include "output_files.h"

#include <fstream>
#include <system_error>

namespace umnikon::quizc {

namespace {

std::filesystem::path TemporaryFor(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

}  // namespace

void RemoveOutputs(const std::vector<std::filesystem::path>& paths) {
    for (const auto& path : paths) {
        // Removal errors are ignored, including a file that does not exist.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        std::filesystem::remove(TemporaryFor(path), ignored);
    }
}

bool WriteOutputs(const std::vector<OutputFile>& outputs, std::string& why) {
    std::vector<std::filesystem::path> paths;
    for (const OutputFile& output : outputs) {
        paths.push_back(output.path);
    }
    auto fail = [&](const std::filesystem::path& path, const std::string& reason) {
        why = path.string() + ": " + reason;
        RemoveOutputs(paths);
        return false;
    };
    for (const OutputFile& output : outputs) {
        std::error_code error;
        if (output.path.has_parent_path()) {
            std::filesystem::create_directories(output.path.parent_path(), error);
            if (error) {
                return fail(output.path, error.message());
            }
        }
        std::ofstream file(TemporaryFor(output.path), std::ios::binary | std::ios::trunc);
        file.write(output.bytes.data(), static_cast<std::streamsize>(output.bytes.size()));
        file.close();
        // The check comes after close, so it also catches a failure to flush the buffered bytes,
        // as well as a failure to open or to write.
        if (!file) {
            return fail(output.path, "cannot write the file");
        }
    }
    // Renaming starts only after every temporary is written, so a write failure never reaches this
    // loop.
    for (const OutputFile& output : outputs) {
        std::error_code error;
        std::filesystem::rename(TemporaryFor(output.path), output.path, error);
        if (error) {
            return fail(output.path, error.message());
        }
    }
    return true;
}

}  // namespace umnikon::quizc
