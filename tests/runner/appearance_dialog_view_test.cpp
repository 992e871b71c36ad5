/*
 * Tests the appearance dialog against a start-up list of 40 strings. Each test opens the dialog on
 * its own copy of the list and finds widgets by object name. It checks sliders, labels, colours,
 * font lists, the preview field and menu actions, and then what saving or closing leaves in the
 * list. Colours in the list are numbers with red in the low byte: 1984018 = 18 + 70·256 +
 * 30·65536, which the preview shows as QColor(18, 70, 30).
 */
#include "runner/appearance_dialog_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <memory>

#include "runner/twips.h"

namespace umnikon {
namespace {

AppearanceList StartUpList() {
    AppearanceList list = {"Times New Roman",
                           "",
                           "12",
                           "65",
                           "65",
                           "0",
                           "0",
                           "1984018",
                           "18",
                           "70",
                           "30",
                           "13553353",
                           "201",
                           "206",
                           "206",
                           "32833",
                           "65",
                           "128",
                           "0",
                           "Verdana",
                           "Times New Roman",
                           "Arial"};
    // Pads the 22 given entries to 40; the Run test compares the saved size with this.
    for (int i = 0; i < 18; ++i) list.emplace_back();
    return list;
}

class AppearanceDialogViewTest : public ::testing::Test {
  protected:
    // Saving writes back into this member list, which SaveWritesTheListAndAccepts reads
    // afterwards.
    void SetUp() override { dialog.Open(list); }

