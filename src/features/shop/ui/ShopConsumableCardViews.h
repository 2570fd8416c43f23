#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "features/shop/ui/AbsShopContainer.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace config {
struct IProductInfo;
struct ShopCrystalProductInfo;
struct ShopSoulProductInfo;
struct ShopSpecialProductInfo;
struct ShopStaminaProductInfo;
}  // namespace config
namespace platform::engine {
class ComponentFields;
}

namespace features {

// A card of the consumable tabs: the amount, the price in crystals or
// souls, the icon and the bonus (shown only above 0). A tap on the card or
// its purchase button asks for confirmation, which buys the row.
class ShopConsumableCardView : public AbsShopCardView {
public:
    platform::engine::ObjectHandle lb_name, lb_cost, lb_bonus, sp_icon, btn_purchase;
    dungeon::ControlLinks links;

    void Hide();
    // Asks for confirmation of the shown row.
    virtual void Buy();

    static void Link(ShopConsumableCardView& card, const platform::engine::ComponentFields& fields);

protected:
    void ShowRow(const config::IProductInfo& row, const std::string& name, int32_t bonus);
    // The price label: the in-game price, truncated.
    virtual std::string CostText(const config::IProductInfo& row) const;
    // The confirmation's title without its bonus.
    virtual std::string Title() const = 0;
    virtual void DispatchBuy() = 0;

    WorldMapScreenServices services;

private:
    void OnViewAwake() override;

    const config::IProductInfo* shown = nullptr;
    int32_t shownBonus = 0;
};

// A crystal product of the store: its price is the store's, and a tap
// starts the store purchase, whose own dialog confirms it.
class ShopCrystalCardView final : public ShopConsumableCardView {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/ShopCrystalCardView";
    const config::ShopCrystalProductInfo* productInfo = nullptr;

    void Show(int32_t index, const config::ShopCrystalProductInfo& row);
    void Buy() override;

protected:
    std::string CostText(const config::IProductInfo& row) const override;
    // No confirmation of ours: the store's dialog confirms.
    std::string Title() const override { return {}; }
    void DispatchBuy() override;
};

class ShopSoulCardView final : public ShopConsumableCardView {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/ShopSoulCardView";
    const config::ShopSoulProductInfo* productInfo = nullptr;

    // The index plays no part.
    void Show(int32_t index, const config::ShopSoulProductInfo& row);

protected:
    std::string Title() const override;
    void DispatchBuy() override;
};

class ShopStaminaCardView final : public ShopConsumableCardView {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/ShopStaminaCardView";
    const config::ShopStaminaProductInfo* productInfo = nullptr;

    void Show(int32_t index, const config::ShopStaminaProductInfo& row);

protected:
    std::string Title() const override;
    void DispatchBuy() override;
};

class ShopSpecialCardView final : public ShopConsumableCardView {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/ShopSpecialCardView";
    const config::ShopSpecialProductInfo* productInfo = nullptr;

    void Show(int32_t index, const config::ShopSpecialProductInfo& row);
    // The booster's title by its kind; an unknown kind reads as a soul
    // ticket.
    static std::string GetTitle(const config::ShopSpecialProductInfo& row);

protected:
    std::string Title() const override { return productInfo ? GetTitle(*productInfo) : std::string(); }
    void DispatchBuy() override;
};

// A consumable tab: one card per row of its list in the shop table, read
// once when first created.
template <class Card, class Row>
class ShopConsumableContainer final : public AbsShopContainer {
protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    std::string CardViewPath() const override { return Card::kTemplatePath; }
    int32_t NumOfRowInstantiate() const override { return static_cast<int32_t>(rows.size()); }

private:
    std::vector<const Row*> rows;
};

using ShopCrystalContainer = ShopConsumableContainer<ShopCrystalCardView, config::ShopCrystalProductInfo>;
using ShopSoulContainer = ShopConsumableContainer<ShopSoulCardView, config::ShopSoulProductInfo>;
using ShopStaminaContainer = ShopConsumableContainer<ShopStaminaCardView, config::ShopStaminaProductInfo>;
using ShopBoosterContainer = ShopConsumableContainer<ShopSpecialCardView, config::ShopSpecialProductInfo>;

}  // namespace features
