#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::engine {
class PreferenceStore;
}

namespace helpers {

// Typed access to the device preferences (kept on the device, outside the
// save data), and every key the game stores there. A bool is kept as the
// integer 1 or 0. Every get answers the default when the key is absent.
// Credentials never go here: FB_TOKEN names the key of the social token in
// the protected store.
// Main thread only.
class PlayerPrefsX {
public:
    static constexpr std::string_view MUTE_MUSIC = "muteMusic";
    static constexpr std::string_view MUTE_SOUND = "muteSound";
    static constexpr std::string_view FPS = "Fps";
    static constexpr std::string_view DISABLE_NOTI = "sendNoti";
    static constexpr std::string_view DISABLE_DAMAGE_TEXT = "dmgText";
    static constexpr std::string_view DISABLE_DEATH_EFFECTS = "deathEffects";
    static constexpr std::string_view LAST_TIME_LOAD_DATA = "lastTimeLoadData";
    static constexpr std::string_view LAST_TIME_SHOW_ASK_FOR_RATE = "lastTimeShowAskForRate";
    static constexpr std::string_view MAIN_SCENE_BUTTON_CHALLENGE_NOTIFY = "bloodyTowerMainSceneNotyfy";
    static constexpr std::string_view CHALLENGE_MAP_BUTTON_BLOODYTOWER_NOTIFY = "bloodyTowerChallengeMapNotify";
    static constexpr std::string_view CHALLENGE_MAP_BUTTON_RAID_NOTIFY = "raidChallengeMapNotify";
    static constexpr std::string_view CHALLENGE_MAP_BUTTON_DAILY_NOTIFY = "dailyChallengeMapNotify";
    static constexpr std::string_view USE_HP_POTION = "useHpPotion";
    static constexpr std::string_view USE_EXP_TICKET = "useExpTicket";
    static constexpr std::string_view USE_SOUL_TICKET = "useSoulTicket";
    static constexpr std::string_view USE_AUTO_TICKET = "useAutoTicket";
    static constexpr std::string_view SKIP_DUNGEON_WIN_BONUS = "dungeonWinBonus";
    static constexpr std::string_view LAST_TIME_SHOW_DUNGEON_WIN_BONUS = "lastTimeShowDungeonWinBonus";
    static constexpr std::string_view LAST_TIME_SHOW_DOUBLE_PACKAGE_VALUE_EVENT_BANNER =
        "lastTimeShowDoublePackageValueEvent";
    static constexpr std::string_view LAST_TIME_SHOW_XMAST_EVENT_BANNER = "lastTimeShowXmasEventBanner";
    static constexpr std::string_view SHOW_DOUBLE_EXP_PACKAGE = "showDoubleExpPacakge";
    static constexpr std::string_view LAST_PRODUCT_ID_OF_LEVELUP_PACKAGE_VIEW = "lastLevelUpPackageView";
    static constexpr std::string_view CLICK_ACCESSORY_PACK = "clickAccessoryPack";
    static constexpr std::string_view CLICK_ANCIENT_PACK = "clickAncientPack";
    static constexpr std::string_view CLICK_PET_PACK = "clickPetPack";
    static constexpr std::string_view CLICK_RUNE_PACK = "clickRunePack";
    static constexpr std::string_view LAST_TIME_SHOW_SUBCRIBE_PACKAGE = "lastTimeShowSubscribePackage";
    static constexpr std::string_view HAS_VIEW_SUBSCRIBE_PACAKGE = "hasShowSubscribePackage";
    static constexpr std::string_view HAS_VIEW_FLASH_SALE_ORE_RUNE_BUNDLE = "hasShowFlashSaleOreRuneBundle";
    static constexpr std::string_view LAST_TIME_SHOW_SHOP_BLACK_FRIDAY = "lastTimeShowShopBlackFriday";
    static constexpr std::string_view UNLOCK_ALL_CHARACTERS_PACKAGE = "unlockAllCharactersPackage";
    static constexpr std::string_view LAST_TIME_SHOW_EVENT_WAR = "lastTimeShowEventWar";
    // Key patterns: {0} is the bundle category, or the screen name for the
    // last one.
    static constexpr std::string_view LAST_TIME_SHOW_BUNDLE_PACKAGE_ONE_PRODUCT = "bundlePackageOneProduct_{0}";
    static constexpr std::string_view BUNDLE_PACKAGE_ONE_PRODUCT_SKiP_FOR_TODAY = "bundlePacakgeOneProductSkip_{0}";
    static constexpr std::string_view LAST_TIME_SHOW_BUNDLE_PACAKGE_THREE_PRODUCT = "lastTimeBundlePackageAllProduct_{0}";
    static constexpr std::string_view BUNDLE_PACKAGE_THREE_PRODUCT_SKIP_FOR_TODAY = "bundlePackageAllProductSkip_{0}";
    static constexpr std::string_view LAST_TIME_SHOW_BUNDLE_PACAKGE_IN_SCENE = "lastTimeShowBundlePackageInScene_{0}";
    static constexpr std::string_view DEATH_PENALTY_FULL_WARNING_ENABLE = "deathPenaltyFullWarningEnable";
    static constexpr std::string_view CACHE_CHANGE_LANGUAGE = "cacheChangeLanguage";
    static constexpr std::string_view FB_TOKEN = "fbToken";

