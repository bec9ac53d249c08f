#pragma once

// The printable page that pages are recorded for, in printer pixels, and its resolution.

namespace brenvale {

struct TPageSetup {
    int Width = 0;
    int Height = 0;
    int DpiX = 600;
    int DpiY = 600;
};

// The page where no printer is installed, and of the PDF files: Letter at 600 dots per inch,
// less a quarter inch on every side, as most printers leave.
inline constexpr int LetterDpi = 600;
TPageSetup LetterPage(bool landscape);

}  // namespace brenvale
