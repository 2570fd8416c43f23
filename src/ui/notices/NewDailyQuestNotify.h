#pragma once

#include <functional>
#include <string>

#include "ui/notices/MainSceneNotify.h"

namespace ui {

// Tells of today's new set of daily quests on the main scene, once the
// daily quests are unlocked: the daily quest popup opens with the new-set
// notice over it; once shown, the new-set mark of the hero is cleared.
class NewDailyQuestNotify final : public MainSceneNotify {
public:
    using MainSceneNotify::MainSceneNotify;

    void Process(std::function<void()> onContinue, std::function<void()> onBreak) override;
    bool IsNotify(const std::string& sceneName) override;
    void OnShow() override;
};

}  // namespace ui
