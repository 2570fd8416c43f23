#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/arena/ArenaLeaderBoardCacheData.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/tabs/AbsTabView.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

class ArenaLeaderboardContainer;
class ArenaPersonalInfoView;
struct GetArenaLeaderBoardDataSignal;
struct OnUpdateArenaLeaderBoardSignal;

// A leaderboard tab, named by "LEADERBOARD_TAB_" and its tab's name.
class ArenaPreparationTabView final : public ui::AbsTabView<ArenaPreparationTabType> {
public:
    std::string GetTabName(ArenaPreparationTabType type) override;
};

// The arena's main screen: the season, the stamina a duel costs, the hero's
// card, four boards (the hero's league, this season, the last season and
// the hero's duels) with their refresh and its countdown, and the duel's
// start. The selected tab survives between openings.
class ArenaPreparationPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Arena/ArenaPreparationPopup";
    static constexpr float kRefreshLabelDelay = 1.0f;
    static constexpr int32_t kRefreshPrice = 1;

    platform::engine::ObjectHandle leaderboardContainer, personalInfoView, btn_start, resources_container,
        lb_staminaRequire, sp_season, sp_seasonBg, lb_seasonName, lb_refreshLeaderboard, btn_refresh;
    std::vector<platform::engine::ObjectHandle> TabViews;
    dungeon::ControlLinks links;
    ArenaPreparationTabType curTab = ArenaPreparationTabType::LEAGUE;
    float time = 0.0f;
    // Runs each time the popup is switched on; the mediator's.
    std::function<void()> onEnabled;

    std::string_view TypeName() const override { return "ArenaPreparationPopup"; }
    bool EnableBack() const override { return true; }

    void Show();
    void SelectTab(ArenaPreparationTabType tabType);
    void OnChangeTab(ArenaPreparationTabType tabType);
    void OnUpdateLeaderBoard() { OnChangeTab(curTab); }
    void DuelStart();
    void RefreshLeaderBoard();

    ArenaLeaderboardContainer* Leaderboard() const;
    ArenaPersonalInfoView* PersonalInfo() const;
    const WorldMapScreenServices& Services() const { return services; }

private:
    void OnPopupAwake() override;
    void OnPopupEnable() override;
    void Update(float deltaTime) override;
    void InitTab();
    void InitResources();
    void UpdateRefreshLabel();

    WorldMapScreenServices services;
};

// Shows the boards again whenever the leaderboard command reports, and asks
// for them one frame after the popup opens while none has arrived.
class ArenaPreparationPopupMediator final : public platform::inject::Mediator<ArenaPreparationPopup> {
public:
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::shared_ptr<OnUpdateArenaLeaderBoardSignal> onUpdate;
    std::shared_ptr<GetArenaLeaderBoardDataSignal> getBoards;
    std::function<void()> removal;
};

// Opens the preparation popup over the main scene (made current first), the
// end of the arena's entry.
class ShowArenaPreparationPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    explicit ShowArenaPreparationPopupCmd(const platform::inject::InjectionBinder& binder);
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return ArenaPreparationPopup::kTemplatePath; }
    void Execute() override;

private:
    const platform::inject::InjectionBinder& binder;
};

void RegisterArenaScreenComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
