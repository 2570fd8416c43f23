#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/liveops/DailyLoginConfig.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "ui/badges/AbsButtonNofity.h"
#include "ui/dialogs/DialogCommands.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace dailylogin {

struct OnClaimDailyRewardSuccessSignal;

// One reward of a video row.
class DailyRewardItemView final : public platform::engine::Component {
public:
    platform::engine::ObjectHandle sp_icon, lb_name, wg_claimMark, wg_tick;
    dungeon::ControlLinks links;

    void Show(const config::DailyRewardInfo& info);
    void SetClaimMark(bool on);
    void SetTick(bool on);
    void Hide();

protected:
    void Awake() override { links.Resolve(Owner()); }
};

// A video row: its rewards and its watch button, waiting, available or
// claimed. Its templates name it "DailyVideoRewardRowView": the arena's
// daily reward row has the plain name.
class DailyRewardRowView final : public platform::engine::Component {
public:
    platform::engine::ObjectHandle lb_title, lb_watch, sp_watch, btn_watch;
    std::vector<platform::engine::ObjectHandle> items;
    platform::engine::Color enableColor{1.0f, 1.0f, 1.0f, 1.0f};
    platform::engine::Color disableColor{0.5f, 0.5f, 0.5f, 1.0f};
    dungeon::ControlLinks links;
    // Set by the popup: what the watch button asks for.
    std::function<void(int32_t, const std::vector<config::DailyRewardInfo>&)> watch;

    void Init(std::vector<config::DailyRewardInfo> infos, int32_t rowIndex);
    // The waiting look; `claimed` tells the row was claimed today.
    void Hide(bool claimed);
    void Show();
    void Claimed();
    bool CanClaim() const { return canClaim; }

protected:
    void Awake() override;

private:
    std::vector<DailyRewardItemView*> Items() const;

    std::vector<config::DailyRewardInfo> infos;
    int32_t rowIndex = 0;
    bool canClaim = false;
};

// The three video rows of the day, offered one after another.
class DailyRewardPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/DailyLogin/DailyRewardPopup";

    platform::engine::ObjectHandle btn_close, row1, row2, row3;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "DailyRewardPopup"; }
    void Show();
    void UpdateData();
    void ExecuteBack() override { Hide(); }

private:
    void OnPopupAwake() override;
    void AskToWatch(int32_t rowIndex, const std::vector<config::DailyRewardInfo>& infos);
    DailyRewardRowView* Row(int32_t index) const;
};

class DailyRewardPopupMediator final : public platform::inject::Mediator<DailyRewardPopup> {
public:
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::shared_ptr<OnClaimDailyRewardSuccessSignal> onClaimed;
    std::function<void()> removal;
};

class ShowDailyRewardPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return DailyRewardPopup::kTemplatePath; }
    void Execute() override { GetInstance<DailyRewardPopup>().Show(); }
};

// The hub's daily-reward badge: a video row is open today.
class DailyRewardNotify final : public ui::AbsButtonNofity {
public:
    bool IsNotify() override;
};

void RegisterDailyRewardComponents(platform::engine::ComponentRegistry& registry);

}  // namespace dailylogin
