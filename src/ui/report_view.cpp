/*
 * Shows a growing report in a scrolling viewport and lets the user select, search and copy it.
 * Added text goes into the compact line store, the scroll ranges are recomputed from the line
 * count and longest line, and painting fetches just the lines in view. Mouse, keyboard and search
 * all work by setting an anchor and a cursor, whose smaller and larger positions bound the
 * selection. Line and character sizes come from the font and must be measured before positions are
 * turned into pixels. Scroll values are in pixels, not lines.
 */
#include "ui/report_view.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>

#include "ui/run_rows.h"

namespace brenvale {

namespace {

// Lines are packed into blocks of this many bytes; a longer line takes a block of its own.
constexpr size_t BlockBytes = 1 << 20;
// The blank around the text, as in a text editor.
constexpr int Margin = 4;

// Anything but white space belongs to a word, so a double click takes 12.5 or a path whole.
bool IsWordCharacter(QChar c) {
    return !c.isSpace();
}

}  // namespace

// Also drops the rows and restarts the row counter, so the rows of a new report must be set after
// this call, and its first row line is row 0 again.
void TReportLines::Clear() {
    blocks_.clear();
    blocks_.shrink_to_fit();
    lines_.clear();
    lines_.shrink_to_fit();
    rows_.reset();
    nextRow_ = 0;
    longest_ = 0;
}

void TReportLines::Append(std::string_view line) {
    // A block is never filled past its reserved capacity, so its bytes are not reallocated. With a
    // capacity of 1,048,576 and 1,048,570 bytes used, a line of 10 bytes opens a new block and the
    // last 6 bytes stay unused.
    if (blocks_.empty() || blocks_.back().size() + line.size() > blocks_.back().capacity()) {
        blocks_.emplace_back().reserve(std::max(BlockBytes, line.size()));
    }
    std::string& block = blocks_.back();
    // Start is the block's size before the line is added, so the reference has to be stored ahead
    // of the append.
    lines_.push_back({static_cast<std::uint32_t>(blocks_.size() - 1),
                      static_cast<std::uint32_t>(block.size()),
                      static_cast<std::uint32_t>(line.size())});
    block.append(line);
    longest_ = std::max(longest_, static_cast<long long>(line.size()));
}

// Stores no text, just the next row number; the length serves the longest line and so the
// horizontal scroll range.
void TReportLines::AppendRow(int length) {
    lines_.push_back({RowBlock, nextRow_++, static_cast<std::uint32_t>(length)});
    longest_ = std::max(longest_, static_cast<long long>(length));
}

// The index must be below Count, as it is not checked here. A row line whose rows are not set, or
// do not reach that far yet, reads as empty.
std::string TReportLines::Line(long long index) const {
    const TLineRef& ref = lines_[static_cast<size_t>(index)];
    if (ref.Block == RowBlock) {
        return rows_ && ref.Start < rows_->Count() ? rows_->LineText(ref.Start) : std::string();
    }
    return std::string(std::string_view(blocks_[ref.Block]).substr(ref.Start, ref.Length));
}

TReportView::TReportView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    UpdateMetrics();
}

void TReportView::Clear() {
    lines_.Clear();
    anchor_ = cursor_ = {};
    UpdateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

// Also true when the whole report fits, since value and maximum are then both 0; a report that
// starts empty is therefore followed from its first lines.
bool TReportView::AtEnd() const {
    return verticalScrollBar()->value() >= verticalScrollBar()->maximum();
}

void TReportView::LinesAdded(bool following) {
    // The ranges must grow first: setValue clamps to the maximum, so the old one would stop the
    // view short of the new lines.
    UpdateScrollBars();
    if (following) {
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    }
    viewport()->update();
}

void TReportView::AppendText(std::string_view text) {
    // A line holds no line feed: a text that has some makes several lines.
    for (size_t feed = text.find('\n'); feed != std::string_view::npos; feed = text.find('\n')) {
        lines_.Append(text.substr(0, feed));
        text.remove_prefix(feed + 1);
    }
    // What follows the last feed is a line too, even when empty: "a\nb\n" gives "a", "b" and an
    // empty line.
    lines_.Append(text);
}

void TReportView::AppendLines(const std::vector<std::string>& lines) {
    // Read before anything is added, because it tells whether the user was at the end of the old
    // report.
    const bool following = AtEnd();
    for (const std::string& text : lines) {
        AppendText(text);
    }
    LinesAdded(following);
}

void TReportView::AppendLines(const std::vector<TReportLine>& lines) {
    const bool following = AtEnd();
    for (const TReportLine& line : lines) {
        // Row lines take their row numbers from the order in which they arrive, so skipping or
        // reordering one would shift the text of those after it.
        if (line.RowLength >= 0) {
            lines_.AppendRow(line.RowLength);
        } else {
            AppendText(line.Text);
        }
    }
    LinesAdded(following);
}

void TReportView::SetRows(std::shared_ptr<const TRunRows> rows) {
    lines_.SetRows(std::move(rows));
}

QString TReportView::LineText(long long line) const {
    return QString::fromStdString(lines_.Line(line));
}

std::vector<std::string> TReportView::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(lines_.Count()));
    for (long long i = 0; i < lines_.Count(); ++i) {
        lines.emplace_back(lines_.Line(i));
    }
    return lines;
}

