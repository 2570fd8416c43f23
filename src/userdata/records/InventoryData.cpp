#include "userdata/records/InventoryData.h"

#include <limits>
#include <string>

#include "platform/json/Mapper.h"

namespace userdata {

using platform::json::FieldTable;

InventoryData::InventoryData() {
    for (BoostItemType type : {BoostItemType::HpPotion, BoostItemType::BonusExpGainTicket, BoostItemType::BonusSoulGainTicket}) {
        boostItemCollectDatas.Set(helpers::EnumToString(type), BoostItemCollectData{.BoostItemType = type});
    }
}

int32_t InventoryData::GetQuantityOfBoostItem(BoostItemType type) const {
    const BoostItemCollectData* stack = boostItemCollectDatas.Find(helpers::EnumToString(type));
    return stack ? stack->quantity : 0;
}

bool InventoryData::ConsumeBoostItem(BoostItemType type) {
    BoostItemCollectData* stack = boostItemCollectDatas.Find(helpers::EnumToString(type));
    if (stack == nullptr || stack->quantity < 1) return false;
    stack->Consume();
    return true;
}

void BoostItemCollectData::Consume() {
    if (quantity > 0) --quantity;
}

void BoostItemCollectData::AddQuantity(int32_t amount) {
    if (amount <= 0) return;
    // A stack that would pass the largest count stays at it.
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    quantity = amount > kMost - quantity ? kMost : quantity + amount;
}

EquipmentCollectData* InventoryData::GetEquipmentCollectData(int32_t equipmentCollectId) {
    return equipmentCollectDatas.Find(std::to_string(equipmentCollectId));
}

bool InventoryData::HasCollectedShard(int32_t mirrorId, int32_t shardId) const {
    for (const auto& [key, shard] : memoryShardCollectDatas) {
        if (shard.mirrorId == mirrorId && shard.shardId == shardId) return true;
    }
    return false;
}

void InventoryData::AddMemoryShard(int32_t mirrorId, int32_t shardId) {
    if (HasCollectedShard(mirrorId, shardId)) return;
    MemoryShardCollectData shard;
    shard.mirrorId = mirrorId;
    shard.shardId = shardId;
    memoryShardCollectDatas.Set(std::to_string(shard.collectID()), shard);
}

const FieldTable<BoostItemCollectData>& BoostItemCollectData::JsonFields() {
    static const auto table = FieldTable<BoostItemCollectData>("BoostItemCollectData")
                                  .Field("collectID", &BoostItemCollectData::collectID)
                                  .Field("BoostItemType", &BoostItemCollectData::BoostItemType)
                                  .Field("quantity", &BoostItemCollectData::quantity);
    return table;
}

const FieldTable<MemoryShardCollectData>& MemoryShardCollectData::JsonFields() {
    static const auto table = FieldTable<MemoryShardCollectData>("MemoryShardCollectData")
                                  .Field("mirrorId", &MemoryShardCollectData::mirrorId)
                                  .Field("shardId", &MemoryShardCollectData::shardId)
                                  .Property("collectID", &MemoryShardCollectData::collectID)
                                  .Property("collectType", &MemoryShardCollectData::collectType);
    return table;
}

const FieldTable<InventoryData>& InventoryData::JsonFields() {
    static const auto table = FieldTable<InventoryData>("InventoryData")
                                  .Field("equipmentCollectDatas", &InventoryData::equipmentCollectDatas)
                                  .Field("boostItemCollectDatas", &InventoryData::boostItemCollectDatas)
                                  .Field("memoryShardCollectDatas", &InventoryData::memoryShardCollectDatas)
                                  .Field("petCollectDatas", &InventoryData::petCollectDatas)
                                  .Field("runes", &InventoryData::runes)
                                  .Field("materials", &InventoryData::materials)
                                  .Field("expandLevel", &InventoryData::expandLevel);
    return table;
}

}  // namespace userdata
