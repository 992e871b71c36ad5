// The anchors of the start-up benchmark, built with the same flags as the runner:
//   startup_anchor bare    a QMainWindow alone
//   startup_anchor label   a QMainWindow with one QLabel of text (which starts the font system)
// Both at the quiz window's design size. The benchmark preloads first_frame_hook into them as
// into the quiz, so all three are timed and ended the same way.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    QApplication app(argc, argv);
    QMainWindow window;
    if (std::strcmp(argv[1], "label") == 0) {
        auto* label = new QLabel(QString::fromUtf8("Тест по география: въпрос 1 от 20"));
        window.setCentralWidget(label);
    } else if (std::strcmp(argv[1], "bare") != 0) {
        return 2;
    }
    window.resize(792, 574);
    window.show();
    return app.exec();
}