// The lines are joined as UTF-8 bytes and converted once at the end, which spares a conversion for
// each line.
QString TReportView::Text() const {
    std::string text;
    for (long long i = 0; i < lines_.Count(); ++i) {
        if (i > 0) {
            text += '\n';
        }
        text += lines_.Line(i);
    }
    return QString::fromStdString(text);
}

// Counts the characters of the QString, not the stored bytes, because columns index the QString. A
// line past the end has length 0, which lets an empty report yield position 0, 0.
int TReportView::LineLength(long long line) const {
    return line < lines_.Count() ? static_cast<int>(LineText(line).size()) : 0;
}

TReportPosition TReportView::EndPosition() const {
    const long long last = std::max(0LL, lines_.Count() - 1);
    return {last, LineLength(last)};
}

QString TReportView::SelectedText() const {
    const TReportPosition from = std::min(anchor_, cursor_);
    const TReportPosition to = std::max(anchor_, cursor_);
    if (from == to) {
        return {};
    }
    QString text;
    for (long long line = from.Line; line <= to.Line; ++line) {
        const QString whole = LineText(line);
        const int start = line == from.Line ? from.Column : 0;
        const int end = line == to.Line ? to.Column : static_cast<int>(whole.size());
        text += whole.mid(start, end - start);
        if (line < to.Line) {
            text += '\n';
        }
    }
    return text;
}

// Accepts positions outside the report and pulls them in, so callers may pass a line of -1 or one
// past the end. It does not scroll; callers that want the cursor seen call EnsureCursorVisible
// afterwards.
void TReportView::SetCursor(TReportPosition position, bool keepAnchor) {
    if (lines_.Count() == 0) {
        position = {};
    } else {
        // The line is clamped before the column, since the column's limit is the length of the
        // line finally chosen.
        position.Line = std::clamp(position.Line, 0LL, lines_.Count() - 1);
        position.Column = std::clamp(position.Column, 0, LineLength(position.Line));
    }
    cursor_ = position;
    if (!keepAnchor) {
        anchor_ = position;
    }
    viewport()->update();
}

void TReportView::SelectAll() {
    anchor_ = {};
    cursor_ = EndPosition();
    viewport()->update();
}

