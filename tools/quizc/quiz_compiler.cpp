/*
 * Parses the defaults files in the given order and then the test source, and records for each
 * shared section the last table that names it. It compiles the test part, plus the one chosen
 * table for each shared section, into a single TestContent. Errors go to the diagnostics and
 * compilation goes on where it can, so one run reports as many problems as possible. The content
 * is returned only when no error was reported. Parsed defaults are kept in a std::list because its
 * elements never move, and `chosen` holds pointers into them.
 */
#include "quiz_compiler.h"

#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <string>

namespace umnikon::quizc {

namespace {

using SectionCompiler = std::function<void(const toml::table&, Diagnostics&, TestContent&)>;

struct SharedSection {
    std::string_view name;
    SectionCompiler compile;
};

// The order here sets the order in which sections are compiled and in which missing sections are
// reported.
const SharedSection kSharedSections[] = {
    {"appearance", CompileAppearance},
    {"classes", CompileClasses},
    {"reveal", CompileReveal},
};

// A syntax error becomes one diagnostic at the place the parser reports, and the file yields
// nothing.
std::optional<toml::table> Parse(const std::filesystem::path& file, Diagnostics& diagnostics) {
    try {
        return toml::parse_file(file.string());
    } catch (const toml::parse_error& error) {
        diagnostics.Error(error.source(), error.description());
    }
    return std::nullopt;
}

}  // namespace

std::optional<TestContent> CompileQuiz(const QuizInputs& inputs, const PictureLoader& loadPicture,
                                       Diagnostics& diagnostics) {
    if (!std::filesystem::is_regular_file(inputs.source)) {
        diagnostics.FileError(inputs.source.string(), "cannot read the test source");
        return std::nullopt;
    }
    // Parsed files stay alive while their nodes are used.
    std::list<toml::table> files;
    // The winning table of each shared section.
    std::map<std::string_view, const toml::table*> chosen;
    // Besides the shared sections, a source may hold only [test] and [question], while a defaults
    // file may hold shared sections alone. Each call overwrites the entry in `chosen`. With
    // defaults A then B and then the source, a [classes] in the source therefore wins over both.
    auto take = [&](const toml::table& file, bool isSource) {
        for (const auto& [key, node] : file) {
            const auto* shared =
                std::find_if(std::begin(kSharedSections), std::end(kSharedSections),
                             [&](const auto& s) { return s.name == key.str(); });
            if (shared == std::end(kSharedSections)) {
                if (!isSource) {
                    diagnostics.Error(key.source(), "unknown section `" + std::string(key.str()) +
                                                        "` in a defaults file");
                } else if (key.str() != "test" && key.str() != "question") {
                    diagnostics.Error(key.source(),
                                      "unknown section `" + std::string(key.str()) + "`");
                }
                continue;
            }
            if (!node.is_table()) {
                diagnostics.Error(node.source(), "`" + std::string(key.str()) +
                                                     "` must be a table: [" +
                                                     std::string(key.str()) + "]");
                continue;
            }
            chosen[shared->name] = node.as_table();
        }
    };
    // A defaults file that is missing or does not parse is reported and skipped, so the remaining
    // files are still checked.
    for (const auto& path : inputs.defaults) {
        if (!std::filesystem::is_regular_file(path)) {
            diagnostics.FileError(path.string(), "cannot read the defaults file");
            continue;
        }
        if (auto parsed = Parse(path, diagnostics)) {
            take(files.emplace_back(std::move(*parsed)), false);
        }
    }
    auto source = Parse(inputs.source, diagnostics);
    if (!source) {
        return std::nullopt;
    }
    take(*source, true);

    TestContent content;
    CompileTest(*source, inputs.source.parent_path(), loadPicture, diagnostics, content);
    for (const SharedSection& shared : kSharedSections) {
        if (const auto found = chosen.find(shared.name); found != chosen.end()) {
            shared.compile(*found->second, diagnostics, content);
        } else {
            diagnostics.FileError(inputs.source.string(),
                                  "no section [" + std::string(shared.name) +
                                      "]: give it in the test source or in a --defaults file");
        }
    }
    if (diagnostics.Failed()) {
        return std::nullopt;
    }
    return content;
}

}  // namespace umnikon::quizc
