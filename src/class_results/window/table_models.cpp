/*
 * Turns the core's results into three Qt table models for the runs, the question statistics and
 * the problems. Each model is reset whole by its setter and then answers the view cell by cell.
 * Every column yields a Cell from the core: DisplayText renders it for the reader, and SortValue
 * gives the kSortRole value that SortedModel compares with SortsBefore, so sorting follows the
 * value rather than the shown text. RunFilterModel sits between the run model and its view and
 * hides the rows its Selection excludes. It reads the source rows directly, so its source model
 * must be a RunTableModel.
 */
#include "class_results/window/table_models.h"

#include <QBrush>
#include <QColor>
#include <QFileInfo>
#include <QLocale>

#include "base/files.h"
#include "base/placeholders.h"
#include "class_results/core/texts.h"

namespace umnikon::results {
namespace {

// Background of a run that has no report, did not start or was cut, so such rows stand out in the
// table.
const QColor kMarkedRun(255, 243, 205);
// Background of a question flagged as hard or reversed.
const QColor kFlaggedQuestion(248, 203, 173);

// Numbers of either kind are right-aligned, while texts, dates and empty cells are left-aligned.
bool IsNumber(const Cell& cell) {
    return std::holds_alternative<long long>(cell) || std::holds_alternative<double>(cell);
}

}  // namespace

QString Say(const char* pattern, std::initializer_list<std::string> values) {
    return ToQString(FillPlaceholders(pattern, values));
}

// Builds from the explicit size rather than a terminating zero, so the whole std::string is
// converted as UTF-8.
QString ToQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Whole numbers are shown without locale formatting, and fractions with the Bulgarian locale and a
// fixed count of decimals, so 2.5 with one decimal shows as 2,5. An empty cell gives an empty
// string.
QString DisplayText(const Cell& cell, int decimals) {
    const QLocale bulgarian(QLocale::Bulgarian, QLocale::Bulgaria);
    if (const auto* whole = std::get_if<long long>(&cell)) return QString::number(*whole);
    if (const auto* number = std::get_if<double>(&cell)) {
        return bulgarian.toString(*number, 'f', decimals);
    }
    if (const auto* text = std::get_if<std::string>(&cell)) return ToQString(*text);
    if (const auto* when = std::get_if<DateTime>(&cell)) return ToQString(LocalText(*when));
    return {};
}

// Keeps the cell's kind in the QVariant's type, which SortsBefore uses to keep empty, numeric and
// text values apart.
QVariant SortValue(const Cell& cell) {
    if (const auto* whole = std::get_if<long long>(&cell)) return QVariant::fromValue(*whole);
    if (const auto* number = std::get_if<double>(&cell)) return *number;
    if (const auto* text = std::get_if<std::string>(&cell)) return ToQString(*text);
    // Dates sort by their ISO text, which sorts by time; as a number so that
    // they never mix with texts.
    if (const auto* when = std::get_if<DateTime>(&cell)) {
        // Packs the date into one mixed-radix number with months below 13, days below 32, then
        // hours, minutes and seconds, so for valid fields a later moment gives a larger number;
        // 1-01-01 00:00:00 becomes ((1*13+1)*32+1)*86400 = 38793600.
        return static_cast<double>(
            ((((when->year * 13LL + when->month) * 32 + when->day) * 24 + when->hour) * 60 +
             when->minute) *
                60 +
            when->second);
    }
    // An empty cell gives an invalid QVariant, which SortsBefore puts first.
    return {};
}

bool SortsBefore(const QVariant& a, const QVariant& b) {
    // An invalid value precedes only a valid one, so two empty cells compare as equal and keep
    // their order.
    if (!a.isValid() || !b.isValid()) return !a.isValid() && b.isValid();
    const bool aText = a.typeId() == QMetaType::QString;
    const bool bText = b.typeId() == QMetaType::QString;
    // A number comes before a text: comparing 3 with "abc" returns true, and comparing "abc" with
    // 3 returns false.
    if (aText != bText) return !aText;
    if (aText) return QString::localeAwareCompare(a.toString(), b.toString()) < 0;
    return a.toDouble() < b.toDouble();
}

SortedModel::SortedModel(QObject* parent) : QSortFilterProxyModel(parent) {
    // Tells the proxy which role to sort by, and lessThan below reads the same role.
    setSortRole(kSortRole);
}

bool SortedModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    return SortsBefore(left.data(kSortRole), right.data(kSortRole));
}

