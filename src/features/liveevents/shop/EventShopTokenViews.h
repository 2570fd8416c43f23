#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/liveops/EventShopConfig.h"
#include "features/shop/ui/AbsShopContainer.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// An event token product (a card of the event shop's tab): the tokens, the store's price (the table's when
// the store has none), the icon, and the bonus only when above 0; its
// button starts the purchase.
class EventShopTokenCardView final : public AbsShopCardView {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Event/Shop/EventShopTokenCardView";

    platform::engine::ObjectHandle lb_name, lb_cost, sp_icon, lb_bonus, titleTable, btn_purchase;
    dungeon::ControlLinks links;

    void Show(int32_t index, const config::EventShopTokenProductInfo& productInfo);
    void Hide();
    const std::optional<config::EventShopTokenProductInfo>& Product() const { return product; }

private:
    void OnViewAwake() override;

    WorldMapScreenServices services;
    std::optional<config::EventShopTokenProductInfo> product;
};

// The event shop's column of token cards: one card a product of the
// table, read once when the column is made.
class EventShopTokenContainer final : public AbsShopContainer {
public:
    const std::vector<config::EventShopTokenProductInfo>& Products() const { return products; }

protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    std::string CardViewPath() const override { return EventShopTokenCardView::kTemplatePath; }
    int32_t NumOfRowInstantiate() const override { return static_cast<int32_t>(products.size()); }

private:
    std::vector<config::EventShopTokenProductInfo> products;
};

void RegisterEventShopComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
