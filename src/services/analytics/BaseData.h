#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/heroes/CharacterName.h"

namespace config {
class HeroConfig;
}

namespace userdata {
class MainCharacterData;
}

namespace services {

// The hero values most events carry, read from the hero's record when asked.
// The level comes from the hero table's experience curve (1 without a
// table); the version from the application's version text.
class BaseData {
public:
    BaseData(const userdata::MainCharacterData& hero, std::shared_ptr<const config::HeroConfig> heroes,
             std::string applicationVersion);
    // Over the tables and version of the running game.
    static BaseData OfRunningGame(const userdata::MainCharacterData& hero);
    virtual ~BaseData() = default;

    // "Level_" and the level.
    virtual std::string LevelString() const;
    // The whole part of the hero's level progress.
    virtual int32_t Level() const;

    config::CharacterName CharacterName() const;
    // "Version_" and the application version.
    std::string Version() const;
    // The hero's group, sub-id and record id joined by "_".
    std::string CharacterId() const;
    // Total time played, whole seconds.
    int32_t PlayingTime() const;

    const userdata::MainCharacterData& Hero() const { return *hero_; }

private:
    const userdata::MainCharacterData* hero_;
    std::shared_ptr<const config::HeroConfig> heroes_;
    std::string applicationVersion_;
};

// The hero's values at a given level: LevelString names that level; Level
// stays the record's.
class LevelUpBaseData final : public BaseData {
public:
    LevelUpBaseData(BaseData baseData, int32_t level) : BaseData(std::move(baseData)), level_(level) {}

    std::string LevelString() const override;

private:
    int32_t level_;
};

}  // namespace services
