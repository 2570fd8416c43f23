#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/enums/ShopEnums.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/shop/ui/AbsShopContainer.h"
#include "features/shop/ui/ShopSelectableTabView.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/tabs/AbsTabView.h"

namespace config {
struct ShopTreasureProductInfo;
}
namespace platform::engine {
class ComponentFields;
}

// The card shop: one tab per draw category, sub-tabs for the costumes, the
// runes and the free draws, and one card per draw product.
namespace features {

// The level the card shop opens at and whether the hero has it.
bool IsCardShopUnlocked(int32_t heroLevel, int32_t requiredLevel);

// A category tab.
class ShopTreasureTabView final : public ShopSelectableTabView<config::ShopTreastureType> {
public:
    static void Link(ShopTreasureTabView& tab, const platform::engine::ComponentFields& fields) {
        ShopSelectableTabView::Link(tab, fields, config::ShopTreastureType::UNDIFINED);
    }
};

// A sub-tab; its labels read "SHOP_CARD_SUBTAB_" and its value's name.
class ShopTreasureSubTabView final : public ui::AbsTabView<config::ShopTreasureSubTabType> {
public:
    std::string GetTabName(config::ShopTreasureSubTabType type) override;
};

// The draws of one category, in table order, one card each; a container
// that filters shows only the draws of its sub-tab.
class ShopTreasureContainer final : public AbsShopContainer {
public:
    static constexpr const char* kCardTemplatePath = "GUIPrefabs/Shop/ShopTreasureCardView";

    config::ShopTreastureType category = config::ShopTreastureType::WEAPON;
    bool filtersBySubTab = false;
    config::ShopTreasureSubTabType subTab = config::ShopTreasureSubTabType::WEAPON;

    void SelectSubTab(config::ShopTreasureSubTabType value) { subTab = value; }
    bool ValidateProduct(const config::ShopTreasureProductInfo& row) const;
    const std::vector<const config::ShopTreasureProductInfo*>& Validated() const { return validated; }

    static void Link(ShopTreasureContainer& container, config::ShopTreastureType category, bool filtersBySubTab,
                     const platform::engine::ComponentFields& fields);

protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    std::string CardViewPath() const override { return kCardTemplatePath; }
    int32_t NumOfRowInstantiate() const override { return static_cast<int32_t>(validated.size()); }

private:
    std::vector<const config::ShopTreasureProductInfo*> validated;
};

// A draw: its name, price, cards (one or three), bonus, rarity and
// guarantee. A free draw taken today hides its price and counts down to
// midnight, ignoring taps until then. A tap asks for confirmation, which
// buys the draw.
class ShopTreasureCardView final : public AbsShopCardView {
public:
    platform::engine::ObjectHandle lb_time, lb_name, lb_cost, lb_bonus, lb_rarity, lb_guaranteed, sp_cost, table_cost,
        btn_purchase;
    std::vector<platform::engine::ObjectHandle> sp_icon;
    dungeon::ControlLinks links;
    const config::ShopTreasureProductInfo* productInfo = nullptr;
    bool canBuy = true;

    // The index plays no part.
    void Show(int32_t index, const config::ShopTreasureProductInfo& row);
    void Hide();
    void Buy();
    // The countdown's text: "hh:mm:ss".
    static std::string CountdownText(int64_t seconds);

    static void Link(ShopTreasureCardView& card, const platform::engine::ComponentFields& fields);

private:
    void OnViewAwake() override;
    // The countdown to midnight, while one runs.
    void Update(float) override;
    void UpdatePrice(const config::ShopTreasureProductInfo& row);
    void UpdateVideo(const config::ShopTreasureProductInfo& row);

    WorldMapScreenServices services;
    bool countingDown = false;
};

// The card shop popup.
class ShopTreasurePopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/ShopTreasurePopup";
    static constexpr const char* kTitleKey = "SHOP_TREASURE_TITLE";

    platform::engine::ObjectHandle resourcesContainer, CosmeticSubTabs, RuneSubTabs, FreeEquipmentSubTabs;
    std::vector<platform::engine::ObjectHandle> TabViews, CosmeticSubTabViews, RuneSubTabViews,
        FreeEquipmentSubTabViews, containers;
    dungeon::ControlLinks links;
    config::ShopTreasureSubTabType currentFreeEquipmentSubTabType =
        config::ShopTreasureSubTabType::FREE_EQUIPMENT_WEAPON;

    std::string_view TypeName() const override { return "ShopTreasurePopup"; }
    bool EnableBack() const override { return true; }

    void Show(config::ShopTreastureType tab);
    void OnSelectTab(config::ShopTreastureType tab);
    void OnSelectSubTap(config::ShopTreasureSubTabType sub);
    ShopTreasureContainer* Container(config::ShopTreastureType category) const;

    static void Link(ShopTreasurePopup& popup, const platform::engine::ComponentFields& fields);

private:
    void OnPopupAwake() override;
    void OnPopupDisable() override;
    void ShowContainer(config::ShopTreastureType category);

    WorldMapScreenServices services;
};

// Opens the card shop on a category once the hero has its level; below it a
// tooltip says the level. Over the second popup camera.
class ShowShopTreasurePopupCmd final : public ui::ShellShowPopupCmd<config::ShopTreastureType> {
public:
    explicit ShowShopTreasurePopupCmd(const platform::inject::InjectionBinder& binder)
        : ShellShowPopupCmd(binder), binder(binder) {}
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return ShopTreasurePopup::kTemplatePath; }
    void Execute(config::ShopTreastureType tab) override;

private:
    const platform::inject::InjectionBinder& binder;
};

}  // namespace features