void TReportView::SelectLine(long long line) {
    anchor_ = {line, 0};
    cursor_ = {line, LineLength(line)};
    const long long top = line * lineHeight_ - (viewport()->height() - lineHeight_) / 2 + Margin;
    verticalScrollBar()->setValue(static_cast<int>(std::clamp<long long>(top, 0, INT_MAX)));
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

void TReportView::ShowStart() {
    SetCursor({}, false);
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

void TReportView::Copy() const {
    if (HasSelection()) {
        QApplication::clipboard()->setText(SelectedText());
    }
}

// A failed search leaves selection and scroll position unchanged. A match lies within one line, so
// a text holding a line feed is not found.
bool TReportView::Find(const QString& text, bool backward) {
    const long long count = lines_.Count();
    if (text.isEmpty() || count == 0) {
        return false;
    }
    // From the selection's far side onward (or its near side back), line by line round the
    // report, ending where it began.
    const TReportPosition from = backward ? std::min(anchor_, cursor_) : std::max(anchor_, cursor_);
    // One step more than there are lines: the start line is visited first for its part beyond the
    // selection and last for the rest.
    for (long long step = 0; step <= count; ++step) {
        const long long line =
            backward ? ((from.Line - step) % count + count) % count : (from.Line + step) % count;
        const QString whole = LineText(line);
        qsizetype at = -1;
        if (backward) {
            const qsizetype before = step == 0 ? from.Column - 1 : whole.size();
            // lastIndexOf reads a negative start as counted from the end of the text, so at column
            // 0 the search must be skipped rather than run from -1.
            at = before < 0 ? -1 : whole.lastIndexOf(text, before, Qt::CaseInsensitive);
            if (step == count && at >= 0 && at < from.Column) {
                at = -1;  // the start line's part before the selection was searched first
            }
        } else {
            const qsizetype after = step == 0 ? from.Column : 0;
            at = whole.indexOf(text, after, Qt::CaseInsensitive);
            if (step == count && at >= from.Column) {
                at = -1;  // the start line's part after the selection was searched first
            }
        }
        if (at >= 0) {
            // The match becomes the selection, so calling again with the same text goes on to the
            // next place.
            anchor_ = {line, static_cast<int>(at)};
            cursor_ = {line, static_cast<int>(at + text.size())};
            EnsureCursorVisible();
            viewport()->update();
            return true;
        }
    }
    return false;
}

// The line must exist. Its width is the difference of two ColumnX values, in which margin and
// horizontal scrolling cancel out.
QRect TReportView::LineRect(long long line) const {
    const long long top = line * lineHeight_ + Margin - verticalScrollBar()->value();
    const int width = ColumnX(LineText(line), LineLength(line)) - ColumnX(QString(), 0);
    return QRect(ColumnX(QString(), 0),
                 static_cast<int>(std::clamp<long long>(top, -INT_MAX / 2, INT_MAX / 2)), width,
                 lineHeight_);
}

void TReportView::UpdateMetrics() {
    const QFontMetrics metrics(font());
    // Both sizes are kept at 1 or more, because the line height is a divisor when pixels are
    // turned into lines.
    lineHeight_ = std::max(1, metrics.lineSpacing());
    charWidth_ = std::max(1, metrics.horizontalAdvance(QLatin1Char('0')));
    UpdateScrollBars();
}

void TReportView::UpdateScrollBars() {
    const QSize view = viewport()->size();
    // Computed in 64 bits, since a long report's pixel height can exceed an int. With 100 lines of
    // 16 pixels the height is 1608, so a view of 400 scrolls from 0 to 1208.
    const long long height = lines_.Count() * lineHeight_ + 2 * Margin;
    // Longest counts bytes, so text with multi-byte characters may get a wider range than it
    // needs. The extra pixel makes room for the cursor bar after the last character.
    const long long width = lines_.Longest() * charWidth_ + 2 * Margin + 1;
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0,
                       static_cast<int>(std::clamp<long long>(height - view.height(), 0, INT_MAX)));
    vertical->setSingleStep(lineHeight_);
    vertical->setPageStep(std::max(1, view.height()));
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0,
                         static_cast<int>(std::clamp<long long>(width - view.width(), 0, INT_MAX)));
    horizontal->setSingleStep(charWidth_);
    horizontal->setPageStep(std::max(1, view.width()));
}

long long TReportView::VisibleLines() const {
    // At least one, so that a page key still moves the cursor in a view lower than a line.
    return std::max(1, viewport()->height() / lineHeight_);
}

// Gives a viewport coordinate, with scrolling already taken off. The text before the column is
// measured as a whole, so painting and cursor agree.
int TReportView::ColumnX(const QString& text, int column) const {
    return Margin + QFontMetrics(font()).horizontalAdvance(text.left(column)) -
           horizontalScrollBar()->value();
}

TReportPosition TReportView::PositionAt(QPoint point) const {
    if (lines_.Count() == 0) {
        return {};
    }
    const long long y = static_cast<long long>(point.y()) + verticalScrollBar()->value() - Margin;
    // A point in the top margin or above the text means the report's start, whatever its x.
    if (y < 0) {
        return {};
    }
    const long long line = y / lineHeight_;
    if (line >= lines_.Count()) {
        return EndPosition();
    }
    const QString text = LineText(line);
    const QFontMetrics metrics(font());
    int x = Margin - horizontalScrollBar()->value();
    int column = 0;
    // The nearer side of the character under the point.
    for (; column < text.size(); ++column) {
        const int advance = metrics.horizontalAdvance(text[column]);
        // With characters 8 wide, no scrolling and the margin of 4, the first one spans 4 to 12
        // and the second 12 to 20. A point at 15 is left of the second's middle and gives column
        // 1; at 17 it gives column 2. Past the text the loop ends at the line's length.
        if (point.x() < x + advance / 2) {
            break;
        }
        x += advance;
    }
    return {line, column};
}

