// The equipment rules about what a hero wears and how two pieces compare.

#include <cmath>
#include <string>

#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/drops/JsonEquipmentDropConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/equipment/EquipmentGenerationConfig.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/equipment/EquipmentTypeMethods.h"
#include "config/fighters/EquipmentSkills.h"
#include "config/fighters/PetUtilities.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/registry/MissingKeyError.h"
#include "core/DLog.h"
#include "helpers/EnumNames.h"
#include "userdata/MainCharacterData.h"

namespace config {
namespace {

using userdata::EquipmentCollectData;

// The piece's final main stat; its rolled main stat, logged, when the tables
// lack its enhance row, so that a sort over a broken piece still ends.
userdata::EquipmentStat FinalMainStat(const EquipmentCollectData& piece, const EquipmentConfig& equipmentConfig,
                                      const AwakenEquipmentConfig& awakenConfig) {
    // Only a missing table key falls back to the rolled stat; other exceptions still reach the
    // caller.
    try {
        return EquipmentTools::GetEquipmentMainStatFinal(piece.configId, piece.enhanceLevelObscuredInt,
                                                         piece.awakenExpObscured, equipmentConfig, awakenConfig);
    } catch (const MissingKeyError& error) {
        core::DLog::LogError(error.what());
        return piece.configId.MainStat;
    }
}

// The hero's worn record, read only; null for a hero without one.
const userdata::CharacterEquippedEquipmentData* WornRecord(const userdata::MainCharacterData& hero) {
    // The cast is there to call the getter through a const hero; the const return type keeps
    // callers from writing to the record.
    return const_cast<userdata::MainCharacterData&>(hero).GetCharacterEquippedEquipmentData();
}

// Null when the hero has no inventory, so a worn id can still lead to no piece.
const EquipmentCollectData* OwnedPiece(const userdata::MainCharacterData& hero, int32_t collectId) {
    const userdata::InventoryData* inventory = hero.GetInventoryData();
    return inventory ? inventory->GetEquipmentCollectData(collectId) : nullptr;
}

// The worn weapon's active skill that is exactly that row of the hero table
// and has weapon active-skill stats in the drop table; null without one.
const EquipmentSkillInfo* FindEnhancingWeaponSkill(const std::vector<EquipmentSkillInfo>& weaponSkills,
                                                   const CharacterActiveSkillStat& characterActiveSkillStat,
                                                   const HeroConfig& heroConfig,
                                                   const JsonEquipmentDropConfig& jsonEquipmentDropConfig) {
    for (const EquipmentSkillInfo& skill : weaponSkills) {
        // Rows are compared by address, not by value, so the caller must pass a reference to the
        // row held by this same heroConfig. A copy with equal fields would not match.
        if (heroConfig.GetCharacterActiveSkillStat(skill.skillId) != &characterActiveSkillStat) continue;
        // The result points into weaponSkills, so that vector has to outlive every use of it.
        if (jsonEquipmentDropConfig.FindWeaponActiveSkillStats(skill) != nullptr) return &skill;
    }
    return nullptr;
}

}  // namespace

// Categories other than weapon, armor and accessory give NONE instead of failing.
av::UISfx EquipmentTools::GetSfxEquipEquipment(EquipmentCategory category) {
    switch (category) {
        case EquipmentCategory::WEAPON: return av::UISfx::EQUIP_WEAPON;
        case EquipmentCategory::ARMOR: return av::UISfx::EQUIP_ARMOR;
        case EquipmentCategory::ACCESSORY: return av::UISfx::EQUIP_ACCESSORY;
        default: return av::UISfx::NONE;
    }
}

av::UISfx EquipmentTools::GetSfxUnEquipEquipment(EquipmentCategory category) {
    switch (category) {
        case EquipmentCategory::WEAPON: return av::UISfx::UNEQUIP_WEAPON;
        case EquipmentCategory::ARMOR: return av::UISfx::UNEQUIP_ARMOR;
        case EquipmentCategory::ACCESSORY: return av::UISfx::UNEQUIP_ACCESSORY;
        default: return av::UISfx::NONE;
    }
}

// Goes from type and slot to the worn collect id, then from that id to the owned piece. Null comes
// back when the hero has no worn record, the slot has no entry or the inventory lacks the piece.
const EquipmentCollectData* EquipmentTools::GetEquipmentEquippedInSlot(const userdata::MainCharacterData& mainCharacterData,
                                                                       EquipmentType type, SlotType slotType) {
    // Ancient pieces are looked up under a numbered slot, so DEFAULT is turned into SLOT_1 before
    // the key is built. An explicit slot is used as given.
    if (slotType == SlotType::DEFAULT && EquipmentTypeMethods::IsAncient(type)) slotType = SlotType::SLOT_1;
    const auto* worn = WornRecord(mainCharacterData);
    if (worn == nullptr) return nullptr;
    const int32_t* collectId =
        worn->equippedEquipmentData.Find(userdata::CharacterEquippedEquipmentData::ParseToKey(type, slotType));
    return collectId ? OwnedPiece(mainCharacterData, *collectId) : nullptr;
}

bool EquipmentTools::IsEquippedEquipment(const userdata::MainCharacterData& mainCharacterData,
                                         int32_t equipmentCollectId) {
    // Negative ids are answered here, before either the hero's record or the pets are asked.
    if (equipmentCollectId < 0) return false;
    const auto* worn = WornRecord(mainCharacterData);
    if (worn != nullptr && worn->IsEquippedEquipment(equipmentCollectId)) return true;
    // Pieces on pets count as equipped too, and this is asked even when the hero has no worn
    // record.
    return PetUtilities::IsEquippedEquipment(mainCharacterData, equipmentCollectId);
}

bool EquipmentTools::GetEquipmentVisualInfo(const userdata::MainCharacterData& mainCharacterData,
                                            EquipmentType equipmentType, bool checkEnableVisual, int32_t& visualId,
                                            Rarity& rarity) {
    // Both outputs are reset first, so every false return leaves 0 and COMMON and no value from an
    // earlier call.
    visualId = 0;
    rarity = Rarity::COMMON;
    const EquipmentCollectData* piece = GetEquipmentEquippedInSlot(mainCharacterData, equipmentType, SlotType::DEFAULT);
    if (piece == nullptr) return false;
    // The record needs no null test here: a piece was found above, and that is only possible
    // through an existing record.
    if (checkEnableVisual && !WornRecord(mainCharacterData)->IsEnableVisual(equipmentType)) return false;
    visualId = piece->configId.visualId;
    rarity = piece->configId.Rarity;
    return true;
}

bool EquipmentTools::GetCosmeticWingVisualId(const userdata::MainCharacterData& mainCharacterData, int32_t& visualId,
                                             Rarity& rarity) {
    // Passing false skips the visibility check, so the wing is reported even when its visual is
    // switched off.
    return GetEquipmentVisualInfo(mainCharacterData, EquipmentType::COSMETIC_WING, false, visualId, rarity);
}

// Tells whether target should replace current, judged by the final main stat and then by the
// number of rolled stats. A missing current piece loses at once, and a piece never beats itself.
bool EquipmentTools::IsEquipmentStronger(const EquipmentCollectData* current, const EquipmentCollectData* target,
                                         const EquipmentConfig& equipmentConfig,
                                         const AwakenEquipmentConfig& awakenConfig) {
    if (current == nullptr) return true;
    if (target == nullptr || current->collectID == target->collectID) return false;
    const float currentValue = FinalMainStat(*current, equipmentConfig, awakenConfig).value;
    const float targetValue = FinalMainStat(*target, equipmentConfig, awakenConfig).value;
    // Whole parts are compared first, and the stat count matters only when they are equal. With
    // current 10.7, a target of 9.9 is refused here, while a target of 10.2 passes and still wins
    // if it has more stats. A target of 10.9 wins on the next line, whatever its stat count.
    if (std::trunc(targetValue) < std::trunc(currentValue)) return false;
    if (targetValue > currentValue) return true;
    return target->configId.Stats.size() > current->configId.Stats.size();
}

// Returns at most one piece for each type that is not ancient: the worn one, or the piece from the
// inventory that beat it. The worn piece is therefore in the list when nothing is stronger, and
// types without any piece are left out.
std::vector<EquipmentCollectData> EquipmentTools::GetListequipmentStrongerThanCurrentEquippedEquipment(
    const userdata::MainCharacterData& mainCharacter, const EquipmentConfig& equipmentConfig,
    const AwakenEquipmentConfig& awakenConfig) {
    // The best piece so far for one type. It starts as the worn piece, or null when the slot is
    // empty, and null loses to the first candidate.
    struct Best {
        EquipmentType type;
        const EquipmentCollectData* piece;
    };
    std::vector<Best> bests;
    for (const auto& member : helpers::EnumMembers<EquipmentType>())
        if (!EquipmentTypeMethods::IsAncient(member.value))
            bests.push_back({member.value, GetEquipmentEquippedInSlot(mainCharacter, member.value, SlotType::DEFAULT)});

    if (const userdata::InventoryData* inventory = mainCharacter.GetInventoryData()) {
        for (const auto& [key, piece] : inventory->equipmentCollectDatas) {
            for (Best& best : bests) {
                if (best.type != piece.configId.EquipmentType) continue;
                // Pieces worn by pets are passed over, so the result never suggests taking one
                // from a pet. The check comes first and also spares the stat lookup.
                if (!PetUtilities::IsEquippedEquipment(mainCharacter, piece.collectID) &&
                    IsEquipmentStronger(best.piece, &piece, equipmentConfig, awakenConfig))
                    best.piece = &piece;
                // Once the entry for the piece's type is found, the others need no look. Ancient
                // pieces match no entry and fall through the loop.
                break;
            }
        }
    }
    // The candidates are pointers into the hero's inventory; copying them here gives the caller a
    // list that does not depend on it.
    std::vector<EquipmentCollectData> picks;
    for (const Best& best : bests)
        if (best.piece != nullptr) picks.push_back(*best.piece);
    return picks;
}

// The lines hold the sub stats with awakening applied, each with a difference of 0 until a
// comparison fills it in. No piece gives no lines.
std::vector<ShowSubStatParameter> EquipmentTools::GetnerateShowSubStatParameters(
    const EquipmentCollectData* collectData, const AwakenEquipmentConfig& awakenConfig) {
    std::vector<ShowSubStatParameter> lines;
    if (collectData == nullptr) return lines;
    for (const userdata::EquipmentStat& stat :
         GetEquipmentSubStatsAwaken(collectData->configId, collectData->awakenExpObscured, awakenConfig))
        lines.push_back({stat.type, stat.value, 0});
    return lines;
}

// An empty optional means there is no piece, which callers can tell apart from a main stat of 0. A
// piece whose enhance row is missing still gives a line, with its rolled value.
std::optional<ShowSubStatParameter> EquipmentTools::GenerateMainStatParameter(const EquipmentCollectData* collectData,
                                                                              const EquipmentConfig& equipmentConfig,
                                                                              const AwakenEquipmentConfig& awakenConfig) {
    if (collectData == nullptr) return std::nullopt;
    const userdata::EquipmentStat main = FinalMainStat(*collectData, equipmentConfig, awakenConfig);
    return ShowSubStatParameter{main.type, main.value, 0};
}

// Puts a on the left and b on the right, and writes differences on the right lines only, as right
// minus left. A left value of 120 against a right value of 150 gives 30, so a positive number
// means b is higher.
ComparerItemResult EquipmentTools::ComparerTwoEquipment(const EquipmentCollectData* a, const EquipmentCollectData* b,
                                                        const EquipmentConfig& equipmentConfig,
                                                        const AwakenEquipmentConfig& awakenConfig) {
    ComparerItemResult result;
    const auto leftMain = GenerateMainStatParameter(a, equipmentConfig, awakenConfig);
    const auto rightMain = GenerateMainStatParameter(b, equipmentConfig, awakenConfig);
    if (leftMain) result.leftMainLines.push_back(*leftMain);
    if (rightMain) {
        result.rightMainLines.push_back(*rightMain);
        // Values of different stat types cannot be subtracted, so the main line then keeps its 0.
        if (leftMain && leftMain->type == rightMain->type)
            SetComparerResult(0, result.rightMainLines, rightMain->value - leftMain->value);
    }
    result.leftSubLines = GetnerateShowSubStatParameters(a, awakenConfig);
    result.rightSubLines = GetnerateShowSubStatParameters(b, awakenConfig);
    // With one side missing, the lines of the other are still returned, without differences.
    if (a == nullptr || b == nullptr) return result;
    for (size_t index = 0; index < result.rightSubLines.size(); ++index) {
        const ShowSubStatParameter& right = result.rightSubLines[index];
        for (const ShowSubStatParameter& left : result.leftSubLines) {
            // Sub stats are matched by type, not by position, and the first left line of that type
            // counts. A stat that only the right piece has keeps its 0 and is not shown as a gain.
            if (left.type != right.type) continue;
            // Only a field of an existing line is changed, so the reference to the right line
            // stays valid.
            SetComparerResult(static_cast<int32_t>(index), result.rightSubLines, right.value - left.value);
            break;
        }
    }
    return result;
}

void EquipmentTools::SetComparerResult(int32_t index, std::vector<ShowSubStatParameter>& parameters, float diff) {
    // An index outside the list is ignored. The sign is tested before the cast, because a negative
    // index would become a huge size_t.
    if (index >= 0 && static_cast<size_t>(index) < parameters.size()) parameters[index].comparerDiff = diff;
}

// Reads the worn weapon on each call, so the result follows a weapon change. An empty list means
// no weapon or no active skills.
std::vector<EquipmentSkillInfo> EquipmentTools::GetWeaponEquipmentActiveSkillInfo(
    const userdata::MainCharacterData& mainCharacterData) {
    const EquipmentCollectData* weapon =
        GetEquipmentEquippedInSlot(mainCharacterData, EquipmentType::WEAPON, SlotType::DEFAULT);
    return weapon ? EquipmentSkills::GetAllActiveSkillsInfo(weapon->configId) : std::vector<EquipmentSkillInfo>{};
}

bool EquipmentTools::IsEnhancedSkill(const CharacterActiveSkillStat& characterActiveSkillStat,
                                     const userdata::MainCharacterData& mainCharacterData, const HeroConfig& heroConfig,
                                     const JsonEquipmentDropConfig& jsonEquipmentDropConfig) {
    // The list is kept in a local because the search returns a pointer into it.
    const std::vector<EquipmentSkillInfo> weaponSkills = GetWeaponEquipmentActiveSkillInfo(mainCharacterData);
    return FindEnhancingWeaponSkill(weaponSkills, characterActiveSkillStat, heroConfig, jsonEquipmentDropConfig) !=
           nullptr;
}

// Does the same search as IsEnhancedSkill, but fetches the tables itself and hands out the
// matching weapon skill. The output is written only on success.
bool EquipmentTools::GetEquipmentSkilInfoWithSkill(const userdata::MainCharacterData& mainCharacterData,
                                                   const CharacterActiveSkillStat& characterActiveSkillStat,
                                                   ConfigManager& configManager,
                                                   EquipmentSkillInfo& equipmentSkillInfo) {
    const auto heroConfig = configManager.GetConfig<HeroConfig>();
    // The drop table is chosen by the hero's groupId and subId, so heroes of different groups may
    // get different answers for the same skill.
    const auto dropConfig = EquipmentGenerationConfig::GetEquipmentGenerationConfig(
        configManager, mainCharacterData.groupId, mainCharacterData.subId);
    if (!heroConfig || !dropConfig) return false;
    const std::vector<EquipmentSkillInfo> weaponSkills = GetWeaponEquipmentActiveSkillInfo(mainCharacterData);
    const EquipmentSkillInfo* found =
        FindEnhancingWeaponSkill(weaponSkills, characterActiveSkillStat, *heroConfig, *dropConfig);
    if (found == nullptr) return false;
    // Copied out because the found entry lives in the local list, which ends with this call.
    equipmentSkillInfo = *found;
    return true;
}

}  // namespace config
