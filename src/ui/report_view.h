#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QString>
#include <compare>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brenvale {

class TRunRows;

// A line of a run's report as the window takes it: a text, or the line of the run's next result
// row (of that many bytes), which the view writes from the row when it shows it.
struct TReportLine {
    std::string Text;
    int RowLength = -1;  // 0 or more: a row's line
};

// The lines of a long report held compactly: their bytes in blocks that never move once
// filled and where each line lies, or for a result row's line the row, whose text the run's
// rows give. 480,000 result rows take about 6 MB here beside the rows themselves.
class TReportLines {
  public:
    void Clear();
    void Append(std::string_view line);
    // The line of the next result row of rows (Rows).
    void AppendRow(int length);
    void SetRows(std::shared_ptr<const TRunRows> rows) { rows_ = std::move(rows); }
    long long Count() const { return static_cast<long long>(lines_.size()); }
    std::string Line(long long index) const;
    // The longest line's length in bytes.
    long long Longest() const { return longest_; }

  private:
    // A row's line: Block is RowBlock and Start the row.
    static constexpr std::uint32_t RowBlock = UINT32_MAX;
    struct TLineRef {
        std::uint32_t Block = 0;
        std::uint32_t Start = 0;
        std::uint32_t Length = 0;
    };
    std::vector<std::string> blocks_;
    std::deque<TLineRef> lines_;  // a deque grows without copying what it holds
    std::shared_ptr<const TRunRows> rows_;
    std::uint32_t nextRow_ = 0;
    long long longest_ = 0;
};

// A place in the report: the line (from 0) and the character within it (from 0, up to the
// line's length).
struct TReportPosition {
    long long Line = 0;
    int Column = 0;
    auto operator<=>(const TReportPosition&) const = default;
};

// The report as the Output page shows it: read only, unwrapped, in a fixed-pitch font. Only the
// lines in view are laid out and painted, so a report of half a million lines shows, scrolls
// and selects as fast as a short one and costs little more than its bytes. The mouse and the
// keyboard select as in a text editor (Shift extends, a double click takes a word, Ctrl+A all,
// Ctrl+Home and Ctrl+End go to the ends); Copy puts the selection on the clipboard, its lines
// joined by line feeds.
class TReportView : public QAbstractScrollArea {
    Q_OBJECT

  public:
    explicit TReportView(QWidget* parent = nullptr);

    void Clear();
    // Adds lines at the end; the view follows the end when it was there.
    void AppendLines(const std::vector<std::string>& lines);
    // A run's lines: its result rows' lines come from rows, in order (SetRows first).
    void AppendLines(const std::vector<TReportLine>& lines);
    void SetRows(std::shared_ptr<const TRunRows> rows);
    long long LineCount() const { return lines_.Count(); }
    QString LineText(long long line) const;
    std::vector<std::string> Lines() const;
    // The whole report, its lines joined by line feeds.
    QString Text() const;

    TReportPosition Cursor() const { return cursor_; }
    bool HasSelection() const { return anchor_ != cursor_; }
    QString SelectedText() const;
    // Moves the cursor; keepAnchor extends the selection, else the selection is emptied.
    void SetCursor(TReportPosition position, bool keepAnchor);
    void SelectAll();
    // The line selected whole and shown in the middle of the view, scrolled to its left end,
    // where a row's time stands.
    void SelectLine(long long line);
    // The cursor at the report's start, shown.
    void ShowStart();
    void Copy() const;
    // Selects and shows the next place of the text (any case) after the selection, or the one
    // before it when backward, going round the report's end; false when the report has none.
    bool Find(const QString& text, bool backward);
    // Where the line stands in the viewport; the lines scrolled off stand outside it.
    QRect LineRect(long long line) const;

  signals:
    // Find... of the context menu.
    void FindAsked();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

  private:
    // Adds a line's text, cut at its line feeds.
    void AppendText(std::string_view text);
    // The scroll bars for the lines added; the view at the end when it was there before.
    void LinesAdded(bool following);
    bool AtEnd() const;
    void UpdateMetrics();
    void UpdateScrollBars();
    // The place under a point of the viewport, clamped to the report.
    TReportPosition PositionAt(QPoint point) const;
    int ColumnX(const QString& text, int column) const;
    void EnsureCursorVisible();
    long long VisibleLines() const;
    TReportPosition EndPosition() const;
    int LineLength(long long line) const;

    TReportLines lines_;
    TReportPosition anchor_;
    TReportPosition cursor_;
    int lineHeight_ = 1;
    int charWidth_ = 1;
    bool dragging_ = false;
    QPoint dragPoint_;
    QBasicTimer dragScroll_;
};

}  // namespace brenvale
