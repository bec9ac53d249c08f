#pragma once

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace brenvale {

// Small pieces the dialogs share.

QPushButton* MakeButton(const char* name, const char* text);

// A field that shows a result: read-only, right-aligned and highlighted, so that it does not
// look like an input.
QLineEdit* MakeResultField(const char* name);

// A field for a number, right-aligned like the results written into it.
QLineEdit* MakeNumberField(const char* name);

// A label whose buddy is the field, so that a click on it or its accelerator reaches the field.
QLabel* MakeLabel(const char* text, QWidget* buddy);

// Shows a kept modeless dialog (again) and brings it to the front.
void ShowModeless(QWidget* dialog);

}  // namespace brenvale
