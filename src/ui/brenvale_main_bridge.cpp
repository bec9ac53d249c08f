// The main window's ways to the bridge/roadway window: Tools > "Generate Bridge/Roadway Data"
// and the "Bridge/Road Tool" buttons of the bridge opening and roadway tabs.

#include <QScreen>

#include "ui/brenvale_main.h"
#include "ui/bridge_form.h"
#include "ui/form_tools.h"
#include "ui/help.h"

namespace brenvale {

// The window is modeless: the main window stays usable while it is open. It fills the main
// window's roadway and bridge opening grids.
void TBrenvaleMain::ShowBridgeForm() {
    const bool first = findChild<TBridgeForm*>(QString(), Qt::FindDirectChildrenOnly) == nullptr;
    TBridgeForm& form =
        KeptChild<TBridgeForm>(this, dialogs_, place_, *inputs_.Roadway, *inputs_.Bridge, this);
    if (first) {
        InstallHelpKey(&form,
                       [this, &form](const QString& keyword) { ShowHelpPage(keyword, &form); });
    }
    form.ShowForm();
    if (first) {
        // It first opens over the middle of the main window, inside the screen.
        PlaceWindow(&form, form.size(), frameGeometry().center(), screen()->availableGeometry());
    }
}

}  // namespace brenvale
