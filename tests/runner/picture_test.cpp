// The picture area and the full-size window on real widgets.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include "engine/pictures/picture_content.h"
#include "runner/main_window.h"
#include "runner/runner_style.h"
#include "runner/twips.h"
#include "support/qt_app.h"

namespace umnikon {
namespace {

using testing::Harness;
using testing::MakeContent;
using testing::Register;
using testing::WithPictures;

// Every pixel of the picture has a colour of its own.
QRgb PatternAt(int x, int y) {
    return qRgb(x % 256, y % 256, (x / 256) * 64 + (y / 256) * 16);
}

Picture PatternPng(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.setPixel(x, y, PatternAt(x, y));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {width, height, std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
}

// The test's start picture is 700 x 500 pixels: larger than the area both ways.
QuizContent ContentWithLargeStartPicture() {
    QuizContent content = WithPictures(MakeContent(), {{PictureStore::Test_GraW, 0, 700, 500},
                                                       {PictureStore::Test_GraO, 1, 100, 100}});
    content.SetPicture(PictureStore::Test_GraW, 0, PatternPng(700, 500));
    content.SetPicture(PictureStore::Test_GraO, 1, PatternPng(100, 100));
    return content;
}

class PictureView : public ::testing::Test {
  protected:
    PictureView() : h(ContentWithLargeStartPicture()) {
        testing::App();
        h.Start({{6, 1}, {18, 1}});
        window = std::make_unique<MainWindow>(h.engine());
        window->show();
        QTest::qWait(10);
        area = window->findChild<QWidget*>("Picture_T");
    }
    QWidget* FullSizeWindow() const { return window->findChild<QWidget*>("Test_GraO"); }

    Harness h;
    std::unique_ptr<MainWindow> window;
    QWidget* area = nullptr;
};

TEST_F(PictureView, ScrollingChangesWhatTheAreaPaints) {
    ASSERT_NE(area, nullptr);
    // At 96 dots per inch a pixel is the 15 twips the engine counts with.
    ASSERT_EQ(TwipsToPixels(1440, window->dpi()), 96);
    const QImage before = area->grab().toImage();
    auto* bar = window->findChild<QScrollBar*>("HScroll_T");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->maximum(), 700 * 15 - 3400);
    bar->setValue(750);  // 50 pixels to the right
    EXPECT_EQ(h.engine().model().HScroll_T.value, 750);
    const QImage after = area->grab().toImage();
    EXPECT_NE(before, after);
    // Beside the bars (10 pixels wide) the area shows the picture from the scrolled position.
    for (const QPoint p : {QPoint(100, 100), QPoint(20, 200), QPoint(200, 20)}) {
        EXPECT_EQ(before.pixel(p), PatternAt(p.x() - 10, p.y() - 10)) << p.x() << "," << p.y();
        EXPECT_EQ(after.pixel(p), PatternAt(p.x() - 10 + 50, p.y() - 10)) << p.x() << "," << p.y();
    }
}

TEST_F(PictureView, AClickOpensTheFullSizeWindow) {
    ASSERT_NE(area, nullptr);
    QWidget* full = FullSizeWindow();
    ASSERT_NE(full, nullptr);
    EXPECT_FALSE(full->isVisible());
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(full->isVisible());
    EXPECT_TRUE(full->isWindow());
    EXPECT_EQ(full->windowTitle(), "Максимален размер награфиката");
    // The whole picture, unscaled.
    QWidget* picture = full->findChild<QWidget*>("Grafika_0");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), QSize(700, 500));
    const QImage shown = picture->grab().toImage();
    EXPECT_EQ(shown.pixel(650, 450), PatternAt(650, 450));

    // Closing it by its frame is noted, so the next sync does not bring it back.
    full->close();
    EXPECT_FALSE(h.engine().model().fullSize.visible);
    window->SyncFromModel();
    EXPECT_FALSE(full->isVisible());
}

