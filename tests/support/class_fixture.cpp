/*
 * Builds results files by driving the quiz engine through scripted student runs, then copies them
 * into folders for the class results tests. Each Computer owns one Harness and a settings
 * description fixed at construction. Run starts a fresh engine from those settings in that same
 * harness, so every run of one Computer writes into the file ResultFile names. WriteClassFixture
 * runs the students from ClassStudents on four computers in a set order and copies each file right
 * after the runs it should hold.
 */
#include "support/class_fixture.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace umnikon::testing {

Computer::Computer(int format, int keep, int questions) : h(MakeContent(questions, 4)) {
    settings_.test = "QZ_LAND";
    // Records 37 and 12 come from the constructor arguments and record 32 from the question count;
    // the other records are the same for every computer.
    settings_.records = {{37, format}, {12, keep}, {9, 1}, {32, questions},
                         {7, 1},       {20, 1},    {42, 0}};
    settings_.grades = {{30, "Среден (3.00)"},
                        {50, "Добър (4.00)"},
                        {65, "Много добър (5.00)"},
                        {80, "Отличен (6.00)"}};
}

std::filesystem::path Computer::ResultFile() const {
    // Record 37 is always present, since the constructor sets it: format 3 gives the .TXT name,
    // any other value the .CSV name.
    const int format = static_cast<int>(settings_.records.at(37));
    return h.File(format == 3 ? "QZ_LAND00.TXT" : "QZ_LAND00.CSV");
}

void Computer::Run(const Student& s) {
    // The student's local time is set before the engine starts, so the whole run sees it.
    h.clock.local = s.when;
    // Every box is answered "Да": going on without an answer, the aid, "Изход".
    h.prompter.answers.assign(1000, Answer::Yes);
    // Each run replaces the previous QuizRun with a new one over the same content and folder.
    QuizRun& e = h.StartWith(settings_);
    e.Text_Dru_Change(0, s.name);
    e.klas_Change(0, s.number);
    e.klas_Change(1, s.klass);
    e.cmdTest_Click(0);
    // Clicking command 0 after filling name, number and class must open question 1; anything else
    // aborts the fixture instead of writing a wrong file.
    if (e.state().currentQuestion != 1) throw std::logic_error("the run did not start");
    // The loop also stops once the engine reports the run ended.
    for (int q = 1; q <= e.state().questionCount && !e.ended(); ++q) {
        if (e.state().currentQuestion != q) throw std::logic_error("unexpected question");
        // Question q gets secondsBase + q ticks: Ана (base 1) spends 4 ticks on question 3.
        for (int t = 0; t < s.secondsBase + q; ++t) e.Timer1_Timer();
        if (const auto aids = s.aids.find(q); aids != s.aids.end()) {
            // Aids are applied in the order their letters appear; other letters do nothing.
            for (char aid : aids->second) {
                if (aid == 'w') e.cmdTest_Click(5);
                if (aid == 'q') e.mnu_help_dopuln_wypros_Click();
                if (aid == 'a') e.mnu_Test_Dis_OtgoworiN_Click();
                if (aid == 'm') e.mnu_help_dopuln_pomoshN_Click();
            }
        }
        // Leaving happens after that question's ticks and aids and before any answer; the scripted
        // Yes confirms the exit box. Мария leaves on question 4, so only "23" of "23-" is read.
        if (s.leaveAt == q) {
            e.mnuKrajtest_Click();
            break;
        }
        // answers.at throws when the string has no character for this question; Никола's empty
        // string is never read because he leaves on question 1.
        const char c = s.answers.at(static_cast<std::size_t>(q - 1));
        // 'R' clicks KeyOf(q), '-' clicks nothing, then command 4 moves on with or without an
        // answer.
        if (c == 'R') e.Otgowor_Click(KeyOf(q));
        if (c >= '1' && c <= '4') e.Otgowor_Click(c - '0');
        e.cmdTest_Click(4);
    }
    if (!e.ended()) throw std::logic_error("the run did not end");
}

