// After a failed command the window shows the input its message is about: the field with its
// text selected, or the table cell, on its tab.

#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <stdexcept>

#include "common/number_parse.h"
#include "project/collect_inputs.h"
#include "ui/data_grid.h"
#include "ui/form_tools.h"
#include "ui/main_fields.h"
#include "ui/pier_page.h"

namespace brenvale {

namespace {

// Works out from the text of an error message which input it concerns and brings that input into
// view. ShowOffendingInput tries the pier page, then the "Input Error: " messages, then those
// about a table's order, its length or a missing hydrograph, and stops at the first kind that
// fits. The texts are matched literally, so a message reworded where it is raised would no longer
// move the window. ScourRate must remain the highest InputField value, or the search by name would
// miss the ones after it.
constexpr int LastInputField = static_cast<int>(InputField::ScourRate);

// The input whose "Input Error: " message this is.
std::optional<InputField> FieldOfInputError(const QString& message) {
    const QString prefix = "Input Error: ";
    if (!message.startsWith(prefix)) {
        return std::nullopt;
    }
    const std::string name = message.mid(prefix.size()).toStdString();
    // The rest of the message must equal a field's name exactly. The search starts at 1, so the
    // value 0 is never returned.
    for (int i = 1; i <= LastInputField; ++i) {
        if (InputFieldName(static_cast<InputField>(i)) == name) {
            return static_cast<InputField>(i);
        }
    }
    return std::nullopt;
}

struct TGridCell {
    TDataGrid* Grid;
    int Column;
};

// Columns are those of the grid's model, where the two value columns are 1 and 2; FirstBadRow
// relies on the same numbers. A null grid tells the caller that the field is not a table column.
TGridCell TableCellOf(const TMainInputs& inputs, InputField field) {
    switch (field) {
        case InputField::HydrographTime:
            return {inputs.Hydrograph, 1};
        case InputField::HydrographDischarge:
            return {inputs.Hydrograph, 2};
        case InputField::BasinElevation:
            return {inputs.Basin, 1};
        case InputField::BasinArea:
            return {inputs.Basin, 2};
        case InputField::BridgeElevation:
            return {inputs.Bridge, 1};
        case InputField::BridgeArea:
            return {inputs.Bridge, 2};
        case InputField::RoadwayStation:
            return {inputs.Roadway, 1};
        case InputField::RoadwayElevation:
            return {inputs.Roadway, 2};
        default:
            return {nullptr, 0};
    }
}

// These names are the words the messages use for the tables. An unknown name gives null, and the
// selection then stays as it is.
TDataGrid* GridOfTable(const TMainInputs& inputs, const QString& table) {
    const std::pair<const char*, TDataGrid*> grids[] = {{"stream hydrograph", inputs.Hydrograph},
                                                        {"tidal basin", inputs.Basin},
                                                        {"bridge opening", inputs.Bridge},
                                                        {"roadway profile", inputs.Roadway}};
    for (const auto& [name, grid] : grids) {
        if (table == name) {
            return grid;
        }
    }
    return nullptr;
}

void SelectCell(QTabWidget* tabs, TDataGrid* grid, int row, int column) {
    ShowTabOf(tabs, grid);
    // A caller may ask for the row after the last filled one. In a full table of 10 rows that
    // would be index 10, which is held to 9.
    row = std::clamp(row, 0, grid->Model().rowCount() - 1);
    grid->setCurrentIndex(grid->Model().index(row, column));
    grid->scrollTo(grid->currentIndex());
    grid->setFocus();
}

// The first counted row whose cell of the column does not convert.
int FirstBadRow(const TDataGrid& grid, int column) {
    const std::vector<GridRow> rows = grid.Rows();
    const int count = CountedRows(rows, grid.Model().Capacity());
    for (int i = 0; i < count; ++i) {
        const std::string& text = column == 1 ? rows[i].Col1 : rows[i].Col2;
        if (!TryParseDouble(text)) {
            return i;
        }
    }
    // When every counted cell converts, the answer is the row just after them: three good rows
    // give 3, the fourth row, where the next value would go.
    return count;
}

}  // namespace

void ShowOffendingInput(const TMainInputs& inputs, QTabWidget* tabs, const QString& message) {
    // A true result means the pier page took the message as its own, so only its tab and the focus
    // remain to be set.
    if (inputs.Piers != nullptr && inputs.Piers->ShowInputError(message)) {
        ShowTabOf(tabs, inputs.Piers);
        inputs.Piers->Grid().setFocus();
        return;
    }
    if (const std::optional<InputField> field = FieldOfInputError(message)) {
        if (const TGridCell cell = TableCellOf(inputs, *field); cell.Grid != nullptr) {
            SelectCell(tabs, cell.Grid, FirstBadRow(*cell.Grid, cell.Column), cell.Column);
            return;
        }
        try {
            QLineEdit* edit = inputs.Fields[MainFieldPosition(*field)];
            ShowTabOf(tabs, edit);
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
        if (TDataGrid* grid = GridOfTable(inputs, match.captured(1))) {
            // Messages count rows from 1 and the model from 0, so "row 3" selects index 2.
            SelectCell(tabs, grid, match.captured(2).toInt() - 1, 1);
        }
        return;
    }
    static const QRegularExpression tooShort("^The (.+) table needs at least 2 rows$");
    if (const QRegularExpressionMatch match = tooShort.match(message); match.hasMatch()) {
        if (TDataGrid* grid = GridOfTable(inputs, match.captured(1))) {
            // The count is also the index of the first row after the filled ones, so a table with
            // one row gets its second row selected.
            SelectCell(tabs, grid, CountedRows(grid->Rows(), grid->Model().Capacity()), 1);
        }
        return;
    }
    if (message == "Need to input hydrpgraph for run given hydrograph option") {
        SelectCell(tabs, inputs.Hydrograph, 0, 1);
    }
}

}  // namespace brenvale
