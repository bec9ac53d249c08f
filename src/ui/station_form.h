#pragma once

#include <QDialog>
#include <vector>

#include "tide/station_data.h"

class QLineEdit;
class QListWidget;
class QLabel;

namespace brenvale {

// The station picker: reference tide stations found by name or NOAA id, or the nearest to a
// latitude and longitude; OK takes the selected one.
class TStationForm : public QDialog {
    Q_OBJECT

  public:
    explicit TStationForm(QWidget* parent = nullptr);

    // Lists the stations whose name holds the search text (or whose id it is).
    void Search();
    // Lists the 20 stations nearest the latitude and longitude typed.
    void Nearest();
    // The NOAA id of the selected station; empty when none is.
    QString SelectedId() const;

  private:
    void Show(const std::vector<StationSummary>& stations);

    QLineEdit* search_ = nullptr;
    QLineEdit* latitude_ = nullptr;
    QLineEdit* longitude_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* note_ = nullptr;
    std::vector<StationSummary> shown_;
};

}  // namespace brenvale