// Scrolls by the least that brings the cursor in, leaving the margin beside it, and does nothing
// in a direction where it already shows.
void TReportView::EnsureCursorVisible() {
    QScrollBar* vertical = verticalScrollBar();
    const long long top = cursor_.Line * lineHeight_ + Margin;
    if (top < vertical->value()) {
        vertical->setValue(static_cast<int>(std::min<long long>(top - Margin, INT_MAX)));
    } else if (top + lineHeight_ > vertical->value() + viewport()->height()) {
        vertical->setValue(static_cast<int>(
            std::min<long long>(top + lineHeight_ + Margin - viewport()->height(), INT_MAX)));
    }
    if (lines_.Count() == 0) {
        return;
    }
    QScrollBar* horizontal = horizontalScrollBar();
    // Adding the scroll value back turns the viewport coordinate into one within the report,
    // comparable with the scroll bar's range.
    const int x = ColumnX(LineText(cursor_.Line), cursor_.Column) + horizontal->value();
    if (x - Margin < horizontal->value()) {
        horizontal->setValue(x - Margin);
    } else if (x + Margin > horizontal->value() + viewport()->width()) {
        horizontal->setValue(x + Margin - viewport()->width());
    }
}

bool TReportView::event(QEvent* event) {
    // Copy and Select All are the view's own while it has the focus, as in a text editor.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll)) {
            // Accepting the override makes Qt send the key on as an ordinary key press, which
            // keyPressEvent handles, instead of firing a window shortcut with the same keys.
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void TReportView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setFont(font());
    const QPalette& colours = palette();
    const QFontMetrics metrics(font());
    const long long scrolled = static_cast<long long>(verticalScrollBar()->value()) - Margin;
    // The first line may be cut off at the top: at scroll value 40 with lines of 16, scrolled is
    // 36, first is 2 and its top is -4. The maximum guards the blank margin, where scrolled is
    // negative.
    const long long first = std::max(0LL, scrolled / lineHeight_);
    const TReportPosition from = std::min(anchor_, cursor_);
    const TReportPosition to = std::max(anchor_, cursor_);
    const int height = viewport()->height();
    for (long long line = first; line < lines_.Count(); ++line) {
        const int top = static_cast<int>(line * lineHeight_ - scrolled);
        if (top >= height) {
            break;
        }
        QString text = LineText(line);
        // A page break's form feed shows as a blank.
        text.replace(QChar('\f'), QChar(' '));
        const int baseline = top + metrics.ascent();
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(ColumnX(text, 0), baseline, text);
        if (from != to && line >= from.Line && line <= to.Line) {
            const int start = line == from.Line ? from.Column : 0;
            const int end = line == to.Line ? to.Column : static_cast<int>(text.size());
            const int left = ColumnX(text, start);
            // The line's end, when selected, shows as a character's width.
            const int right = ColumnX(text, end) + (line < to.Line ? charWidth_ : 0);
            const QRect band(left, top, right - left, lineHeight_);
            // The band covers the text drawn before, so the selected part is drawn again on top in
            // its own colour.
            painter.fillRect(band, colours.color(QPalette::Highlight));
            painter.setPen(colours.color(QPalette::HighlightedText));
            painter.drawText(left, baseline, text.mid(start, end - start));
        }
        if (line == cursor_.Line && hasFocus()) {
            const int x = ColumnX(text, cursor_.Column);
            painter.fillRect(QRect(x, top, 1, lineHeight_), colours.color(QPalette::Text));
        }
    }
}

void TReportView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

// A new font changes line and character sizes, and with them the scroll ranges; a new palette
// needs just a repaint.
void TReportView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        UpdateMetrics();
        viewport()->update();
    } else if (event->type() == QEvent::PaletteChange) {
        viewport()->update();
    }
}

