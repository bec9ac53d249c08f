#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "project/project_data.h"

class QBoxLayout;
class QCheckBox;

namespace brenvale {

class TDataGrid;
class TTablePreview;

// The "Piers" page: the pier types of the project in a grid (name, width a, length L, nose
// shape, skew angle, count, bed condition; the choices picked from lists), the option to scour
// the contraction in both flow directions, and beside the grid the current row's pier drawn
// in plan to scale, or the reason it cannot be drawn.
class TPierPage : public QWidget {
    Q_OBJECT

  public:
    // grid is the page's pier grid (the window joins it to its history), buttons its row
    // buttons; units gives the window's unit system as it stands.
    TPierPage(TDataGrid* grid, QBoxLayout* buttons, std::function<UnitSystem()> units,
              QWidget* parent = nullptr);

    TDataGrid& Grid() { return *grid_; }
    TTablePreview& Preview() { return *preview_; }
    QCheckBox* BothDirections() const { return bothDirections_; }

    // Every row with a text in it is a pier type, in the grid's order; blank rows are skipped.
    std::vector<PierInputs> Piers() const;
    // Loading: the rows replace the grid's without an undo step.
    void SetPiers(const std::vector<PierInputs>& piers);

    // The pier the preview draws: the current row's, else the first pier type's; the reason in
    // note when it does not collect.
    std::optional<PierType> PreviewPier(std::string& note) const;

    // After a failed command: the cell of the pier type and field an "Input Error: pier ..."
    // message names made the grid's current cell. False for another message.
    bool ShowInputError(const QString& message);

  private:
    TDataGrid* grid_;
    std::function<UnitSystem()> units_;
    QCheckBox* bothDirections_ = nullptr;
    TTablePreview* preview_ = nullptr;
};

}  // namespace brenvale
