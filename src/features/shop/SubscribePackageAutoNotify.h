#pragma once

#include <functional>
#include <string>

#include "ui/notices/MainSceneNotify.h"

namespace features {

// The subscription popup opened by itself on entering the main scene, at
// most once a day, while the hero runs a current subscription; a running
// old subscription does not open it. The popup goes on with the next notice
// when it closes.
class SubscribePackageAutoNotify final : public ui::MainSceneNotify {
public:
    using MainSceneNotify::MainSceneNotify;

    bool IsNotify(const std::string& sceneName) override;
    // A subscription that ended since the ask, or no popup to open: the
    // sequence goes on at once.
    void Process(std::function<void()> onContinue, std::function<void()> onBreak) override;
    // Remembers the showing's time in whole seconds.
    void OnShow() override;
};

}  // namespace features
