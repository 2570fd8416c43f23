// The relic rules over a hero's records: the worn relics and their skills,
// the repairs at sign-in, the auto-fill proposal, the enhancement costs and
// the battle AI's action names.
#include <algorithm>
#include <limits>

#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/equipment/EquipmentTypeMethods.h"
#include "config/economy/relics/AncientEnhancementConfig.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/fighters/EquipmentSkills.h"
#include "config/heroes/SkillConfigId.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace config {
namespace {

// Both ends are included, which makes ten skills for GetAINames.
constexpr int32_t kFirstAiSkill = 7000;
constexpr int32_t kLastAiSkill = 7009;

// The collect id recorded in a relic slot, -1 for none; adds no slot.
int32_t WornIn(const userdata::MainCharacterData& hero, SlotType slot) {
    const auto* worn = hero.GetCharacterEquippedEquipmentData();
    // A hero without a worn-equipment record counts as having every relic slot empty. The stored
    // id may itself be negative, so callers test for below zero instead of comparing with -1.
    if (worn == nullptr) return -1;
    const int32_t* collectId =
        worn->equippedEquipmentData.Find(userdata::CharacterEquippedEquipmentData::ParseToKey(EquipmentType::ANCIENT, slot));
    return collectId != nullptr ? *collectId : -1;
}

bool IsRelic(const userdata::EquipmentCollectData& piece) {
    // The equipment type decides, not the skills: a relic that has no skill yet still counts,
    // which lets ValidateAncientSkills reach it.
    return EquipmentTypeMethods::IsAncient(piece.configId.EquipmentType);
}

bool WornByAPet(const userdata::InventoryData& inventory, int32_t collectId) {
    // Goes through the pets on each call until one wears the piece, so its cost grows with the
    // number of pets.
    for (const auto& [key, pet] : inventory.petCollectDatas)
        if (pet.petEquippedEquipmentData.IsEquippedEquipment(collectId)) return true;
    return false;
}

}  // namespace

bool AncientUtils::IsAncientSkill(const SkillConfigId& skillConfigId) {
    // The skill number itself is not looked at: 0_0_5 passes here, while the overload taking a
    // number accepts only its own range.
    return skillConfigId.GroupId() == 0 && skillConfigId.SubId() == 0;
}

bool AncientUtils::IsAncientSkill(const std::string& skillId) { return IsAncientSkill(SkillConfigId(skillId)); }

int64_t AncientUtils::GetTotalMaterialExp(const AncientEnhancementConfig& enhancement,
                                          const std::vector<userdata::EquipmentCollectData>& materials) {
    int64_t total = 0;
    // A material whose rarity has no row adds 0 and does not stop the sum. The 64-bit total leaves
    // the capping to the caller.
    for (const auto& material : materials) total += ConvertToExp(enhancement, material.Rarity());
    return total;
}

