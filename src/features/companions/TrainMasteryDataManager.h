#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "config/economy/progression/MasteryConfig.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/RuneAndMaterial.h"

namespace userdata {
struct InventoryData;
}

namespace features {

// The training bench of the current hero: the mastery being trained and the
// runes put on the bench, at most one entry per rarity, in the order the
// rarities were first added. All runes on it are of the mastery's rune type.
// One instance, registered in core::Service at start-up, emptied at every
// login; never saved.
class TrainMasteryDataManager final {
public:
    struct MaterialData {
        userdata::RuneRarity runeRarity = userdata::RuneRarity::DAMAGED;
        int32_t count = 0;

        bool operator==(const MaterialData&) const = default;
    };

    // Choosing a mastery empties the bench.
    void SelectMastery(std::shared_ptr<const config::MasteryInfo> masteryInfo);
    void Reset();
    const std::shared_ptr<const config::MasteryInfo>& GetMasteryInfo() const { return masterySelected; }
    void ClearMaterial() { materialDatas = {}; }

    // One rune of the mastery's type onto the bench, never more of a rarity
    // than the current hero owns; a rune of another type (or no mastery
    // chosen) changes nothing.
    void AddMaterial(userdata::RuneType runeType, userdata::RuneRarity runeRarity);
    // One rune off the bench; an entry that reaches 0 goes.
    void RemoveMaterial(userdata::RuneType runeType, userdata::RuneRarity runeRarity);
    // Merged into the entry of its rarity, or appended.
    void AddMaterialData(MaterialData materialData);
    std::optional<MaterialData> GetMaterialData(userdata::RuneRarity runeRarity) const;
    int32_t MaterialCountOfRarity(userdata::RuneType runeType, userdata::RuneRarity runeRarity) const;
    // Copies of the entries holding runes, in bench order.
    std::vector<MaterialData> GetMaterialDatas() const;
    // Brings every entry down to what the inventory holds now (it may have
    // changed since the runes were put on).
    void ClampToOwned(const userdata::InventoryData& inventory);

    // The experience of the runes on the bench, saturating at 32 bits.
    int32_t GetRawMaterialsExp() const;
    // The raw experience plus the soul links' share of it (a fraction,
    // multiplied in single precision and truncated).
    int32_t GetMaterialsExpWithSoulLink(float soulLinkBonus) const;
    // The souls the bench costs: every rune at the rate of the level after
    // the one the records hold (that level itself at the top), saturating at
    // 32 bits. None without a mastery chosen or a row for that level.
    std::optional<int32_t> GetSoulRequire(const userdata::MasteryData& records,
                                          const config::MasteryConfig& masteryConfig) const;

    // The runes of the kind and rarity in the inventory, every stack counted.
    static int32_t OwnedRunes(const userdata::InventoryData& inventory, userdata::RuneType runeType,
                              userdata::RuneRarity runeRarity);

private:
    bool IsSelectedRuneType(userdata::RuneType runeType) const;
    MaterialData* Entry(userdata::RuneRarity runeRarity);

    std::shared_ptr<const config::MasteryInfo> masterySelected;
    std::vector<MaterialData> materialDatas;
};

}  // namespace features
