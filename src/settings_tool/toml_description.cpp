/*
 * Turns a teacher's TOML description into a SettingsDescription, collecting each problem as a
 * message that names the file and line, and prints a description back as TOML. Read loads the
 * file, runs the out-of-quotes check, parses with toml++ and hands the root table to Root, which
 * sends [settings] to Settings and [[grade]] to Grades. All of these report through Problem into
 * the one ReadResult that Read returns, and any error in that result means the write command
 * writes nothing. PrintDescription writes the test, the version, the 70 records and the grades,
 * quoting texts with Quoted.
 */
#include "settings_tool/toml_description.h"

#include <toml++/toml.h>

#include <cstdint>
#include <fstream>
#include <iomanip>
#include <optional>
#include <set>
#include <sstream>

#include "base/files.h"
#include "formats/scramble.h"
#include "formats/setting_names.h"
#include "tool_common/toml_text.h"

namespace umnikon::settings_tool {
namespace {

// Reads one description file; errors gather in result_ and reading goes on after each one, so a
// single run reports them all, apart from the early stops in Read.
class Reader {
  public:
    Reader(std::filesystem::path path, Language language)
        : path_(std::move(path)), language_(language) {}

    ReadResult Read() {
        std::ifstream in(path_, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // A missing, unreadable or non-regular path gives one error that names the path without a
        // line.
        if (!in || !std::filesystem::is_regular_file(path_)) {
            Problem(0, Say::CannotRead);
            return std::move(result_);
        }
        const std::string source = std::move(text).str();
        // The out-of-quotes check runs before parsing, and any finding stops the read there, so
        // the teacher sees these messages rather than the TOML parser's for the same text.
        const auto outside = tools::NonAsciiOutsideStrings(source);
        for (const auto& place : outside) {
            const Say what = place.kind == tools::OutsideQuotes::Kind::NonAscii ? Say::OutsideQuotes
                             : place.kind == tools::OutsideQuotes::Kind::TableName
                                 ? Say::TableName
                                 : Say::EscapedLetter;
            Problem(place.line, what, {place.word});
        }
        if (!outside.empty()) return std::move(result_);
        toml::table root;
        try {
            // toml++ throws at its first syntax error, so at most one such error is reported, at
            // the first line of its region.
            root = toml::parse(source, PathToUtf8(path_));
        } catch (const toml::parse_error& error) {
            Problem(error.source(), Say::TomlSyntax, {std::string(error.description())});
            return std::move(result_);
        }
        Root(root);
        return std::move(result_);
    }

  private:
    void Problem(int line, Say what, std::initializer_list<std::string> args = {}) {
        const std::string place =
            line > 0 ? Text(language_, Say::Place, {PathToUtf8(path_), std::to_string(line)})
                     : PathToUtf8(path_);
        result_.errors.push_back(place + ": " + Text(language_, Say::Error) + ": " +
                                 Text(language_, what, args));
    }
    void Problem(const toml::source_region& where, Say what,
                 std::initializer_list<std::string> args = {}) {
        Problem(static_cast<int>(where.begin.line), what, args);
    }

    std::optional<std::string> String(const toml::node& node, std::string_view key) {
        if (!node.is_string()) {
            Problem(node.source(), Say::MustBeText, {std::string(key)});
            return std::nullopt;
        }
        return node.as_string()->get();
    }

    // Only a TOML integer passes, so 5.0 or "5" is reported as not whole; the range is inclusive
    // at both ends.
    std::optional<std::int64_t> Integer(const toml::node& node, std::string_view key,
                                        std::int64_t low, std::int64_t high) {
        if (!node.is_integer()) {
            Problem(node.source(), Say::MustBeWhole, {std::string(key)});
            return std::nullopt;
        }
        const std::int64_t value = node.as_integer()->get();
        if (value < low || value > high) {
            Problem(node.source(), Say::OutsideRange,
                    {std::string(key), std::to_string(value), std::to_string(low),
                     std::to_string(high)});
            return std::nullopt;
        }
        return value;
    }

    // The short name and the version must fit their records.
    void SettingText(const toml::node& node, Say word, const std::string& text) {
        switch (CheckSettingText(text)) {
            case SettingTextCheck::NotCp1251:
                Problem(node.source(), Say::TextNotCp1251, {Text(language_, word), text});
                break;
            case SettingTextCheck::TooLong:
                Problem(node.source(), Say::TextTooLong,
                        {Text(language_, word), text,
                         std::to_string(ScrambleConstants::kMaxSettingText)});
                break;
            default:
                break;
        }
    }

    void Settings(const toml::node& node) {
        if (!node.is_table()) {
            Problem(node.source(), Say::SettingsNotTable);
            return;
        }
        // TOML itself rejects a repeated key, so this catches two different keys that RecordOfName
        // maps to one record; the first key keeps the record even when its value then fails the
        // range check.
        std::set<int> seen;
        for (const auto& entry : *node.as_table()) {
            const std::string key(entry.first.str());
            const auto record = RecordOfName(key);
            if (!record) {
                Problem(entry.first.source(), Say::UnknownSetting, {key});
                continue;
            }
            if (!seen.insert(*record).second) {
                Problem(entry.first.source(), Say::RecordTwice, {std::to_string(*record), key});
                continue;
            }
            if (const auto value = Integer(entry.second, key, -32768, 32767)) {
                result_.description.records[*record] = static_cast<double>(*value);
            }
        }
    }

    void Grades(const toml::node& node) {
        const toml::array* grades = node.as_array();
        // Only an array of tables, as [[grade]] writes it, is accepted; grade = 5 or grade = [1,
        // 2] gives one error for the whole key.
        if (grades == nullptr || !grades->is_array_of_tables()) {
            Problem(node.source(), Say::GradesNotTables);
            return;
        }
        int number = 0;
        for (const toml::node& entry : *grades) {
            ++number;
            // Reported once, at the first entry past the limit; later entries are still checked,
            // so their own errors appear too.
            if (number == kMaxGradeEntries + 1) {
                Problem(entry.source(), Say::TooManyGrades, {std::to_string(kMaxGradeEntries)});
            }
            std::optional<std::int64_t> threshold;
            std::optional<std::string> name;
            bool complete = true;
            // as_table cannot be null here, since the array was checked to hold only tables.
            for (const auto& [key, value] : *entry.as_table()) {
                if (key.str() == "threshold") {
                    threshold = Integer(value, "threshold", 0, 99);
                    complete = complete && threshold.has_value();
                } else if (key.str() == "name") {
                    name = String(value, "name");
                    complete = complete && name.has_value();
                } else {
                    Problem(key.source(), Say::GradeUnknownKey, {std::string(key.str())});
                }
            }
            // A missing key gives GradeIncomplete; a key that is present but invalid was already
            // reported, and complete then skips the entry without a second message.
            if (!entry.as_table()->contains("threshold") || !entry.as_table()->contains("name")) {
                Problem(entry.source(), Say::GradeIncomplete);
                continue;
            }
            if (!complete) continue;
            const std::string n = std::to_string(number);
            switch (CheckGradeEntry(static_cast<int>(*threshold), *name)) {
                case SettingTextCheck::TrailingBlank:
                    Problem(entry.source(), Say::GradeTrailingBlank, {n, *name});
                    break;
                case SettingTextCheck::NotCp1251:
                    Problem(entry.source(), Say::GradeNotCp1251, {n, *name});
                    break;
                case SettingTextCheck::TooLong:
                    Problem(entry.source(), Say::GradeTooLong,
                            {n, *name, std::to_string(MaxGradeNameBytes())});
                    break;
                case SettingTextCheck::TooShort:
                    Problem(entry.source(), Say::GradeTooShort, {n, *name});
                    break;
                default:
                    break;
            }
            // The grade is kept even when a check above reported it; any error keeps Write from
            // writing, so only grades without errors reach a file.
            result_.description.grades.emplace_back(static_cast<int>(*threshold), *name);
        }
    }

    void Root(const toml::table& root) {
        bool hasTest = false;
        // Keys are handled in the table's order, each checked on its own; hasTest records that the
        // key is present even when its value is not text, which then gives MustBeText and not
        // TestMissing.
        for (const auto& [key, value] : root) {
            if (key.str() == "test") {
                hasTest = true;
                if (auto test = String(value, "test")) {
                    result_.description.test = *test;
                    // An empty short name is stored, but reported at its line.
                    if (test->empty()) {
                        Problem(value.source(), Say::TestMissing);
                    } else {
                        SettingText(value, Say::TestWord, *test);
                    }
                }
            } else if (key.str() == "version") {
                if (auto version = String(value, "version")) {
                    result_.description.version = *version;
                    SettingText(value, Say::VersionWord, *version);
                }
            } else if (key.str() == "settings") {
                Settings(value);
            } else if (key.str() == "grade") {
                Grades(value);
            } else {
                Problem(key.source(), Say::UnknownTopKey, {std::string(key.str())});
            }
        }
        if (!hasTest) Problem(0, Say::TestMissing);
    }

    std::filesystem::path path_;
    Language language_;
    ReadResult result_;
};

std::string Quoted(std::string_view text) {
    std::ostringstream out;
    out << '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out << '\\' << c;
        } else if (byte < 0x20 || byte == 0x7F) {
            out << "\\u" << std::hex << std::uppercase << std::setw(4) << std::setfill('0')
                << int{byte} << std::dec;
        } else {
            out << c;
        }
    }
    out << '"';
    return out.str();
}

}  // namespace

