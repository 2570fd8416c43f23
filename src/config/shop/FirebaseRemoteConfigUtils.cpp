/*
 * Answers what the operator's remote settings say at the moment of the call, with the shipped
 * values standing behind them. Each read begins in GetString, which takes the text from the remote
 * configuration when one is given and from the shipped table otherwise. GetBool and GetInt parse
 * that text and turn to the shipped table when it does not read, while the window readers split it
 * and, when that fails, give none or the caller's own value. The shipped table is the one piece of
 * shared state, and it does not change once built.
 */
#include "config/shop/FirebaseRemoteConfigUtils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "core/DLog.h"
#include "helpers/SplitText.h"

namespace config {

namespace {

using Utils = FirebaseRemoteConfigUtils;
using Defaults = platform::json::OrderedMap<platform::cloud::RemoteConfig::DefaultValue>;

// ShippedText knows three kinds of value, bool, int64_t and std::string; an entry holding another
// kind would make its last std::get throw.
Defaults BuildDefaults() {
    Defaults defaults;
    auto set = [&defaults](std::string_view key, platform::cloud::RemoteConfig::DefaultValue value) {
        defaults.Set(key, std::move(value));
    };
    const std::string none;
    set(Utils::GIFTCODE_ENABLE, true);
    set(Utils::DEATH_PENALTY_ENABLED, true);
    set(Utils::DEATH_PENALTY_MODE, int64_t{static_cast<int32_t>(Utils::DeathPenaltyMode::All)});
    set(Utils::FREE_SUBSCRIBE_ENABLED, false);
    set(Utils::MAIN_SCENE_LIMIT_PACK, int64_t{6});
    set(Utils::MAIN_SCENE_HOT_DEAL, int64_t{-1});
    set(Utils::MAIN_SCENE_DEAL_ORDER, none);
    set(Utils::RESET_IAP_ENABLED, false);
    set(Utils::RESET_IAP_DAY_OF_WEEK, std::string("Saturday"));
    set(Utils::RATING_SHOW_AT_DUNGEONS, std::string("9,19,29"));
    set(Utils::COMPRESS_SAVE_DATA, true);
    set(Utils::COMPRESS_ARENA_SAVE_DATA, false);
    set(Utils::DECOMPRESS_LOAD_DATA, true);
    set(Utils::COMPRESS_LIBRARY, std::string("Lzma"));
    set(Utils::COMPRESS_CHUCK_SIZE, int64_t{20000});
    set(Utils::DEFAULT_CONTROL_LAYOUT, int64_t{2});
    set(Utils::DAILY_LOGIN_REWARD_CLAIM_MODE, std::string("DayByDay"));
    for (const std::string_view unlock :
         {Utils::UNLOCK_CARD_SHOP_CONDITION, Utils::UNLOCK_VENDOR_CONDITION, Utils::UNLOCK_GALLERY_CONDITION,
          Utils::UNLOCK_PET_CONDITION, Utils::UNLOCK_RUNE_CONDITION, Utils::UNLOCK_CRAFT_CONDITION,
          Utils::UNLOCK_FLASH_SALE_CONDITION, Utils::UNLOCK_ACHIVEMENT_CONDITION, Utils::UNLOCK_STORE_CONDITION,
          Utils::UNLOCK_TOWER_CONDITION, Utils::UNLOCK_ARENA_CONDITION, Utils::UNLOCK_RAID_CONDITION,
          Utils::UNLOCK_DAILY_CHALLENGE_CONDITION})
        set(unlock, none);
    set(Utils::REPROCESS_UI_TEXT, true);
    set(Utils::ENABLE_AUTO_NOTIFY_BUNDLE, true);
    set(Utils::CHALLENGE_MAP_LOCK_TYPE, std::string("1,1,1,1"));
    set(Utils::DAILY_CHALLENG_MAX_ENTRY_PER_DAY, int64_t{2});
    set(Utils::MARKET_METRIC_PARAMETERS, std::string("434,126,25"));
    set(Utils::DEMON_INVASION_VERSION_ID, none);
    set(Utils::DEMON_INVASION_EVENT_ID, none);
    set(Utils::DEMON_INVASION_EVENT_TIME, none);
    set(Utils::DEMON_INVASION_CHALLENGE_TIME, none);
    set(Utils::SHOP_BLACK_FRIDAY_TIME, std::string(Utils::SHOP_BLACK_FRIDAY_TIME_DEFAULT));
    set(Utils::EVENT_DORAV_REQUEST_TIME, none);
    set(Utils::EVENT_MORE_THAN_CRYSTAL_TIME, none);
    set(Utils::EVENT_MORE_THAN_SOUL_TIME, none);
    set(Utils::REMOVE_OVERLOAD_TRANSITION_DATA, false);
    return defaults;
}

// Gives the shipped value in the spelling a remote text would have, so that the same parsers serve
// both: true becomes "true" and 20000 becomes "20000". A key without a shipped value gives an
// empty text.
std::string ShippedText(std::string_view key) {
    const auto* value = Utils::Defaults().Find(key);
    if (!value) return {};
    if (const bool* flag = std::get_if<bool>(value)) return *flag ? "true" : "false";
    if (const int64_t* number = std::get_if<int64_t>(value)) return std::to_string(*number);
    return std::get<std::string>(*value);
}

// from_chars stops at the first character it cannot use, so the end check is what turns down "6.5"
// or "9,19,29". A leading blank or plus gives none as well, and so does a number beyond 32 bits.
std::optional<int32_t> WholeNumber(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> Switch(std::string_view text) {
    std::string lower(text);
    // The character is taken as unsigned because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes outside ASCII.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "true" || lower == "1") return true;
    if (lower == "false" || lower == "0") return false;
    return std::nullopt;
}

std::string WithoutBlanks(std::string text) {
    text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; }),
               text.end());
    return text;
}

