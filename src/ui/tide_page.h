#pragma once

#include <QDialog>
#include <QWidget>
#include <functional>

#include "project/project_data.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace brenvale {

class TDialogs;
class TTablePreview;

// What the user states about a tide CSV file before it is read: its units and time zone where
// its header is silent, and the time 0 (blank: the first row).
class TTideImportForm : public QDialog {
    Q_OBJECT

  public:
    explicit TTideImportForm(QWidget* parent = nullptr);
    QComboBox* Units() const { return units_; }
    QLineEdit* Zone() const { return zone_; }
    QLineEdit* Start() const { return start_; }

  private:
    QComboBox* units_ = nullptr;
    QLineEdit* zone_ = nullptr;
    QLineEdit* start_ = nullptr;
};

// The "Tide" page: the bay-side level as the cosine of the Project Data page or a tide table,
// plus a station's predicted tide and a sea-level change, with a live preview of the level
// against time over the run.
class TTidePage : public QWidget {
    Q_OBJECT

  public:
    // window gives the window's inputs as they stand (the tide's own are this page's).
    TTidePage(TDialogs& dialogs, std::function<ProjectInputs()> window, QWidget* parent = nullptr);

    TideInputs Inputs() const;
    void SetInputs(const TideInputs& tide);

    // Import CSV...: a plain or CO-OPS file into the tide table.
    void ImportClick();
    // Find...: the station picker.
    void FindStationClick();
    // The level the run would use, sampled over the run, for the preview.
    std::vector<std::pair<double, double>> PreviewLevels(std::string& note) const;
    TTablePreview& Preview() { return *preview_; }

  signals:
    void Changed();

  private:
    void EnableParts();

    TDialogs& dialogs_;
    std::function<ProjectInputs()> window_;
    QRadioButton* cosine_ = nullptr;
    QRadioButton* table_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QCheckBox* useStation_ = nullptr;
    QLineEdit* station_ = nullptr;
    QLineEdit* start_ = nullptr;
    QComboBox* datum_ = nullptr;
    QLineEdit* offset_ = nullptr;
    QComboBox* seaLevel_ = nullptr;
    QLineEdit* seaValue_ = nullptr;
    QComboBox* curve_ = nullptr;
    QLineEdit* rate_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLineEdit* shift_ = nullptr;
    TTablePreview* preview_ = nullptr;
};

}  // namespace brenvale
