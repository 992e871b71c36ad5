/*
 * Tests the message catalogue. CatalogueMessage looks up a numeric code and fills in
 * MessageValues, and CatalogueCodes lists the codes that have an entry. Greska_Otgowor1 shows a
 * message through a prompter and reduces the reply to "Yes" or "No". The checks cover the fixed
 * lines of each message, where inserted values go, the shared title, the style and default button
 * of each code, and the reply mapping.
 */
#include "engine/window/message_catalogue.h"

#include <gtest/gtest.h>

#include "support/fakes.h"

namespace umnikon {
namespace {

TEST(Messages, ValuesFollowTheFixedTextDirectly) {
    // The three values are a configuration path, a short name and a count. Each lands right after
    // its fixed text: code 25 ends with the count 5, codes 54 and 58 open their third line with
    // the configuration file name, and code 1 appends the full path after a doubled space.
    MessageValues v{"\\TEST\\QZ_LAND.CFG", "QZ_LAND", 5};
    EXPECT_EQ(CatalogueMessage(25, v)->lines.back(), "брой въпроси от теста. В случая те са 5");
    EXPECT_EQ(CatalogueMessage(54, v)->lines[2], "QZ_LAND.CFG и едва след това стартирайте теста");
    EXPECT_EQ(CatalogueMessage(58, v)->lines[2],
              "QZ_LAND.CFG и съответстващият му изпълним файл. Различни версии.");
    EXPECT_EQ(CatalogueMessage(1, v)->lines[1],
              "Липсва конфигурационният файл  \\TEST\\QZ_LAND.CFG");
}

TEST(Messages, EveryCodeHasTitleAndStyle) {
    // Codes come back in ascending order. Gaps such as 3 have no entry, and CatalogueMessage
    // returns an empty result for them, as checked below.
    const std::vector<MessageCode> expected = {1, 2, 4, 8, 10, 18, 20, 22, 23, 24, 25, 26, 54, 58};
    EXPECT_EQ(CatalogueCodes(), expected);
    for (MessageCode code : CatalogueCodes()) {
        // Empty values are passed here, so every lookup must succeed without any values filled in.
        auto m = CatalogueMessage(code, {});
        ASSERT_TRUE(m);
        EXPECT_EQ(m->title, "Умникон");
    }
    EXPECT_EQ(CatalogueMessage(10, {})->style, MessageStyle::Stop);
    EXPECT_EQ(CatalogueMessage(26, {})->style, MessageStyle::Question);
    EXPECT_EQ(CatalogueMessage(23, {})->style, MessageStyle::Notice);
    EXPECT_FALSE(CatalogueMessage(3, {}));
    // Text() joins the lines with CRLF.
    EXPECT_EQ(CatalogueMessage(24, {})->Text(),
              "Трябва първо да отговорите на\r\nпоставения въпрос от теста.");
}

TEST(Messages, FixedTextsAndStyles) {
    using Lines = std::vector<std::string>;
    struct Case {
        MessageCode code;
        MessageStyle style;
        Lines lines;
    };
    const MessageStyle stop = MessageStyle::Stop, notice = MessageStyle::Notice,
                       question = MessageStyle::Question;
    // Code 10 carries the same warning twice, first in Latin letters and then in Cyrillic. Codes
    // 54 and 58 carry their own number as their first line. Lines are compared whole, including
    // trailing spaces and the doubled quote marks.
    const Case cases[] = {
        {4, notice, {"Липсват пълни данни за име, клас и номер!"}},
        {8, question, {"Да премина ли към следващия въпрос?"}},
        {10,
         stop,
         {"Opitwate se neregllamentirano da", "startirate powtorno syshiq test!",
          "Опитвате се нерегламентирано да ", "стартирате повторно същия тест!!"}},
        {18,
         question,
         {"В този режим на теста нямате възможност да се върнете към текущия въпрос!",
          "Действително ли ще оставите този въпрос без отговор?"}},
        {20,
         stop,
         {"Прекалено честото повтаряне на един и същ материал",
          "не довежда до разбиране на материята, а до наизустяване му!"}},
        {22,
         question,
         {"Чрез този бутон ще изключите един от неверните отговори,",
          "но ще получите по-малък брой точки за този въпрос!", "    Желаете ли подобна помощ?"}},
        {23, notice, {"Това беше последният въпрос от", "теста. Използвайте бутон оцени."}},
        {26,
         question,
         {"В момента работи обучителен режим на теста и е препоръчително",
          "да се запознаете с приложените разяснения чрез бутон ''Обясни''",
          "Действително ли не желаете да се запознаете с обясненията? "}},
        {54,
         stop,
         {"54", "Моля, възстановете оригиналния конфигурационен файл",
          "QZ_LAND.CFG и едва след това стартирайте теста"}},
        {58,
         stop,
         {"58", "Моля, актуализирайте инсталацията на конфигурационен файл",
          "QZ_LAND.CFG и съответстващият му изпълним файл. Различни версии."}},
    };
    for (const auto& c : cases) {
        // The same values are passed for every case, so codes 54 and 58 are compared with the file
        // name filled in.
        const auto m = CatalogueMessage(c.code, {"\\TEST\\QZ_LAND.CFG", "QZ_LAND", 5});
        ASSERT_TRUE(m) << int{c.code};
        EXPECT_EQ(m->lines, c.lines) << int{c.code};
        EXPECT_EQ(m->style, c.style) << int{c.code};
        // No catalogued message in this table makes Yes its default button.
        EXPECT_FALSE(m->defaultYes) << int{c.code};
    }
}

TEST(Messages, OnlyYesOnAQuestionBoxIsYes) {
    ScriptedPrompter p;
    // The third scripted Yes is used up on code 4. Code 4 is a notice, so even that Yes returns
    // "No".
    p.Script({Answer::Yes, Answer::No, Answer::Yes});
    EXPECT_EQ(Greska_Otgowor1(p, 2, {}), "Yes");
    EXPECT_EQ(Greska_Otgowor1(p, 2, {}), "No");
    EXPECT_EQ(Greska_Otgowor1(p, 4, {}), "No");  // OK on a notice
    EXPECT_EQ(Greska_Otgowor1(p, 8, {}), "No");  // script empty: Enter answers No
    // ShownCodes records every prompt, including the one shown after the script ran out.
    EXPECT_EQ(p.ShownCodes(), (std::vector<MessageCode>{2, 2, 4, 8}));
}

}  // namespace
}  // namespace umnikon
