#pragma once

#include <QUrl>
#include <vector>

#include "ui/help.h"

namespace brenvale {

// A help opener that records the addresses it is given instead of starting a browser; it can
// play a machine without a browser.
class TRecordingHelpOpener : public THelpOpener {
  public:
    bool OpenUrl(const QUrl& url) override {
        Urls.push_back(url);
        return BrowserStarts;
    }

    std::vector<QUrl> Urls;
    bool BrowserStarts = true;
};

}  // namespace brenvale
