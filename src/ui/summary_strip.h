#pragma once

#include <QFrame>
#include <vector>

#include "run/run_highlights.h"

class QHBoxLayout;
class QLabel;
class QToolButton;

namespace brenvale {

// The strip above the report that shows what an engineer looks for first after a run: the
// maxima with the time each occurred, and the number of the run's messages. A click on a value
// asks for its row of the report.
class TSummaryStrip : public QFrame {
    Q_OBJECT

  public:
    explicit TSummaryStrip(QWidget* parent = nullptr);

    void SetHighlights(const std::vector<RunHighlight>& highlights, int messages);
    void Clear();
    // View > "Results Summary": the strip shows when wanted and a run gave it values.
    void SetWanted(bool wanted);
    int Count() const { return static_cast<int>(buttons_.size()); }

  signals:
    // The row (from 0) of the run whose value was clicked.
    void RowClicked(long long row);

  private:
    QHBoxLayout* layout_ = nullptr;
    std::vector<QToolButton*> buttons_;
    QLabel* messages_ = nullptr;
    bool wanted_ = true;
};

}  // namespace brenvale
