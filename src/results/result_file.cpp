// The result file: its path and separator from the settings, removing an old
// file when results are not kept, the cleaning of the registration fields,
// and the start line of a run.

#include "results/result_file.h"

#include <cstdio>
#include <system_error>

#include "platform/files.h"
#include "run/test_nach.h"
#include "text/cp1251.h"
#include "text/numbers.h"

namespace umnikon {

std::uint8_t ReportFileStatus(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status) ? 0 : 1;
}

std::string ResultFileNumberText(long long fileNumber) {
    std::string text = SignPosition(fileNumber);
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == ' ') text[i] = '0';
    }
    return text;
}

std::string CleanResultField(std::string text) {
    // Commas go whatever the separator, so a file keeps its columns when the
    // teacher switches formats; tabs and line ends would split a line, and no
    // other control character belongs in a spreadsheet cell either.
    for (char& c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (c == ',' || code < 32 || code == 127) c = ' ';
    }
    if (!text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@')) {
        text.insert(0, 1, '\'');
    }
    return text;
}

std::filesystem::path Test_Nach::ResultPath() const {
    const int format = state_.Setting(37);
    const char* extension = (format == 1 || format == 2) ? ".CSV" : ".TXT";
    return resultsFolder_ / PathFromUtf8(state_.testShortName +
                                         ResultFileNumberText(state_.Setting(33)) + extension);
}

char Test_Nach::Separator() const {
    const int format = state_.Setting(37);
    return (format == 1 || format == 2) ? ',' : '\t';
}

void Test_Nach::ResolveResultFile() {
    if (state_.Setting(12) != 0) return;
    const auto path = ResultPath();
    if (ReportFileStatus(path) != 0) return;
    RemoveMarkedFile(path);  // a read-only file must still go
}

void Test_Nach::CleanRegistrationFields() {
    auto& name = model_.Text_Dru[0];
    name.text = CleanResultField(name.text);
    for (auto& combo : model_.klas) {
        if (combo.rows.empty()) combo.rows.push_back(combo.text);
        combo.rows[0] = CleanResultField(combo.rows[0]);
        combo.text = CleanResultField(combo.text);
    }
}

void Test_Nach::WriteStartLine() {
    if (state_.Setting(37) < 1) return;
    const std::string sep(1, Separator());
    CleanRegistrationFields();

    const LocalDateTime now = ports_.clock->Local();
    char date[48];
    char time[48];
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", now.month, now.day, now.year);
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", now.hour, now.minute, now.second);

    const std::string line =
        state_.testShortName + sep + model_.klas[1].rows[0] + sep + model_.klas[0].rows[0] + sep +
        model_.Text_Dru[0].text + sep + " Дата " + sep + date + sep + " Час " + sep + time + sep +
        " Вид пермутация " + sep + state_.OptionOrder + sep + " Допълнителни " + "\r\n";
    // Results not kept (setting 12 = 0): the new line replaces the old file
    // in one step instead of a delete followed by a write.
    const WriteMode mode = state_.Setting(12) == 0 ? WriteMode::Replace : WriteMode::Append;
    AppendWithRetry([this](const Message& m) { return ShowBox(m); }, ResultPath(),
                    Utf8ToCp1251(line), mode);
}

}  // namespace umnikon
