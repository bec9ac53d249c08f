/*
 * Edits the tide part of a project as plain text: a level table, a reference station, sea-level
 * change and a time shift. Inputs reads the widgets into a TideInputs and SetInputs writes one
 * back; the CSV import goes through both. A user's edit updates which fields are enabled, marks
 * the preview for redrawing and emits Changed. For the preview, the page's values are put into the
 * project's other inputs obtained from window_, and the resulting levels are sampled over the run.
 * Parsing happens there and not in Inputs, so half-typed text is carried along as it is.
 */
#include "ui/tide_page.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <exception>

#include "common/number_format.h"
#include "engine/tidal_stepper.h"
#include "graphics/table_preview.h"
#include "project/collect_inputs.h"
#include "tide/tide_csv.h"
#include "ui/dialogs.h"
#include "ui/station_form.h"
#include "ui/table_preview.h"

namespace brenvale {

namespace {

// Blank rows added below a loaded table to type into: 30 rows give a grid of 50.
constexpr int SpareRows = 20;
constexpr int PreviewSamples = 400;

QLineEdit* NamedEdit(const char* name, const QString& hint = "") {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setPlaceholderText(hint);
    return edit;
}

QComboBox* NamedCombo(const char* name, const QStringList& items) {
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    combo->addItems(items);
    return combo;
}

std::string Text(const QLineEdit* edit) {
    return edit->text().toStdString();
}

// Indexed by the position in the "SeaLevelCb" list (None, Typed, USACE curve). SetInputs and
// EnableParts use the same positions as the numbers 1 and 2, so a new or moved entry has to change
// in all these places.
const char* const SeaLevelKeys[] = {"", "typed", "usace"};

}  // namespace

// Only collects the options of an import; nothing is checked here. The texts are parsed by the
// page after the form is accepted, and the first entry of the units list means that no unit was
// chosen.
TTideImportForm::TTideImportForm(QWidget* parent) : QDialog(parent) {
    setObjectName("TideImportForm");
    setWindowTitle("Import Tide Table");
    auto* form = new QFormLayout(this);
    units_ = NamedCombo("TideUnitsCb", {"As the file says (else the project's)", "ft", "m"});
    zone_ = NamedEdit("TideZoneEd", "GMT, or the UTC offset of local standard time: -05:00");
    zone_->setText("GMT");
    start_ = NamedEdit("TideStartEd", "Blank: the first row");
    form->addRow("Levels in:", units_);
    form->addRow("Times in (CO-OPS files):", zone_);
    form->addRow("Time 0 (ISO, CO-OPS files):", start_);
    form->addRow(new QLabel("Local daylight time is not accepted: download in GMT or LST."));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The dialogs object is held by reference and must outlive the page. The window function is called
// again for each preview and import, so it supplies the project's inputs as they are at that
// moment.
TTidePage::TTidePage(TDialogs& dialogs, std::function<ProjectInputs()> window, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), window_(std::move(window)) {
    setObjectName("TideSheet");
    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    columns->addLayout(left);

    auto* level = new QGroupBox("Bay-side level (the surge when a station's tide is added)");
    auto* levelLayout = new QVBoxLayout(level);
    // Both radio buttons sit in the same group box, and Qt lets only one button of a parent be on;
    // moving one elsewhere would break the either-or choice.
    cosine_ = new QRadioButton("The tidal cosine of the Project Data page");
    cosine_->setObjectName("TideCosineRb");
    table_ = new QRadioButton("The tide table below (time hr, level in the project's units)");
    table_->setObjectName("TideTableRb");
    cosine_->setChecked(true);
    grid_ = new QTableWidget(SpareRows, 2);
    grid_->setObjectName("TideGrid");
    grid_->setHorizontalHeaderLabels({"Time (hr)", "Level"});
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    auto* import = new QPushButton("&Import CSV...");
    import->setObjectName("TideImportBtn");
    levelLayout->addWidget(cosine_);
    levelLayout->addWidget(table_);
    levelLayout->addWidget(grid_);
    levelLayout->addWidget(import);
    left->addWidget(level);

    auto* stationBox = new QGroupBox("Predicted tide of a NOAA reference station");
    auto* stationForm = new QFormLayout(stationBox);
    useStation_ = new QCheckBox("Add the station's astronomical tide");
    useStation_->setObjectName("TideStationCb");
    station_ = NamedEdit("TideStationEd", "NOAA id or name");
    auto* find = new QPushButton("&Find...");
    find->setObjectName("TideFindBtn");
    auto* stationRow = new QHBoxLayout;
    stationRow->addWidget(station_);
    stationRow->addWidget(find);
    start_ = NamedEdit("TideTime0Ed", "2023-08-29T00:00Z (or an offset such as -05:00)");
    datum_ = NamedCombo("TideDatumCb", {"MLLW", "MSL"});
    offset_ = NamedEdit("TideDatumOffsetEd");
    stationForm->addRow(useStation_);
    stationForm->addRow("Station:", stationRow);
    stationForm->addRow("Time 0 of the run:", start_);
    stationForm->addRow("Station datum:", datum_);
    stationForm->addRow("Station datum to project datum:", offset_);
    left->addWidget(stationBox);

    auto* seaBox = new QGroupBox("Sea-level change and time 0");
    auto* seaForm = new QFormLayout(seaBox);
    seaLevel_ = NamedCombo("SeaLevelCb", {"None", "Typed", "USACE curve"});
    seaValue_ = NamedEdit("SeaLevelEd");
    curve_ = NamedCombo("SeaCurveCb", {"low", "intermediate", "high"});
    rate_ = NamedEdit("SeaRateEd", "Local historic rate per year");
    from_ = NamedEdit("SeaFromEd", "Base year");
    to_ = NamedEdit("SeaToEd", "Target year");
    shift_ = NamedEdit("TideShiftEd");
    seaForm->addRow("Sea-level change:", seaLevel_);
    seaForm->addRow("Change:", seaValue_);
    seaForm->addRow("USACE curve:", curve_);
    seaForm->addRow("Rate:", rate_);
    seaForm->addRow("From year:", from_);
    seaForm->addRow("To year:", to_);
    seaForm->addRow("Tide time 0 shift (hr):", shift_);
    left->addWidget(seaBox);

    preview_ = new TTablePreview("TidePreview", [this](int width, int height) {
        std::string note;
        std::vector<PreviewPoint> points;
        for (const auto& [time, value] : PreviewLevels(note)) {
            // The size before the insertion plus 1 numbers the points from 1, as the preview's
            // rows are.
            points.push_back({static_cast<int>(points.size()) + 1, time, value});
        }
        // After an error, or for a run without length, there are no levels. A flat line at 0 from
        // hour 0 to hour 1 is then plotted, while the note still carries the error's text.
        if (points.size() < 2) {
            points = {{1, 0, 0}, {2, 1, 0}};
        }
        TablePreview preview = DrawValuePlot(points, "Time (hr)", "Bay-side level", width, height);
        preview.Note = note;
        return preview;
    });
    columns->addWidget(preview_, 1);

    // Comes after the preview is created, as SetInputs invalidates it, and before the connections
    // below, so that filling in the defaults does not emit Changed.
    SetInputs(TideInputs{});
    connect(import, &QPushButton::clicked, this, &TTidePage::ImportClick);
    connect(find, &QPushButton::clicked, this, &TTidePage::FindStationClick);
    const auto changed = [this] {
        EnableParts();
        preview_->Invalidate();
        emit Changed();
    };
    // textChanged also fires when code sets a different text, so SetInputs and FindStationClick
    // reach this handler too.
    for (QLineEdit* edit : {station_, start_, offset_, seaValue_, rate_, from_, to_, shift_}) {
        connect(edit, &QLineEdit::textChanged, this, changed);
    }
    for (QComboBox* combo : {datum_, seaLevel_, curve_}) {
        connect(combo, &QComboBox::currentIndexChanged, this, changed);
    }
    // One connection covers both radio buttons: switching either way toggles this one, and
    // connecting the other as well would run the handler twice per switch.
    connect(table_, &QRadioButton::toggled, this, changed);
    connect(useStation_, &QCheckBox::toggled, this, changed);
    connect(grid_, &QTableWidget::cellChanged, this, changed);
}

// Returns the texts unparsed. The table is read even when the cosine is chosen, so switching the
// source does not drop it, while sea-level fields that do not belong to the chosen kind keep the
// defaults of TideInputs.
TideInputs TTidePage::Inputs() const {
    TideInputs tide;
    tide.UseTable = table_->isChecked();
    for (int row = 0; row < grid_->rowCount(); ++row) {
        // A cell that was never filled has no item, so a null pointer stands for an empty text.
        // Blank rows are passed on as pairs of empty texts.
        const QTableWidgetItem* time = grid_->item(row, 0);
        const QTableWidgetItem* level = grid_->item(row, 1);
        tide.Table.push_back(
            {time ? time->text().toStdString() : "", level ? level->text().toStdString() : ""});
    }
    // An unticked station leaves its texts out of the project.
    tide.Station = useStation_->isChecked() ? Text(station_) : "";
    if (useStation_->isChecked()) {
        tide.StationStart = Text(start_);
        tide.Datum = datum_->currentText().toStdString();
        tide.DatumOffset = Text(offset_);
    }
    // The index is -1 when nothing is selected, which the maximum turns into 0, the entry for no
    // change. Index 2 gives "usace".
    tide.SeaLevel = SeaLevelKeys[std::max(0, seaLevel_->currentIndex())];
    if (tide.SeaLevel == "typed") {
        tide.SeaLevelValue = Text(seaValue_);
    }
    if (tide.SeaLevel == "usace") {
        tide.SeaLevelCurve = curve_->currentText().toStdString();
        tide.SeaLevelRate = Text(rate_);
        tide.SeaLevelFrom = Text(from_);
        tide.SeaLevelTo = Text(to_);
    }
    tide.Shift = Text(shift_);
    return tide;
}

// Fills every field and then brings the enabled state and the preview up to date.
void TTidePage::SetInputs(const TideInputs& tide) {
    // Holds back cellChanged until the function returns; otherwise each cell set below would run
    // the change handler on a half-filled table. The other widgets are not blocked, so those whose
    // value changes still emit Changed.
    const QSignalBlocker blockGrid(grid_);
    (tide.UseTable ? table_ : cosine_)->setChecked(true);
    grid_->clearContents();
    // Sized before the items are set, since a QTableWidget does not place items outside its rows.
    grid_->setRowCount(static_cast<int>(tide.Table.size()) + SpareRows);
    for (std::size_t row = 0; row < tide.Table.size(); ++row) {
        const int r = static_cast<int>(row);
        grid_->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(tide.Table[row].Col1)));
        grid_->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(tide.Table[row].Col2)));
    }
    // The tick is not stored on its own: it follows from a station text being present, matching
    // Inputs, which leaves that text empty when the box is unticked.
    useStation_->setChecked(!tide.Station.empty());
    station_->setText(QString::fromStdString(tide.Station));
    start_->setText(QString::fromStdString(tide.StationStart));
    datum_->setCurrentIndex(tide.Datum == "MSL" ? 1 : 0);
    offset_->setText(QString::fromStdString(tide.DatumOffset));
    // An unknown key falls back to None, just as an unknown datum above falls back to MLLW.
    seaLevel_->setCurrentIndex(tide.SeaLevel == "typed" ? 1 : tide.SeaLevel == "usace" ? 2 : 0);
    seaValue_->setText(QString::fromStdString(tide.SeaLevelValue));
    // The list is not editable, so a text it does not hold leaves the present curve selected.
    curve_->setCurrentText(QString::fromStdString(tide.SeaLevelCurve));
    rate_->setText(QString::fromStdString(tide.SeaLevelRate));
    from_->setText(QString::fromStdString(tide.SeaLevelFrom));
    to_->setText(QString::fromStdString(tide.SeaLevelTo));
    shift_->setText(QString::fromStdString(tide.Shift));
    // Called directly because the signals fire only for values that differ, and during
    // construction they are not yet connected.
    EnableParts();
    preview_->Invalidate();
}

