#pragma once

#include <array>
#include <string>
#include <vector>

#include "project/project_data.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QString;
class QTabWidget;

namespace brenvale {

class TDataGrid;
class TPierPage;
class TTidePage;

// One edit field of the main window: the input it holds, its control name, its label (with the
// accelerator that reaches it), its status-bar hint, the input text it holds, whether the close
// check watches the user's edits of it, and the help page F1 opens.
struct TFieldSpec {
    InputField Field;
    const char* Name;
    const char* Label;
    const char* Hint;
    std::string ProjectInputs::*Text;
    bool Watched;
    const char* HelpKeyword;
};

extern const std::array<TFieldSpec, 16> MainFields;

// The position of an input's field in MainFields; an input without a field of its own (a table
// column) raises std::out_of_range.
size_t MainFieldPosition(InputField field);

// The main window's input controls: the fields in the order of MainFields, the unit and flow
// choices, the critical velocity override and the four tables.
struct TMainInputs {
    std::vector<QLineEdit*> Fields = std::vector<QLineEdit*>(MainFields.size());
    QRadioButton* EnglishUnits = nullptr;
    QRadioButton* MetricUnits = nullptr;
    QRadioButton* ConstantFlow = nullptr;
    QRadioButton* GivenHydrograph = nullptr;
    QCheckBox* OverrideVc = nullptr;
    TDataGrid* Hydrograph = nullptr;
    TDataGrid* Basin = nullptr;
    TDataGrid* Bridge = nullptr;
    TDataGrid* Roadway = nullptr;
    TTidePage* Tide = nullptr;   // the tide inputs' page
    TPierPage* Piers = nullptr;  // the pier types and the scour option
};

// After a failed command: the input its message is about shown on its tab, the field with its
// text selected or the table cell; nothing for a message about no input.
void ShowOffendingInput(const TMainInputs& inputs, QTabWidget* tabs, const QString& message);

}  // namespace brenvale
