#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/raidboss/RaidRewardCommands.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/View.h"
#include "ui/dialogs/DialogCommands.h"
#include "userdata/records/RaidRecords.h"

namespace platform::engine {
class ComponentRegistry;
class SceneObject;
}  // namespace platform::engine

namespace features {

class RewardListItemView;

struct OnClaimGlobalRewardSuccessSignal;
struct OnLoadRaidGlobalProgressSuccessSignal;
struct OnLoadRaidGlobalRewardStatusSuccessSignal;
struct RaidServices;

// True, after showing the error that sends the player back to the
// challenge map, while the season clock knows the server time and it lies
// outside the current season.
bool KickOutDuringSeasonTransition(const platform::inject::InjectionBinder& binder, const RaidServices& raid);

// One milestone's marker label: the threshold with the base kills, in
// thousands.
class RaidGlobalMilestoneView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Raid/RaidGlobalMilestoneView";

    platform::engine::ObjectHandle lbThreshold;
    dungeon::ControlLinks links;

    void Show(const config::RaidBossConfig::GlobalReward& globalReward, int32_t baseKill);
    void Hide() { Owner().SetActive(false); }

protected:
    void Awake() override { links.Resolve(Owner()); }
};

// The global kills of a difficulty on the preparation screen: the count
// with the room's base kills, the bar toward the next milestone with a
// marker per milestone, and the reward button that wobbles and sparkles
// while a reached milestone waits to be claimed. The count reloads every
// period while the panel is shown.
class RaidGlobalProgressView final : public platform::inject::View {
public:
    static constexpr int kSparkFxIndex = 40;

    platform::engine::ObjectHandle lb_globalKill, lb_progress, progressBar, btn_reward;
    std::vector<platform::engine::ObjectHandle> milestones;
    std::vector<float> milestoneValues;
    dungeon::ControlLinks links;
    std::vector<RaidGlobalMilestoneView*> milestoneViews;
    userdata::RaidDifficulty curDifficulty = userdata::RaidDifficulty::Normal;
    int32_t baseKill = 0;
    int32_t globalKill = 0;
    float refreshCooldown = 0.0f;
    float defaultRefreshTime = 60.0f;

    void Show(userdata::RaidDifficulty difficulty);
    void UpdateData();
    void ClickBtnReward();
    bool IsHintShown() const;

    // The bar: the milestones passed (threshold below the count) set where
    // it starts, the first one not passed where it heads; every milestone
    // passed fills it. A step of no kills puts it on that milestone.
    static float BarValue(const std::vector<int32_t>& thresholds, const std::vector<float>& positions, int32_t baseKill,
                          int32_t globalKill);

private:
    void OnViewAwake() override;
    void Update(float deltaTime) override;
    void ReloadGlobalKill();
    void SetHint(bool active);

    const platform::inject::InjectionBinder* binder = nullptr;
    std::shared_ptr<RaidServices> raid;
    platform::engine::SceneObject* fx = nullptr;
};

// Redraws the panel on each load of the count, of the claim states and on
// each claim.
class RaidGlobalProgressMediator final : public platform::inject::Mediator<RaidGlobalProgressView> {
public:
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::shared_ptr<OnLoadRaidGlobalProgressSuccessSignal> onProgress;
    std::shared_ptr<OnLoadRaidGlobalRewardStatusSuccessSignal> onStatus;
    std::shared_ptr<OnClaimGlobalRewardSuccessSignal> onClaimed;
    std::vector<std::function<void()>> removals;
};

// One milestone of the reward popup: its header, its items and the claim
// button (while it may be claimed) or the claimed mark.
class RaidGlobalRewardRowView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Raid/RaidGlobalRewardRowView";
    static constexpr int32_t kItemCount = 5;

    platform::engine::ObjectHandle lb_rank, table, btnClaim, objClaimed;
    dungeon::ControlLinks links;
    std::vector<RewardListItemView*> rewardViews;
    std::optional<RaidGlobalRewardRowData> rowData;
    userdata::RaidDifficulty difficulty = userdata::RaidDifficulty::Normal;
    int32_t rewardId = 0;

    void Show(int32_t index, RaidGlobalRewardRowData data);
    void Hide() { Owner().SetActive(false); }
    void UpdateStatus();
    bool CanClaim() const;
    bool IsClaimed() const;
    void Claim();
#ifdef GAME_DEVELOPER_TOOLS
    // Grants the row's items at once; no template binds it.
    void TestRewards();
#endif

private:
    void OnViewAwake() override;

    const platform::inject::InjectionBinder* binder = nullptr;
    std::shared_ptr<RaidServices> raid;
};

// The milestones of each difficulty, highest first, five at most, with a
// tab per open difficulty; it opens on the hero's last difficulty.
class RaidGlobalRewardPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Raid/RaidGlobalRewardPopup";
    static constexpr int32_t kRowCount = 5;

    platform::engine::ObjectHandle ScrollView, Grid, btn_close;
    std::vector<platform::engine::ObjectHandle> TabViews;
    dungeon::ControlLinks links;
    int32_t seasonCode = 1;
    std::vector<RaidGlobalRewardRowView*> RewardRowViews;

    std::string_view TypeName() const override { return "RaidGlobalRewardPopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override { Hide(); }
    void Show(int32_t shownSeasonCode);
    void SelectTab(userdata::RaidDifficulty tabType);
    void OnChangeTab(userdata::RaidDifficulty difficulty);

private:
    void OnPopupAwake() override;

    std::shared_ptr<RaidServices> raid;
};

class ShowRaidGlobalRewardPopupCmd final : public ui::ShellShowPopupCmd<int32_t> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return RaidGlobalRewardPopup::kTemplatePath; }
    void Execute(int32_t seasonCode) override { GetInstance<RaidGlobalRewardPopup>().Show(seasonCode); }
};

void RegisterRaidGlobalProgressComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
