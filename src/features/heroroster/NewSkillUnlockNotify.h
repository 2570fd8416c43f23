#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/dialogs/DialogCommands.h"
#include "ui/notices/AbsPopupNotify.h"
#include "ui/notices/PopupNotifyManager.h"
#include "ui/notices/ShowPopupNotifyParameter.h"
#include "ui/rewards/RewardSignals.h"

namespace config {
struct ISkillStat;
}

namespace features {

// The announcements of the skills a level-up opened, on entering a scene
// with notices while any is queued; also during a tutorial.
class NewSkillUnlockNotify final : public ui::AbsPopupNotify {
public:
    explicit NewSkillUnlockNotify(const ui::NoticeSources& sources) : sources(sources) {}

    void Process(std::function<void()> onContinue, std::function<void()> onBreak) override;
    bool IsNotify(const std::string& sceneName) override;
    std::vector<std::string> SceneActive() const override { return {"Main", "Dungeon", "worldMap", "dungeonWin"}; }
    void OnShow() override {}
    bool IsByPassCheckTutorial() const override { return true; }

private:
    ui::NoticeSources sources;
};

// Announces the queued skills one reward popup at a time, in queue order,
// each after the one before was closed; goes on with the notices once the
// queue is empty.
class ShowNewSkillUnlockNotifyPopupCmd final : public ui::ShellShowPopupCmd<ui::ShowPopupNotifyParameter> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_3; }
    std::string_view GetAssetPath() const override;
    void Execute(ui::ShowPopupNotifyParameter parameter) override;
    void Notify();

    // The skill's icon, the localised name of its kind and its own name.
    static ui::UnlockedSkill Announcement(const config::ISkillStat& skill);

private:
    ui::ShowPopupNotifyParameter Parameter{nullptr, nullptr};
};

}  // namespace features