TEST_F(PictureView, TheKeyboardScrollsThePictureAndOpensItWhole) {
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The area follows the information box in the tab chain.
    auto* info = window->findChild<QWidget*>("Text_otg_7");
    info->setFocus();
    QTest::keyClick(info, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), area);

    const auto& m = h.engine().model();
    const int hStep = m.HScroll_T.smallChange;  // a tenth of the range: 710 twips
    const int vStep = m.VScroll_T.smallChange;
    ASSERT_GT(hStep, 0);
    QTest::keyClick(area, Qt::Key_Right);
    QTest::keyClick(area, Qt::Key_Down);
    EXPECT_EQ(m.HScroll_T.value, hStep);
    EXPECT_EQ(m.VScroll_T.value, vStep);
    EXPECT_EQ(window->findChild<QScrollBar*>("HScroll_T")->value(), hStep);
    // The area paints from the scrolled position, beside the bars (10 pixels wide).
    const QImage shown = area->grab().toImage();
    const int dx = TwipsToPixels(hStep, window->dpi());
    const int dy = TwipsToPixels(vStep, window->dpi());
    EXPECT_EQ(shown.pixel(100, 100), PatternAt(100 - 10 + dx, 100 - 10 + dy));
    QTest::keyClick(area, Qt::Key_Left);
    QTest::keyClick(area, Qt::Key_Up);
    EXPECT_EQ(m.HScroll_T.value, 0);
    EXPECT_EQ(m.VScroll_T.value, 0);
    QTest::keyClick(area, Qt::Key_Left);  // already at the start
    EXPECT_EQ(m.HScroll_T.value, 0);
    QTest::keyClick(area, Qt::Key_End);
    EXPECT_EQ(m.HScroll_T.value, m.HScroll_T.max);
    EXPECT_EQ(m.VScroll_T.value, m.VScroll_T.max);
    QTest::keyClick(area, Qt::Key_Home);
    EXPECT_EQ(m.HScroll_T.value, 0);
    EXPECT_EQ(m.VScroll_T.value, 0);

    // Enter opens the whole picture, as a click does; so does a screen reader's press.
    QWidget* full = FullSizeWindow();
    QTest::keyClick(area, Qt::Key_Return);
    EXPECT_TRUE(full->isVisible());
    full->close();
    QAccessibleInterface* image = QAccessible::queryAccessibleInterface(area);
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->actionInterface(), nullptr);
    image->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(full->isVisible());
    full->close();
}

TEST_F(PictureView, AnEnlargedWindowDrawsThePictureOnceWholeBesideTheBars) {
    ASSERT_NE(area, nullptr);
    // Four times the design size: the area (4 x 3400 twips) is larger than the picture.
    window->resize(window->width() * 4, window->height() * 4);
    QTest::qWait(10);
    ASSERT_GT(area->width(), 720);
    ASSERT_GT(area->height(), 520);
    const auto& m = h.engine().model();
    const int left = TwipsToPixels(m.VScroll_T.geometry.width, window->dpi());
    const int top = TwipsToPixels(m.HScroll_T.geometry.height, window->dpi());
    EXPECT_EQ(window->findChild<QScrollBar*>("VScroll_T")->width(), left) << "the bars grew";
    const QImage shown = area->grab().toImage();
    for (const QPoint p : {QPoint(0, 0), QPoint(350, 250), QPoint(699, 499), QPoint(5, 480)}) {
        EXPECT_EQ(shown.pixel(left + p.x(), top + p.y()), PatternAt(p.x(), p.y()))
            << p.x() << "," << p.y();
    }
    // Beyond the picture, and in the corner the bars leave free, the area shows its own colour,
    // not a second piece of the picture.
    for (const QPoint p :
         {QPoint(left + 705, top + 10), QPoint(left + 10, top + 505), QPoint(2, 2)}) {
        EXPECT_EQ(QColor(shown.pixel(p)), QColor(65, 0, 0)) << p.x() << "," << p.y();
    }
}

TEST_F(PictureView, ARevealRunsOnTheViewsTimerToItsEnd) {
    QuizRun& e = h.engine();
    Register(e);
    window->SyncFromModel();
    QTest::mouseClick(window->findChild<QRadioButton*>("Otgowor_1"), Qt::LeftButton);
    QTest::mouseClick(window->findChild<QPushButton*>("cmdTest_2"), Qt::LeftButton);
    ASSERT_TRUE(e.model().Timer2.enabled);
    EXPECT_FALSE(e.model().Timer1.enabled);
    EXPECT_FALSE(area->isEnabled());
    // The ticks take about five seconds in all; the limit only keeps a fault from hanging.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !e.model().Timer2.enabled; }, 60000));
    EXPECT_EQ(e.state().revealStep, 101);
    EXPECT_TRUE(e.model().Timer1.enabled);
    EXPECT_TRUE(area->isEnabled());
    // The whole explanation picture is in place: its pixel beside the bars.
    const QImage shown = area->grab().toImage();
    EXPECT_EQ(shown.pixel(60, 60), PatternAt(50, 50));
}

