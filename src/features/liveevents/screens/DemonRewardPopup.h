#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/liveops/EventRows.h"
#include "dungeon/context/TimeScaleRequests.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/View.h"
#include "ui/dialogs/DialogCommands.h"

namespace platform::anim {
class ClipAnimation;
}
namespace platform::engine {
class ComponentRegistry;
}
namespace userdata {
struct DemonInvasionData;
}

namespace features {

class DemonItemPartView;
struct AddEventDemonTokenSuccessSignal;
struct OnClaimRewardSuccessSignal;
struct UnlockDemonPassSuccessSignal;

// One milestone of the reward track: its threshold (with the "bar" beside it
// while the balance is below), its pass part above its free part, and the
// tracker on the highest milestone the balance reaches.
class DemonRewardItemView final : public platform::inject::View {
public:
    platform::engine::ObjectHandle lb_token, tracker, item_demon, item_normal;
    dungeon::ControlLinks links;

    void Show(const config::DemonInvasionReward& reward, bool tracked, const userdata::DemonInvasionData& data);
    const config::DemonInvasionReward& Reward() const { return reward; }
    DemonItemPartView* Part(bool demon) const;

protected:
    void OnViewAwake() override { links.Resolve(Owner()); }

private:
    config::DemonInvasionReward reward;
};

// The reward track: the token balance, a row per milestone in token order,
// and the pass's lock while the pass is locked. The pass's unlock plays the
// lock's "action" clip at three-quarter speed with every button and part
// held, and ends 2 s after the clip, or when the popup goes.
class DemonRewardPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Event/DemonInvasionRewardPopup";
    static constexpr const char* kRowTemplatePath = "GUIPrefabs/Event/DemonRewardItemView";
    // The lock's model, with its "Idle" and "action" clips.
    static constexpr const char* kLockModelPath = "GUIAssets/Event/DemonLockModel";
    static constexpr float kUnlockTimeScale = 0.75f;
    static constexpr float kUnlockHoldSeconds = 2.0f;

    platform::engine::ObjectHandle btn_main, btn_pass, btn_exit, btn_shop, btn_info, lb_token, rowGrid, lockModel,
        spriteLayer;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "DemonRewardPopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override { BackToMain(); }

    void Show();
    void UpdateToken();
    void UpdateFirstUnlockDemon();
    void Hide() override;
    bool IsUnlocking() const { return unlockLeft > 0.0f; }
    const std::vector<DemonRewardItemView*>& Rows() const { return rows; }
    // The row the balance tracks: the last one in token order within it;
    // -1 below the first threshold.
    static int TrackedIndex(const std::vector<config::DemonInvasionReward>& rewards, int32_t balance);

protected:
    void Update(float deltaTime) override;
    void OnPopupDisable() override;
    void OnPopupDestroy() override;

private:
    void OnPopupAwake() override;
    void ShowRows();
    void ShowLock(bool passOwned);
    void EnableInput(bool enabled);
    void EndUnlock();
    void BackToMain();
    template <class S, class... Args>
    void Dispatch(Args&&... args);

    std::vector<DemonRewardItemView*> rows;
    platform::anim::ClipAnimation* lockClips = nullptr;
    std::unique_ptr<dungeon::TimeScaleRequests> timeScale;
    dungeon::TimeScaleRequests::Scope slowed;
    float unlockLeft = 0.0f;
};

// Redraws the track on a claim, the balance on tokens, and plays the unlock.
class DemonRewardPopupMediator final : public platform::inject::Mediator<DemonRewardPopup> {
public:
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::shared_ptr<OnClaimRewardSuccessSignal> onClaimed;
    std::shared_ptr<AddEventDemonTokenSuccessSignal> onTokens;
    std::shared_ptr<UnlockDemonPassSuccessSignal> onUnlocked;
    std::vector<std::function<void()>> removals;
};

class ShowDemonRewardPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return DemonRewardPopup::kTemplatePath; }
    void Execute() override { GetInstance<DemonRewardPopup>().Show(); }
};

void RegisterDemonRewardComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
