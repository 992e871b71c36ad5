#include <QApplication>

#include "content/embedded_bundle.h"
#include "content/test_content.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    auto content = umnikon::TestContent::FromBundle(
        {umnikon::kEmbeddedBundle, umnikon::kEmbeddedBundleSize});
    (void)content;
    return 0;
}
