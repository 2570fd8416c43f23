/*
 * Repairs and migrates a loaded account in one pass. Execute runs a fixed list of steps, some on
 * the current hero and others on the whole hero list, through Guarded, so a standard exception
 * ends just that step for that hero. Order matters: the tower step reads a level from experience
 * already converted, and the crystal log is reset before it is rebuilt. The version gates compare
 * against lastVersionPlayed, which Execute does not write. Many ungated steps first test whether
 * the record needs work, since they run at every entry.
 */
#include "app/login/ValidateUserDataCmd.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "app/currency/CurrentAccount.h"
#include "app/ports/OnlinePort.h"
#include "app/ports/RaidPort.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "config/economy/progression/MasteryConfig.h"
#include "config/fighters/MasteryUtils.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/HeroLevelStats.h"
#include "config/liveops/DailyLoginConfig.h"
#include "features/dailylogin/DailyLoginSheet.h"
#include "features/dailylogin/DailyLoginUtils.h"
#include "platform/cloud/RemoteConfig.h"
#include "config/liveops/KeyConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/PiggyBankConfig.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/ports/FeatureUnlocks.h"
#include "dungeon/ports/WorldMapProgress.h"
#include "dungeon/ui/win/ExpProgress.h"
#include "features/companions/CompanionsPort.h"
#include "features/equipment/EquipmentInventoryPort.h"
#include "features/liveevents/XmasOnlineTimer.h"
#include "features/liveevents/xmas/XmasOnlineSignals.h"
#include "features/tower/TowerPort.h"
#include "features/tutorial/TutorialManager.h"
#include "helpers/EnumNames.h"
#include "helpers/FeatureName.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/VersionUtils.h"
#include "platform/engine/Device.h"
#include "platform/inject/InjectionBinder.h"
#include "services/state/PlayState.h"
#include "ui/ports/HeroRosterPort.h"
#include "ui/ports/LiveEventsPort.h"
#include "ui/ports/ShopPort.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/EventRecords.h"
#include "userdata/records/InventoryData.h"
#include "userdata/records/WorldMapRecords.h"

namespace app {
namespace {

// A daily-login sheet is replaced once all its days are claimed, or this
// many whole days after it was made.
constexpr int64_t kDailyLoginLifetimeDays = 61;
constexpr int64_t kDaySeconds = 86400;
// The tutorials every hero of an account older than the tutorial rework
// has finished.
constexpr int32_t kOldTutorials[] = {0, 1, 2, 3, 4, 5, 6, 7, 101, 102, 103};

int32_t Now() { return static_cast<int32_t>(helpers::TimeUtils::CurrentTimeInSecond()); }

std::string HeroName(const userdata::MainCharacterData& hero) { return fmt::format("{0}_{1}", hero.groupId, hero.subId); }

// Adds to the log under the name of the CharacterInit reason, so stock already held counts as
// opening income. A repeated call would count it again, so callers rely on their version gate.
void AddIncome(platform::json::OrderedMap<int32_t>& log, int32_t amount) {
    userdata::LedgerTotals::AddTo(log, std::string(helpers::EnumToString(userdata::RewardReason::CharacterInit)), amount);
}

}  // namespace

ValidateUserDataCmd::ValidateUserDataCmd(const platform::inject::InjectionBinder& binder)
    : configs(binder.Get<config::ConfigManager>()), tower(binder.Get<features::TowerPort>()),
      raid(binder.Get<RaidPort>()),
      events(binder.Get<ui::LiveEventsPort>()),
      roster(binder.Get<ui::HeroRosterPort>()),
      shop(binder.Get<ui::ShopPort>()),
      equipment(binder.Get<features::EquipmentInventoryPort>()),
      companions(binder.Get<features::CompanionsPort>()),
      online(binder.Get<OnlinePort>()),
      worldMapProgress(binder.TryGet<dungeon::WorldMapProgress>()), featureUnlocks(binder.TryGet<dungeon::FeatureUnlocks>()),
      device(binder.TryGet<platform::engine::Device>()), remote(binder.TryGet<platform::cloud::RemoteConfig>()),
      validateXmasOnlineTime(binder.TryGet<features::ValidateXmasOnlineTimeSignal>()) {}

ValidateUserDataCmd::~ValidateUserDataCmd() = default;

// Nothing is rolled back: changes the step made before it threw stay on the hero. Exceptions not
// derived from std::exception are not stopped here and would end Execute.
void ValidateUserDataCmd::Guarded(std::string_view step, userdata::MainCharacterData& hero, const Step& repair) {
    try {
        repair(hero);
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("ValidateUserDataCmd: the {0} repair of hero {1} failed: {2}", step, HeroName(hero), error.what()));
    }
}

