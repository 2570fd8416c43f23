#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/notices/AbsPopupNotify.h"
#include "ui/notices/PopupNotifyManager.h"

namespace ui {

// The double-package-value event's banner on the main scene: at most once a
// day while the event runs, on the first main-scene entry of that day; the
// banner's click and its close both go on with the next notice.
class DoublePackageValueEventBannerNotify final : public AbsPopupNotify {
public:
    explicit DoublePackageValueEventBannerNotify(NoticeSources sources) : sources(std::move(sources)) {}

    void Process(std::function<void()> onContinue, std::function<void()> onBreak) override;
    bool IsNotify(const std::string& sceneName) override;
    std::vector<std::string> SceneActive() const override { return {"Main"}; }
    // Remembers the showing's time in whole seconds.
    void OnShow() override;

private:
    NoticeSources sources;
};

}  // namespace ui
