/*
 * Tracks which runes are set aside to train the chosen mastery and works out the experience they
 * give and the souls they cost. Entries carry only a rarity, and the rune type is taken from the
 * chosen mastery, so changing the mastery also empties the entries. Adding a rune checks the
 * current hero's inventory through core::Service, while ClampToOwned uses the inventory passed to
 * it. The totals read the entries through GetMaterialDatas, which leaves out those with a count of
 * zero.
 */
#include "features/companions/TrainMasteryDataManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/fighters/MasteryUtils.h"
#include "core/Service.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/InventoryData.h"

namespace features {

namespace {

// How many runes of the kind and rarity the current hero owns.
int32_t CurrentHeroRunes(userdata::RuneType runeType, userdata::RuneRarity runeRarity) {
    // A missing account, hero or inventory counts as owning 0 runes, so AddMaterial then caps the
    // entry at 0.
    const auto account = core::Service::Get<userdata::UserData>();
    const userdata::MainCharacterData* hero = account ? account->GetCurrentCharacterData() : nullptr;
    const userdata::InventoryData* inventory = hero ? hero->GetInventoryData() : nullptr;
    return inventory ? TrainMasteryDataManager::OwnedRunes(*inventory, runeType, runeRarity) : 0;
}

}  // namespace

void TrainMasteryDataManager::SelectMastery(std::shared_ptr<const config::MasteryInfo> masteryInfo) {
    masterySelected = std::move(masteryInfo);
    // Old counts would otherwise be read as runes of the new mastery's type. Choosing the same
    // mastery again empties the bench too.
    ClearMaterial();
}

void TrainMasteryDataManager::Reset() {
    masterySelected.reset();
    ClearMaterial();
}

bool TrainMasteryDataManager::IsSelectedRuneType(userdata::RuneType runeType) const {
    return masterySelected && masterySelected->GetRuneType() == runeType;
}

// The pointer leads into the vector, so it holds only until the next append or erase.
TrainMasteryDataManager::MaterialData* TrainMasteryDataManager::Entry(userdata::RuneRarity runeRarity) {
    const auto found = std::find_if(materialDatas.begin(), materialDatas.end(),
                                    [runeRarity](const MaterialData& entry) { return entry.runeRarity == runeRarity; });
    return found == materialDatas.end() ? nullptr : &*found;
}

// Checks neither the mastery nor ownership; AddMaterial does both around this call.
void TrainMasteryDataManager::AddMaterialData(MaterialData materialData) {
    if (MaterialData* entry = Entry(materialData.runeRarity))
        entry->count += materialData.count;
    else
        materialDatas.push_back(materialData);
}

void TrainMasteryDataManager::AddMaterial(userdata::RuneType runeType, userdata::RuneRarity runeRarity) {
    if (!IsSelectedRuneType(runeType)) return;
    AddMaterialData({runeRarity, 1});
    // Looked up after the append, which may have moved the entries; it is never null here, as the
    // line above made or found the entry.
    MaterialData* entry = Entry(runeRarity);
    // With 3 owned and 3 on the bench, the count goes to 4 and back to 3. With none owned the
    // entry stays at 0, which GetMaterialData still returns but GetMaterialDatas skips.
    entry->count = std::min(entry->count, CurrentHeroRunes(runeType, runeRarity));
}

void TrainMasteryDataManager::RemoveMaterial(userdata::RuneType runeType, userdata::RuneRarity runeRarity) {
    if (!IsSelectedRuneType(runeType)) return;
    MaterialData* entry = Entry(runeRarity);
    if (!entry) return;
    if (--entry->count <= 0)
        std::erase_if(materialDatas, [runeRarity](const MaterialData& kept) { return kept.runeRarity == runeRarity; });
}

std::optional<TrainMasteryDataManager::MaterialData> TrainMasteryDataManager::GetMaterialData(
    userdata::RuneRarity runeRarity) const {
    for (const MaterialData& entry : materialDatas)
        if (entry.runeRarity == runeRarity) return entry;
    return std::nullopt;
}

int32_t TrainMasteryDataManager::MaterialCountOfRarity(userdata::RuneType runeType, userdata::RuneRarity runeRarity) const {
    if (!IsSelectedRuneType(runeType)) return 0;
    const auto entry = GetMaterialData(runeRarity);
    return entry ? entry->count : 0;
}

std::vector<TrainMasteryDataManager::MaterialData> TrainMasteryDataManager::GetMaterialDatas() const {
    std::vector<MaterialData> holding;
    for (const MaterialData& entry : materialDatas)
        if (entry.count > 0) holding.push_back(entry);
    return holding;
}

int32_t TrainMasteryDataManager::OwnedRunes(const userdata::InventoryData& inventory, userdata::RuneType runeType,
                                            userdata::RuneRarity runeRarity) {
    int32_t owned = 0;
    // A kind can be spread over several stacks: stacks of 3 and 4 give 7.
    for (const userdata::Rune& rune : inventory.runes)
        if (rune.type == runeType && rune.rarity == runeRarity) owned += rune.count();
    return owned;
}

void TrainMasteryDataManager::ClampToOwned(const userdata::InventoryData& inventory) {
    if (!masterySelected) return;
    const userdata::RuneType runeType = masterySelected->GetRuneType();
    for (MaterialData& entry : materialDatas)
        entry.count = std::min(entry.count, OwnedRunes(inventory, runeType, entry.runeRarity));
    // Entries are dropped only after the loop, since erasing inside it would invalidate its
    // iteration.
    std::erase_if(materialDatas, [](const MaterialData& entry) { return entry.count <= 0; });
}

int32_t TrainMasteryDataManager::GetRawMaterialsExp() const {
    // Summed in 64 bits so that the cap at the end sees the true total instead of an overflowed
    // one.
    int64_t exp = 0;
    for (const MaterialData& entry : GetMaterialDatas())
        exp += static_cast<int64_t>(config::MasteryUtils::ConvertToExp(entry.runeRarity)) * entry.count;
    return static_cast<int32_t>(std::min<int64_t>(exp, std::numeric_limits<int32_t>::max()));
}

int32_t TrainMasteryDataManager::GetMaterialsExpWithSoulLink(float soulLinkBonus) const {
    const int32_t raw = GetRawMaterialsExp();
    // Truncation drops the fraction: raw 250 with a bonus of 0.15 gives 37.5, so 37 is added and
    // the result is 287.
    const auto bonus = static_cast<int64_t>(std::trunc(soulLinkBonus * static_cast<float>(raw)));
    return static_cast<int32_t>(std::clamp<int64_t>(raw + bonus, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

std::optional<int32_t> TrainMasteryDataManager::GetSoulRequire(const userdata::MasteryData& records,
                                                               const config::MasteryConfig& masteryConfig) const {
    if (!masterySelected) return std::nullopt;
    const int32_t level = config::MasteryUtils::GetMasteryLevel(*masterySelected, records, masteryConfig);
    const int32_t maxLevel = config::MasteryUtils::GetMasteryMaxLevel(*masterySelected, masteryConfig);
    // At level 4 of 5 the row of level 5 sets the price; at level 5 of 5 the row of level 5 is
    // used again.
    const int32_t target = level + 1 <= maxLevel ? level + 1 : level;
    const config::MasteryLevelUpInfo* row = config::MasteryUtils::GetMasteryLevelUpInfo(target, *masterySelected, masteryConfig);
    if (row == nullptr) return std::nullopt;
    int64_t runes = 0;
    for (const MaterialData& entry : GetMaterialDatas()) runes += entry.count;
    // The product is 64-bit because the rune count is. An empty bench with a valid row costs 0,
    // which differs from no value at all.
    return static_cast<int32_t>(std::min<int64_t>(runes * row->soulRequire, std::numeric_limits<int32_t>::max()));
}

}  // namespace features
