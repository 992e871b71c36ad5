// What a screen reader is told of the main window: the spoken names of the
// controls before and during a run, the picture's name, and the announcements
// of a new question, a chosen option and the end of the time.

#include "engine/window/spoken_names.h"

#include <gtest/gtest.h>

#include "engine/pictures/picture_content.h"
#include "engine/time/timed_run.h"

namespace umnikon {
namespace {

using testing::Harness;
using testing::MakeContent;
using testing::Register;
using testing::WithPictures;

// A name a screen reader can say: letters in it, not a placeholder.
bool Meaningful(const std::string& name) {
    bool letter = false;
    for (unsigned char c : name) letter = letter || std::isalpha(c) || c >= 0x80;
    return letter && name.find("Text_") == std::string::npos;
}

TEST(SpokenNames, EveryControlHasOneBeforeAndDuringTheRun) {
    Harness h(WithPictures(MakeContent(20, 6), {{PictureStore::Test_GraW, 0, 50, 50}}));
    auto& e = h.Start({{12, 1}, {20, 1}});
    auto check = [&](const char* when) {
        for (const Control* c : e.model().AllControls()) {
            EXPECT_TRUE(Meaningful(SpokenName(*c)))
                << when << ": " << c->ObjectName() << " \"" << SpokenName(*c) << "\"";
        }
    };
    check("start");
    Register(e);
    check("question 1");
}

TEST(SpokenNames, NamesFollowWhatTheControlsShow) {
    Harness h(MakeContent(20, 4));
    auto& e = h.Start({{3, 1}, {4, 1}, {7, 1}, {10, 1}, {32, 5}, {41, 7}});
    const auto& m = e.model();
    EXPECT_EQ(SpokenName(m.cmdTest[3]), "Предишен въпрос");
    EXPECT_EQ(SpokenName(m.cmdTest[4]), "Следващ въпрос");
    EXPECT_EQ(SpokenName(m.cmdTest[0]), "Въведи");  // by its caption
    EXPECT_EQ(SpokenName(m.Otgowor[2]), "Отговор 2");
    EXPECT_EQ(SpokenName(m.Text_Dru[0]), "Име, презиме и фамилия");
    EXPECT_EQ(SpokenName(m.Text_Dru[3]), "Текуща оценка: Оценка");
    EXPECT_EQ(SpokenDescription(m.Text_Dru[1]),
              "Текущ номер въпрос/ достигнат максимален номер въпрос/ общ брой въпроси в теста");
    EXPECT_EQ(SpokenDescription(m.Text_otg[0]), "Текстът на задавания въпрос");

    Register(e);
    // Question 1, options in content order (no shuffling): place p shows option p.
    EXPECT_EQ(m.Text_otg[2].text, " Б.  Отговор 1.2");
    EXPECT_EQ(SpokenName(m.Otgowor[2]), "Отговор 2: Отговор 1.2") << "without the label";
    EXPECT_EQ(SpokenName(m.Text_Dru[1]), "Брояч на въпросите: №1/1/20");
    EXPECT_EQ(SpokenName(m.Text_Dru[3]), "Текуща оценка") << "emptied by the question";
    e.Timer1_Timer();
    EXPECT_EQ(SpokenName(m.Label1[0]), "Време: t: 1/0 s");
    e.cmdTest_Click(4);
    EXPECT_EQ(SpokenName(m.Otgowor[4]), "Отговор 4: Отговор 2.4");
    // Five questions, only the first right (its key is place 1), then "Оцени".
    e.cmdTest_Click(3);
    e.Otgowor_Click(1);
    for (int i = 0; i < 4; ++i) e.cmdTest_Click(4);
    e.Otgowor_Click(2);
    e.cmdTest_Click(1);
    EXPECT_EQ(SpokenName(m.Text_Dru[2]), "Процент успеваемост: 20%");
    EXPECT_EQ(SpokenName(m.Text_Dru[3]), "Текуща оценка: Слаб (2.00)");
}

TEST(SpokenNames, ThePictureIsNamedByItsQuestion) {
    Harness h(WithPictures(MakeContent(), {{PictureStore::Test_GraW, 0, 50, 50},
                                           {PictureStore::Test_GraW, 1, 50, 50},
                                           {PictureStore::Test_GraO, 1, 50, 50}}));
    auto& e = h.Start({{6, 1}, {3, 1}});
    const auto& m = e.model();
    EXPECT_EQ(SpokenName(m.Picture_T), "Начална картина: Тест по география");
    Register(e);
    EXPECT_EQ(SpokenName(m.Picture_T), "Картина към въпрос 1: Въпрос 1");
    e.Otgowor_Click(1);
    e.cmdTest_Click(2);  // "Обясни" shows the explanation picture at once
    EXPECT_EQ(SpokenName(m.Picture_T), "Обяснителна картина към въпрос 1: Въпрос 1");
    e.cmdTest_Click(4);
    EXPECT_FALSE(m.Picture_T.visible);
    EXPECT_EQ(SpokenName(m.Picture_T), "Картина");
}

TEST(SpokenNames, ThePictureIsNamedByTheAuthorsTextAlternative) {
    QuizContent content = WithPictures(MakeContent(), {{PictureStore::Test_GraW, 0, 50, 50},
                                                       {PictureStore::Test_GraW, 1, 50, 50},
                                                       {PictureStore::Test_GraO, 1, 50, 50},
                                                       {PictureStore::Test_GraW, 2, 50, 50}});
    content.SetList(ContentList::Grafika_Alt, 0, {"Картата на България", "Планините", "  "});
    content.SetList(ContentList::Grafika_Alt, 1, {"", "Върховете по височина"});
    Harness h(std::move(content));
    auto& e = h.Start({{6, 1}, {3, 1}, {7, 1}});
    const auto& m = e.model();
    EXPECT_EQ(SpokenName(m.Picture_T), "Начална картина: Картата на България");
    Register(e);
    EXPECT_EQ(SpokenName(m.Picture_T), "Картина към въпрос 1: Планините");
    e.Otgowor_Click(1);
    e.cmdTest_Click(2);
    EXPECT_EQ(SpokenName(m.Picture_T), "Обяснителна картина към въпрос 1: Върховете по височина");
    e.cmdTest_Click(4);
    // A text alternative of blanks says nothing: the question names the picture.
    EXPECT_EQ(SpokenName(m.Picture_T), "Картина към въпрос 2: Въпрос 2");
}

TEST(Announcements, QuestionChoiceAndTimeOut) {
    testing::TimedRun run({{3, 1}, {35, 1}});
    auto& e = run.e;
    const auto said = e.TakeAnnouncements();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), "Въпрос 1 от 20: Въпрос 1");
    e.Otgowor_Click(3);
    EXPECT_EQ(e.TakeAnnouncements(), std::vector<std::string>{"Избран отговор 3: Отговор 1.3"});
    e.Otgowor_Click(3);  // no change, nothing to say
    EXPECT_TRUE(e.TakeAnnouncements().empty());
    e.cmdTest_Click(4);
    e.cmdTest_Click(3);  // back: the question, then its choice shown again
    EXPECT_EQ(e.TakeAnnouncements(),
              (std::vector<std::string>{"Въпрос 2 от 20: Въпрос 2", "Въпрос 1 от 20: Въпрос 1",
                                        "Избран отговор 3: Отговор 1.3"}));
    run.Tick(61);
    EXPECT_TRUE(e.ended());
    EXPECT_EQ(e.TakeAnnouncements(), std::vector<std::string>{kTimeOutAnnouncement});
}

}  // namespace
}  // namespace umnikon
