/*
 * Answers what a reforge costs, whether it is allowed and how two pieces' skills differ. An
 * instance shares ownership of three tables and a generator, normally gathered by Of, and its
 * methods read from them; cloning and comparing are static and need none of them. A missing table
 * row is logged and becomes 0, which means free for a price but no reforge at all for a limit. An
 * instance keeps the generator it was built with, so one stored for long does not follow a change
 * in the play state.
 */
#include "features/crafting/ReforgeUtils.h"

#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "config/economy/drops/JsonEquipmentDropConfig.h"
#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/equipment/EquipmentSkillInfo.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/runes/ReforgeEquipmentDropLogic.h"
#include "config/economy/runes/RuneConfig.h"
#include "config/fighters/EquipmentSkills.h"
#include "config/registry/ConfigManager.h"
#include "config/registry/MissingKeyError.h"
#include "core/DLog.h"
#include "platform/json/Mapper.h"
#include "services/state/GameStaticData.h"
#include "services/state/PlayState.h"

namespace features {

ReforgeUtils::ReforgeUtils(std::shared_ptr<const config::RuneConfig> runeConfig,
                           std::shared_ptr<const config::EquipmentConfig> equipmentConfig,
                           std::shared_ptr<const config::AwakenEquipmentConfig> awakenConfig,
                           std::shared_ptr<config::AbsCharacterGenerateEquipmentLogic> generator)
    : runeConfig(std::move(runeConfig)),
      equipmentConfig(std::move(equipmentConfig)),
      awakenConfig(std::move(awakenConfig)),
      generator(std::move(generator)) {
    // The checks must go through this->: the parameters have the same names and are already moved
    // from, so testing them would find null every time.
    if (!this->runeConfig || !this->equipmentConfig || !this->awakenConfig || !this->generator) {
        throw std::invalid_argument("ReforgeUtils needs the rune and equipment tables and the hero's generator");
    }
}

std::optional<ReforgeUtils> ReforgeUtils::Of(config::ConfigManager& configs) {
    auto runes = configs.GetConfig<config::RuneConfig>();
    auto equipment = configs.GetConfig<config::EquipmentConfig>();
    auto awaken = configs.GetConfig<config::AwakenEquipmentConfig>();
    const auto playState = app::PlayState();
    auto generator = playState ? playState->GetCharacterGenerateEquipmentLogic() : nullptr;
    // The constructor throws on the same gaps, so testing first lets a caller get an empty
    // optional while the tables or the play state are not ready.
    if (!runes || !equipment || !awaken || !generator) return std::nullopt;
    return ReforgeUtils(std::move(runes), std::move(equipment), std::move(awaken), std::move(generator));
}

int32_t ReforgeUtils::GetReforgePrice(const userdata::EquipmentCollectData& equipment,
                                      userdata::RuneType runeType) const {
    try {
        const double constant = runeConfig->GetRunePriceConstant(runeType).reforgePriceConstant;
        // This must come before the division, which a constant of 0 would break.
        if (constant <= 0) return 0;
        const int32_t awakenLevel = config::EquipmentTools::GetAwakenLv(equipment, *awakenConfig);
        // The sell price is narrowed to float before it is divided as a double. Whole prices above
        // 16,777,216 can be rounded by this, so dropping the cast could change a price by one.
        const auto before = static_cast<float>(config::EquipmentTools::GetEquipmentSellPriceBeforeDivide(
            equipment.configId, equipment.enhanceLevelObscuredInt, awakenLevel, *equipmentConfig, *awakenConfig));
        // The cast cuts off the fraction: a sell price of 1000 and a constant of 300 give 3.
        return static_cast<int32_t>(static_cast<double>(before) / constant);
    } catch (const config::MissingKeyError& error) {
        core::DLog::LogError(error.what());
        return 0;
    }
}

int32_t ReforgeUtils::GetEquipmentMaxReforgeCount(config::Rarity rarity) const {
    try {
        return equipmentConfig->GetEquipmentReforgeConstant(rarity).maxReforge;
    } catch (const config::MissingKeyError& error) {
        core::DLog::LogError(error.what());
        // A limit of 0 makes RefusalOf answer "ALREADY_MAX_REFORGE" even for a piece that was
        // never reforged.
        return 0;
    }
}

bool ReforgeUtils::IsActiveSkillMaxLevel(const config::EquipmentSkillInfo& activeSkill) const {
    return config::ReforgeEquipmentDropLogic::IsActiveSkillMaxLevel(*generator->EquipmentDropConfig(), activeSkill);
}

bool ReforgeUtils::IsMaxAllSkill(const userdata::EquipmentConfigId& configId) const {
    for (const config::EquipmentSkillInfo& skill : config::EquipmentSkills::GetAllActiveSkillsInfo(configId))
        if (!IsActiveSkillMaxLevel(skill)) return false;
    return true;
}

const char* ReforgeUtils::RefusalOf(const userdata::EquipmentCollectData& equipment,
                                    userdata::RuneType runeType) const {
    const bool skillKind = runeType == userdata::RuneType::REFORGE_SKILL_TYPE ||
                           runeType == userdata::RuneType::REFORGE_SKILL_LEVEL;
    // The weapon test has to come first. A piece without active skills counts as fully levelled,
    // so a non-weapon of that sort would otherwise be told "ALREADY_MAX_SKILL".
    if (skillKind && equipment.configId.EquipmentType != config::EquipmentType::WEAPON) return "RUNE_ONLY_FOR_WEAPON";
    if (runeType == userdata::RuneType::REFORGE_SKILL_LEVEL && IsMaxAllSkill(equipment.configId))
        return "ALREADY_MAX_SKILL";
    // The count is of reforges already done: with a limit of 5, a count of 4 still passes and a
    // count of 5 is refused.
    if (equipment.reforgeCount >= GetEquipmentMaxReforgeCount(equipment.configId.Rarity)) return "ALREADY_MAX_REFORGE";
    return nullptr;
}

userdata::EquipmentCollectData ReforgeUtils::CloneEquipment(const userdata::EquipmentCollectData& equipmentCollectData) {
    return platform::json::DeepClone(equipmentCollectData);
}

std::vector<ShowDiffSkillParameter> ReforgeUtils::GenerateShowDiffSkillParameters(
    const userdata::EquipmentCollectData* equipmentCollectData) {
    std::vector<ShowDiffSkillParameter> lines;
    if (equipmentCollectData == nullptr) return lines;
    const auto& id = equipmentCollectData->configId;
    // A passive line is written in either case, so for a given piece the active skills start at
    // index 1.
    if (const auto passive = config::EquipmentSkills::GetPassiveSkillInfo(id))
        lines.emplace_back(passive->SkillType, passive->skillId, passive->lv, 0.0f);
    else
        lines.emplace_back(config::EquipmentSkillType::PassiveSkill, "null", 0, 0.0f);
    for (const config::EquipmentSkillInfo& skill : config::EquipmentSkills::GetAllActiveSkillsInfo(id))
        lines.emplace_back(skill.SkillType, skill.skillId, skill.lv, 0.0f);
    return lines;
}

ReforgeSkillComparerResult ReforgeUtils::CompareReforgedSkill(const userdata::EquipmentCollectData* a,
                                                              const userdata::EquipmentCollectData* b) {
    ReforgeSkillComparerResult result{GenerateShowDiffSkillParameters(a), GenerateShowDiffSkillParameters(b)};
    // With one piece absent there is nothing to compare with, so the other's lines keep a
    // difference of 0 and are not treated as new skills.
    if (a == nullptr || b == nullptr) return result;
    std::unordered_map<std::string, int32_t> leftLevels;
    // emplace keeps the first entry of an id, so if a skill is listed twice on the left, its first
    // level is the one compared.
    for (const ShowDiffSkillParameter& line : result.skillLeft) leftLevels.emplace(line.skillId, line.lv);
    for (ShowDiffSkillParameter& line : result.skillRight) {
        const auto left = leftLevels.find(line.skillId);
        // With A at 2 on the left, and A at 3 and B at 1 on the right, A gets +1 and B gets +1; a
        // drop from 4 to 3 gives -1. The "null" placeholder has level 0 and so always ends at 0.
        line.comparerDiff = static_cast<float>(left != leftLevels.end() ? line.lv - left->second : line.lv);
    }
    return result;
}

}  // namespace features