// Resetting around the swap makes views drop every cached row. The figures are computed here once
// per run, in the same order as results_->runs, so data can index them by row.
void RunTableModel::SetResults(std::shared_ptr<const ClassResults> results) {
    beginResetModel();
    results_ = std::move(results);
    figures_.clear();
    if (results_) {
        figures_.reserve(results_->runs.size());
        for (const auto& run : results_->runs) {
            // A run without a report gets zero figures, which data hides by returning empty cells
            // for those columns.
            figures_.push_back(run.report ? FiguresOf(*run.report) : RunFigures{});
        }
    }
    endResetModel();
}

int RunTableModel::rowCount(const QModelIndex& parent) const {
    // There are no rows until results are set, and none below the top level since the table is
    // flat.
    return parent.isValid() || !results_ ? 0 : static_cast<int>(results_->runs.size());
}

int RunTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(RunColumn::Count);
}

QVariant RunTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !results_) return {};
    const Run& run = RunAt(index.row());
    const auto column = static_cast<RunColumn>(index.column());
    // The lambda is built per call and evaluated again for each role that needs it, so the cell
    // always reflects the current results.
    auto cell = [&]() -> Cell {
        // The figures come from every line of the report; they are counted once.
        const RunFigures& f = figures_[static_cast<std::size_t>(index.row())];
        // Without a report, the counted columns stay empty rather than showing zeros, so they also
        // sort first.
        if (!run.report) {
            switch (column) {
                case RunColumn::Shown:
                case RunColumn::Answered:
                case RunColumn::Right:
                case RunColumn::Seconds:
                case RunColumn::AidsUsed:
                    return {};
                default:
                    break;
            }
        }
        switch (column) {
            case RunColumn::Shown:
                return static_cast<long long>(f.shown);
            case RunColumn::Answered:
                return static_cast<long long>(f.answered);
            case RunColumn::Right:
                return static_cast<long long>(f.right);
            case RunColumn::Seconds:
                return f.seconds;
            case RunColumn::AidsUsed:
                return static_cast<long long>(f.aidsUsed);
            case RunColumn::Files: {
                std::string places;
                for (const auto& place : run.places) {
                    if (!places.empty()) places += "; ";
                    // The folder tells the copies apart: their files share a name.
                    const auto& file = results_->files[place.file];
                    // Each place shows as folder/file:line, and places are joined by semicolons,
                    // for example class7/run.txt:12; class8/run.txt:3.
                    places += PathToUtf8(file.parent_path().filename() / file.filename()) + ":" +
                              std::to_string(place.line);
                }
                return places;
            }
            default:
                return RunCell(*results_, run, column);
        }
    };
    switch (role) {
        case Qt::DisplayRole:
            return DisplayText(cell());
        case kSortRole:
            return SortValue(cell());
        case Qt::TextAlignmentRole:
            // Number and Percent are right-aligned even when their cell is not numeric, so those
            // columns line up.
            if (column == RunColumn::Number || IsNumber(cell()) || column == RunColumn::Percent) {
                return int(Qt::AlignRight | Qt::AlignVCenter);
            }
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            // Marked rows use one colour whatever the reason, and the tooltip tells the reasons
            // apart.
            if (run.NoReport() || run.NoStart() || run.Cut()) return QBrush(kMarkedRun);
            return {};
        case Qt::ToolTipRole: {
            // The Files column's tooltip comes from PlacesOf rather than from the shortened text
            // shown in the cell.
            if (column == RunColumn::Files) return ToQString(PlacesOf(*results_, run));
            QStringList tips;
            if (run.NoReport()) tips << text::kNoReportTip;
            if (run.NoStart()) tips << text::kNoStartTip;
            if (run.Cut()) tips << text::kCutReportTip;
            // Any combination of reasons is listed one per line, and a run with none has no
            // tooltip.
            if (run.Copies() > 1) tips << text::kCopiesTip;
            if (tips.isEmpty()) return {};
            return tips.join("\n");
        }
        default:
            return {};
    }
}