// A picture is decoded by the format its first bytes name, so that Qt need not ask every image
// plugin; whatever the format, and for bytes of no known format, the picture is the same.
// Whether one of Qt's image plugins has been loaded into this process.
bool AnImagePluginIsLoaded() {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// Qt asks every image plugin about a picture before its own PNG reader, unless it is told the
// format alone; and every menu bar reads an icon from a picture file. A start that loads no
// plugin is a start that does neither.
TEST(PictureFormats, TheWindowOpensWithItsPictureAndLoadsNoImagePlugin) {
    if (AnImagePluginIsLoaded()) GTEST_SKIP() << "an earlier test in this process loaded one";
    InstallRunnerStyle();
    // A picture of the sample test, larger than the area: the area shows its top left corner.
    QFile file(UMNIKON_SOURCE_DIR "/quizzes/qz_land/pictures/q02_rivers.png");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    QuizContent content = WithPictures(MakeContent(), {{PictureStore::Test_GraW, 0, 700, 500}});
    content.SetPicture(PictureStore::Test_GraW, 0,
                       {700, 500, std::vector<std::uint8_t>(png.begin(), png.end())});
    Harness h(std::move(content));
    h.Start({{6, 1}, {18, 1}});
    MainWindow window(h.engine());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget* area = window.findChild<QWidget*>("Picture_T");
    ASSERT_NE(area, nullptr);
    const QImage shown = area->grab().toImage();
    EXPECT_FALSE(AnImagePluginIsLoaded());
    // Beside the bars (10 pixels wide), the picture as Qt reads it any way.
    const QImage picture = QImage::fromData(png).convertToFormat(shown.format());
    for (const QPoint p : {QPoint(40, 40), QPoint(120, 90), QPoint(200, 150)})
        EXPECT_EQ(shown.pixel(p), picture.pixel(p - QPoint(10, 10))) << p.x() << "," << p.y();
    // The overflow button of the menu bar has its icon all the same.
    EXPECT_FALSE(QApplication::style()
                     ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                     .pixmap(10, 10)
                     .isNull());
}

TEST(PictureFormats, ArePickedByTheirFirstBytes) {
    testing::App();
    QImage image(23, 17, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 10, y * 10, 128));
    }
    auto encoded = [&image](const char* format) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(image.save(&buffer, format)) << format;
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    };
    // Qt writes no GIF; the packer's fixture has one.
    QFile gifFile(UMNIKON_SOURCE_DIR "/tests/fixtures/quizzes/good/pictures/e3.gif");
    ASSERT_TRUE(gifFile.open(QIODevice::ReadOnly));
    const QByteArray gifBytes = gifFile.readAll();
    const QImage gifImage = QImage::fromData(gifBytes);
    ASSERT_FALSE(gifImage.isNull());

    struct Case {
        const char* format;
        std::vector<std::uint8_t> bytes;
        QSize size;
        bool lossless;
    };
    const std::vector<Case> cases = {
        {"PNG", encoded("PNG"), image.size(), true},
        {"JPG", encoded("JPG"), image.size(), false},
        {"BMP", encoded("BMP"), image.size(), true},
        {"GIF", std::vector<std::uint8_t>(gifBytes.begin(), gifBytes.end()), gifImage.size(),
         false},
    };
    QuizContent content = MakeContent();
    for (std::size_t slot = 0; slot < cases.size(); ++slot) {
        EXPECT_STREQ(EncodedPictureFormat(cases[slot].bytes), cases[slot].format);
        content.SetPicture(
            PictureStore::Test_GraO, static_cast<int>(slot),
            {cases[slot].size.width(), cases[slot].size.height(), cases[slot].bytes});
    }
    EXPECT_EQ(EncodedPictureFormat({}), nullptr);
    EXPECT_EQ(EncodedPictureFormat({'<', 's', 'v', 'g'}), nullptr);
    EXPECT_EQ(EncodedPictureFormat({0x89, 'P', 'N'}), nullptr);  // cut short

    PictureCache cache(content);
    for (std::size_t slot = 0; slot < cases.size(); ++slot) {
        const QPixmap* pixmap =
            cache.Get({static_cast<int>(PictureStore::Test_GraO), static_cast<int>(slot)});
        ASSERT_NE(pixmap, nullptr) << cases[slot].format;
        EXPECT_EQ(pixmap->size(), cases[slot].size) << cases[slot].format;
        if (cases[slot].lossless) {
            EXPECT_EQ(pixmap->toImage().pixel(5, 7), image.pixel(5, 7)) << cases[slot].format;
        }
    }
}

}  // namespace
}  // namespace umnikon
