#pragma once
// The two charts of the class: how many runs got each verbal grade, and the
// share of right answers per question.

#include <QWidget>
#include <vector>

#include "class_results/core/statistics.h"

QT_BEGIN_NAMESPACE
class QChartView;
class QChart;
QT_END_NAMESPACE

namespace umnikon::results {

class ChartsView : public QWidget {
    Q_OBJECT
  public:
    explicit ChartsView(QWidget* parent = nullptr);
    void Show(const ClassStatistics& stats);

    QChart* gradeChart() const;
    QChart* shareChart() const;

  private:
    QChartView* grades_;
    QChartView* shares_;
};

}  // namespace umnikon::results
