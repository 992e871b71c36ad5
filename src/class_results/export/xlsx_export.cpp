/*
 * Builds an .xlsx workbook with libxlsxwriter from the chosen runs, their statistics and every
 * problem found. WriteWorkbook computes the statistics once and creates a temporary file beside
 * the target. It adds four sheets that share one Formats set, fills them through the Write helpers
 * and closes the book, which is when the library writes the file. The charts point at cells rather
 * than holding copies: the grade chart reads the grade table on the charts sheet, and each share
 * chart reads a block of rows on the questions sheet. On a failure the temporary file is removed
 * and the reason returned as text.
 */
#include "class_results/export/xlsx_export.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <variant>

#include "base/files.h"
#include "class_results/core/export_files.h"
#include "class_results/core/statistics.h"
#include "class_results/core/system_reason.h"
#include "class_results/core/tables.h"
#include "class_results/core/texts.h"

namespace umnikon::results {
namespace {

// Fill of flagged question cells and of every chart bar, as 0xRRGGBB values.
constexpr lxw_color_t kFlagColour = 0xF8CBAD;
constexpr lxw_color_t kBarColour = 0x4472C4;

// Formats belong to the workbook that made them, so one set is made per book and passed by
// reference to every sheet writer.
struct Formats {
    explicit Formats(lxw_workbook* book) {
        heading = workbook_add_format(book);
        format_set_bold(heading);
        format_set_text_wrap(heading);
        format_set_align(heading, LXW_ALIGN_VERTICAL_TOP);
        when = workbook_add_format(book);
        format_set_num_format(when, "dd.mm.yyyy hh:mm:ss");
        oneDecimal = workbook_add_format(book);
        format_set_num_format(oneDecimal, "0.0");
        twoDecimals = workbook_add_format(book);
        format_set_num_format(twoDecimals, "0.00");
        flag = workbook_add_format(book);
        format_set_bg_color(flag, kFlagColour);
    }
    lxw_format* heading;
    lxw_format* when;
    lxw_format* oneDecimal;
    lxw_format* twoDecimals;
    lxw_format* flag;
};

// Writes one Cell by the type it holds. Whole numbers go in unformatted, doubles with numberFormat
// (which may be null), strings as text, and DateTime as a real date shown as dd.mm.yyyy hh:mm:ss.
// A variant holding any other type writes nothing, leaving the cell empty.
void WriteCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const Cell& cell,
               lxw_format* numberFormat, const Formats& formats) {
    if (const auto* whole = std::get_if<long long>(&cell)) {
        worksheet_write_number(sheet, row, col, static_cast<double>(*whole), nullptr);
    } else if (const auto* number = std::get_if<double>(&cell)) {
        worksheet_write_number(sheet, row, col, *number, numberFormat);
    } else if (const auto* text = std::get_if<std::string>(&cell)) {
        worksheet_write_string(sheet, row, col, text->c_str(), nullptr);
    } else if (const auto* when = std::get_if<DateTime>(&cell)) {
        // Seconds go in as a double because lxw_datetime stores them that way.
        lxw_datetime value{when->year, when->month,  when->day,
                           when->hour, when->minute, static_cast<double>(when->second)};
        worksheet_write_datetime(sheet, row, col, &value, formats.when);
    }
}

// Headings sit on row 0, in a row 30 points high that stays frozen while the rows below scroll.
void WriteHeadings(lxw_worksheet* sheet, const std::vector<const char*>& headings,
                   const Formats& formats) {
    for (std::size_t c = 0; c < headings.size(); ++c) {
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), headings[c], formats.heading);
    }
    worksheet_set_row(sheet, 0, 30, nullptr);
    worksheet_freeze_panes(sheet, 1, 0);
}

// Lists the heading of each enum value from 0 up to its Count member, so Column must number its
// members from 0 without gaps and end with Count.
template <typename Column>
std::vector<const char*> Headings() {
    std::vector<const char*> headings;
    for (int c = 0; c < static_cast<int>(Column::Count); ++c) {
        headings.push_back(Heading(static_cast<Column>(c)));
    }
    return headings;
}

void WriteRuns(lxw_worksheet* sheet, const ClassResults& results,
               const std::vector<const Run*>& runs, const Formats& formats) {
    const auto headings = Headings<RunColumn>();
    WriteHeadings(sheet, headings, formats);
    // Row 0 holds the headings, so the run at position i of runs lands on row i + 1.
    lxw_row_t row = 1;
    for (const Run* run : runs) {
        for (int c = 0; c < static_cast<int>(RunColumn::Count); ++c) {
            WriteCell(sheet, row, static_cast<lxw_col_t>(c),
                      RunCell(results, *run, static_cast<RunColumn>(c)), nullptr, formats);
        }
        ++row;
    }
    // Widths of the first columns in character units; any column past the end of this list keeps
    // the default width.
    const double widths[] = {10, 7, 7, 24, 19, 11, 16, 10, 11, 7, 9, 11, 26, 50};
    for (std::size_t c = 0; c < std::size(widths); ++c) {
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), widths[c],
                             nullptr);
    }
    // The filter covers the heading row and every data row: with 25 runs it spans rows 0 to 25.
    worksheet_autofilter(sheet, 0, 0, static_cast<lxw_row_t>(runs.size()),
                         static_cast<lxw_col_t>(headings.size() - 1));
}

