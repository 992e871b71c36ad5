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

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    using namespace umnikon;

    TestContent content;
    try {
        content = TestContent::FromBundle({kEmbeddedBundle, kEmbeddedBundleSize});
    } catch (const std::exception& error) {
        // Only a broken build can get here; say so instead of crashing.
        QMessageBox::critical(nullptr, "Умникон",
                              QString("Съдържанието на теста е повредено и тестът не може да "
                                      "започне.\n%1").arg(error.what()));
        return 1;
    }
    QtPrompter prompter;
    SystemClock clock;
    SystemRandom random;
    QtFontSource fonts;
    QtAppearanceDialog appearanceDialog;
    EnginePorts ports;
    ports.prompter = &prompter;
    ports.clock = &clock;
    ports.random = &random;
    ports.fonts = &fonts;
    ports.appearanceDialog = &appearanceDialog;
    // Content pictures are measured in pixels; the window works in twips of this screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInchX() : 0.0;
    ports.twipsPerPixel = 1440.0 / (dpi > 0 ? dpi : 96.0);

    Test_Nach engine(std::move(content), PlatformResultsFolder(), ports);
    engine.Form_Load();
    if (engine.ended()) return 0;

    MainWindow window(engine);
    prompter.SetParent(&window);
    appearanceDialog.SetParent(&window);
    window.show();
    if (engine.ended()) return 0;
    return app.exec();
}
