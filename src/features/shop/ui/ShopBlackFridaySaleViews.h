#pragma once

#include <cstdint>

#include "config/enums/ShopEnums.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/win/RewardCell.h"
#include "features/shop/ui/ShopItemRows.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "userdata/records/ShopRecords.h"

namespace config {
struct ShopBlackFridayItemProductInfo;
}
namespace platform::engine {
class ComponentFields;
}

// The rows of the seasonal sale's items tab.
namespace features {

// One item of the day: the item, its price in its currency (a video item
// priced N shows the videos watched of N), greyed once sold out. Its buy
// button asks to confirm the price; a sold-out item says so instead.
class ShopBlackFridayItemView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/ShopBlackFridayItemView";

    platform::engine::ObjectHandle lb_price, sp_currency, icon_offset, table_price, btn_buy, wg_icon, wg_soldout,
        btn_info;
    dungeon::RewardCellParts cell;
    dungeon::ControlLinks links;
    userdata::ShopBlackFridayItemData itemData;

    // Draws the random pets of the sale table afresh (copies; the table
    // stays), then shows the record's product; a product the table lacks
    // hides the row (logged).
    void Show(const userdata::ShopBlackFridayItemData& data);
    void Hide() { Owner().SetActive(false); }
    void Buy();

    static void Link(ShopBlackFridayItemView& view, const platform::engine::ComponentFields& fields);

private:
    void OnViewAwake() override;
    void ShowPrice(const config::ShopBlackFridayItemProductInfo& product);

    WorldMapScreenServices services;
    int32_t price = 0;
    config::Currency currency = config::Currency::Cash;
};

// One item of the day drawn as a pack: the item (a random pet as the pet it
// would give), its base and sale prices and discount. A tap buys it, or
// says it is sold out. It leaves its own active state alone, but for a
// product the table lacks, which hides the row (logged).
class ShopBlackFridayPackView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/ShopBlackFridayPackView";

    OfferRowParts offer;
    dungeon::ControlLinks links;
    userdata::ShopBlackFridayItemData itemData;

    void Show(const userdata::ShopBlackFridayItemData& data);
    void Hide() { Owner().SetActive(false); }
    void Bought();

    static void Link(ShopBlackFridayPackView& view, const platform::engine::ComponentFields& fields);

private:
    void OnViewAwake() override;
    void ShowRandomPet(int32_t randomPetId, int32_t lookPreferred);

    WorldMapScreenServices services;
};

}  // namespace features
