#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/standins/StandIns.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "ui/ports/HeroRosterPort.h"

namespace config {
class ConfigManager;
}

namespace app {

class CharacterLevelUpCacheData;

// The hero's level and fighter data until the roster lands: the level is the
// highest of the hero's level table whose experience the hero has reached;
// the fighter data carries no equipment, pet or mastery yet.
class StandInHeroProgress final : public dungeon::HeroProgress {
public:
    explicit StandInHeroProgress(ConfigSource configManager) : configManager(std::move(configManager)) {}

    int32_t Level(const userdata::MainCharacterData& mainCharacterData) override;
    std::shared_ptr<config::HeroData> GenerateHeroData(const userdata::MainCharacterData& mainCharacterData,
                                                       int32_t level) override;

private:
    ConfigSource configManager;
};

// Skill points join the hero's earned points; with no skill-unlock table
// yet, no skill is slotted, announced or newly unlocked; the level range
// goes to the level-up cache. The hub reads, from the hero's records, the
// skill points earned by level, bonus and purchase (none spent yet); the
// first four hero codes can be chosen, and the account's heroes are the
// current one.
class StandInHeroRoster final : public ui::HeroRosterPort {
public:
    StandInHeroRoster(CurrentHeroSource hero, std::shared_ptr<CharacterLevelUpCacheData> levelUps)
        : hero(std::move(hero)), levelUps(std::move(levelUps)) {}

    void AddCharacterSkillPoint(int32_t value, userdata::RewardReason reason) override;
    void AutoGenerateActiveSkillEquipped(userdata::MainCharacterData&) override {}
    std::vector<std::string> GetNewSkillUnlocked(userdata::MainCharacterData&, int32_t, int32_t) override { return {}; }
    void AddNewSkillNotice(std::vector<std::string> skills) override;
    void RecordLevelUp(int32_t levelBefore, int32_t levelAfter) override;

    userdata::MainCharacterData* GetMainCharacterData() override { return hero ? hero() : nullptr; }
    int32_t GetSkillPointRemaining(userdata::MainCharacterData& hero, int32_t preset) override;
    int32_t GetSkillPointTotal(userdata::MainCharacterData& hero) override;
    bool HasNewUnlockedSkills(int32_t) override { return false; }
    bool IsCharacterAvailable(std::string_view code) override;
    bool AccountHasHeroOfGroup(int32_t groupId) override;

private:
    CurrentHeroSource hero;
    std::shared_ptr<CharacterLevelUpCacheData> levelUps;
};

// Binds the hero roster's stand-ins: the battle's hero progress and skill
// and hero-selection screens, and the game layer's roster (over the
// level-up cache, when bound).
void BindStandInHeroRoster(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources);

}  // namespace app
