/*
 * Reads a test source and its defaults files, parses each as TOML and compiles the result into one
 * QuizContent. CompileQuiz reads the files from disk and passes their texts to CompileQuizTexts.
 * That function parses the defaults in order, then the source, and keeps for each shared section
 * the last table that named it, so the source's own table wins. CompileTest then runs on the
 * source, and each shared section's compiler runs on its chosen table; a section chosen from no
 * file is reported. All problems go to the diagnostics, and content is returned only when
 * diagnostics.Failed() is false after every step has run.
 */
#include "pack/quiz_compiler.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <list>
#include <map>
#include <sstream>
#include <string>

#include "base/files.h"
#include "tool_common/toml_text.h"

namespace umnikon::pack {

namespace {

using SectionCompiler = std::function<void(const toml::table&, Diagnostics&, QuizContent&)>;

// Ties a top-level key of a source or defaults file to the function that compiles its table.
struct SharedSection {
    std::string_view name;
    SectionCompiler compile;
};

// The order here is the order in which the compilers run and missing sections are reported. The
// key lookup in CompileQuizTexts matches file keys against these names.
const SharedSection kSharedSections[] = {
    {"appearance", CompileAppearance},
    {"classes", CompileClasses},
    {"reveal", CompileReveal},
};

// Gives nothing for a path that is not a regular file, cannot be opened, or hits a read error. An
// existing empty file gives an empty string, not nothing.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

}  // namespace

std::optional<toml::table> ParseSource(const SourceText& source, Diagnostics& diagnostics) {
    const auto outside = tools::NonAsciiOutsideStrings(source.text);
    for (const auto& place : outside) {
        // Maps the scanner's kind to its message: NonAscii to OutsideQuotes, TableName to
        // TableName, and any other kind to EscapedLetter.
        const Say what = place.kind == tools::OutsideQuotes::Kind::NonAscii    ? Say::OutsideQuotes
                         : place.kind == tools::OutsideQuotes::Kind::TableName ? Say::TableName
                                                                               : Say::EscapedLetter;
        diagnostics.ErrorAt(source.name, place.line, place.column, what, {place.word});
    }
    // Every such place is reported before returning, so a text with several stray letters lists
    // them all in one run.
    if (!outside.empty()) return std::nullopt;
    // toml::parse throws parse_error on bad syntax. The error is reported at the region the parser
    // names, and the text yields nothing.
    try {
        return toml::parse(source.text, source.name);
    } catch (const toml::parse_error& error) {
        diagnostics.Error(error.source(), Say::TomlSyntax, {std::string(error.description())});
    }
    return std::nullopt;
}

std::optional<QuizContent> CompileQuizTexts(const SourceText& sourceText,
                                            const std::filesystem::path& folder,
                                            const std::vector<SourceText>& defaults,
                                            const PictureLoader& loadPicture,
                                            Diagnostics& diagnostics) {
    // Parsed files stay alive while their nodes are used.
    std::list<toml::table> files;
    // The winning table of each shared section.
    std::map<std::string_view, const toml::table*> chosen;
    // In a defaults file, every key that is not a shared section is an error. In the source,
    // `test` and `question` are also allowed. A shared key whose value is not a table is reported
    // and skipped, so an earlier file's choice stands. With defaults a and b plus the source all
    // giving [classes], the source's table is the one compiled.
    auto take = [&](const toml::table& file, bool isSource) {
        for (const auto& entry : file) {
            const toml::key& key = entry.first;
            const toml::node& node = entry.second;
            const auto* shared =
                std::find_if(std::begin(kSharedSections), std::end(kSharedSections),
                             [&key](const auto& s) { return s.name == key.str(); });
            if (shared == std::end(kSharedSections)) {
                if (!isSource) {
                    diagnostics.Error(key.source(), Say::UnknownSectionInDefaults,
                                      {std::string(key.str())});
                } else if (key.str() != "test" && key.str() != "question") {
                    diagnostics.Error(key.source(), Say::UnknownSection, {std::string(key.str())});
                }
                continue;
            }
            if (!node.is_table()) {
                diagnostics.Error(node.source(), Say::SectionNotTable, {std::string(key.str())});
                continue;
            }
            // Holds a pointer into a table owned by `files` or by `source`. std::list keeps
            // element addresses fixed as later files are added, which a reallocating vector would
            // not.
            chosen[shared->name] = node.as_table();
        }
    };
    // A defaults file that fails to parse is reported and skipped, and the source is still
    // compiled, so its own errors are listed too.
    for (const SourceText& file : defaults) {
        if (auto parsed = ParseSource(file, diagnostics)) {
            take(files.emplace_back(std::move(*parsed)), false);
        }
    }
    auto source = ParseSource(sourceText, diagnostics);
    // Without a parsed source there is nothing to compile: no section runs.
    if (!source) {
        return std::nullopt;
    }
    take(*source, true);

    QuizContent content;
    // Runs on the source alone. [test] and [[question]] are never taken from defaults.
    CompileTest(*source, folder, loadPicture, diagnostics, content);
    for (const SharedSection& shared : kSharedSections) {
        if (const auto found = chosen.find(shared.name); found != chosen.end()) {
            shared.compile(*found->second, diagnostics, content);
        } else {
            // A section that no file supplied is reported against the source file, since only the
            // source can add it.
            diagnostics.FileError(sourceText.name, Say::MissingSharedSection,
                                  {std::string(shared.name)});
        }
    }
    // Checked once, after every section has run, so one run reports all problems before the
    // content is dropped.
    if (diagnostics.Failed()) {
        return std::nullopt;
    }
    return content;
}

std::optional<QuizContent> CompileQuiz(const QuizInputs& inputs, const PictureLoader& loadPicture,
                                       Diagnostics& diagnostics) {
    const auto source = ReadText(inputs.source);
    if (!source) {
        // An unreadable source stops the run before any defaults file is read.
        diagnostics.FileError(PathToUtf8(inputs.source), Say::SourceUnreadable);
        return std::nullopt;
    }
    std::vector<SourceText> defaults;
    for (const auto& path : inputs.defaults) {
        // An unreadable defaults file is reported, and the remaining files are still read and
        // used.
        if (auto text = ReadText(path)) {
            defaults.push_back({PathToUtf8(path), std::move(*text)});
        } else {
            diagnostics.FileError(PathToUtf8(path), Say::DefaultsUnreadable);
        }
    }
    // Pictures are resolved relative to the source's own folder, never to a defaults file's
    // folder.
    return CompileQuizTexts({PathToUtf8(inputs.source), *source}, inputs.source.parent_path(),
                            defaults, loadPicture, diagnostics);
}

}  // namespace umnikon::pack
