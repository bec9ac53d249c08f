// After a failed command the window shows the input its message is about: the field with its
// text selected, or the table cell, on its tab.

#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <stdexcept>

#include "common/number_parse.h"
#include "project/collect_inputs.h"
#include "ui/brenvale_main.h"
#include "ui/data_grid.h"
#include "ui/form_tools.h"
#include "ui/main_fields.h"

namespace brenvale {

namespace {

constexpr int LastInputField = static_cast<int>(InputField::ScourRate);

// The input whose "Input Error: " message this is.
std::optional<InputField> FieldOfInputError(const QString& message) {
    const QString prefix = "Input Error: ";
    if (!message.startsWith(prefix)) {
        return std::nullopt;
    }
    const std::string name = message.mid(prefix.size()).toStdString();
    for (int i = 1; i <= LastInputField; ++i) {
        if (InputFieldName(static_cast<InputField>(i)) == name) {
            return static_cast<InputField>(i);
        }
    }
    return std::nullopt;
}

}  // namespace

TBrenvaleMain::TGridCell TBrenvaleMain::TableCellOf(InputField field) const {
    switch (field) {
        case InputField::HydrographTime:
            return {hydrographGrid_, 1};
        case InputField::HydrographDischarge:
            return {hydrographGrid_, 2};
        case InputField::BasinElevation:
            return {basinGrid_, 1};
        case InputField::BasinArea:
            return {basinGrid_, 2};
        case InputField::BridgeElevation:
            return {bridgeGrid_, 1};
        case InputField::BridgeArea:
            return {bridgeGrid_, 2};
        case InputField::RoadwayStation:
            return {roadwayGrid_, 1};
        case InputField::RoadwayElevation:
            return {roadwayGrid_, 2};
        default:
            return {nullptr, 0};
    }
}

TDataGrid* TBrenvaleMain::GridOfTable(const QString& table) const {
    const std::pair<const char*, TDataGrid*> grids[] = {{"stream hydrograph", hydrographGrid_},
                                                        {"tidal basin", basinGrid_},
                                                        {"bridge opening", bridgeGrid_},
                                                        {"roadway profile", roadwayGrid_}};
    for (const auto& [name, grid] : grids) {
        if (table == name) {
            return grid;
        }
    }
    return nullptr;
}

void TBrenvaleMain::SelectCell(TDataGrid* grid, int row, int column) {
    ShowTabOf(pages_, grid);
    row = std::clamp(row, 0, grid->Model().rowCount() - 1);
    grid->setCurrentIndex(grid->Model().index(row, column));
    grid->scrollTo(grid->currentIndex());
    grid->setFocus();
}

// The first counted row whose cell of the column does not convert.
int TBrenvaleMain::FirstBadRow(const TDataGrid& grid, int column) const {
    const std::vector<GridRow> rows = grid.Rows();
    const int count = CountedRows(rows, grid.Model().Capacity());
    for (int i = 0; i < count; ++i) {
        const std::string& text = column == 1 ? rows[i].Col1 : rows[i].Col2;
        if (!TryParseDouble(text)) {
            return i;
        }
    }
    return count;
}

void TBrenvaleMain::ShowOffendingInput(const QString& message) {
    if (const std::optional<InputField> field = FieldOfInputError(message)) {
        if (const TGridCell cell = TableCellOf(*field); cell.Grid != nullptr) {
            SelectCell(cell.Grid, FirstBadRow(*cell.Grid, cell.Column), cell.Column);
            return;
        }
        try {
            QLineEdit* edit = FieldEdit(*field);
            ShowTabOf(pages_, edit);
            edit->setFocus();
            edit->selectAll();
        } catch (const std::out_of_range&) {
            // An input without a field of its own (the channel elevation): nothing to show.
        }
        return;
    }
    static const QRegularExpression order(
        "^The (.+) table must be in ascending order: row (\\d+) ");
    if (const QRegularExpressionMatch match = order.match(message); match.hasMatch()) {
        if (TDataGrid* grid = GridOfTable(match.captured(1))) {
            SelectCell(grid, match.captured(2).toInt() - 1, 1);
        }
        return;
    }
    static const QRegularExpression tooShort("^The (.+) table needs at least 2 rows$");
    if (const QRegularExpressionMatch match = tooShort.match(message); match.hasMatch()) {
        if (TDataGrid* grid = GridOfTable(match.captured(1))) {
            SelectCell(grid, CountedRows(grid->Rows(), grid->Model().Capacity()), 1);
        }
        return;
    }
    if (message == "Need to input hydrpgraph for run given hydrograph option") {
        SelectCell(hydrographGrid_, 0, 1);
    }
}

}  // namespace brenvale
