/*
 * Writes the parts of a DXF file that surround the entities: a preamble of header variables,
 * tables and block symbols, and the closing groups. The content sits in constant tables of code
 * and text pairs, which small writers walk in order, so the order of the rows is the order in the
 * file. Only the drawing's extents vary from call to call; they go between the two lists of
 * variables. The preamble closes its own sections, the caller then opens the entities section, and
 * WriteDxfEnd closes that one. Nothing is kept between calls.
 */
#include "graphics/dxf_header.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "common/number_format.h"
#include "graphics/dxf_groups.h"

// Every value of the fixed part is a text in the tables below and is written as it stands: the
// same group may carry "0" in one place and "  0" in another.

namespace brenvale {
namespace {

// One code and value pair. The value is a view and owns nothing, so text built at run time must
// outlive the write that uses it.
struct Group {
    int code;
    std::string_view value;
};

// Takes a span so that the constant tables and the small arrays built inside functions go through
// the same loop, without a copy.
void WriteGroups(std::ostream& out, std::span<const Group> groups) {
    for (const Group& g : groups) {
        WriteGroup(out, g.code, g.value);
    }
}

// Turns a count into text with no decimals, for the one number in the tables that is held as an
// int.
std::string CountText(int count) {
    return FormatNumber(10, 0, count);
}

// ---- Header variables: each group 9 with the name, then its value groups.

// clang-format off
constexpr Group kLeadingVariables[] = {
    {9, "$ACADVER"}, {1, "AC1009"},
    {9, "$INSBASE"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"},
};

// The variables after the four extent variables.
constexpr Group kSettingVariables[] = {
    {9, "$ORTHOMODE"}, {70, "0"},
    {9, "$REGENMODE"}, {70, "1"},
    {9, "$FILLMODE"}, {70, "1"},
    {9, "$QTEXTMODE"}, {70, "0"},
    {9, "$MIRRTEXT"}, {70, "1"},
    {9, "$DRAGMODE"}, {70, "2"},
    {9, "$LTSCALE"}, {40, "1.00"},
    {9, "$OSMODE"}, {70, "0"},
    {9, "$ATTMODE"}, {70, "1"},
    {9, "$TEXTSIZE"}, {40, "0.125"},
    {9, "$TRACEWID"}, {40, "0.05"},
    {9, "$TEXTSTYLE"}, {7, "STANDARD"},
    {9, "$CLAYER"}, {8, "1"},
    {9, "$CELTYPE"}, {6, "BYLAYER"},
    {9, "$CECOLOR"}, {62, "256"},
    {9, "$DIMSCALE"}, {40, "1.0"},
    {9, "$DIMASZ"}, {40, "0.18"},
    {9, "$DIMEXO"}, {40, "0.0625"},
    {9, "$DIMDLI"}, {40, "0.38"},
    {9, "$DIMRND"}, {40, "0.0"},
    {9, "$DIMDLE"}, {40, "0.0"},
    {9, "$DIMEXE"}, {40, "0.18"},
    {9, "$DIMTP"}, {40, "0.0"},
    {9, "$DIMTM"}, {40, "0.0"},
    {9, "$DIMTXT"}, {40, "0.125"},
    {9, "$DIMCEN"}, {40, "0.09"},
    {9, "$DIMTSZ"}, {40, "0.0"},
    {9, "$DIMTOL"}, {70, "0"},
    {9, "$DIMLIM"}, {70, "0"},
    {9, "$DIMTIH"}, {70, "1"},
    {9, "$DIMTOH"}, {70, "1"},
    {9, "$DIMSE1"}, {70, "0"},
    {9, "$DIMSE2"}, {70, "0"},
    {9, "$DIMTAD"}, {70, "0"},
    {9, "$DIMZIN"}, {70, "0"},
    {9, "$DIMBLK"}, {1, "    "},
    {9, "$DIMASO"}, {70, "1"},
    {9, "$DIMSHO"}, {70, "0"},
    {9, "$DIMPOST"}, {1, "   "},
    {9, "$DIMAPOST"}, {1, "   "},
    {9, "$DIMALT"}, {70, "0"},
    {9, "$DIMALTD"}, {70, "2"},
    {9, "$DIMALTF"}, {40, "25.4"},
    {9, "$DIMLFAC"}, {40, "1.0"},
    {9, "$DIMTOFL"}, {70, "0"},
    {9, "$DIMTVP"}, {40, "0.0"},
    {9, "$DIMTIX"}, {70, "0"},
    {9, "$DIMSOXD"}, {70, "0"},
    {9, "$DIMSAH"}, {70, "0"},
    {9, "$DIMBLK1"}, {1, "   "},
    {9, "$DIMBLK2"}, {1, "   "},
    {9, "$DIMSTYLE"}, {2, "STANDARD"},
    {9, "$DIMCLRD"}, {70, "0"},
    {9, "$DIMCLRT"}, {70, "0"},
    {9, "$DIMTFAC"}, {40, "1.0"},
    {9, "$DIMGAP"}, {40, "0.09"},
    {9, "$LUNITS"}, {70, "2"},
    {9, "$LUPREC"}, {70, "4"},
    {9, "$AXISMODE"}, {70, "0"},
    {9, "$AXISUNIT"}, {10, "0.0"}, {20, "0.0"},
    {9, "$SKETCHINC"}, {40, "0.1"},
    {9, "$FILLETRAD"}, {40, "0.0"},
    {9, "$AUNITS"}, {70, "0"},
    {9, "$AUPREC"}, {70, "0"},
    {9, "$MENU"}, {1, "acad"},
    {9, "$ELEVATION"}, {40, "0.0"},
    {9, "$PELEVATION"}, {40, "0.0"},
    {9, "$THICKNESS"}, {40, "0.0"},
    {9, "$LIMCHECK"}, {70, "0"},
    {9, "$BLIPMODE"}, {70, "1"},
    {9, "$CHAMFERA"}, {40, "0.0"},
    {9, "$CHAMFERB"}, {40, "0.0"},
    {9, "$SKPOLY"}, {70, "0"},
    {9, "$TDCREATE"}, {40, "2448315.373408102"},
    {9, "$TDUPDATE"}, {40, "2448315.373408102"},
    {9, "$TDINDWG"}, {40, "0.0000000000"},
    {9, "$TDUSRTIMER"}, {40, "0.0000000000"},
    {9, "$USRTIMER"}, {70, "1"},
    {9, "$ANGBASE"}, {50, "0.0"},
    {9, "$ANGDIR"}, {70, "0"},
    {9, "$PDMODE"}, {70, "0"},
    {9, "$PDSIZE"}, {40, "0.0"},
    {9, "$PLINEWID"}, {40, "0.0"},
    {9, "$COORDS"}, {70, "0"},
    {9, "$SPLFRAME"}, {70, "0"},
    {9, "$SPLINETYPE"}, {70, "6"},
    {9, "$SPLINESEGS"}, {70, "8"},
    {9, "$ATTDIA"}, {70, "0"},
    {9, "$ATTREQ"}, {70, "1"},
    {9, "$HANDLING"}, {70, "0"},
    {9, "$HANDSEED"}, {5, "0"},
    {9, "$SURFTAB1"}, {70, "6"},
    {9, "$SURFTAB2"}, {70, "6"},
    {9, "$SURFTYPE"}, {70, "6"},
    {9, "$SURFU"}, {70, "6"},
    {9, "$SURFV"}, {70, "6"},
    {9, "$FLATLAND"}, {70, "0"},
    {9, "$UCSNAME"}, {2, "   "},
    {9, "$UCSORG"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"},
    {9, "$UCSXDIR"}, {10, "1.0"}, {20, "0.0"}, {30, "0.0"},
    {9, "$UCSYDIR"}, {10, "0.0"}, {20, "1.0"}, {30, "0.0"},
    {9, "$PUCSNAME"}, {2, "   "},
    {9, "$PUCSORG"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"},
    {9, "$PUCSXDIR"}, {10, "1.0"}, {20, "0.0"}, {30, "0.0"},
    {9, "$PUCSYDIR"}, {10, "0.0"}, {20, "1.0"}, {30, "0.0"},
    {9, "$USERI1"}, {70, "0"},
    {9, "$USERI2"}, {70, "0"},
    {9, "$USERI3"}, {70, "0"},
    {9, "$USERI4"}, {70, "0"},
    {9, "$USERI5"}, {70, "0"},
    {9, "$USERR1"}, {40, "0.0"},
    {9, "$USERR2"}, {40, "0.0"},
    {9, "$USERR3"}, {40, "0.0"},
    {9, "$USERR4"}, {40, "0.0"},
    {9, "$USERR5"}, {40, "0.0"},
    {9, "$WORLDVIEW"}, {70, "1"},
    {9, "$SHADEDGE"}, {70, "3"},
    {9, "$SHADEDIF"}, {70, "70"},
    {9, "$TILEMODE"}, {70, "1"},
    {9, "$MAXACTVP"}, {70, "16"},
    {9, "$PINSBASE"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"},
    {9, "$PLIMCHECK"}, {70, "0"},
    {9, "$PEXTMIN"}, {10, "1000"}, {20, "1000"}, {30, "1000"},
    {9, "$PEXTMAX"}, {10, "-1000"}, {20, "-1000"}, {30, "-1000"},
    {9, "$PLIMMIN"}, {10, "0.0"}, {20, "0.0"},
    {9, "$PLIMMAX"}, {10, "12.0"}, {20, "9.0"},
    {9, "$UNITMODE"}, {70, "0"},
    {9, "$VISRETAIN"}, {70, "0"},
};
// clang-format on

void WriteExtentVariables(std::ostream& out, double minX, double minY, double maxX, double maxY) {
    // The four texts are named variables because the groups below hold only views of them; a view
    // of a temporary would dangle by the time WriteGroups reads it. Four decimals are asked for,
    // so 12.5 becomes "12.5000". The same texts serve both the extents and the limits, which keeps
    // the two pairs equal. The limits are plane points and so carry no group 30.
    const std::string x1 = FormatNumber(15, 4, minX);
    const std::string y1 = FormatNumber(15, 4, minY);
    const std::string x2 = FormatNumber(15, 4, maxX);
    const std::string y2 = FormatNumber(15, 4, maxY);
    // clang-format off
    const Group groups[] = {
        {9, "$EXTMIN"}, {10, x1}, {20, y1}, {30, "0.0"},
        {9, "$EXTMAX"}, {10, x2}, {20, y2}, {30, "0.0"},
        {9, "$LIMMIN"}, {10, x1}, {20, y1},
        {9, "$LIMMAX"}, {10, x2}, {20, y2},
    };
    // clang-format on
    WriteGroups(out, groups);
}

// The version variable in the leading list comes first and marks the file as Release 12, which the
// entities written later have to match. The extents are passed on as they are, so for a drawing
// that nothing widened the minima are 1e10 and the maxima -1e10.
void WriteHeaderSection(std::ostream& out, double minX, double minY, double maxX, double maxY) {
    WriteGroup(out, 0, "SECTION");
    WriteGroup(out, 2, "HEADER");
    WriteGroups(out, kLeadingVariables);
    WriteExtentVariables(out, minX, minY, maxX, maxY);
    WriteGroups(out, kSettingVariables);
    WriteGroup(out, 0, "ENDSEC");
}

// ---- Tables.

void WriteTableStart(std::ostream& out, std::string_view name, std::string_view count) {
    // Opens a table only; the caller writes the entries and then the ENDTAB that closes it.
    WriteGroup(out, 0, "TABLE");
    WriteGroup(out, 2, name);
    WriteGroup(out, 70, count);
}

// A dash pattern of the LTYPE table. The total length is the sum of the element lengths with signs
// dropped: DASHED has 0.4 and -0.0625, which make 0.4625. Keep the two in step when a pattern is
// changed.
struct LineType {
    std::string_view name;
    std::string_view description;
    std::string_view totalLength;
    // An int, unlike its neighbours, because it also bounds the loop that writes the elements. It
    // must equal the number of texts filled in and cannot exceed 8.
    int elementCount;
    // An element of "0.0" is a dot. Places beyond elementCount stay empty views and are not
    // written.
    std::array<std::string_view, 8> elements;  // dash lengths; a negative one is a gap
};

// clang-format off
constexpr LineType kLineTypes[] = {
    {"ByBlock", "", "0.0", 0, {}},
    {"ByLayer", "", "0.0", 0, {}},
    {"CONTINUOUS", "Solid line", "0.0", 0, {}},
    {"DASHED", "----- ------ ------", "0.4625", 2, {"0.4", "-0.0625"}},
    {"HIDE2", "SHORTER", "0.1", 2, {"0.05", "-0.05"}},
    {"HIDDEN", "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _", "0.375", 2, {"0.25", "-0.125"}},
    {"CENTER2", "___________________________ _ _________________", "2.3", 4,
        {"2.0", "-0.1", "0.1", "-0.1"}},
    {"STREAM", "_..._..._..._..._..._..._", "1.3", 8,
        {"0.9", "-0.1", "0.0", "-0.1", "0.0", "-0.1", "0.0", "-0.1"}},
    {"DASH", "__ __ __(SHORTER DASH & SPACE)", "0.34", 2, {"0.3", "-0.04"}},
    {"RWLINE", "_________ _ _ ___________ _ _ ____________", "4.25", 6,
        {"3.5", "-0.15", "0.15", "-0.15", "0.15", "-0.15"}},
    {"HIDDEN1", "SHORT_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _", "0.19", 2, {"0.12", "-0.07"}},
    {"DOTS", "CLOSE DOTS...........................", "0.04", 2, {"0.0", "-0.04"}},
    {"DOT01", "...............................", "0.1", 2, {"0.0", "-0.1"}},
    {"3DASH1DOT", "._ _ _ . _ _ _ . _ _ _ .", "0.65", 8,
        {"0.15", "-0.05", "0.15", "-0.05", "0.15", "-0.05", "0.0", "-0.05"}},
    {"DND", "-.-.-.-.-.-", "0.41", 4, {"0.35", "-0.03", "0.0", "-0.03"}},
    {"DNDLONG", "-------.-------.--------.", "0.7", 4, {"0.6", "-0.05", "0.0", "-0.05"}},
    {"HIDE3", "-- -- -- -- -- -- -- --", "0.15", 2, {"0.05", "-0.1"}},
    {"HIDE", "_ _ _ _ _  (SHORTER SPACING)", "0.08", 2, {"0.05", "-0.03"}},
    {"DASH2", "--  --  --", "0.28", 2, {"0.25", "-0.03"}},
    {"SHTCEN", "___ _ ___", "0.7", 4, {"0.5", "-0.05", "0.1", "-0.05"}},
};
// clang-format on

void WriteLineType(std::ostream& out, const LineType& type) {
    // The order of the groups matters: the element count in group 73 and the total length in group
    // 40 come before the dash lengths, which repeat group 49 once per element.
    WriteGroup(out, 0, "LTYPE");
    WriteGroup(out, 2, type.name);
    WriteGroup(out, 70, "0");
    WriteGroup(out, 3, type.description);
    WriteGroup(out, 72, "65");  // 'A': the pattern's alignment
    WriteGroup(out, 73, CountText(type.elementCount));
    WriteGroup(out, 40, type.totalLength);
    // Stops at elementCount and not at the array's size; otherwise DASHED, with 2 elements, would
    // be followed by 6 empty groups. A continuous type has a count of 0 and writes no group 49.
    for (int i = 0; i < type.elementCount; ++i) {
        WriteGroup(out, 49, type.elements[i]);
    }
}

// A row of the LAYER table. The line type refers by name to an entry of kLineTypes, so renaming a
// type there means changing the layers that use it. DXF names ignore case, which is why
// "Continuous" finds "CONTINUOUS".
struct Layer {
    std::string_view name;
    std::string_view color;
    std::string_view lineType;
};

// The colour numbers are texts like the rest ("14", not " 14").
constexpr Layer kLayers[] = {
    {"TEXT", "4", "CONTINUOUS"},    {"HIDE2", "1", "HIDE2"},
    {"DASH", "1", "DASHED"},        {"HID", "1", "HIDDEN"},
    {"RE", "5", "Continuous"},      {"CEN2", "3", "CENTER2"},
    {"GUIDE", "2", "Continuous"},   {"STREAM", "4", "STREAM"},
    {"HATCH", "2", "Continuous"},   {"SHADE", "14", "Continuous"},
    {"BORD", "7", "Continuous"},    {"ACADASE", "7", "Continuous"},
    {"ACOUSTIC", "2", "DNDLONG"},   {"DIMENSIONS", "7", "Continuous"},
    {"EXCONT", "14", "Continuous"}, {"PROCONT", "6", "Continuous"},
    {"TREE", "3", "Continuous"},    {"EXROAD", "1", "HIDDEN"},
};

void WriteLayer(std::ostream& out, const Layer& layer) {
    WriteGroup(out, 0, "LAYER");
    WriteGroup(out, 2, layer.name);
    // Flags of 0 leave the layer neither frozen nor locked.
    WriteGroup(out, 70, "0");
    WriteGroup(out, 62, layer.color);
    WriteGroup(out, 6, layer.lineType);
}

// A named text style and the font file it draws with. Two styles may share a font, as SIMPLEX and
// LEROY do.
struct TextStyle {
    std::string_view name;
    std::string_view fontFile;
};

constexpr TextStyle kTextStyles[] = {
    {"SIMPLEX", "SIMPLEX"},   {"DUTCH_ROMAN_ITALICS", "ITALICT"},
    {"SCHOOLBOOK", "ROMANT"}, {"ROMANS", "ROMANS"},
    {"LEROY", "SIMPLEX"},
};

void WriteTextStyle(std::ostream& out, const TextStyle& style) {
    // The height of 0.0 in group 40 means that the style fixes no height, so each text gives its
    // own. Group 41 narrows the characters to 0.75 of their normal width. Group 4, for a second
    // font file, is written with an empty value.
    const Group groups[] = {
        {0, "STYLE"}, {2, style.name}, {70, "0"},     {40, "0.0"},         {41, "0.75"},
        {50, "0.0"},  {71, "0"},       {42, "0.125"}, {3, style.fontFile}, {4, ""},
    };
    WriteGroups(out, groups);
}

// The three tables share one section, each with its own start and ENDTAB. Line types are written
// before the layers because the layers refer to them by name.
void WriteTablesSection(std::ostream& out) {
    WriteGroup(out, 0, "SECTION");
    WriteGroup(out, 2, "TABLES");
    WriteTableStart(out, "LTYPE", "18");
    for (const LineType& type : kLineTypes) {
        WriteLineType(out, type);
    }
    WriteGroup(out, 0, "ENDTAB");
    WriteTableStart(out, "LAYER", "3");
    for (const Layer& layer : kLayers) {
        WriteLayer(out, layer);
    }
    WriteGroup(out, 0, "ENDTAB");
    WriteTableStart(out, "STYLE", "  4");
    for (const TextStyle& style : kTextStyles) {
        WriteTextStyle(out, style);
    }
    WriteGroup(out, 0, "ENDTAB");
    WriteGroup(out, 0, "ENDSEC");
}

// ---- Blocks: five symbols, every entity on layer "0".

// 0 with the entity name, 8 "0", then the entity's own groups.
void WriteEntity(std::ostream& out, std::string_view name, std::span<const Group> groups) {
    WriteGroup(out, 0, name);
    // Entities on layer "0" inside a block take on the layer of the place where the block is
    // inserted, so one symbol can serve several layers.
    WriteGroup(out, 8, "0");
    WriteGroups(out, groups);
}

// Lets callers pass a braced list, which does not convert to a span by itself. The list lives
// until the call returns, so viewing it is enough.
void WriteEntity(std::ostream& out, std::string_view name, std::initializer_list<Group> groups) {
    WriteEntity(out, name, std::span<const Group>(groups.begin(), groups.size()));
}

// The base point is the spot of the symbol that lands on the insertion point. Each block opened
// here must be ended by its caller with ENDBLK, after its last entity.
void WriteBlockStart(std::ostream& out, std::string_view name, std::string_view baseX,
                     std::string_view baseY) {
    WriteEntity(out, "BLOCK", {{2, name}, {70, "  0"}, {10, baseX}, {20, baseY}});
}

// The arrowhead: a triangle with its tip at the block's base point.
constexpr Group kArrowSolid[] = {
    {10, "4.028529"}, {20, "4.610447"}, {11, "4.028529"}, {21, "4.94378"},
    {12, "3.028529"}, {22, "4.777113"}, {13, "3.028529"}, {23, "4.777113"},
};

// Measured from the tip at the base point, the body reaches 1 unit along X (4.028529 - 3.028529)
// and is a third of a unit wide (4.94378 - 4.610447), so the insertion scale is the arrow's
// length. A SOLID takes four corners; the last two are equal here, which makes it a triangle.
void WriteArrowBlock(std::ostream& out) {
    WriteBlockStart(out, "ARROW", "3.028529", "4.777113");
    WriteEntity(out, "SOLID", kArrowSolid);
    WriteGroup(out, 0, "ENDBLK");
}

// A circle of diameter 1 whose lowest point is the base point: the centre lies 0.5 above (0.5,
// 0.0) and the radius is 0.5. The symbol therefore stands on its insertion point.
void WriteElongBlock(std::ostream& out) {
    WriteBlockStart(out, "ELONG", "0.5", "0.0");
    WriteEntity(out, "CIRCLE", {{10, "0.5"}, {20, "0.5"}, {40, "0.5"}});
    WriteGroup(out, 0, "ENDBLK");
}

// Start and end angles of the arcs of the DELONG symbol, a broken circle.
constexpr std::string_view kDelongArcs[][2] = {
    {"237.31077", "302.157892"},  {"318.905872", "337.796235"}, {"347.346094", "13.30641"},
    {"202.203765", "221.094128"}, {"166.079875", "192.056401"}, {"24.311474", "42.761303"},
    {"55.559873", "124.440127"},  {"137.238697", "155.688526"},
};

// The arcs lie on one circle of radius 0.5 around (0, 0.5), so this symbol also stands on its base
// point. DXF arcs run counter-clockwise, and an end angle below the start passes through 0: the
// arc from 347.346094 to 13.30641 covers about 26 degrees.
void WriteDelongBlock(std::ostream& out) {
    WriteBlockStart(out, "DELONG", "0.0", "0.0");
    for (const auto& arc : kDelongArcs) {
        WriteEntity(out, "ARC",
                    {{10, "0.0"}, {20, "0.5"}, {40, "0.5"}, {50, arc[0]}, {51, arc[1]}});
    }
    WriteGroup(out, 0, "ENDBLK");
}

// The vertices of the closed ROCK outline.
constexpr std::string_view kRockVertices[][2] = {
    {"0.022104", "0.044702"},   {"0.043504", "0.023935"},  {"0.04707", "-0.015839"},
    {"0.036371", "-0.03379"},   {"0.022869", "-0.04435"},  {"-0.033178", "-0.037662"},
    {"-0.049482", "-0.009152"}, {"-0.043368", "0.023935"}, {"0.001469", "0.049982"},
};

void WriteRockBlock(std::ostream& out) {
    WriteBlockStart(out, "ROCK", "0.0", "0.0");
    // Group 66 announces that VERTEX entities follow, and the 1 in group 70 closes the outline.
    // The first vertex is therefore not repeated at the end of kRockVertices.
    WriteEntity(out, "POLYLINE", {{66, "1"}, {70, "1"}});
    for (const auto& vertex : kRockVertices) {
        WriteEntity(out, "VERTEX", {{10, vertex[0]}, {20, vertex[1]}});
    }
    // Ends the vertex list; it has to come after the last vertex and before ENDBLK, or a reader
    // would still be expecting vertices.
    WriteGroup(out, 0, "SEQEND");
    WriteGroup(out, 0, "ENDBLK");
}

// The hatch strokes of the SOIL symbol: x1, y1, x2, y2.
constexpr std::string_view kSoilLines[][4] = {
    {"0.080417", "-0.03", "0.125415", "-0.05598"},
    {"0.091964", "-0.01", "0.136962", "-0.03598"},
    {"0.06887", "-0.05", "0.113868", "-0.07598"},
    {"0.04", "-0.1", "0.09774", "0.0"},
    {"0.02", "-0.1", "0.07774", "0.0"},
    {"0.0", "-0.1", "0.05774", "0.0"},
};

// Three long strokes rise at 60 degrees, 0.02 apart in X, and three short ones fall at 30 degrees,
// at right angles to them. No stroke goes above Y 0, so the symbol hangs below the level of its
// base point.
void WriteSoilBlock(std::ostream& out) {
    WriteBlockStart(out, "SOIL", "0.0", "0.0");
    for (const auto& line : kSoilLines) {
        WriteEntity(out, "LINE", {{10, line[0]}, {20, line[1]}, {11, line[2]}, {21, line[3]}});
    }
    WriteGroup(out, 0, "ENDBLK");
}

// Defines the symbols only; nothing shows in the picture until an entity inserts a block by its
// name. The names are thus what other code has to match.
void WriteBlocksSection(std::ostream& out) {
    WriteGroup(out, 0, "SECTION");
    WriteGroup(out, 2, "BLOCKS");
    WriteArrowBlock(out);
    WriteElongBlock(out);
    WriteDelongBlock(out);
    WriteRockBlock(out);
    WriteSoilBlock(out);
    WriteGroup(out, 0, "ENDSEC");
}

}  // namespace

// Goes out before any entity, so the extents must be final when this is called; widening the
// drawing afterwards does not reach the file. The sections follow the order DXF expects: header,
// tables, blocks, then the caller's entities.
void WriteDxfHeaderTemplate(std::ostream& out, double minX, double minY, double maxX, double maxY) {
    WriteHeaderSection(out, minX, minY, maxX, maxY);
    WriteTablesSection(out);
    WriteBlocksSection(out);
}

// The ENDSEC belongs to the section the caller opened after the header template, so exactly one
// section must be open here. EOF must be the last group of the file.
void WriteDxfEnd(std::ostream& out) {
    WriteGroup(out, 0, "ENDSEC");
    WriteGroup(out, 0, "EOF");
}

}  // namespace brenvale
