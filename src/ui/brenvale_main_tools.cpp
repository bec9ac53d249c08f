// The main window's Tools menu.

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/brenvale_main.h"

namespace brenvale {

void TBrenvaleMain::BuildToolsMenu() {
    toolsMenu_ = menuBar()->addMenu("Tools");
    toolsMenu_->setObjectName("Tools1");
    QAction* bridgeData = toolsMenu_->addAction("Generate Bridge/Roadway Data");
    bridgeData->setObjectName("ImportBridgeDatafromHECRAS1");
    connect(bridgeData, &QAction::triggered, this,
            &TBrenvaleMain::ImportBridgeDatafromHECRAS1Click);
}

}  // namespace brenvale
