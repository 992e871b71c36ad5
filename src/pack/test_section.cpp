// [test] and [[question]] of a test source.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/files.h"
#include "formats/packed_program.h"
#include "formats/scramble.h"
#include "pack/sections.h"
#include "pack/table_reader.h"

namespace umnikon::pack {

namespace {

// Allowed range for the number of questions, whether it is declared in [test] or counted from
// [[question]].
constexpr int kMinQuestions = 5;
constexpr int kMaxQuestions = 70;

// A row list where "1" marks a set slot and every other row is empty; it grows on demand. For
// example, Set(3) on an empty list gives "", "", "", "1".
struct Flags {
    std::vector<std::string> rows;
    void Set(int slot) {
        if (rows.size() <= static_cast<std::size_t>(slot)) {
            rows.resize(static_cast<std::size_t>(slot) + 1);
        }
        rows[static_cast<std::size_t>(slot)] = "1";
    }
};

// One instance compiles one test. Question fills the key, weight and flag rows, and Run writes
// them into the content after every question has been seen.
class TestCompiler {
  public:
    TestCompiler(const std::filesystem::path& folder, const PictureLoader& loadPicture,
                 Diagnostics& diagnostics, QuizContent& content)
        : folder_(folder),
          loadPicture_(loadPicture),
          diagnostics_(diagnostics),
          content_(content) {}

    void Run(const toml::table& root);

  private:
    void Description(TableReader& test, int questionCount);
    void Question(const toml::table& table, int place, int questionCount);
    // Loads the picture named by `key` into `slot` of `store`; true when it loaded.
    bool LoadPicture(TableReader& reader, std::string_view key, PictureStore store, int slot);

