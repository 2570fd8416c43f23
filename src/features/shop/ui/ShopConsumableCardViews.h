#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "features/shop/ui/AbsShopContainer.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace config {
struct IProductInfo;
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
    void Buy();

    static void Link(ShopConsumableCardView& card, const platform::engine::ComponentFields& fields);

protected:
    void ShowRow(const config::IProductInfo& row, const std::string& name, int32_t bonus);
    // The confirmation's title without its bonus.
    virtual std::string Title() const = 0;
    virtual void DispatchBuy() = 0;

    WorldMapScreenServices services;

private:
    void OnViewAwake() override;

    const config::IProductInfo* shown = nullptr;
    int32_t shownBonus = 0;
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

// The soul tab: one card per soul row of the shop table.
class ShopSoulContainer final : public AbsShopContainer {
protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    std::string CardViewPath() const override { return ShopSoulCardView::kTemplatePath; }
    int32_t NumOfRowInstantiate() const override { return static_cast<int32_t>(rows.size()); }

private:
    std::vector<const config::ShopSoulProductInfo*> rows;
};

// The stamina tab: one card per stamina row of the shop table.
class ShopStaminaContainer final : public AbsShopContainer {
protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    std::string CardViewPath() const override { return ShopStaminaCardView::kTemplatePath; }
    int32_t NumOfRowInstantiate() const override { return static_cast<int32_t>(rows.size()); }

private:
    std::vector<const config::ShopStaminaProductInfo*> rows;
};

// The booster tab: one booster card per row of the shop table.
class ShopBoosterContainer final : public AbsShopContainer {
protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    std::string CardViewPath() const override { return ShopSpecialCardView::kTemplatePath; }
    int32_t NumOfRowInstantiate() const override { return static_cast<int32_t>(rows.size()); }

private:
    std::vector<const config::ShopSpecialProductInfo*> rows;
};

}  // namespace features
