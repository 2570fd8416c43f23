#pragma once

#include "features/shop/AbsCardViewParameter.h"
#include "ui/views/ItemLocationId.h"

namespace features {

// The card of the new level-up packages: a tap opens the rewards of the
// package the hero bought last while some of them are unclaimed or no newer
// package is offered, else the packages offered at the hero's level.
class NewLevelUpPackageCardViewParameter final : public AbsCardViewParameter {
public:
    static constexpr const char* kTitleKey = "SHOP_PACK_NEW_LEVEL_UP_PACKAGE_CARD_NAME";
    static constexpr const char* kIcon = "icon_levelUpPackage";

    NewLevelUpPackageCardViewParameter(ui::ItemLocationId itemLocationId, ShopCardServices services);

    std::string Title() const override;
    std::string Icon() const override { return kIcon; }
    // A bought package whose product left the table opens nothing.
    void OnClick(platform::engine::SceneObject* o) override;

    ui::ItemLocationId itemLocationId;

private:
    ShopCardServices services;
};

}  // namespace features
