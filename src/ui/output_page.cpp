/*
 * Lays out the output tab and keeps its parts in step with the state of the last run. The report
 * text lives in a TReportView, and most report methods pass straight through to it. For a new
 * report the caller clears it, hands over the rows, then appends the lines, since row lines are
 * written from those rows. ShowMessages fills the list under the report and the count on the
 * status bar. MarkCurrent sets the banner, strip and text colour together, and Current reads the
 * banner back.
 */
#include "ui/output_page.h"

#include <QAction>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <algorithm>

#include "ui/report_view.h"
#include "ui/summary_strip.h"

namespace brenvale {

namespace {

// The run messages the list shows without scrolling.
constexpr int MessagesShown = 5;

}  // namespace

TOutputPage::TOutputPage(QStatusBar* bar) {
    setObjectName("TabSheet6");
    auto* layout = new QVBoxLayout(this);
    staleBar_ = new QLabel;
    staleBar_->setObjectName("ReportNotCurrent");
    staleBar_->setWordWrap(true);
    staleBar_->setStyleSheet(
        "QLabel { background: #fff3cd; color: #664d03; border: 1px solid #e0c36c; padding: 4px; }");
    // Current() reads this hidden state, so a new page counts as current before any run.
    staleBar_->hide();
    layout->addWidget(staleBar_);
    strip_ = new TSummaryStrip;
    layout->addWidget(strip_);
    report_ = new TReportView;
    report_->setObjectName("Memo1");
    report_->setAccessibleName("Output");
    // Scroll bars that stay on keep the visible text area the same size whatever the report's
    // length.
    report_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    report_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The report's columns line up only in a fixed-pitch font. The style hint and the pitch steer
    // the substitute where Courier New is not installed.
    QFont font("Courier New");
    font.setPixelSize(15);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    report_->setFont(font);

    // The find bar under the report, shown by Ctrl+F and hidden by Escape.
    findBar_ = new QWidget;
    findBar_->setObjectName("ReportFindBar");
    auto* findLayout = new QHBoxLayout(findBar_);
    findLayout->setContentsMargins(0, 0, 0, 0);
    findLayout->addWidget(new QLabel("Find:"));
    findText_ = new QLineEdit;
    findText_->setObjectName("ReportFindText");
    findLayout->addWidget(findText_, 1);
    auto* next = new QPushButton("&Next");
    next->setObjectName("ReportFindNext");
    auto* previous = new QPushButton("&Previous");
    previous->setObjectName("ReportFindPrevious");
    auto* close = new QPushButton("Close");
    findLayout->addWidget(next);
    findLayout->addWidget(previous);
    findStatus_ = new QLabel;
    findStatus_->setObjectName("ReportFindStatus");
    // Room for its message from the start, so that the bar does not shift when it shows.
    findStatus_->setMinimumWidth(findStatus_->fontMetrics().horizontalAdvance("Not found") + 8);
    findLayout->addWidget(findStatus_);
    findLayout->addWidget(close);
    findBar_->hide();
    connect(findText_, &QLineEdit::returnPressed, this, [this] { FindInReport(false); });
    connect(next, &QPushButton::clicked, this, [this] { FindInReport(false); });
    connect(previous, &QPushButton::clicked, this, [this] { FindInReport(true); });
    connect(close, &QPushButton::clicked, this, [this] {
        findBar_->hide();
        report_->setFocus();
    });
    connect(report_, &TReportView::FindAsked, this, &TOutputPage::ShowFindBar);
    const auto pageKey = [this](const QKeySequence& key, auto slot) {
        auto* action = new QAction(this);
        action->setShortcut(key);
        // The keys work while the focus is on this page or a widget inside it, so the other tabs
        // can use the same keys.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    pageKey(QKeySequence::Find, [this] { ShowFindBar(); });
    pageKey(QKeySequence::FindNext, [this] { FindInReport(false); });
    pageKey(QKeySequence::FindPrevious, [this] { FindInReport(true); });
    pageKey(QKeySequence(Qt::Key_Escape), [this] {
        // With the bar already hidden, Escape leaves the focus where it is.
        if (findBar_->isVisible()) {
            findBar_->hide();
            report_->setFocus();
        }
    });

    // The run's messages under the report, shown when a run left some.
    messagesBox_ = new QWidget;
    auto* messagesLayout = new QVBoxLayout(messagesBox_);
    messagesLayout->setContentsMargins(0, 0, 0, 0);
    messagesLayout->addWidget(new QLabel("Run messages"));
    messages_ = new QListWidget;
    messages_->setObjectName("RunMessages");
    connect(messages_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // Only warnings carry a time. The line about a cancelled run has none, so its data is
        // invalid and a click on it emits nothing.
        const QVariant time = item->data(Qt::UserRole);
        if (time.isValid()) {
            emit MessageClicked(time.toDouble());
        }
    });
    messagesLayout->addWidget(messages_);
    messagesBox_->hide();
    split_ = new QSplitter(Qt::Vertical);
    auto* reportBox = new QWidget;
    auto* reportLayout = new QVBoxLayout(reportBox);
    reportLayout->setContentsMargins(0, 0, 0, 0);
    reportLayout->addWidget(report_, 1);
    reportLayout->addWidget(findBar_);
    split_->addWidget(reportBox);
    split_->addWidget(messagesBox_);
    // When the window grows, the report takes the added height and the messages keep theirs.
    split_->setStretchFactor(0, 1);
    split_->setStretchFactor(1, 0);
    layout->addWidget(split_, 1);

    messageCount_ = new QLabel;
    messageCount_->setObjectName("RunMessageCount");
    // The status bar becomes the parent of the count, the progress bar and the Cancel button, so
    // they stay in view while another tab is in front.
    bar->addPermanentWidget(messageCount_);
    progress_ = new QProgressBar;
    progress_->setObjectName("RunProgress");
    progress_->setMaximumWidth(200);
    progress_->hide();
    bar->addPermanentWidget(progress_);
    cancel_ = new QPushButton("Cancel");
    cancel_->setObjectName("RunCancel");
    cancel_->hide();
    connect(cancel_, &QPushButton::clicked, this, &TOutputPage::CancelClicked);
    bar->addPermanentWidget(cancel_);
}

std::vector<std::string> TOutputPage::ReportLines() const {
    // An empty report reads as one empty line.
    std::vector<std::string> lines = report_->Lines();
    if (lines.empty()) {
        lines.emplace_back();
    }
    return lines;
}

void TOutputPage::ClearReport() {
    report_->Clear();
}

void TOutputPage::AppendLines(const std::vector<std::string>& lines) {
    report_->AppendLines(lines);
}

void TOutputPage::AppendLines(const std::vector<TReportLine>& lines) {
    report_->AppendLines(lines);
}

// Call this after ClearReport and before AppendLines with the run's lines.
void TOutputPage::SetReportRows(std::shared_ptr<const TRunRows> rows) {
    report_->SetRows(std::move(rows));
}

void TOutputPage::ShowReportStart() {
    report_->ShowStart();
}

bool TOutputPage::ShowReportLine(long long line) {
    // Lines count from 0, so a report of 10 lines accepts 0 to 9. A rejected line leaves selection
    // and focus as they were.
    if (line < 0 || line >= report_->LineCount()) {
        return false;
    }
    // The row is read from its time on the left: the selection's end does not scroll it away.
    report_->SelectLine(line);
    report_->setFocus();
    return true;
}

void TOutputPage::ShowFindBar() {
    findBar_->show();
    // A "Not found" from an earlier search would otherwise stand beside a new one.
    findStatus_->clear();
    findText_->setFocus();
    findText_->selectAll();
}

void TOutputPage::FindInReport(bool backward) {
    // F3 can come before any text was typed. The bar then opens to ask for one, and nothing is
    // searched.
    if (findText_->text().isEmpty()) {
        ShowFindBar();
        return;
    }
    const bool found = report_->Find(findText_->text(), backward);
    findStatus_->setText(found ? QString() : "Not found");
}

// Replaces the messages of the previous run. The cancelled text, when not empty, comes last and
// adds to the count.
void TOutputPage::ShowMessages(const std::vector<RunWarning>& warnings, const QString& cancelled) {
    messages_->clear();
    for (const RunWarning& warning : warnings) {
        auto* item = new QListWidgetItem(QString::fromStdString(warning.Text), messages_);
        item->setData(Qt::UserRole, warning.FirstTime);
        item->setToolTip("Click to show its first row in the report");
    }
    if (!cancelled.isEmpty()) {
        messages_->addItem(cancelled);
    }
    const int count = messages_->count();
    messagesBox_->setVisible(count > 0);
    // The list is as high as its messages, up to a few; more scroll.
    const int shown = std::clamp(count, 1, MessagesShown);
    // An empty list has no row to measure and returns -1 as its hint, so the font height is the
    // lower limit.
    const int row = std::max(messages_->sizeHintForRow(0), messages_->fontMetrics().height());
    // With 8 messages, rows of 18 pixels and a frame of 1, five rows show: 5 * 18 + 2 * 1 + 4 = 96
    // pixels.
    messages_->setMaximumHeight(shown * row + 2 * messages_->frameWidth() + 4);
    // The pane takes the height of its messages; the report the rest.
    const int wanted = messagesBox_->sizeHint().height();
    // A splitter 600 high with 130 wanted gives the report 470. The lower limit of 1 keeps its
    // size positive when the splitter is still lower than the messages need.
    split_->setSizes({std::max(1, split_->height() - wanted), wanted});
    messageCount_->setText(count == 0   ? QString()
                           : count == 1 ? "1 run message"
                                        : QString::number(count) + " run messages");
}

// The banner's text is set even for a current report, where it stays hidden. partial therefore
// matters only when current is false.
void TOutputPage::MarkCurrent(bool current, bool partial) {
    staleBar_->setText(partial ? "Not current: the last run did not finish. The report "
                                 "stops where it ended; correct the input or run again."
                               : "Not current: the last run failed. The report below is "
                                 "from the previous run.");
    staleBar_->setVisible(!current);
    strip_->setEnabled(current);
    // Only the text colour changes in a copy of the report's palette. Both colours come from the
    // application's palette, so marking the report current again restores the normal one.
    QPalette palette = report_->palette();
    palette.setColor(QPalette::Text, current ? QGuiApplication::palette().color(QPalette::Text)
                                             : QGuiApplication::palette().color(QPalette::Disabled,
                                                                                QPalette::Text));
    report_->setPalette(palette);
}

bool TOutputPage::Current() const {
    // isHidden tells whether the banner itself was hidden. isVisible would also be false whenever
    // another tab is in front, and a stale report would then pass as current.
    return staleBar_->isHidden();
}

void TOutputPage::ShowProgress(bool shown) {
    progress_->setVisible(shown);
    cancel_->setVisible(shown);
}

void TOutputPage::SetProgress(long long done, long long total) {
    // A total of 0 or less leaves the bar as it is. QProgressBar counts in int, so both numbers
    // are capped at 1 << 30 before the cast.
    if (total > 0) {
        progress_->setMaximum(static_cast<int>(std::min<long long>(total, 1 << 30)));
        progress_->setValue(static_cast<int>(std::min<long long>(done, 1 << 30)));
    }
}

}  // namespace brenvale
