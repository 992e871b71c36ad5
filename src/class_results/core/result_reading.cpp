#include "class_results/core/result_reading.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>

#include "base/cp1251.h"
#include "base/files.h"
#include "class_results/core/system_reason.h"

namespace umnikon::results {
namespace {

// A piece of a line: a whole line, or one of the parts of a line that holds a
// cut line with the next line glued to its end.
struct Item {
    ParsedLine parsed;
    std::string_view text;
    std::uint32_t line = 0;
    bool cut = false;  // the piece ended without its line end
};

// How often each test name opens a readable start or question line.
class TestNames {
  public:
    void Add(std::string_view name) {
        for (auto& [known, count] : names_) {
            if (known == name) {
                ++count;
                return;
            }
        }
        names_.emplace_back(name, 1);
    }
    int Count(std::string_view name) const {
        for (const auto& [known, count] : names_) {
            if (known == name) return count;
        }
        return 0;
    }
    const std::vector<std::pair<std::string_view, int>>& all() const { return names_; }

  private:
    std::vector<std::pair<std::string_view, int>> names_;
};

bool IsValidUtf8(std::string_view text, bool& hasHighBytes) {
    hasHighBytes = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        hasHighBytes = true;
        std::size_t length = 0;
        if ((c & 0xE0) == 0xC0 && c >= 0xC2) {
            length = 2;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
        } else if ((c & 0xF8) == 0xF0 && c <= 0xF4) {
            length = 4;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

std::string Shorten(std::string_view cp1251) {
    constexpr std::size_t kLongest = 160;
    std::string text = Cp1251ToUtf8(cp1251.substr(0, kLongest));
    if (cp1251.size() > kLongest) text += "…";
    return text;
}

Who WhoOf(const ParsedLine& p) {
    return {Cp1251ToUtf8(p.test), Cp1251ToUtf8(p.klass), Cp1251ToUtf8(p.number),
            Cp1251ToUtf8(p.name)};
}

bool SameWho(const ParsedLine& a, const ParsedLine& b) {
    return a.test == b.test && a.klass == b.klass && a.number == b.number && a.name == b.name;
}

// Takes apart an unreadable line whose end is a whole start or summary line
// glued to a cut line (the old program could be stopped in the middle of a
// line, and the next run appended its start line right after it).
void SplitGlued(std::string_view text, const TestNames& names, std::uint32_t line, bool cut,
                std::vector<Item>& items) {
    const std::string& summary = SummaryLineMark();
    // Two lines of the quiz glued together are a few hundred bytes; a longer
    // line is something else, and searching it could take long.
    constexpr std::size_t kLongestGlued = 16 * 1024;
    if (text.size() > kLongestGlued) {
        items.push_back({ParsedLine{}, text, line, cut});
        return;
    }
    for (std::size_t p = text.size(); p-- > 1;) {
        const std::string_view rest = text.substr(p);
        bool candidate = rest.starts_with(summary);
        for (const auto& [name, count] : names.all()) {
            if (candidate) break;
            candidate = rest.size() > name.size() && rest.starts_with(name) &&
                        (rest[name.size()] == ',' || rest[name.size()] == '\t');
        }
        if (!candidate) continue;
        ParsedLine parsed = ParseLine(rest);
        if (parsed.kind != LineKind::Start && parsed.kind != LineKind::Summary) continue;
        SplitGlued(text.substr(0, p), names, line, true, items);
        items.push_back({parsed, rest, line, cut});
        return;
    }
    // Nothing glued: the piece is what it is (a whole line that only lost its
    // line end reads as that line).
    items.push_back({ParseLine(text), text, line, cut});
}

// A start line whose test name is a known name with a few bytes before it
// that no other line has: the cut end of the line before, glued on.
std::optional<std::size_t> GluedPrefix(const ParsedLine& start, const TestNames& names) {
    if (names.Count(start.test) != 1) return std::nullopt;
    std::size_t best = 0;
    for (const auto& [name, count] : names.all()) {
        if (name.size() < start.test.size() && start.test.ends_with(name) && name.size() > best) {
            best = name.size();
        }
    }
    if (best == 0) return std::nullopt;
    return start.test.size() - best;
}

}  // namespace

FileReading ReadResultText(std::string_view bytes, const std::filesystem::path& file,
                           std::uint32_t fileIndex) {
    FileReading reading;
    auto problem = [&](std::uint32_t line, ProblemKind kind, std::string detail) {
        reading.problems.push_back({file, line, kind, std::move(detail)});
    };

    // A file saved again as UTF-8 (by a text editor or a spreadsheet) is read
    // in that encoding; text in code page 1251 is never valid UTF-8 once it
    // holds a Cyrillic word.
    std::string converted;
    bool bom = bytes.starts_with("\xEF\xBB\xBF");
    if (bom) bytes.remove_prefix(3);
    bool highBytes = false;
    if (IsValidUtf8(bytes, highBytes) && (bom || highBytes)) {
        converted = Utf8ToCp1251(bytes);
        bytes = converted;
    }

    std::vector<std::pair<std::string_view, bool>> lines;  // text, ended by a line end
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view text = bytes.substr(0, end);
        const bool ended = end != std::string_view::npos;
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        lines.emplace_back(text, ended);
        bytes.remove_prefix(ended ? end + 1 : bytes.size());
    }

    std::vector<ParsedLine> parsed(lines.size());
    TestNames names;
    bool anyText = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].first.empty()) continue;
        anyText = true;
        parsed[i] = ParseLine(lines[i].first);
        if (parsed[i].kind == LineKind::Start || parsed[i].kind == LineKind::Question) {
            names.Add(parsed[i].test);
        }
    }
    if (!anyText) {
        problem(0, ProblemKind::EmptyFile, {});
        return reading;
    }

    std::vector<Item> items;
    items.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto [text, ended] = lines[i];
        if (text.empty()) continue;
        const auto number = static_cast<std::uint32_t>(i + 1);
        const ParsedLine& p = parsed[i];
        if (p.kind == LineKind::Unreadable) {
            SplitGlued(text, names, number, !ended, items);
        } else if (p.kind == LineKind::Start && GluedPrefix(p, names)) {
            const std::size_t cutLength = *GluedPrefix(p, names);
            items.push_back({ParsedLine{}, text.substr(0, cutLength), number, true});
            items.push_back(
                {ParseLine(text.substr(cutLength)), text.substr(cutLength), number, !ended});
        } else {
            items.push_back({p, text, number, !ended});
        }
    }
    if (std::none_of(items.begin(), items.end(),
                     [](const Item& item) { return item.parsed.kind != LineKind::Unreadable; })) {
        problem(0, ProblemKind::NotResultFile, {});
        return reading;
    }

    // Reports follow their summary line; a report ends at the next start or
    // summary line. Its question lines name one student and rise in number.
    std::optional<std::size_t> open;
    const ParsedLine* openWho = nullptr;
    int lastQuestion = 0;
    std::vector<std::size_t> startsBefore;
    auto close = [&] {
        if (open && reading.reports[*open].lines.empty()) reading.reports[*open].cut = true;
        open.reset();
        openWho = nullptr;
    };
    for (const Item& item : items) {
        const ParsedLine& p = item.parsed;
        const LinePlace place{fileIndex, item.line};
        switch (p.kind) {
            case LineKind::Start:
                close();
                reading.starts.push_back({WhoOf(p), p.when,
                                          std::string(p.optionOrder.begin(), p.optionOrder.end()),
                                          place});
                break;
            case LineKind::Summary: {
                close();
                Report report;
                report.percent = p.percent;
                report.grade = Cp1251ToUtf8(p.grade);
                report.place = place;
                report.cut = item.cut;
                reading.reports.push_back(std::move(report));
                startsBefore.push_back(reading.starts.size());
                open = reading.reports.size() - 1;
                break;
            }
            case LineKind::Question: {
                Report* report = open ? &reading.reports[*open] : nullptr;
                const bool fits = report != nullptr &&
                                  (openWho == nullptr ||
                                   (SameWho(*openWho, p) && p.question.question > lastQuestion));
                if (!fits) {
                    problem(item.line, ProblemKind::QuestionOutsideReport, Shorten(item.text));
                    break;
                }
                if (openWho == nullptr) {
                    openWho = &p;
                    report->who = WhoOf(p);
                }
                report->lines.push_back(p.question);
                lastQuestion = p.question.question;
                if (item.cut) report->cut = true;
                break;
            }
            case LineKind::Unreadable:
                problem(item.line, item.cut ? ProblemKind::CutLine : ProblemKind::Unreadable,
                        Shorten(item.text));
                if (open) reading.reports[*open].cut = true;
                break;
        }
    }
    close();

    // Each report goes with the latest start line before it of the same
    // student that no later report has taken; a report without question lines
    // with the latest free start line before it.
    std::vector<bool> taken(reading.starts.size(), false);
    reading.startOfReport.assign(reading.reports.size(), -1);
    for (std::size_t r = 0; r < reading.reports.size(); ++r) {
        const Report& report = reading.reports[r];
        for (std::size_t s = startsBefore[r]; s-- > 0;) {
            if (taken[s]) continue;
            if (!report.who.test.empty() && reading.starts[s].who != report.who) continue;
            taken[s] = true;
            reading.startOfReport[r] = static_cast<int>(s);
            break;
        }
    }
    // A report without question lines and without a start line still belongs
    // to the file's test when the file holds only one.
    std::string onlyTest;
    if (names.all().size() == 1) onlyTest = Cp1251ToUtf8(names.all().front().first);
    for (std::size_t r = 0; r < reading.reports.size(); ++r) {
        if (reading.reports[r].who.test.empty() && reading.startOfReport[r] < 0) {
            reading.reports[r].who.test = onlyTest;
        }
    }
    return reading;
}

FileReading ReadResultFile(const std::filesystem::path& file, std::uint32_t fileIndex) {
    FileReading reading;
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (!ec && size > kLargestResultFile) {
        reading.problems.push_back({file, 0, ProblemKind::TooLarge, {}});
        return reading;
    }
    errno = 0;
    std::FILE* f = OpenFile(file, "rb");
    if (f == nullptr) {
        reading.problems.push_back({file, 0, ProblemKind::CannotRead, SystemReason(errno)});
        return reading;
    }
    std::string bytes;
    if (!ec) bytes.reserve(static_cast<std::size_t>(size));
    char buffer[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
        bytes.append(buffer, got);
        if (bytes.size() > kLargestResultFile) break;
    }
    const bool failed = std::ferror(f) != 0;
    const int error = errno;
    std::fclose(f);
    if (failed) {
        reading.problems.push_back({file, 0, ProblemKind::CannotRead, SystemReason(error)});
        return reading;
    }
    if (bytes.size() > kLargestResultFile) {
        reading.problems.push_back({file, 0, ProblemKind::TooLarge, {}});
        return reading;
    }
    return ReadResultText(bytes, file, fileIndex);
}

}  // namespace umnikon::results