    template <typename T>
    T* Find(const char* name) {
        // A missing name is recorded as a failure naming the widget, and nullptr is returned.
        T* widget = dialog.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString Text(const char* label) { return Find<QLabel>(label)->text(); }
    // An invalid QColor is returned when the widget does not fill its background, so an unpainted
    // widget never equals an expected colour.
    QColor Background(const char* name) {
        QWidget* widget = Find<QWidget>(name);
        return widget->autoFillBackground() ? widget->palette().color(widget->backgroundRole())
                                            : QColor();
    }

    // Declared before the dialog, so the list is built before the dialog and outlives it.
    AppearanceList list = StartUpList();
    AppearanceDialogView dialog;
};

TEST_F(AppearanceDialogViewTest, OpeningShowsTheStartUpLook) {
    EXPECT_EQ(dialog.windowTitle(), "Формиране на цвят/избор на шрифт");
    EXPECT_EQ(Find<QSlider>("Slider1_0")->value(), 65);
    EXPECT_EQ(Find<QSlider>("Slider1_1")->value(), 0);
    EXPECT_EQ(Text("Label_ST_0"), "65");
    // 65 is 0x41, so the label shows both forms.
    EXPECT_EQ(Text("Label_Cv_3"), "Цвят в 10/16-тичен код = 65 /H41");
    EXPECT_TRUE(Find<QRadioButton>("Option1_0")->isChecked());
    EXPECT_EQ(Background("picColor"), QColor(65, 0, 0));
    // 32833 = 65 + 128·256, so the option shows red 65 and green 128.
    EXPECT_EQ(Background("Option1_3"), QColor(65, 128, 0));
    EXPECT_EQ(Background("Cwiat_client"), QColor(65, 0, 0));

    auto* sizes = Find<QListWidget>("List_font_1");
    ASSERT_NE(sizes->currentItem(), nullptr);
    EXPECT_EQ(sizes->currentItem()->text(), "12");
    auto* fonts = Find<QListWidget>("List_font_0");
    // Only three font names are listed, and "Arial" comes first although it is the last name in
    // the list.
    ASSERT_EQ(fonts->count(), 3);
    EXPECT_EQ(fonts->item(0)->text(), "Arial");
    EXPECT_EQ(fonts->currentItem()->text(), "Times New Roman");

    auto* sample = Find<QLineEdit>("Text_Cv_0");
    EXPECT_EQ(sample->text(), "Шрифт");
    EXPECT_EQ(sample->font().pointSizeF(), 12.0);
    EXPECT_EQ(sample->palette().color(QPalette::Base), QColor(18, 70, 30));
    // 13553353 = 201 + 206·256 + 206·65536.
    EXPECT_EQ(sample->palette().color(QPalette::Text), QColor(201, 206, 206));
    EXPECT_EQ(Find<QSlider>("Slider1_2")->toolTip(), "Промяна на стойн остта на синята съставка ");

    QAction* danni = Find<QAction>("mnu_Danni");
    EXPECT_FALSE(danni->isEnabled());
    EXPECT_EQ(Find<QAction>("mnu_zapis")->text(), "Запис");
}

TEST_F(AppearanceDialogViewTest, ControlsStandAtTheirDesignPlaces) {
    const double dpi = dialog.logicalDpiX();
    const QRect g = Find<QWidget>("List_font_1")->geometry();
    EXPECT_EQ(g.x(), TwipsToPixels(4080, dpi));
    EXPECT_EQ(g.width(), TwipsToPixels(735, dpi));
    EXPECT_EQ(Find<QWidget>("Cwiat_client")->width(), TwipsToPixels(5550, dpi));
}

TEST_F(AppearanceDialogViewTest, UserSliderMoveMixesAndPreviews) {
    // Choosing this option loads the red part of 1984018, which is 18, into the first slider.
    QTest::mouseClick(Find<QRadioButton>("Option1_1"), Qt::LeftButton);
    EXPECT_EQ(Find<QSlider>("Slider1_0")->value(), 18);
    auto* blue = Find<QSlider>("Slider1_2");
    QTest::keyClick(blue, Qt::Key_End);
    EXPECT_EQ(blue->value(), 255);
    EXPECT_EQ(Text("Label_ST_2"), "255");
    // 16729618 = 18 + 70·256 + 255·65536, which is FF4612 in hex.
    EXPECT_EQ(Text("Label_Cv_3"), "Цвят в 10/16-тичен код = 16729618 /HFF4612");
    EXPECT_EQ(Find<QLineEdit>("Text_Cv_0")->palette().color(QPalette::Base), QColor(18, 70, 255));
    EXPECT_EQ(Background("picColor"), QColor(18, 70, 255));
    // The client colour keeps its start-up value because it belongs to another option.
    EXPECT_EQ(Background("Cwiat_client"), QColor(65, 0, 0));
    EXPECT_EQ(dialog.Engine().Copy()[7], 16729618);
}

TEST_F(AppearanceDialogViewTest, SaveWritesTheListAndAccepts) {
    Find<QListWidget>("List_font_1")->setCurrentRow(6);  // "14"
    QTest::keyClick(Find<QSlider>("Slider1_0"), Qt::Key_Home);
    Find<QAction>("mnu_zapis")->trigger();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The Home key put the first slider at 0, and the saved list shows 0 in its first entries.
    EXPECT_EQ(list[0], "0");
    EXPECT_EQ(list[1], "Times New Roman");
    EXPECT_EQ(list[2], "14");
    EXPECT_EQ(list[3], "0");
    EXPECT_EQ(list[4], "0");
    EXPECT_EQ(list[19], "Verdana");
}

TEST_F(AppearanceDialogViewTest, RunReturnsTrueOnSaveAndFalseOnCancel) {
    auto pressLater = [](const char* action) {
        // A zero-delay timer fires once Run's modal loop is running, and then presses the action
        // in the active modal dialog.
        QTimer::singleShot(0, [action] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            modal->findChild<QAction*>(action)->trigger();
        });
    };

    AppearanceList cancelled = StartUpList();
    pressLater("mnu_Otkaz");
    EXPECT_FALSE(AppearanceDialogView::Run(nullptr, cancelled));
    // Cancelling leaves the caller's list exactly as it was.
    EXPECT_EQ(cancelled, StartUpList());

    AppearanceList saved = StartUpList();
    pressLater("mnu_zapis");
    EXPECT_TRUE(AppearanceDialogView::Run(nullptr, saved));
    EXPECT_EQ(saved[0], "0");
    EXPECT_EQ(saved[1], "Times New Roman");
    // Saving writes into the list without changing its length of 40.
    EXPECT_EQ(saved.size(), StartUpList().size());
}

TEST_F(AppearanceDialogViewTest, ClosingOtherwiseWritesNothing) {
    QTest::keyClick(Find<QSlider>("Slider1_0"), Qt::Key_Home);
    dialog.reject();  // the window's close button or Escape
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Even after a slider change, a rejected dialog leaves the list equal to the start-up list.
    EXPECT_EQ(list, StartUpList());
}

}  // namespace
}  // namespace umnikon