void ValidateUserDataCmd::ForEveryHero(std::string_view step, userdata::UserData& user, const Step& repair) {
    for (const auto& hero : user.MainCharacterCollectDatas)
        if (hero) Guarded(step, *hero, repair);
}

bool ValidateUserDataCmd::NeedsMigrationTo(const userdata::UserData& user, std::string_view version) const {
    if (user.lastVersionPlayed.empty()) return false;
    bool runningUnread = false;
    // A running version that cannot be read does not block the migration; the stored version then
    // decides alone.
    if (helpers::Utils::IsOlderVersion(configs->Version(), version, runningUnread) && !runningUnread) return false;
    bool error = false;
    return helpers::Utils::IsOlderVersion(user.lastVersionPlayed, version, error);
}

// Keeps the whole part of the progress value, so 12.75 is level 12. Throws without the hero table,
// so call it from inside a guarded step.
int32_t ValidateUserDataCmd::Level(const userdata::MainCharacterData& hero) const {
    const auto heroes = configs->GetConfig<config::HeroConfig>();
    if (!heroes) throw std::runtime_error("there is no hero table");
    return static_cast<int32_t>(std::trunc(dungeon::GetExpProgress(hero.GetExp(), hero.groupId, hero.subId, *heroes)));
}

void ValidateUserDataCmd::Execute(std::shared_ptr<userdata::UserData> UserData) {
    if (!UserData) return;
    userdata::UserData& user = *UserData;
    userdata::MainCharacterData* current = user.GetCurrentCharacterData();
    // With no current hero each of these steps does nothing, while the whole-account steps still
    // run. The pointer is read once, before the first step.
    const auto onCurrent = [current](std::string_view step, const Step& repair) {
        if (current) Guarded(step, *current, repair);
    };

    onCurrent("equipment generator", [this](userdata::MainCharacterData& hero) {
        PlayState()->SetCharacterEquipmentGenerateLogic(config::GenerateEquipmentLogic(*configs, hero.groupId));
    });
    // Moves points bought for the account onto the current hero. The account field is cleared
    // after they are added, so they are not granted again at the next entry and are not lost if
    // adding throws.
    onCurrent("skill points", [&user](userdata::MainCharacterData& hero) {
        if (user.skillPointPurchased > 0) hero.AddSkillPoinPurchase(user.skillPointPurchased);
        user.skillPointPurchased = 0;
    });
    onCurrent("daily login", [this](userdata::MainCharacterData& hero) { ValidateDailyLogin(hero); });
    onCurrent("key configuration", [this](userdata::MainCharacterData& hero) { ValidateKeys(hero); });
    onCurrent("experience formula", [this](userdata::MainCharacterData& hero) { ValidateExpFormula(hero); });
    onCurrent("world map", [this](userdata::MainCharacterData& hero) { ValidateWorldMap(hero); });
    onCurrent("tower unlock", [this](userdata::MainCharacterData& hero) {
        tower->CheckUnLockBloodyTower(hero, Level(hero));
        tower->ValidateTowerFloors(hero);
    });
    onCurrent("raid unlock", [this](userdata::MainCharacterData&) { raid->CheckUnlockRaid(); });
    bool versionError = false;
    // Unlike NeedsMigrationTo, this gate ignores the build's own version, and a stored version
    // that cannot be read also lets the step run.
    const bool olderThanFeatureUnlocks = helpers::Utils::IsOlderVersion(user.lastVersionPlayed, "1.23.1.2", versionError);
    if (olderThanFeatureUnlocks || versionError) {
        onCurrent("feature unlocks", [this](userdata::MainCharacterData& hero) {
            if (!featureUnlocks) return;
            for (const auto& member : helpers::EnumMembers<helpers::FeatureName>())
                if (featureUnlocks->IsUnlockFeature(member.value)) hero.GetFeatureUnlockedData().UnlockFeature(member.value);
        });
    }
    ValidateTutorial(user);
    onCurrent("piggy banks", [this](userdata::MainCharacterData& hero) { ValidatePiggyBanks(hero); });
    ForEveryHero("device id", user, [this](userdata::MainCharacterData& hero) {
        if (device) hero.SetDeviceId(device->UniqueId());
    });
    ForEveryHero("user id", user, [&user](userdata::MainCharacterData& hero) { hero.cirrusUID = user.cirrusUserId; });
    ForEveryHero("mastery", user, [this](userdata::MainCharacterData& hero) {
        const auto masteries = configs->GetConfig<config::MasteryConfig>();
        if (!masteries) throw std::runtime_error("there is no mastery table");
        config::MasteryUtils::ValidateMasteryData(hero.GetMasteryData(), *masteries);
    });
    // A usable record has a creation time and a level of at least 0, and is left alone so both
    // stay as first set. The level is computed before the record is stored, so a failure in Level
    // leaves the old one untouched.
    onCurrent("anniversary login", [this](userdata::MainCharacterData& hero) {
        const auto& record = hero.GetFirstAnniversaryLoginData();
        if (record.timeGenerate != 0 && record.activatedLv >= 0) return;
        userdata::FirstAnniversaryLoginData fresh;
        fresh.timeGenerate = Now();
        fresh.activatedLv = Level(hero);
        hero.SetFirstAnniversaryLoginData(fresh);
    });
    // A chain already drawn keeps its progress until the next day's reset.
    onCurrent("anniversary quests", [this](userdata::MainCharacterData& hero) {
        if (hero.GetFirstAnniversaryQuestData().questInfos.empty()) events->StoreTodayAnniversaryQuests(hero);
    });
    if (NeedsMigrationTo(user, "1.39.1.0"))
        ForEveryHero("crystal log reset", user, [](userdata::MainCharacterData& hero) { hero.GetCrystalLogData().ResetLog(); });
    if (NeedsMigrationTo(user, "1.42.1.1")) {
        // The log is cleared first, then the balance held now is booked as income: a hero with 250
        // crystals gets 250 under CharacterInit. In the other order the booking could be wiped.
        ForEveryHero("crystal log rebuild", user, [](userdata::MainCharacterData& hero) {
            hero.GetCrystalLogData().ResetLogAddAndConsume();
            hero.GetCrystalLogData().AddCrystal(hero.GetCrystal(), userdata::RewardReason::CharacterInit);
        });
    }
    if (NeedsMigrationTo(user, "1.46.0.0")) {
        // Nothing is cleared here, so the balance is added on top of what the log holds; the
        // version gate is what stops it being added at every entry.
        ForEveryHero("soul log start", user, [](userdata::MainCharacterData& hero) {
            hero.GetSoulLogData().AddSoul(hero.GetSoul(), userdata::RewardReason::CharacterInit);
        });
    }
    onCurrent("country", [this, &UserData](userdata::MainCharacterData& hero) { ValidateCountry(UserData, hero); });
    onCurrent("seasonal event", [this](userdata::MainCharacterData& hero) { ValidateSeasonalEvent(hero); });
    onCurrent("war and invasion events", [this](userdata::MainCharacterData& hero) { ValidateWarAndInvasion(hero); });
    ForEveryHero("equipment stats", user, [this](userdata::MainCharacterData& hero) { equipment->ValidateEquipmentStat(hero); });
    ForEveryHero("ancients", user, [this](userdata::MainCharacterData& hero) { equipment->ValidateAncients(hero); });
    ForEveryHero("raid entries", user, [this](userdata::MainCharacterData& hero) { raid->ValidateRaidEntries(hero); });
    onCurrent("bundle purchases",
              [](userdata::MainCharacterData& hero) { hero.GetBundlePackageBoughtData().ValidatePurchaseCount(); });
    if (NeedsMigrationTo(user, "1.47.0.0")) {
        // Books the stock held now, material by material, so 40 of one material adds 40 to its
        // log. The loop takes references, since a copy would lose the entry.
        ForEveryHero("crafting material log", user, [](userdata::MainCharacterData& hero) {
            if (auto* inventory = hero.GetInventoryData())
                for (auto& material : inventory->materials) AddIncome(material.CraftingMaterialLogData.logAdd, material.quantity());
        });
        ForEveryHero("rune log", user, [](userdata::MainCharacterData& hero) {
            if (auto* inventory = hero.GetInventoryData())
                for (auto& rune : inventory->runes) AddIncome(rune.RuneLogData.logAdd, rune.count());
        });
    }
    ForEveryHero("soul link", user, [this](userdata::MainCharacterData& hero) { companions->UpdateSoulLinkStatus(hero); });
    // Fills the PVE preset from the hero's own skill data; an initialised preset is left alone, so
    // what it already holds is not overwritten.
    ForEveryHero("presets", user, [](userdata::MainCharacterData& hero) {
        auto& adventure = hero.GetPreset(userdata::Preset::PVE);
        if (!adventure.HasInited() && hero.GetCharacterSkillData()) adventure.TransferData(*hero.GetCharacterSkillData());
    });
    onCurrent("tutorial set-up", [](userdata::MainCharacterData& hero) {
        if (const auto tutorial = core::Service::Get<features::TutorialManager>()) tutorial->InitTutorial(hero);
    });
    onCurrent("skill loadouts", [this](userdata::MainCharacterData& hero) { roster->AutoGenerateActiveSkillEquipped(hero); });
    // Reached even after failed steps, since Guarded has already logged and swallowed their
    // exceptions.
    RequestSave();
}

