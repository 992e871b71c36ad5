// umnikon-settings: the teacher's tool for the per-test settings file.
//   umnikon-settings write <description.toml> <output.CFG>
//   umnikon-settings print <file.CFG>
//   umnikon-settings results-folder

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string_view>
#include <variant>
#include <vector>

#include "app/results_folder.h"
#include "settings/settings_file.h"
#include "settings/settings_writer.h"
#include "toml_description.h"

namespace umnikon::settings_tool {
namespace {

// Exit codes: 1 for a description or file that cannot be used, 2 for a wrong command line, and 0
// for success.
constexpr int kBadInput = 1;
constexpr int kUsage = 2;

// Printing the usage and returning kUsage together lets every command answer a wrong argument
// count with `return Usage();`.
int Usage() {
    std::cerr << "usage:\n"
                 "  umnikon-settings write <description.toml> <output.CFG>\n"
                 "  umnikon-settings print <file.CFG>\n"
                 "  umnikon-settings results-folder\n";
    return kUsage;
}

// This only warns, and the file is still written. Each grade's threshold is compared with the one
// before it, so thresholds 50, 50, 70 warn about grade 2, counting from 1.
void WarnAboutFallingThresholds(const SettingsDescription& description) {
    for (std::size_t i = 1; i < description.grades.size(); ++i) {
        if (description.grades[i].first <= description.grades[i - 1].first) {
            std::cerr << "warning: grade " << i + 1 << " has a threshold that does not rise above"
                      << " the one before; the grade lookup expects rising thresholds\n";
        }
    }
}

int Write(const std::vector<std::string_view>& args) {
    if (args.size() != 2) return Usage();
    // ReadDescription yields either a problem text or the description. When it is the text, it is
    // printed and nothing is written.
    const auto read = ReadDescription(args[0]);
    if (const auto* problem = std::get_if<std::string>(&read)) {
        std::cerr << "error: " << *problem << "\n";
        return kBadInput;
    }
    const auto& description = std::get<SettingsDescription>(read);
    WarnAboutFallingThresholds(description);
    try {
        // Failures while building or writing the file arrive as exceptions and are reported with
        // the same exit code as a bad description.
        WriteSettingsFileAtomically(args[1], BuildSettingsFile(description));
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << "\n";
        return kBadInput;
    }
    return 0;
}

int Print(const std::vector<std::string_view>& args) {
    if (args.size() != 1) return Usage();
    const std::filesystem::path path(args[0]);
    // The length is checked before reading, so only files whose length is a multiple of 48 reach
    // the record parser.
    switch (CheckSettingsFile(path)) {
        case SettingsCheck::Missing:
            std::cerr << "error: " << path.string() << ": cannot read the file\n";
            return kBadInput;
        case SettingsCheck::BadLength:
            std::cerr << "error: " << path.string()
                      << ": not a settings file (its length is not a multiple of 48)\n";
            return kBadInput;
        case SettingsCheck::Ok:
            break;
    }
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    // The records as stored, so that writing the printed text gives the same file.
    const SettingsFile settings = ParseSettingsRecords(bytes, "");
    // The heading is a TOML comment, so the printed text stays a description that the write
    // command can read back.
    std::cout << "# Settings read from " << path.filename().string() << "\n"
              << PrintDescription(DescribeSettingsFile(settings));
    return 0;
}

// Where a test program started from the current folder looks for its settings
// file and writes its results.
int ResultsFolder(const std::vector<std::string_view>& args) {
    if (!args.empty()) return Usage();
    std::cout << PlatformResultsFolder().string() << "\n";
    return 0;
}

// Each command receives only the arguments after its name, checks their count itself and returns
// the process exit code.
struct Command {
    std::string_view name;
    int (*run)(const std::vector<std::string_view>& args);
};

// Further commands join this table.
constexpr Command kCommands[] = {
    {"write", Write},
    {"print", Print},
    {"results-folder", ResultsFolder},
};

}  // namespace
}  // namespace umnikon::settings_tool

int main(int argc, char** argv) {
    using namespace umnikon::settings_tool;
    if (argc < 2) return Usage();
    const std::string_view name = argv[1];
    // argv[1] is the command, so the arguments start at argv + 2 and are empty when the command is
    // given alone.
    const std::vector<std::string_view> args(argv + 2, argv + argc);
    for (const Command& command : kCommands) {
        if (command.name == name) return command.run(args);
    }
    std::cerr << "unknown command \"" << name << "\"\n";
    return Usage();
}
