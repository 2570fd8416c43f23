/*
 * Builds item descriptors from concrete items, copies them and works out the amount they grant.
 * Each constructor here sets the kind and fills the one pointer that matches it, leaving the other
 * item pointers null. Those pointers are unique owners, so a descriptor can be moved but not
 * copied implicitly, and Clone is the explicit way to duplicate one. ConfigIdTypes splits the
 * kinds in two for GetTrueQuantity: those whose quantity stands alone and those where it
 * multiplies the value.
 */
#include "userdata/records/ItemInfo.h"

#include <algorithm>
#include <limits>

#include "platform/json/Mapper.h"

namespace userdata {

namespace {

// Null stays null, so a clone carries exactly the items its source had.
template <class T>
std::unique_ptr<T> CopyOf(const std::unique_ptr<T>& item) {
    return item ? std::make_unique<T>(*item) : nullptr;
}

}  // namespace

// Members such as EquipmentConfigId and Rune share their names with the types they hold, so inside
// the class the types need the userdata:: prefix.
ItemInfo::ItemInfo(const userdata::EquipmentConfigId& equipment)
    : type(ItemType::Equipment), EquipmentConfigId(std::make_unique<userdata::EquipmentConfigId>(equipment)), quantity(1) {}

ItemInfo::ItemInfo(const userdata::Rune& rune)
    : type(ItemType::Rune), Rune(std::make_unique<userdata::Rune>(rune)), quantity(rune.count()) {}

ItemInfo::ItemInfo(const userdata::PetConfigId& pet)
    : type(ItemType::Pet), PetConfigId(std::make_unique<userdata::PetConfigId>(pet)), quantity(1) {}

ItemInfo::ItemInfo(const CraftingMaterial& material)
    : type(ItemType::CraftingMaterial), Material(std::make_unique<CraftingMaterial>(material)) {}

ItemInfo ItemInfo::Clone() const {
    // This constructor takes the value before the quantity, the reverse of their declaration
    // order; both are int32_t, so swapping them would still compile.
    ItemInfo copy(type, value, quantity);
    copy.EquipmentConfigId = CopyOf(EquipmentConfigId);
    copy.PetConfigId = CopyOf(PetConfigId);
    copy.Rune = CopyOf(Rune);
    copy.Material = CopyOf(Material);
    copy.petVisualIdPrefer = petVisualIdPrefer;
    copy.equipmentVisualIdPrefer = equipmentVisualIdPrefer;
    return copy;
}

// Changes the kind and the two numbers in place; a carried item and the visual preferences stay as
// they were.
ItemInfo& ItemInfo::RandomRune(int32_t randomRuneConfigId, int32_t randomQuantity) {
    type = ItemType::RandomRune;
    value = randomRuneConfigId;
    quantity = randomQuantity;
    return *this;
}

int32_t ItemInfo::GetTrueQuantity() const {
    const auto& configIds = ConfigIdTypes();
    if (std::find(configIds.begin(), configIds.end(), type) != configIds.end()) return quantity;
    // Widened before multiplying, so the product cannot overflow: 100000 x 50000 is 5000000000 and
    // comes back as 2147483647. A RandomRune of value 7 and quantity 3 has already returned 3.
    const int64_t total = int64_t{quantity} * value;
    return static_cast<int32_t>(std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

const std::vector<ItemType>& ItemInfo::ConfigIdTypes() {
    static const std::vector<ItemType> types{ItemType::Character, ItemType::CraftingMaterial, ItemType::Equipment,
                                             ItemType::Pet,       ItemType::RandomEquipment,  ItemType::RandomPet,
                                             ItemType::RandomRune, ItemType::Rune};
    return types;
}

const platform::json::FieldTable<ItemInfo>& ItemInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<ItemInfo>("ItemInfo")
                                  .Field("type", &ItemInfo::type)
                                  .Field("EquipmentConfigId", &ItemInfo::EquipmentConfigId)
                                  .Field("PetConfigId", &ItemInfo::PetConfigId)
                                  .Field("Rune", &ItemInfo::Rune)
                                  .Field("Material", &ItemInfo::Material)
                                  .Field("quantity", &ItemInfo::quantity)
                                  .Field("value", &ItemInfo::value)
                                  .Field("petVisualIdPrefer", &ItemInfo::petVisualIdPrefer)
                                  .Field("equipmentVisualIdPrefer", &ItemInfo::equipmentVisualIdPrefer);
    return table;
}

}  // namespace userdata
