/*
 * Decides whether a bundle category should be offered now, from trigger texts such as
 * "INTERVAL=3600" in its config row. GetBundleTriggerInfo parses the row's three lists,
 * CreateTrigger turns each entry into a small condition object, and IsTriggered combines them: all
 * triggers of a list must pass, and one passing list is enough. The conditions read the context
 * handed in (screen, hero, lost dungeon, current time) and the show times kept in the player
 * preferences. BundleTriggerFault checks the same texts without evaluating them and describes what
 * is wrong with an entry. At run time a bad entry is mostly logged or simply fails to pass.
 */
#include "features/shop/bundles/BundleTriggers.h"

#include <charconv>
#include <exception>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/shop/ShopRewardRows.h"
#include "core/DLog.h"
#include "features/shop/bundles/BundlePackageNotify.h"
#include "helpers/DateTime.h"
#include "helpers/EnumParseUtils.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/RandomUtils.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace features {

namespace {

using Notify = AbsBundlePackageProductNotify;

// Stands in for an unreadable interval. Counted in seconds it is about eleven and a half days, so
// a badly written entry makes the offer rare rather than constant.
constexpr int32_t kDefaultInterval = 999999;

// The result holds at least one piece, since the rest after the last separator is added even when
// empty: "a;;b" gives "a", "", "b", and an empty text gives one empty piece. The pieces are views
// into the text, which must outlive them.
std::vector<std::string_view> SplitTriggerText(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::optional<int32_t> ParseTriggerNumber(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12x", " 12", "+12" and values beyond 32 bits are
    // refused, while "-5" is accepted.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The argument as a whole number; a missing or unreadable one is logged and
// gives the fallback.
int32_t TriggerNumberOr(const BundleTriggerInfo& trigger, int32_t fallback) {
    // A missing argument and an unreadable one take the same path and differ only in the logged
    // text, where a missing one appears as ''.
    const std::optional<int32_t> value = trigger.cookies ? ParseTriggerNumber(*trigger.cookies) : std::nullopt;
    if (value) return *value;
    core::DLog::LogError(fmt::format("The bundle trigger '{0}' has no whole number in '{1}'; it uses {2}", trigger.type,
                                     trigger.cookies.value_or(""), fallback));
    return fallback;
}

// A category that was never shown, or a missing store, gives 0. Measured against the present time
// that is decades ago, so ordinary intervals pass at once.
int64_t StoredTime(const std::string& key) {
    return helpers::PlayerPrefsX::HasStore() ? helpers::PlayerPrefsX::GetInt(key, 0) : 0;
}

// The names are matched exactly, case included; any other text gives no item.
std::optional<userdata::BoostItemType> StockOf(const std::optional<std::string>& argument) {
    if (!argument) return std::nullopt;
    if (*argument == "SoulTicket") return userdata::BoostItemType::BonusSoulGainTicket;
    if (*argument == "ExpTicket") return userdata::BoostItemType::BonusExpGainTicket;
    if (*argument == "HpPotion") return userdata::BoostItemType::HpPotion;
    return std::nullopt;
}

// The two dates of "dd/MM/yyyy;dd/MM/yyyy", at 00:00.
bool ParseTriggerDates(const std::optional<std::string>& argument, helpers::DateTime& from, helpers::DateTime& to) {
    if (!argument) return false;
    const auto dates = SplitTriggerText(*argument, ';');
    // Pieces after the second are ignored. The second date is parsed only if the first succeeds,
    // so the outputs may be used only when this returns true.
    return dates.size() >= 2 && helpers::TimeUtils::ParseFromddMMyyyytoDateTime(dates[0], from) &&
           helpers::TimeUtils::ParseFromddMMyyyytoDateTime(dates[1], to);
}

}  // namespace

BundleTriggerInfo BundleTriggerInfo::Parse(std::string_view entry) {
    // "INTERVAL=3600" gives the type INTERVAL with the argument "3600", and "MAIN" gives no
    // argument at all. "MAIN=" gives an empty argument, which still counts as present. Text after
    // a second '=' is dropped.
    const auto pieces = SplitTriggerText(entry, '=');
    BundleTriggerInfo info;
    info.type = std::string(pieces[0]);
    if (pieces.size() > 1) info.cookies = std::string(pieces[1]);
    return info;
}

BundleTriggerType BundleTriggerInfo::GetBundleTriggerType() const {
    // A type the parser cannot read becomes DEFAULT, whose trigger never passes, so a misspelt
    // entry blocks its whole list.
    return helpers::EnumParseUtils::Parse(type, BundleTriggerType::DEFAULT);
}

bool GetBundleTriggerInfo(const config::BundlePackageCategoryInfo& category, std::vector<BundleTriggerInfo>& triggers,
                          std::vector<BundleTriggerInfo>& triggers2, std::vector<BundleTriggerInfo>& triggers3) {
    const std::pair<const std::vector<std::string>*, std::vector<BundleTriggerInfo>*> lists[] = {
        {&category.triggers, &triggers}, {&category.triggers2, &triggers2}, {&category.triggers3, &triggers3}};
    bool any = false;
    // The outputs are cleared first, so vectors that are used again do not keep entries of an
    // earlier row. The result is true when at least one list has an entry, whether or not that
    // entry makes sense.
    for (const auto& list : lists) {
        list.second->clear();
        for (const std::string& entry : *list.first) list.second->push_back(BundleTriggerInfo::Parse(entry));
        any = any || !list.second->empty();
    }
    return any;
}

// No value means the entry is well formed. Only the text is judged, so an entry without a fault
// may still never pass, as with DEFAULT and LOGIN.
std::optional<std::string> BundleTriggerFault(const BundleTriggerInfo& trigger, const config::DungeonConfig* dungeons) {
    using T = BundleTriggerType;
    BundleTriggerType type = T::DEFAULT;
    // A type written as a number is refused before the enum parser sees it, so kinds can be given
    // by name only.
    if (ParseTriggerNumber(trigger.type) || !helpers::EnumParseUtils::Parse(trigger.type, T::DEFAULT, type))
        return fmt::format("'{0}' names no trigger kind", trigger.type);
    const bool hasArgument = trigger.cookies.has_value();
    switch (type) {
        case T::LOSE: {
            const auto keys = hasArgument ? SplitTriggerText(*trigger.cookies, ';') : std::vector<std::string_view>{};
            // Exactly two keys are asked for, which is stricter than DungeonLoseTrigger: that one
            // reads the first two of a longer list.
            if (keys.size() != 2) return fmt::format("{0} needs two node keys separated by ';'", trigger.type);
            int32_t node = 0;
            // Without a dungeon table only the number of keys can be checked, so their names are
            // accepted as they are.
            for (std::string_view key : keys)
                if (dungeons != nullptr && !config::WorldMapUtils::ParseToNodeId(key, *dungeons, node))
                    return fmt::format("{0} names the node '{1}', which the dungeon table lacks", trigger.type, key);
            return std::nullopt;
        }
        case T::OUT_OF_STOCK:
            if (!StockOf(trigger.cookies))
                return fmt::format("{0} needs SoulTicket, ExpTicket or HpPotion", trigger.type);
            return std::nullopt;
        case T::INTERVAL:
        case T::GLOBAL_INTERVAL:
        case T::RATE:
        case T::LEVEL:
            if (!hasArgument || !ParseTriggerNumber(*trigger.cookies))
                return fmt::format("{0} needs a whole number", trigger.type);
            return std::nullopt;
        case T::AVAILABLE_TIME: {
            helpers::DateTime from, to;
            if (!ParseTriggerDates(trigger.cookies, from, to))
                return fmt::format("{0} needs two dates dd/MM/yyyy separated by ';'", trigger.type);
            return std::nullopt;
        }
        // The screen kinds, DEFAULT and LOGIN carry all their meaning in the type, so "MAIN" is
        // accepted and "MAIN=1" is reported.
        default:
            if (hasArgument) return fmt::format("{0} takes no argument", trigger.type);
            return std::nullopt;
    }
}

// Never passes: DEFAULT, LOGIN and types that name no kind.
class AbsBundlePackageProductNotify::DefaultTrigger final : public ITrigger {
public:
    bool IsTrigger() override { return false; }
};

// The screen the notices run for is this one.
class BundleScreenTrigger : public AbsBundlePackageProductNotify::ITrigger {
public:
    // The current screen is copied, but the wanted name is kept as a view and must outlive the
    // trigger. The macro below passes string literals, which do.
    BundleScreenTrigger(std::string current, std::string_view wanted) : current(std::move(current)), wanted(wanted) {}
    bool IsTrigger() override { return current == wanted; }

private:
    std::string current;
    std::string_view wanted;
};

// Defines one of the nested trigger classes, differing from the others only in the screen name it
// compares with. The name must equal the context's sceneName exactly, case included.
#define BUNDLE_SCREEN_TRIGGER(Name, screen)                                                                \
    class AbsBundlePackageProductNotify::Name final : public BundleScreenTrigger {                              \
    public:                                                                                               \
        explicit Name(std::string current) : BundleScreenTrigger(std::move(current), screen) {}                 \
    }

BUNDLE_SCREEN_TRIGGER(MainSceneTrigger, "Main");
BUNDLE_SCREEN_TRIGGER(WorldmapTrigger, "worldMap");
BUNDLE_SCREEN_TRIGGER(ShopResourcesTrigger, "shopResources");
// The trigger behind SHOP_TREASURE: the config's kind and the screen's name differ here.
BUNDLE_SCREEN_TRIGGER(ShopCardTrigger, "shopCard");
BUNDLE_SCREEN_TRIGGER(ShopVendorTrigger, "shopVendor");
BUNDLE_SCREEN_TRIGGER(InventoryTrigger, "inventory");
BUNDLE_SCREEN_TRIGGER(ChestTrigger, "chest");
BUNDLE_SCREEN_TRIGGER(PetListTrigger, "petList");

#undef BUNDLE_SCREEN_TRIGGER

// A pending adventure loss in a dungeon between the dungeons of the two
// node keys of "first;last", both included.
class AbsBundlePackageProductNotify::DungeonLoseTrigger final : public ITrigger {
public:
    // The dungeon table is kept as a plain pointer and must outlive the trigger.
    DungeonLoseTrigger(int32_t dungeonId, BundleTriggerInfo bundleTriggerInfo, const config::DungeonConfig* dungeonConfig)
        : dungeonId(dungeonId), bundleTriggerInfo(std::move(bundleTriggerInfo)), dungeonConfig(dungeonConfig) {}

    bool IsTrigger() override {
        // An id of -1 stands for no pending loss. An id the table does not know is turned away as
        // well, before the keys are looked at.
        if (dungeonId == -1 || dungeonConfig == nullptr || dungeonConfig->GetDungeonInfo(dungeonId) == nullptr) return false;
        const auto keys = bundleTriggerInfo.cookies ? SplitTriggerText(*bundleTriggerInfo.cookies, ';')
                                                    : std::vector<std::string_view>{};
        if (keys.size() < 2) {
            core::DLog::LogError(fmt::format("The LOSE trigger needs two node keys separated by ';', not '{0}'",
                                             bundleTriggerInfo.cookies.value_or("")));
            return false;
        }
        int32_t first = 0, last = 0;
        config::WorldMapUtils::ParseToNodeId(keys[0], *dungeonConfig, first);
        config::WorldMapUtils::ParseToNodeId(keys[1], *dungeonConfig, last);
        // Dungeon ids are compared as numbers: if the keys resolve to 3 and 7, losses in 3, 5 and
        // 7 pass and one in 8 does not. A first key above the last leaves an empty range.
        return first <= dungeonId && dungeonId <= last;
    }

private:
    int32_t dungeonId;
    BundleTriggerInfo bundleTriggerInfo;
    const config::DungeonConfig* dungeonConfig;
};

// Fewer than one of the named boost item in the hero's inventory.
class AbsBundlePackageProductNotify::OutOfStockTrigger final : public ITrigger {
public:
    OutOfStockTrigger(BundleTriggerInfo bundleTriggerInfo, const userdata::MainCharacterData* hero)
        : bundleTriggerInfo(std::move(bundleTriggerInfo)), hero(hero) {}

    bool IsTrigger() override {
        const std::optional<userdata::BoostItemType> item = StockOf(bundleTriggerInfo.cookies);
        const userdata::InventoryData* inventory = hero != nullptr ? hero->GetInventoryData() : nullptr;
        // All three conditions are needed: an unknown item name, a missing hero or a missing
        // inventory means the trigger does not pass, rather than counting as an empty stock.
        return item && inventory != nullptr && inventory->GetQuantityOfBoostItem(*item) < 1;
    }

private:
    BundleTriggerInfo bundleTriggerInfo;
    const userdata::MainCharacterData* hero;
};

// So many seconds since the category was last shown (never: long ago).
class AbsBundlePackageProductNotify::TimeTrigger final : public ITrigger {
public:
    // The preference key is built from the format and the category, so each category has its own
    // clock. The format must match the one used when the show time is stored.
    TimeTrigger(int32_t interval, std::string category, std::string_view playerPrefKeyFormat, int64_t now)
        : interval(interval), key(fmt::format(fmt::runtime(playerPrefKeyFormat), category)), now(now) {}
    // The boundary counts as elapsed: with an interval of 3600 and a stored time of 1000, the
    // trigger first passes at 4600.
    bool IsTrigger() override { return now - StoredTime(key) >= interval; }

private:
    int32_t interval;
    std::string key;
    int64_t now;
};

// So many seconds since any bundle was offered on this screen.
class AbsBundlePackageProductNotify::GlobalTimeTrigger final : public ITrigger {
public:
    // The key holds the screen name instead of the category, so the categories offered on one
    // screen share a clock and different screens do not affect each other.
    GlobalTimeTrigger(int32_t interval, const std::string& sceneName, int64_t now)
        : interval(interval),
          key(fmt::format(fmt::runtime(helpers::PlayerPrefsX::LAST_TIME_SHOW_BUNDLE_PACAKGE_IN_SCENE), sceneName)),
          now(now) {}
    bool IsTrigger() override { return now - StoredTime(key) >= interval; }

private:
    int32_t interval;
    std::string key;
    int64_t now;
};

// A whole number from 0 to 100, drawn from the menu generator, at most the
// rate.
class AbsBundlePackageProductNotify::RateTrigger final : public ITrigger {
public:
    explicit RateTrigger(int32_t rate) : rate(rate) {}
    // A new number is drawn at each call, so asking twice can give two answers. The comparison
    // includes the rate itself: a rate of 25 passes for the draws 0 to 25, which is 26 of 101
    // values, and 100 passes for each of them.
    bool IsTrigger() override { return helpers::Utils::RandomRange(0, 101) <= rate; }

private:
    int32_t rate;
};

// From the first date's 00:00 to the second date's 00:00, both included.
class AbsBundlePackageProductNotify::AvailbleTimeTrigger final : public ITrigger {
public:
    // The dates are parsed once, here. If they cannot be read the fault is logged and isValid
    // keeps the trigger from passing, so the unset dates are never compared.
    AvailbleTimeTrigger(const std::optional<std::string>& argument, int64_t now) : now(now) {
        isValid = ParseTriggerDates(argument, from, to);
        if (!isValid)
            core::DLog::LogError(fmt::format("The AVAILABLE_TIME trigger needs two dates dd/MM/yyyy separated by ';', not '{0}'",
                                             argument.value_or("")));
    }
    // The last day is not covered beyond its first second: with a second date on the 5th, the
    // window closes at 00:00 on the 5th. To include that whole day the config must name the 6th.
    bool IsTrigger() override { return isValid && from.SecondsSince1970() <= now && now <= to.SecondsSince1970(); }

private:
    helpers::DateTime from, to;
    bool isValid = false;
    int64_t now;
};

// The hero at most at the level.
class AbsBundlePackageProductNotify::LevelTrigger final : public ITrigger {
public:
    // The context is held by reference, so the trigger must not outlive it. IsTriggered keeps to
    // this by dropping each trigger right after asking it.
    LevelTrigger(int32_t level, const BundleTriggerContext& context) : level(level), context(context) {}
    bool IsTrigger() override {
        // The level is an upper bound that is itself included: LEVEL=10 passes for a hero at level
        // 10 and fails at 11. Without a hero or the hero table the level is unknown and the
        // trigger does not pass.
        return context.hero != nullptr && context.heroes != nullptr &&
               config::SkillDataUtils::GetCharacterLevel(*context.hero, *context.heroes) <= level;
    }

private:
    int32_t level;
    const BundleTriggerContext& context;
};

// Builds a fresh trigger from one entry and the context, and always returns an object, so callers
// need no null check. Unreadable numbers are logged here, during creation, and not when the
// trigger is asked.
std::unique_ptr<AbsBundlePackageProductNotify::ITrigger> AbsBundlePackageProductNotify::CreateTrigger(
    const BundleTriggerInfo& trigger, const BundleTriggerContext& context) {
    using T = BundleTriggerType;
    switch (trigger.GetBundleTriggerType()) {
        case T::LOSE: return std::make_unique<DungeonLoseTrigger>(context.lostDungeonId, trigger, context.dungeons);
        case T::OUT_OF_STOCK: return std::make_unique<OutOfStockTrigger>(trigger, context.hero);
        case T::MAIN: return std::make_unique<MainSceneTrigger>(context.sceneName);
        case T::WORLDMAP: return std::make_unique<WorldmapTrigger>(context.sceneName);
        case T::SHOP_RESOURCES: return std::make_unique<ShopResourcesTrigger>(context.sceneName);
        case T::SHOP_TREASURE: return std::make_unique<ShopCardTrigger>(context.sceneName);
        case T::SHOP_VENDOR: return std::make_unique<ShopVendorTrigger>(context.sceneName);
        case T::INVENTORY: return std::make_unique<InventoryTrigger>(context.sceneName);
        case T::CHEST: return std::make_unique<ChestTrigger>(context.sceneName);
        case T::PET_LIST: return std::make_unique<PetListTrigger>(context.sceneName);
        // One-product and three-product offers keep their show times under separate keys, so
        // showing one kind does not delay the other. BundlePackageOffer::OnShow writes the
        // one-product key.
        case T::INTERVAL:
            return std::make_unique<TimeTrigger>(TriggerNumberOr(trigger, kDefaultInterval), context.category,
                                                 context.oneProduct
                                                     ? helpers::PlayerPrefsX::LAST_TIME_SHOW_BUNDLE_PACKAGE_ONE_PRODUCT
                                                     : helpers::PlayerPrefsX::LAST_TIME_SHOW_BUNDLE_PACAKGE_THREE_PRODUCT,
                                                 context.now);
        case T::GLOBAL_INTERVAL:
            return std::make_unique<GlobalTimeTrigger>(TriggerNumberOr(trigger, kDefaultInterval), context.sceneName,
                                                       context.now);
        case T::RATE: return std::make_unique<RateTrigger>(TriggerNumberOr(trigger, 0));
        case T::AVAILABLE_TIME: return std::make_unique<AvailbleTimeTrigger>(trigger.cookies, context.now);
        // The fallback is 0 here, not the large interval, because the level is an upper bound: a
        // high value would let nearly every hero pass.
        case T::LEVEL: return std::make_unique<LevelTrigger>(TriggerNumberOr(trigger, 0), context);
        // These kinds leave the switch and get the trigger that never passes. With no default
        // label, a compiler that warns about unhandled enum values can point out a newly added
        // kind.
        case T::DEFAULT:
        case T::LOGIN: break;
    }
    return std::make_unique<DefaultTrigger>();
}

// With the lists {MAIN, LEVEL=10} and {PET_LIST}, the category is offered on the main screen to
// heroes up to level 10, and on the pet list to everyone.
bool AbsBundlePackageProductNotify::IsTriggered(const config::BundlePackageCategoryInfo& row,
                                                const BundleTriggerContext& context) {
    std::vector<BundleTriggerInfo> lists[3];
    // A row without any entry is never offered by this path.
    if (!GetBundleTriggerInfo(row, lists[0], lists[1], lists[2])) return false;
    for (const std::vector<BundleTriggerInfo>& list : lists) {
        // An empty list must be skipped: the loop below would find nothing that fails and would
        // treat it as passed.
        if (list.empty()) continue;
        // The guard is inside the loop, so a list that throws is logged and counts as failed while
        // the lists after it still get their turn.
        try {
            bool passes = true;
            // The entries are tried in order and the first that fails ends the list. Later ones
            // are then not even created, so they draw no random number and log no fault; the order
            // in the config therefore matters for RATE.
            for (const BundleTriggerInfo& trigger : list)
                if (!CreateTrigger(trigger, context)->IsTrigger()) {
                    passes = false;
                    break;
                }
            if (passes) return true;
        } catch (const std::exception& error) {
            core::DLog::LogError(fmt::format("The bundle category '{0}' has a trigger list that fails: {1}",
                                             context.category, error.what()));
        }
    }
    return false;
}

}  // namespace features
