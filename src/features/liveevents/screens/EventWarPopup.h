#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/liveops/EventWarConfig.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "helpers/DateTime.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/View.h"
#include "ui/badges/AbsButtonNofity.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/notices/ShowPopupNotifyParameter.h"

namespace dungeon {
class DungeonRewardView;
}
namespace platform::engine {
class ComponentRegistry;
class SceneObject;
}  // namespace platform::engine

namespace features {

struct OnAddEventWarTokenSuccessSignal;
struct OnClaimEventWarRewardSuccessSignal;

// One milestone of the war event: its threshold and reward, a tick once
// claimed, the glow while claimable; the next milestone above the balance
// stays tappable (its tap tells that tokens are missing), later ones are
// masked.
class EventWarRewardView final : public platform::inject::View {
public:
    platform::engine::ObjectHandle container, lb_token, mask1, mask2, tick, tokenGroup, box;
    dungeon::ControlLinks links;

    void Show(const config::EventWarReward& reward, bool isNext, int32_t balance, bool claimed);
    const config::EventWarReward& Reward() const { return reward; }
    bool IsClickable() const;
    bool IsGlowing() const;

protected:
    void OnViewAwake() override;

private:
    void Claim();

    dungeon::DungeonRewardView* rewardView = nullptr;
    platform::engine::SceneObject* effect = nullptr;
    config::EventWarReward reward;
};

// The war event's popup: the balance, the time left and a view per
// milestone in token order. Closing it goes on with the notices that opened
// it; the tower button only puts it away.
class EventWarPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Event/EventWarPopup";
    static constexpr const char* kRewardTemplatePath = "GUIPrefabs/Event/EventWarRewardView";

    platform::engine::ObjectHandle lb_token, lb_countdown, rewardGrid, btn_close, btn_tower, btn_shop, btn_challenge;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "EventWarPopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override { Close(); }

    void Show(ui::ShowPopupNotifyParameter shown);
    void UpdateData();
    void Refresh() { UpdateData(); }
    void UpdateTime();
    void OpenShop();
    const std::vector<EventWarRewardView*>& Views() const { return views; }
    // The smallest threshold above the balance; none when every one is at
    // most the balance.
    static std::optional<int32_t> NextThreshold(const std::vector<config::EventWarReward>& rewards, int32_t balance);

protected:
    void Update(float deltaTime) override;

private:
    void OnPopupAwake() override;
    void Close();

    std::vector<EventWarRewardView*> views;
    ui::ShowPopupNotifyParameter parameter{nullptr, nullptr};
    helpers::DateTime endTime;
};

// Redraws the popup on a claim and on tokens.
class EventWarPopupMediator final : public platform::inject::Mediator<EventWarPopup> {
public:
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::shared_ptr<OnClaimEventWarRewardSuccessSignal> onClaimed;
    std::shared_ptr<OnAddEventWarTokenSuccessSignal> onTokens;
    std::vector<std::function<void()>> removals;
};

class ShowEventWarPopupCmd final : public ui::ShellShowPopupCmd<ui::ShowPopupNotifyParameter> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return EventWarPopup::kTemplatePath; }
    void Execute(ui::ShowPopupNotifyParameter Parameter) override { GetInstance<EventWarPopup>().Show(std::move(Parameter)); }
};

// The war button's badge: a milestone within the balance waits.
class MainSceneEventWarNotify final : public ui::AbsButtonNofity {
public:
    bool IsNotify() override;
};

void RegisterEventWarComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