// Fields in order: name, number, class, time, answers, secondsBase, aids, leaveAt. Ана's "RRR3RR"
// is wrong only on question 4, whose right option is 4.
std::vector<Student> ClassStudents() {
    // Student n starts n minutes past eight on one shared day.
    auto at = [](int minute) { return LocalDateTime{2024, 5, 14, 8, minute, 0}; };
    // Right options: 1 2 3 4 1 2.
    return {
        {"Ана Петрова", " 1", "10а", at(1), "RRR3RR", 1, {{5, "w"}}},
        {"Борис Иванов", " 2", "10а", at(2), "RRR32R", 2},
        {"Вера Колева", " 3", "10а", at(3), "RRR13R", 3},
        {"Георги Стоев", " 4", "10а", at(4), "RRRR31", 4},
        {"Деница Русева", " 5", "10а", at(5), "RR123R", 5, {{3, "q"}}},
        {"Емил Тодоров", " 6", "10а", at(6), "R3RR4-", 6},
        {"Жана Димова", " 7", "10б", at(7), "RR2334", 7, {{3, "a"}, {5, "m"}}},
        {"Здравко Нинов", " 8", "10б", at(8), "R14R23", 8},
        {"Иван Маринов", " 9", "10б", at(9), "2R413R", 9},
        {"Калина Янева", "10", "10б", at(10), "341R21", 10},
        {"Любомир Ганев", "11", "10б", at(11), "232R44", 11},
        {"Мария Илиева", "12", "10б", at(12), "23-", 12, {}, 4},
        {"Никола Попов", "13", "10б", at(13), "", 13, {}, 1},
    };
}

void WriteClassFixture(const std::filesystem::path& root) {
    const auto students = ClassStudents();
    // Copying takes a snapshot, so later runs on the same computer do not change the placed file.
    auto place = [&](const std::filesystem::path& file, const std::string& folder) {
        std::filesystem::create_directories(root / folder);
        std::filesystem::copy_file(file, root / folder / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    };

    Computer a;
    for (int i = 0; i < 4; ++i) a.Run(students[static_cast<std::size_t>(i)]);
    // Snapshot after the first four students (indices 0 to 3), before students 5 and 6 are added.
    place(a.ResultFile(), "a-early");
    for (int i = 4; i < 6; ++i) a.Run(students[static_cast<std::size_t>(i)]);
    place(a.ResultFile(), "a");

    Computer b;
    for (int i = 6; i < 9; ++i) b.Run(students[static_cast<std::size_t>(i)]);
    // The old program stopped in the middle of student 9's fourth question
    // line (the fourth line from the end): cut the file ten bytes into it.
    std::string bytes = ReadFile(b.ResultFile());
    std::size_t lineStart = bytes.size();
    // Each rfind searches from one byte before the last match, so four steps walk back over four
    // line breaks.
    for (int lines = 0; lines < 4; ++lines) lineStart = bytes.rfind("\r\n", lineStart - 1);
    // Keeps the two break bytes and the first ten bytes of the next line, dropping the rest.
    WriteFile(b.ResultFile(), bytes.substr(0, lineStart + 2 + 10));
    // Student 13 runs on the cut file and leaves on question 1.
    b.Run(students[12]);
    place(b.ResultFile(), "b");

    // Computer C uses format 3, so its file is the tab-separated .TXT.
    Computer c(3);
    c.Run(students[10]);
    c.Run(students[11]);
    place(c.ResultFile(), "c");

    // Computer D keeps format 1 but sets setting 12 to 0.
    Computer d(1, 0);
    d.Run(students[9]);
    place(d.ResultFile(), "d");
}

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps the CRLF line breaks byte for byte, which the cut in WriteClassFixture
    // counts on.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // Truncation replaces the whole file, so a shorter cut really shortens it.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace umnikon::testing