QVariant RunTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        // Rows have no custom heading, and other roles fall back to the base class.
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return QString::fromUtf8(Heading(static_cast<RunColumn>(section)));
}

RunFilterModel::RunFilterModel(QObject* parent) : SortedModel(parent) {}

void RunFilterModel::SetSelection(Selection selection) {
    selection_ = std::move(selection);
    // Runs filterAcceptsRow again on every source row, so the view shows only the new selection.
    invalidateFilter();
}

bool RunFilterModel::filterAcceptsRow(int row, const QModelIndex& parent) const {
    if (parent.isValid()) return false;
    // The row is a source row, read straight from the run model rather than through model indices.
    const auto* runs = static_cast<const RunTableModel*>(sourceModel());
    return selection_.Includes(runs->RunAt(row));
}

void QuestionTableModel::SetStatistics(std::vector<QuestionStats> questions) {
    beginResetModel();
    questions_ = std::move(questions);
    endResetModel();
}

int QuestionTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(questions_.size());
}

int QuestionTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(QuestionColumn::Count);
}

QVariant QuestionTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const QuestionStats& q = questions_[static_cast<std::size_t>(index.row())];
    const auto column = static_cast<QuestionColumn>(index.column());
    const Cell cell = QuestionCell(q, column);
    switch (role) {
        case Qt::DisplayRole:
            // The discrimination column shows two decimals, and every other numeric column shows
            // one.
            return DisplayText(cell, column == QuestionColumn::Discrimination ? 2 : 1);
        case kSortRole:
            return SortValue(cell);
        case Qt::TextAlignmentRole:
            return int((IsNumber(cell) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            if (q.hard || q.reversed) return QBrush(kFlaggedQuestion);
            return {};
        case Qt::ToolTipRole:
            // Flagged questions explain their flags on every cell except the discrimination one,
            // which instead explains the index and the counts behind it.
            if (column != QuestionColumn::Discrimination && (q.hard || q.reversed)) {
                return ToQString(FlagsOf(q));
            }
            if (column == QuestionColumn::Discrimination) {
                // The four values fill the pattern in order: right and seen in the upper group,
                // then right and seen in the lower group.
                return QString::fromUtf8(text::kDiscriminationTip) + "\n" +
                       Say(text::kGroupsTip,
                           {std::to_string(q.upperRight), std::to_string(q.upperSeen),
                            std::to_string(q.lowerRight), std::to_string(q.lowerSeen)});
            }
            return {};
        default:
            return {};
    }
}

QVariant QuestionTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const auto column = static_cast<QuestionColumn>(section);
    if (role == Qt::DisplayRole) return QString::fromUtf8(Heading(column));
    // Only the discrimination heading has a tooltip, and other header roles return nothing.
    if (role == Qt::ToolTipRole && column == QuestionColumn::Discrimination) {
        return QString::fromUtf8(text::kDiscriminationTip);
    }
    return {};
}

void ProblemTableModel::SetResults(std::shared_ptr<const ClassResults> results) {
    beginResetModel();
    results_ = std::move(results);
    endResetModel();
}

int ProblemTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !results_ ? 0 : static_cast<int>(results_->problems.size());
}

int ProblemTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(ProblemColumn::Count);
}

QVariant ProblemTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !results_) return {};
    const Problem& problem = results_->problems[static_cast<std::size_t>(index.row())];
    // Problems show and sort by their cell only, with no alignment, colour or tooltip.
    const Cell cell = ProblemCell(problem, static_cast<ProblemColumn>(index.column()));
    if (role == Qt::DisplayRole) return DisplayText(cell);
    if (role == kSortRole) return SortValue(cell);
    return {};
}

QVariant ProblemTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return QString::fromUtf8(Heading(static_cast<ProblemColumn>(section)));
}

}  // namespace umnikon::results