ReadResult ReadDescription(const std::filesystem::path& path, Language language) {
    return Reader(path, language).Read();
}

std::string PrintDescription(const SettingsDescription& description, Language language) {
    std::ostringstream out;
    out << "test = " << Quoted(description.test) << "\n";
    out << "version = " << Quoted(description.version) << "\n\n";
    out << "[settings]\n";
    // Every named record is printed, as 0 when the description lacks it; a record without a name
    // appears only when it is non-zero, under the key that KeyOfRecord gives.
    for (int r = 1; r <= 70; ++r) {
        const auto found = description.records.find(r);
        const auto value = found == description.records.end() ? 0 : found->second;
        if (const SettingName* named = NamedSetting(r)) {
            std::ostringstream line;
            // The name is padded to 28 columns and the name-and-value part to 42, so the record
            // comments line up: a 10-letter name gets 18 blanks before " = ".
            line << std::left << std::setw(28) << named->name << " = " << value;
            out << std::left << std::setw(42) << line.str() << " # "
                << Text(language, Say::RecordComment, {std::to_string(r)}) << ": "
                << (language == Language::English ? named->english : named->bulgarian) << "\n";
        } else if (value != 0) {
            out << KeyOfRecord(r) << " = " << value << "\n";
        }
    }
    // Grades follow the settings as [[grade]] tables, in their stored order.
    for (const auto& [threshold, name] : description.grades) {
        out << "\n[[grade]]\nthreshold = " << threshold << "\nname = " << Quoted(name) << "\n";
    }
    return out.str();
}

}  // namespace umnikon::settings_tool
