#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "features/arena/api/StatusCode.h"
#include "userdata/records/ArenaAndRaidRecords.h"

namespace battle {
class HUDConfig;
}
namespace platform::ui {
class Label;
class Sprite;
}  // namespace platform::ui
namespace userdata {
class MainCharacterData;
}

namespace features {

class HttpEndPoints;
class MainCharacterDataStorage;

// The arena's rules and lookups: the star ladder, rank ids, the names, icons
// and text styles of tiers, divisions and seasons, the error texts of the
// cloud functions, and the few online steps every arena screen shares.
class ArenaUtilities {
public:
    // Sprites of tiers, divisions and seasons are in this atlas.
    static constexpr const char* kIconAtlas = "IconAtlas";
    // Seasons share one name by four; after this many names they repeat.
    static constexpr int32_t kSeasonNames = 11;

    // The tier, division and lit stars of a star count.
    static void ParseFromRawStars(int64_t rawStars, int64_t& tier, int32_t& division, int32_t& star);
    static void ParseFromRawStars(const userdata::UserSeasonProgress& userSeasonProgress, int64_t& tier, int32_t& division);
    static userdata::RankData ParseToRankData(const userdata::UserSeasonProgress& userSeasonProgress, int32_t rank);
    static userdata::TierName ParseTier(userdata::ArenaTier tierName) { return static_cast<userdata::TierName>(tierName); }
    static userdata::ArenaTier ParseTier(userdata::TierName tierName) { return static_cast<userdata::ArenaTier>(tierName); }
    static int32_t ConvertToRankID(const userdata::RankData& data);
    // The hero's MMR rank: -1 at once below the top tier; else the MMR-rank
    // function's answer, -1 when it fails.
    static void GetUserCurrentSeasonMMRRank(std::shared_ptr<const HttpEndPoints> endPoints, const std::string& characterId,
                                            const userdata::UserSeasonProgress& userSeasonProgress,
                                            std::function<void(int32_t rank)> rank);

    // The localised tier name: the text of "ARENA_TIER_" and the tier's name
    // ("ARENA_TIER_6" past the champion tier).
    static std::string GetTierName(userdata::ArenaTier tier);
    static std::string TierNameKey(userdata::ArenaTier tier);
    // Writes the name in the tier's style.
    static void GetTierName(userdata::ArenaTier tier, platform::ui::Label& label, const battle::HUDConfig* styles);
    // The style of "ARENA_TIER_<tier>" of the HUD texts on the label (its
    // size only when asked), then centres it. No tier, or no style, leaves
    // the look alone.
    static void UpdateTierTextColor(platform::ui::Label& label, userdata::ArenaTier tier, bool updateFontSize,
                                    const battle::HUDConfig* styles);
    // "arena_tier_" and tier + 1.
    static std::string ArenaTierIconName(userdata::ArenaTier tier);
    static void GetArenaTierIcon(userdata::ArenaTier tier, platform::ui::Sprite& sprite);
    // The champion's label shows "[b]" and the MMR rank; the others show
    // the division's badge.
    static void UpdateDivision(platform::ui::Label& label, userdata::ArenaTier arenaTier, userdata::ArenaDivision division,
                               int32_t rank, platform::ui::Sprite& sprite);
    // The division's badge sprite, named after the division ("ONE" to
    // "FIVE"; the number past them).
    static std::string DivisionBadgeName(userdata::ArenaDivision division);

    // Roman numerals of 1 to 3999; "" for any other number.
    static std::string ToRoman(int32_t number);
    // The group of four seasons a season belongs to, and its step (1 to 4).
    static int32_t SeasonGroup(int32_t seasonCount);
    static int32_t SeasonStep(int32_t seasonCount);
    static std::string SeasonNameKey(int32_t seasonCount);
    static std::string GetCurrentSeasonName(int32_t seasonCount);
    static std::string GetPreviousSeasonName(int32_t seasonCount) { return GetCurrentSeasonName(seasonCount - 1); }
    static std::string SeasonIconName(int32_t seasonCount);
    static std::string SeasonBgName(int32_t seasonCount);
    // The season's icon at its group's place.
    static void GetSeasonIcon(platform::ui::Sprite& sprite, int32_t seasonCount);
    static void GetSeasonBg(platform::ui::Sprite& sprite, int32_t seasonCount);

    // "ARENA_REQUEST_" and the status's name, localised, then " (", its
    // number and ")". The server's message is not shown.
    static std::string GetArenaErrorMessage(StatusCode statusCode, const std::string& message);

    // Whether the hero holds at least one whole arena key.
    static bool IsValidArenaKey(userdata::MainCharacterData& hero);
    // The hero's arena character id text.
    static std::string GetCharacterId(const userdata::MainCharacterData& mainCharacterData);
    // Uploads the hero's snapshot and, when it is stored, tells the resource
    // bar through the signal; a failure is ignored.
    static void Save(MainCharacterDataStorage& storage, const userdata::MainCharacterData& mainCharacterData,
                     std::function<void()> onSaveToCloudSuccess);
};

}  // namespace features
