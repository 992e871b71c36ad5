// umnikon-settings: the teacher's tool for the per-test settings file.
//   umnikon-settings write <description.toml> <output.CFG> [--test PROGRAM|TEST.toml]
//   umnikon-settings print <file.CFG>
//   umnikon-settings results-folder
// Messages are in Bulgarian; --english anywhere on the line gives them in English.

#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "base/results_folder.h"
#include "formats/settings_file.h"
#include "formats/settings_writer.h"
#include "settings_tool/toml_description.h"
#include "settings_tool/warnings.h"
#include "tool_common/utf8_command_line.h"

namespace umnikon::settings_tool {
namespace {

// Exit codes as the help text states them: 1 for errors in the input or a failed write, and 2 for
// a wrong command line; 0 means success.
constexpr int kBadInput = 1;
constexpr int kUsage = 2;

// The chosen message language and the arguments after the command name, which is the form every
// command receives.
struct Context {
    Language language;
    std::vector<std::string_view> args;
};

int Usage(const Context& context) {
    std::cerr << Text(context.language, Say::Usage);
    return kUsage;
}

// Reads and checks the description, reports every error and stops with nothing written, prints the
// warnings, then writes the file; description errors and a failed write both end in exit 1.
int Write(const Context& context) {
    const Language language = context.language;
    std::vector<std::string_view> files;
    std::optional<std::filesystem::path> testFile;
    for (std::size_t i = 0; i < context.args.size(); ++i) {
        // --test takes the next argument as the test; a --test at the very end is kept as a plain
        // argument, and a second --test replaces the first.
        if (context.args[i] == "--test" && i + 1 < context.args.size()) {
            testFile = PathFromUtf8(context.args[++i]);
        } else {
            files.push_back(context.args[i]);
        }
    }
    // The two plain arguments are the source and then the output, so "write a.toml A.CFG --test X"
    // gives source a.toml and output A.CFG.
    if (files.size() != 2) return Usage(context);
    const std::filesystem::path source = PathFromUtf8(files[0]);
    const std::filesystem::path output = PathFromUtf8(files[1]);

    ReadResult read = ReadDescription(source, language);
    std::optional<TargetTest> test;
    if (testFile) {
        if (auto name = TestShortNameOf(*testFile)) {
            test = TargetTest{*testFile, *name};
        } else {
            // A test with no short name found joins the description's errors, so it alone stops
            // the write and counts in the failure total.
            read.errors.push_back(testFile->string() + ": " + Text(language, Say::Error) + ": " +
                                  Text(language, Say::TestNameUnknown));
        }
    }
    auto failed = [&](int errors) {
        std::cerr << Text(language, Say::Failed, {tools::ErrorCount(errors, language)}) << "\n";
        return kBadInput;
    };
    // Errors end the command before the warnings and the write, so a faulty description never
    // produces a file.
    if (!read.errors.empty()) {
        for (const std::string& error : read.errors) std::cerr << error << "\n";
        return failed(static_cast<int>(read.errors.size()));
    }
    for (const std::string& warning : Warnings(read.description, source, output, test, language)) {
        std::cerr << warning << "\n";
    }
    // Any exception from building or writing the file is reported with its text and counts as one
    // error.
    try {
        WriteSettingsFileAtomically(output, BuildSettingsFile(read.description));
    } catch (const std::exception& error) {
        std::cerr << PathToUtf8(output) << ": " << Text(language, Say::Error) << ": "
                  << Text(language, Say::CannotWrite, {PathToUtf8(output), error.what()}) << "\n";
        return failed(1);
    }
    std::cout << Text(language, Say::Written, {PathToUtf8(output)}) << "\n";
    return 0;
}

// Prints a settings file as TOML description text; a missing file, or one whose length is not a
// multiple of 48, is refused with exit 1.
int Print(const Context& context) {
    if (context.args.size() != 1) return Usage(context);
    const Language language = context.language;
    const std::filesystem::path path = PathFromUtf8(context.args[0]);
    switch (CheckSettingsFile(path)) {
        case SettingsCheck::Missing:
            std::cerr << Text(language, Say::Error) << ": "
                      << Text(language, Say::PrintCannotRead, {PathToUtf8(path)}) << "\n";
            return kBadInput;
        case SettingsCheck::BadLength:
            std::cerr << Text(language, Say::Error) << ": "
                      << Text(language, Say::PrintBadLength, {PathToUtf8(path)}) << "\n";
            return kBadInput;
        case SettingsCheck::Ok:
            break;
    }
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    // The records as stored, so that writing the printed text gives the same file.
    const SettingsFile settings = ParseSettingsRecords(bytes, "");
    std::cout << Text(language, Say::PrintHeader, {PathToUtf8(path.filename())}) << "\n"
              << PrintDescription(DescribeSettingsFile(settings), language);
    return 0;
}

// Where a test program started from the current folder looks for its settings
// file and writes its results.
int ResultsFolder(const Context& context) {
    // Takes no arguments; giving any is a command-line error.
    if (!context.args.empty()) return Usage(context);
    std::cout << PathToUtf8(PlatformResultsFolder()) << "\n";
    return 0;
}

// Extra arguments are ignored, and the help text ends in its own newline.
int Help(const Context& context) {
    std::cout << Text(context.language, Say::Help);
    return 0;
}

// A command runs only when argv[1] equals its name exactly, so write works but WRITE is unknown;
// --help and -h share one function.
struct Command {
    std::string_view name;
    int (*run)(const Context& context);
};

// Further commands join this table.
constexpr Command kCommands[] = {
    {"write", Write}, {"print", Print}, {"results-folder", ResultsFolder},
    {"--help", Help}, {"-h", Help},
};

}  // namespace
}  // namespace umnikon::settings_tool

// Chooses the message language, picks the command by its name and passes it the remaining
// arguments.
int main(int argc, char** argv) {
    using namespace umnikon::settings_tool;
    umnikon::tools::Utf8CommandLine line(argc, argv);
    argc = line.argc();
    argv = line.argv();
    // Taken before the command name is read, so the language is known for every message, the usage
    // included.
    const bool english = umnikon::tools::TakeEnglishFlag(argc, argv);
    Context context{english ? Language::English : Language::Bulgarian, {}};
    // With no command name there is only the usage, and the exit code is 2.
    if (argc < 2) return Usage(context);
    const std::string_view name = argv[1];
    context.args.assign(argv + 2, argv + argc);
    for (const Command& command : kCommands) {
        if (command.name == name) return command.run(context);
    }
    // An unknown name gets its own message and then the usage, so the exit code is 2.
    std::cerr << Text(context.language, Say::UnknownCommand, {std::string(name)}) << "\n";
    return Usage(context);
}
