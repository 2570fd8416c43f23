#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/notices/AbsPopupNotify.h"

namespace features {

// The scene-entry notice that replays the store results held while the
// title scene was shown: each once, in arrival order, when the main scene
// or the world map runs its notices. The rest of that entry's notices wait
// for the next one.
class ProcessPendingIapResult final : public ui::AbsPopupNotify {
public:
    void Process(std::function<void()> onContinue, std::function<void()> onBreak) override;
    bool IsNotify(const std::string& sceneName) override;
    std::vector<std::string> SceneActive() const override { return {"Main", "worldMap"}; }
    void OnShow() override;
};

}  // namespace features