int32_t AncientUtils::GetEnhanceSoulCost(const AncientEnhancementConfig& enhancement,
                                         const userdata::EquipmentCollectData& piece, int32_t targetLv,
                                         int32_t materialCount) {
    const AncientExpInfo* row = enhancement.GetExpInfo(piece.Rarity(), targetLv);
    if (row == nullptr) return 0;
    // Widened before the multiplication, since the product may not fit 32 bits: 50,000 materials
    // at 100,000 souls make 5,000,000,000, which the clamp below turns into 2,147,483,647.
    const int64_t cost = static_cast<int64_t>(materialCount) * row->soulRequire;
    return static_cast<int32_t>(std::clamp<int64_t>(cost, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

float AncientUtils::GetPowerLevelProgressWithMaterials(const AncientEquipmentConfig& config,
                                                       const AncientEnhancementConfig& enhancement,
                                                       const userdata::EquipmentCollectData& piece,
                                                       const std::vector<userdata::EquipmentCollectData>& materials) {
    const auto& skills = piece.configId.ancientSkills;
    if (skills.empty()) return 0;
    // Summed in 64 bits and then cut to the int32 maximum, so a huge pile of materials cannot wrap
    // into negative experience. A piece with 300 experience and materials worth 450 is measured at
    // 750.
    const int64_t exp = static_cast<int64_t>(piece.ancientExp()) + GetTotalMaterialExp(enhancement, materials);
    // A temporary skill carries the summed experience through the usual level calculation; the
    // piece and the materials stay unchanged.
    const ChargedAncientSkill fed(skills.front().id, skills.front().level, 0,
                                  static_cast<int32_t>(std::min<int64_t>(exp, std::numeric_limits<int32_t>::max())),
                                  piece.Rarity());
    return GetAncientSkillLevelProgress(enhancement, fed, GetMaxSkillPowerLevel(config, piece));
}

std::string AncientUtils::GetAIName(const AncientEquipmentConfig& config, int32_t skillId) {
    // Reads level 1 whatever level the skill has, so one skill keeps one action name. A row named
    // "Fire Ball" gives "ANCIENT_FireBall".
    const auto* row = GetActiveSkillStat(config, skillId, 1);
    if (row == nullptr) return "";
    std::string name = row->name;
    std::erase(name, ' ');
    return "ANCIENT_" + name;
}

std::vector<std::string> AncientUtils::GetAINames(const AncientEquipmentConfig& config) {
    std::vector<std::string> names{"ANCIENT_ITEM_DEFAULT"};
    // A skill without a row still adds an empty string, so positions stay fixed: the default is at
    // 0, 7000 at 1 and 7003 at 4.
    for (int32_t skillId = kFirstAiSkill; skillId <= kLastAiSkill; ++skillId) names.push_back(GetAIName(config, skillId));
    return names;
}

// The pointers lead to the inventory's own records, so changes through them reach the hero. As
// skipped slots leave no gap, a position in the result does not tell the slot unless both are
// filled.
std::vector<userdata::EquipmentCollectData*> AncientUtils::GetEquippedAncients(userdata::MainCharacterData& hero) {
    userdata::InventoryData* inventory = hero.GetInventoryData();
    if (inventory == nullptr) return {};
    std::vector<userdata::EquipmentCollectData*> relics;
    for (const SlotType slot : AncientSlotTypes()) {
        const int32_t collectId = WornIn(hero, slot);
        if (collectId < 0) continue;
        if (auto* relic = inventory->GetEquipmentCollectData(collectId)) relics.push_back(relic);
    }
    return relics;
}

std::vector<ChargedAncientSkill> AncientUtils::GetListAncientSkillEquipped(userdata::MainCharacterData& hero) {
    std::vector<ChargedAncientSkill> skills;
    for (const userdata::EquipmentCollectData* relic : GetEquippedAncients(hero)) {
        for (const ChargedAncientSkill& skill : EquipmentSkills::GetAncientSkillsWithCharge(*relic)) {
            // Compares ids only, so a repeated skill keeps the level and experience of its first
            // appearance. If SLOT_1 gives 7001 and SLOT_2 gives 7001 and 7003, the list is 7001
            // from SLOT_1, then 7003.
            const bool listed = std::any_of(skills.begin(), skills.end(),
                                            [&](const ChargedAncientSkill& other) { return other.id == skill.id; });
            if (!listed) skills.push_back(skill);
        }
    }
    return skills;
}

std::vector<SlotType> AncientUtils::GetEmptyAncientSlot(const userdata::MainCharacterData& hero) {
    std::vector<SlotType> empty;
    for (const SlotType slot : AncientSlotTypes())
        if (WornIn(hero, slot) < 0) empty.push_back(slot);
    return empty;
}

bool AncientUtils::IsSameAncientSkill(const userdata::EquipmentCollectData* a, const userdata::EquipmentCollectData* b) {
    if (a == nullptr || b == nullptr || !IsRelic(*a) || !IsRelic(*b)) return false;
    return a->configId.AncientSkillId() == b->configId.AncientSkillId();
}

void AncientUtils::ValidateAncientSkill(userdata::EquipmentConfigId& configId) {
    const int32_t skillId = configId.AncientSkillId();
    // The test for a negative id sends a relic without skills on to the repair even if its visual
    // id is negative as well. A relic with skill 7001 and visual id 7003 ends up with 7003; one
    // that already matches is left alone.
    if (skillId >= 0 && skillId == configId.visualId) return;
    configId.SetAncientSkillId(configId.visualId);
}

void AncientUtils::ValidateAncientSkills(userdata::MainCharacterData& hero) {
    userdata::InventoryData* inventory = hero.GetInventoryData();
    if (inventory == nullptr) return;
    // The loop binds by reference because a repair made on a copy would be lost.
    for (auto&& [key, piece] : inventory->equipmentCollectDatas)
        if (IsRelic(piece)) ValidateAncientSkill(piece.configId);
}

// Belongs after ValidateAncientSkills: that repair can change skill ids and so give two worn
// relics the same skill.
void AncientUtils::ValidateAncientSlot(userdata::MainCharacterData& hero) {
    const std::vector<userdata::EquipmentCollectData*> relics = GetEquippedAncients(hero);
    // Two entries mean that both slots resolved to a piece, so relics[0] is from SLOT_1 and
    // relics[1] from SLOT_2. It also means the worn record exists, so the call below needs no null
    // check.
    if (relics.size() != 2 || !IsSameAncientSkill(relics[0], relics[1])) return;
    hero.GetCharacterEquippedEquipmentData()->UnEquipEquipment(EquipmentType::ANCIENT, SlotType::SLOT_2);
}

std::vector<const userdata::EquipmentCollectData*> AncientUtils::GetListAncientToFillInEquipped(
    userdata::MainCharacterData& hero, const EquipmentConfig& equipmentConfig,
    const AwakenEquipmentConfig& awakenConfig) {
    const userdata::InventoryData* inventory = hero.GetInventoryData();
    if (inventory == nullptr) return {};
    // One entry per empty slot, in slot order; its candidate starts absent.
    std::vector<const userdata::EquipmentCollectData*> candidates;
    std::vector<const userdata::EquipmentCollectData*> worn;
    for (const SlotType slot : AncientSlotTypes()) {
        const int32_t collectId = WornIn(hero, slot);
        // An id that the inventory lacks lands in neither list: its slot is not offered for
        // filling, and it blocks no skill.
        if (collectId < 0) {
            candidates.push_back(nullptr);
        } else if (const auto* piece = inventory->GetEquipmentCollectData(collectId)) {
            worn.push_back(piece);
        }
    }
    if (candidates.empty()) return {};
    for (const auto& [key, piece] : inventory->equipmentCollectDatas) {
        if (!IsRelic(piece)) continue;
        const userdata::EquipmentCollectData* candidate = &piece;
        // Gives false for a null entry, so candidates not yet filled never count as a clash.
        const auto sameSkill = [candidate](const userdata::EquipmentCollectData* other) {
            return IsSameAncientSkill(other, candidate);
        };
        // This also drops the worn relics themselves, since each has the same skill as itself; no
        // comparison of collect ids is needed.
        if (std::any_of(worn.begin(), worn.end(), sameSkill)) continue;
        if (WornByAPet(*inventory, piece.collectID)) continue;
        for (std::size_t entry = 0; entry < candidates.size(); ++entry) {
            if (!EquipmentTools::IsEquipmentStronger(candidates[entry], &piece, equipmentConfig, awakenConfig)) continue;
            bool elsewhere = false;
            // The entry being replaced is left out of the check, so a stronger relic may take the
            // place of a weaker one with the same skill, while the same skill in another entry
            // rules it out.
            for (std::size_t other = 0; other < candidates.size(); ++other)
                if (other != entry && sameSkill(candidates[other])) elsewhere = true;
            if (elsewhere) continue;
            candidates[entry] = &piece;
            // Without this stop one relic could go on to be tried for the second slot as well.
            break;
        }
    }
    // Entries that no relic filled are removed, so the result can be shorter than the list of
    // empty slots, down to nothing.
    std::erase(candidates, nullptr);
    return candidates;
}

}  // namespace config
