/*
 * Writes and reads the three kinds of result lines, each exactly eleven fields. Writing joins
 * UTF-8 fields with the separator and CR LF, then converts the whole line to code page 1251 at
 * once. Reading splits a line into its eleven fields and tries the summary, start and question
 * forms in turn. Each form demands its literals (compared trimmed, in code page 1251) and its
 * numbers in the exact shape the writer gives them. The parsed texts are views into the line
 * passed in, so that buffer must outlive the ParsedLine.
 */
#include "formats/result_lines.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "base/cp1251.h"
#include "base/numbers.h"

namespace umnikon {
namespace {

// All three line kinds have this many fields, which is what lets Split reject a line with one too
// many or too few.
constexpr std::size_t kFields = 11;

// The literal fields as the quiz program writes them, blanks included (UTF-8). A reader
// compares them without their blanks.
constexpr std::string_view kDate = " Дата ";
constexpr std::string_view kTime = " Час ";
constexpr std::string_view kOrder = " Вид пермутация ";
constexpr std::string_view kMore = " Допълнителни ";
constexpr std::string_view kSuccess = "% успеваемост: ";
constexpr std::string_view kGrade = "Словесна оценка ";
// The seven column titles fill fields 4 to 10 of a summary line, the same positions where a
// question line holds its numbers.
constexpr std::array<std::string_view, 7> kTitles = {
    " Въпрос ", " Отговор ", " Валидност ", "Тежест ", " Секунди ", "Опити", " указания"};

// Blanks around a field are not part of it: the program writes literals and
// numbers with blanks, and a spreadsheet that saved the file may drop them.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // Only blanks are trimmed; a tab is a separator and never reaches here inside a field.
    return text;
}

// The literals in the file's code page, without their blanks.
struct Literals {
    // Built once, on the first call to Words, and trimmed before conversion so they compare equal
    // to a trimmed field.
    std::string date = Bytes(kDate);
    std::string time = Bytes(kTime);
    std::string order = Bytes(kOrder);
    std::string more = Bytes(kMore);
    std::string success = Bytes(kSuccess);
    std::string grade = Bytes(kGrade);
    std::array<std::string, 7> titles = {Bytes(kTitles[0]), Bytes(kTitles[1]), Bytes(kTitles[2]),
                                         Bytes(kTitles[3]), Bytes(kTitles[4]), Bytes(kTitles[5]),
                                         Bytes(kTitles[6])};

    static std::string Bytes(std::string_view literal) {
        return Utf8ToCp1251(std::string(Trim(literal)));
    }
};

const Literals& Words() {
    static const Literals words;
    return words;
}

bool IsLiteral(std::string_view field, const std::string& literal) {
    return Trim(field) == literal;
}

// Splits into exactly 11 fields; false for any other count.
bool Split(std::string_view line, char separator, std::array<std::string_view, kFields>& fields) {
    std::size_t count = 0;
    for (;;) {
        const std::size_t at = line.find(separator);
        // Checked before storing, so a twelfth field fails at once: a line with 11 separators has
        // 12 fields and is rejected.
        if (count == kFields) return false;
        // With no separator left, substr takes the rest of the line as the last field; a trailing
        // separator therefore yields an empty last field.
        fields[count++] = line.substr(0, at);
        if (at == std::string_view::npos) break;
        line.remove_prefix(at + 1);
    }
    return count == kFields;
}

bool ReadDouble(std::string_view text, double& value) {
    text = Trim(text);
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // from_chars accepts "inf" and "nan", hence the finiteness check; it also rejects a leading
    // '+' and any text after the number, such as "2x".
    return error == std::errc() && ptr == end && std::isfinite(value);
}

bool ReadInt(std::string_view text, int& value, int lowest, int highest) {
    text = Trim(text);
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // A value beyond int makes from_chars report result_out_of_range, so it fails like any other
    // out-of-range value.
    return error == std::errc() && ptr == end && value >= lowest && value <= highest;
}

// Exactly `digits` decimal digits.
bool ReadDigits(std::string_view text, std::size_t digits, int& value) {
    if (text.size() != digits) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        // Partial values are left in `value` on failure; callers drop the whole line then.
        value = value * 10 + (c - '0');
    }
    return true;
}

