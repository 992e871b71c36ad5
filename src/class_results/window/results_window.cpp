/*
 * A window that reads result files on a worker thread and shows the runs, questions, charts and
 * problems in tabs, filtered by a test and a class picked in two combo boxes. Load adds inputs to
 * the list and StartReading rereads all of them. A 50 ms timer polls the worker's counters for the
 * progress bar. Finished runs on the GUI thread: it hands the shared results to the models,
 * rebuilds the filters and starts another read if inputs arrived meanwhile. Each filter change
 * ends in SelectionChanged, which recomputes the statistics of the chosen runs for the questions
 * table and the charts.
 */
#include "class_results/window/results_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <set>
#include <thread>

#include "base/files.h"
#include "class_results/core/export_files.h"
#include "class_results/core/tables.h"
#include "class_results/core/texts.h"
#include "class_results/export/xlsx_export.h"
#if UMNIKON_RESULTS_CHARTS
#include "class_results/window/charts_view.h"
#endif
#include "class_results/window/table_models.h"

namespace umnikon::results {
namespace {

std::filesystem::path ToPath(const QString& text) {
    // QString::toStdString gives UTF-8, which is what PathFromUtf8 takes.
    return PathFromUtf8(text.toStdString());
}

QTableView* NewTable(QWidget* parent, const char* name, QAbstractItemModel* model) {
    auto* table = new QTableView(parent);
    table->setObjectName(name);
    table->setModel(model);
    table->setSortingEnabled(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setAlternatingRowColors(true);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    // Each row is 8 pixels taller than a line of the table's font.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setDefaultAlignment(
        Qt::Alignment(Qt::AlignCenter | static_cast<Qt::AlignmentFlag>(Qt::TextWordWrap)));
    // The order the files give until the teacher picks a column.
    table->sortByColumn(-1, Qt::AscendingOrder);
    return table;
}

// Columns as wide as their cells and the longest word of their heading; the
// heading wraps onto more lines instead of widening a column of numbers.
void FitColumns(QTableView* table) {
    QHeaderView* header = table->horizontalHeader();
    const QFontMetrics metrics(header->font());
    // Padding around a heading's text: the style's header margin on both sides plus 14 pixels.
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin) + 14;
    int lines = 1;
    for (int c = 0; c < header->count(); ++c) {
        const QString title = table->model()->headerData(c, Qt::Horizontal).toString();
        int word = 0;
        for (const QString& part : title.split(' ')) {
            word = std::max(word, metrics.horizontalAdvance(part));
        }
        // Called through the base class, where it is public; the call still reaches the table's
        // own version.
        const int cells = static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(c);
        // A column is at least as wide as its longest heading word plus margin, and 36 to 420
        // pixels wide. Cells wanting 30 under a 50-pixel word with margin 20 give 70.
        const int width = std::clamp(std::max(cells, word + margin), 36, 420);
        table->setColumnWidth(c, width);
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, width - margin, 1000), Qt::TextWordWrap, title);
        // Ceiling division: a heading 40 pixels high with 16-pixel lines needs (40 + 15) / 16 = 3
        // lines. The tallest heading sets the height of the whole header.
        lines =
            std::max(lines, (needed.height() + metrics.lineSpacing() - 1) / metrics.lineSpacing());
    }
    header->setFixedHeight(lines * metrics.lineSpacing() + 10);
}

QSortFilterProxyModel* Sorted(QAbstractItemModel* model, QObject* parent) {
    // The table sorts this proxy, owned by parent, and never reorders the model itself.
    auto* proxy = new SortedModel(parent);
    proxy->setSourceModel(model);
    return proxy;
}

}  // namespace

