#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/notices/AbsPopupNotify.h"
#include "ui/notices/PopupNotifyManager.h"

namespace features {

// Tells the hero, once, that the arena has opened: on the main scene, the
// world map and the battle's node info, also during a tutorial. It is due
// while the arena is unlocked by the rules and the hero's unlocked-features
// record does not yet hold the duel arena; showing it records it.
class UnlockDuelArenaNotify final : public ui::AbsPopupNotify {
public:
    static constexpr const char* kIcon = "icon_duelArena";
    static constexpr const char* kTitleKey = "ARENA_POPUP_TITLE";

    explicit UnlockDuelArenaNotify(ui::NoticeSources sources);

    void Process(std::function<void()> onContinue, std::function<void()> onBreak) override;
    bool IsNotify(const std::string& sceneName) override;
    std::vector<std::string> SceneActive() const override { return {"worldMap", "Main", "Dungeon"}; }
    void OnShow() override;
    bool IsByPassCheckTutorial() const override { return true; }

private:
    ui::NoticeSources sources;
};

}  // namespace features