// "MM-DD-YYYY" and "HH:MM:SS".
bool ReadWhen(std::string_view date, std::string_view time, DateTime& when) {
    date = Trim(date);
    time = Trim(time);
    // The date is month first, as FormatStartLine writes it: "12-13-2026" is month 12, day 13.
    if (date.size() != 10 || date[2] != '-' || date[5] != '-') return false;
    if (time.size() != 8 || time[2] != ':' || time[5] != ':') return false;
    if (!ReadDigits(date.substr(0, 2), 2, when.month) ||
        !ReadDigits(date.substr(3, 2), 2, when.day) ||
        !ReadDigits(date.substr(6, 4), 4, when.year) ||
        !ReadDigits(time.substr(0, 2), 2, when.hour) ||
        !ReadDigits(time.substr(3, 2), 2, when.minute) ||
        !ReadDigits(time.substr(6, 2), 2, when.second)) {
        return false;
    }
    // A year of 0 is refused, since DateTime::Valid treats that as no date.
    return when.year >= 1 && when.month >= 1 && when.month <= 12 && when.day >= 1 &&
           when.day <= 31 && when.hour <= 23 && when.minute <= 59 && when.second <= 59;
}

bool ReadStart(const std::array<std::string_view, kFields>& f, ParsedLine& out) {
    const auto& w = Words();
    if (!IsLiteral(f[4], w.date) || !IsLiteral(f[6], w.time) || !IsLiteral(f[8], w.order) ||
        !IsLiteral(f[10], w.more)) {
        return false;
    }
    // ReadWhen writes `out.when` even if a later check fails; ParseLine clears `out` in that case.
    if (Trim(f[0]).empty() || !ReadWhen(f[5], f[7], out.when)) return false;
    const std::string_view order = Trim(f[9]);
    // The order is one to nine digits 1..9, e.g. "2143"; a 0 or any other character rejects the
    // line.
    if (order.empty() || order.size() > 9) return false;
    for (char c : order) {
        if (c < '1' || c > '9') return false;
    }
    out.kind = LineKind::Start;
    // The who fields keep their blanks, unlike the order and the grade, which are trimmed.
    out.test = f[0];
    out.klass = f[1];
    out.number = f[2];
    out.name = f[3];
    out.optionOrder = order;
    return true;
}

bool ReadSummary(const std::array<std::string_view, kFields>& f, ParsedLine& out) {
    const auto& w = Words();
    if (!IsLiteral(f[0], w.success) || !IsLiteral(f[2], w.grade)) return false;
    for (std::size_t i = 0; i < w.titles.size(); ++i) {
        if (!IsLiteral(f[4 + i], w.titles[i])) return false;
    }
    std::string_view percent = Trim(f[1]);
    // The percent is written as the number followed by '%', e.g. " 85%", which trims to "85%" and
    // reads as 85.
    if (percent.empty() || percent.back() != '%') return false;
    percent.remove_suffix(1);
    if (!ReadInt(percent, out.percent, -32768, 32767)) return false;
    out.kind = LineKind::Summary;
    out.grade = Trim(f[3]);
    return true;
}

bool ReadQuestion(const std::array<std::string_view, kFields>& f, ParsedLine& out) {
    QuestionLine& q = out.question;
    if (Trim(f[0]).empty()) return false;
    // The question number must be 1..9999 and the chosen option 0..99, 0 meaning none chosen.
    if (!ReadInt(f[4], q.question, 1, 9999) || !ReadInt(f[5], q.chosen, 0, 99)) return false;
    // Validity and the right option's number: "-1_ 2".
    const std::size_t underscore = f[6].find('_');
    if (underscore == std::string_view::npos ||
        !ReadInt(f[6].substr(0, underscore), q.validity, -1, 1) ||
        !ReadDouble(f[6].substr(underscore + 1), q.key)) {
        return false;
    }
    if (!ReadDouble(f[7], q.weight) || !ReadInt(f[8], q.seconds, 0, 1 << 30) ||
        !ReadInt(f[9], q.attempts, 0, 65535)) {
        return false;
    }
    const std::string_view aids = Trim(f[10]);
    // The aids are '_' and five digits 0..2, e.g. "_01000" gives '0','1','0','0','0'.
    if (aids.size() != 6 || aids[0] != '_') return false;
    for (std::size_t i = 0; i < 5; ++i) {
        const char c = aids[i + 1];
        if (c < '0' || c > '2') return false;
        q.aids[i] = c;
    }
    out.kind = LineKind::Question;
    out.test = f[0];
    out.klass = f[1];
    out.number = f[2];
    out.name = f[3];
    return true;
}

}  // namespace

std::string ResultFileNumberText(long long fileNumber) {
    std::string text = SignPosition(fileNumber);
    // Every blank but the last character becomes '0', so a text such as " 5" becomes "05" while a
    // minus sign stays in place.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == ' ') text[i] = '0';
    }
    return text;
}

