/*
 * Starts the quiz program: it reads the test bundle built into the program, builds the engine on
 * the platform's results folder with the Qt ports, and runs its Form_Load before any window
 * exists. The engine can end during loading or while the window is shown; each check then returns
 * 0 without entering the event loop.
 */
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <exception>

#include "app/results_folder.h"
#include "content/embedded_bundle.h"
#include "content/test_content.h"
#include "run/test_nach.h"
#include "widgets/main_window.h"
#include "widgets/qt_ports.h"
#include "widgets/translations.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    using namespace umnikon;
    InstallQtTranslations();

    TestContent content;
    try {
        content = TestContent::FromBundle({kEmbeddedBundle, kEmbeddedBundleSize});
    } catch (const std::exception& error) {
        // Only a broken build can get here; say so instead of crashing.
        QMessageBox::critical(nullptr, "Умникон",
                              QString("Съдържанието на теста е повредено и тестът не може да "
                                      "започне.\n%1")
                                  .arg(error.what()));
        return 1;
    }
    ProgramPorts program;

    // The content is moved into the engine, so `content` must not be used after this line.
    Test_Nach engine(std::move(content), PlatformResultsFolder(), program.ports);
    engine.Form_Load();
    if (engine.ended()) return 0;

    MainWindow window(engine);
    // The ports get the window as their parent only once the window exists, which is why this
    // follows its construction.
    program.SetParent(&window);
    window.show();
    // Showing the window can end the engine, so the end is checked again before the event loop
    // starts.
    if (engine.ended()) return 0;
    return app.exec();
}
