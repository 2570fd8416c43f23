#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/WinPlayState.h"

namespace config {
class ConfigManager;
}
namespace dungeon {
class HeroProgress;
}
namespace userdata {
class MainCharacterData;
}

namespace app {

// The application's experience and soul commands until the shell's land,
// with the level-up flag they keep. Experience is added to the current hero
// up to the experience of its level table's last row, and a level gained
// raises the flag; souls are added with their source and reason, and clear
// the play state's tombstone mark after that gain (the highest-souls
// record, the soul event and the quests' counters come with the shell).
// Both ask for the normal save, which the battle holds back until it
// forces one.
class StandInHeroGrowth final : public dungeon::CharacterLevelUpCacheData {
public:
    using HeroSource = std::function<userdata::MainCharacterData*()>;
    using ConfigSource = std::function<std::shared_ptr<config::ConfigManager>()>;

    StandInHeroGrowth(HeroSource hero, ConfigSource configManager, std::shared_ptr<dungeon::HeroProgress> progress,
                      std::shared_ptr<dungeon::WinPlayState> playState)
        : hero(std::move(hero)),
          configManager(std::move(configManager)),
          progress(std::move(progress)),
          playState(std::move(playState)) {}

    void AddCharacterExp(int32_t value);
    void AddCharacterSoul(int32_t value, dungeon::SoulChangeSources source, userdata::RewardReason reason);
    bool IsLevelUp() override { return levelUp; }
    void ResetLevelUp() { levelUp = false; }

private:
    // The experience of the last row of the hero's level table; none without
    // the table.
    int32_t MaxExp(const userdata::MainCharacterData& current) const;

    HeroSource hero;
    ConfigSource configManager;
    std::shared_ptr<dungeon::HeroProgress> progress;
    std::shared_ptr<dungeon::WinPlayState> playState;
    bool levelUp = false;
};

}  // namespace app
