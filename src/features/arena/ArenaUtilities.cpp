/*
 * Turns raw arena values (stars, tier, division, season number, status code) into what the arena
 * screens show: rank data, localized names, sprite names, label styling and error text. Star
 * parsing is delegated to the ladder rules in userdata, and the season functions build on
 * SeasonGroup and SeasonStep, so names, icons and backgrounds agree on where a season falls. Most
 * functions just compute a value or write to the widget passed in; the rank lookup and the save
 * instead report through callbacks. The code keeps no state between calls.
 */
#include "features/arena/ArenaUtilities.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "battle/view/HUDConfig.h"
#include "core/DLog.h"
#include "features/arena/api/ArenaCalls.h"
#include "features/arena/api/CharacterId.h"
#include "features/arena/api/MainCharacterDataStorage.h"
#include "platform/engine/scene/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ArenaRankRules.h"

namespace features {
namespace {

using userdata::ArenaTier;

// Doubles as the upper bound for TierStyle and as the one tier for which a leaderboard rank is
// requested.
constexpr int32_t kChampion = static_cast<int32_t>(ArenaTier::CHAMPION);

// The season icon's place in each group that does not keep the default.
platform::engine::Vector3 SeasonIconPosition(int32_t group) {
    // Groups count from zero while the background names count from one, so case 4 belongs with
    // "icon_seasonBg_5".
    switch (group) {
        case 4: return {6.0f, -17.0f, 0.0f};
        case 5: return {3.8f, -46.55f, 0.0f};
        case 7: return {4.0f, -46.8f, 0.0f};
        case 8: return {0.0f, -33.0f, 0.0f};
        case 9: return {-25.8f, 4.0f, 0.0f};
        case 10: return {3.0f, 31.0f, 0.0f};
        default: return {-14.0f, 0.0f, 0.0f};
    }
}

// Maps a tier to its text style by offset, so the ARENA_TIER styles must stay consecutive and in
// the same order as ArenaTier, starting at bronze. A value outside the tier range gives nullopt
// rather than an unrelated style.
std::optional<battle::HUDTextType> TierStyle(ArenaTier tier) {
    const int32_t value = static_cast<int32_t>(tier);
    if (value < 0 || value > kChampion) return std::nullopt;
    return static_cast<battle::HUDTextType>(static_cast<int32_t>(battle::HUDTextType::ARENA_TIER_BRONZE) + value);
}

}  // namespace

void ArenaUtilities::ParseFromRawStars(int64_t rawStars, int64_t& tier, int32_t& division, int32_t& star) {
    const userdata::LadderPosition position = userdata::LadderPositionOf(rawStars);
    tier = position.tier;
    division = position.division;
    star = position.star;
}

// Reads the raw stars from the progress record's field s and drops the star count, for callers
// that need only tier and division.
void ArenaUtilities::ParseFromRawStars(const userdata::UserSeasonProgress& userSeasonProgress, int64_t& tier, int32_t& division) {
    int32_t star = 0;
    ParseFromRawStars(userSeasonProgress.s, tier, division, star);
}

userdata::RankData ArenaUtilities::ParseToRankData(const userdata::UserSeasonProgress& userSeasonProgress, int32_t rank) {
    return userdata::RankOf(userSeasonProgress, rank);
}

int32_t ArenaUtilities::ConvertToRankID(const userdata::RankData& data) { return userdata::RankIdOf(data); }

// Answers through the callback in either case: -1 stands both for a hero below champion and for a
// failed request, so a caller can't tell the two apart.
void ArenaUtilities::GetUserCurrentSeasonMMRRank(std::shared_ptr<const HttpEndPoints> endPoints, const std::string& characterId,
                                                 const userdata::UserSeasonProgress& userSeasonProgress,
                                                 std::function<void(int32_t rank)> rank) {
    int64_t tier = 0;
    int32_t division = 0;
    ParseFromRawStars(userSeasonProgress, tier, division);
    // Below champion the callback runs before this function returns and no request is sent, so
    // callers must have their state ready before calling.
    if (tier != kChampion) {
        rank(-1);
        return;
    }
    // The lambda holds its own copy of the callback, so the answer doesn't depend on the caller's
    // object still existing.
    GetUserMmrRank(std::move(endPoints), characterId)
        .Get([rank](bool success, StatusCode status, const std::string&, const GetUserMmrRankResult* result) {
            core::DLog::Log(fmt::format("GetUserMmrRank: {0}", helpers::EnumToString(status)));
            rank(success ? result->rank : -1);
        });
}

// The enumerator's text is part of the localization key, so changing what EnumToString gives for a
// tier also changes the key looked up.
std::string ArenaUtilities::TierNameKey(ArenaTier tier) { return "ARENA_TIER_" + helpers::EnumToString(tier); }

std::string ArenaUtilities::GetTierName(ArenaTier tier) { return av::LocalizationText::GetString(TierNameKey(tier), true); }

void ArenaUtilities::GetTierName(ArenaTier tier, platform::ui::Label& label, const battle::HUDConfig* styles) {
    label.text = GetTierName(tier);
    UpdateTierTextColor(label, tier, true, styles);
}

// A tier without a style leaves the label untouched. With no style table, or no entry in it, only
// the alignment is set and the label keeps its font size, colour and outline.
void ArenaUtilities::UpdateTierTextColor(platform::ui::Label& label, ArenaTier tier, bool updateFontSize,
                                         const battle::HUDConfig* styles) {
    const auto style = TierStyle(tier);
    if (!style) return;
    const battle::HUDTextInfo* info = styles != nullptr ? styles->FindHUDTextInfo(*style) : nullptr;
    if (info != nullptr) {
        if (updateFontSize) label.fontSize = info->size;
        label.color = info->color;
        label.outlineWidth = 1;
        label.outlineOffset = {static_cast<float>(info->outlineSize), static_cast<float>(info->outlineSize)};
        label.outlineColor = info->outlineColor;
    }
    label.horizontal = platform::render::HorizontalAlignment::Center;
}

// Sprite names count from one, so the tier with value 0 uses "arena_tier_1".
std::string ArenaUtilities::ArenaTierIconName(ArenaTier tier) { return fmt::format("arena_tier_{0}", static_cast<int32_t>(tier) + 1); }

void ArenaUtilities::GetArenaTierIcon(ArenaTier tier, platform::ui::Sprite& sprite) { sprite.spriteName = ArenaTierIconName(tier); }

void ArenaUtilities::UpdateDivision(platform::ui::Label& label, ArenaTier arenaTier, userdata::ArenaDivision division, int32_t rank,
                                    platform::ui::Sprite& sprite) {
    // A champion shows a rank number instead of a division badge; the sprite is left as it was, so
    // hiding an earlier badge is up to the caller.
    if (arenaTier == ArenaTier::CHAMPION) {
        label.text = fmt::format("[b]{0}", rank);
        return;
    }
    label.text.clear();
    sprite.spriteName = DivisionBadgeName(division);
}

std::string ArenaUtilities::DivisionBadgeName(userdata::ArenaDivision division) {
    static constexpr std::array<const char*, 5> kDivisionBadges{"ONE", "TWO", "THREE", "FOUR", "FIVE"};
    // Divisions count from one: division 1 gives index 0 and "ONE". Outside 1 to 5 the number
    // itself comes back as text, so 6 gives "6".
    const int32_t index = static_cast<int32_t>(division) - 1;
    return index >= 0 && index < 5 ? kDivisionBadges[static_cast<std::size_t>(index)] : std::to_string(index + 1);
}

std::string ArenaUtilities::ToRoman(int32_t number) {
    if (number < 1 || number > 3999) return "";
    // Must stay in descending order with the subtractive pairs included, because the loop takes
    // the largest value that still fits. 1994 becomes M, CM, XC, IV, leaving 994, 94, 4 and 0.
    static constexpr std::array<std::pair<int32_t, const char*>, 13> kNumerals{{
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"},
    }};
    std::string roman;
    for (const auto& [value, numeral] : kNumerals)
        while (number >= value) {
            roman += numeral;
            number -= value;
        }
    return roman;
}

// Four consecutive seasons share a name: 1 to 4 give group 0, 5 to 8 give group 1. The modulo
// starts the names over once they run out.
int32_t ArenaUtilities::SeasonGroup(int32_t seasonCount) { return ((seasonCount - 1) / 4) % kSeasonNames; }

// Position within the group of four, from 1 to 4 for positive seasons: 4 stays 4 and 5 gives 1.
// Season 0 gives 0, which ToRoman turns into an empty string.
int32_t ArenaUtilities::SeasonStep(int32_t seasonCount) {
    const int32_t step = seasonCount % 4;
    return step == 0 && seasonCount != 0 ? 4 : step;
}

std::string ArenaUtilities::SeasonNameKey(int32_t seasonCount) {
    return fmt::format("ARENA_SEASON_{0}_NAME", SeasonGroup(seasonCount) + 1);
}

// Season 6 is in group 1 at step 2, so it reads as the text of "ARENA_SEASON_2_NAME" followed by
// "II".
std::string ArenaUtilities::GetCurrentSeasonName(int32_t seasonCount) {
    return av::LocalizationText::GetString(SeasonNameKey(seasonCount), true) + " " + ToRoman(SeasonStep(seasonCount));
}

std::string ArenaUtilities::SeasonIconName(int32_t seasonCount) { return fmt::format("icon_season_{0}", SeasonStep(seasonCount)); }

std::string ArenaUtilities::SeasonBgName(int32_t seasonCount) { return fmt::format("icon_seasonBg_{0}", SeasonGroup(seasonCount) + 1); }

void ArenaUtilities::GetSeasonIcon(platform::ui::Sprite& sprite, int32_t seasonCount) {
    sprite.spriteName = SeasonIconName(seasonCount);
    // The position depends on the group although the icon depends on the step, and a sprite
    // without an owner gets only its name.
    if (sprite.HasOwner()) sprite.GetTransform().SetLocalPosition(SeasonIconPosition(SeasonGroup(seasonCount)));
}

void ArenaUtilities::GetSeasonBg(platform::ui::Sprite& sprite, int32_t seasonCount) {
    sprite.spriteName = SeasonBgName(seasonCount);
    // Runs after the name is set, since the size comes from the chosen image, and before the
    // resize below, which it would otherwise override.
    sprite.MakePixelPerfect();
    if (SeasonGroup(seasonCount) == 5) sprite.ResizeToHeight(330.0f);
}

// The text is chosen by status code alone and the server's message is ignored; the numeric code
// follows in brackets.
std::string ArenaUtilities::GetArenaErrorMessage(StatusCode statusCode, const std::string&) {
    return fmt::format("{0} ({1})", av::LocalizationText::GetString("ARENA_REQUEST_" + helpers::EnumToString(statusCode), true),
                       StatusCodeMethods::IntValue(statusCode));
}

bool ArenaUtilities::IsValidArenaKey(userdata::MainCharacterData& hero) { return hero.GetDuelArenaData().EntryRemaining() >= 1; }

std::string ArenaUtilities::GetCharacterId(const userdata::MainCharacterData& mainCharacterData) {
    return CharacterId::Of(mainCharacterData).Obtain();
}

void ArenaUtilities::Save(MainCharacterDataStorage& storage, const userdata::MainCharacterData& mainCharacterData,
                          std::function<void()> onSaveToCloudSuccess) {
    // The callback runs only on success and may be empty. A failed save is not reported to the
    // caller.
    storage.Save(mainCharacterData, [onSaveToCloudSuccess = std::move(onSaveToCloudSuccess)](bool success, const std::string&) {
        if (success && onSaveToCloudSuccess) onSaveToCloudSuccess();
    });
}

}  // namespace features
