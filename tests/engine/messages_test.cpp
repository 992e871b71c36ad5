/*
 * Tests the catalogue through the ui/messages.h header. It checks where values land in messages 1,
 * 25, 54 and 58, the list of known codes, their shared title and their styles. It also checks the
 * empty result for unknown code 3, CRLF joining in Text(), and reply mapping in Greska_Otgowor1,
 * where only a Yes on a question box counts as Yes.
 */
#include "ui/messages.h"

#include <gtest/gtest.h>

namespace umnikon {
namespace {

TEST(Messages, ValuesFollowTheFixedTextDirectly) {
    MessageValues v{"\\TEST\\QZ_LAND.CFG", "QZ_LAND", 5};
    EXPECT_EQ(CatalogueMessage(25, v)->lines.back(), "брой въпроси от теста. В случая те са 5");
    EXPECT_EQ(CatalogueMessage(54, v)->lines[2], "QZ_LAND.CFG и едва след това стартирайте теста");
    EXPECT_EQ(CatalogueMessage(58, v)->lines[2],
              "QZ_LAND.CFG и съответстващият му изпълним файл. Различни версии.");
    EXPECT_EQ(CatalogueMessage(1, v)->lines[1],
              "Липсва конфигурационният файл  \\TEST\\QZ_LAND.CFG");
}

TEST(Messages, EveryCodeHasTitleAndStyle) {
    const std::vector<MessageCode> expected = {1, 2, 4, 8, 10, 18, 20, 22, 23, 24, 25, 26, 54, 58};
    EXPECT_EQ(CatalogueCodes(), expected);
    for (MessageCode code : CatalogueCodes()) {
        auto m = CatalogueMessage(code, {});
        ASSERT_TRUE(m);
        EXPECT_EQ(m->title, "Умникон");
    }
    EXPECT_EQ(CatalogueMessage(10, {})->style, MessageStyle::Stop);
    EXPECT_EQ(CatalogueMessage(26, {})->style, MessageStyle::Question);
    EXPECT_EQ(CatalogueMessage(23, {})->style, MessageStyle::Notice);
    EXPECT_FALSE(CatalogueMessage(3, {}));
    EXPECT_EQ(CatalogueMessage(24, {})->Text(),
              "Трябва първо да отговорите на\r\nпоставения въпрос от теста.");
}

TEST(Messages, OnlyYesOnAQuestionBoxIsYes) {
    ScriptedPrompter p;
    p.Script({Answer::Yes, Answer::No, Answer::Yes});
    // Three scripted answers meet four prompts, so the last prompt falls back to its default.
    EXPECT_EQ(Greska_Otgowor1(p, 2, {}), "Yes");
    EXPECT_EQ(Greska_Otgowor1(p, 2, {}), "No");
    EXPECT_EQ(Greska_Otgowor1(p, 4, {}), "No");  // OK on a notice
    EXPECT_EQ(Greska_Otgowor1(p, 8, {}), "No");  // script empty: Enter answers No
    EXPECT_EQ(p.ShownCodes(), (std::vector<MessageCode>{2, 2, 4, 8}));
}

}  // namespace
}  // namespace umnikon
