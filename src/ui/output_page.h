#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "run/run_command.h"
#include "run/run_highlights.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSplitter;
class QStatusBar;

namespace brenvale {

class TReportView;
class TRunRows;
struct TReportLine;
class TSummaryStrip;

// The main window's "Output" tab: the report of the last run, the banner that marks it not
// current, the summary strip of its maxima and the run's messages under it; on the window's
// status bar the count of those messages and a run's progress with Cancel. Everything the
// window does with the report goes through here.
class TOutputPage : public QWidget {
    Q_OBJECT

  public:
    explicit TOutputPage(QStatusBar* bar);

    TReportView* Report() const { return report_; }
    TSummaryStrip* Strip() const { return strip_; }
    std::vector<std::string> ReportLines() const;
    void ClearReport();
    void AppendLines(const std::vector<std::string>& lines);
    // A run's lines; its rows' lines are written from rows (see SetReportRows).
    void AppendLines(const std::vector<TReportLine>& lines);
    // The rows of the run whose lines follow (after ClearReport).
    void SetReportRows(std::shared_ptr<const TRunRows> rows);
    // The report from its start, as a whole report is read.
    void ShowReportStart();
    // The report's line (from 0) selected and brought into view; false when it has none such.
    bool ShowReportLine(long long line);
    // The find bar over the report (Ctrl+F), its text selected; FindInReport goes on from the
    // selection (Enter and F3 forward, Shift+F3 back) and says when the text is not there.
    void ShowFindBar();
    void FindInReport(bool backward);

    void ShowMessages(const std::vector<RunWarning>& warnings, const QString& cancelled);
    // The report is marked as not the last run's result until a run succeeds; partial tells
    // whether the failed run wrote it.
    void MarkCurrent(bool current, bool partial = false);
    bool Current() const;
    void ShowProgress(bool shown);
    void SetProgress(long long done, long long total);

  signals:
    // Cancel of the progress on the status bar.
    void CancelClicked();
    // A run message was clicked: the time (hours) of the first row it names.
    void MessageClicked(double time);

  private:
    TReportView* report_ = nullptr;
    QLabel* staleBar_ = nullptr;
    TSummaryStrip* strip_ = nullptr;
    QSplitter* split_ = nullptr;
    QWidget* findBar_ = nullptr;
    QLineEdit* findText_ = nullptr;
    QLabel* findStatus_ = nullptr;
    QWidget* messagesBox_ = nullptr;
    QListWidget* messages_ = nullptr;
    QLabel* messageCount_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace brenvale