void ValidateUserDataCmd::ValidateTutorial(userdata::UserData& user) {
    if (!NeedsMigrationTo(user, "1.51.0.0")) return;
    ForEveryHero("tutorial", user, [](userdata::MainCharacterData& hero) {
        for (const int32_t id : kOldTutorials) hero.GetTutorialData().AddTutorialComplete(id);
    });
    if (auto* current = user.GetCurrentCharacterData()) {
        Guarded("tutorial", *current, [](userdata::MainCharacterData& hero) {
            if (const auto tutorial = core::Service::Get<features::TutorialManager>())
                tutorial->LoadTutorialProgress(hero.GetTutorialData().GetListTutorialComplete());
        });
    }
}

// Takes ids from the keys, adds a new sheet if the newest is used up, fills in its gifts, then
// compacts the older ones. A missing table or level throws after the new sheet was added, and its
// empty gift list makes the next entry try again.
void ValidateUserDataCmd::ValidateDailyLogin(userdata::MainCharacterData& hero) {
    auto& sheets = hero.GetDailyLoginDatas();
    userdata::DailyLoginData* latest = hero.GetDailyLoginData();
    for (auto&& [key, sheet] : sheets) {
        int32_t id = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
        // The key decides the id when all of it is a number: 12 sets 12, while 12a or an empty key
        // leaves the stored id.
        if (error == std::errc() && end == key.data() + key.size()) sheet.eventId = id;
    }
    const int32_t now = Now();
    const dailylogin::DailyLoginRewardClaimMode mode = dailylogin::DailyLoginUtils::GetClaimMode(remote.get());
    // A sheet made 5,270,399 seconds ago is 60 whole days old and stays; one second later it is 61
    // and is replaced. A creation time of 0 is exempt from the age test, so just a full claim
    // count retires such a sheet.
    const bool needsNew = latest == nullptr || dailylogin::GetTotalDayClaimed(*latest) == dailylogin::kSheetDays ||
                          (latest->timeGenerate != 0 && (int64_t{now} - latest->timeGenerate) / kDaySeconds >= kDailyLoginLifetimeDays);
    if (needsNew) {
        userdata::DailyLoginData sheet;
        dailylogin::Init(sheet, mode);
        // After sheet 7 comes 8, and the first sheet is 1. Ids must rise, as the compaction below
        // picks the sheets with a smaller id.
        sheet.eventId = latest ? latest->eventId + 1 : 1;
        sheet.timeGenerate = now;
        hero.AddNewDailyLoginData(std::move(sheet));
    }
    // Read again, as the earlier pointer may be null or point at the sheet just replaced.
    latest = hero.GetDailyLoginData();
    if (!latest) return;
    if (latest->rewards.empty()) {
        const auto table = configs->GetConfig<config::DailyLoginConfig>();
        if (!table) throw std::runtime_error("there is no daily-login table");
        for (const auto& gift : table->GetDailyLoginGifts(Level(hero)))
            latest->rewards.push_back(userdata::DailyLoginGift{gift.day, gift.rewardType, gift.configId, gift.quantity});
    }
    for (auto& gift : latest->rewards) {
        // A gift with config id -1 and a positive quantity holds its id in the quantity field: -1
        // and 305 becomes id 305, quantity 1. The quantity test keeps the new id positive, so a
        // second run does not match it again.
        if (gift.configId != -1 || gift.quantity <= 0) continue;
        gift.configId = gift.quantity;
        gift.quantity = 1;
    }
    if (latest->dayClaimReward.empty() && latest->lastClaimDay < 0) dailylogin::Init(*latest, mode);
    // Older sheets are compacted and the newest stays in full; those already compacted are
    // skipped, so the pass can repeat.
    const int32_t latestId = latest->eventId;
    for (auto&& [key, sheet] : sheets)
        if (sheet.eventId < latestId && !dailylogin::IsCompacted(sheet)) dailylogin::SetCompactedData(sheet, dailylogin::CompactData(sheet));
}