ResultsWindow::ResultsWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QString::fromUtf8(text::kWindowTitle));
    setAcceptDrops(true);
    resize(1200, 760);

    // The runs table goes through runFilter_, which SelectionChanged updates; the questions and
    // problems tables go through sorting proxies.
    runs_ = new RunTableModel(this);
    runFilter_ = new RunFilterModel(this);
    runFilter_->setSourceModel(runs_);
    questions_ = new QuestionTableModel(this);
    problems_ = new ProblemTableModel(this);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* filters = new QHBoxLayout;
    auto* testLabel = new QLabel(QString::fromUtf8(text::kTestFilter), central);
    testFilter_ = new QComboBox(central);
    testFilter_->setObjectName("testFilter");
    testFilter_->setMinimumContentsLength(12);
    testLabel->setBuddy(testFilter_);
    auto* classLabel = new QLabel(QString::fromUtf8(text::kClassFilter), central);
    classFilter_ = new QComboBox(central);
    classFilter_->setObjectName("classFilter");
    classFilter_->setMinimumContentsLength(8);
    classLabel->setBuddy(classFilter_);
    filters->addWidget(testLabel);
    filters->addWidget(testFilter_);
    filters->addSpacing(16);
    filters->addWidget(classLabel);
    filters->addWidget(classFilter_);
    filters->addStretch();
    layout->addLayout(filters);

    // Page 0 is the drop hint and page 1 the tabs: Finished switches to 1, and Clear back to 0.
    pages_ = new QStackedWidget(central);
    auto* hint = new QLabel(QString::fromUtf8(text::kEmptyHint), pages_);
    hint->setObjectName("emptyHint");
    hint->setAlignment(Qt::AlignCenter);
    QFont hintFont = hint->font();
    hintFont.setPointSizeF(hintFont.pointSizeF() * 1.4);
    hint->setFont(hintFont);
    hint->setStyleSheet("color: palette(mid); border: 2px dashed palette(mid); margin: 40px;");
    pages_->addWidget(hint);

    tabs_ = new QTabWidget(pages_);
    tabs_->setObjectName("tabs");
    runsTable_ = NewTable(tabs_, "runsTable", runFilter_);
    questionsTable_ = NewTable(tabs_, "questionsTable", Sorted(questions_, this));
    problemsTable_ = NewTable(tabs_, "problemsTable", Sorted(problems_, this));
#if UMNIKON_RESULTS_CHARTS
    charts_ = new ChartsView(tabs_);
    charts_->setObjectName("charts");
#endif
    tabs_->addTab(runsTable_, QString::fromUtf8(text::kRunsTab));
    tabs_->addTab(questionsTable_, QString::fromUtf8(text::kQuestionsTab));
#if UMNIKON_RESULTS_CHARTS
    tabs_->addTab(charts_, QString::fromUtf8(text::kChartsTab));
#endif
    tabs_->addTab(problemsTable_, Say(text::kProblemsTab, {"0"}));
    pages_->addWidget(tabs_);
    layout->addWidget(pages_, 1);
    setCentralWidget(central);

    status_ = new QLabel(this);
    status_->setObjectName("status");
    statusBar()->addWidget(status_, 1);
    progress_ = new QProgressBar(this);
    progress_->setObjectName("progress");
    progress_->setMaximumWidth(320);
    progress_->setTextVisible(true);
    progress_->hide();
    statusBar()->addPermanentWidget(progress_);
    // While reading, the progress bar is refreshed every 50 ms from the counters the worker
    // updates.
    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(50);
    connect(progressTimer_, &QTimer::timeout, this, [this] { ShowProgress(); });

    // A new test changes the list of classes, so the classes are refilled before the selection is
    // applied.
    connect(testFilter_, &QComboBox::currentIndexChanged, this, [this] {
        FillFilters();
        SelectionChanged();
    });
    connect(classFilter_, &QComboBox::currentIndexChanged, this, [this] { SelectionChanged(); });

    BuildMenus();
    UpdateStatus();
}

ResultsWindow::~ResultsWindow() {
    // Closed while reading: the reading ends first (it only touches this
    // window's counters), and its result is dropped.
    if (worker_ != nullptr) {
        worker_->wait();
        delete worker_;
    }
}

void ResultsWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QString::fromUtf8(text::kMenuFile));
    // Each menu entry is an action with an optional shortcut whose triggered signal runs slot in
    // this window's context.
    auto add = [this](QMenu* menu, const char* title, const QKeySequence& keys, auto slot) {
        QAction* action = menu->addAction(QString::fromUtf8(title));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(file, text::kOpenFiles, QKeySequence::Open, [this] { OpenFiles(); });
    add(file, text::kOpenFolder, QKeySequence("Ctrl+Shift+O"), [this] { OpenFolder(); });
    file->addSeparator();
    add(file, text::kExportXlsx, QKeySequence::Save, [this] { SaveXlsx(); });
    add(file, text::kExportCsv, QKeySequence("Ctrl+Shift+S"), [this] { SaveCsv(); });
    file->addSeparator();
    add(file, text::kClear, QKeySequence(), [this] { Clear(); });
    file->addSeparator();
    add(file, text::kQuit, QKeySequence("Ctrl+Q"), [this] { close(); });

    QMenu* help = menuBar()->addMenu(QString::fromUtf8(text::kMenuHelp));
    add(help, text::kHowTo, QKeySequence::HelpContents, [this] {
        QMessageBox::information(this, QString::fromUtf8(text::kWindowTitle),
                                 QString::fromUtf8(text::kHowToText));
    });
    add(help, text::kAbout, QKeySequence(), [this] {
        QMessageBox::about(
            this, QString::fromUtf8(text::kWindowTitle),
            Say(text::kAboutText, {QApplication::applicationVersion().toStdString()}));
    });
}

// Inputs accumulate: each read covers every input given since the last Clear. While a read runs,
// only readAgain_ is set, and Finished starts the next read over the full list. An empty list
// changes nothing.
void ResultsWindow::Load(const std::vector<std::filesystem::path>& inputs) {
    if (inputs.empty()) return;
    inputs_.insert(inputs_.end(), inputs.begin(), inputs.end());
    if (worker_ != nullptr) {
        readAgain_ = true;
        return;
    }
    StartReading();
}

void ResultsWindow::StartReading() {
    readAgain_ = false;
    filesDone_ = 0;
    filesTotal_ = 0;
    // A slot shared by the worker and the finished handler: the worker stores the results in it,
    // and the handler takes them on the GUI thread after the thread has ended.
    auto collected = std::make_shared<std::shared_ptr<ClassResults>>();
    // inputs_ is copied into the lambda, so later Load calls can grow the list while this read
    // runs.
    worker_ = QThread::create([this, inputs = inputs_, collected] {
        std::vector<Problem> problems;
        auto files = ResultFilesIn(inputs, problems);
        // filesTotal_ stays 0 while the files are being found, which ShowProgress turns into a
        // busy bar.
        filesTotal_ = files.size();
        const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
        // filesDone_ is passed by address, so the reading updates the counter that the timer reads
        // on the GUI thread.
        auto readings = ReadResultFiles(files, threads, &filesDone_);
        *collected = std::make_shared<ClassResults>(
            Collect(std::move(files), std::move(readings), std::move(problems)));
    });
    connect(worker_, &QThread::finished, this, [this, collected] {
        // deleteLater, because the thread object is still emitting finished. worker_ is cleared at
        // once so that Load and Clear see no read running.
        worker_->deleteLater();
        worker_ = nullptr;
        Finished(*collected);
    });
    progress_->show();
    progressTimer_->start();
    ShowProgress();
    worker_->start();
}

void ResultsWindow::ShowProgress() {
    const auto total = static_cast<int>(filesTotal_.load());
    if (total == 0) {
        // A range of 0 to 0 turns the bar into a busy indicator until the number of files is
        // known.
        progress_->setRange(0, 0);
        progress_->setFormat(QString::fromUtf8(text::kFinding));
        return;
    }
    const auto done = static_cast<int>(filesDone_.load());
    progress_->setRange(0, total);
    progress_->setValue(done);
    progress_->setFormat(Say(text::kLoading, {std::to_string(done), std::to_string(total)}));
}

