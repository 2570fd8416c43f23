#include "features/equipment/UserDataUtils.h"

#include <fmt/format.h>

#include <exception>

#include "config/economy/WorldMapUtils.h"
#include "config/economy/roster/CharacterSelectionConfig.h"
#include "config/fighters/HeroData.h"
#include "config/heroes/CharacterInitData.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/HeroLevelStats.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/registry/ConfigManager.h"
#include "config/stats/EntityAbilities.h"
#include "core/DLog.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "features/arena/PowerCalculator.h"
#include "features/equipment/HeroWornEquipment.h"
#include "helpers/CharacterCreationContext.h"
#include "helpers/EnumNames.h"
#include "helpers/TimeUtils.h"
#include "userdata/MainCharacterData.h"
#include "userdata/RewardReason.h"
#include "userdata/SkillEquippedData.h"
#include "userdata/UserData.h"

namespace app {

namespace {

const config::CharacterInitData* StartingDataOf(const config::CharacterSelectionConfig& selection, int32_t groupId,
                                                int32_t subId, helpers::CharacterCreationContext context) {
    switch (context) {
        case helpers::CharacterCreationContext::Demo: return selection.GetCharacterInitDemoData(groupId, subId);
        case helpers::CharacterCreationContext::Paid: return selection.GetCharacterInitPaidData(groupId, subId);
        case helpers::CharacterCreationContext::Free: break;
    }
    return selection.GetCharacterInitData(groupId, subId);
}

// The experience that reaches the level on the hero's curve; the curve's
// last row for a level beyond it, nothing without a curve.
void SetStartingLevel(userdata::MainCharacterData& hero, int32_t level, const config::HeroConfig& heroes) {
    const auto* curve = heroes.GetListUserExp(hero.groupId, hero.subId);
    if (curve == nullptr || curve->empty()) return;
    const config::HeroLevelStats* reached = curve->front();
    for (const config::HeroLevelStats* row : *curve) {
        if (row->level <= level) reached = row;
    }
    hero.UpdateNewExpFormala(reached->expNeededToReachLevel);
}

}  // namespace

std::unique_ptr<userdata::MainCharacterData> UserDataUtils::CreateCharacter(int32_t groupId, int32_t subId,
                                                                            helpers::CharacterCreationContext context,
                                                                            config::ConfigManager& configs) {
    const auto selection = configs.GetConfig<config::CharacterSelectionConfig>();
    const config::CharacterInitData* start = selection ? StartingDataOf(*selection, groupId, subId, context) : nullptr;
    if (start == nullptr) {
        core::DLog::LogError(fmt::format("No {0} starting data for hero {1}_{2}: no hero created",
                                         helpers::EnumToString(context), groupId, subId));
        return nullptr;
    }
    auto hero = std::make_unique<userdata::MainCharacterData>();
    hero->groupId = groupId;
    hero->subId = subId;
    hero->AddSoul(start->soul, "CharacterInit", userdata::RewardReason::CharacterInit2);
    hero->AddCrystal(start->crystal, "CharacterInit", userdata::RewardReason::CharacterInit2);
    hero->SetWorldMapData(config::WorldMapUtils::CreateWorldMapData(configs));
    hero->SetTimeCreateCharacter(helpers::TimeUtils::CurrentTimeInSecond());
    hero->GetPreset(userdata::Preset::PVE).Init();
    if (const auto heroes = configs.GetConfig<config::HeroConfig>()) {
        SetStartingLevel(*hero, start->level, *heroes);
        config::SkillDataUtils::GenerateSkillDataInit(*start, *hero, userdata::Preset::PVE, *heroes);
    } else {
        core::DLog::LogError(fmt::format("Hero {0}_{1} starts without level or skills: there is no hero table", groupId, subId));
    }
    return hero;
}

userdata::MainCharacterData* UserDataUtils::CreateCharacter(userdata::UserData& userData, int32_t groupId,
                                                            int32_t subId, helpers::CharacterCreationContext context,
                                                            config::ConfigManager& configs) {
    std::unique_ptr<userdata::MainCharacterData> hero = CreateCharacter(groupId, subId, context, configs);
    return hero ? &userData.AddCharacter(std::move(hero)) : nullptr;
}

std::shared_ptr<config::HeroData> UserDataUtils::GenerateHeroDataWithEquipment(userdata::MainCharacterData& hero,
                                                                               int32_t level,
                                                                               dungeon::HeroProgress& progress) {
    std::shared_ptr<config::HeroData> data = progress.GenerateHeroData(hero, level);
    if (data == nullptr) return nullptr;
    data->SetListEquipment(features::HeroWornEquipment::Of(hero));
    data->SetMasteryData(hero.GetMasteryData());
    return data;
}

int32_t UserDataUtils::GetCharacterTotalPower(userdata::MainCharacterData& hero, dungeon::HeroProgress& progress) {
    try {
        const auto data = GenerateHeroDataWithEquipment(hero, progress.Level(hero), progress);
        if (data == nullptr) {
            core::DLog::LogError(fmt::format("No fighter data for hero group {0}: its power is 0", hero.groupId));
            return 0;
        }
        const std::unique_ptr<config::EntityAbilities> stats = data->GetTotalStats();
        return features::PowerCalculator::Of(*stats).Calculate();
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The power of hero group {0} cannot be made: {1}", hero.groupId, failure.what()));
        return 0;
    }
}

}  // namespace app
