#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/arena/ArenaSignals.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/seasons/NewSeasonGreetingPopup.h"
#include "userdata/records/ArenaAndRaidRecords.h"

namespace platform::engine {
class ComponentRegistry;
class SceneObject;
}  // namespace platform::engine

namespace features {

// The greeting of a new arena season (the shared season greeting): the
// arena's season code and names, its tier and division as the rank, the
// arena tutorial told when it shows and hides, and the claim of the ended
// season's reward.
class StartNewSeasonPopup final : public ui::NewSeasonGreetingPopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Arena/StartNewSeasonPopup";

    platform::engine::ObjectHandle sp_division;

    std::string_view TypeName() const override { return "StartNewSeasonPopup"; }
    void Show(const ShowStartNewSeasonParameter& shown);
    // An end-of-season claim answered while the popup shows moves it on.
    void ClaimRewardFinish() { NextStep(); }
    // Claims the ended season's reward; without a signal registry it only
    // moves on.
    void ClaimReward();

private:
    void OnPopupAwake() override { AwakeGreeting(); }
    void OnPopupEnable() override;
    void OnPopupDisable() override;
    int32_t SeasonCode() const override;
    std::string PreviousSeasonName(int32_t seasonCode) const override;
    std::string CurrentSeasonName(int32_t seasonCode) const override;
    void ShowSeasonArt(int32_t seasonCode) override;
    void ShowRank(bool previous) override;
    void FireTutorial(bool shown) const;

    ShowStartNewSeasonParameter parameter;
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
    std::string_view GetAssetPath() const override { return StartNewSeasonPopup::kTemplatePath; }
    void Execute(ShowStartNewSeasonParameter shown) override { GetInstance<StartNewSeasonPopup>().Show(shown); }
};

void RegisterStartNewSeasonComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
