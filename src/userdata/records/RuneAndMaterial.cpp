#include "userdata/records/RuneAndMaterial.h"

#include "platform/json/Mapper.h"

namespace userdata {

using platform::json::FieldTable;

const FieldTable<Rune>& Rune::JsonFields() {
    static const auto table = FieldTable<Rune>("Rune")
                                  .Field("collectId", &Rune::collectId)
                                  .Field("type", &Rune::type)
                                  .Field("rarity", &Rune::rarity)
                                  .Field("RuneLogData", &Rune::RuneLogData)
                                  .Field("mCount", &Rune::mCount)
                                  .Property("count", &Rune::count, &Rune::SetCount);
    return table;
}

const FieldTable<CraftingMaterial>& CraftingMaterial::JsonFields() {
    static const auto table = FieldTable<CraftingMaterial>("CraftingMaterial")
                                  .Field("rarity", &CraftingMaterial::rarity)
                                  .Field("type", &CraftingMaterial::type)
                                  .Field("collectID", &CraftingMaterial::collectID)
                                  .Property("quantity", &CraftingMaterial::quantity, &CraftingMaterial::SetQuantity)
                                  .Field("mCount", &CraftingMaterial::mCount)
                                  .Field("CraftingMaterialLogData", &CraftingMaterial::CraftingMaterialLogData);
    return table;
}

}  // namespace userdata
