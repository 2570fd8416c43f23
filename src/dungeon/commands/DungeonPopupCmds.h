#pragma once

#include <memory>
#include <string>

#include "dungeon/signals/DungeonSignalParameters.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"

namespace dungeon {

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
    std::string GetAssetPath() const override;
    std::string GetInjectName() const override { return {}; }
    void Execute(std::string name, float delay) override;
};

class ShowDungeonLosePopupCmd final : public BaseShowPopupCmd<ShowDungeonLosePopupParameters> {
public:
    using BaseShowPopupCmd::BaseShowPopupCmd;
    explicit ShowDungeonLosePopupCmd(const platform::inject::InjectionBinder& binder)
        : BaseShowPopupCmd(PopupServices::Of(binder)) {}

    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string GetAssetPath() const override;
    std::string GetInjectName() const override { return {}; }
    void Execute(ShowDungeonLosePopupParameters parameters) override;
};

// Pauses the battle's time before the popup shows.
class ShowDungeonPausePopupCmd final : public BaseShowPopupCmd<> {
public:
    // A null pause signal throws "{0} is null".
    ShowDungeonPausePopupCmd(PopupServices services, PauseDungeonTimeSignal* pauseDungeonTimeSignal);
    explicit ShowDungeonPausePopupCmd(const platform::inject::InjectionBinder& binder);

    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_3; }
    std::string GetAssetPath() const override;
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

    std::string GetAssetPath() const override;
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
    std::string GetAssetPath() const override;
    std::string GetInjectName() const override { return {}; }
    void Execute(ItemInfoList reward) override;
};

class ShowDungeonWinPopupCmd final : public BaseShowPopupCmd<std::shared_ptr<DungeonWinParameter>> {
public:
    using BaseShowPopupCmd::BaseShowPopupCmd;
    explicit ShowDungeonWinPopupCmd(const platform::inject::InjectionBinder& binder)
        : BaseShowPopupCmd(PopupServices::Of(binder)) {}

    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string GetAssetPath() const override;
    std::string GetInjectName() const override { return {}; }
    void Execute(std::shared_ptr<DungeonWinParameter> parameter) override;
};

}  // namespace dungeon
