#include "userdata/records/ItemInfo.h"

#include "platform/json/Mapper.h"

namespace userdata {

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
