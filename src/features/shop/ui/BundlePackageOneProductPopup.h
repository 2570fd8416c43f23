#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/shop/ui/BundleBoughtMediator.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "core/signals/Signal.h"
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

// A one-product offer: its title and name picture, its rewards, its price
// with the struck base price and the sale, the purchase count, the end of
// its window, the preview of its rolled looks on the hero with the try-out
// of them, and the purchase and browse buttons. Closing (button or back)
// continues the notice queue that opened it.
class BundlePackageOneProductPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/BundlePackageOneProductPopup";
    static constexpr const char* kNamePictureAtlas = "ShopIcon";

    platform::engine::ObjectHandle btn_close, btn_purchase, btn_next, btn_previous, lb_btnPurchase, lb_title, lb_price,
        lb_priceBase, lb_available, lb_sale, go_sale, lb_endTime, sp_name, go_doubleValue, rewardTable;
    // The preview of the rolled looks on the hero, and its try-out button.
    platform::engine::ObjectHandle buttonTest, EquipmentContainer;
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
    // A first top-up was bought: the offer it showed is gone.
    void FirstTopUpBought() { if (Owner().ActiveSelf()) Close(); }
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

using BundlePackageOneProductPopupMediator = BundleBoughtMediator<BundlePackageOneProductPopup>;

// An ancient-equipment offer, for its popup.
struct ShowAncientEquipmentPackagePopupSignal : core::Signal<std::shared_ptr<AbsShowPackageInfoParameter>> {};

// Opens a one-product offer over the second popup camera: the menu
// generator is reseeded, the previewed looks are cleared and the offer
// marks itself shown (a bundle's category counts as shown today). An
// ancient-equipment offer goes to its own command, a plus offer ("plus" in
// its store id) to the plus popup with its preview, any other to the plain
// popup; the relic and plain popups are hidden first, and the plus popup
// unless a plus offer follows it, so one of them is open at a time.
class ShowBundlePackageOneProductPopupCmd final : public ui::ShellShowPopupCmd<OneProductOffer> {
public:
    static constexpr const char* kPlusSku = "plus";

    explicit ShowBundlePackageOneProductPopupCmd(const platform::inject::InjectionBinder& binder)
        : ShellShowPopupCmd(binder), binder(binder) {}
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return assetPath; }
    void Execute(OneProductOffer request) override;

private:
    // A bundle's request made into its offer; null without a product.
    std::shared_ptr<AbsShowPackageInfoParameter> MakeOffer(OneProductOffer request);

    const platform::inject::InjectionBinder& binder;
    std::string_view assetPath = BundlePackageOneProductPopup::kTemplatePath;
};

// Shows an ancient-equipment offer in the relic package popup and clears
// the ancient pack button's badge.
class ShowAncientEquipmentPackagePopupCmd final
    : public ui::ShellShowPopupCmd<std::shared_ptr<AbsShowPackageInfoParameter>> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override;
    void Execute(std::shared_ptr<AbsShowPackageInfoParameter> offer) override;
};

}  // namespace features
