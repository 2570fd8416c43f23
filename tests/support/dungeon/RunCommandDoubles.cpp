/*
 * Gives a run's commands a mode they can question and a dungeon record they can find on the
 * blackboard. The mode double owns a hero whose potion stock the commands consume and the test
 * sets or reads, while RunRecord builds a real data manager over a hero it only borrows.
 */
#include "support/dungeon/RunCommandDoubles.h"

#include "battle/damage/HealthComponent.h"
#include "dungeon/scene/DungeonService.h"
#include "helpers/EnumNames.h"
#include "userdata/records/InventoryData.h"

namespace dungeon_test {

RunModeDouble::RunModeDouble() {
    dungeonInfo.id = 1;
    hero.SetInventoryData(std::make_unique<userdata::InventoryData>());
}

void RunModeDouble::SendUseHpPotionMetric(dungeon::Metric&, const userdata::MainCharacterData&,
                                          const battle::HealthComponent& healthComponent) {
    // Noted before the throw, so a failing send still counts as asked.
    potionMetricHealth.push_back(healthComponent.CurHealth());
    if (potionMetricThrows) throw std::runtime_error("analytics are down");
}

int32_t RunModeDouble::HpPotionsInStock() const {
    return hero.GetInventoryData()->GetQuantityOfBoostItem(userdata::BoostItemType::HpPotion);
}

void RunModeDouble::ConsumeBoostItem(userdata::BoostItemType type) { hero.GetInventoryData()->ConsumeBoostItem(type); }

// The row is looked up by the enum's name and dereferenced at once, so the inventory must already
// hold an HpPotion row.
void RunModeDouble::SetHpPotionsInStock(int32_t quantity) {
    hero.GetInventoryData()
        ->boostItemCollectDatas.Find(helpers::EnumToString(userdata::BoostItemType::HpPotion))
        ->quantity = quantity;
}

// record is the last member declared: the configs, random and signals it points to exist before it
// is built and are destroyed after it.
RunRecord::RunRecord(core::BlackBoard& board, const userdata::MainCharacterData& hero)
    : record(std::make_unique<dungeon::DungeonDataManager>(dungeon::DungeonDataManager::Sources{
          &hero, 1, configs.get(), &random, &board, &objectiveList, &objectiveItem})) {
    board.SetEntry<dungeon::DungeonDataManager*>(dungeon::DungeonService::Keys::DUNGEON_DATA_MANAGER, record.get());
}

}  // namespace dungeon_test
