// umnikon-results: the class results of Umnikon tests. With --xlsx or --csv it
// writes the exports and ends; otherwise it opens the window on the files and
// folders given.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <iostream>

#ifdef _WIN32
#include <windows.h>
#endif

#include "class_results/core/texts.h"
#include "class_results/export/command_line.h"
#include "class_results/window/results_window.h"
#include "tool_common/utf8_command_line.h"

int main(int argc, char* argv[]) {
    using namespace umnikon::results;
    umnikon::tools::Utf8CommandLine utf8(argc, argv);
    std::vector<std::string> arguments(utf8.argv() + 1, utf8.argv() + utf8.argc());
    const CommandLine line = ParseCommandLine(arguments);
    if (!line.error.empty()) {
        std::cerr << text::kErrorPrefix << line.error << "\n";
        return 2;
    }
    if (line.help) {
        std::cout << text::kUsage;
        return 0;
    }
    // The exports need no display.
    if (line.Exports()) return RunExports(line, std::cout, std::cerr);

#ifdef _WIN32
    // Started from Explorer the program gets a console of its own, which the window does not
    // need; started from a command prompt it shares that one and leaves it alone.
    DWORD processes[2];
    if (::GetConsoleProcessList(processes, 2) == 1) ::FreeConsole();
#endif
    QApplication app(argc, argv);
    // Qt's own boxes and file dialogs in Bulgarian too ("Отказ", "Име на файла").
    QLocale::setDefault(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(), "qtbase", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }
    QApplication::setApplicationName(text::kProgram);
    QApplication::setApplicationVersion(UMNIKON_VERSION);
    ResultsWindow window;
    window.show();
    window.Load(line.inputs);
    return app.exec();
}