// Copies the limits into the saved records at every entry, so a changed table also reaches heroes
// saved under the old limits.
void ValidateUserDataCmd::ValidateKeys(userdata::MainCharacterData& hero) {
    const auto keys = configs->GetConfig<config::KeyConfig>();
    if (!keys) throw std::runtime_error("there is no key table");
    const auto& stamina = keys->GetStaminaConfig();
    hero.SetStaminaKeyConfig(stamina.max, stamina.intervalInSeconds);
    const auto& videoPoints = keys->GetVideoPointConfig();
    hero.SetVideoPointConfig(videoPoints.max, videoPoints.intervalInSeconds);
    const auto& arena = keys->GetArenaKeyConfig();
    hero.GetDuelArenaData().SetEntryConfig(arena.max, arena.intervalInSeconds);
    shop->ValidateVideoTicket(hero);
}

// Moves experience to the new curve, keeping the level and the share of it done. With old rows
// starting at 0, 100 and 300, 150 experience is row 1, and 50 of 200 gives 0.25; if the new row
// starts at 400 and the step to the next is 800, the result is 600. The early returns leave the
// hero unconverted, so the next entry tries again.
void ValidateUserDataCmd::ValidateExpFormula(userdata::MainCharacterData& hero) {
    if (hero.IsUseNewExpFormula()) return;
    const auto heroes = configs->GetConfig<config::HeroConfig>();
    if (!heroes) throw std::runtime_error("there is no hero table");
    const auto* oldCurve = heroes->GetListUserExpOld(hero.groupId, hero.subId);
    const auto* curve = heroes->GetListUserExp(hero.groupId, hero.subId);
    if (!oldCurve || !curve || oldCurve->empty() || curve->empty()) return;
    // The level and the fraction of it reached on the old curve...
    std::size_t reached = 0;
    while (reached + 1 < oldCurve->size() && (*oldCurve)[reached + 1]->expNeededToReachLevel <= hero.GetExp()) ++reached;
    const auto& oldRow = *(*oldCurve)[reached];
    // The step from this row to the next is read from the next row. On the last row there is none,
    // so the fraction becomes 0 and a division by zero is avoided.
    const int32_t oldToNext = reached + 1 < oldCurve->size() ? (*oldCurve)[reached + 1]->expToNextLevel : 0;
    const double fraction = oldToNext > 0 ? double(hero.GetExp() - oldRow.expNeededToReachLevel) / oldToNext : 0.0;
    // ...is the same level and fraction on the current curve.
    const std::size_t row = std::min(reached, curve->size() - 1);
    const int32_t base = (*curve)[row]->expNeededToReachLevel;
    const int32_t toNext = row + 1 < curve->size() ? (*curve)[row + 1]->expToNextLevel : 0;
    hero.UpdateNewExpFormala(base + static_cast<int32_t>(std::floor(fraction * toNext)));
}

