#pragma once

// Recorded pages sent to a paged device: a printer, or a PDF file where there is none. Each
// page is drawn over the whole printable page; with two-by-two four pages share a sheet, in its
// quarters, the left column top to bottom, then the right.

#include <string>

#include "printing/lmf_image.h"

class QPrinter;

namespace brenvale {

// The print job "LMF Report" of pages from..to (from 1); it is ended also when drawing fails.
// Raises "Printing is not available: REASON" when the printer does not start the job.
void PrintPagesOn(QPrinter& printer, TlmfPages& pages, int from, int to, bool twoByTwo);

// The pages from..to as a PDF file of Letter pages at 600 dots per inch, each in its own
// orientation; written safely (a complete file or none). Raises "Printing is not available:
// REASON" when the PDF writer cannot start.
void WritePagesPdf(const std::string& fileName, TlmfPages& pages, int from, int to,
                   bool twoByTwo = false);

}  // namespace brenvale
