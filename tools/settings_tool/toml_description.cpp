#include "toml_description.h"

#include <toml++/toml.h>

#include <cstdint>
#include <iomanip>
#include <optional>
#include <set>
#include <sstream>

#include "setting_names.h"

namespace umnikon::settings_tool {
namespace {

// A problem with a place in the file.
struct Problem {
    // The full message, path and line already joined by Fail.
    std::string text;
};

class Reader {
  public:
    explicit Reader(std::filesystem::path path) : path_(std::move(path)) {}

    [[noreturn]] void Fail(const toml::source_region& where, const std::string& reason) const {
        std::string place = path_.string();
        if (where.begin.line != 0) place += ":" + std::to_string(where.begin.line);
        throw Problem{place + ": " + reason};
    }

    std::string String(const toml::node& node, std::string_view key) const {
        if (!node.is_string()) Fail(node.source(), std::string(key) + " must be a text in quotes");
        return node.as_string()->get();
    }

    std::int64_t Integer(const toml::node& node, std::string_view key, std::int64_t low,
                         std::int64_t high) const {
        if (!node.is_integer()) Fail(node.source(), std::string(key) + " must be a whole number");
        const std::int64_t value = node.as_integer()->get();
        if (value < low || value > high) {
            Fail(node.source(), std::string(key) + " = " + std::to_string(value) + " is outside " +
                                    std::to_string(low) + ".." + std::to_string(high));
        }
        return value;
    }

    // Each key maps to a record through RecordOfName, so "record_5" and a descriptive name for
    // record 5 count as the same record. The seen set rejects the second of them.
    void Settings(const toml::node& node, SettingsDescription& description) const {
        if (!node.is_table()) Fail(node.source(), "settings must be a table: [settings]");
        std::set<int> seen;
        for (const auto& [key, value] : *node.as_table()) {
            const auto record = RecordOfName(key.str());
            if (!record) {
                Fail(key.source(), "unknown setting \"" + std::string(key.str()) +
                                       "\" (use a setting name or record_1 .. record_70)");
            }
            if (!seen.insert(*record).second) {
                Fail(key.source(), "record " + std::to_string(*record) + " is given twice (" +
                                       std::string(key.str()) + ")");
            }
            // Values are checked as whole numbers from -32768 to 32767 before being stored as
            // double.
            description.records[*record] =
                static_cast<double>(Integer(value, key.str(), -32768, 32767));
        }
    }

    void Grades(const toml::node& node, SettingsDescription& description) const {
        const toml::array* grades = node.as_array();
        if (grades == nullptr || !grades->is_array_of_tables()) {
            Fail(node.source(), "grades must be given as [[grade]] tables");
        }
        // The error points at the first entry past the limit, the one at index kMaxGradeEntries.
        if (grades->size() > static_cast<std::size_t>(kMaxGradeEntries)) {
            Fail((*grades)[kMaxGradeEntries].source(),
                 "more than " + std::to_string(kMaxGradeEntries) + " grades");
        }
        for (const toml::node& entry : *grades) {
            // The dereference is sound because is_array_of_tables was checked above.
            const toml::table& table = *entry.as_table();
            std::optional<int> threshold;
            std::optional<std::string> name;
            for (const auto& [key, value] : table) {
                if (key.str() == "threshold") {
                    threshold = static_cast<int>(Integer(value, "threshold", 0, 99));
                } else if (key.str() == "name") {
                    name = String(value, "name");
                } else {
                    Fail(key.source(), "unknown key \"" + std::string(key.str()) +
                                           "\" in a grade (use threshold and name)");
                }
            }
            if (!threshold || !name) Fail(entry.source(), "a grade needs a threshold and a name");
            // The grade is added before its check so that size() gives its 1-based position: a bad
            // third entry is reported as "grade 3".
            description.grades.emplace_back(*threshold, *name);
            if (auto problem = GradeEntryProblem(*threshold, *name); !problem.empty()) {
                Fail(entry.source(),
                     "grade " + std::to_string(description.grades.size()) + ": " + problem);
            }
        }
    }

    SettingsDescription Read() const {
        toml::table root;
        try {
            root = toml::parse_file(path_.string());
        } catch (const toml::parse_error& error) {
            Fail(error.source(), std::string(error.description()));
        }
        SettingsDescription description;
        bool hasTest = false;
        for (const auto& [key, value] : root) {
            if (key.str() == "test") {
                description.test = String(value, "test");
                hasTest = true;
            } else if (key.str() == "version") {
                description.version = String(value, "version");
            } else if (key.str() == "settings") {
                Settings(value, description);
            } else if (key.str() == "grade") {
                Grades(value, description);
            } else {
                Fail(key.source(), "unknown key \"" + std::string(key.str()) +
                                       "\" (expected test, version, [settings], [[grade]])");
            }
        }
        // An empty test text is rejected like a missing one. Whole-description checks come after,
        // once every key is read.
        if (!hasTest || description.test.empty()) {
            Fail({}, "the test short name is missing: test = \"QZ_LAND\"");
        }
        if (auto problem = SettingsDescriptionProblem(description); !problem.empty()) {
            Fail({}, problem);
        }
        return description;
    }

  private:
    std::filesystem::path path_;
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

std::variant<SettingsDescription, std::string> ReadDescription(const std::filesystem::path& path) {
    try {
        // Only Problem is caught here. Any other exception leaves the function.
        return Reader(path).Read();
    } catch (const Problem& problem) {
        return problem.text;
    }
}

std::string PrintDescription(const SettingsDescription& description) {
    std::ostringstream out;
    out << "test = " << Quoted(description.test) << "\n";
    out << "version = " << Quoted(description.version) << "\n\n";
    out << "[settings]\n";
    // A record missing from the map prints as 0.
    for (int r = 1; r <= 70; ++r) {
        const auto found = description.records.find(r);
        const auto value = found == description.records.end() ? 0 : found->second;
        // Named records are always printed so the teacher sees every setting. The key is padded to
        // 28 columns and the whole assignment to 42, which lines up the "# record N" comments.
        if (DescriptiveName(r)) {
            std::ostringstream line;
            // The value is a double, but the stream prints 5.0 as 5. Read accepts only integers,
            // so this is what lets the text be read back.
            line << std::left << std::setw(28) << KeyOfRecord(r) << " = " << value;
            out << std::left << std::setw(42) << line.str() << " # record " << r << "\n";
        } else if (value != 0) {
            out << KeyOfRecord(r) << " = " << value << "\n";
        }
    }
    for (const auto& [threshold, name] : description.grades) {
        out << "\n[[grade]]\nthreshold = " << threshold << "\nname = " << Quoted(name) << "\n";
    }
    return out.str();
}

}  // namespace umnikon::settings_tool