// Adds the nodes the table has gained, then replays the best clears so that progress can reach
// them. If nodes up to 3 were cleared and the table gains 4, node 4 enters as LOCKED and clearing
// 3 again is what can open it.
void ValidateUserDataCmd::ValidateWorldMap(userdata::MainCharacterData& hero) {
    const auto dungeons = configs->GetConfig<config::DungeonConfig>();
    userdata::WorldMapData* map = hero.GetWorldMapData();
    if (!dungeons || !map) throw std::runtime_error("there is no dungeon table or world-map record");
    for (const auto& [key, dungeon] : dungeons->dungeons) {
        if (map->nodeDict.Contains(key)) continue;
        map->nodeDict.Set(key, userdata::NodeProgress{userdata::NodeStatus::LOCKED, dungeon.id, {}, 0});
    }
    // The highest node the table knows at one star or more, of a difficulty
    // or of any.
    const auto highestCleared = [&](std::optional<config::ScenarioDifficulty> difficulty) -> const userdata::NodeProgress* {
        const userdata::NodeProgress* best = nullptr;
        for (const auto& [key, node] : map->nodeDict) {
            if (node.status < userdata::NodeStatus::ONE_STAR) continue;
            const config::Dungeon* row = dungeons->dungeons.Find(key);
            if (!row || (difficulty && row->GetDifficulty() != *difficulty)) continue;
            if (!best || node.nodeId > best->nodeId) best = &node;
        }
        return best;
    };
    const auto clearAgain = [&](const userdata::NodeProgress* node) {
        if (node && worldMapProgress) worldMapProgress->ClearDungeonAndUnLockNextDungeon(node->nodeId, static_cast<int32_t>(node->status));
    };
    if (const auto* node = highestCleared(std::nullopt)) {
        clearAgain(node);
    } else if (auto* first = map->nodeDict.Find("0")) {
        first->status = userdata::NodeStatus::UNLOCKED;
    } else {
        map->nodeDict.Set("0", userdata::NodeProgress{userdata::NodeStatus::UNLOCKED, 0, {}, 0});
    }
    // Each difficulty is searched afresh after the clear before it, so the search sees what that
    // clear changed.
    for (const auto& member : helpers::EnumMembers<config::ScenarioDifficulty>()) clearAgain(highestCleared(member.value));
}

