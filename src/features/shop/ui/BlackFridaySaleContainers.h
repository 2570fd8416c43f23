#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "features/shop/ui/AbsShopContainer.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "helpers/DateTime.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace platform::engine {
class ComponentFields;
}

// The bodies of the seasonal sale's two tabs.
namespace features {

class ShopBlackFridayItemView;
class ShopBlackFridayPackView;

// The items tab: the day's list, its first five records as item rows and
// the next five as pack rows, made afresh (nothing sold out) on the first
// show and once a new day has begun, even while it stays open; until then
// it counts down to the next day. A list shorter than ten hides the rows
// it lacks (logged).
class BlackFridayItemsContainer final : public platform::inject::View {
public:
    static constexpr int32_t kItemRowCount = 5;
    static constexpr int32_t kPackRowCount = 5;

    platform::engine::ObjectHandle lb_timeRefresh, table;
    dungeon::ControlLinks links;
    std::vector<ShopBlackFridayItemView*> itemViews;
    std::vector<ShopBlackFridayPackView*> packViews;

    void Show();
    void Hide() { Owner().SetActive(false); }
    void CheckAndGenerate();
    void UpdateData();

    static void Link(BlackFridayItemsContainer& container, const platform::engine::ComponentFields& fields);

private:
    void OnViewAwake() override;
    void Update(float) override;
    // Today's fresh list, stamped now and saved; false without the hero or
    // the sale table.
    bool GenerateItem(int32_t timeInSecond);

    WorldMapScreenServices services;
};

// The packages tab: a card per sale bundle of the shop table in table
// order, eight at most; a sold-out bundle's card is hidden where it stands.
// Each bundle has a record, made the first time the tab shows it (saved),
// kept for good. It counts down to the sale's end, read at each show, and
// hides the cards once the sale is over.
class BlackFridayPackagesContainer final : public AbsShopContainer {
public:
    static constexpr int32_t kCardCount = 8;
    // The edition the pack records are stamped with.
    static constexpr int32_t kPackEdition = 1;

    platform::engine::ObjectHandle lb_timeRefresh;
    helpers::DateTime endTime;

    void UpdateData();

    static void Link(BlackFridayPackagesContainer& container, const platform::engine::ComponentFields& fields);

protected:
    void OnAwake() override {}
    void OnShow() override { UpdateData(); }
    void OnHide() override {}
    std::string CardViewPath() const override;
    int32_t NumOfRowInstantiate() const override { return kCardCount; }

private:
    void Update(float) override;
    // Records for the bundles that have none; true when it made any.
    bool AddMissingPackRecords();
    helpers::DateTime SaleEnd() const;
};

}  // namespace features
