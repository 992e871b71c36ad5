#pragma once
// The teacher's window: the class table, the questions, the charts and the
// problems of the result files given, dropped or opened. Files are read on a
// worker thread while a progress bar counts them, so the window stays alive.

#include <QMainWindow>
#include <atomic>
#include <filesystem>
#include <memory>
#include <vector>

#include "class_results/core/class_results.h"

QT_BEGIN_NAMESPACE
class QComboBox;
class QLabel;
class QProgressBar;
class QStackedWidget;
class QTabWidget;
class QTableView;
class QThread;
class QTimer;
QT_END_NAMESPACE

namespace umnikon::results {

class ChartsView;
class ProblemTableModel;
class QuestionTableModel;
class RunFilterModel;
class RunTableModel;

class ResultsWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit ResultsWindow(QWidget* parent = nullptr);
    ~ResultsWindow() override;

    // Adds files and folders to those shown and reads them all again.
    void Load(const std::vector<std::filesystem::path>& inputs);
    bool loading() const { return worker_ != nullptr; }
    const ClassResults* results() const { return results_.get(); }
    // The runs of the chosen test and class, in the order shown.
    std::vector<const Run*> ShownRuns() const;

    // Exports what is chosen; empty on success, else the reason.
    QString ExportXlsx(const QString& path);
    QString ExportCsv(const QString& path);

  signals:
    void Loaded();

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void BuildMenus();
    void StartReading();
    void ShowProgress();
    void Finished(std::shared_ptr<ClassResults> results);
    void FillFilters();
    void SelectionChanged();
    void UpdateStatus();
    void OpenFiles();
    void OpenFolder();
    void SaveXlsx();
    void SaveCsv();
    void Clear();

    std::vector<std::filesystem::path> inputs_;
    std::shared_ptr<const ClassResults> results_;
    bool readAgain_ = false;

    QThread* worker_ = nullptr;
    std::atomic<std::size_t> filesDone_{0};
    std::atomic<std::size_t> filesTotal_{0};
    QTimer* progressTimer_;

    QStackedWidget* pages_;
    QTabWidget* tabs_;
    QComboBox* testFilter_;
    QComboBox* classFilter_;
    QTableView* runsTable_;
    QTableView* questionsTable_;
    QTableView* problemsTable_;
    ChartsView* charts_;
    RunTableModel* runs_;
    RunFilterModel* runFilter_;
    QuestionTableModel* questions_;
    ProblemTableModel* problems_;
    QLabel* status_;
    QProgressBar* progress_;
};

}  // namespace umnikon::results
