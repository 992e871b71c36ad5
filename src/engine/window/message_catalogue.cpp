/*
 * Turns numbered message codes into titled, styled messages and shows them. The catalogue is a
 * fixed list of code, style and text lines. CatalogueMessage copies an entry's lines and adds the
 * run's values to some of them. Greska_Otgowor1 shows the result through a Prompter and reduces
 * the reply to "Yes" or "No". PackedContentMessage builds stop messages for the program's packed
 * test content outside the catalogue.
 */
#include "engine/window/message_catalogue.h"

#include <algorithm>

namespace umnikon {

namespace {

// Every message, from the catalogue or not, carries this one title.
constexpr const char* kTitle = "Умникон";

struct Entry {
    MessageCode code;
    MessageStyle style;
    std::vector<std::string> lines;
};

const std::vector<Entry>& Catalogue() {
    static const std::vector<Entry> entries = {
        {1,
         MessageStyle::Stop,
         {"1", "Липсва конфигурационният файл  ",
          "Моля, копирайте изпълнимия и конфигурационния файл",
          "в основната директория C:\\TEST "}},
        {2, MessageStyle::Question, {"Желаете ли изход от теста?"}},
        {4, MessageStyle::Notice, {"Липсват пълни данни за име, клас и номер!"}},
        {8, MessageStyle::Question, {"Да премина ли към следващия въпрос?"}},
        {10,
         MessageStyle::Stop,
         {"Opitwate se neregllamentirano da", "startirate powtorno syshiq test!",
          "Опитвате се нерегламентирано да ", "стартирате повторно същия тест!!"}},
        {18,
         MessageStyle::Question,
         {"В този режим на теста нямате възможност да се върнете към текущия въпрос!",
          "Действително ли ще оставите този въпрос без отговор?"}},
        {20,
         MessageStyle::Stop,
         {"Прекалено честото повтаряне на един и същ материал",
          "не довежда до разбиране на материята, а до наизустяване му!"}},
        {22,
         MessageStyle::Question,
         {"Чрез този бутон ще изключите един от неверните отговори,",
          "но ще получите по-малък брой точки за този въпрос!", "    Желаете ли подобна помощ?"}},
        {23,
         MessageStyle::Notice,
         {"Това беше последният въпрос от", "теста. Използвайте бутон оцени."}},
        {24,
         MessageStyle::Notice,
         {"Трябва първо да отговорите на", "поставения въпрос от теста."}},
        {25,
         MessageStyle::Notice,
         {"Трябва да сте отговорили на задължителния", "брой въпроси от теста. В случая те са "}},
        {26,
         MessageStyle::Question,
         {"В момента работи обучителен режим на теста и е препоръчително",
          "да се запознаете с приложените разяснения чрез бутон ''Обясни''",
          "Действително ли не желаете да се запознаете с обясненията? "}},
        {54,
         MessageStyle::Stop,
         {"54", "Моля, възстановете оригиналния конфигурационен файл",
          ".CFG и едва след това стартирайте теста"}},
        {58,
         MessageStyle::Stop,
         {"58", "Моля, актуализирайте инсталацията на конфигурационен файл",
          ".CFG и съответстващият му изпълним файл. Различни версии."}},
    };
    return entries;
}

}  // namespace

// Lines are joined with CR LF and no trailing break; no lines give an empty string.
std::string Message::Text() const {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += lines[i];
    }
    return text;
}

// Linear search: with duplicate codes the first entry wins, and an unknown code gives no message.
std::optional<Message> CatalogueMessage(MessageCode code, const MessageValues& values) {
    const auto& entries = Catalogue();
    auto it = std::find_if(entries.begin(), entries.end(),
                           [code](const Entry& e) { return e.code == code; });
    if (it == entries.end()) return std::nullopt;
    Message message{code, kTitle, it->lines, it->style};
    // Values follow their fixed text directly, without a separator.
    switch (code) {
        case 1:
            message.lines[1] += values.settingsPath;
            break;
        case 25:
            // A mandatory count of 5 ends the second line with "те са 5".
            message.lines[1] += std::to_string(values.mandatoryCount);
            break;
        case 54:
        case 58:
            // The short name goes in front of ".CFG", so the line begins with the settings file's
            // name.
            message.lines[2] = values.testShortName + message.lines[2];
            break;
        default:
            break;
    }
    return message;
}

// Ok adds no lines of its own, so such a message holds only the program line.
Message PackedContentMessage(PackedStatus status, const std::string& programPath) {
    Message message;
    message.title = kTitle;
    message.style = MessageStyle::Stop;
    // Shared ending of the Cut, Damaged and NewerFormat messages.
    const std::string remake = "направете програмата наново от файла на теста с umnikon-pack.";
    switch (status) {
        case PackedStatus::Unreadable:
            message.lines = {"Програмата не може да прочете собствения си файл, затова",
                             "тестът не може да започне. Проверете дали файлът се чете",
                             "и не е преместен, докато програмата се стартира."};
            break;
        case PackedStatus::NoTest:
            message.lines = {"В тази програма няма тест, затова тя не може да започне.",
                             "Програмата на един тест се прави от файла на теста",
                             "с umnikon-pack (вижте „Ръководство за учителя“).",
                             "Ако програмата е копирана, проверете дали е копирана докрай."};
            break;
        case PackedStatus::Cut:
            message.lines = {"Файлът на програмата е непълен: тестът в него е отрязан.",
                             "Вероятно програмата не е копирана докрай.",
                             "Копирайте я отново или " + remake};
            break;
        case PackedStatus::Damaged:
            message.lines = {"Тестът в програмата е повреден и не може да започне.",
                             "Копирайте програмата отново или " + remake};
            break;
        case PackedStatus::NewerFormat:
            message.lines = {"Тестът в програмата е записан във формат, който",
                             "тази версия на Умникон не познава. Моля, " + remake};
            break;
        case PackedStatus::Ok:
            break;
    }
    message.lines.push_back("Програма: " + programPath);
    return message;
}

// Lists the codes in catalogue order, collected once and reused.
const std::vector<MessageCode>& CatalogueCodes() {
    static const std::vector<MessageCode> codes = [] {
        std::vector<MessageCode> result;
        for (const auto& e : Catalogue()) result.push_back(e.code);
        return result;
    }();
    return codes;
}

std::string AnswerText(const Message& message, Answer answer) {
    // Only a Yes on a question box counts; OK on a notice or stop box is "No".
    return (message.style == MessageStyle::Question && answer == Answer::Yes) ? "Yes" : "No";
}

// An unknown code shows nothing and counts as "No".
std::string Greska_Otgowor1(Prompter& prompter, MessageCode code, const MessageValues& values) {
    auto message = CatalogueMessage(code, values);
    if (!message) return "No";
    return AnswerText(*message, prompter.Show(*message));
}

}  // namespace umnikon
