#include "printing/page_setup.h"

namespace brenvale {

TPageSetup LetterPage(bool landscape) {
    // 8.5 x 11 inches less two quarter inches each way.
    const int shortSide = 8 * LetterDpi;
    const int longSide = 21 * LetterDpi / 2;
    TPageSetup page;
    page.Width = landscape ? longSide : shortSide;
    page.Height = landscape ? shortSide : longSide;
    page.DpiX = page.DpiY = LetterDpi;
    return page;
}

}  // namespace brenvale
