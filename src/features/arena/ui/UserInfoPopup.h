#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "features/arena/ArenaSignals.h"
#include "features/arena/ui/OtherHeroCardPopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogCommands.h"
#include "userdata/records/UserSeasonProgress.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// Another player's arena card: the shared card with its duels, wins and play
// time of the current season; the skill button shows its duel loadout.
class UserInfoPopup final : public OtherHeroCardPopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Popups/UserInfoPopup";

    platform::engine::ObjectHandle lb_participations, lb_win, lb_playTime;

    std::string_view TypeName() const override { return "UserInfoPopup"; }
    // Shows the hero as it is handed over: the caller's copy, already
    // guarded.
    void Show(std::shared_ptr<userdata::MainCharacterData> hero, const userdata::UserSeasonProgress& progress);

protected:
    userdata::Preset SkillPreset() const override { return userdata::Preset::PVP; }
};

class UserInfoPopupMediator final : public OtherHeroCardMediator<UserInfoPopup, ReshowArenaUserInfoSignal> {};

// Shows the card of a copy of the hero made safe as the duel's opponents
// are (equipment and relics checked against the tables, levels clamped,
// unknown pets dropped), over the inventory background.
class ShowUserInfoPopupCmd final
    : public ui::ShellShowPopupCmd<std::shared_ptr<const userdata::MainCharacterData>, userdata::UserSeasonProgress> {
public:
    explicit ShowUserInfoPopupCmd(const platform::inject::InjectionBinder& binder) : ShellShowPopupCmd(binder), binder(binder) {}
    std::string_view GetAssetPath() const override { return UserInfoPopup::kTemplatePath; }
    void Execute(std::shared_ptr<const userdata::MainCharacterData> hero, userdata::UserSeasonProgress progress) override;

private:
    const platform::inject::InjectionBinder& binder;
};

void RegisterUserInfoComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
