#pragma once

// The named layers 61 down to 42 (name, DXF colour number, linetype) and the rules that turn a
// layer and the current pen into a colour and a pen style.

#include <string>

#include "graphics/aci_palette.h"

namespace brenvale {

struct NamedLayer {
    const char* Name;
    int ColorNumber;
    const char* Linetype;
};

// The named layer L (62 - L between 1 and 20), or nullptr for an unnamed layer.
const NamedLayer* FindNamedLayer(int layer);

// The layer colour of a geometric object drawn with its layer's colour: layer 61 cyan, 60
// silver, another named layer its palette colour; layers above 62 keep the current colour; the
// others take their colour from the current pen style (dash or dot red, dash-dot green,
// dash-dot-dot cyan, solid the current colour).
TColor LayerColor(int layer, TColor currentColor, int currentPenStyle, TColor backColor);

// The RGB of a DXF colour number on a view background: 0 is white on black, 7 black on white.
TColor ColorOfNumber(int number, TColor backColor);

// The pen style of a linetype name (compared exactly): dot, dash, dash-dot, dash-dot-dot or
// solid.
int PenStyleOfLinetype(const std::string& linetype);

// The DXF layer name (group 8) of an entity on a layer while the export's line type is t.
std::string DxfLayerName(int layer, int lineType);

// The DXF linetype name (group 6) of an export line type; CONTINUOUS outside 1..18.
const char* DxfLinetypeName(int lineType);

// The linetype names the axes write for their ticks; CONTINUOUS outside 1..6.
const char* AxisLinetypeName(int lineType);

// The DXF style of a font name (exact comparison): "Arial" gives SIMPLEX.
const char* DxfStyleOfFont(const std::string& fontName);

}  // namespace brenvale