// Cuts the text into its two halves without checking that either is a date. Blanks inside the
// halves go too, so a date and its time need a mark such as T between them to stay apart.
std::optional<Utils::Window> SplitWindow(const std::string& text) {
    const std::vector<std::string> parts = helpers::SplitText(WithoutBlanks(text), '|');
    if (parts.size() != 2) return std::nullopt;
    return Utils::Window{parts[0], parts[1]};
}

void LogUnreadable(std::string_view key, std::string_view text, std::string_view kind) {
    core::DLog::LogError(fmt::format("The remote value '{0}' of '{1}' is not {2}; the shipped value serves", text,
                                     key, kind));
}

// The version list gates the window: with "3|5" listed, table version "5" gets it and "4" gets
// none. Whole texts are compared, not numbers, so "05" does not match "5".
std::optional<Utils::Window> InvasionWindow(const platform::cloud::RemoteConfig* remote, std::string_view windowKey,
                                            std::string_view tableVersion) {
    for (const std::string& listed :
         helpers::SplitText(WithoutBlanks(Utils::GetString(remote, Utils::DEMON_INVASION_VERSION_ID)), '|')) {
        if (listed != tableVersion) continue;
        if (auto window = SplitWindow(Utils::GetString(remote, windowKey))) return window;
    }
    return std::nullopt;
}

}  // namespace

const Defaults& FirebaseRemoteConfigUtils::Defaults() {
    // The config:: is needed because the plain name means this method here, not the map type. The
    // table is built on the first call and lives until the program ends, so the reference stays
    // good.
    static const config::Defaults defaults = BuildDefaults();
    return defaults;
}

std::string FirebaseRemoteConfigUtils::GetString(const platform::cloud::RemoteConfig* remote, std::string_view key) {
    return remote ? remote->GetValue(key).StringValue() : ShippedText(key);
}

// An empty text falls back without a log line; any other unreadable one is logged first. A key
// whose shipped value is missing or is no switch ends as false.
bool FirebaseRemoteConfigUtils::GetBool(const platform::cloud::RemoteConfig* remote, std::string_view key) {
    const std::string text = GetString(remote, key);
    if (const auto value = Switch(text)) return *value;
    if (!text.empty()) LogUnreadable(key, text, "a switch");
    return Switch(ShippedText(key)).value_or(false);
}

