#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/notices/AbsPopupNotify.h"
#include "ui/notices/PopupNotifyManager.h"

namespace ui {

// The flash sale's popup on the main scene once the feature is unlocked and
// the hero's next sale has come. The game does not register it.
class FlashSaleEventNotify final : public AbsPopupNotify {
public:
    explicit FlashSaleEventNotify(NoticeSources sources) : sources(std::move(sources)) {}

    void Process(std::function<void()> onContinue, std::function<void()> onBreak) override;
    bool IsNotify(const std::string& sceneName) override;
    std::vector<std::string> SceneActive() const override { return {"Main"}; }
    void OnShow() override {}

private:
    NoticeSources sources;
};

// The winter event's banner on the main scene, once a day inside its login
// window (ends included); its click opens the main scene's event page and
// ends the sequence, its close goes on. The game does not register it.
class XmasEventBannerNotify final : public AbsPopupNotify {
public:
    explicit XmasEventBannerNotify(NoticeSources sources) : sources(std::move(sources)) {}

    void Process(std::function<void()> onContinue, std::function<void()> onBreak) override;
    bool IsNotify(const std::string& sceneName) override;
    std::vector<std::string> SceneActive() const override { return {"Main"}; }
    // Remembers the showing's time in whole seconds.
    void OnShow() override;

private:
    NoticeSources sources;
};

}  // namespace ui