void WriteQuestions(lxw_worksheet* sheet, const ClassStatistics& stats, const Formats& formats) {
    const auto headings = Headings<QuestionColumn>();
    WriteHeadings(sheet, headings, formats);
    lxw_row_t row = 1;
    for (const auto& q : stats.questions) {
        for (int c = 0; c < static_cast<int>(QuestionColumn::Count); ++c) {
            const auto column = static_cast<QuestionColumn>(c);
            // Discrimination gets two decimals and every other double one; whole numbers and texts
            // ignore the format.
            lxw_format* format =
                column == QuestionColumn::Discrimination ? formats.twoDecimals : formats.oneDecimal;
            WriteCell(sheet, row, static_cast<lxw_col_t>(c), QuestionCell(q, column), format,
                      formats);
        }
        // The Flags cell written in the loop above is overwritten here with FlagsOf and the flag
        // fill, so only hard or reversed questions are coloured.
        if (q.hard || q.reversed) {
            worksheet_write_string(sheet, row, static_cast<lxw_col_t>(QuestionColumn::Flags),
                                   FlagsOf(q).c_str(), formats.flag);
        }
        ++row;
    }
    // The first column is 10 wide, the last 36 and each one between 11: with 8 headings, columns 1
    // to 6 are 11 wide.
    worksheet_set_column(sheet, 0, 0, 10, nullptr);
    worksheet_set_column(sheet, 1, static_cast<lxw_col_t>(headings.size() - 2), 11, nullptr);
    worksheet_set_column(sheet, static_cast<lxw_col_t>(headings.size() - 1),
                         static_cast<lxw_col_t>(headings.size() - 1), 36, nullptr);
    worksheet_autofilter(sheet, 0, 0, static_cast<lxw_row_t>(stats.questions.size()),
                         static_cast<lxw_col_t>(headings.size() - 1));
}

// One row per problem in the order of results.problems, whatever runs were chosen.
void WriteProblems(lxw_worksheet* sheet, const ClassResults& results, const Formats& formats) {
    const auto headings = Headings<ProblemColumn>();
    WriteHeadings(sheet, headings, formats);
    lxw_row_t row = 1;
    for (const auto& problem : results.problems) {
        for (int c = 0; c < static_cast<int>(ProblemColumn::Count); ++c) {
            WriteCell(sheet, row, static_cast<lxw_col_t>(c),
                      ProblemCell(problem, static_cast<ProblemColumn>(c)), nullptr, formats);
        }
        ++row;
    }
    const double widths[] = {50, 6, 30, 80};
    for (std::size_t c = 0; c < std::size(widths); ++c) {
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), widths[c],
                             nullptr);
    }
}

// A column chart with titled axes, no legend and a y axis starting at 0; the caller adds the
// series and any maximum.
lxw_chart* BarChart(lxw_workbook* book, const std::string& title, const char* xName,
                    const char* yName) {
    lxw_chart* chart = workbook_add_chart(book, LXW_CHART_COLUMN);
    chart_title_set_name(chart, title.c_str());
    chart_axis_set_name(chart->x_axis, xName);
    chart_axis_set_name(chart->y_axis, yName);
    chart_axis_set_min(chart->y_axis, 0);
    chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
    return chart;
}

// The fill struct is zeroed first, so only its colour differs from the library's defaults.
void Colour(lxw_chart_series* series) {
    lxw_chart_fill fill{};
    fill.color = kBarColour;
    chart_series_set_fill(series, &fill);
}