void ValidateUserDataCmd::ValidatePiggyBanks(userdata::MainCharacterData& hero) {
    const auto banks = configs->GetConfig<config::PiggyBankConfig>();
    if (!banks) throw std::runtime_error("there is no piggy-bank table");
    for (const auto type : {userdata::PiggyBankType::SOUL, userdata::PiggyBankType::CRYSTAL}) {
        auto& bank = hero.GetPiggyBankData(type);
        if (bank.hasInit) continue;
        const auto* item = banks->GetPiggyBankItem(type, bank.GetPurchasedCount());
        // With no row for this purchase count the bank stays uninitialised and is tried again at
        // the next entry.
        if (!item) continue;
        bank.SaveValue(item->init);
        bank.hasInit = true;
    }
}

void ValidateUserDataCmd::ValidateCountry(const std::shared_ptr<userdata::UserData>& user, userdata::MainCharacterData& hero) {
    if (hero.GetCountryInfo().hasFound) return;
    // The answer may come later: it goes to the hero of that id, if the
    // account still has it.
    online->GetCountry([account = std::weak_ptr<userdata::UserData>(user), id = hero.id](bool found, userdata::CountryInfo country) {
        // The account is held weakly, so a pending request does not keep it alive; once it is gone
        // the answer is dropped. A failed lookup changes nothing, and the question is asked again
        // at the next entry.
        const auto held = account.lock();
        userdata::MainCharacterData* answered = held ? held->GetMainCharacterData(id) : nullptr;
        if (found && answered) answered->GetCountryInfo() = std::move(country);
    });
}

