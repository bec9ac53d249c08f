#!/usr/bin/env python3
"""Prints the advance-width tables of src/graphics/text_metrics.cpp.

Reads the cmap and hmtx tables of Liberation Sans Regular (Debian fonts-liberation2) and writes
the advance widths, in font units, of the code points 32..126 and 160..255 as two C++ arrays.
Paste the output over the two arrays in text_metrics.cpp.

Usage: scripts/make_font_widths.py [FONT.ttf]
"""

import struct
import sys

DEFAULT_FONT = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"


def read_tables(data):
    """Offsets of the font's tables by tag."""
    (num_tables,) = struct.unpack_from(">H", data, 4)
    tables = {}
    for i in range(num_tables):
        tag, _checksum, offset, _length = struct.unpack_from(">4sIII", data, 12 + 16 * i)
        tables[tag.decode("ascii")] = offset
    return tables


def units_per_em(data, tables):
    return struct.unpack_from(">H", data, tables["head"] + 18)[0]


def advance_widths(data, tables):
    """Advance width of every glyph index (glyphs past the last metric repeat its width)."""
    (num_metrics,) = struct.unpack_from(">H", data, tables["hhea"] + 34)
    (num_glyphs,) = struct.unpack_from(">H", data, tables["maxp"] + 4)
    widths = [struct.unpack_from(">H", data, tables["hmtx"] + 4 * i)[0]
              for i in range(num_metrics)]
    return widths + [widths[-1]] * (num_glyphs - num_metrics)


def format4_map(data, offset):
    """Code point -> glyph index of a cmap format 4 subtable."""
    (seg_x2,) = struct.unpack_from(">H", data, offset + 6)
    count = seg_x2 // 2
    ends = struct.unpack_from(">%dH" % count, data, offset + 14)
    starts_at = offset + 16 + seg_x2
    starts = struct.unpack_from(">%dH" % count, data, starts_at)
    deltas = struct.unpack_from(">%dh" % count, data, starts_at + seg_x2)
    range_at = starts_at + 2 * seg_x2
    ranges = struct.unpack_from(">%dH" % count, data, range_at)
    glyphs = {}
    for seg in range(count):
        for code in range(starts[seg], ends[seg] + 1):
            if code == 0xFFFF:
                continue
            if ranges[seg] == 0:
                glyph = (code + deltas[seg]) & 0xFFFF
            else:
                at = range_at + 2 * seg + ranges[seg] + 2 * (code - starts[seg])
                (glyph,) = struct.unpack_from(">H", data, at)
                if glyph != 0:
                    glyph = (glyph + deltas[seg]) & 0xFFFF
            glyphs[code] = glyph
    return glyphs


def unicode_map(data, tables):
    """The Windows Unicode BMP subtable (platform 3, encoding 1, format 4)."""
    cmap = tables["cmap"]
    (count,) = struct.unpack_from(">H", data, cmap + 2)
    for i in range(count):
        platform, encoding, offset = struct.unpack_from(">HHI", data, cmap + 4 + 8 * i)
        (fmt,) = struct.unpack_from(">H", data, cmap + offset)
        if platform == 3 and encoding == 1 and fmt == 4:
            return format4_map(data, cmap + offset)
    sys.exit("no Unicode BMP cmap subtable (3, 1, format 4)")


def print_array(name, first, last, widths, glyphs):
    print("// Code points %d..%d." % (first, last))
    print("constexpr std::array<std::uint16_t, %d> %s = {" % (last - first + 1, name))
    values = [widths[glyphs.get(code, 0)] for code in range(first, last + 1)]
    for row in range(0, len(values), 12):
        print("    " + ", ".join(str(v) for v in values[row:row + 12]) + ",")
    print("};")


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_FONT
    with open(path, "rb") as f:
        data = f.read()
    tables = read_tables(data)
    if units_per_em(data, tables) != 2048:
        sys.exit("expected 2048 units per em")
    widths = advance_widths(data, tables)
    glyphs = unicode_map(data, tables)
    print_array("kAsciiWidths", 32, 126, widths, glyphs)
    print_array("kLatin1Widths", 160, 255, widths, glyphs)


if __name__ == "__main__":
    main()
