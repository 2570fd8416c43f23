#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/notices/AbsPopupNotify.h"
#include "ui/notices/PopupNotifyManager.h"

namespace ui {

// Tells of today's new set of daily quests on the main scene, once the
// daily quests are unlocked: the daily quest popup opens with the new-set
// notice over it; once shown, the new-set mark of the hero is cleared.
class NewDailyQuestNotify final : public AbsPopupNotify {
public:
    explicit NewDailyQuestNotify(NoticeSources sources) : sources(std::move(sources)) {}

    void Process(std::function<void()> onContinue, std::function<void()> onBreak) override;
    bool IsNotify(const std::string& sceneName) override;
    std::vector<std::string> SceneActive() const override { return {"Main"}; }
    void OnShow() override;

private:
    NoticeSources sources;
};

}  // namespace ui
