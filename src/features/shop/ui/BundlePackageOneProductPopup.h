#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/signals/Signal.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "services/shop/ShopPopupSignals.h"
#include "ui/dialogs/DialogCommands.h"

namespace platform::engine {
class ComponentFields;
}
namespace ui {
class SimpleRewardView;
}

namespace features {

class AbsShowPackageInfoParameter;
struct OnBuyBundlePackageSuccessSignal;

// A one-product offer: its title and name picture, its rewards, its price
// with the struck base price and the sale, the purchase count, the end of
// its window, and the purchase and browse buttons. Closing (button or back)
// continues the notice queue that opened it.
class BundlePackageOneProductPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/BundlePackageOneProductPopup";
    static constexpr const char* kNamePictureAtlas = "ShopIcon";

    platform::engine::ObjectHandle btn_close, btn_purchase, btn_next, btn_previous, lb_btnPurchase, lb_title, lb_price,
        lb_priceBase, lb_available, lb_sale, go_sale, lb_endTime, sp_name, go_doubleValue, rewardTable;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "BundlePackageOneProductPopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override { Close(); }

    void Show(std::shared_ptr<AbsShowPackageInfoParameter> parameter);
    // Redraws the information while shown.
    void BoughtProduct();
    void UpdateData();
    void Buy();
    void Close();
    const AbsShowPackageInfoParameter* Parameter() const { return parameter.get(); }

    static void Link(BundlePackageOneProductPopup& popup, const platform::engine::ComponentFields& fields);

private:
    void OnPopupAwake() override;
    void OnPopupDisable() override;
    void ShowRewards();

    WorldMapScreenServices services;
    std::shared_ptr<AbsShowPackageInfoParameter> parameter;
    std::vector<ui::SimpleRewardView*> rewardViews;
};

// Redraws the offer after each bundle purchase.
class BundlePackageOneProductPopupMediator final : public platform::inject::Mediator<BundlePackageOneProductPopup> {
public:
    ~BundlePackageOneProductPopupMediator() override { OnRemove(); }
    void OnRegister() override;
    void OnRemove() override;

private:
    void Inject(const platform::inject::InjectionBinder& binder) override;

    std::shared_ptr<OnBuyBundlePackageSuccessSignal> bought;
    core::ListenerHandle boughtHeard{};
};

// Opens a bundle's one-product offer over the second popup camera: the
// previewed looks are cleared and the offer marks its category shown. The
// plus and ancient-equipment offers show in the plain popup until theirs
// are made (logged).
class ShowBundlePackageOneProductPopupCmd final : public ui::ShellShowPopupCmd<ShowBundlePackageInfoParameter> {
public:
    explicit ShowBundlePackageOneProductPopupCmd(const platform::inject::InjectionBinder& binder)
        : ShellShowPopupCmd(binder), binder(binder) {}
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string GetAssetPath() const override { return BundlePackageOneProductPopup::kTemplatePath; }
    void Execute(ShowBundlePackageInfoParameter request) override;

private:
    const platform::inject::InjectionBinder& binder;
};

}  // namespace features