void ResultsWindow::Finished(std::shared_ptr<ClassResults> results) {
    progressTimer_->stop();
    progress_->hide();
    results_ = std::move(results);
    runs_->SetResults(results_);
    problems_->SetResults(results_);
    tabs_->setTabText(3, Say(text::kProblemsTab, {std::to_string(results_->problems.size())}));
    pages_->setCurrentIndex(1);

    // The test chosen before the read is remembered by its data, so it can be chosen again in the
    // new list.
    const QString test = testFilter_->currentData().toString();
    // Signals stay blocked while the list is rebuilt; FillFilters and SelectionChanged are then
    // called once by hand.
    const QSignalBlocker blocker(testFilter_);
    testFilter_->clear();
    testFilter_->addItem(QString::fromUtf8(text::kAll), QString());
    std::set<std::string> tests;
    for (const auto& run : results_->runs) tests.insert(run.who.test);
    for (const auto& name : tests) testFilter_->addItem(ToQString(name), ToQString(name));
    // One test is chosen at once: the questions and the charts are of one test.
    int chosen = testFilter_->findData(test);
    // findData gives -1 for a test no longer present and 0 for All. In either case a list with
    // exactly one test picks it at index 1; otherwise index 0, All, is used.
    if (chosen <= 0 && tests.size() == 1) chosen = 1;
    testFilter_->setCurrentIndex(std::max(0, chosen));
    FillFilters();
    SelectionChanged();
    // Inputs added during this read are read now, together with all earlier ones; Loaded is
    // emitted only after the last read.
    if (readAgain_) {
        StartReading();
    } else {
        emit Loaded();
    }
}

void ResultsWindow::FillFilters() {
    // The class is kept by its data, like the test in Finished. If it is missing from the new
    // list, findData gives -1 and All at index 0 is chosen.
    const QString klass = classFilter_->currentData().toString();
    const QSignalBlocker blocker(classFilter_);
    classFilter_->clear();
    classFilter_->addItem(QString::fromUtf8(text::kAll), QString());
    // With no results only All is listed.
    if (!results_) return;
    const std::string test = testFilter_->currentData().toString().toStdString();
    std::set<std::string> classes;
    for (const auto& run : results_->runs) {
        // An empty test means All, which lists the classes of every test.
        if (test.empty() || run.who.test == test) classes.insert(run.who.klass);
    }
    for (const auto& name : classes) classFilter_->addItem(ToQString(name), ToQString(name));
    classFilter_->setCurrentIndex(std::max(0, classFilter_->findData(klass)));
}

void ResultsWindow::SelectionChanged() {
    Selection selection;
    selection.test = testFilter_->currentData().toString().toStdString();
    selection.klass = classFilter_->currentData().toString().toStdString();
    // The runs table and the statistics are given the same test and class.
    runFilter_->SetSelection(selection);
    std::vector<const Run*> chosen;
    // With no results, chosen stays empty and the statistics are those of no runs.
    if (results_) chosen = Select(*results_, selection);
    ClassStatistics stats = ComputeStatistics(chosen);
#if UMNIKON_RESULTS_CHARTS
    charts_->Show(stats);
#endif
    // The questions are moved out of stats only after the charts have used them.
    questions_->SetStatistics(std::move(stats.questions));
    // Widths are refit on each change because the shown values, and so the cell widths, change.
    for (QTableView* table : {runsTable_, questionsTable_, problemsTable_}) {
        FitColumns(table);
        table->horizontalHeader()->setStretchLastSection(true);
    }
    UpdateStatus();
}

void ResultsWindow::UpdateStatus() {
    testFilter_->setEnabled(results_ != nullptr);
    classFilter_->setEnabled(results_ != nullptr);
    if (!results_) {
        status_->clear();
        return;
    }
    // Files, runs read, runs left after filtering, and problems.
    status_->setText(
        Say(text::kStatus,
            {std::to_string(results_->files.size()), std::to_string(results_->runs.size()),
             std::to_string(runFilter_->rowCount()), std::to_string(results_->problems.size())}));
}

std::vector<const Run*> ResultsWindow::ShownRuns() const {
    std::vector<const Run*> shown;
    // Walks the filter proxy row by row, so the runs follow the order and filter the table shows,
    // each mapped back to its row in runs_.
    for (int row = 0; row < runFilter_->rowCount(); ++row) {
        shown.push_back(&runs_->RunAt(runFilter_->mapToSource(runFilter_->index(row, 0)).row()));
    }
    return shown;
}

QString ResultsWindow::ExportXlsx(const QString& path) {
    // Empty on success, as from WriteWorkbook; with nothing read it returns the nothing-read text.
    if (!results_) return QString::fromUtf8(text::kNothingRead);
    return ToQString(WriteWorkbook(ToPath(path), *results_, ShownRuns()));
}

