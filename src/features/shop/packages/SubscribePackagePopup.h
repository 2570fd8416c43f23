#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ListenerHandle.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "services/shop/ShopPopupSignals.h"
#include "ui/dialogs/DialogCommands.h"
#include "userdata/records/ItemInfo.h"

namespace platform::engine {
class ComponentFields;
class ComponentRegistry;
}  // namespace platform::engine
namespace platform::inject {
class InjectionBinder;
}

namespace features {

class ISubscribeBoughtInfo;
class ISubscribePackageLogic;
struct OnBuySubscriptionPackageSuccessSignal;
struct OnClaimSubscriptionPackageRewardSuccessSignal;

// One day of a running subscription (index 0: the instant reward): its
// rewards and its claim button, open once the subscription's calendar day
// has come, or its claimed mark.
class SubscribePackageRowView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/SubscribePackageRowView";

    platform::engine::ObjectHandle lb_tip, btn_claim, wg_claimed;
    std::vector<platform::engine::ObjectHandle> RewardViews;
    dungeon::ControlLinks links;
    std::vector<userdata::ItemInfo> reward;
    int32_t index = 0;
    // Where a claim is asked; set by the popup.
    const platform::inject::InjectionBinder* signals = nullptr;

    void Show(std::shared_ptr<ISubscribePackageLogic> logic, int32_t shownIndex);
    // "INSTANTLY" for the instant reward, "SUBSCRIPTION_DAILY" with the day
    // otherwise.
    std::string GetTitle() const;
    void UpdateData();
    void Claim();
    void Hide() { Owner().SetActive(false); }
    bool IsInstant() const { return index == 0; }

    static void Link(SubscribePackageRowView& row, const platform::engine::ComponentFields& fields);

protected:
    void Awake() override;

private:
    std::shared_ptr<ISubscribePackageLogic> subscribePackageLogic;
};

// The days of the hero's running subscription, with the days left; closing
// it runs what its opener asked for.
class SubscribePackagePopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/SubscribePackagePopup";

    platform::engine::ObjectHandle btn_close, lb_title, lb_dayRemaining, table;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "SubscribePackagePopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override { Hide(); }
    void Hide() override;

    void Show(std::shared_ptr<ISubscribePackageLogic> logic, ShowSubscribePackageParameters shown);
    void UpdateData();

    // The line of days left: with the time to the next UTC midnight for a
    // subscription of daily video tickets.
    static std::string DayRemainingText(const ISubscribeBoughtInfo& info, int64_t now);

    static void Link(SubscribePackagePopup& popup, const platform::engine::ComponentFields& fields);

private:
    void OnPopupAwake() override;
    void UpdateRows();

    std::shared_ptr<ISubscribePackageLogic> parameter;
    std::optional<ShowSubscribePackageParameters> showParamater;
};

// Refreshes the popup after a purchase or a claim.
class SubscribePackagePopupMediator final : public platform::inject::Mediator<SubscribePackagePopup> {
public:
    ~SubscribePackagePopupMediator() override { OnRemove(); }

    void OnRegister() override;
    void OnRemove() override;

private:
    void Inject(const platform::inject::InjectionBinder& binder) override;

    std::shared_ptr<OnBuySubscriptionPackageSuccessSignal> bought;
    std::shared_ptr<OnClaimSubscriptionPackageRewardSuccessSignal> claimed;
    core::ListenerHandle boughtHeard{}, claimedHeard{};
};

// Opens the subscription over the third popup camera and reports it shown.
class ShowSubscribePackagePopupCmd final
    : public ui::ShellShowPopupCmd<std::shared_ptr<ISubscribePackageLogic>, ShowSubscribePackageParameters> {
public:
    static constexpr const char* kGoodName = "SubscriptionPackage";

    explicit ShowSubscribePackagePopupCmd(const platform::inject::InjectionBinder& binder)
        : ShellShowPopupCmd(binder), binder(binder) {}
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_3; }
    std::string_view GetAssetPath() const override { return SubscribePackagePopup::kTemplatePath; }
    void Execute(std::shared_ptr<ISubscribePackageLogic> logic, ShowSubscribePackageParameters shown) override;

private:
    const platform::inject::InjectionBinder& binder;
};

void RegisterSubscribePackageComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
