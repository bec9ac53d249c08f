/*
 * Shows a run's key values as a row of flat buttons, followed by its message count. SetHighlights
 * rebuilds the buttons from scratch, and a click emits RowClicked with the row stored for that
 * button. The strip is visible only while it is wanted and has at least one button, a rule applied
 * in both SetHighlights and SetWanted.
 */
#include "ui/summary_strip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace brenvale {

TSummaryStrip::TSummaryStrip(QWidget* parent) : QFrame(parent) {
    setObjectName("ResultsSummary");
    setFrameShape(QFrame::StyledPanel);
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(4, 2, 4, 2);
    messages_ = new QLabel;
    messages_->setObjectName("SummaryMessages");
    messages_->setAlignment(Qt::AlignCenter);
    layout_->addStretch(1);
    layout_->addWidget(messages_);
    hide();
}

void TSummaryStrip::Clear() {
    for (QToolButton* button : buttons_) {
        // Deleting a button also takes it out of the layout, so just the stretch and the message
        // label remain.
        delete button;
    }
    buttons_.clear();
    messages_->clear();
    hide();
}

void TSummaryStrip::SetWanted(bool wanted) {
    // The buttons are kept while the strip is unwanted, so it can come back without another run.
    wanted_ = wanted;
    setVisible(wanted_ && !buttons_.empty());
}

void TSummaryStrip::SetHighlights(const std::vector<RunHighlight>& highlights, int messages) {
    Clear();
    for (const RunHighlight& highlight : highlights) {
        // Three short lines, so that every value fits a narrow window.
        auto* button = new QToolButton;
        button->setObjectName("Highlight" + QString::number(buttons_.size()));
        button->setAutoRaise(true);
        button->setText(QString::fromStdString(highlight.Label + "\n" + highlight.Value + "\nat " +
                                               highlight.Time));
        button->setToolTip("Show the report's row at " + QString::fromStdString(highlight.Time));
        // Copied for the lambda, which outlives the caller's vector.
        const long long row = highlight.Row;
        connect(button, &QToolButton::clicked, this, [this, row] { emit RowClicked(row); });
        // Inserting at the present count keeps the order and stays ahead of the stretch: with two
        // buttons the layout holds button 0, button 1, stretch, messages.
        layout_->insertWidget(static_cast<int>(buttons_.size()), button);
        buttons_.push_back(button);
    }
    messages_->setText(messages == 1 ? "1 run\nmessage"
                                     : QString::number(messages) + " run\nmessages");
    setVisible(wanted_ && !buttons_.empty());
}

}  // namespace brenvale