// Only enables or greys out fields; their texts stay, so turning an option off and on again brings
// them back.
void TTidePage::EnableParts() {
    grid_->setEnabled(table_->isChecked());
    for (QWidget* widget : std::initializer_list<QWidget*>{station_, start_, datum_, offset_}) {
        widget->setEnabled(useStation_->isChecked());
    }
    const int sea = seaLevel_->currentIndex();
    seaValue_->setEnabled(sea == 1);
    for (QWidget* widget : std::initializer_list<QWidget*>{curve_, rate_, from_, to_}) {
        widget->setEnabled(sea == 2);
    }
}

void TTidePage::ImportClick() {
    const QString file =
        dialogs_.OpenFileName(this, "Import Tide Table", "", "Tide table (*.csv *.txt)");
    // Cancelling the file choice or the options form leaves the page untouched.
    if (file.isEmpty()) {
        return;
    }
    TTideImportForm form(this);
    if (dialogs_.RunModal(form) != QDialog::Accepted) {
        return;
    }
    try {
        TideCsvOptions options;
        // The first list entry becomes an empty text, which leaves the unit to the file; Metric
        // below passes on the project's own system.
        options.Units =
            form.Units()->currentIndex() == 0 ? "" : form.Units()->currentText().toStdString();
        options.Zone = form.Zone()->text().trimmed().toStdString();
        options.Metric = window_().Units == UnitSystem::Metric;
        // A blank field leaves options.Start unset instead of handing an empty text to the parser.
        if (!form.Start()->text().trimmed().isEmpty()) {
            options.Start = ParseIsoTime(form.Start()->text().toStdString(), "Time 0");
        }
        // The file is read completely before any widget changes, so an exception here leads to the
        // error message with the page as it was.
        const TideCsv csv = ReadTideCsvFile(file.toStdString(), options);
        // Starts from the page's present values, so the chosen station and sea-level settings pass
        // through SetInputs along with the new table.
        TideInputs tide = Inputs();
        tide.UseTable = true;
        tide.Table.clear();
        for (const TidePoint& row : csv.Rows) {
            tide.Table.push_back({ShortestNumber(row.Hours), ShortestNumber(row.Level)});
        }
        SetInputs(tide);
        // Needed because SetInputs blocks the grid's signals: when the table was already the
        // chosen source, new rows alone would not report a change.
        emit Changed();
        QString text = QString::number(csv.Rows.size()) + " rows read (" +
                       QString::fromStdString(csv.Kind) + ")";
        if (csv.Start) {
            text += "; time 0 is " + QString::fromStdString(FormatUtcTime(*csv.Start));
        }
        if (csv.SkippedRows > 0) {
            text += "; " + QString::fromStdString(SkippedRowsNote(csv));
        }
        dialogs_.ShowMessage(this, TDialogs::MessageKind::Information, "Import Tide Table", text);
    } catch (const std::exception& e) {
        dialogs_.ShowMessage(this, TDialogs::MessageKind::Error, "Error",
                             QString::fromStdString(e.what()));
    }
}

