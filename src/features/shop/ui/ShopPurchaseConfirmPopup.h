#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "config/enums/ShopEnums.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/shop/ShopPurchaseConfirm.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogCommands.h"

namespace platform::engine {
class ComponentFields;
}

namespace features {

// The currency's icon on the confirmation and the spacer beside it.
struct ConfirmCurrencyIcon {
    std::string_view sprite;
    float iconHeight = 0.0f;
    float spacerHeight = 0.0f;
};

// Asks the player to confirm a purchase: what is bought (a copy of its
// picture), its price in its currency and a description. Purchase hides
// the popup and runs the confirm action; cancel and back only hide it.
class ShopPurchaseConfirmPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/ShopPurchaseConfirmPopup";

    platform::engine::ObjectHandle lb_title, lb_price, lb_desc, lb_btnConfirm, sp_currency, icon_offset, picture,
        tablePrice, tableDesc, btn_cancel, btn_purchase;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "ShopPurchaseConfirmPopup"; }
    bool EnableBack() const override { return true; }

    void Show(const ShowShopPurchaseConfirmPopupParameter& parameter, std::function<void()> onConfirm);
    void Confirm();
    // Cash has no icon: an empty sprite and no height.
    static ConfirmCurrencyIcon IconOf(config::Currency currency);

    static void Link(ShopPurchaseConfirmPopup& popup, const platform::engine::ComponentFields& fields);

private:
    void OnPopupAwake() override;
    void ShowPicture(const platform::engine::ObjectHandle& source);

    std::function<void()> confirm;
};

class ShowShopPurchaseConfirmPopupCmd final
    : public ui::ShellShowPopupCmd<ShowShopPurchaseConfirmPopupParameter, std::function<void()>> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_3; }
    std::string_view GetAssetPath() const override { return ShopPurchaseConfirmPopup::kTemplatePath; }
    void Execute(ShowShopPurchaseConfirmPopupParameter parameter, std::function<void()> onConfirm) override;
};

}  // namespace features
