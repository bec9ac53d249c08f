#pragma once

// The dialogs of printing: the platform's print and page set-up dialogs, the save dialog of
// the PDF that replaces printing where no printer exists, and the error and information boxes.
// The program's dialogs service provides them, so that a test answers them from a script.

#include <QString>

class QPrinter;
class QWidget;

namespace brenvale {

// Pages From..To of the pages 1..Max.
struct TPrintRange {
    int From = 1;
    int To = 1;
    int Max = 1;
};

class TPrintDialogs {
  public:
    virtual ~TPrintDialogs() = default;
    // The print dialog for the printer (printing to a file, a page range and the current page
    // offered), preset to the range; on OK the range holds the pages chosen. False when
    // cancelled.
    virtual bool PrintDialog(QWidget* parent, QPrinter& printer, TPrintRange& range) = 0;
    // The printer set-up dialog; false when cancelled.
    virtual bool PrinterSetupDialog(QWidget* parent, QPrinter& printer) = 0;
    // The chosen file's full name, or empty when cancelled; an empty title is the platform's.
    virtual QString SaveFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter) = 0;
    virtual void ShowErrorBox(QWidget* parent, const QString& title, const QString& text) = 0;
    // A box with an information icon and an OK button.
    virtual void ShowInformationBox(QWidget* parent, const QString& title, const QString& text) = 0;
};

}  // namespace brenvale
