// umnikon-pack: makes the program of one test from its source, without a compiler.
//
//   umnikon-pack TEST.toml -o FOLDER     writes FOLDER/<short name> (".exe" on Windows)
//
// The program is a copy of the runner `umnikon` with the test's content bundle attached after
// it (src/content/packed_program.h). See Say::Help in messages.cpp for every option. Exit code
// 0 on success, 1 when the source has errors or nothing could be written, 2 on a wrong command
// line.

#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "formats/packed_program.h"
#include "formats/program_signature.h"
#include "pack/output_files.h"
#include "pack/packing.h"
#include "pack/picture_file.h"
#include "pack/quiz_compiler.h"
#include "tool_common/utf8_command_line.h"

namespace umnikon::pack {
namespace {

// Exit codes returned by Run; success is 0.
constexpr int kFailed = 1;
constexpr int kUsage = 2;
// Used as the file name in FileError reports that concern the tool itself rather than a place in
// the source.
constexpr std::string_view kTool = "umnikon-pack";

// Everything the command line gave; an empty path means that option was not given.
struct Options {
    QuizInputs inputs;
    // Set by any --defaults, so that Run replaces the installed shared sections only when none was
    // given. inputs.defaults alone cannot tell this, because Run fills it later.
    bool defaultsGiven = false;
    std::filesystem::path folder;  // -o
    std::filesystem::path as;      // --as
    std::filesystem::path bundle;  // --bundle
    std::filesystem::path runner;  // --runner
    bool check = false;
    bool help = false;
};

// Returns false on any usage error, and then Run prints the usage and exits 2. The errors are: a
// second source, an option without the value after it, an unknown option, both -o and --as, or a
// command that would do nothing. For example `t.toml --check` passes, but `t.toml` alone fails. A
// repeated value option keeps its last value, except --defaults, which collects every file in the
// given order.
bool ParseArguments(int argc, char* argv[], Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (name == "-h" || name == "--help") {
            options.help = true;
            continue;
        }
        if (name == "--check") {
            options.check = true;
            continue;
        }
        if (!name.starts_with("-")) {
            if (!options.inputs.source.empty()) return false;
            options.inputs.source = PathFromUtf8(argv[i]);
            continue;
        }
        if (i + 1 >= argc) return false;
        const std::filesystem::path value = PathFromUtf8(argv[++i]);
        if (name == "-o" || name == "--output") {
            options.folder = value;
        } else if (name == "--as") {
            options.as = value;
        } else if (name == "--bundle") {
            options.bundle = value;
        } else if (name == "--runner") {
            options.runner = value;
        } else if (name == "--defaults") {
            options.inputs.defaults.push_back(value);
            options.defaultsGiven = true;
        } else {
            return false;
        }
    }
    // Help needs no source, but it is honoured only when every earlier argument parsed, since the
    // loop returns false at the first error.
    if (options.help) return true;
    const bool writesProgram = !options.folder.empty() || !options.as.empty();
    if (!options.folder.empty() && !options.as.empty()) return false;
    return !options.inputs.source.empty() &&
           (writesProgram || options.check || !options.bundle.empty());
}

// Reads the whole file. Returns nullopt when the file cannot be opened or a read fails; an empty
// file gives an empty vector, not nullopt.
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    // The error_code overload does not throw. A path that does not exist yet, such as a program
    // about to be made, gives false.
    return std::filesystem::equivalent(a, b, error) && !error;
}

// Turns a write error into text for the user. English uses the system's own message, while
// Bulgarian names the common causes itself and falls back to the system message for the rest.
std::string Reason(Language language, const std::error_code& error) {
    if (language == Language::English) return error.message();
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
        return "няма право за запис там";
    }
    if (error == std::errc::no_space_on_device) return "няма място на диска";
    if (error == std::errc::read_only_file_system) return "дискът е само за четене";
    if (error == std::errc::no_such_file_or_directory) return "папката не съществува";
    if (error == std::errc::is_a_directory) return "там има папка със същото име";
    if (error == std::errc::text_file_busy) return "програмата е пусната в момента";
    return error.message();
}

