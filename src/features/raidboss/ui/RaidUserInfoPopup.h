#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/arena/ui/OtherHeroCardPopup.h"
#include "features/raidboss/RaidBossSignals.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Command.h"
#include "ui/dialogs/DialogCommands.h"
#include "userdata/records/RaidRecords.h"

namespace dungeon {
struct ShowTooltipPopupSignal;
}
namespace platform::engine {
class ComponentRegistry;
}

namespace features {

struct RaidEntryServices;
struct RaidServices;

// Opens a leaderboard player's raid profile with the record its row showed:
// from the run's cache of other players' heroes, or read from the raid's
// snapshots (then cached) under the waiting indicator. An id that names no
// hero is refused with the status 110 tooltip and nothing is read; a failed
// read shows its message as a tooltip.
class ShowRaidUserInfoCmd final : public platform::inject::Command<ShowRaidUserInfoParameter> {
public:
    struct Signals {
        std::shared_ptr<ShowRaidUserInfoPopupSignal> showPopup;
        std::shared_ptr<dungeon::ShowTooltipPopupSignal> tooltip;
    };
    ShowRaidUserInfoCmd(RaidServices raid, std::shared_ptr<RaidEntryServices> entry, Signals signals);
    explicit ShowRaidUserInfoCmd(const platform::inject::InjectionBinder& binder);

    void Execute(ShowRaidUserInfoParameter parameter) override;

private:
    std::shared_ptr<RaidServices> raid_;
    std::shared_ptr<RaidEntryServices> entry_;
    Signals signals_;
};

// Another player's raid profile: the shared card with its record in the
// board's difficulty; the skill button shows its adventure loadout.
class RaidUserInfoPopup final : public OtherHeroCardPopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Raid/RaidUserInfoPopup";

    platform::engine::ObjectHandle lbBattleCount, lbBossKill, lbPlayTime;

    std::string_view TypeName() const override { return "RaidUserInfoPopup"; }
    void Show(const userdata::MainCharacterData& characterData, const userdata::RaidProgress& progress);

protected:
    userdata::Preset SkillPreset() const override { return userdata::Preset::PVE; }
};

class RaidUserInfoPopupMediator final : public OtherHeroCardMediator<RaidUserInfoPopup, ReshowRaidUserInfoPopupSignal> {};

class ShowRaidUserInfoPopupCmd final
    : public ui::ShellShowPopupCmd<std::shared_ptr<const userdata::MainCharacterData>, userdata::RaidProgress> {
public:
    explicit ShowRaidUserInfoPopupCmd(const platform::inject::InjectionBinder& binder) : ShellShowPopupCmd(binder), binder(binder) {}
    std::string_view GetAssetPath() const override { return RaidUserInfoPopup::kTemplatePath; }
    void Execute(std::shared_ptr<const userdata::MainCharacterData> hero, userdata::RaidProgress progress) override;

private:
    const platform::inject::InjectionBinder& binder;
};

void RegisterRaidUserInfoComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
