// The runner: one program for every test. The test it runs is attached to its own file by
// umnikon-pack; a runner without one, or with a cut or damaged one, says so and ends.

#include <QApplication>
#include <QDir>
#include <filesystem>
#include <iostream>

#include "base/results_folder.h"
#include "engine/run/quiz_run.h"
#include "formats/packed_program.h"
#include "runner/main_window.h"
#include "runner/qt_ports.h"
#include "runner/runner_style.h"
#include "runner/translations.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    using namespace umnikon;
    InstallQtTranslations();
    InstallRunnerStyle();

    const QString self = QCoreApplication::applicationFilePath();
    PackedContent packed = LoadPackedContent(std::filesystem::path(self.toStdU16String()));
    ProgramPorts program;
    if (packed.status != PackedStatus::Ok) {
        const Message message =
            PackedContentMessage(packed.status, QDir::toNativeSeparators(self).toStdString());
        // Also on the terminal, for whoever started it from one.
        for (const std::string& line : message.lines) std::cerr << line << '\n';
        std::cerr << '(' << packed.detail << ")\n";
        program.prompter.Show(message);
        return 1;
    }

    QuizRun engine(std::move(packed.content), PlatformResultsFolder(), program.ports);
    engine.Form_Load();
    if (engine.ended()) return 0;

    MainWindow window(engine);
    program.SetParent(&window);
    window.show();
    if (engine.ended()) return 0;
    return app.exec();
}
