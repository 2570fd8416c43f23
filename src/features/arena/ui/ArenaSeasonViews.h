#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/View.h"
#include "ui/dialogs/DialogCommands.h"
#include "userdata/records/ArenaAndRaidRecords.h"

namespace config {
class ArenaConfig;
struct ArenaDailyRewardInfo;
}  // namespace config
namespace dungeon {
class DungeonRewardView;
}
namespace platform::engine {
class ComponentRegistry;
}

namespace features {

struct CheckEndSeasonRewardSignal;
struct OnCheckEndSeasonRewardSuccessSignal;
struct OnClaimDuelArenaParticipateRewardSignal;
struct OnClaimEndSeasonRewardSuccessSignal;
struct OnClaimPromotionArenaRankRewardSuccessSignal;
struct OnUpdateSeasonEndTimeSuccessSignal;
struct UpdateArenaTimeLeftViewSignal;
struct UpdateSeasonEndTimeSignal;

// The season's bar with the time left, refreshed once a second, and the
// reward button that pulses while a promotion or an end-season reward
// waits. Before the server time is known it shows a full bar and an
// animated waiting text.
class ArenaSeasonTimeLeftView final : public platform::inject::View {
public:
    static constexpr float kDelay = 1.0f;
    static constexpr const char* kWaitingText = "Waiting";
    static constexpr int kSparkFxIndex = 40;
    // The waiting text gains a dot this often, up to three.
    static constexpr float kWaitingDotSeconds = 0.4f;

    platform::engine::ObjectHandle lb_progress, ProgressBar, btn_reward, btn_previousReward;
    dungeon::ControlLinks links;
    bool wait = false;
    float time = 0.0f;
    std::function<void()> onEnabled;

    void UpdateData();
    bool CanClaim() const;
    void UpdateSeasonTimeProgress();
    void ClickBtnReward();
    void ClickBtnPreviousReward();
    bool IsSparkShown() const;

private:
    void OnViewAwake() override;
    void OnEnable() override;
    void Update(float deltaTime) override;
    void SetProgress(float value);
    void SetLabel(const std::string& text);

    WorldMapScreenServices services;
    platform::engine::SceneObject* spark = nullptr;
    float waitingTime = 0.0f;
};

class ArenaSeasonTimeLeftViewMediator final : public platform::inject::Mediator<ArenaSeasonTimeLeftView> {
public:
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::shared_ptr<OnCheckEndSeasonRewardSuccessSignal> onChecked;
    std::shared_ptr<OnClaimEndSeasonRewardSuccessSignal> onClaimed;
    std::shared_ptr<OnClaimPromotionArenaRankRewardSuccessSignal> onPromotion;
    std::shared_ptr<UpdateArenaTimeLeftViewSignal> onUpdate;
    std::shared_ptr<OnUpdateSeasonEndTimeSuccessSignal> onEndTime;
    std::shared_ptr<UpdateSeasonEndTimeSignal> askEndTime;
    std::vector<std::function<void()>> removals;
};

// Today's duels against the count whose daily reward is due, and the claim
// button: grey while nothing can be claimed, when it opens the reward list.
class ArenaTodayParticipationView final : public platform::inject::View {
public:
    platform::engine::ObjectHandle lb_text, lb_progress, ProgressBar, btn_claim;
    dungeon::ControlLinks links;

    int32_t CurrentParticipate() const;
    int32_t CurrentParticipateReward() const;
    bool HasClaim() const;
    bool CanClaim() const;
    void UpdateData();
    void Claim();

    // The count whose reward is due: the first claimed count, from the last
    // claimed back, whose next count has a row; else 1.
    static int32_t DueCount(const std::vector<int32_t>& claimed, const config::ArenaConfig& table);

private:
    void OnViewAwake() override;
    void OnEnable() override { UpdateData(); }
    userdata::DuelArenaTodayData* Today() const;

    WorldMapScreenServices services;
};

class ArenaTodayParticipationMediator final : public platform::inject::Mediator<ArenaTodayParticipationView> {
public:
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::shared_ptr<OnClaimDuelArenaParticipateRewardSignal> onClaimed;
    std::function<void()> removal;
};

// One daily reward: its count of duels and its items.
class DailyRewardRowView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Arena/DailyRewardRowView";
    static constexpr int32_t kItemCount = 3;

    platform::engine::ObjectHandle lb_rank, table;
    dungeon::ControlLinks links;
    std::vector<dungeon::DungeonRewardView*> RewardViews;

    void Show(const config::ArenaDailyRewardInfo& info);
    void Hide() { Owner().SetActive(false); }

private:
    void OnViewAwake() override;

    WorldMapScreenServices services;
};

// The daily participation rewards, the first four rows of the table.
class DuelArenaDailyRewardPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Arena/DuelArenaDailyRewardPopup";
    static constexpr int32_t kRowCount = 4;

    platform::engine::ObjectHandle btn_close, table_reward;
    dungeon::ControlLinks links;
    std::vector<DailyRewardRowView*> rows;

    std::string_view TypeName() const override { return "DuelArenaDailyRewardPopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override { Hide(); }
    void Show();

private:
    void OnPopupAwake() override;

    WorldMapScreenServices services;
};

// A rank reached; closing it in any way claims the season-end reward of
// that rank.
class CurrentSeasonPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Arena/CurrentSeasonPopup";

    platform::engine::ObjectHandle lb_division, lb_content, sp_icon, btn_close, btn_next;
    dungeon::ControlLinks links;
    userdata::RankData rank;

    std::string_view TypeName() const override { return "CurrentSeasonPopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override { Next(); }
    void Show(const userdata::RankData& shown);
    void Next();

private:
    void OnPopupAwake() override;

    WorldMapScreenServices services;
};

class ShowArenaDailyRewardPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return DuelArenaDailyRewardPopup::kTemplatePath; }
    void Execute() override { GetInstance<DuelArenaDailyRewardPopup>().Show(); }
};

class ShowCurrentSeasonPopupCmd final : public ui::ShellShowPopupCmd<userdata::RankData> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return CurrentSeasonPopup::kTemplatePath; }
    void Execute(userdata::RankData rank) override { GetInstance<CurrentSeasonPopup>().Show(rank); }
};

void RegisterArenaSeasonComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
