// quizc: compiles a test source and the shared defaults into a content bundle and the C++
// source that embeds it in a quiz executable.
//
//   quizc --defaults A.toml [--defaults B.toml] --source test.toml
//         [--bundle out.bundle] [--cpp out.cpp]
//
// Without outputs it only checks the source. Exit code 0 on success, 1 when the source has
// errors (each printed as FILE:LINE:COLUMN: error: reason), 2 on a wrong command line.

#include <QCoreApplication>
#include <iostream>
#include <string>
#include <string_view>

#include "embedded_source.h"
#include "output_files.h"
#include "picture_file.h"
#include "quiz_compiler.h"

namespace {

constexpr std::string_view kUsage =
    "usage: quizc --defaults FILE [--defaults FILE ...] --source TEST.toml "
    "[--bundle OUT.bundle] [--cpp OUT.cpp]\n";

struct Options {
    umnikon::quizc::QuizInputs inputs;
    std::filesystem::path bundle;
    std::filesystem::path cpp;
};

bool ParseArguments(int argc, char* argv[], Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (i + 1 >= argc) {
            return false;
        }
        const std::filesystem::path value = argv[++i];
        if (name == "--defaults") {
            options.inputs.defaults.push_back(value);
        } else if (name == "--source") {
            options.inputs.source = value;
        } else if (name == "--bundle") {
            options.bundle = value;
        } else if (name == "--cpp") {
            options.cpp = value;
        } else {
            return false;
        }
    }
    return !options.inputs.source.empty();
}

std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

}  // namespace

int main(int argc, char* argv[]) {
    Options options;
    if (!ParseArguments(argc, argv, options)) {
        std::cerr << kUsage;
        return 2;
    }
    // Image format plugins (JPEG, GIF) are found through the application object.
    QCoreApplication application(argc, argv);

    std::vector<std::filesystem::path> outputs;
    for (const auto& path : {options.bundle, options.cpp}) {
        if (!path.empty()) {
            outputs.push_back(path);
        }
    }
    umnikon::quizc::Diagnostics diagnostics(std::cerr);
    const auto content =
        umnikon::quizc::CompileQuiz(options.inputs, umnikon::quizc::LoadPictureFile, diagnostics);
    if (!content) {
        umnikon::quizc::RemoveOutputs(outputs);
        std::cerr << "quizc: " << diagnostics.ErrorCount() << " error(s); nothing written\n";
        return 1;
    }
    const std::vector<std::uint8_t> bundle = content->ToBundle();
    std::vector<umnikon::quizc::OutputFile> files;
    if (!options.bundle.empty()) {
        files.push_back({options.bundle, std::string(bundle.begin(), bundle.end())});
    }
    if (!options.cpp.empty()) {
        files.push_back({options.cpp, umnikon::quizc::EmbeddedBundleSource(
                                          bundle, OneLine(options.inputs.source.string()))});
    }
    std::string why;
    if (!umnikon::quizc::WriteOutputs(files, why)) {
        std::cerr << "quizc: " << why << '\n';
        return 1;
    }
    return 0;
}
