#pragma once

#include <cstdint>
#include <string>

namespace services {

class Sender;

// The shop's groups of items, as the hosted service's item lists name them.
enum class ItemCategory : int32_t { Crystal = 0, Hot = 1, Pack = 2, CostumeGallery = 3 };

// The item views, sent to the hosted analytics service alone.
namespace Firebase {

// An offer popup shown: "view_item" with "item_id" and "item_location_id".
class ViewItem {
public:
    ViewItem(std::string itemId, std::string itemLocationId)
        : itemId(std::move(itemId)), itemLocationId(std::move(itemLocationId)) {}

    void Send(Sender& sender) const;

private:
    std::string itemId;
    std::string itemLocationId;
};

// The cosmetic gallery opened: "view_item_list" with "item_category".
class ViewItemList {
public:
    explicit ViewItemList(ItemCategory itemCategory) : itemCategory(itemCategory) {}

    void Send(Sender& sender) const;

private:
    ItemCategory itemCategory;
};

}  // namespace Firebase

}  // namespace services