// Out of range counts as unreadable: a remote "3000000000" is logged and gives the shipped number.
// The final 0 is reached just when the shipped value is missing or is no number.
int32_t FirebaseRemoteConfigUtils::GetInt(const platform::cloud::RemoteConfig* remote, std::string_view key) {
    const std::string text = GetString(remote, key);
    if (const auto value = WholeNumber(text)) return *value;
    if (!text.empty()) LogUnreadable(key, text, "a whole number");
    return WholeNumber(ShippedText(key)).value_or(0);
}

bool FirebaseRemoteConfigUtils::IsGiftCodeEnabled(const platform::cloud::RemoteConfig* remote) {
    return GetBool(remote, GIFTCODE_ENABLE);
}

// Two settings must agree. With mode 10 the difficulty does not matter; with mode 2 only the
// difficulty numbered 2 goes on to the switch.
bool FirebaseRemoteConfigUtils::IsDeathPenaltyEnabled(const platform::cloud::RemoteConfig* remote,
                                                      ScenarioDifficulty difficulty) {
    const int32_t mode = GetInt(remote, DEATH_PENALTY_MODE);
    if (mode != static_cast<int32_t>(DeathPenaltyMode::All) && mode != static_cast<int32_t>(difficulty)) return false;
    return GetBool(remote, DEATH_PENALTY_ENABLED);
}

std::optional<int32_t> FirebaseRemoteConfigUtils::GetChallengeMapLockTypeNumber(
    const platform::cloud::RemoteConfig* remote, int32_t modeIndex) {
    const std::string text = GetString(remote, CHALLENGE_MAP_LOCK_TYPE);
    const std::vector<std::string> entries = helpers::SplitText(WithoutBlanks(text), ',');
    const auto index = static_cast<std::size_t>(modeIndex);
    // A negative index takes entry 0 too, so the sign is tested before the converted index is
    // used. With "2,1", index 1 gives 1 and index 3 gives 2. An unreadable entry does not fall
    // back to the shipped list.
    const auto value = WholeNumber(modeIndex >= 0 && index < entries.size() ? entries[index] : entries[0]);
    if (!value)
        core::DLog::LogError(fmt::format("The remote '{0}' ('{1}') has no whole number for challenge mode {2}",
                                         CHALLENGE_MAP_LOCK_TYPE, text, modeIndex));
    return value;
}

// A text that is no window is not logged here, unlike in GetBool and GetInt; the caller just sees
// none.
std::optional<FirebaseRemoteConfigUtils::Window> FirebaseRemoteConfigUtils::GetEventTime(
    const platform::cloud::RemoteConfig* remote, std::string_view key) {
    return SplitWindow(GetString(remote, key));
}

std::optional<FirebaseRemoteConfigUtils::Window> FirebaseRemoteConfigUtils::GetShopBlackFridayTime(
    const platform::cloud::RemoteConfig* remote) {
    return GetEventTime(remote, SHOP_BLACK_FRIDAY_TIME);
}

// This key has no shipped window, so without a remote configuration the result is the caller's
// window.
FirebaseRemoteConfigUtils::Window FirebaseRemoteConfigUtils::GetDailyChallengeTime(
    const platform::cloud::RemoteConfig* remote, const Window& warTableWindow) {
    return GetEventTime(remote, DAILY_CHALLENGE_TIME).value_or(warTableWindow);
}

std::optional<FirebaseRemoteConfigUtils::Window> FirebaseRemoteConfigUtils::GetDemonInvasionEventTime(
    const platform::cloud::RemoteConfig* remote, std::string_view tableVersion) {
    return InvasionWindow(remote, DEMON_INVASION_EVENT_TIME, tableVersion);
}

std::optional<FirebaseRemoteConfigUtils::Window> FirebaseRemoteConfigUtils::GetDemonInvasionChallengeTime(
    const platform::cloud::RemoteConfig* remote, std::string_view tableVersion) {
    return InvasionWindow(remote, DEMON_INVASION_CHALLENGE_TIME, tableVersion);
}

// Unlike the invasion's windows, the id does not depend on the version list: a remote id replaces
// the table's whichever version runs.
std::string FirebaseRemoteConfigUtils::GetDemonInvasionEventId(const platform::cloud::RemoteConfig* remote,
                                                               std::string_view tableId) {
    std::string id = GetString(remote, DEMON_INVASION_EVENT_ID);
    return id.empty() ? std::string(tableId) : id;
}

}  // namespace config
