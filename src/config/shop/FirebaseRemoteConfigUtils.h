#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "config/enums/ScenarioDifficulty.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/json/OrderedMap.h"

namespace config {

// Every switch, number and time window the operator may change without a
// release: the keys, the values the game ships with, and the typed readers
// the features read them through. A reader given no remote configuration
// answers the shipped value. A remote text that does not read as its kind
// (a switch that is no "true"/"false"/"1"/"0", a number that is no whole
// number) is logged and reads as the shipped value; nothing throws into a
// screen.
struct FirebaseRemoteConfigUtils {
    static constexpr std::string_view GIFTCODE_ENABLE = "giftcode_enable";
    static constexpr std::string_view DEATH_PENALTY_ENABLED = "death_penalty_enabled";
    static constexpr std::string_view DEATH_PENALTY_MODE = "death_penalty_mode";
    static constexpr std::string_view FREE_SUBSCRIBE_ENABLED = "free_subscribe_enabled";
    static constexpr std::string_view MAIN_SCENE_LIMIT_PACK = "main_scene_limit_pack";
    static constexpr std::string_view MAIN_SCENE_HOT_DEAL = "main_scene_hot_deal";
    static constexpr std::string_view MAIN_SCENE_DEAL_ORDER = "main_scene_deal_order";
    static constexpr std::string_view RESET_IAP_ENABLED = "reset_iap_enabled";
    static constexpr std::string_view RESET_IAP_DAY_OF_WEEK = "reset_iap_dow";
    static constexpr std::string_view RATING_SHOW_AT_DUNGEONS = "rating_dungeons";
    static constexpr std::string_view COMPRESS_SAVE_DATA = "zip_save";
    static constexpr std::string_view COMPRESS_ARENA_SAVE_DATA = "zip_arena";
    static constexpr std::string_view DECOMPRESS_LOAD_DATA = "unzip_load";
    static constexpr std::string_view COMPRESS_LIBRARY = "lib_zip";
    static constexpr std::string_view COMPRESS_CHUCK_SIZE = "zip_chuck_size";
    static constexpr std::string_view REMOVE_OVERLOAD_TRANSITION_DATA = "min_purchase";
    static constexpr std::string_view DEFAULT_CONTROL_LAYOUT = "default_control_layout";
    static constexpr std::string_view DAILY_LOGIN_REWARD_CLAIM_MODE = "daily_claim_mode";
    static constexpr std::string_view UNLOCK_CRAFT_CONDITION = "craft_unlock";
    static constexpr std::string_view UNLOCK_CARD_SHOP_CONDITION = "card_shop_unlock";
    static constexpr std::string_view UNLOCK_VENDOR_CONDITION = "vendor_unlock";
    static constexpr std::string_view UNLOCK_GALLERY_CONDITION = "gallery_unlock";
    static constexpr std::string_view UNLOCK_PET_CONDITION = "pet_unlock";
    static constexpr std::string_view UNLOCK_RUNE_CONDITION = "rune_unlock";
    static constexpr std::string_view UNLOCK_FLASH_SALE_CONDITION = "flashsale_unlock";
    static constexpr std::string_view UNLOCK_ACHIVEMENT_CONDITION = "achivement_unlock";
    static constexpr std::string_view UNLOCK_STORE_CONDITION = "store_unlock";
    static constexpr std::string_view UNLOCK_TOWER_CONDITION = "tower_unlock";
    static constexpr std::string_view UNLOCK_ARENA_CONDITION = "arena_unlock";
    static constexpr std::string_view UNLOCK_RAID_CONDITION = "raid_unlock";
    static constexpr std::string_view UNLOCK_DAILY_CHALLENGE_CONDITION = "dc_unlock";
    static constexpr std::string_view REPROCESS_UI_TEXT = "reprocess_ui_text";
    static constexpr std::string_view ENABLE_AUTO_NOTIFY_BUNDLE = "auto_notify_bundle";
    static constexpr std::string_view CHALLENGE_MAP_LOCK_TYPE = "challenge_map_lock_type";
    static constexpr std::string_view DAILY_CHALLENG_MAX_ENTRY_PER_DAY = "dc_max_entry";
    static constexpr std::string_view DAILY_CHALLENGE_TIME = "dc_time";
    static constexpr std::string_view MARKET_METRIC_PARAMETERS = "mmp";
    static constexpr std::string_view DEMON_INVASION_VERSION_ID = "di_version_id";
    static constexpr std::string_view DEMON_INVASION_EVENT_ID = "di_event_id";
    static constexpr std::string_view DEMON_INVASION_EVENT_TIME = "di_event_time";
    static constexpr std::string_view DEMON_INVASION_CHALLENGE_TIME = "di_challenge_time";
    static constexpr std::string_view SHOP_BLACK_FRIDAY_TIME = "shop_black_friday_time";
    static constexpr std::string_view EVENT_DORAV_REQUEST_TIME = "event_dorav_request_time";
    static constexpr std::string_view EVENT_MORE_THAN_CRYSTAL_TIME = "event_more_than_crystal_time";
    static constexpr std::string_view EVENT_MORE_THAN_SOUL_TIME = "event_more_than_soul_time";

