// The main window's ways to the bridge/roadway window: Tools > "Generate Bridge/Roadway Data"
// and the "Bridge/Road Tool" buttons of the bridge opening and roadway tabs.

#include <QScreen>

#include "ui/brenvale_main.h"
#include "ui/bridge_form.h"
#include "ui/form_tools.h"
#include "ui/help.h"

namespace brenvale {

void TBrenvaleMain::ImportBridgeDatafromHECRAS1Click() {
    ShowBridgeForm();
}

void TBrenvaleMain::Button9Click() {
    ShowBridgeForm();
}

void TBrenvaleMain::Button10Click() {
    ShowBridgeForm();
}

// The window is modeless: the main window stays usable while it is open. It fills the main
// window's roadway and bridge opening grids.
void TBrenvaleMain::ShowBridgeForm() {
    const bool first = bridgeForm_ == nullptr;
    if (first) {
        bridgeForm_ = new TBridgeForm(dialogs_, place_, *roadwayGrid_, *bridgeGrid_, this);
        InstallHelpKey(bridgeForm_,
                       [this](const QString& keyword) { ShowHelpPage(keyword, bridgeForm_); });
    }
    bridgeForm_->ShowForm();
    if (first) {
        // It first opens over the middle of the main window, inside the screen.
        PlaceWindow(bridgeForm_, bridgeForm_->size(), frameGeometry().center(),
                    screen()->availableGeometry());
    }
}

}  // namespace brenvale
