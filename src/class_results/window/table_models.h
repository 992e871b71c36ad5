#pragma once
// Qt models over the three tables of the core: the runs (with a filter by
// test and class), the question statistics and the problems.

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <memory>

#include "class_results/core/class_results.h"
#include "class_results/core/statistics.h"
#include "class_results/core/tables.h"

namespace umnikon::results {

// The value a column sorts by.
inline constexpr int kSortRole = Qt::UserRole + 1;

QString ToQString(const std::string& text);
// A text of the program with its values filled in ({1}, {2}, …).
QString Say(const char* pattern, std::initializer_list<std::string> values);
QString DisplayText(const Cell& cell, int decimals = 1);
QVariant SortValue(const Cell& cell);
// Empty cells first, then numbers by value, then texts as the reader's
// language orders them.
bool SortsBefore(const QVariant& a, const QVariant& b);

// Sorts a table by kSortRole with SortsBefore.
class SortedModel : public QSortFilterProxyModel {
    Q_OBJECT
  public:
    explicit SortedModel(QObject* parent = nullptr);

  protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

class RunTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;
    void SetResults(std::shared_ptr<const ClassResults> results);
    const Run& RunAt(int row) const { return results_->runs[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::shared_ptr<const ClassResults> results_;
    std::vector<RunFigures> figures_;
};

// Shows the runs of the chosen test and class.
class RunFilterModel : public SortedModel {
    Q_OBJECT
  public:
    explicit RunFilterModel(QObject* parent = nullptr);
    void SetSelection(Selection selection);
    const Selection& selection() const { return selection_; }

  protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

  private:
    Selection selection_;
};

class QuestionTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;
    void SetStatistics(std::vector<QuestionStats> questions);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::vector<QuestionStats> questions_;
};

class ProblemTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;
    void SetResults(std::shared_ptr<const ClassResults> results);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::shared_ptr<const ClassResults> results_;
};

}  // namespace umnikon::results
