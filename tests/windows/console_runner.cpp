// A console stand-in for the runner where the Qt runner is not built (the Windows cross build):
// packed with a test like the runner, it reads the test attached to its own file, starts the
// engine on the platform's results folder (\TEST\ of the current drive on Windows), prints every
// box the engine shows, registers a student when start-up passes, and ends as the program ends.
// The build packs the test fixtures with it for the engine tests, and CTest starts it under Wine.

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

#include "base/files.h"
#include "base/results_folder.h"
#include "engine/run/quiz_run.h"
#include "formats/packed_program.h"
#include "support/fakes.h"

namespace {

using namespace umnikon;

std::filesystem::path OwnFile() {
#ifdef _WIN32
    std::wstring buffer(32768, L'\0');
    const DWORD length =
        ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    buffer.resize(length);
    return buffer;
#else
    return std::filesystem::read_symlink("/proc/self/exe");
#endif
}

class PrintingPrompter : public Prompter {
  public:
    Answer Show(const Message& message) override {
        std::cout << "box " << static_cast<int>(message.code) << ":";
        for (const std::string& line : message.lines) std::cout << " | " << line;
        std::cout << "\n";
        return Answer::No;
    }
};

}  // namespace

int main() {
#ifdef _WIN32
    ::SetConsoleOutputCP(CP_UTF8);
#endif
    const std::filesystem::path self = OwnFile();
    PackedContent packed = LoadPackedContent(self);
    PrintingPrompter prompter;
    if (packed.status != PackedStatus::Ok) {
        prompter.Show(PackedContentMessage(packed.status, PathToUtf8(self)));
        return 1;
    }
    const std::filesystem::path folder = PlatformResultsFolder();
    std::cout << "test " << packed.content.ShortName() << ", " << packed.content.QuestionCount()
              << " questions, results folder " << PathToUtf8(folder) << "\n";

    SystemClock clock;
    SystemRandom random;
    FixedFonts fonts;
    EnginePorts ports;
    ports.prompter = &prompter;
    ports.clock = &clock;
    ports.random = &random;
    ports.fonts = &fonts;
    QuizRun engine(std::move(packed.content), folder, ports);
    engine.Form_Load();
    if (engine.ended()) {
        std::cout << "ended at start-up\n";
        return 0;
    }
    engine.Text_Dru_Change(0, "Ученик");
    engine.klas_Change(0, " 5");
    engine.klas_Change(1, "10а");
    engine.cmdTest_Click(0);
    std::cout << "started, question " << engine.state().currentQuestion << "\n";
    return 0;
}
