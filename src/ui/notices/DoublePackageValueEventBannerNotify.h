#pragma once

#include <functional>
#include <string>

#include "ui/notices/MainSceneNotify.h"

namespace ui {

// The double-package-value event's banner on the main scene: at most once a
// day while the event runs, on the first main-scene entry of that day; the
// banner's click and its close both go on with the next notice.
class DoublePackageValueEventBannerNotify final : public MainSceneNotify {
public:
    using MainSceneNotify::MainSceneNotify;

    void Process(std::function<void()> onContinue, std::function<void()> onBreak) override;
    bool IsNotify(const std::string& sceneName) override;
    // Remembers the showing's time in whole seconds.
    void OnShow() override;
};

}  // namespace ui
