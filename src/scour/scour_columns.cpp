/*
 * Supplies the explanatory text that closes the scour report, one string for each of the report's
 * sixteen columns. WriteScourSummary prints the strings in order, each on its own line, for both
 * layouts and both unit systems. The text is fixed: it takes nothing from the run, so a change to
 * a formula or to a column must be carried over here by hand.
 */
#include "scour/scour_report.h"

namespace brenvale {

// What the sixteen columns of the scour report mean, written after its summary.
const std::vector<std::string>& ScourColumnDescriptions() {
    // Adjacent literals join into one string, so the comma after the last piece of an entry is
    // what separates two columns; dropping one would compile and silently merge two descriptions
    // into a single line. The entries keep the order of ScourColumnHeadings, from Time as column 1
    // to Area as column 16, because the numbers are part of the text and are not generated.
    static const std::vector<std::string> lines = {
        "Column 1: Time (hrs.), The selected time interval is typically 0.1 hour",
        "Column 2: Tide elevation (ft/m), as determined from the program for the storm surge "
        "hydrograph, applicable to the downstream or Bay side of the bridge",
        "Column 3: Basin Elevation (ft/m), elevation of the water in the upstream basin, upstream "
        "end of the bridge, as computed by the routing program",
        "Column 4: Inv El. (ft/m) Average Invert Elevation of the channel on the downstream (Bay) "
        "side of the bridge, as determined from field measurements",
        "Column 5: Y1, (ft/m) Flow depth at downstream (Bay) end of bridge, measured from water "
        "surface to channel invert",
        "Column 6: Bridge Q (cfs/cms), as computed by the orifice equation Q = CA (2gh) ^0.5 where "
        "h = head differential between Columns 2 and 3",
        "Column 7: Weir Q (cfs/cms), as computed by HEC-RAS equation Q = CL H^1.5, where C is "
        "approximately 2.6",
        "Column 8: Bridge V = Q/A (cfs/cms) where Q is computed in Column 6 and A is computed in "
        "Column 16, except in the case of supercritical flow.  Critical depth computations are "
        "used for Q and V for inlet control conditions",
        "Column 9: (1) Critical velocity (fps/mps) of the non-cohesive channel bed material "
        "calculated by Chang’s modification of Laursen’s equations based on the D50 particle size "
        "or (2) critical velocity (fps/mps) of the channel bed material input by the User",
        "Column 10: Calculated clear water equilibrium scour depth, Y2 (ft/m), for the given time "
        "interval; Y2 = Y1 * V/Vc, where the values are obtained as follows: Y1, Column 5; V, "
        "Column 8; and Vc, Column 9",
        "Column 11: Ysm (ft); Contraction scour depth based on the rate of scour (ft. per hour/ m "
        "per hour) selected by the User. Ysm = rate of scour * time interval",
        "Column 12: Ys = Y2 – Y1 (ft/m); = estimated contraction scour for time interval using the "
        "clear water scour equations (Y1 from Columns 5; and Y2 from Column 10)",
        "Column 13: Sel.Scour (ft/m) The program compares the scour depth computed in Column 11 "
        "(Ysr) and in Column 12 (Ys) and selects the lowest or smallest value of contraction "
        "scour. See Section 2.1 of the help files",
        "Column 14: New Invert (ft/m). The New Invert Elevation = New Invert elevation from "
        "previous time step – Sel. Scour for current time step",
        "Column 15: Remark. dcr (ft) This column is activated when critical flow occurs under the "
        "bridge",
        "Column 16: Area of flow under bridge at downstream (Bay) side; this value is determined "
        "from the routing procedure",
    };
    // The list is built on the first call and lives until the program ends, so callers may keep
    // the reference.
    return lines;
}

}  // namespace brenvale
