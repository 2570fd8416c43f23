#pragma once

#include <string>

#include "features/shop/ShopTreasureDraws.h"
#include "features/shop/draw/DrawShopBoughtPopup.h"
#include "ui/dialogs/DialogCommands.h"

namespace features {

// Shows the drawn cards in the card-draw result popup, above the dimmed
// screen; the popup runs the parameter's finish when it closes.
class ShowShopTreasureChestFxPopupCmd final : public ui::ShellShowPopupCmd<ShowShopTreasureChestFxParameter> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_4; }
    std::string_view GetAssetPath() const override { return DrawShopBoughtPopup::kTemplatePath; }
    void Execute(ShowShopTreasureChestFxParameter parameter) override;
};

}  // namespace features
