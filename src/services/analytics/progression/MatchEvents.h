#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "config/enums/BattleMode.h"
#include "config/heroes/CharacterName.h"
#include "services/analytics/DurationMetric.h"

namespace services {

class BaseData;
class PlayerProgressionData;
class Sender;

// How a new hero was unlocked.
enum class CharacterCreationSource : int32_t { Free = 0, LevelRequired = 1, Paid = 2 };

// The events every battle mode shares, the hero's growth, and the
// frame-rate report of a battle.
namespace PlayerProgressions {

// "progress_start_match": the snake base bag, the mode, the arena label and
// the arena season.
void SendStartMatch(Sender& sender, const PlayerProgressionData& data, config::BattleMode battleMode,
                    const std::string& arena, int32_t season);
// "shop_first_match_after_purchased", the first match after a store
// purchase.
void SendFirstMatchAfterPurchased(Sender& sender, const PlayerProgressionData& data, config::BattleMode battleMode,
                                  const std::string& arena);

// "progress_end_match", timed from the match's start.
class EndMatch final : public DurationMetric {
public:
    EndMatch(Sender& sender, std::shared_ptr<const PlayerProgressionData> playerProgressionData,
             config::BattleMode battleMode, std::string arena, int32_t season)
        : sender(&sender), playerProgressionData(std::move(playerProgressionData)), battleMode(battleMode),
          arena(std::move(arena)), season(season) {}

    bool IsLose = false;

private:
    std::string_view ClassName() const override { return "EndMatch"; }
    void OnSend(double duration) override;

    Sender* sender;
    std::shared_ptr<const PlayerProgressionData> playerProgressionData;
    config::BattleMode battleMode;
    std::string arena;
    int32_t season;
};

// "PlayerProgression.LevelUp" and "progress_level_up" with the experience
// gained and the node's value as the source.
void SendLevelUp(Sender& sender, const PlayerProgressionData& data, int32_t exp);
// "PlayerProgression.LevelUp.Detail": the rarities of the six worn pieces.
struct WornRarities {
    std::string weapon, helmet, chest, pant, amulet, ring;
};
void SendLevelUpDetail(Sender& sender, const BaseData& baseData, const WornRarities& rarities);
// "PlayerProgression.CreateHero1stTime" to "...4thTime" by the number of
// heroes the account holds; any other count logs "Undefined metric name
// for CreateHero metric with count = {count}" and sends nothing.
void SendCreateHero(Sender& sender, config::CharacterName characterName, int32_t count,
                    CharacterCreationSource characterCreationSource);

}  // namespace PlayerProgressions

namespace Generals {

// "general_fps_tracking": the snake base bag and the battle's lowest and
// highest rate and its windows below 10 and below 20.
void SendFpsTracking(Sender& sender, const PlayerProgressionData& data, int32_t minFps, int32_t maxFps,
                     int32_t below10Fps, int32_t below20Fps);

}  // namespace Generals

}  // namespace services
