// The results window on the offscreen platform: loading on a worker thread,
// the class table with its filters and sorting, the questions, the charts,
// the problems, dropping folders on it and exporting what is shown.

#include "class_results/window/results_window.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QUrl>

#include "class_results/window/charts_view.h"
#include "class_results/window/table_models.h"
#include "support/class_fixture.h"

namespace umnikon::results {
namespace {

// Display text of a cell, read through the view's own model, so it follows the sorting and
// filtering the view shows.
QString Cell(QTableView* table, int row, int column) {
    return table->model()->index(row, column).data().toString();
}

// The window is shown before each test so that visibility checks, such as the one on the progress
// bar, mean something.
class ResultsWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::WriteClassFixture(root.path());
        window.show();
    }
    // The spy is attached before Load so the Loaded signal cannot fire unseen; then the test waits
    // up to 20 seconds for the worker to finish.
    void LoadAndWait(const std::vector<std::filesystem::path>& inputs) {
        QSignalSpy loaded(&window, &ResultsWindow::Loaded);
        window.Load(inputs);
        ASSERT_TRUE(window.loading());
        ASSERT_TRUE(loaded.wait(20000));
    }
    template <typename T>
    T* Find(const char* name) {
        // A missing child is recorded as a failure that names it.
        T* found = window.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Picks a filter entry by its visible text; the checks that follow expect the window to have
    // refiltered by the time setCurrentIndex returns.
    void Choose(const char* filter, const QString& text) {
        auto* combo = Find<QComboBox>(filter);
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
    }

    testing::TempFolder root;
    ResultsWindow window;
};

TEST_F(ResultsWindowTest, ShowsTheClassOnceTheFilesAreRead) {
    auto* pages = window.findChild<QStackedWidget*>();
    ASSERT_NE(pages, nullptr);
    // Before anything is loaded, the stacked widget shows the hint page instead of the tabs.
    EXPECT_EQ(pages->currentWidget()->objectName(), "emptyHint");
    auto* progress = Find<QProgressBar>("progress");

    QSignalSpy loaded(&window, &ResultsWindow::Loaded);
    window.Load({root.path()});
    // Reading runs beside the event loop: the call returns at once with the
    // progress bar up.
    EXPECT_TRUE(window.loading());
    EXPECT_TRUE(progress->isVisible());
    ASSERT_TRUE(loaded.wait(20000));
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(pages->currentWidget()->objectName(), "tabs");

    // One test: it is chosen, so the questions and charts are of that test.
    EXPECT_EQ(Find<QComboBox>("testFilter")->currentText(), "QZ_LAND");
    EXPECT_EQ(Find<QComboBox>("classFilter")->currentText(), "Всички");
    QStringList classes;
    for (int i = 0; i < Find<QComboBox>("classFilter")->count(); ++i) {
        classes << Find<QComboBox>("classFilter")->itemText(i);
    }
    EXPECT_EQ(classes, (QStringList{"Всички", "10а", "10б"}));

    auto* runs = Find<QTableView>("runsTable");
    // 13 runs in class-table order, with no sort applied yet.
    ASSERT_EQ(runs->model()->rowCount(), 13);
    EXPECT_EQ(runs->model()->headerData(5, Qt::Horizontal).toString(), "Успеваемост (%)");
    const QStringList first = {
        "QZ_LAND", "10а", "1",  "Ана Петрова", "14.05.2024 08:01:00", "83", "Отличен (6.00)", "6",
        "6",       "5",   "27", "1",           "намерен 2 пъти"};
    for (int c = 0; c < first.size(); ++c) EXPECT_EQ(Cell(runs, 0, c), first[c]) << c;
    // The file list shows paths relative to the loaded root, unlike the absolute paths in the CSV
    // export.
    EXPECT_EQ(Cell(runs, 0, 13),
              "a/QZ_LAND00.CSV:1; a/QZ_LAND00.CSV:2; a-early/QZ_LAND00.CSV:1; "
              "a-early/QZ_LAND00.CSV:2");
    EXPECT_EQ(Cell(runs, 12, 3), "Никола Попов");
    EXPECT_EQ(Cell(runs, 12, 5), "");
    EXPECT_EQ(Cell(runs, 12, 12), "без отчет");
    // The run without a report gets a background colour; an ordinary run has none.
    EXPECT_TRUE(runs->model()->index(12, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(runs->model()->index(1, 0).data(Qt::BackgroundRole).isValid());

    auto* questions = Find<QTableView>("questionsTable");
    ASSERT_EQ(questions->model()->rowCount(), 6);
    // Question 4: seen by 11, 5 right, mean 10.27 s, discrimination -0.42.
    EXPECT_EQ(Cell(questions, 3, 2), "11");
    // Numbers use a decimal comma: 5 right out of 11 is 45.45%, shown as 45,5.
    EXPECT_EQ(Cell(questions, 3, 4), "45,5");
    EXPECT_EQ(Cell(questions, 3, 5), "10,3");
    EXPECT_EQ(Cell(questions, 3, 6), "-0,42");
    EXPECT_EQ(Cell(questions, 3, 10), "силните грешат повече от слабите");
    EXPECT_EQ(Cell(questions, 4, 10), "почти никой не го решава");
    // Question 5, which almost nobody gets right, is highlighted.
    EXPECT_TRUE(questions->model()->index(4, 0).data(Qt::BackgroundRole).isValid());

    auto* tabs = Find<QTabWidget>("tabs");
    // The tab title keeps its mnemonic and shows the problem count.
    EXPECT_EQ(tabs->tabText(3), "П&роблеми (1)");
    auto* problems = Find<QTableView>("problemsTable");
    ASSERT_EQ(problems->model()->rowCount(), 1);
    EXPECT_EQ(Cell(problems, 0, 1), "22");
    EXPECT_EQ(Cell(problems, 0, 2), "редът е отрязан");
}

// Expects exactly one bar series with one bar set, returns its values, and fills categories from
// the first horizontal axis. When the shape is wrong it returns an empty list, so the caller's
// comparison fails instead of crashing.
QList<qreal> BarValues(QChart* chart, QStringList* categories) {
    const auto series = chart->series();
    EXPECT_EQ(series.size(), 1);
    if (series.size() != 1) return {};
    auto* bars = qobject_cast<QBarSeries*>(series[0]);
    EXPECT_NE(bars, nullptr);
    if (bars == nullptr || bars->barSets().size() != 1) return {};
    QList<qreal> values;
    for (int i = 0; i < bars->barSets()[0]->count(); ++i) values << bars->barSets()[0]->at(i);
    const auto axes = chart->axes(Qt::Horizontal);
    if (!axes.isEmpty()) *categories = qobject_cast<QBarCategoryAxis*>(axes[0])->categories();
    return values;
}

TEST_F(ResultsWindowTest, TheChartsFollowTheChosenClass) {
    LoadAndWait({root.path()});
    auto* charts = Find<ChartsView>("charts");
    QStringList grades;
    // Grade counts for the whole class; they add up to 12 because the run without a report has no
    // grade.
    EXPECT_EQ(BarValues(charts->gradeChart(), &grades), (QList<qreal>{3, 3, 2, 3, 1}));
    EXPECT_EQ(grades, (QStringList{"Слаб (2.00)", "Среден (3.00)", "Добър (4.00)",
                                   "Много добър (5.00)", "Отличен (6.00)"}));
    QStringList questions;
    // These exact comparisons show the chart holds values rounded to one decimal, for example 8/12
    // as 66.7.
    EXPECT_EQ(BarValues(charts->shareChart(), &questions),
              (QList<qreal>{66.7, 58.3, 41.7, 45.5, 10, 40}));
    EXPECT_EQ(questions, (QStringList{"1", "2", "3", "4", "5", "6"}));

    Choose("classFilter", "10а");
    EXPECT_EQ(Find<QTableView>("runsTable")->model()->rowCount(), 6);
    // Grades with no runs in 10а get no bar and no category.
    EXPECT_EQ(BarValues(charts->gradeChart(), &grades), (QList<qreal>{2, 3, 1}));
    EXPECT_EQ(grades, (QStringList{"Добър (4.00)", "Много добър (5.00)", "Отличен (6.00)"}));
    // 10а, question 4: students 4 and 6 right out of 6.
    EXPECT_EQ(BarValues(charts->shareChart(), &questions)[3], 33.3);
    EXPECT_EQ(Cell(Find<QTableView>("questionsTable"), 3, 2), "6");
}

TEST_F(ResultsWindowTest, ColumnsSortAsNumbersAndTheFilterNarrowsTheRows) {
    LoadAndWait({root.path()});
    auto* runs = Find<QTableView>("runsTable");
    // Sorting by percentage descending puts runs with no percentage after every number.
    runs->sortByColumn(5, Qt::DescendingOrder);
    QStringList percents;
    for (int r = 0; r < runs->model()->rowCount(); ++r) percents << Cell(runs, r, 5);
    // A run without a percentage sorts below every number.
    EXPECT_EQ(percents, (QStringList{"83", "66", "66", "66", "50", "50", "33", "33", "33", "16",
                                     "16", "0", ""}));
    runs->sortByColumn(4, Qt::AscendingOrder);
    // Sorting by date ascending puts the run with no date first.
    EXPECT_EQ(Cell(runs, 0, 3), "Калина Янева");  // no start line: no date
    EXPECT_EQ(Cell(runs, 1, 3), "Ана Петрова");
    EXPECT_EQ(Cell(runs, 12, 3), "Никола Попов");
    runs->sortByColumn(3, Qt::AscendingOrder);
    EXPECT_EQ(Cell(runs, 0, 3), "Ана Петрова");
    EXPECT_EQ(Cell(runs, 1, 3), "Борис Иванов");
    // Numbers sort as numbers, so "10" comes after "9" at row 9 and not right after "1".
    runs->sortByColumn(2, Qt::AscendingOrder);
    EXPECT_EQ(Cell(runs, 0, 2), "1");
    EXPECT_EQ(Cell(runs, 9, 2), "10");

    Choose("classFilter", "10б");
    EXPECT_EQ(runs->model()->rowCount(), 7);
    Choose("classFilter", "Всички");
    EXPECT_EQ(runs->model()->rowCount(), 13);
    // Resetting the filter to "Всички" brings back all 13 runs, and the student number keeps its
    // leading blank.
    const auto shown = window.ShownRuns();
    ASSERT_EQ(shown.size(), 13u);
    EXPECT_EQ(shown[0]->who.number, " 1");
}

TEST_F(ResultsWindowTest, FoldersDroppedOnTheWindowAreAdded) {
    LoadAndWait({root.path() / "a"});
    ASSERT_EQ(window.results()->runs.size(), 6u);

    QMimeData mime;
    // Dropped folders are added to what is already loaded, not loaded in its place.
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString((root.path() / "b").string())),
                  QUrl::fromLocalFile(QString::fromStdString((root.path() / "c").string()))});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());

    QSignalSpy loaded(&window, &ResultsWindow::Loaded);
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    EXPECT_TRUE(window.loading());
    ASSERT_TRUE(loaded.wait(20000));
    // Students 1-6, 7-9 and 13 from b, 11 and 12 from c.
    EXPECT_EQ(window.results()->runs.size(), 12u);
    EXPECT_EQ(window.results()->files.size(), 3u);

    // Text that is not a file is not taken.
    QMimeData words;
    words.setText("10а");
    QDragEnterEvent refused(QPoint(50, 50), Qt::CopyAction, &words, Qt::LeftButton, Qt::NoModifier);
    // Events start out accepted, so the flag is cleared first; otherwise the check could not show
    // that the window refuses plain text.
    refused.setAccepted(false);
    QApplication::sendEvent(&window, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

TEST_F(ResultsWindowTest, FilesAddedWhileReadingAreReadRightAfter) {
    QSignalSpy loaded(&window, &ResultsWindow::Loaded);
    // The second Load comes while the first is still reading; it is queued instead of starting a
    // parallel read, and only one Loaded signal arrives for both.
    window.Load({root.path() / "a"});
    window.Load({root.path() / "c"});
    ASSERT_TRUE(loaded.wait(20000));
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_FALSE(window.loading());
    EXPECT_EQ(window.results()->runs.size(), 8u);  // students 1-6, 11 and 12

    // "Изчисти" starts afresh.
    QAction* clear = nullptr;
    // The first menu is searched for the action by its text, mnemonic included.
    for (QAction* action : window.menuBar()->actions()[0]->menu()->actions()) {
        if (action->text() == "&Изчисти") clear = action;
    }
    ASSERT_NE(clear, nullptr);
    clear->trigger();
    // Clearing drops the results, goes back to the hint page and disables the filters. The next
    // load then starts from nothing, so only d's single run is there.
    EXPECT_EQ(window.results(), nullptr);
    EXPECT_EQ(window.findChild<QStackedWidget*>()->currentWidget()->objectName(), "emptyHint");
    EXPECT_FALSE(Find<QComboBox>("testFilter")->isEnabled());
    EXPECT_EQ(Find<QTableView>("runsTable")->model()->rowCount(), 0);
    LoadAndWait({root.path() / "d"});
    EXPECT_EQ(window.results()->runs.size(), 1u);
}

TEST_F(ResultsWindowTest, ExportsWriteTheRunsShown) {
    LoadAndWait({root.path()});
    Choose("classFilter", "10а");
    const auto csv = root.path() / "10a.csv";
    // An empty string means success; otherwise it is the error text.
    EXPECT_EQ(window.ExportCsv(QString::fromStdString(csv.string())), "");
    const std::string bytes = testing::ReadFile(csv);
    // With the 10а filter the file has a header plus 6 runs, so 7 line ends. Емил Тодоров is in
    // 10а; Жана Димова is not.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 7);
    EXPECT_NE(bytes.find("Емил Тодоров"), std::string::npos);
    EXPECT_EQ(bytes.find("Жана Димова"), std::string::npos);

    const auto xlsx = root.path() / "10a.xlsx";
    EXPECT_EQ(window.ExportXlsx(QString::fromStdString(xlsx.string())), "");
    EXPECT_EQ(testing::ReadFile(xlsx).substr(0, 2), "PK");
    // A path in a folder that does not exist gives back a non-empty error.
    EXPECT_NE(window.ExportXlsx(QString::fromStdString((root.path() / "no/such.xlsx").string())),
              "");
}

TEST_F(ResultsWindowTest, MenusHaveMnemonicsAndShortcuts) {
    QStringList menus;
    for (QAction* action : window.menuBar()->actions()) menus << action->text();
    EXPECT_EQ(menus, (QStringList{"&Файл", "&Помощ"}));
    QStringList items;
    for (QAction* action : window.menuBar()->actions()[0]->menu()->actions()) {
        // Each item is written as its text plus its shortcut, with separators skipped. "&Изчисти"
        // has no shortcut, so it ends in a bare space.
        if (!action->isSeparator()) items << action->text() + " " + action->shortcut().toString();
    }
    EXPECT_EQ(items, (QStringList{"&Отвори файлове… Ctrl+O", "Отвори &папка… Ctrl+Shift+O",
                                  "&Запиши работна книга (.xlsx)… Ctrl+S",
                                  "Запиши &CSV… Ctrl+Shift+S", "&Изчисти ", "Из&ход Ctrl+Q"}));
}

}  // namespace
}  // namespace umnikon::results
