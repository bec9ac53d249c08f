/*
 * Looks up tide stations by text or by position and lets the user pick one from a list. Both
 * lookups end in Show, which fills the list and keeps the same stations, in the same order, in
 * shown_; SelectedId turns the current list row back into an id through that shared order.
 * Problems are written to the note under the list instead of being thrown. The caller runs the
 * dialog and reads SelectedId while the form still exists.
 */
#include "ui/station_form.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <exception>

#include "common/number_format.h"
#include "common/number_parse.h"
#include "tide/station_search.h"

namespace brenvale {

// Widgets are made without parents; the grid layout, installed on the dialog, makes the dialog
// their owner.
TStationForm::TStationForm(QWidget* parent) : QDialog(parent) {
    setObjectName("StationForm");
    setWindowTitle("Tide Station");
    auto* layout = new QGridLayout(this);
    search_ = new QLineEdit;
    search_->setObjectName("StationSearchEd");
    search_->setPlaceholderText("Name or NOAA id");
    auto* find = new QPushButton("&Search");
    find->setObjectName("StationSearchBtn");
    latitude_ = new QLineEdit;
    latitude_->setObjectName("StationLatEd");
    latitude_->setPlaceholderText("Latitude (deg N)");
    longitude_ = new QLineEdit;
    longitude_->setObjectName("StationLonEd");
    longitude_->setPlaceholderText("Longitude (deg E, west negative)");
    auto* nearest = new QPushButton("&Nearest");
    nearest->setObjectName("StationNearestBtn");
    list_ = new QListWidget;
    list_->setObjectName("StationList");
    note_ = new QLabel;
    note_->setObjectName("StationNote");
    note_->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(new QLabel("Station name or NOAA id:"), 0, 0);
    layout->addWidget(search_, 0, 1, 1, 2);
    layout->addWidget(find, 0, 3);
    layout->addWidget(new QLabel("Near latitude, longitude:"), 1, 0);
    layout->addWidget(latitude_, 1, 1);
    layout->addWidget(longitude_, 1, 2);
    layout->addWidget(nearest, 1, 3);
    layout->addWidget(list_, 2, 0, 1, 4);
    layout->addWidget(note_, 3, 0, 1, 4);
    layout->addWidget(buttons, 4, 0, 1, 4);
    resize(640, 420);
    connect(find, &QPushButton::clicked, this, &TStationForm::Search);
    connect(search_, &QLineEdit::returnPressed, this, &TStationForm::Search);
    connect(nearest, &QPushButton::clicked, this, &TStationForm::Nearest);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The double click makes its item the current one first, so SelectedId gives that station
    // after the dialog closes.
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void TStationForm::Search() {
    try {
        // The lookup finishes before Show is entered, so when it throws, the former list and
        // shown_ stay as they were and only the note changes.
        Show(FindStations(ReferenceStations(), search_->text().trimmed().toStdString()));
    } catch (const std::exception& e) {
        note_->setText(QString::fromStdString(e.what()));
    }
}

void TStationForm::Nearest() {
    const auto latitude = TryParseDouble(latitude_->text().toStdString());
    const auto longitude = TryParseDouble(longitude_->text().toStdString());
    // Both fields must parse; otherwise the list is left alone and the note asks for the values.
    if (!latitude || !longitude) {
        note_->setText("Type a latitude and a longitude in degrees (west negative)");
        return;
    }
    try {
        std::vector<StationSummary> stations =
            NearestStations(ReferenceStations(), *latitude, *longitude);
        // The minimum matters because resize would pad a shorter result with blank stations: 7
        // stay 7, 300 become 20. Cutting the tail relies on NearestStations returning the nearest
        // first.
        stations.resize(std::min<std::size_t>(stations.size(), 20));
        Show(stations);
    } catch (const std::exception& e) {
        note_->setText(QString::fromStdString(e.what()));
    }
}

QString TStationForm::SelectedId() const {
    const int row = list_->currentRow();
    // The row is -1 when nothing is current, as after a lookup without matches.
    if (row < 0 || row >= static_cast<int>(shown_.size())) {
        return "";
    }
    return QString::fromStdString(shown_[static_cast<std::size_t>(row)].Id);
}

void TStationForm::Show(const std::vector<StationSummary>& stations) {
    // Has to change together with the list, and without sorting either one alone, or SelectedId
    // would return the id of another row.
    shown_ = stations;
    list_->clear();
    for (const StationSummary& station : stations) {
        list_->addItem(QString::fromStdString(station.Id + "  " + station.Name + "  (" +
                                              FormatNumberTrimmed(12, 4, station.Latitude) + ", " +
                                              FormatNumberTrimmed(12, 4, station.Longitude) +
                                              ")  " + station.Datum));
    }
    if (!stations.empty()) {
        // Selecting the first match lets OK take it without a click. An empty result leaves no
        // current row and the note reads "0 stations".
        list_->setCurrentRow(0);
    }
    note_->setText(QString::number(stations.size()) + " stations");
}

}  // namespace brenvale
