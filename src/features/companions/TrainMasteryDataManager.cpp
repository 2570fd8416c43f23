#include "features/companions/TrainMasteryDataManager.h"

#include <algorithm>

#include "core/Service.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/InventoryData.h"

namespace features {

namespace {

// How many runes of the kind and rarity the current hero owns.
int32_t OwnedRunes(userdata::RuneType runeType, userdata::RuneRarity runeRarity) {
    const auto account = core::Service::Get<userdata::UserData>();
    const userdata::MainCharacterData* hero = account ? account->GetCurrentCharacterData() : nullptr;
    const userdata::InventoryData* inventory = hero ? hero->GetInventoryData() : nullptr;
    if (!inventory) return 0;
    int32_t owned = 0;
    for (const userdata::Rune& rune : inventory->runes)
        if (rune.type == runeType && rune.rarity == runeRarity) owned += rune.count();
    return owned;
}

}  // namespace

void TrainMasteryDataManager::SelectMastery(std::shared_ptr<const config::MasteryInfo> masteryInfo) {
    masterySelected = std::move(masteryInfo);
    ClearMaterial();
}

void TrainMasteryDataManager::Reset() {
    masterySelected.reset();
    ClearMaterial();
}

bool TrainMasteryDataManager::IsSelectedRuneType(userdata::RuneType runeType) const {
    return masterySelected && masterySelected->GetRuneType() == runeType;
}

TrainMasteryDataManager::MaterialData* TrainMasteryDataManager::Entry(userdata::RuneRarity runeRarity) {
    const auto found = std::find_if(materialDatas.begin(), materialDatas.end(),
                                    [runeRarity](const MaterialData& entry) { return entry.runeRarity == runeRarity; });
    return found == materialDatas.end() ? nullptr : &*found;
}

void TrainMasteryDataManager::AddMaterialData(MaterialData materialData) {
    if (MaterialData* entry = Entry(materialData.runeRarity))
        entry->count += materialData.count;
    else
        materialDatas.push_back(materialData);
}

void TrainMasteryDataManager::AddMaterial(userdata::RuneType runeType, userdata::RuneRarity runeRarity) {
    if (!IsSelectedRuneType(runeType)) return;
    AddMaterialData({runeRarity, 1});
    MaterialData* entry = Entry(runeRarity);
    entry->count = std::min(entry->count, OwnedRunes(runeType, runeRarity));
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

}  // namespace features
