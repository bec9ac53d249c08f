// Named layers, layer colours and the DXF names of layers, linetypes and fonts.

#include "graphics/layers.h"

#include <array>

#include "graphics/canvas.h"

namespace brenvale {

namespace {

// Rows 1..20: layers 61 down to 42.
constexpr std::array<NamedLayer, 20> NamedLayers = {{
    {"TEXT", 4, "CONTINUOUS"},    {"DIMENSIONS", 9, "CONTINUOUS"},
    {"HIDE2", 1, "HIDE2"},        {"CEN2", 3, "CENTER2"},
    {"HID", 1, "HIDDEN"},         {"STREAM", 4, "STREAM"},
    {"EXCONT", 14, "CONTINUOUS"}, {"PROCONT", 6, "CONTINUOUS"},
    {"TREE", 3, "CONTINUOUS"},    {"EXROAD", 1, "HIDDEN"},
    {"DASH", 1, "DASHED"},        {"RE", 5, "CONTINUOUS"},
    {"GUIDE", 2, "CONTINUOUS"},   {"HATCH", 2, "CONTINUOUS"},
    {"SHADE", 17, "CONTINUOUS"},  {"BORD", 7, "CONTINUOUS"},
    {"ACADASE", 7, "CONTINUOUS"}, {"ACOUSTIC", 2, "DNDLONG"},
    {"DEFAULT", 7, "CONTINUOUS"}, {"COGOTEXT", 4, "CONTINUOUS"},
}};

// Indexed by line type minus 1, so the order is part of the export: type 1 is CONTINUOUS and type
// 18 is SHTCEN.
constexpr std::array<const char*, 18> DxfLinetypeNames = {
    "CONTINUOUS", "DASHED", "HIDE2",     "HIDDEN", "CENTER2", "STREAM", "DASH", "RWLINE", "HIDDEN1",
    "DOTS",       "DOT01",  "3DASH1DOT", "DND",    "DNDLONG", "HIDE3",  "HIDE", "DASH2",  "SHTCEN"};

constexpr std::array<const char*, 6> AxisLinetypeNames = {"CONTINUOUS", "HIDDEN", "DASHDOT",
                                                          "DASHED",     "DOT",    "SHTCEN"};

}  // namespace

const NamedLayer* FindNamedLayer(int layer) {
    // Layer 61 gives row 1 (TEXT) and layer 42 gives row 20 (COGOTEXT); layer 62 gives row 0 and
    // is unnamed.
    const int row = 62 - layer;
    if (row < 1 || row > 20) {
        return nullptr;
    }
    // The pointer leads into the constant table, so callers must not free it.
    return &NamedLayers[row - 1];
}

TColor ColorOfNumber(int number, TColor backColor) {
    // Only the clash with the background is handled here; on any other background number 0 goes to
    // the palette like the rest.
    if (number == 0 && backColor == 0) {
        return 0xFFFFFF;
    }
    if (number == 7 && backColor == 0xFFFFFF) {
        return 0;
    }
    return AciColor(number);
}

TColor LayerColor(int layer, TColor currentColor, int currentPenStyle, TColor backColor) {
    // Layers 61 and 60 are also in the table, so these two tests must come before the lookup to
    // give their fixed colours.
    if (layer == 61) {
        return Cyan;
    }
    if (layer == 60) {
        return Silver;
    }
    if (const NamedLayer* named = FindNamedLayer(layer)) {
        return ColorOfNumber(named->ColorNumber, backColor);
    }
    if (layer > 62) {
        return currentColor;
    }
    // Layer 62 and the layers below 42 arrive here, being neither named nor above 62.
    switch (currentPenStyle) {
        case psDash:
        case psDot:
            return Red;
        case psDashDot:
            return Green;
        case psDashDotDot:
            return Cyan;
        default:
            return currentColor;
    }
}

int PenStyleOfLinetype(const std::string& linetype) {
    for (const char* name : {"HIDE2", "HIDDEN1", "DOTS", "DOT01", "HIDE3", "HIDE"}) {
        if (linetype == name) {
            return psDot;
        }
    }
    // "3DASH1Dot" is compared with this spelling, so the table's "3DASH1DOT" draws solid.
    for (const char* name : {"HIDDEN", "DASHED", "DASH", "3DASH1Dot", "DND", "DNDLONG", "DASH2"}) {
        if (linetype == name) {
            return psDash;
        }
    }
    if (linetype == "CENTER2" || linetype == "SHTCEN") {
        return psDashDot;
    }
    if (linetype == "STREAM" || linetype == "RWLINE") {
        return psDashDotDot;
    }
    return psSolid;
}

std::string DxfLayerName(int layer, int lineType) {
    // The name of a named layer wins over the line type: layer 61 with line type 2 gives TEXT,
    // while layer 5 gives HIDE2 with type 2 and "5" with type 1.
    if (const NamedLayer* named = FindNamedLayer(layer)) {
        return named->Name;
    }
    switch (lineType) {
        case 2:
            return "HIDE2";
        case 3:
            return "CEN2";
        case 4:
            return "HID";
        case 5:
            return "STREAM";
        default:
            return std::to_string(layer);
    }
}

const char* DxfLinetypeName(int lineType) {
    // The range test also guards the array index below.
    if (lineType < 1 || lineType > 18) {
        return "CONTINUOUS";
    }
    return DxfLinetypeNames[lineType - 1];
}

const char* AxisLinetypeName(int lineType) {
    // The axes number their linetypes differently from entities: 3 is DASHDOT here but HIDE2 in
    // DxfLinetypeName.
    if (lineType < 1 || lineType > 6) {
        return "CONTINUOUS";
    }
    return AxisLinetypeNames[lineType - 1];
}

const char* DxfStyleOfFont(const std::string& fontName) {
    if (fontName == "CENTURY SCHOOL BOOK") {
        return "SCHOOLBOOK";
    }
    if (fontName == "ROMANS") {
        return "ROMANS";
    }
    if (fontName == "ARIAL") {
        return "LEROY";
    }
    if (fontName == "ITALIC") {
        return "DUTCH_ROMAN_ITALICS";
    }
    // Every name not matched above, the empty one included, ends here, so the result is never
    // null.
    return "SIMPLEX";
}

}  // namespace brenvale