std::string ResultFileName(std::string_view testShortName, int fileNumber, int format) {
    // Formats 1 and 2 are CSV and everything else TXT, matching ResultSeparator, so a file's name
    // and its separator always agree.
    const char* extension = (format == 1 || format == 2) ? ".CSV" : ".TXT";
    return std::string(testShortName) + ResultFileNumberText(fileNumber) + extension;
}

char ResultSeparator(int format) {
    return (format == 1 || format == 2) ? ',' : '\t';
}

std::string CleanResultField(std::string text) {
    // Commas go whatever the separator, so a file keeps its columns when the
    // teacher switches formats; tabs and line ends would split a line, and no
    // other control character belongs in a spreadsheet cell either.
    for (char& c : text) {
        const auto code = static_cast<unsigned char>(c);
        // Tabs, CR and LF are below 32 and become blanks here.
        if (c == ',' || code < 32 || code == 127) c = ' ';
    }
    // The formula check runs after the replacement, so "-5" becomes "'-5", while a field that
    // began with a tab now begins with a blank and gets no apostrophe.
    if (!text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@')) {
        text.insert(0, 1, '\'');
    }
    return text;
}

namespace {

// The fields joined by the separator, with the line end, in the file's code page.
std::string Line(std::initializer_list<std::string_view> fields, char separator) {
    std::string line;
    bool first = true;
    for (std::string_view field : fields) {
        if (!first) line += separator;
        line += field;
        first = false;
    }
    line += "\r\n";
    // The fields and the literals are joined in UTF-8 first and converted together, CR LF
    // included.
    return Utf8ToCp1251(line);
}

}  // namespace

std::string FormatStartLine(const StartLine& line, char separator) {
    // 48 bytes hold any int values the format can produce; the separators and literals come from
    // Line, not from here.
    char date[48];
    char time[48];
    const DateTime& w = line.when;
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", w.month, w.day, w.year);
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", w.hour, w.minute, w.second);
    // The literals go out with their blanks, as in the sample in the header; ReadStart trims them
    // before comparing.
    return Line({line.who.test, line.who.klass, line.who.number, line.who.name, kDate, date, kTime,
                 time, kOrder, line.optionOrder, kMore},
                separator);
}

std::string FormatSummaryLine(const SummaryLine& line, char separator) {
    // ReadSummary reads the percent back by trimming and dropping the final '%'.
    const std::string percent = SignPosition(static_cast<long long>(line.percent)) + "%";
    return Line({kSuccess, percent, kGrade, line.grade, kTitles[0], kTitles[1], kTitles[2],
                 kTitles[3], kTitles[4], kTitles[5], kTitles[6]},
                separator);
}

std::string FormatQuestionLine(const RunWho& who, const QuestionLine& line, char separator) {
    // Validity and key share one field, joined by '_', which ReadQuestion splits at its first '_'.
    const std::string validity =
        SignPosition(static_cast<long long>(line.validity)) + "_" + SignPosition(line.key);
    const std::string aids = "_" + std::string(line.aids.begin(), line.aids.end());
    // The who fields are written as given; they must already be cleaned, or a comma inside one
    // would shift the columns.
    return Line({who.test, who.klass, who.number, who.name,
                 SignPosition(static_cast<long long>(line.question)),
                 SignPosition(static_cast<long long>(line.chosen)), validity,
                 SignPosition(line.weight), SignPosition(static_cast<long long>(line.seconds)),
                 SignPosition(static_cast<long long>(line.attempts)), aids},
                separator);
}

const std::string& SummaryLineMark() {
    // These are the trimmed bytes of kSuccess, without the blank that ends the literal as written.
    return Words().success;
}

char SeparatorOf(std::string_view line) {
    // A tab wins because CleanResultField turns tabs into blanks, so no field of either format can
    // hold one, while a TXT field may still hold a comma written before cleaning.
    return line.find('\t') != std::string_view::npos ? '\t' : ',';
}

ParsedLine ParseLine(std::string_view line) {
    ParsedLine out;
    out.separator = SeparatorOf(line);
    std::array<std::string_view, kFields> fields;
    if (!Split(line, out.separator, fields)) return out;
    // The first form that accepts the fields decides the kind; the question form comes last, as it
    // is the only one with no literals to check.
    if (ReadSummary(fields, out) || ReadStart(fields, out) || ReadQuestion(fields, out)) return out;
    // A rejected attempt may have written some fields before failing, so everything is reset and
    // only the separator is kept.
    out = ParsedLine{};
    out.separator = SeparatorOf(line);
    return out;
}

}  // namespace umnikon
