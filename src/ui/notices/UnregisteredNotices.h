#pragma once

#include <functional>
#include <string>

#include "ui/notices/MainSceneNotify.h"

namespace ui {

// The flash sale's popup on the main scene once the feature is unlocked and
// the hero's next sale has come. The game does not register it.
class FlashSaleEventNotify final : public MainSceneNotify {
public:
    using MainSceneNotify::MainSceneNotify;

    void Process(std::function<void()> onContinue, std::function<void()> onBreak) override;
    bool IsNotify(const std::string& sceneName) override;
    void OnShow() override {}
};

// The winter event's banner on the main scene, once a day inside its login
// window (ends included); its click opens the main scene's event page and
// ends the sequence, its close goes on. The game does not register it.
class XmasEventBannerNotify final : public MainSceneNotify {
public:
    using MainSceneNotify::MainSceneNotify;

    void Process(std::function<void()> onContinue, std::function<void()> onBreak) override;
    bool IsNotify(const std::string& sceneName) override;
    // Remembers the showing's time in whole seconds.
    void OnShow() override;
};

}  // namespace ui
