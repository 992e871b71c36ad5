/*
 * Gives tests a throwaway folder, generated quiz content, settings files and an engine wired to
 * the fake ports. A Harness owns the content, the fakes, the folder and the engine. Start or
 * StartWith writes a settings file named after the content's short name with .CFG, then Launch
 * builds a new QuizRun over the same content, folder and ports and calls Form_Load. Calling either
 * again replaces the previous engine while files already written stay, so several runs can share
 * one results file.
 */
#include "support/harness.h"

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "formats/settings_writer.h"

namespace umnikon::testing {

TempFolder::TempFolder() {
    // The shared counter keeps folders made in one process apart even if the random number
    // repeats.
    static std::atomic<int> counter{0};
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("umnikon-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // Owner rights on the folder are restored first, so a test that made it read-only does not
    // block removal; the error_code overloads keep the destructor from throwing.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

QuizContent ReadBundleFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    return QuizContent::FromBundle(bytes);
}

QuizContent MakeContent(int questions, int options, const std::string& shortName) {
    QuizContent c;
    // Row 0 holds the title lines, the short name, and the question and option counts as text.
    c.SetList(ContentList::List_awtori, 0,
              {"Тест по география ", "География на България", "Автор на теста: Екип", shortName,
               std::to_string(questions), std::to_string(options)});
    c.SetList(ContentList::List_awtori, 1, {"Инструкция 1", "Инструкция 2"});
    // Each row starts with a header entry, so entry n belongs to question n; with 4 options,
    // question 6 gets key "2".
    QuizContent::Rows key = {"ключ"}, weights = {"тежест"};
    for (int n = 1; n <= questions; ++n) {
        c.SetList(ContentList::Text_wyp, n, {"", "Въпрос " + std::to_string(n)});
        // The leading empty entry puts option j at index j.
        QuizContent::Rows opts = {""};
        for (int j = 1; j <= options; ++j) {
            opts.push_back("Отговор " + std::to_string(n) + "." + std::to_string(j));
        }
        c.SetList(ContentList::Distrak, n, opts);
        c.SetList(ContentList::Text_Opis, n, {"", "Обяснение " + std::to_string(n)});
        key.push_back(std::to_string((n - 1) % options + 1));
        weights.push_back("1");
    }
    c.SetList(ContentList::Otgowori, 0, key);
    c.SetList(ContentList::Otgowori, 1, weights);
    c.SetList(ContentList::Rev_Graf, 0, {"30", "", ""});
    c.SetList(ContentList::List_font, 1,
              {"Times New Roman", "", "12", "8421504", "128", "128", "128", "13158600", "200",
               "200", "200", "0", "0", "0", "0", "13486794", "202", "202", "202"});
    QuizContent::Rows numbers, classes;
    // Numbers below 10 get a leading space (" 1" … "30"), as the Student numbers use.
    for (int i = 1; i <= 30; ++i) numbers.push_back((i < 10 ? " " : "") + std::to_string(i));
    // Four grades times six letters give 24 classes, from " 9а" to "12е".
    for (const char* g : {" 9", "10", "11", "12"}) {
        for (const char* l : {"а", "б", "в", "г", "д", "е"}) classes.push_back(std::string(g) + l);
    }
    c.SetList(ContentList::klas, 0, numbers);
    c.SetList(ContentList::klas, 1, classes);
    return c;
}

void WriteSettings(const std::filesystem::path& file, const std::map<int, double>& records,
                   const std::string& testName, const std::string& version) {
    SettingsDescription d;
    d.test = testName;
    d.version = version;
    d.records = records;
    WriteSettingsFileAtomically(file, BuildSettingsFile(d));
}

Harness::Harness(QuizContent c) : content(std::move(c)) {
    // Twenty-five families, "Font 0" to "Font 24".
    for (int i = 0; i < 25; ++i) fonts.families.push_back("Font " + std::to_string(i));
}

QuizRun& Harness::Start(const std::map<int, double>& records) {
    WriteSettings(File(content.ShortName() + ".CFG"), records, content.ShortName());
    return Launch();
}

QuizRun& Harness::StartWith(const SettingsDescription& description) {
    WriteSettingsFileAtomically(File(content.ShortName() + ".CFG"), BuildSettingsFile(description));
    return Launch();
}

QuizRun& Harness::Launch() {
    // The ports point at the harness's own fakes, so scripts and clock changes made on the harness
    // reach the engine.
    EnginePorts ports;
    ports.prompter = &prompter;
    ports.clock = &clock;
    ports.random = &random;
    ports.fonts = &fonts;
    ports.appearanceDialog = appearanceDialog;
    ports.fallbackFolder = fallbackFolder;
    engine_ = std::make_unique<QuizRun>(content, folder.path(), ports);
    engine_->Form_Load();
    return *engine_;
}

}  // namespace umnikon::testing