    // Every key above, and the keys the game writes by their text alone, so
    // that no two of them can share a text (checked when compiling).
    static constexpr std::array kAllKeys{
        MUTE_MUSIC, MUTE_SOUND, FPS, DISABLE_NOTI, DISABLE_DAMAGE_TEXT, DISABLE_DEATH_EFFECTS, LAST_TIME_LOAD_DATA,
        LAST_TIME_SHOW_ASK_FOR_RATE, MAIN_SCENE_BUTTON_CHALLENGE_NOTIFY, CHALLENGE_MAP_BUTTON_BLOODYTOWER_NOTIFY,
        CHALLENGE_MAP_BUTTON_RAID_NOTIFY, CHALLENGE_MAP_BUTTON_DAILY_NOTIFY, USE_HP_POTION, USE_EXP_TICKET,
        USE_SOUL_TICKET, USE_AUTO_TICKET, SKIP_DUNGEON_WIN_BONUS, LAST_TIME_SHOW_DUNGEON_WIN_BONUS,
        LAST_TIME_SHOW_DOUBLE_PACKAGE_VALUE_EVENT_BANNER, LAST_TIME_SHOW_XMAST_EVENT_BANNER, SHOW_DOUBLE_EXP_PACKAGE,
        LAST_PRODUCT_ID_OF_LEVELUP_PACKAGE_VIEW, CLICK_ACCESSORY_PACK, CLICK_ANCIENT_PACK, CLICK_PET_PACK,
        CLICK_RUNE_PACK, LAST_TIME_SHOW_SUBCRIBE_PACKAGE, HAS_VIEW_SUBSCRIBE_PACAKGE,
        HAS_VIEW_FLASH_SALE_ORE_RUNE_BUNDLE, LAST_TIME_SHOW_SHOP_BLACK_FRIDAY, UNLOCK_ALL_CHARACTERS_PACKAGE,
        LAST_TIME_SHOW_EVENT_WAR, LAST_TIME_SHOW_BUNDLE_PACKAGE_ONE_PRODUCT, BUNDLE_PACKAGE_ONE_PRODUCT_SKiP_FOR_TODAY,
        LAST_TIME_SHOW_BUNDLE_PACAKGE_THREE_PRODUCT, BUNDLE_PACKAGE_THREE_PRODUCT_SKIP_FOR_TODAY,
        LAST_TIME_SHOW_BUNDLE_PACAKGE_IN_SCENE, DEATH_PENALTY_FULL_WARNING_ENABLE, CACHE_CHANGE_LANGUAGE, FB_TOKEN,
        // Written by their text alone.
        std::string_view{"lastTimeShowDailyLogin"}, std::string_view{"lastTimeShowCampaign"},
        std::string_view{"cacheMonsterId"}, std::string_view{"default_payment"}, std::string_view{"5starsVote"},
        std::string_view{"1starVote"}, std::string_view{"selectLanguageWhenInitDone"}};

    // The store every get and set goes to; it must outlive its use. Null
    // detaches it, after which a get or set throws core::InvalidOperationError.
    static void SetStore(platform::engine::PreferenceStore* store);
    static bool HasStore();

    static bool HasKey(std::string_view key);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, const std::string& defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);

private:
    static platform::engine::PreferenceStore& Store();
};

namespace prefs_detail {

constexpr bool AllDistinct(const auto& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (std::size_t j = i + 1; j < keys.size(); ++j) {
            if (keys[i] == keys[j]) return false;
        }
    }
    return true;
}

}  // namespace prefs_detail

static_assert(prefs_detail::AllDistinct(PlayerPrefsX::kAllKeys), "two preference keys share a text");

}  // namespace helpers
