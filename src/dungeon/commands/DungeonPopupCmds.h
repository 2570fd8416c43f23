#pragma once

#include <memory>
#include <string>

#include "dungeon/signals/DungeonSignalParameters.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"

namespace platform::engine {
class TimeSource;
}

namespace dungeon {

class IBattleModeLogic;
class Metric;
struct PauseDungeonTimeSignal;

// The commands that open the battle's popups from their signals. Each names
// its template under "GUIPrefabs/Dungeon/" and its UI camera; every popup is
// bound under the empty name of its own class, so it is made on its first
// showing in a battle scene and shown again after that.

class ShowBossNamePopupCmd final : public BaseShowPopupCmd<std::string, float> {
public:
    using BaseShowPopupCmd::BaseShowPopupCmd;
    explicit ShowBossNamePopupCmd(const platform::inject::InjectionBinder& binder)
        : BaseShowPopupCmd(PopupServices::Of(binder)) {}

    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override;
    std::string GetInjectName() const override { return {}; }
    void Execute(std::string name, float delay) override;
};

class ShowDungeonLosePopupCmd final : public BaseShowPopupCmd<ShowDungeonLosePopupParameters> {
public:
    using BaseShowPopupCmd::BaseShowPopupCmd;
    explicit ShowDungeonLosePopupCmd(const platform::inject::InjectionBinder& binder)
        : BaseShowPopupCmd(PopupServices::Of(binder)) {}

    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override;
    std::string GetInjectName() const override { return {}; }
    void Execute(ShowDungeonLosePopupParameters parameters) override;
};

// The offer to resurrect after the hero's first death in a run.
class ShowDungeonResurrectionPopupCmd final : public BaseShowPopupCmd<> {
public:
    using BaseShowPopupCmd::BaseShowPopupCmd;
    explicit ShowDungeonResurrectionPopupCmd(const platform::inject::InjectionBinder& binder)
        : BaseShowPopupCmd(PopupServices::Of(binder)) {}

    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override;
    std::string GetInjectName() const override { return {}; }
    void Execute() override;
};

// Pauses the battle's time before the popup shows.
class ShowDungeonPausePopupCmd final : public BaseShowPopupCmd<> {
public:
    // A null pause signal throws "{0} is null".
    ShowDungeonPausePopupCmd(PopupServices services, PauseDungeonTimeSignal* pauseDungeonTimeSignal);
    explicit ShowDungeonPausePopupCmd(const platform::inject::InjectionBinder& binder);

    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_3; }
    std::string_view GetAssetPath() const override;
    std::string GetInjectName() const override { return {}; }
    void Execute() override;

private:
    PauseDungeonTimeSignal* pauseDungeonTimeSignal;
};

// On the default camera, UI_1.
class ShowDungeonPickupPopupCmd final : public BaseShowPopupCmd<DungeonPickupParameters> {
public:
    using BaseShowPopupCmd::BaseShowPopupCmd;
    explicit ShowDungeonPickupPopupCmd(const platform::inject::InjectionBinder& binder)
        : BaseShowPopupCmd(PopupServices::Of(binder)) {}

    std::string_view GetAssetPath() const override;
    std::string GetInjectName() const override { return {}; }
    void Execute(DungeonPickupParameters parameters) override;
};

// The daily win-bonus offer: shown on every call while the player has not
// chosen to skip it ("dungeonWinBonus"); once skipped, only when a new day
// has begun since it was last shown ("lastTimeShowDungeonWinBonus", seconds
// of the game clock). Each showing records its time.
class ShowDungeonWinBonusRewardPopupCmd final : public BaseShowPopupCmd<ItemInfoList> {
public:
    using BaseShowPopupCmd::BaseShowPopupCmd;
    explicit ShowDungeonWinBonusRewardPopupCmd(const platform::inject::InjectionBinder& binder)
        : BaseShowPopupCmd(PopupServices::Of(binder)) {}

    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override;
    std::string GetInjectName() const override { return {}; }
    void Execute(ItemInfoList reward) override;
};

// After the popup shows, the end of the match, won, is sent with the mode
// being played.
class ShowDungeonWinPopupCmd final : public BaseShowPopupCmd<std::shared_ptr<DungeonWinParameter>> {
public:
    struct MatchEnd {
        // Null: no analytics.
        Metric* metric = nullptr;
        IBattleModeLogic* battleModeLogic = nullptr;
        // The engine's clock the event is stamped with.
        const platform::engine::TimeSource* time = nullptr;
    };

    // Without analytics.
    explicit ShowDungeonWinPopupCmd(PopupServices services);
    // With analytics, a missing mode or clock throws "{0} is null".
    ShowDungeonWinPopupCmd(PopupServices services, MatchEnd matchEnd);
    explicit ShowDungeonWinPopupCmd(const platform::inject::InjectionBinder& binder);

    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override;
    std::string GetInjectName() const override { return {}; }
    void Execute(std::shared_ptr<DungeonWinParameter> parameter) override;

private:
    MatchEnd matchEnd;
};

}  // namespace dungeon