void TReportView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        Copy();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        SelectAll();
        return;
    }
    const long long page = VisibleLines();
    const TReportPosition at = cursor_;
    const int lineEnd = LineLength(at.Line);
    // At the start of a line the step back goes to the end of the line before, and at the report's
    // start it stays put. The step forward below mirrors this.
    const TReportPosition previous = at.Column > 0 ? TReportPosition{at.Line, at.Column - 1}
                                     : at.Line > 0
                                         ? TReportPosition{at.Line - 1, LineLength(at.Line - 1)}
                                         : at;
    const TReportPosition next = at.Column < lineEnd ? TReportPosition{at.Line, at.Column + 1}
                                 : at.Line + 1 < lines_.Count() ? TReportPosition{at.Line + 1, 0}
                                                                : at;
    // Each move with its selecting twin (Shift).
    const struct {
        QKeySequence::StandardKey Move;
        QKeySequence::StandardKey Select;
        TReportPosition Target;
    } moves[] = {
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, previous},
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, next},
        {QKeySequence::MoveToPreviousLine,
         QKeySequence::SelectPreviousLine,
         {at.Line - 1, at.Column}},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, {at.Line + 1, at.Column}},
        {QKeySequence::MoveToPreviousPage,
         QKeySequence::SelectPreviousPage,
         {at.Line - page, at.Column}},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, {at.Line + page, at.Column}},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, {at.Line, 0}},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, {at.Line, lineEnd}},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, {}},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, EndPosition()},
    };
    for (const auto& move : moves) {
        // Whether the selecting form matched becomes keepAnchor, so both forms share one target.
        const bool select = event->matches(move.Select);
        if (select || event->matches(move.Move)) {
            SetCursor(move.Target, select);
            EnsureCursorVisible();
            return;
        }
    }
    // Keys without a move here are left to the scroll area.
    QAbstractScrollArea::keyPressEvent(event);
}

void TReportView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // With Shift the anchor stays, so the click extends the selection; otherwise both ends start
    // here and the drag moves the cursor alone.
    SetCursor(PositionAt(event->position().toPoint()),
              event->modifiers().testFlag(Qt::ShiftModifier));
    dragging_ = true;
    dragPoint_ = event->position().toPoint();
}

void TReportView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || !event->buttons().testFlag(Qt::LeftButton)) {
        return;
    }
    dragPoint_ = event->position().toPoint();
    SetCursor(PositionAt(dragPoint_), true);
    // Beyond the view's edge the selection goes on while the button is held.
    if (viewport()->rect().contains(dragPoint_)) {
        dragScroll_.stop();
    } else if (!dragScroll_.isActive()) {
        dragScroll_.start(50, this);
    }
}

void TReportView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    dragging_ = false;
    dragScroll_.stop();
    QClipboard* clipboard = QApplication::clipboard();
    // On platforms with a separate selection clipboard, such as X11, the selected text can then be
    // pasted with the middle button; the ordinary clipboard stays as it was.
    if (HasSelection() && clipboard->supportsSelection()) {
        clipboard->setText(SelectedText(), QClipboard::Selection);
    }
}

void TReportView::timerEvent(QTimerEvent* event) {
    if (event->timerId() != dragScroll_.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    const QRect view = viewport()->rect();
    // The held point is brought to within one line or character of the edge, so a tick scrolls by
    // about that much however far away the pointer is. The timer is needed because a pointer held
    // still sends no move events.
    const QPoint inside(
        std::clamp(dragPoint_.x(), view.left() - charWidth_, view.right() + charWidth_),
        std::clamp(dragPoint_.y(), view.top() - lineHeight_, view.bottom() + lineHeight_));
    SetCursor(PositionAt(inside), true);
    EnsureCursorVisible();
}

// Grows both ways from the clicked column. In "speed 12.5 m" a double click at column 7 selects
// columns 6 to 10; between two blanks the selection is empty.
void TReportView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || lines_.Count() == 0) {
        return;
    }
    const TReportPosition at = PositionAt(event->position().toPoint());
    const QString text = LineText(at.Line);
    int start = at.Column;
    int end = at.Column;
    while (start > 0 && IsWordCharacter(text[start - 1])) {
        --start;
    }
    while (end < text.size() && IsWordCharacter(text[end])) {
        ++end;
    }
    anchor_ = {at.Line, start};
    cursor_ = {at.Line, end};
    viewport()->update();
}

void TReportView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copy = menu.addAction("&Copy", this, &TReportView::Copy);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(HasSelection());
    menu.addSeparator();
    menu.addAction("Select &All", this, &TReportView::SelectAll)
        ->setShortcut(QKeySequence::SelectAll);
    // The view has no search box of its own: it emits the signal, and whoever handles it is to
    // call Find with the text.
    menu.addAction("&Find...", this, &TReportView::FindAsked)->setShortcut(QKeySequence::Find);
    menu.exec(event->globalPos());
}

// The cursor bar is painted only with the focus, so gaining or losing it needs a repaint.
void TReportView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void TReportView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

}  // namespace brenvale