// The grade table and its chart, and one chart of the share right per test
// (its questions are rows next to each other on the questions sheet).
void WriteCharts(lxw_workbook* book, lxw_worksheet* sheet, const ClassStatistics& stats,
                 const Formats& formats) {
    // The grade table fills rows 1 to n of columns 0 and 1 on this sheet. The grade chart reads it
    // by the name text::kChartsSheet, so this sheet must carry that name.
    WriteHeadings(sheet, {text::kGrade, text::kGradeCount}, formats);
    lxw_row_t row = 1;
    for (const auto& grade : stats.grades) {
        worksheet_write_string(sheet, row, 0, grade.grade.c_str(), nullptr);
        worksheet_write_number(sheet, row, 1, grade.runs, nullptr);
        ++row;
    }
    worksheet_set_column(sheet, 0, 0, 22, nullptr);
    lxw_chart_options place{};
    place.x_scale = 1.3;
    place.y_scale = 1.2;
    // With no grade the table has no rows, so no grade chart is made.
    if (!stats.grades.empty()) {
        lxw_chart* chart = BarChart(book, text::kGradeChart, text::kGrade, text::kRunsAxis);
        lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
        const auto last = static_cast<lxw_row_t>(stats.grades.size());
        // Categories and values run from row 1 to the last grade's row: with 4 grades, rows 1 to 4
        // of columns 0 and 1.
        chart_series_set_categories(series, text::kChartsSheet, 1, 0, last, 0);
        chart_series_set_values(series, text::kChartsSheet, 1, 1, last, 1);
        Colour(series);
        // Placed at row 0, column 3, to the right of the table, scaled 1.3 wide and 1.2 high.
        worksheet_insert_chart_opt(sheet, 0, 3, chart, &place);
    }

    // Share charts stack below the grade chart, one per group, 19 rows apart starting at row 19.
    lxw_row_t chartRow = 19;
    std::size_t first = 0;
    // Groups consecutive questions of the same test. With tests A, A, B in stats.questions, the
    // first chart covers indices 0 to 1 and the second index 2. Questions of one test that are not
    // next to each other get separate charts.
    while (first < stats.questions.size()) {
        std::size_t last = first;
        while (last + 1 < stats.questions.size() &&
               stats.questions[last + 1].test == stats.questions[first].test) {
            ++last;
        }
        const std::string& test = stats.questions[first].test;
        lxw_chart* chart = BarChart(
            book, test.empty() ? text::kShareChart : std::string(text::kShareChart) + " — " + test,
            text::kQuestionAxis, text::kShareAxis);
        chart_axis_set_max(chart->y_axis, 100);
        lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
        const auto questionColumn = static_cast<lxw_col_t>(QuestionColumn::Question);
        const auto shareColumn = static_cast<lxw_col_t>(QuestionColumn::ShareRight);
        // Index i of stats.questions is on row i + 1 of the questions sheet, as WriteQuestions
        // wrote it. So the group from first to last is rows first + 1 to last + 1 there.
        chart_series_set_categories(series, text::kQuestionsSheet,
                                    static_cast<lxw_row_t>(first + 1), questionColumn,
                                    static_cast<lxw_row_t>(last + 1), questionColumn);
        chart_series_set_values(series, text::kQuestionsSheet, static_cast<lxw_row_t>(first + 1),
                                shareColumn, static_cast<lxw_row_t>(last + 1), shareColumn);
        Colour(series);
        // A copy of the grade chart's placement with only the width changed: share charts are 2.0
        // wide instead of 1.3.
        lxw_chart_options wide = place;
        wide.x_scale = 2.0;
        worksheet_insert_chart_opt(sheet, chartRow, 3, chart, &wide);
        chartRow += 19;
        first = last + 1;
    }
}

}  // namespace

std::string WriteWorkbook(const std::filesystem::path& path, const ClassResults& results,
                          const std::vector<const Run*>& runs) {
    // The statistics come from the given runs only, while the problems sheet lists every problem
    // of results.
    const ClassStatistics stats = ComputeStatistics(runs);
    const auto temporary = TemporaryBeside(path);
    // Find out first whether the file can be made at all: the library only
    // tries at the end, and then prints its own English message.
    errno = 0;
    // errno was cleared just before, so SystemReason gets the open's own failure; the probe is
    // closed at once and the library later writes to the same name.
    std::FILE* probe = OpenFile(temporary, "wb");
    if (probe == nullptr) return SystemReason(errno);
    std::fclose(probe);
    // libxlsxwriter takes every text in UTF-8, the file name too (wide on Windows).
    lxw_workbook* book = workbook_new(PathToUtf8(temporary).c_str());
    // A null book is reported as out of memory, and the probe file is removed so nothing stays
    // beside path.
    if (book == nullptr) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return SystemReason(ENOMEM);
    }
    const Formats formats(book);
    // The sheets appear in the workbook in the order they are added: runs, questions, problems,
    // charts.
    lxw_worksheet* runsSheet = workbook_add_worksheet(book, text::kRunsSheet);
    lxw_worksheet* questionsSheet = workbook_add_worksheet(book, text::kQuestionsSheet);
    lxw_worksheet* problemsSheet = workbook_add_worksheet(book, text::kProblemsSheet);
    lxw_worksheet* chartsSheet = workbook_add_worksheet(book, text::kChartsSheet);
    WriteRuns(runsSheet, results, runs, formats);
    WriteQuestions(questionsSheet, stats, formats);
    WriteProblems(problemsSheet, results, formats);
    WriteCharts(book, chartsSheet, stats, formats);

    // workbook_close writes the whole file and frees the book, so the book is not touched after
    // it, even on error.
    const lxw_error error = workbook_close(book);
    if (error != LXW_NO_ERROR) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        // These two errors come from failed file operations, so errno carries the system's reason;
        // other errors get the library's own text.
        if (error == LXW_ERROR_CREATING_XLSX_FILE || error == LXW_ERROR_CREATING_TMPFILE) {
            return SystemReason(errno);
        }
        return lxw_strerror(error);
    }
    // Only a fully written temporary file reaches PutInPlace, whose result is returned as it is.
    return PutInPlace(temporary, path);
}

}  // namespace umnikon::results
