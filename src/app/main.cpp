#include <QApplication>

#include "app/results_folder.h"
#include "content/embedded_bundle.h"
#include "content/test_content.h"
#include "run/test_nach.h"
#include "widgets/main_window.h"
#include "widgets/qt_ports.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    using namespace umnikon;

    TestContent content = TestContent::FromBundle({kEmbeddedBundle, kEmbeddedBundleSize});
    QtPrompter prompter;
    SystemClock clock;
    SystemRandom random;
    QtFontSource fonts;
    EnginePorts ports;
    ports.prompter = &prompter;
    ports.clock = &clock;
    ports.random = &random;
    ports.fonts = &fonts;

    Test_Nach engine(std::move(content), PlatformResultsFolder(), ports);
    engine.Form_Load();
    if (engine.ended()) return 0;

    MainWindow window(engine);
    prompter.SetParent(&window);
    window.show();
    if (engine.ended()) return 0;
    return app.exec();
}