    // The values of "death_penalty_mode": the one difficulty with the
    // penalty by its number, or every difficulty that has it.
    enum class DeathPenaltyMode : int32_t { HellOnly = 2, InsaneOnly = 3, All = 10 };

    // The seasonal sale's window the game ships with, until the operator
    // sets another.
    static constexpr std::string_view SHOP_BLACK_FRIDAY_TIME_DEFAULT = "2025-01-01T00:00:00|2035-01-01T00:00:00";

    // Every key but "dc_time" with the value the game ships with, in the
    // order they are registered.
    static const platform::json::OrderedMap<platform::cloud::RemoteConfig::DefaultValue>& Defaults();

    static bool GetBool(const platform::cloud::RemoteConfig* remote, std::string_view key);
    static int32_t GetInt(const platform::cloud::RemoteConfig* remote, std::string_view key);
    static std::string GetString(const platform::cloud::RemoteConfig* remote, std::string_view key);

    static bool IsGiftCodeEnabled(const platform::cloud::RemoteConfig* remote);
    // Whether a loss in a dungeon of that difficulty costs the hero's souls.
    static bool IsDeathPenaltyEnabled(const platform::cloud::RemoteConfig* remote, ScenarioDifficulty difficulty);
    // The lock-type number of the challenge mode with that index (tower 0,
    // arena 1, raid 2, daily challenge 3): the list's entry at the index,
    // entry 0 when the list is shorter; none, logged, when that entry is no
    // whole number.
    static std::optional<int32_t> GetChallengeMapLockTypeNumber(const platform::cloud::RemoteConfig* remote, int32_t modeIndex);

    using Window = std::pair<std::string, std::string>;
    // The key's text with every blank removed, split at "|": a window when
    // that gives exactly two parts, else none.
    static std::optional<Window> GetEventTime(const platform::cloud::RemoteConfig* remote, std::string_view key);
    static std::optional<Window> GetShopBlackFridayTime(const platform::cloud::RemoteConfig* remote);
    // The war event's window: "dc_time" when it reads as one, else the war
    // table's window given.
    static Window GetDailyChallengeTime(const platform::cloud::RemoteConfig* remote, const Window& warTableWindow);
    // The invasion's windows, only while "di_version_id" ("|"-separated)
    // lists the running table version.
    static std::optional<Window> GetDemonInvasionEventTime(const platform::cloud::RemoteConfig* remote,
                                                           std::string_view tableVersion);
    static std::optional<Window> GetDemonInvasionChallengeTime(const platform::cloud::RemoteConfig* remote,
                                                               std::string_view tableVersion);
    // "di_event_id", or the invasion table's id while that is empty.
    static std::string GetDemonInvasionEventId(const platform::cloud::RemoteConfig* remote, std::string_view tableId);
};

}  // namespace config
