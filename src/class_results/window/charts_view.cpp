/*
 * Shows the grade chart and the share chart in two QChartView widgets stacked vertically. Show
 * builds both charts anew from a ClassStatistics each time and swaps them into the views. NewChart
 * gives each chart the common look, and Fill adds one bar series with a category x axis and a
 * value y axis. An empty list leaves a chart whose only content is a title saying there is no
 * data.
 */
#include "class_results/window/charts_view.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLocale>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <set>

#include "class_results/core/texts.h"
#include "class_results/window/table_models.h"

namespace umnikon::results {
namespace {

// The same colour as the bars in the workbook's charts.
const QColor kBarColour(0x44, 0x72, 0xC4);

QChart* NewChart(const char* title) {
    auto* chart = new QChart;
    chart->setTitle(QString::fromUtf8(title));
    QFont font = chart->titleFont();
    font.setPointSizeF(font.pointSizeF() * 1.2);
    font.setBold(true);
    chart->setTitleFont(font);
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    // Numbers on the axes and bar labels follow Bulgarian conventions, such as the decimal comma.
    chart->setLocale(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
    chart->setLocalizeNumbers(true);
    return chart;
}

// A bar chart of `values` over `categories`, the y axis from 0 to `top`.
void Fill(QChart* chart, const QStringList& categories, const QList<qreal>& values,
          const char* xName, const char* yName, qreal top, bool wholeNumbers) {
    auto* set = new QBarSet(QString::fromUtf8(yName));
    set->append(values);
    set->setColor(kBarColour);
    set->setLabelColor(Qt::black);
    auto* series = new QBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    // Labels show at most four significant digits, enough for 85.7 or 100.
    series->setLabelsPrecision(4);
    chart->addSeries(series);

    auto* x = new QBarCategoryAxis;
    x->append(categories);
    x->setTitleText(QString::fromUtf8(xName));
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    // The axis reaches a little above `top`, so that the label over a full bar
    // stays in view; its ticks stay at round numbers up to `top`.
    auto* y = new QValueAxis;
    y->setRange(0, top * 1.1);
    y->setTitleText(QString::fromUtf8(yName));
    y->setLabelFormat("%.0f");
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    // Ticks start at 0 and step by 1 for whole numbers up to 10, else by a fifth of top. Top 25
    // gives ticks every 5 on an axis reaching 27.5.
    y->setTickInterval(wholeNumbers && top <= 10 ? 1 : top / 5);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
}

}  // namespace

ChartsView::ChartsView(QWidget* parent) : QWidget(parent) {
    grades_ = new QChartView(NewChart(text::kGradeChart), this);
    grades_->setObjectName("gradeChart");
    shares_ = new QChartView(NewChart(text::kShareChart), this);
    shares_->setObjectName("shareChart");
    for (auto* view : {grades_, shares_}) view->setRenderHint(QPainter::Antialiasing);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grades_);
    layout->addWidget(shares_);
}

QChart* ChartsView::gradeChart() const {
    return grades_->chart();
}

QChart* ChartsView::shareChart() const {
    return shares_->chart();
}

void ChartsView::Show(const ClassStatistics& stats) {
    // A fresh chart each time: QChart keeps axes and series otherwise.
    QChart* grades = NewChart(text::kGradeChart);
    if (stats.grades.empty()) {
        grades->setTitle(QString::fromUtf8(text::kGradeChart) + " — " +
                         QString::fromUtf8(text::kNoChartData));
    } else {
        QStringList names;
        QList<qreal> counts;
        // most starts at 1 so that counts of all 0 still give a top of at least 1 and a nonzero
        // axis.
        int most = 1;
        for (const auto& g : stats.grades) {
            // A grade without a name shows as a dash.
            names << (g.grade.empty() ? QString("—") : ToQString(g.grade));
            counts << g.runs;
            most = std::max(most, g.runs);
        }
        // Whole steps: one run each up to ten, else fifths of a round top.
        const int top = most < 10 ? most : (most / 5 + 1) * 5;
        Fill(grades, names, counts, text::kGrade, text::kRunsAxis, top, true);
    }
    QChart* oldGrades = grades_->chart();
    // setChart releases the old chart without deleting it, so it is deleted here after the swap.
    grades_->setChart(grades);
    delete oldGrades;

    QChart* shares = NewChart(text::kShareChart);
    if (stats.questions.empty()) {
        shares->setTitle(QString::fromUtf8(text::kShareChart) + " — " +
                         QString::fromUtf8(text::kNoChartData));
    } else {
        std::set<std::string> tests;
        for (const auto& q : stats.questions) tests.insert(q.test);
        QStringList labels;
        QList<qreal> percents;
        for (const auto& q : stats.questions) {
            QString label = QString::number(q.question);
            // With several tests, each label is the test name and the question number; with one
            // test, its name goes into the title instead.
            if (tests.size() > 1) label = ToQString(q.test) + " " + label;
            labels << label;
            // Fractions become percents rounded to one decimal: 0.8567 gives 857 / 10 = 85.7.
            percents << qRound(1000.0 * q.shareRight) / 10.0;
        }
        if (tests.size() == 1) {
            shares->setTitle(QString::fromUtf8(text::kShareChart) + " — " +
                             ToQString(*tests.begin()));
        }
        Fill(shares, labels, percents, text::kQuestionAxis, text::kShareAxis, 100, false);
    }
    QChart* oldShares = shares_->chart();
    shares_->setChart(shares);
    delete oldShares;
}

}  // namespace umnikon::results