    // These reference objects the caller owns, so an instance must not outlive the CompileTest
    // call that made it.
    const std::filesystem::path& folder_;
    const PictureLoader& loadPicture_;
    Diagnostics& diagnostics_;
    QuizContent& content_;
    // Nothing when [test] options is unusable: the option lists are then not judged by it.
    std::optional<int> optionCount_;
    // Each question number maps to the place where it was first used, so a repeated number can
    // name the earlier question.
    std::map<std::int64_t, int> numbers_;  // question number -> place
    // Running total used to report the picture that pushes the bundle past its limit.
    std::uintmax_t pictureBytes_ = 0;      // what the pictures so far add to the bundle
    // Row 0 holds the key comment, and row n holds question n's right option. A question with no
    // usable answer leaves its row empty.
    std::vector<std::string> key_;
    std::vector<std::string> weights_;
    Flags questionFlags_;
    Flags explanationFlags_;
};

// The question array is checked first, so that Description can compare the declared count with the
// real one. Lists built from per-question rows are written only after every question has run.
void TestCompiler::Run(const toml::table& root) {
    const toml::node* questionsNode = root.get("question");
    const toml::array* questions = questionsNode ? questionsNode->as_array() : nullptr;
    // A `question` key that is not an array of tables is reported and treated as no questions, so
    // the count becomes 0.
    if (questionsNode && (!questions || !questions->is_array_of_tables())) {
        diagnostics_.Error(questionsNode->source(), Say::QuestionNotTables);
        questions = nullptr;
    }
    const int questionCount = questions ? static_cast<int>(questions->size()) : 0;

    const toml::node* testNode = root.get("test");
    if (!testNode || !testNode->is_table()) {
        if (testNode) {
            diagnostics_.Error(testNode->source(), Say::TestNotTable);
        } else {
            diagnostics_.Error(root.source(), Say::MissingTest);
        }
        // Without a usable [test], no question is compiled at all.
        return;
    }
    TableReader test(
        *testNode->as_table(), "[test]", diagnostics_,
        {"title", "subject", "author", "short_name", "questions", "options", "instructions",
         "expected_results", "textbooks", "material", "key_comment", "weight_comment",
         "start_picture", "explanation_pictures_note", "start_picture_alt"});
    Description(test, questionCount);

    // Size is count + 1, because row 0 is the comment and the question numbers accepted later run
    // from 1 to count.
    key_.assign(static_cast<std::size_t>(questionCount) + 1, "");
    weights_.assign(static_cast<std::size_t>(questionCount) + 1, "");
    key_[0] = test.String("key_comment", false).value_or("");
    weights_[0] = test.String("weight_comment", false).value_or("");
    // Flag row 0 is set only when the start picture loaded.
    if (test.Node("start_picture") &&
        LoadPicture(test, "start_picture", PictureStore::Test_GraW, 0)) {
        questionFlags_.Set(0);
    }
    if (questions) {
        int place = 0;
        for (const toml::node& question : *questions) {
            // as_table cannot give null, because the array was checked to hold only tables. A
            // question's place is its 1-based position in the file.
            Question(*question.as_table(), ++place, questionCount);
        }
    }
    content_.SetList(ContentList::Otgowori, 0, key_);
    content_.SetList(ContentList::Otgowori, 1, weights_);
    content_.SetList(ContentList::Grafika_Spi_W, 0, questionFlags_.rows);
    // The note replaces flag row 0 of the explanation pictures. When no explanation picture set a
    // flag, the row is created just to hold the note.
    if (auto note = test.String("explanation_pictures_note", false)) {
        if (explanationFlags_.rows.empty()) {
            explanationFlags_.rows.emplace_back();
        }
        explanationFlags_.rows[0] = *note;
    }
    content_.SetList(ContentList::Grafika_Spi_O, 0, explanationFlags_.rows);
}

void TestCompiler::Description(TableReader& test, int questionCount) {
    const auto title = test.String("title", true);
    const auto subject = test.String("subject", false);
    const auto author = test.String("author", false);
    const auto shortName = test.String("short_name", true);
    // Refuses an empty name and any name containing a path or wildcard character, a quote, a bar,
    // a dot, a space or a tab.
    if (shortName &&
        (shortName->empty() || shortName->find_first_of("\\/:*?\"<>|. \t") != std::string::npos)) {
        diagnostics_.Error(test.Where("short_name"), Say::BadShortName);
    } else if (shortName) {
        // The settings file names its test in one record; a name that cannot be written there
        // could never be matched by any settings file.
        const std::string bytes = Utf8ToCp1251(*shortName);
        // A name that does not come back unchanged from the cp1251 round trip is refused.
        if (Cp1251ToUtf8(bytes) != *shortName) {
            diagnostics_.Error(test.Where("short_name"), Say::ShortNameNotCp1251, {*shortName});
        } else if (bytes.size() > ScrambleConstants::kMaxSettingText) {
            diagnostics_.Error(test.Where("short_name"), Say::ShortNameTooLong,
                               {*shortName, std::to_string(bytes.size()),
                                std::to_string(ScrambleConstants::kMaxSettingText)});
        }
    }
    const auto declared = test.Integer("questions", false, kMinQuestions, kMaxQuestions);
    // A declared count outside 5..70 was already reported by Integer and is not compared here.
    // With no declaration, the real count must itself lie in 5..70.
    if (test.Node("questions") && declared && *declared != questionCount) {
        diagnostics_.Error(test.Where("questions"), Say::QuestionsMismatch,
                           {std::to_string(*declared), std::to_string(questionCount)});
    } else if (!test.Node("questions") &&
               (questionCount < kMinQuestions || questionCount > kMaxQuestions)) {
        diagnostics_.Error(test.Where(), Say::QuestionCountRange,
                           {std::to_string(questionCount), std::to_string(kMinQuestions),
                            std::to_string(kMaxQuestions)});
    }
    // Required, in the range 2..6. When it is unusable, optionCount_ stays empty: list row 5 is
    // left blank, and option lists are not compared against it.
    if (const auto options = test.Integer("options", true, 2, 6)) {
        optionCount_ = static_cast<int>(*options);
    }

    // Rows in order: title, subject, author, short name, question count, option count. Each
    // missing value gives an empty row.
    content_.SetList(
        ContentList::List_awtori, 0,
        {title.value_or(""), subject.value_or(""), author.value_or(""), shortName.value_or(""),
         std::to_string(questionCount), optionCount_ ? std::to_string(*optionCount_) : ""});
    const std::pair<std::string_view, std::pair<ContentList, int>> texts[] = {
        {"instructions", {ContentList::List_awtori, 1}},
        {"expected_results", {ContentList::Text_wyp, 0}},
        {"textbooks", {ContentList::Distrak, 0}},
        {"material", {ContentList::Text_Opis, 0}},
    };
    // Each list is set even when its key is absent, as an empty list.
    for (const auto& [key, list] : texts) {
        content_.SetList(list.first, list.second,
                         test.Strings(key, false).value_or(QuizContent::Rows{}));
    }
}

void TestCompiler::Question(const toml::table& table, int place, int questionCount) {
    // Messages name the question by its number; by its place when the number is unusable.
    const toml::node* numberNode = table.get("number");
    const auto* given = numberNode ? numberNode->as_integer() : nullptr;
    // The question is named by its number when that number is usable, by its table place when the
    // number is present but bad, and otherwise by its place, which then serves as its number.
    std::string what = given && given->get() >= 1 && given->get() <= questionCount
                           ? diagnostics_.Text(Say::QuestionName, {std::to_string(given->get())})
                       : numberNode
                           ? diagnostics_.Text(Say::QuestionTableName, {std::to_string(place)})
                           : diagnostics_.Text(Say::QuestionName, {std::to_string(place)});
    TableReader question(table, what, diagnostics_,
                         {"number", "text", "help", "options", "answers_help", "right", "weight",
                          "more_help", "explanation", "picture", "picture_alt",
                          "explanation_picture", "explanation_picture_alt"});
    // Without a `number` key, a question's place is its number. The third table, for example,
    // becomes question 3.
    std::int64_t number = place;
    if (question.Node("number")) {
        const auto checked = question.Integer("number", false, 1, std::max(questionCount, 1));
        // A bad number skips the whole question, since it is unknown which rows to fill.
        if (!checked) {
            return;
        }
        number = *checked;
    }
    // The second use of a number is reported, naming the first question's place, and is skipped.
    if (const auto [first, added] = numbers_.emplace(number, place); !added) {
        diagnostics_.Error(question.Where("number"), Say::NumberTwice,
                           {std::to_string(number), std::to_string(first->second)});
        return;
    }
    const int n = static_cast<int>(number);

    const auto text = question.String("text", true);
    const auto help = question.String("help", false);
    // Text_wyp list n holds the help text, then the question text.
    content_.SetList(ContentList::Text_wyp, n, {help.value_or(""), text.value_or("")});

    const auto options = question.Strings("options", true);
    const int optionsGiven = options ? static_cast<int>(options->size()) : 0;
    // More options than [test] declares is an error; fewer is only a warning.
    if (options && optionCount_ && optionsGiven > *optionCount_) {
        diagnostics_.Error(question.Where("options"), Say::TooManyOptions,
                           {what, std::to_string(optionsGiven), std::to_string(*optionCount_)});
    } else if (options && optionCount_ && optionsGiven < *optionCount_) {
        diagnostics_.Warning(question.Where("options"), Say::FewerOptions,
                             {what, std::to_string(optionsGiven), std::to_string(*optionCount_)});
    }
    // Row 0 of the list is the answers help, and the options follow it.
    QuizContent::Rows answers{question.String("answers_help", false).value_or("")};
    if (options) {
        answers.insert(answers.end(), options->begin(), options->end());
    }
    content_.SetList(ContentList::Distrak, n, std::move(answers));

    // `right` is judged only when the options list is usable, and must lie between 1 and the
    // number of options given. With four options, right = 5 is reported.
    if (const toml::node* right = question.Node("right"); right && options) {
        const auto* value = right->as_integer();
        if (!value) {
            diagnostics_.Error(right->source(), Say::RightNotWhole, {what});
        } else if (value->get() < 1 || value->get() > optionsGiven) {
            diagnostics_.Error(right->source(), Say::RightNoOption,
                               {std::to_string(value->get()), what, std::to_string(optionsGiven)});
        } else {
            key_[static_cast<std::size_t>(n)] = std::to_string(value->get());
        }
    } else if (!right) {
        // The result is discarded; the call is made only so that Integer reports the missing
        // required key.
        question.Integer("right", true, 1, 6);  // reports the missing key
    }
    // Defaults to 1, in the range 0..100. An out-of-range weight is reported, and 1 is stored in
    // its place.
    weights_[static_cast<std::size_t>(n)] =
        std::to_string(question.Integer("weight", false, 0, 100).value_or(1));

    // Row 0 is `more_help`, followed by one row per explanation paragraph.
    QuizContent::Rows explanation{question.String("more_help", false).value_or("")};
    const auto paragraphs = question.Strings("explanation", false).value_or(QuizContent::Rows{});
    explanation.insert(explanation.end(), paragraphs.begin(), paragraphs.end());
    content_.SetList(ContentList::Text_Opis, n, std::move(explanation));

    // Flags are set only for pictures that actually loaded.
    if (question.Node("picture") && LoadPicture(question, "picture", PictureStore::Test_GraW, n)) {
        questionFlags_.Set(n);
    }
    if (question.Node("explanation_picture") &&
        LoadPicture(question, "explanation_picture", PictureStore::Test_GraO, n)) {
        explanationFlags_.Set(n);
    }
}

bool TestCompiler::LoadPicture(TableReader& reader, std::string_view key, PictureStore store,
                               int slot) {
    const auto name = reader.String(key, false);
    if (!name) {
        return false;
    }
    // Picture names are UTF-8 paths, resolved relative to the source's folder.
    const std::filesystem::path file = folder_ / PathFromUtf8(*name);
    const Language language = diagnostics_.language();
    // A file too large for any test is refused before it is read.
    std::error_code error;
    const std::uintmax_t fileBytes = std::filesystem::file_size(file, error);
    // A file_size error is ignored here; the loader then meets the same file and reports why it
    // cannot be opened.
    if (!error && fileBytes > kMaxBundleBytes) {
        diagnostics_.Error(reader.Where(key), Say::PictureFileTooBig,
                           {*name, tools::ByteSize(fileBytes, language),
                            tools::ByteSize(kMaxBundleBytes, language)});
        return false;
    }
    LoadedPicture loaded = loadPicture_(file);
    if (!loaded.picture) {
        // Empty and NotAPicture get their own text. CannotOpen, and any other problem, get the
        // cannot-open text. The loader's own detail is passed into that text.
        const Say reason = loaded.problem == PictureProblem::Empty         ? Say::PictureEmpty
                           : loaded.problem == PictureProblem::NotAPicture ? Say::PictureNotAPicture
                                                                           : Say::PictureCannotOpen;
        diagnostics_.Error(reader.Where(key), Say::PictureFails,
                           {*name, PathToUtf8(file), diagnostics_.Text(reason, {loaded.detail})});
        return false;
    }
    Picture& picture = *loaded.picture;
    const std::uintmax_t bytes = picture.encoded.size();
    // The pictures are nearly all of a bundle; the limit is named at the picture that crosses it.
    constexpr std::uintmax_t kPictureOverhead = 17;
    const std::uintmax_t before = pictureBytes_;
    // Each picture adds its encoded size plus a fixed overhead to the running total.
    pictureBytes_ += bytes + kPictureOverhead;
    // Reported only at the picture that crosses the limit. When the total is 10 bytes under the
    // limit and a 100-byte picture arrives, that picture is named. Later pictures, whose total was
    // already over the limit, are not reported again.
    if (before <= kMaxBundleBytes && pictureBytes_ > kMaxBundleBytes) {
        diagnostics_.Error(reader.Where(key), Say::BundleOverLimit,
                           {*name, tools::ByteSize(pictureBytes_, language),
                            tools::ByteSize(kMaxBundleBytes, language)});
    }
    // At most one of the two warnings is given: the size warning takes precedence over the weight
    // warning.
    if (picture.width > PictureLimits::kUsefulWidth ||
        picture.height > PictureLimits::kUsefulHeight) {
        diagnostics_.Warning(
            reader.Where(key), Say::PictureLargerThanScreen,
            {*name, std::to_string(picture.width), std::to_string(picture.height),
             tools::ByteSize(bytes, language), std::to_string(PictureLimits::kUsefulWidth),
             std::to_string(PictureLimits::kUsefulHeight)});
    } else if (bytes > PictureLimits::kHeavyBytes) {
        diagnostics_.Warning(reader.Where(key), Say::PictureHeavy,
                             {*name, tools::ByteSize(bytes, language),
                              std::to_string(picture.width), std::to_string(picture.height)});
    }
    // The picture is stored even after a warning or the bundle-limit error.
    content_.SetPicture(store, slot, std::move(picture));
    // The picture's text alternative for screen readers, `<key>_alt`: row `slot` of the
    // store's list.
    if (auto alt = reader.String(std::string(key) + "_alt", false)) {
        // The store's enum value serves as the Grafika_Alt list number. The list is read, grown
        // and written back, so the other slots keep their text.
        const auto list = static_cast<int>(store);
        QuizContent::Rows rows = content_.List(ContentList::Grafika_Alt, list);
        if (static_cast<int>(rows.size()) <= slot) rows.resize(static_cast<std::size_t>(slot) + 1);
        rows[static_cast<std::size_t>(slot)] = std::move(*alt);
        content_.SetList(ContentList::Grafika_Alt, list, std::move(rows));
    }
    return true;
}

}  // namespace

void CompileTest(const toml::table& root, const std::filesystem::path& folder,
                 const PictureLoader& loadPicture, Diagnostics& diagnostics, QuizContent& content) {
    // A fresh compiler for each call, so no numbers, rows or picture totals carry over from one
    // test to the next.
    TestCompiler(folder, loadPicture, diagnostics, content).Run(root);
}

}  // namespace umnikon::pack
