#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/liveops/EventRows.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "helpers/DateTime.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/View.h"
#include "ui/badges/AbsButtonNofity.h"
#include "ui/dialogs/DialogCommands.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace userdata {
struct DemonInvasionData;
}

namespace features {

class DemonItemPartView;
struct OnClaimDailySuccessSignal;

// One day of the invasion's login calendar: its free gift and its pass gift,
// each claimable from its day on, the pass gift only with the pass.
class DemonLoginGiftDayView final : public platform::inject::View {
public:
    platform::engine::ObjectHandle lb_day, item_normal, item_demon;
    dungeon::ControlLinks links;

    void Show(const config::DemonInvasionLoginGift& gift, int32_t today, const userdata::DemonInvasionData& data);
    DemonItemPartView* Part(bool demon) const;

protected:
    void OnViewAwake() override { links.Resolve(Owner()); }
};

// The invasion's login calendar: a row per gift row in day order, and the
// time left of the event. A claim shows it again.
class DemonInvasionLoginPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Event/DemonInvasionLoginPopup";
    static constexpr const char* kRowTemplatePath = "GUIPrefabs/Event/DemonLoginGiftDayView";
    static constexpr const char* kTitleKey = "DEMON_INVASION_LOGIN";

    platform::engine::ObjectHandle btn_close, lb_title, lb_countdown, rowGrid;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "DemonInvasionLoginPopup"; }
    bool EnableBack() const override { return true; }

    void Show();
    const std::vector<DemonLoginGiftDayView*>& Rows() const { return rows; }

protected:
    void Update(float deltaTime) override;

private:
    void OnPopupAwake() override;
    void MakeRows(const platform::inject::InjectionBinder& binder);

    std::vector<DemonLoginGiftDayView*> rows;
    helpers::DateTime endTime;
    bool firstTime = true;
};

// Shows the calendar again after each claim.
class DemonInvasionLoginMediator final : public platform::inject::Mediator<DemonInvasionLoginPopup> {
public:
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::shared_ptr<OnClaimDailySuccessSignal> onClaimed;
    std::function<void()> removal;
};

class ShowDemonDailyLoginCmd final : public ui::ShellShowPopupCmd<> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return DemonInvasionLoginPopup::kTemplatePath; }
    void Execute() override { GetInstance<DemonInvasionLoginPopup>().Show(); }
};

// The hub's invasion-login badge: a gift of the calendar waits.
class MainSceneDemonInvasionLoginNotify final : public ui::AbsButtonNofity {
public:
    bool IsNotify() override;
};

void RegisterDemonInvasionLoginComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