// Each of the three events is handled on its own and only until it is over. Login and online
// records are renewed when the time is 0 or the level negative; the war record is judged by its
// time alone.
void ValidateUserDataCmd::ValidateSeasonalEvent(userdata::MainCharacterData& hero) {
    const int32_t now = Now();
    if (!events->IsXmasLoginOver()) {
        auto& record = hero.GetXmasLoginData();
        if (record.timeGenerate == 0 || record.activatedLv < 0) {
            userdata::XmasLoginData fresh;
            fresh.timeGenerate = now;
            fresh.activatedLv = Level(hero);
            hero.SetXmasLoginData(fresh);
        }
    }
    if (!events->IsXmasOnlineOver()) {
        auto& record = hero.GetXmasOnlineData();
        if (record.timeGenerate == 0 || record.activatedLv < 0) {
            userdata::XmasOnlineData fresh;
            fresh.timeGenerate = now;
            fresh.activatedLv = Level(hero);
            hero.SetXmasOnlineData(std::move(fresh));
        }
        if (!hero.GetXmasOnlineData().IsValidNextTime() && validateXmasOnlineTime) validateXmasOnlineTime->Dispatch(&hero);
        if (const auto timer = core::Service::Get<features::XmasOnlineTimer>()) timer->Activate(hero);
    }
    if (!events->IsXmasWarOver() && hero.GetXmasWarData().timeGenerate == 0) {
        userdata::XmasWarData fresh;
        fresh.timeGenerate = now;
        hero.SetXmasWarData(std::move(fresh));
    }
}

// Files the single war record of older saves under its own event id, then makes sure the current
// war has one. With an old record for event A while B is running, A is filed and B is added; if
// the old record is for B, it is used and nothing new is made. Outside a war the old record waits.
void ValidateUserDataCmd::ValidateWarAndInvasion(userdata::MainCharacterData& hero) {
    if (const auto war = events->CurrentWarEventId()) {
        if (auto* old = hero.GetOldEventWarData(); old && !hero.GetEventWarDatas().Contains(old->eventId)) {
            // Copied before the move, which may leave the record's own id empty.
            const std::string eventId = old->eventId;
            hero.GetEventWarDatas().Set(eventId, std::move(*old));
            hero.RemoveOldEventWarData();
        }
        if (!hero.GetEventWarDatas().Contains(*war)) hero.AddNewEventWarData(userdata::EventWarData(*war));
    }
    if (const auto invasion = events->CurrentInvasionEventId()) {
        // A record from another invasion is dropped; none is created here.
        if (hero.GetDemonInvasionData().eventId != *invasion) hero.RemoveDemonInvasionData();
    }
}

}  // namespace app