QString ResultsWindow::ExportCsv(const QString& path) {
    if (!results_) return QString::fromUtf8(text::kNothingRead);
    return ToQString(WriteWhole(ToPath(path), RunsCsv(*results_, ShownRuns())));
}

void ResultsWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* mime = event->mimeData();
    // The drag is accepted if at least one URL is a local file; the others are dropped later.
    if (!mime->hasUrls()) return;
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile()) {
            event->acceptProposedAction();
            return;
        }
    }
}

void ResultsWindow::dropEvent(QDropEvent* event) {
    std::vector<std::filesystem::path> dropped;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) dropped.push_back(ToPath(url.toLocalFile()));
    }
    // Drops without a local file are not accepted and load nothing.
    if (dropped.empty()) return;
    event->acceptProposedAction();
    Load(dropped);
}

void ResultsWindow::OpenFiles() {
    const QStringList files =
        QFileDialog::getOpenFileNames(this, QString::fromUtf8(text::kChooseFiles), QString(),
                                      QString::fromUtf8(text::kFileFilter));
    std::vector<std::filesystem::path> chosen;
    for (const QString& f : files) chosen.push_back(ToPath(f));
    // A cancelled dialog gives an empty list, which Load ignores.
    Load(chosen);
}

void ResultsWindow::OpenFolder() {
    const QString folder =
        QFileDialog::getExistingDirectory(this, QString::fromUtf8(text::kChooseFolder));
    if (!folder.isEmpty()) Load({ToPath(folder)});
}

void ResultsWindow::SaveXlsx() {
    if (!results_) return;
    QString path =
        QFileDialog::getSaveFileName(this, QString::fromUtf8(text::kExportXlsx).remove('&'),
                                     "klas.xlsx", QString::fromUtf8(text::kXlsxFilter));
    if (path.isEmpty()) return;
    // The extension is compared without case, so "klas.XLSX" stays as it is and "klas" becomes
    // "klas.xlsx".
    if (!path.endsWith(".xlsx", Qt::CaseInsensitive)) path += ".xlsx";
    const QString failure = ExportXlsx(path);
    if (!failure.isEmpty()) {
        QMessageBox::warning(this, QString::fromUtf8(text::kSaveFailed),
                             Say(text::kCannotWrite, {path.toStdString(), failure.toStdString()}));
    } else {
        // Success shows in the status bar for 8 seconds.
        statusBar()->showMessage(Say(text::kSaved, {path.toStdString()}), 8000);
    }
}

void ResultsWindow::SaveCsv() {
    if (!results_) return;
    QString path =
        QFileDialog::getSaveFileName(this, QString::fromUtf8(text::kExportCsv).remove('&'),
                                     "klas.csv", QString::fromUtf8(text::kCsvFilter));
    if (path.isEmpty()) return;
    // Same rule as for the workbook: "klas" becomes "klas.csv".
    if (!path.endsWith(".csv", Qt::CaseInsensitive)) path += ".csv";
    const QString failure = ExportCsv(path);
    if (!failure.isEmpty()) {
        QMessageBox::warning(this, QString::fromUtf8(text::kSaveFailed),
                             Say(text::kCannotWrite, {path.toStdString(), failure.toStdString()}));
    } else {
        statusBar()->showMessage(Say(text::kSaved, {path.toStdString()}), 8000);
    }
}

void ResultsWindow::Clear() {
    // Ignored while reading, since the read would then hand back results for the cleared inputs.
    if (worker_ != nullptr) return;
    inputs_.clear();
    results_.reset();
    runs_->SetResults(nullptr);
    problems_->SetResults(nullptr);
    questions_->SetStatistics({});
#if UMNIKON_RESULTS_CHARTS
    // Empty statistics leave both charts showing only their no-data titles.
    charts_->Show({});
#endif
    {
        // Blocked so that emptying the lists does not run SelectionChanged or FillFilters on the
        // cleared state.
        const QSignalBlocker a(testFilter_);
        const QSignalBlocker b(classFilter_);
        testFilter_->clear();
        classFilter_->clear();
    }
    tabs_->setTabText(3, Say(text::kProblemsTab, {"0"}));
    // Back to the drop hint page.
    pages_->setCurrentIndex(0);
    UpdateStatus();
}

}  // namespace umnikon::results
