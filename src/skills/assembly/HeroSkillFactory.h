#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/enums/BattleMode.h"
#include "skills/assembly/DefaultSkillFactory.h"

namespace config {
class AncientEnhancementConfig;
class AncientEquipmentConfig;
class HeroData;
class JsonEquipmentDropConfig;
}  // namespace config

namespace userdata {
class SkillEquippedData;
struct PassiveSkill;
}  // namespace userdata

namespace skills {

// The skill factory of a hero: the player's hero and the computer-driven
// hero copies of arena and raid. It builds skills as the plain factory does,
// with the numbers of the hero's progression: weapon passives (skill numbers
// 500 to 599) from the weapons the hero carries, relic skills (7000 to 7999)
// from the relic tables at the enhanced level of the hero's relic, all other
// skills from the hero table, adjusted by skill runes, signature-skill values and the skill
// power of the equipment. Only combo attacks are sped up by attack speed.
// The services' hero table (hc), attack component and skill records are
// required; hd is set to the hero data given here.
class HeroSkillFactory final : public DefaultSkillFactory {
public:
    // What the hero adds to the factory's services; all outlive the factory.
    struct HeroSources {
        // The hero's skill loadout and runes.
        userdata::SkillEquippedData* characterSkillData = nullptr;
        config::HeroData* heroData = nullptr;
        // The equipment table with the weapon passives' stats.
        std::shared_ptr<const config::JsonEquipmentDropConfig> jedc;
        // The mode of the running battle, from the battle's context.
        config::BattleMode battleMode = config::BattleMode::Adventure;
        // The relic tables: the relic skills' stats by level, and the
        // experience sheets their enhanced levels are read from.
        std::shared_ptr<const config::AncientEquipmentConfig> ancientConfig;
        std::shared_ptr<const config::AncientEnhancementConfig> ancientEnhancement;
    };

    // Weapon passive numbers.
    static constexpr int32_t kFirstWeaponPassive = 500;
    static constexpr int32_t kLastWeaponPassive = 599;
    HeroSkillFactory(Services services, HeroSources hero);

    // The plain factory's attack-speed bonus for the hero's combo attacks, 0
    // for every other skill.
    float BonusTimeScale(const SkillConfig& skillConfig) override;
    float AdjustScalePower(const config::SkillConfigId& sci, float origin) override;
    std::shared_ptr<const ModifierStatsAdjustment> ConstructModifierStatsAdjustment(
        const config::SkillConfigId& sci) override;
    // A signature skill keeps its power; the others add the hero's current
    // skill damage.
    float AdjustSkillPower(const config::SkillConfigId& sci, float origin) override;
    config::AdvancedSkillStats GetSkillStats(const std::string& skillId) override;
    // The record whose skillStatsId is the id; fails with "Cannot find skill
    // config for skill stats id of '<id>'".
    std::shared_ptr<const SkillConfig> FindSkillConfig(const std::string& skillId) override;

    // The scale power a hero skill has in the daily challenge, where the mode
    // overrides it; none for the others.
    static std::optional<double> DailyChallengeScalePower(int32_t groupId, int32_t skillNumber);
    // The level a weapon passive is built at: the highest level among the
    // hero's weapon passives of that name, at least 1.
    static int32_t WeaponPassiveLevel(const std::vector<userdata::PassiveSkill>& fromWeapons,
                                      const std::string& name);

private:
    config::AdvancedSkillStats WeaponPassiveStats(int32_t groupId, int32_t subId, int32_t skillNumber);
    // Fails with "No ancient skill stat for '{0}' at level {1}" when the
    // relic table has no row for the hero's relic.
    config::AdvancedSkillStats AncientStats(int32_t skillNumber);
    config::AdvancedSkillStats HeroTableStats(int32_t groupId, int32_t subId, int32_t skillNumber);
    const config::HeroConfig& Heroes() const;

    HeroSources hero;
    // The hero table's list of the hero's combo skill ids, looked up at the
    // first use that finds them.
    const std::vector<std::string>* combos = nullptr;
};

}  // namespace skills