// Parses the command line, reads the runner, compiles the source into a bundle, then writes the
// program, the bundle or both. Every failure after parsing goes through `failed`, which removes
// the build outputs and prints the error count.
int Run(int argc, char* argv[], Language language) {
    Options options;
    if (!ParseArguments(argc, argv, options)) {
        std::cerr << Text(language, Say::Usage) << '\n';
        return kUsage;
    }
    if (options.help) {
        std::cout << Text(language, Say::Help);
        return 0;
    }
    Diagnostics diagnostics(std::cerr, language);
    const std::filesystem::path self = PackerFile(argv[0]);
    // Unlike the check in ParseArguments, --check wins here: with it no runner is read and no
    // program is written, even when -o or --as was given.
    const bool writesProgram = !options.check && (!options.folder.empty() || !options.as.empty());

    // The runner first: its problems are reported together with those of the source.
    std::vector<std::uint8_t> runner;
    if (writesProgram) {
        if (options.runner.empty()) options.runner = RunnerBeside(self);
        if (!std::filesystem::exists(options.runner)) {
            diagnostics.FileError(kTool, Say::RunnerMissing, {PathToUtf8(options.runner)});
        } else if (auto bytes = ReadBytes(options.runner)) {
            // A signature would not hold over the test attached after it: the runner's goes,
            // and the packed program can be signed on its own.
            runner = WithoutSignature(std::move(*bytes));
            // A runner that already carries a bundle would give a program holding two, so any
            // status other than NoTest is reported.
            if (FindPackedBundle(runner).status != PackedStatus::NoTest) {
                diagnostics.FileError(kTool, Say::RunnerHasTest, {PathToUtf8(options.runner)});
            }
        } else {
            diagnostics.FileError(
                kTool, Say::RunnerUnreadable,
                {PathToUtf8(options.runner),
                 language == Language::English ? "read error" : "грешка при четене"});
        }
    }
    // Installed sections are looked up beside the packer only when no --defaults was given.
    if (!options.defaultsGiven) options.inputs.defaults = InstalledDefaults(self);

    // Outputs for builds are removed when a run fails, so that a build never goes on with a
    // stale one; a teacher's earlier program in the -o folder is left as it was.
    std::vector<std::filesystem::path> buildOutputs;
    // Under --check both entries are empty paths, so a check run never deletes a file.
    for (const auto& path : {options.check ? std::filesystem::path() : options.as,
                             options.check ? std::filesystem::path() : options.bundle}) {
        if (!path.empty()) buildOutputs.push_back(path);
    }
    auto failed = [&] {
        RemoveOutputs(buildOutputs);
        std::cerr << Text(language, Say::Failed,
                          {tools::ErrorCount(diagnostics.ErrorCount(), language)})
                  << '\n';
        return kFailed;
    };

    const PictureReader pictures;
    const auto content = CompileQuiz(
        options.inputs, [&pictures](const auto& file) { return pictures.Load(file); }, diagnostics);
    // CompileQuiz can return content after errors were reported; a missing result or a failed
    // diagnostics stops the run either way.
    if (!content || diagnostics.Failed()) return failed();
    const std::vector<std::uint8_t> bundle = content->ToBundle();
    // Checked before the --check return, so a check also reports a test that is too large to pack.
    if (bundle.size() > kMaxBundleBytes) {
        diagnostics.FileError(
            PathToUtf8(options.inputs.source), Say::BundleTooBig,
            {tools::ByteSize(bundle.size(), language), tools::ByteSize(kMaxBundleBytes, language)});
        return failed();
    }
    if (options.check) {
        std::cout << Text(language, Say::Checked) << '\n';
        return 0;
    }

    std::vector<OutputFile> files;
    const PackedParts around = PartsAround(bundle);
    std::filesystem::path program;
    if (writesProgram) {
        // --as gives the exact file. Otherwise the name comes from the test's short name inside
        // the -o folder: folder out and short name X give out/X, or out/X.exe on Windows.
        program = options.as.empty() ? options.folder / ProgramFileName(*content) : options.as;
        // Writing over the runner or over the packer itself would destroy a tool the next run
        // needs, so either target is refused before anything is written.
        for (const auto& taken : {options.runner, self}) {
            if (SameFile(program, taken)) {
                diagnostics.FileError(kTool, Say::WouldOverwriteRunner, {PathToUtf8(taken)});
                return failed();
            }
        }
        // The parts are spans into runner, around and bundle, so these must stay unchanged until
        // WriteOutputs returns. Their order, runner, header, bundle and trailer, is the packed
        // layout.
        files.push_back({program, {runner, around.header, bundle, around.trailer}, true});
    }
    if (!options.bundle.empty()) files.push_back({options.bundle, {bundle}, false});
    if (const auto failure = WriteOutputs(files)) {
        diagnostics.FileError(kTool, Say::CannotWrite,
                              {PathToUtf8(failure->path), Reason(language, failure->error)});
        return failed();
    }
    if (!program.empty()) {
        // The reported size is the sum of the parts written, not a size read back from the disk.
        const std::uintmax_t size =
            runner.size() + around.header.size() + bundle.size() + around.trailer.size();
        std::cout << Text(language, Say::Written,
                          {PathToUtf8(program), tools::ByteSize(size, language)})
                  << '\n';
    }
    if (!options.bundle.empty()) {
        std::cout << Text(language, Say::BundleWritten, {PathToUtf8(options.bundle)}) << '\n';
    }
    return 0;
}

}  // namespace
}  // namespace umnikon::pack

int main(int argc, char* argv[]) {
    using namespace umnikon;
    tools::Utf8CommandLine line(argc, argv);
    // The language is chosen from the UTF-8 arguments before Run, so even a usage error is printed
    // in that language.
    const bool english = tools::TakeEnglishFlag(line.argc(), line.argv());
    return pack::Run(line.argc(), line.argv(),
                     english ? tools::Language::English : tools::Language::Bulgarian);
}
