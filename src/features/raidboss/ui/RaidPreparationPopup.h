#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/dungeon/raid/RaidBossConfig.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/raidboss/RaidServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/tabs/AbsTabView.h"
#include "userdata/records/RaidRecords.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace platform::inject {
class InjectionBinder;
}

namespace features {

struct GetRaidLeaderboardDataSignal;
struct LoadRaidRankDataSignal;
struct OnUpdateRaidLeaderboardSignal;

// A difficulty tab of the raid's screens, named "DIFFICULTY_" and the
// difficulty's name in upper case.
class RaidPreparationTabView final : public ui::AbsTabView<userdata::RaidDifficulty> {
public:
    std::string GetTabName(userdata::RaidDifficulty type) override;
};

// The raid's difficulty tabs: the four tabs in the order Normal, Hard,
// Hell, Insane; a tab above the table's highest difficulty is hidden and
// never matches a selection, the others call `select` when chosen.
namespace raid_tabs {
void InitTabs(const std::vector<platform::engine::ObjectHandle>& tabs, const config::RaidBossConfig* table,
              const std::function<void(userdata::RaidDifficulty)>& select);
void SelectTab(const std::vector<platform::engine::ObjectHandle>& tabs, userdata::RaidDifficulty difficulty);
}  // namespace raid_tabs

// The raid's main screen: the season, the difficulty tabs, the hero's
// record, the season clock, the global progress, the leaderboard of the
// chosen difficulty with its refresh and countdown, the room's stamina and
// the starts alone and with a companion. The chosen difficulty is the
// hero's last one and is written into its raid record at once.
class RaidPreparationPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Raid/RaidPopup";
    static constexpr float DELAY = 1.0f;
    static constexpr int32_t kRefreshPrice = 1;

    platform::engine::ObjectHandle LeaderboardContainer, PersonalInfoView, SeasonTimeLeftView, GlobalProgressView,
        sp_season, sp_seasonBg, lb_seasonName, lb_refreshLeaderboard, resources_container, btn_startOffline,
        btn_startOnline, btn_refresh;
    std::vector<platform::engine::ObjectHandle> TabViews;
    std::vector<platform::engine::ObjectHandle> lb_staminaRequires;
    dungeon::ControlLinks links;
    // The room of the current lab at the chosen difficulty; none when the
    // table has no such room.
    std::shared_ptr<const config::RaidBossConfig::Room> roomData;
    userdata::RaidDifficulty curDifficulty = userdata::RaidDifficulty::Normal;
    float time = -1.0f;
    // Runs each time the popup is switched on; the mediator's.
    std::function<void()> onEnabled;

    std::string_view TypeName() const override { return "RaidPreparationPopup"; }
    bool EnableBack() const override { return true; }

    void Show();
    void SelectTab(userdata::RaidDifficulty tabType);
    void OnChangeTab(userdata::RaidDifficulty tabType);
    void ShowLeaderboard(userdata::RaidDifficulty difficulty);
    void OnChangeDifficulty(config::ScenarioDifficulty scenarioDifficulty);
    void OnUpdateLeaderBoard() { ShowLeaderboard(curDifficulty); }
    void StartOffline();
    void StartOnline();
    void RefreshLeaderBoard();

    const RaidServices* Raid() const { return raid.get(); }

private:
    void OnPopupAwake() override;
    void OnPopupEnable() override;
    void Update(float deltaTime) override;
    void InitResources();
    void UpdateRefreshLabel();
    template <class Signal, class... Args>
    void Dispatch(Args&&... args) const;

    const platform::inject::InjectionBinder* binder = nullptr;
    std::shared_ptr<RaidServices> raid;
};

// Shows the board again whenever the leaderboard command reports; one
// frame after each opening asks for the chosen difficulty's board while
// none was asked for, and for the hero's ranks.
class RaidPreparationPopupMediator final : public platform::inject::Mediator<RaidPreparationPopup> {
public:
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::shared_ptr<OnUpdateRaidLeaderboardSignal> onUpdate;
    std::shared_ptr<GetRaidLeaderboardDataSignal> getBoard;
    std::shared_ptr<LoadRaidRankDataSignal> loadRanks;
    std::function<void()> removal;
};

// Opens the preparation screen over the main scene (made current first),
// saving the account, clearing the raid button's badge and sending the
// scene's analytics.
class ShowRaidPreparationPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    explicit ShowRaidPreparationPopupCmd(const platform::inject::InjectionBinder& binder);
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return RaidPreparationPopup::kTemplatePath; }
    void Execute() override;

private:
    const platform::inject::InjectionBinder& binder;
};

void RegisterRaidPreparationComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
