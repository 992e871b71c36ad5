/*
 * Checks the window model that DesignWindowModel returns, before any quiz run has changed it. The
 * first test walks every control from AllControls and looks each one up by ObjectName in a table
 * of expected text and tooltip. It counts the matches, so a listed name that no control reports
 * makes the final size check fail. It then checks the menu captions and two enabled flags. The
 * second test checks the enabled, visible, geometry, font, colour and timer values that a run
 * starts from.
 */
#include <gtest/gtest.h>

#include "engine/window/window_model.h"

namespace umnikon {
namespace {

TEST(ControlSet, TooltipsAndCaptionsAreExact) {
    WindowModel m = DesignWindowModel();
    // Keys are ObjectName values such as cmdTest_0, and each pair holds the expected text first
    // and the tooltip second. The strings must match byte for byte, including leading and trailing
    // spaces, doubled spaces and the CRLF endings of the Text_otg entries.
    const std::map<std::string, std::pair<std::string, std::string>> expected = {
        {"cmdTest_0",
         {"Въведи",
          "Едва след въвеждане на данни за име, № в клас и клас ще стартира задаването на "
          "въпроси!"}},
        {"cmdTest_1", {"Оцени", "Извежда текущата оценка"}},
        {"cmdTest_2", {"Обясни", "Извежда обяснения към зададения въпрос"}},
        {"cmdTest_3", {"", "Позволява връщане към предходен въпрос за корекция/преглед"}},
        {"cmdTest_4", {"", "Позволява преминаване към следващ въпрос"}},
        {"cmdTest_5", {"?", "Маха грешен отговор, но намалява оценката"}},
        {"Otgowor_3", {"", "За въвеждане номера на правилния отговор "}},
        {"Text_Dru_0", {"", "Необходимо е да въведете името си във формат: Име Презиме Фамилия"}},
        {"Text_Dru_1",
         {"№ въпрос",
          "Текущ номер въпрос/ достигнат максимален номер въпрос/ общ брой въпроси в теста"}},
        {"Text_Dru_2",
         {"%",
          "Процент успеваемост - съотношение между броя правилни отговора/ броя зададени или "
          "задължителни въпроса"}},
        {"Text_Dru_3",
         {"Оценка",
          "Текуща оценка - формирането й е в съответствие с получения процент правилни "
          "отговора/брой преминати въпроса"}},
        {"Text_Dru_4", {"/Трябва да се въведат Име, презиме, фамилия;    №;    клас/", ""}},
        {"klas_0",
         {"",
          "Необходимо е да въведете и/или изберете (с плъзгача) и посочите (с курсора) номера си в "
          "клас"}},
        {"klas_1",
         {"", "Необходимо е да въведете и/или изберете (с плъзгача) и посочите (с курсора) клас"}},
        {"Picture_T",
         {"",
          " За да разгледате съдържанието на графиката посредством курсора преместете  плъзгачите "
          "или щракнете с левия бутон "}},
        {"Label1_0",
         {"  ", "Показва съотношение между изтекло и общо време отделени за въпроса/теста"}},
        {"Label1_1",
         {"Избор на шрифт",
          "Показва съотношение между изтекло и общо време отделени за въпроса/теста"}},
        {"Label1_2",
         {"",
          "Показва съотношение междувъпроси/отговори: бяло - оставащи въпроси, зелено - верни "
          "отговори, червено - неверни"}},
        {"Label1_3",
         {"", "Показва съотношение между изтекло и общо време отделени за въпроса/теста"}},
        {"Text_otg_0", {"Тук се изписва текстът на задавания въпрос\r\n", ""}},
        {"Text_otg_2", {"Тук се изписва текстът на 2-рия възможен отговор\r\n", ""}},
        {"Text_otg_6", {"Тук се изписва текстът на 6-тия възможен отговор\r\n", ""}},
        {"Text_otg_7", {"", ""}},
    };
    // Controls whose names are not in the table are skipped. Only the listed ones are checked, and
    // seen must end equal to the table size. A missing name leaves it short, and two controls
    // reporting the same listed name push it over.
    std::size_t seen = 0;
    for (Control* c : m.AllControls()) {
        auto it = expected.find(c->ObjectName());
        if (it == expected.end()) continue;
        ++seen;
        // The name streamed after each expectation shows which control failed.
        EXPECT_EQ(c->text, it->second.first) << it->first;
        EXPECT_EQ(c->tooltip, it->second.second) << it->first;
    }
    EXPECT_EQ(seen, expected.size());

    // These are pointers into m, so m must outlive the loop. Captions are compared as they stand,
    // including the trailing space after the author label and the doubled space in the
    // help-material entries.
    const std::vector<std::pair<MenuItem*, std::string>> menus = {
        {&m.mnuKrajtest, "Изход"},
        {&m.mnu_cwiat_fint, "Цвят/шрифт"},
        {&m.mnu_help, "Помощ"},
        {&m.mnu_help_Za_Test, "За теста"},
        {&m.mnu_Test_Dis_Otgowori0, "Одобрени учебници"},
        {&m.mnu_help_Ochakw_rez, "Очаквани резултати"},
        {&m.mnu_help_dopuln_pomosh, "Информация за материала на теста"},
        {&m.mnu_help_dopuln_wypros, "Помощен  материал за въпроса"},
        {&m.mnu_Test_Dis_OtgoworiN, "Помощен  материал за отговорите"},
        {&m.mnu_help_dopuln_pomoshN, "Помощен  материал"},
        {&m.mnu_awtori, "Автори"},
        {&m.awtor_T, "Автор на теста: "}};
    for (auto& [item, caption] : menus) EXPECT_EQ(item->caption, caption) << item->name;
    // Only two enabled flags among the menu items are pinned here: the per-question help item
    // starts disabled and the about-the-test item starts enabled.
    EXPECT_FALSE(m.mnu_help_dopuln_wypros.enabled);
    EXPECT_TRUE(m.mnu_help_Za_Test.enabled);
}

TEST(ControlSet, DesignStateBeforeAnyRun) {
    WindowModel m = DesignWindowModel();
    // Before registration only button 0 is usable. Buttons 1 to 4 are disabled, and button 5 is
    // hidden rather than disabled.
    EXPECT_TRUE(m.cmdTest[0].enabled);
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(m.cmdTest[i].enabled) << i;
    EXPECT_FALSE(m.cmdTest[5].visible);
    // The answer array is checked at indices 1 to 6. All six start disabled at left 200, and the
    // fifth sits at top 2700.
    for (int n = 1; n <= 6; ++n) {
        EXPECT_FALSE(m.Otgowor[n].enabled);
        EXPECT_EQ(m.Otgowor[n].geometry.left, 200);
    }
    EXPECT_EQ(m.Otgowor[5].geometry.top, 2700);
    // Every Shape_Lenta stripe and every Label1 starts hidden.
    for (const auto& s : m.Shape_Lenta) EXPECT_FALSE(s.visible);
    for (const auto& l : m.Label1) EXPECT_FALSE(l.visible);
    // The name field takes at most 40 characters.
    EXPECT_EQ(m.Text_Dru[0].maxLength, 40);
    EXPECT_EQ(m.cmdTest[5].font.size, 24);
    EXPECT_TRUE(m.cmdTest[5].font.bold);
    // Stripe 5 is the only one whose border style is pinned here, and stripe 0 is the only one
    // whose fill is checked.
    EXPECT_EQ(m.Shape_Lenta[5].borderStyle, BorderStyle::Dotted);
    EXPECT_EQ(m.Shape_Lenta[0].fillColor, Rgb(192, 192, 0));
    // Timer1 starts off, with its interval already set to 1000.
    EXPECT_FALSE(m.Timer1.enabled);
    EXPECT_EQ(m.Timer1.interval, 1000);
}

}  // namespace
}  // namespace umnikon
