/*
 * Builds the About dialog once, in its constructor, and fills in the version text each time the
 * dialog is shown. The heading, version line, scrolling account and OK button are stacked in one
 * vertical layout, which makes them children of the dialog, so they are deleted with it. The
 * dialog is modeless and returns no result.
 */
#include "ui/about_form.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "engine/report_header.h"
#include "ui/form_tools.h"

namespace brenvale {

namespace {

// Adjacent literals join into one string, so each piece needs its own trailing space. Line breaks
// stand only between paragraphs; the text box wraps the rest.
const char* const AboutText =
    "Brenvale analyses a road crossing of a tidal waterway. A tidal basin upstream of the road "
    "embankment fills and drains through the bridge opening and, at high water, over the "
    "roadway. The program routes the tide and the stream inflow through the crossing in fixed "
    "time steps: at each step it finds the basin level at which the flow through the bridge "
    "(as an orifice or at critical flow) and over the roadway (as a weir) balances the inflow "
    "less the change of storage in the basin.\n\n"
    "The scour run adds clear-water contraction scour under the bridge: the critical velocity "
    "of the bed from its D50 size, or a value the engineer enters, the equilibrium scour, and a "
    "limit on the rate at which the bed can erode, so that the invert is lowered step by step "
    "through the event.\n\n"
    "The stream inflow may be a constant discharge or a storm hydrograph. The hydrograph "
    "generator builds one for a single drainage area from the dimensionless unit hydrograph "
    "and the curve-number runoff equation, with a peak rate factor by physiographic region.\n\n"
    "History. The first version routed the tide with a constant stream inflow. The second added "
    "storm hydrographs and their generator, the contraction-scour run, the bridge and roadway "
    "geometry tool with the import of river-model cross-sections, the calculators, plots and "
    "printed reports.\n\n"
    "Credits. Brenvale is written and maintained by the Brenvale development team, with the "
    "help of the engineers who tried it on their projects and reported what they found.";

}  // namespace

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutForm");
    setWindowTitle("About");
    setModal(false);
    resize(560, 500);

    auto* outer = new QVBoxLayout(this);
    auto* heading = new QLabel("Brenvale2Scour Program");
    heading->setObjectName("Label1");
    // The font is changed in a copy and must be set again on the label to take effect.
    QFont large = heading->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.5);
    heading->setFont(large);
    heading->setAlignment(Qt::AlignHCenter);
    outer->addWidget(heading);

    // Stays blank until ShowAbout sets its text, so the dialog should be opened through that
    // method.
    version_ = new QLabel;
    version_->setObjectName("VersionLabel");
    version_->setAlignment(Qt::AlignHCenter);
    outer->addWidget(version_);

    auto* text = new QPlainTextEdit(AboutText);
    text->setObjectName("Memo1");
    text->setReadOnly(true);
    // Lines wrap at the width of the box by default, so there is nothing to scroll sideways.
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The stretch factor gives the text the extra height when the dialog is enlarged.
    outer->addWidget(text, 1);

    auto* buttons = new QHBoxLayout;
    // Equal stretches before and after the button keep it centred.
    buttons->addStretch(1);
    QPushButton* ok = MakeButton("Button1", "OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TAboutForm::Button1Click);
    buttons->addWidget(ok);
    buttons->addStretch(1);
    outer->addLayout(buttons);
}

// The text is set before showing, so the dialog does not appear with an empty version line.
void TAboutForm::ShowAbout() {
    version_->setText(QString::fromStdString(VersionText));
    ShowModeless(this);
}

void TAboutForm::Button1Click() {
    close();
}

}  // namespace brenvale