void TTidePage::FindStationClick() {
    TStationForm form(this);
    // An accepted form without a selected station changes nothing. The form is a local object, so
    // the id is read before it goes out of scope.
    if (dialogs_.RunModal(form) == QDialog::Accepted && !form.SelectedId().isEmpty()) {
        useStation_->setChecked(true);
        station_->setText(form.SelectedId());
    }
}

// Runs the page's texts through the project's own collecting and checking steps, then samples the
// level. On failure it returns no levels and puts the reason in note; otherwise note is not
// touched.
std::vector<std::pair<double, double>> TTidePage::PreviewLevels(std::string& note) const {
    std::vector<std::pair<double, double>> levels;
    try {
        ProjectInputs inputs = window_();
        // Replaces the tide part with what the widgets hold now, so the curve shows the edit just
        // made.
        inputs.Tide = Inputs();
        ProjectData data;
        CollectInputs(inputs, data);
        AttachTideStation(inputs.Tide, data);
        if (data.Tide) {
            CheckBaySide(*data.Tide, data.StartTime, data.EndTime);
        }
        const double span = data.EndTime - data.StartTime;
        // Both ends are included. For a run from 0 to 50 hours, i = 200 gives hour 25 and i = 400
        // hour 50. A start equal to or after the end gives no points. Each time is computed from
        // i, so rounding errors do not add up.
        for (int i = 0; i <= PreviewSamples && span > 0; ++i) {
            const double t = data.StartTime + span * i / PreviewSamples;
            levels.emplace_back(t, TideElevationAt(data, t));
        }
    } catch (const std::exception& e) {
        note = e.what();
        // An error can come after some samples were taken; dropping them avoids showing a curve
        // that breaks off partway.
        levels.clear();
    }
    return levels;
}

}  // namespace brenvale
