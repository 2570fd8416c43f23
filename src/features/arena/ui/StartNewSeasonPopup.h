#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/arena/ArenaSignals.h"
#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "ui/dialogs/DialogCommands.h"
#include "userdata/records/ArenaAndRaidRecords.h"

namespace platform::engine {
class ComponentRegistry;
class SceneObject;
}  // namespace platform::engine

namespace features {

// The greeting of a new arena season, one step per tap: for a hero who took
// part in the season that ended, that season and the rank reached in it
// first; then the new season and the rank the hero starts it with. After
// the last step it hides.
class StartNewSeasonPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Arena/StartNewSeasonPopup";
    static constexpr int kRankUpFxIndex = 86;

    enum class Step { OldSeason, OldRank, NewSeason, NewRank };

    platform::engine::ObjectHandle lb_title, lb_welcome, lb_end, sp_season, sp_seasonBg, sp_icon, sp_division, lb_inIcon,
        wgSeason, wgTier, btn_close, btn_start, fxContainer;
    dungeon::ControlLinks links;
    platform::engine::Color colorDefault{1.0f, 1.0f, 1.0f, 1.0f};

    std::string_view TypeName() const override { return "StartNewSeasonPopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override { NextStep(); }
    void Show(const ShowStartNewSeasonParameter& shown);
    void NextStep();
    // An end-of-season claim answered while the popup shows moves it on.
    void ClaimRewardFinish() { NextStep(); }
    // Claims the ended season's reward; without a signal registry it only
    // moves on.
    void ClaimReward();

    const std::vector<Step>& Steps() const { return steps; }
    // How many times the rank-up effect played since the popup was made.
    int32_t RankUpPlays() const { return rankUpPlays; }

private:
    void OnPopupAwake() override;
    void OnPopupEnable() override;
    void OnPopupDisable() override;
    void RunStep(Step step);
    void ShowSeason(int32_t seasonCode, const std::string& welcome);
    void ShowRank(const userdata::RankData& rank);
    void PlainTextStyle();
    void PlayRankUp();
    void SetStartLabel(const char* key);
    void FireTutorial(bool shown) const;

    const platform::inject::InjectionBinder* binder = nullptr;
    platform::engine::SceneObject* fxRankUp = nullptr;
    ShowStartNewSeasonParameter parameter;
    std::vector<Step> steps;
    std::size_t next = 0;
    int32_t rankUpPlays = 0;
};

class StartNewSeasonPopupMediator final : public platform::inject::Mediator<StartNewSeasonPopup> {
public:
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::shared_ptr<OnClaimEndSeasonRewardSuccessSignal> onClaimed;
    std::shared_ptr<OnClaimEndSeasonRewardFailedSignal> onClaimFailed;
    std::vector<std::function<void()>> removals;
};

class ShowStartNewSeasonPopupCmd final : public ui::ShellShowPopupCmd<ShowStartNewSeasonParameter> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string GetAssetPath() const override { return StartNewSeasonPopup::kTemplatePath; }
    void Execute(ShowStartNewSeasonParameter shown) override { GetInstance<StartNewSeasonPopup>().Show(shown); }
};

void RegisterStartNewSeasonComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
