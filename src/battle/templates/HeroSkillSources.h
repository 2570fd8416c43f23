#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/fighters/EquipmentSkills.h"

namespace config {
class AncientEnhancementConfig;
class AncientEquipmentConfig;
class ConfigManager;
class HeroConfig;
class HeroData;
class JsonEquipmentDropConfig;
}  // namespace config

namespace userdata {
class SkillEquippedData;
}

namespace battle {

class Animation;
class AttackComponent;

// What a hero's skill loadout is built from: who the hero is, its tables,
// its progression and loadout for the battle's mode, its relics and the
// fighter parts the timings are read from. Everything outlives the build.
struct HeroSkillSources {
    int32_t groupId = 0;
    int32_t subId = 0;
    int32_t level = 1;
    std::shared_ptr<config::ConfigManager> configManager;
    const config::HeroConfig* heroConfig = nullptr;
    config::HeroData* heroData = nullptr;
    // The loadout of the battle's mode: rune levels and equipped actives.
    userdata::SkillEquippedData* skillEquippedData = nullptr;
    // The equipped active skill numbers of the mode's preset, in loadout order.
    std::vector<int32_t> equippedActiveSkills;
    // The equipped relic skills, each once, in equipment order.
    std::vector<config::ChargedAncientSkill> equippedAncients;
    const config::AncientEquipmentConfig* ancientConfig = nullptr;
    const config::AncientEnhancementConfig* ancientEnhancement = nullptr;
    // The hero's equipment table, with the weapon passives' stats.
    const config::JsonEquipmentDropConfig* equipmentConfig = nullptr;
    const AttackComponent* attackComponent = nullptr;
    // The clip lengths the combo timings are read from.
    Animation* animation = nullptr;

    bool IsArcaneForm() const { return groupId == 3 && subId == 2; }
};

}  // namespace battle
