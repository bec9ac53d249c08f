/*
 * Ties each of the main window's sixteen edit fields to its input and finds an input's place among
 * them. A row joins an InputField to the control's texts and, through a pointer to member, to the
 * ProjectInputs string behind it, so code that walks the table can reach every text without naming
 * a field. MainFieldPosition scans the rows and returns an index that also fits
 * TMainInputs::Fields, which has the size and order of this table.
 */
#include "ui/main_fields.h"

#include <stdexcept>
#include <string>

namespace brenvale {

// The row order is a contract: TMainInputs::Fields holds its controls at the same indexes, so
// moving a row moves the control it stands for. The size is fixed here and in the header. A longer
// list does not compile, but a shorter one does and leaves rows of null pointers at the end, so
// change the count together with the rows.
const std::array<TFieldSpec, 16> MainFields = {{
    {InputField::ProjectTitle, "ProjectEd", "&Project:", "Short description of the project ",
     &ProjectInputs::ProjectTitle, true, "HTML/TH2001.html"},
    {InputField::StartTime, "STimeEd", "Analysis &starting time (hr.):",
     "Starting time of the calculation with known headwater elevation", &ProjectInputs::StartTime,
     true, "HTML/TH2002.html"},
    {InputField::EndTime, "ETimeEd", "Analysis e&nding time (hr.):", "Ending time of the analysis",
     &ProjectInputs::EndTime, true, "HTML/TH2003.html"},
    {InputField::TimeStep, "TStepEd", "&Time step (hr.):",
     "Time gap between each step as small as practical. Normally 0.1 to 0.2 hour, press <F1> "
     "for details.",
     &ProjectInputs::TimeStep, true, "HTML/TH2004.html"},
    {InputField::StartHeadwater, "HWELEd", "Starting &bridge headwater elevation (ft/m):",
     "Knwon headwater elevation at the starting time. CAREFUL! Press <F1> for detail help",
     &ProjectInputs::StartHeadwater, true, "HTML/TH2005.html"},
    {InputField::TideAmplitude, "TideAEd", "Tidal &amplitude (ft/m):",
     "The difference in peak tidal elevation and the mean tidal elevation",
     &ProjectInputs::TideAmplitude, true, "HTML/TH2006.html"},
    {InputField::TideMeanElevation, "TideMELEd", "&Mean tidal surge elevation (ft/m):",
     "The average tidal elevation", &ProjectInputs::TideMeanElevation, true, "HTML/TH2007.html"},
    {InputField::TidePeriod, "TidePEd",
     "Tidal peri&od (hr.):", "The period of the tidal cycle, normally 24 hours",
     &ProjectInputs::TidePeriod, true, "HTML/TH2008.html"},
    {InputField::TidePeakTime, "PeakTEd", "Tidal Pea&k Time (hr):",
     "If routing hydrograph, the tidal peak time as relative to the starting of rainfall time",
     &ProjectInputs::TidePeakTime, true, "HTML/TH2009.html"},
    {InputField::D50Size, "D50Size", "&D50 Size (ft/m) :", "D50 Size", &ProjectInputs::D50Size,
     true, "HTML/D50.html"},
    {InputField::ChannelWidth, "AvgBridgeW", "Channel &Width (ft/m):", "Average Bridge Width",
     &ProjectInputs::ChannelWidth, true, "HTML/ChannelWidth.html"},
    {InputField::ScourRate, "txtYSM", "Rate of S&cour (ft/hr):", "Vc Soil measurements",
     &ProjectInputs::ScourRate, true, "HTML/MaxRateOfScour.html"},
    {InputField::VcSoil, "txtVcSoil", "&Vc Soil (fps/cms): ", "Vc Soil measurements",
     &ProjectInputs::VcSoil, false, "HTML/CVSelUser.html"},
    {InputField::ConstantDischarge, "QEd", "Constant Flow &Discharge (cfs/cms):",
     "Only used when routing constant stream discharge thru the system.",
     &ProjectInputs::ConstantDischarge, true, "HTML/TH2010.html"},
    {InputField::DischargeCoefficient, "CdEd",
     "Discharge &Coefficient Cd:", "Bridge opening discharge ceofficient, 0.6 for a typical bridge",
     &ProjectInputs::DischargeCoefficient, false, "HTML/TH2029.html"},
    {InputField::WeirCoefficient, "CwEd", "&Weir Flow Coefficient Cw: ",
     "The weir flow coefficient for the roadway, normally 2.6 for English unit, 1.44 for metric "
     "unit",
     &ProjectInputs::WeirCoefficient, true, "HTML/TH2017.html"},
}};

// The first row with the input wins, so an input should have one row. EndTime, in the third row,
// gives 2.
size_t MainFieldPosition(InputField field) {
    for (size_t i = 0; i < MainFields.size(); ++i) {
        if (MainFields[i].Field == field) {
            return i;
        }
    }
    // Throwing keeps a caller from indexing with MainFields.size(). The message carries the enum's
    // number.
    throw std::out_of_range("The main window has no field for input " +
                            std::to_string(static_cast<int>(field)));
}

}  // namespace brenvale
