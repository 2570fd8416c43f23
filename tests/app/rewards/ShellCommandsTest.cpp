/*
 * Runs the shell's commands for rewards, currencies, experience, equipment tickets and new days,
 * and the play time counter, on an account held in memory. ShellRig binds each signal to its
 * command; a test dispatches a signal, the command changes the hero's records, and the popups,
 * masks and chest effects it raises land in recorders. Callbacks that end a popup or an effect
 * normally run at once, but a test can hold them back to look at the state in between. The rig
 * also fills process-wide services, which its destructor empties again.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "app/currency/CurrencyCommands.h"
#include "app/daily/OnThroughNewDayCmd.h"
#include "app/daily/PlayTimeManager.h"
#include "app/levelup/CharacterLevelUpCacheData.h"
#include "app/levelup/CharacterLevelUpCmd.h"
#include "app/levelup/HeroRosterBinding.h"
#include "app/raid/RaidApplication.h"
#include "app/rewards/AddRewardFromItemInfoCmd.h"
#include "app/rewards/OpenRandomEquipmentTicketCmd.h"
#include "app/rewards/ShellRewardBindings.h"
#include "app/standins/StandInPlayState.h"
#include "app/standins/StandInRandomRewards.h"
#include "app/standins/StandIns.h"
#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "services/state/RandomSeedKeys.h"
#include "services/state/RandomSeedStore.h"
#include "config/ConfigTables.h"
#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/economy/crafting/CraftConfig.h"
#include "config/economy/drops/JsonRandomEquipmentConfig.h"
#include "config/economy/progression/LevelUpRewardConfig.h"
#include "config/economy/runes/RandomRuneConfig.h"
#include "config/heroes/HeroConfig.h"
#include "config/liveops/KeyConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/FeatureUnlocks.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "dungeon/drops/DungeonEquipmentDrops.h"
#include "dungeon/ports/RandomRewards.h"
#include "dungeon/ports/WinPlayState.h"
#include "dungeon/signals/WinSignals.h"
#include "features/arena/HeroArenaRecordPort.h"
#include "features/companions/pets/PetGenerator.h"
#include "features/heroroster/skills/SkillCommands.h"
#include "features/raidboss/RaidBossSignals.h"
#include "features/raidboss/RaidSeasonEntryCommands.h"
#include "features/heroroster/skills/SkillSignals.h"
#include "dungeon/ui/popup/ShowBlackMaskPopup.h"
#include "features/tower/HeroTower.h"
#include "platform/cloud/AnalyticsSink.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "services/currency/CurrencySignals.h"
#include "services/levelup/LevelUpSignals.h"
#include "services/rewards/AddRewardParameter.h"
#include "services/state/PlayState.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/ports/ArenaPort.h"
#include "ui/ports/ShopPort.h"
#include "ui/rewards/RewardSignals.h"
#include "userdata/CheckNewDayManager.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/CharacterSkillData.h"
#include "userdata/records/InventoryData.h"
#include "features/crafting/CraftingRewardLookups.h"
#include "features/equipment/CurrentHeroInventory.h"
#include "features/equipment/GameEquipmentInventory.h"
#include "support/dungeon/CountingMetrics.h"

namespace GAME_FILE_LOCAL {

using userdata::ItemInfo;
using userdata::ItemType;
using userdata::RewardReason;

// GAME_SOURCE_DIR comes from the build and points at the source tree, so the tests read the real
// tables. A file that cannot be opened gives an empty string here and no error.
std::string ShippedTable(const std::string& name) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/data/config/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::shared_ptr<config::ConfigManager> ShippedTables() {
    // The loader callback answers nothing for any name, so the tables have to be mapped by hand
    // below. A command that comes to need another table needs another line here.
    auto configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    configs->MapConfig<config::HeroConfig>(ShippedTable("HeroConfig"));
    configs->MapConfig<config::LevelUpRewardConfig>(ShippedTable("LevelUpRewardConfig"));
    configs->MapConfig<config::KeyConfig>(ShippedTable("KeyConfig"));
    configs->MapConfig<config::RandomRuneConfig>(ShippedTable("RandomRuneConfig"));
    configs->MapConfig<config::JsonRandomEquipmentConfig>(ShippedTable("JsonRandomEquipmentConfig"));
    configs->MapConfig<config::CraftConfig>(ShippedTable("CraftConfig"));
    configs->MapConfig<config::RaidBossConfig>(ShippedTable("RaidBossConfig"));
    // These four are mapped through their registered type, looked up by name. Each name must be
    // one that GameTableTypes() knows, since the result of Find is dereferenced directly.
    for (const char* equipment : {"JsonEquipmentDropConfig", "JsonCosmeticEquipmentDropConfig", "AncientEquipmentConfig",
                                  "EquipmentVisualConfig"}) {
        configs->MapConfig(*config::GameTableTypes().Find(equipment), ShippedTable(equipment));
    }
    return configs;
}

// The shop's chest effect as a test watches it: each showing is recorded;
// held back, its finish waits for Finish().
class RecordingShop final : public ui::ShopPort {
public:
    void ShowShopTreasureChestFx(std::vector<std::shared_ptr<ItemInfo>> items, bool disableWhenFinish,
                                 std::function<void()> finish) override {
        // Only the first item's kind is kept, and an empty list is recorded as Invalid, so the
        // front of an empty vector is not read.
        shown.push_back({items.empty() ? ItemType::Invalid : items.front()->type, disableWhenFinish});
        if (holdBack) {
            // There is room for one held finish. A second showing before Finish() would replace
            // the first one's callback.
            pending = std::move(finish);
            return;
        }
        if (finish) finish();
    }
    void SetReceivedUltimateItem(userdata::MainCharacterData&) override { ++ultimates; }
    void ResetVendorRefresh(userdata::MainCharacterData& hero) override { hero.GetShopVendorData().refreshCount = 0; }
    std::vector<int32_t> FirstTimePurchaseOfferLevels(int32_t) override { return {}; }
    void MarkFirstTopUpHasNewItem() override {}
    void ValidateVideoTicket(userdata::MainCharacterData&) override {}
    // The hub's reads: nothing bought, nothing on offer.
    bool HasBoughtFirstTopUp(userdata::MainCharacterData&) override { return false; }
    std::optional<bool> IsBundleProductBought(userdata::MainCharacterData&, int32_t) override { return std::nullopt; }
    bool IsUseOldLevelUpPackage(userdata::MainCharacterData&) override { return false; }
    std::vector<ui::LevelUpPackageOffer> LevelUpPackagesAtLevel(int32_t) override { return {}; }
    std::optional<ui::BoughtLevelUpPackage> LastestLevelUpPackageBought(userdata::MainCharacterData&) override {
        return std::nullopt;
    }
    std::optional<int32_t> LevelUpPackageLevel(int32_t) override { return std::nullopt; }
    bool HasBoughtNewSubscription(userdata::MainCharacterData&) override { return false; }
    bool HasBoughtAnyPackage(userdata::MainCharacterData&, ui::PackageFamily) override { return false; }
    double DoubleExpBuffTimeRemaining(userdata::MainCharacterData&) override { return 0.0; }
    bool IsFlashSaleOreRuneBundleUnlocked() override { return false; }
    bool IsAllCharactersPackageUnlocked() override { return false; }
    bool IsShopBlackFridayUnlocked() override { return false; }
    std::optional<ui::PiggyBankOffer> NextPiggyBankItem(userdata::MainCharacterData&, userdata::PiggyBankType) override {
        return std::nullopt;
    }
    int32_t PiggyBankSavedValue(userdata::MainCharacterData&, userdata::PiggyBankType) override { return 0; }
    void Finish() {
        // The callback is taken out and the slot cleared before the call, because finishing one
        // effect may start the next, which stores its own finish in pending. Clearing after the
        // call would throw that one away.
        auto finish = std::move(pending);
        pending = nullptr;
        if (finish) finish();
    }

    struct Shown {
        ItemType kind;
        bool disableWhenFinish;
    };
    std::vector<Shown> shown;
    bool holdBack = false;
    std::function<void()> pending;
    int ultimates = 0;
};

// An arena whose new day fails for one hero.
class FailingArena final : public ui::ArenaPort {
public:
    explicit FailingArena(int32_t failingHero) : failingHero(failingHero) {}
    void AddArenaKey(userdata::MainCharacterData& hero, int32_t value) override {
        hero.GetDuelArenaData().entryData.AddKey(static_cast<float>(value));
    }
    void NewDay(userdata::MainCharacterData& hero) override {
        // Only the hero with the given id throws; for another hero the new day passes and does
        // nothing, which lets a test compare the two.
        if (hero.id == failingHero) throw std::runtime_error("arena record broken");
    }
    ui::ArenaEntries GetArenaEntries(userdata::MainCharacterData&) override { return {}; }
    int32_t failingHero;
};

// Builds a hero complete enough for the commands: the inventory and skill records exist, and group
// 1 with sub id 1 selects the experience curve that the level-up tests read with GetListUserExp(1,
// 1). The creation time matters to the random rewards, as heroes that share it roll alike.
std::unique_ptr<userdata::MainCharacterData> NewHero(int32_t id, int32_t createdAt) {
    auto hero = std::make_unique<userdata::MainCharacterData>(id);
    hero->groupId = 1;
    hero->subId = 1;
    hero->SetTimeCreateCharacter(createdAt);
    hero->SetInventoryData(std::make_unique<userdata::InventoryData>());
    hero->SetSkillData(std::make_unique<userdata::CharacterSkillData>());
    // Counters read from 0 rather than a new counter's "refill me" mark.
    hero->GetStaminaData().curKey = 0;
    hero->GetVideoTicketData().curKey = 0;
    hero->GetRaidData().dailyEntry.curKey = 0;
    hero->GetDuelArenaData().entryData.curKey = 0;
    return hero;
}

// The shell's commands bound as the application binds them, over an
// account of one hero and the shipped tables; the popups are recorded.
class ShellRig {
public:
    // The bindings are made in the constructor, so a test that wants a different port must unbind
    // the one bound here first. Several listeners capture this, which ties them to the rig's
    // address and lifetime.
    explicit ShellRig(int32_t createdAt = 1700000000) {
        app::PlayState()->UseConfigManager([configs = configs] { return configs; });
        account->MainCharacterCollectDatas.push_back(NewHero(1, createdAt));
        // The id must match the hero added just above, because Hero() and the commands'
        // current-hero callback both go through this selection.
        account->SetSelectCharacter(1);
        // The service slot is shared by the whole process, so it is emptied before this rig's
        // account goes in.
        core::Service::Unset<userdata::UserData>();
        core::Service::Set<userdata::UserData>(account);
        // Both callbacks hold shared pointers and not this. The hero is looked up on each call, so
        // the answer follows the account's current selection.
        const app::StandInSources sources{[configs = configs] { return configs; }, {}, nullptr, nullptr,
                                          [account = account] { return account->GetCurrentCharacterData(); }};
        binder.Bind<dungeon::AchievementLogic>().ToValue(achievements);
        binder.Bind<dungeon::DailyQuestLogic>().ToValue(dailyQuests);
        binder.Bind<dungeon::WinPlayState>().ToValue(winPlayState);
        // The popup signals are singletons so that the command raising one and the listeners added
        // further down meet on the same object.
        binder.Bind<ui::ShowMultiRewardReceivePopupSignal>().ToSingleton();
        binder.Bind<dungeon::ShowBlackMaskPopupSignal>().ToSingleton();
        binder.Bind<ui::HideBlackMaskPopupSignal>().ToSingleton();
        binder.Bind<ui::ShowBlockInputPopupSignal>().ToSingleton();
        binder.Bind<ui::HideBlockInputPopupSignal>().ToSingleton();
        binder.Bind<dungeon::UpdateFirstAnniversaryQuestProgressSignal>().ToSingleton();
        binder.Bind<app::OnChangeDisplayNameSuccessSignal>().ToSingleton();
        binder.Bind<ui::ShopPort>().ToValue(shop);
        app::BindRewardsAndLevelUps(binder);
        features::BindCurrentHeroInventory(binder, sources.currentHero, sources.configManager);
        features::BindCraftingRewardLookups(binder, sources.configManager);
        app::BindHeroRoster(binder, sources.currentHero, sources.configManager);
        dungeon::BindDungeonEquipmentDrops(binder, sources.configManager,
                                           [configs = configs] { return config::GenerateEquipmentLogic(*configs, 1); });
        features::BindGameEquipmentInventory(binder, sources.configManager);
        binder.Bind<ui::ArenaPort>().ToValue(std::make_shared<features::HeroArenaRecordPort>());
        app::BindRaidApplication(binder, sources.configManager, sources.currentHero);
        features::BindPetGenerator(binder, sources.configManager);
        app::BindStandIns(binder, sources);
        features::BindHeroTower(binder, sources.currentHero, sources.configManager);
        // From here on each signal type gets the command that a dispatch of it runs. A test
        // therefore reaches a command only through its signal, as the game's own code would.
        commands.Bind<app::AddRewardFromItemInfoSignal>().To<app::AddRewardFromItemInfoCmd>();
        commands.Bind<app::AddCharacterCrystalSignal>().To<app::AddCharacterCrystalCmd>();
        commands.Bind<app::AddCharacterStaminaSignal>().To<app::AddCharacterStaminaCmd>();
        commands.Bind<app::AddCharacterVideoTicketSignal>().To<app::AddCharacterVideoTicketCmd>();
        commands.Bind<app::AddCharacterArenaKeySignal>().To<app::AddCharacterArenaKeyCmd>();
        commands.Bind<features::AddCharacterRaidEntrySignal>().To<features::AddCharacterRaidEntryCmd>();
        commands.Bind<dungeon::AddCharacterExpSignal>().To<app::AddCharacterExpCmd>();
        commands.Bind<dungeon::AddCharacterSoulSignal>().To<app::AddCharacterSoulCmd>();
        binder.Bind<features::OnAddCharacterSkillPointSuccessSignal>().ToSingleton();
        commands.Bind<features::AddCharacterSkillPointSignal>().To<features::AddCharacterSkillPointCmd>();
        commands.Bind<app::ConsumeCrystalSignal>().To<app::ConsumeCrystalCmd>();
        commands.Bind<app::ConsumeSoulSignal>().To<app::ConsumeSoulCmd>();
        commands.Bind<app::CharacterLevelUpSignal>().To<app::CharacterLevelUpCmd>();
        commands.Bind<app::ChangeDisplayNameSignal>().To<app::ChangeDisplayNameCmd>();
        commands.Bind<app::OpenRandomEquipmentTicketSignal>().To<app::OpenRandomEquipmentTicketCmd>();
        commands.Bind<userdata::OnThroughNewDaySignal>().To<app::OnThroughNewDayCmd>();
        binder.Get<ui::ShowMultiRewardReceivePopupSignal>()->AddListener(
            [this](std::vector<ui::RewardItem> listed, std::function<void()> onClose) {
                popups.push_back(listed);
                // The popup closes itself at once unless closePopups is off. Otherwise its close
                // callback is kept in pendingClose, where a test can run it by hand; a popup
                // without a callback leaves pendingClose empty.
                if (closePopups && onClose) onClose();
                else pendingClose = onClose;
            });
        // Masks are counted up and down instead of being a flag, so a mask shown twice but hidden
        // once leaves 1 and an extra hide leaves -1.
        binder.Get<dungeon::ShowBlackMaskPopupSignal>()->AddListener([this](const dungeon::ShowBlackMaskParameter&) { ++masks; });
        binder.Get<ui::HideBlackMaskPopupSignal>()->AddListener([this] { --masks; });
        binder.Get<ui::ShowBlockInputPopupSignal>()->AddListener([this] { inputBlocked = true; });
        binder.Get<ui::HideBlockInputPopupSignal>()->AddListener([this] { inputBlocked = false; });
        binder.Get<dungeon::UpdateFirstAnniversaryQuestProgressSignal>()->AddListener(
            [this](config::QuestType type, int32_t value) { anniversary.push_back({type, value}); });
    }
    // Takes the account and the config callback out of the process-wide places again, so a later
    // test does not run on this rig's data.
    ~ShellRig() {
        core::Service::Unset<userdata::UserData>();
        app::PlayState()->UseConfigManager({});
    }

    userdata::MainCharacterData& Hero() { return *account->GetCurrentCharacterData(); }

    // Grants the items; answers whether finish ran.
    bool Grant(std::vector<std::shared_ptr<const ItemInfo>> items, bool showPopup,
               RewardReason reason = RewardReason::GiftCode) {
        // The flag is a local captured by reference, so this helper suits grants that finish
        // within the dispatch. A test that holds the reveal or the popup back dispatches the
        // signal itself, with a counter that outlives the call.
        bool finished = false;
        binder.Get<app::AddRewardFromItemInfoSignal>()->Dispatch(std::make_shared<app::AddRewardParameter>(
            items, [&finished] { finished = true; }, showPopup, "Test.Reward", reason));
        return finished;
    }
    // Wraps a single item in a list and grants it with the default reason, GiftCode.
    bool Grant(ItemInfo item, bool showPopup) {
        return Grant({std::make_shared<const ItemInfo>(std::move(item))}, showPopup);
    }
    template <class S, class... Args>
    void Dispatch(Args&&... args) {
        binder.Get<S>()->Dispatch(std::forward<Args>(args)...);
    }
    int32_t Boost(userdata::BoostItemType type) { return Hero().GetInventoryData()->GetQuantityOfBoostItem(type); }

    std::shared_ptr<config::ConfigManager> configs = ShippedTables();
    std::shared_ptr<userdata::UserData> account = std::make_shared<userdata::UserData>();
    std::shared_ptr<test_support::CountingMetrics<dungeon::AchievementLogic>> achievements =
        std::make_shared<test_support::CountingMetrics<dungeon::AchievementLogic>>();
    // A counting fake of the daily quests: the shell only feeds them.
    std::shared_ptr<test_support::CountingMetrics<dungeon::DailyQuestLogic>> dailyQuests =
        std::make_shared<test_support::CountingMetrics<dungeon::DailyQuestLogic>>();
    std::shared_ptr<app::StandInWinPlayState> winPlayState = std::make_shared<app::StandInWinPlayState>();
    std::shared_ptr<RecordingShop> shop = std::make_shared<RecordingShop>();
    platform::inject::InjectionBinder binder;
    // Declared after binder because it is constructed with a reference to it; members are
    // initialised in the order they are declared.
    platform::inject::CommandBinder commands{binder, &core::DLog::LogException};
    std::vector<std::vector<ui::RewardItem>> popups;
    bool closePopups = true;
    std::function<void()> pendingClose;
    int masks = 0;
    bool inputBlocked = false;
    std::vector<std::pair<config::QuestType, int32_t>> anniversary;
};

userdata::Rune RuneOf(userdata::RuneType type, userdata::RuneRarity rarity, int32_t count) {
    userdata::Rune rune;
    rune.type = type;
    rune.rarity = rarity;
    rune.SetCount(count);
    return rune;
}

ItemInfo RandomRuneItem(int32_t randomRuneId) {
    ItemInfo item;
    item.RandomRune(randomRuneId, 1);
    return item;
}

// Adds up the stack counts and not the entries, since runes of the same type and rarity share one
// entry in the inventory.
int32_t RuneCount(userdata::MainCharacterData& hero) {
    int32_t count = 0;
    for (const auto& rune : hero.GetInventoryData()->runes) count += rune.count();
    return count;
}

// One descriptor of every kind (and two outside the table), granted with the
// popup asked for: what it changed, and whether the closing popup lists it.
TEST(AddRewardFromItemInfoTest, GrantsEveryKindAndListsThePlainOnes) {
    using userdata::BoostItemType;
    using Check = std::function<bool(ShellRig&)>;
    // The item is a function, so each case makes its descriptor when it runs. The check looks at
    // the hero's records after the grant, and listed tells whether the closing popup names the
    // item.
    struct Case {
        const char* name;
        std::function<ItemInfo()> item;
        Check granted;
        bool listed;
    };
    // In the plain kinds the numbers are the value of one unit and then the quantity; two bare
    // numbers, as in ItemInfo(1, 1), are a random equipment id and its quantity. Kinds that are
    // not listed still raise the closing popup, with an empty list. WarToken and Invalid have a
    // check that is true for any state, so for them the finish, the popup and the masks are what
    // is tested.
    const std::vector<Case> cases = {
        {"Crystal", [] { return ItemInfo(ItemType::Crystal, 100, 1); }, [](ShellRig& r) { return r.Hero().GetCrystal() == 100; }, true},
        {"Stamina", [] { return ItemInfo(ItemType::Stamina, 5, 1); },
         [](ShellRig& r) { return r.Hero().GetStaminaData().curKey == 5.0f; }, true},
        {"Soul", [] { return ItemInfo(ItemType::Soul, 50, 1); }, [](ShellRig& r) { return r.Hero().GetSoul() == 50; }, true},
        {"SkillPoint", [] { return ItemInfo(ItemType::SkillPoint, 2, 1); },
         // A gift code's points are bonus points; only level-ups give points by level.
         [](ShellRig& r) { return r.Hero().GetCharacterSkillData()->pointBonus == 2; }, true},
        {"CommonHpPotion", [] { return ItemInfo(ItemType::CommonHpPotion, 3, 1); },
         [](ShellRig& r) { return r.Boost(BoostItemType::HpPotion) == 3; }, true},
        {"ExpTicket", [] { return ItemInfo(ItemType::ExpTicket, 3, 1); },
         [](ShellRig& r) { return r.Boost(BoostItemType::BonusExpGainTicket) == 3; }, true},
        {"SoulTicket", [] { return ItemInfo(ItemType::SoulTicket, 3, 1); },
         [](ShellRig& r) { return r.Boost(BoostItemType::BonusSoulGainTicket) == 3; }, true},
        {"AutoTicket", [] { return ItemInfo(ItemType::AutoTicket, 3, 1); },
         [](ShellRig& r) { return r.Boost(BoostItemType::AutoTicket) == 3; }, true},
        {"BoostItems", [] { return ItemInfo(ItemType::BoostItems, 2, 1); },
         [](ShellRig& r) {
             // One BoostItems descriptor raises four separate counters, each by the full 2 and not
             // by a share of it.
             return r.Boost(BoostItemType::HpPotion) == 2 && r.Boost(BoostItemType::BonusExpGainTicket) == 2 &&
                    r.Boost(BoostItemType::BonusSoulGainTicket) == 2 && r.Boost(BoostItemType::AutoTicket) == 2;
         },
         true},
        {"Equipment", [] { return ItemInfo(userdata::EquipmentConfigId{}); },
         [](ShellRig& r) { return r.Hero().GetInventoryData()->equipmentCollectDatas.Contains("1"); }, false},
        {"RandomEquipment", [] { return ItemInfo(1, 1); },
         [](ShellRig& r) { return r.Hero().GetInventoryData()->equipmentCollectDatas.Count() == 1; }, false},
        {"Rune", [] { return ItemInfo(RuneOf(userdata::RuneType::OFFENSE, userdata::RuneRarity::RARE, 1)); },
         [](ShellRig& r) { return RuneCount(r.Hero()) == 1; }, true},
        {"RandomRune", [] { return RandomRuneItem(1); }, [](ShellRig& r) { return RuneCount(r.Hero()) == 1; }, false},
        {"Exp", [] { return ItemInfo(ItemType::Exp, 10, 1); }, [](ShellRig& r) { return r.Hero().GetExp() == 10; }, true},
        {"Character", [] { return ItemInfo(ItemType::Character, 4, 1); },
         [](ShellRig& r) { return r.account->characterCanCreateFree == std::vector<int32_t>{4}; }, true},
        {"Pet", [] { return ItemInfo(userdata::PetConfigId{}); },
         [](ShellRig& r) { return r.Hero().GetInventoryData()->petCollectDatas.Contains("1"); }, false},
        {"CraftingMaterial", [] { return ItemInfo(ItemType::CraftingMaterial, 2, 7); },
         [](ShellRig& r) {
             const auto& materials = r.Hero().GetInventoryData()->materials;
             // The 7 is the descriptor's quantity and lands in a single entry; the 2 is not
             // multiplied into it.
             return materials.size() == 1 && materials[0].quantity() == 7 && materials[0].rarity == config::Rarity::COMMON;
         },
         true},
        {"RaidEntry", [] { return ItemInfo(ItemType::RaidEntry, 2, 1); },
         [](ShellRig& r) { return r.Hero().GetRaidData().dailyEntry.curKey == 2.0f; }, true},
        {"VideoTicket", [] { return ItemInfo(ItemType::VideoTicket, 2, 1); },
         [](ShellRig& r) { return r.Hero().GetVideoTicketData().curKey == 2.0f; }, true},
        {"WarToken", [] { return ItemInfo(ItemType::WarToken, 2, 1); }, [](ShellRig&) { return true; }, true},
        {"ArenaKey", [] { return ItemInfo(ItemType::ArenaKey, 2, 1); },
         [](ShellRig& r) { return r.Hero().GetDuelArenaData().entryData.curKey == 2.0f; }, true},
        {"Invalid", [] { return ItemInfo(ItemType::Invalid, 2, 1); }, [](ShellRig&) { return true; }, true},
        {"out of range", [] { return ItemInfo(static_cast<ItemType>(99), 2, 1); },
         [](ShellRig& r) { return r.Hero().GetCrystal() == 0 && r.Hero().GetSoul() == 0; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new rig, so balances start from 0, collect ids start from 1 and exactly
        // one popup is expected.
        ShellRig rig;
        EXPECT_TRUE(rig.Grant(c.item(), true));
        EXPECT_TRUE(c.granted(rig));
        ASSERT_EQ(rig.popups.size(), 1u);
        EXPECT_EQ(rig.popups[0].size(), c.listed ? 1u : 0u);
        EXPECT_EQ(rig.masks, 0) << "every black mask shown is hidden again";
    }
}

TEST(AddRewardFromItemInfoTest, ExpandsQuantitiesIntoUnitsButKeepsAMaterialWhole) {
    ShellRig rig;
    const ItemInfo crystals(ItemType::Crystal, 100, 3);
    EXPECT_EQ(crystals.GetTrueQuantity(), 300);
    // The parameter's constructor does the splitting, before any command runs. Three crystals of
    // 100 become three items of quantity 1 at indexes 0 to 2, and the material stays one item of
    // quantity 7 at index 3, which makes 4.
    const app::AddRewardParameter expanded({std::make_shared<const ItemInfo>(crystals.Clone()),
                                            std::make_shared<const ItemInfo>(ItemType::CraftingMaterial, 2, 7)},
                                           {}, false, "", RewardReason::GiftCode);
    ASSERT_EQ(expanded.ItemInfos.size(), 4u);
    EXPECT_EQ(expanded.ItemInfos[0]->quantity, 1);
    EXPECT_EQ(expanded.ItemInfos[3]->quantity, 7);
    // A material's true quantity is its quantity alone: 7, where multiplying by the value as for
    // crystals would give 14.
    EXPECT_EQ(ItemInfo(ItemType::CraftingMaterial, 2, 7).GetTrueQuantity(), 7);

    // The three units are granted one by one, so the balance and the GiftCode ledger both reach 3
    // x 100 = 300 and the popup lists three entries.
    EXPECT_TRUE(rig.Grant({std::make_shared<const ItemInfo>(crystals.Clone())}, true));
    EXPECT_EQ(rig.Hero().GetCrystal(), 300);
    EXPECT_EQ(rig.Hero().GetCrystalLogData().GetLogAdd(RewardReason::GiftCode), 300);
    ASSERT_EQ(rig.popups.size(), 1u);
    EXPECT_EQ(rig.popups[0].size(), 3u);

    EXPECT_TRUE(rig.Grant({std::make_shared<const ItemInfo>(ItemType::CraftingMaterial, 2, 7)}, true));
    ASSERT_EQ(rig.popups.size(), 2u);
    ASSERT_EQ(rig.popups[1].size(), 1u);
    // In the popup the material's count moves into the value field, so the entry reads as one item
    // of 7 and not as seven items.
    EXPECT_EQ(rig.popups[1][0]->value, 7);
    EXPECT_EQ(rig.popups[1][0]->quantity, 1);
}

TEST(AddRewardFromItemInfoTest, RevealsRandomKindsInOneChestEffectClosedAfterTheLast) {
    ShellRig rig;
    // The equipment item of quantity 2 splits into two reveals, followed by a soul that has none
    // and then a rune reveal. That makes three showings, and disableWhenFinish is true just where
    // the next item in the list has no reveal of its own or there is no next item.
    EXPECT_TRUE(rig.Grant({std::make_shared<const ItemInfo>(1, 2), std::make_shared<const ItemInfo>(ItemType::Soul, 5, 1),
                           std::make_shared<const ItemInfo>(RandomRuneItem(1))},
                          true));
    ASSERT_EQ(rig.shop->shown.size(), 3u);
    EXPECT_FALSE(rig.shop->shown[0].disableWhenFinish) << "the second piece follows in the same effect";
    EXPECT_TRUE(rig.shop->shown[1].disableWhenFinish) << "a soul comes next";
    EXPECT_TRUE(rig.shop->shown[2].disableWhenFinish) << "the list ends";
    EXPECT_EQ(rig.shop->shown[0].kind, ItemType::Equipment);
    EXPECT_EQ(rig.shop->shown[2].kind, ItemType::Rune);
    ASSERT_EQ(rig.popups.size(), 1u);
    EXPECT_EQ(rig.popups[0].size(), 1u) << "only the soul is listed";
}

TEST(AddRewardFromItemInfoTest, WithoutThePopupNothingShowsAndTheFinishStillFollows) {
    ShellRig rig;
    EXPECT_TRUE(rig.Grant({std::make_shared<const ItemInfo>(1, 1)}, false));
    EXPECT_TRUE(rig.shop->shown.empty());
    EXPECT_TRUE(rig.popups.empty());
    EXPECT_EQ(rig.Hero().GetInventoryData()->equipmentCollectDatas.Count(), 1);

    // The list type is written out because a bare pair of braces could mean either the item list
    // or a single ItemInfo, and the two overloads of Grant would clash.
    EXPECT_TRUE(rig.Grant(std::vector<std::shared_ptr<const ItemInfo>>{}, false)) << "an empty list finishes at once";
    // With the popup asked for, an empty list still opens one popup, and finish waits for it to
    // close.
    EXPECT_TRUE(rig.Grant(std::vector<std::shared_ptr<const ItemInfo>>{}, true));
    ASSERT_EQ(rig.popups.size(), 1u);
    EXPECT_TRUE(rig.popups[0].empty());
}

TEST(AddRewardFromItemInfoTest, WaitsForTheRevealAndThePopupBeforeFinishing) {
    ShellRig rig;
    // Both callbacks are held back, so the grant stops at two points that the test releases in
    // turn: first the chest effect, then the popup.
    rig.shop->holdBack = true;
    rig.closePopups = false;
    // Finish runs long after the dispatch has returned, so the counter is shared and the callback
    // owns a copy of the pointer.
    auto finished = std::make_shared<int>(0);
    rig.Dispatch<app::AddRewardFromItemInfoSignal>(std::make_shared<app::AddRewardParameter>(
        std::vector<std::shared_ptr<const ItemInfo>>{std::make_shared<const ItemInfo>(1, 1)},
        [finished] { ++*finished; }, true, "Test.Reward", RewardReason::GiftCode));
    // While the effect plays, one black mask is up and the closing popup has not been raised yet.
    EXPECT_EQ(rig.masks, 1);
    EXPECT_TRUE(rig.popups.empty());
    // Ending the effect hides the mask and opens the popup in the same call. Its close callback
    // goes to pendingClose because closePopups is off.
    rig.shop->Finish();
    EXPECT_EQ(rig.masks, 0);
    ASSERT_EQ(rig.popups.size(), 1u);
    EXPECT_EQ(*finished, 0) << "the popup is still open";
    // The command is kept alive by its own hold until the popup closes.
    ASSERT_TRUE(rig.pendingClose);
    rig.pendingClose();
    EXPECT_EQ(*finished, 1);
}

TEST(AddRewardFromItemInfoTest, NewItemsTakeTheSmallestFreeCollectIdAndRunesRefuseAnOverflow) {
    ShellRig rig;
    userdata::InventoryData& inventory = *rig.Hero().GetInventoryData();
    userdata::EquipmentCollectData owned;
    owned.collectID = 2;
    // With id 2 taken, the first new piece gets 1 and the second gets 3: the gap is filled before
    // the ids grow.
    inventory.equipmentCollectDatas.Set("2", owned);
    rig.Grant(ItemInfo(userdata::EquipmentConfigId{}), false);
    rig.Grant(ItemInfo(userdata::EquipmentConfigId{}), false);
    EXPECT_TRUE(inventory.equipmentCollectDatas.Contains("1"));
    EXPECT_TRUE(inventory.equipmentCollectDatas.Contains("3"));
    // The new id is written in two places, the inventory key and the piece's configId, and the two
    // must agree.
    EXPECT_EQ(inventory.equipmentCollectDatas.Find("3")->configId.collectId, 3);

    // The largest int32_t is 2147483647, so after this gain there is room for 47 more. The next
    // gain of 100 does not fit and is dropped whole; the stack is not filled up to the limit, and
    // the log total stays equal to the count.
    rig.Grant(ItemInfo(RuneOf(userdata::RuneType::OFFENSE, userdata::RuneRarity::RARE, 2147483600)), false);
    rig.Grant(ItemInfo(RuneOf(userdata::RuneType::OFFENSE, userdata::RuneRarity::RARE, 100)), false);
    ASSERT_EQ(inventory.runes.size(), 1u);
    EXPECT_EQ(inventory.runes[0].count(), 2147483600) << "the overflowing gain is refused";
    EXPECT_EQ(*inventory.runes[0].RuneLogData.logAdd.Find("GiftCode"), 2147483600);
}

TEST(AddRewardFromItemInfoTest, ARandomRewardRollsTheSameForTwoCopiesOfAHeroAndDiffersForAnotherHero) {
    // Builds a whole new account per call, so the creation time is the one input that differs
    // between two rolls.
    auto rollRunes = [](int32_t createdAt) {
        ShellRig rig(createdAt);
        std::vector<std::pair<userdata::RuneType, userdata::RuneRarity>> rolled;
        for (int i = 0; i < 4; ++i) {
            rig.Grant(RandomRuneItem(1), false);
        }
        // Stacks are spread out into single runes: an entry with count 2 gives two equal pairs.
        // The list follows the inventory's entries, which need not be the order of the rolls.
        for (const auto& rune : rig.Hero().GetInventoryData()->runes)
            for (int32_t n = 0; n < rune.count(); ++n) rolled.push_back({rune.type, rune.rarity});
        const auto& seeds = rig.Hero().GetRandomSeedData().rewardRandomSeedData.randomSeeds;
        // The seeds are kept under the decimal text of the key. The checks in this lambda are
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(seeds.Contains("10"));
        EXPECT_EQ(rolled.size(), 4u) << "each reward gives one rune";
        return rolled;
    };
    const auto first = rollRunes(1700000000);
    EXPECT_EQ(rollRunes(1700000000), first);
    bool another = false;
    // Another hero may by chance roll the same four runes, so up to 20 creation times, 1000
    // seconds apart, are tried and the loop ends at the first that differs.
    for (int32_t later = 1; later <= 20 && !another; ++later) another = rollRunes(1700000000 + later * 1000) != first;
    EXPECT_TRUE(another);
}

TEST(AddRewardFromItemInfoTest, BlackFridayRewardsStillAdvanceTheSeeds) {
    ShellRig rig;
    rig.Grant({std::make_shared<const ItemInfo>(RandomRuneItem(1))}, false, RewardReason::ShopBlackFriday);
    // The queue sits under the same key, 10, as for a GiftCode grant in the test above, so the
    // reason given does not move it elsewhere.
    const auto* queue = rig.Hero().GetRandomSeedData().rewardRandomSeedData.randomSeeds.Find("10");
    ASSERT_NE(queue, nullptr);
    // Made after the grant on purpose: a second rig puts its own account and tables into the
    // process-wide services, and a grant on the first rig would then run with those in place.
    ShellRig fresh;
    app::RewardRandomSeedKey key(10);
    // The new hero has the same id and creation time, so its first seed is the one the granted
    // hero began with. A different front shows that the grant took that seed off the queue.
    EXPECT_NE(queue->front(), app::GetRewardRandomSeedData(fresh.Hero().GetRandomSeedData()).GetRandomSeed(key))
        << "the first seed is used up";
}

TEST(CurrencyCommandsTest, LedgersRecordTheAmountTheBalanceMoved) {
    ShellRig rig;
    // The steps add up as 100 + 30 - 50 = 80: the request of -30 counts as a gain of 30. Balance
    // and ledger delta must agree after each gain and spend here.
    rig.Dispatch<app::AddCharacterCrystalSignal>(100, std::string("a"), RewardReason::DailyLogin);
    rig.Dispatch<app::AddCharacterCrystalSignal>(-30, std::string("b"), RewardReason::LevelUp);
    rig.Dispatch<app::ConsumeCrystalSignal>(50, std::string("c"), helpers::Reason::Vendor);
    const userdata::CrystalLogData& ledger = rig.Hero().GetCrystalLogData();
    EXPECT_EQ(rig.Hero().GetCrystal(), 80);
    EXPECT_EQ(ledger.Delta(), 80);
    EXPECT_EQ(ledger.GetLogAdd(RewardReason::DailyLogin), 100);
    EXPECT_EQ(ledger.GetLogAdd(RewardReason::LevelUp), 30) << "a negative request gains its magnitude";
    EXPECT_EQ(ledger.GetLogAdd(RewardReason::GiftCode), 0);
    EXPECT_EQ(rig.Hero().GetMoreThanCrystalEventData().totalCrystalSpent, 0) << "no crystal event's window is open";
    EXPECT_EQ(rig.dailyQuests->Count(11), 50);
    ASSERT_EQ(rig.anniversary.size(), 1u);
    EXPECT_EQ(rig.anniversary[0].second, 50);

    // The balance is 80 at this point, so a spend of 500 goes through and stops at 0 instead of
    // being refused.
    rig.Dispatch<app::ConsumeCrystalSignal>(500, std::string("d"), helpers::Reason::Vendor);
    EXPECT_EQ(rig.Hero().GetCrystal(), 0) << "a balance never falls below 0";
    rig.Dispatch<app::ConsumeCrystalSignal>(0, std::string("e"), helpers::Reason::Vendor);
    // The three entries are the spends of 50, 500 and 0, each raising the anniversary signal once.
    EXPECT_EQ(rig.anniversary.size(), 3u) << "spending 0 still counts";

    rig.Dispatch<dungeon::AddCharacterSoulSignal>(40, std::string("DungeonEnd"), RewardReason::DungeonEnd);
    // A negative spend also counts by its size: 40 - 15 = 25, and the daily quest counter below
    // receives 15, not -15.
    rig.Dispatch<app::ConsumeSoulSignal>(-15, std::string("ignored"), helpers::Reason::Vendor);
    EXPECT_EQ(rig.Hero().GetSoul(), 25);
    EXPECT_EQ(rig.Hero().GetSoulLogData().Delta(), 25);
    EXPECT_EQ(rig.dailyQuests->Count(0), 40);
    EXPECT_EQ(rig.dailyQuests->Count(10), 15);
    EXPECT_EQ(rig.achievements->Count(11), 40) << "the highest souls rose by 40";
}

// Every currency command's change reaches the analytics facade following
// the hero as a currency event with the source the command passed on.
TEST(CurrencyCommandsTest, EachChangeGoesOutAsACurrencyEventWithItsSource) {
    ShellRig rig;
    const auto sink = std::make_shared<platform::cloud::RecordingSink>();
    services::Metric metric(sink);
    // Listening starts before the first command, since the events come from changes made to this
    // hero from then on.
    metric.ListenToCurrencyChanges(rig.Hero());
    struct Case {
        std::function<void()> command;
        const char* expected;
    };
    // The cases share one rig and run in this order. Each gain comes before the spend of the same
    // currency, as a spend from an empty balance would change nothing and send no event.
    const Case cases[] = {
        {[&] { rig.Dispatch<app::AddCharacterCrystalSignal>(100, std::string("Reward.DailyLogin"), RewardReason::DailyLogin); },
         "Coreloop.CrystalIn 100 Reward.DailyLogin"},
        {[&] { rig.Dispatch<app::ConsumeCrystalSignal>(30, std::string("Shop.Vendor"), helpers::Reason::Vendor); },
         "Coreloop.CrystalOut 30 Shop.Vendor"},
        {[&] { rig.Dispatch<dungeon::AddCharacterSoulSignal>(40, std::string("DungeonEnd"), RewardReason::DungeonEnd); },
         "Coreloop.SoulIn 40 DungeonEnd"},
        // A soul spend names its reason, whatever text it is handed.
        {[&] { rig.Dispatch<app::ConsumeSoulSignal>(15, std::string("ignored"), helpers::Reason::Vendor); },
         "Coreloop.SoulOut 15 Vendor"},
    };
    // Looks from the newest event backwards and passes over those that are not custom or whose
    // name does not begin with "Coreloop."; rfind with position 0 tests just the start of the
    // name.
    const auto lastCurrencyEvent = [&] {
        for (auto event = sink->Events().rbegin(); event != sink->Events().rend(); ++event) {
            if (!event->custom || event->name.rfind("Coreloop.", 0) != 0) continue;
            std::string line = event->name;
            // The keys are the outer loop, so the line reads quantity and then source however the
            // event orders its parameters. A value that is not an int64_t must be a string, or
            // std::get throws.
            for (const char* key : {"quantity", "source"})
                for (const auto& param : event->params)
                    if (param.name == key)
                        line += " " + (std::holds_alternative<int64_t>(param.value)
                                           ? std::to_string(std::get<int64_t>(param.value))
                                           : std::get<std::string>(param.value));
            return line;
        }
        return std::string("none");
    };
    for (const Case& c : cases) {
        c.command();
        EXPECT_EQ(lastCurrencyEvent(), c.expected);
    }
    // The total number of events is compared, and not the last currency event, because the last
    // one would look the same whether or not a new event had been sent.
    const std::size_t sent = sink->Events().size();
    rig.Dispatch<app::ConsumeCrystalSignal>(0, std::string("Nothing"), helpers::Reason::Vendor);
    EXPECT_EQ(sink->Events().size(), sent) << "a change of nothing sends nothing";
}

TEST(CurrencyCommandsTest, TombstoneSoulsClearTheirMarkAndCountersMayPassTheirMaximum) {
    ShellRig rig;
    // The mark is set by hand first, so the check after the soul gain shows that the command
    // cleared it and not that it was never set.
    rig.winPlayState->SetCollectedSoulFromTombstone(true);
    rig.Dispatch<dungeon::AddCharacterSoulSignal>(10, std::string("DungeonHellModeDeath"), RewardReason::DungeonEnd);
    EXPECT_FALSE(rig.winPlayState->IsCollectedSoulFromTombstone());
    rig.Hero().SetStaminaKeyConfig(60, 300);
    // The counter starts at the 60 configured above. The request of -5 adds its size, and the
    // result is 65 because a grant is not cut off at the configured value.
    rig.Hero().GetStaminaData().curKey = 60;
    rig.Dispatch<app::AddCharacterStaminaSignal>(-5);
    EXPECT_EQ(rig.Hero().GetStaminaData().curKey, 65.0f);
}

TEST(ExperienceAndLevelUpTest, StopsAtTheLastLevelAndRaisesOneLevelUpForSeveralLevels) {
    ShellRig rig;
    std::vector<std::pair<int32_t, int32_t>> levelUps;
    // This listener stands beside the bound command, so one dispatch both runs the level-up and is
    // recorded here.
    rig.binder.Get<app::CharacterLevelUpSignal>()->AddListener(
        [&levelUps](const app::CharacterLevelUpParameter& p) { levelUps.push_back({p.levelBefore, p.levelAfter}); });
    const auto heroes = rig.configs->GetConfig<config::HeroConfig>();
    const auto& curve = *heroes->GetListUserExp(1, 1);
    // Guards the read of curve[3] and makes sure that level 4 is not the last row, so the cap
    // plays no part in the first grant.
    ASSERT_GE(curve.size(), 5u);
    // Row 3 is level 4, as the rows start at level 1. The exact threshold is granted to a hero
    // without experience, which crosses levels 2, 3 and 4 in one step.
    rig.Dispatch<dungeon::AddCharacterExpSignal>(curve[3]->expNeededToReachLevel);
    ASSERT_EQ(levelUps.size(), 1u);
    EXPECT_EQ(levelUps[0], std::make_pair(1, 4));
    const int32_t soulsAfter = rig.Hero().GetSoul();
    const auto rewards = rig.configs->GetConfig<config::LevelUpRewardConfig>();
    int32_t expectedSouls = 0;
    // The single signal still pays for each level crossed: the rewards of levels 2, 3 and 4 are
    // summed, and level 1, where the hero began, pays nothing.
    for (int32_t level = 2; level <= 4; ++level) expectedSouls += rewards->GetLevelUpReward(level).soul;
    EXPECT_EQ(soulsAfter, expectedSouls);
    EXPECT_EQ(rig.Hero().GetSoulLogData().GetLogAdd(RewardReason::LevelUp), expectedSouls);
    EXPECT_EQ(rig.Hero().GetCharacterSkillData()->pointBylevel, 3) << "one skill point per level";
    EXPECT_TRUE(rig.binder.Get<app::CharacterLevelUpCacheData>()->IsLevelUp());
    EXPECT_TRUE(app::PlayState()->IsEnableCheckLevelUpPackage());

    // 1 << 30 is 1073741824, far above the curve's end but small enough that adding it to the
    // hero's experience stays within int32_t.
    rig.Dispatch<dungeon::AddCharacterExpSignal>(1 << 30);
    EXPECT_EQ(rig.Hero().GetExp(), curve.back()->expNeededToReachLevel);
    const size_t raised = levelUps.size();
    rig.Dispatch<dungeon::AddCharacterExpSignal>(1000);
    EXPECT_EQ(rig.Hero().GetExp(), curve.back()->expNeededToReachLevel);
    EXPECT_EQ(levelUps.size(), raised) << "a grant at the cap raises nothing";

    // A signal with equal levels still reaches the listener. The silence at the cap therefore
    // comes from the experience command not dispatching, and not from the signal dropping such a
    // call.
    rig.Dispatch<app::CharacterLevelUpSignal>(app::CharacterLevelUpParameter(5, 5));
    EXPECT_EQ(levelUps.size(), raised + 1);
}

// Hero 1_1 of the shipped table: level 2 at 205 experience, level 3 at 625,
// the last row (level 60) at 705050.
TEST(ExperienceAndLevelUpTest, ExperienceIsCappedAtTheLastLevelAndCrossingLevelsRaisesOneLevelUp) {
    struct Case {
        const char* label;
        int32_t before;
        int32_t gained;
        int32_t after;
        std::optional<std::pair<int32_t, int32_t>> levels;
    };
    // A threshold counts as reached when it is met exactly: 150 + 55 = 205 is level 2. From 0 to
    // 700 passes 205 and 625, so levels 1 to 3 are reported once. 705000 + 500 would be 705500 and
    // is cut to 705050, which is still enough for level 60; from 705050 nothing is gained and no
    // level-up is raised.
    const Case cases[] = {
        {"within level 1", 0, 150, 150, std::nullopt},
        {"to level 2", 150, 55, 205, std::make_pair(1, 2)},
        {"two levels at once", 0, 700, 700, std::make_pair(1, 3)},
        {"up to the last row", 705000, 500, 705050, std::make_pair(59, 60)},
        {"at the last row", 705050, 500, 705050, std::nullopt},
        {"nothing", 300, 0, 300, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ShellRig rig;
        // The starting experience is set on the record before the listener is added, so the
        // recorded level-ups belong to the grant alone.
        rig.Hero().SetExp(c.before);
        std::vector<std::pair<int32_t, int32_t>> raised;
        rig.binder.Get<app::CharacterLevelUpSignal>()->AddListener(
            [&raised](const app::CharacterLevelUpParameter& p) { raised.push_back({p.levelBefore, p.levelAfter}); });
        rig.Dispatch<dungeon::AddCharacterExpSignal>(c.gained);
        EXPECT_EQ(rig.Hero().GetExp(), c.after);
        if (c.levels) {
            ASSERT_EQ(raised.size(), 1u);
            EXPECT_EQ(raised[0], *c.levels);
        } else {
            EXPECT_TRUE(raised.empty());
        }
    }
}

TEST(ExperienceAndLevelUpTest, TheNameChangesAndTheScreensAreTold) {
    ShellRig rig;
    int told = 0;
    // The listener has to be in place before the dispatch, as the success signal goes out while
    // the command runs.
    rig.binder.Get<app::OnChangeDisplayNameSuccessSignal>()->AddListener([&told] { ++told; });
    rig.Dispatch<app::ChangeDisplayNameSignal>(std::string("Alba"));
    EXPECT_EQ(rig.Hero().GetDisplayName(), "Alba");
    EXPECT_EQ(told, 1);
}

TEST(RandomEquipmentTicketTest, WithoutTheRevealBothCallbacksRunBeforeTheDispatchReturns) {
    ShellRig rig;
    int results = 0;
    int finished = 0;
    // The first callback receives the piece, the second marks the end, and the false after them
    // turns the reveal off. Both callbacks may capture locals by reference because they run inside
    // this dispatch.
    rig.Dispatch<app::OpenRandomEquipmentTicketSignal>(std::make_shared<app::OpenRandomEquipmentTicketParameter>(
        std::make_shared<const ItemInfo>(1, 1), [&results](const userdata::EquipmentCollectData&) { ++results; },
        [&finished] { ++finished; }, false, true));
    EXPECT_EQ(results, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(rig.Hero().GetInventoryData()->equipmentCollectDatas.Count(), 1);
    // Opening the ticket also feeds the daily quests, once for the one piece.
    EXPECT_EQ(rig.dailyQuests->Count(8), 1);
}

TEST(RandomEquipmentTicketTest, WithTheRevealInputStaysBlockedUntilTheEffectEnds) {
    ShellRig rig;
    // With the effect held, the test can look at the time between the roll and the end of the
    // reveal, when a tap must not reach the screens.
    rig.shop->holdBack = true;
    int finished = 0;
    rig.Dispatch<app::OpenRandomEquipmentTicketSignal>(std::make_shared<app::OpenRandomEquipmentTicketParameter>(
        std::make_shared<const ItemInfo>(1, 1), [](const userdata::EquipmentCollectData&) {},
        [&finished] { ++finished; }, true, true));
    EXPECT_TRUE(rig.inputBlocked);
    EXPECT_EQ(rig.masks, 1);
    EXPECT_EQ(finished, 0);
    // Ending the effect is what unblocks the input, hides the mask and calls finish; the three
    // happen within this one call.
    rig.shop->Finish();
    EXPECT_FALSE(rig.inputBlocked);
    EXPECT_EQ(rig.masks, 0);
    EXPECT_EQ(finished, 1);
}

TEST(NewDayTest, TheWeeklyResetFallsOnTheNextResetWeekdayAfterTheLastReset) {
    // 2026-12-26 10:00 (a Saturday) and 2026-12-25 10:00 (a Friday).
    const int64_t saturday = 1798279200;
    // One day is 86400 seconds, so the time of day stays 10:00, and the due times below are whole
    // days after the last reset.
    const int64_t friday = saturday - 86400;
    const int32_t saturdayIndex = *app::ParseWeekday("Saturday");
    EXPECT_EQ(saturdayIndex, 6);
    struct Case {
        int64_t lastReset;
        int32_t weekday;
        int64_t due;
    };
    // Weekdays run from 0 for Sunday to 6 for Saturday. Saturday to Saturday is a full 7 days and
    // not 0, so a reset is never due again at once. Friday to Saturday is 1 day, Saturday to
    // Sunday wraps round to 1, and Saturday to Friday is 6.
    for (const Case& c : std::vector<Case>{{saturday, 6, saturday + 7 * 86400},
                                           {friday, 6, saturday},
                                           {saturday, 0, saturday + 86400},
                                           {saturday, 5, saturday + 6 * 86400}}) {
        EXPECT_EQ(app::NextWeeklyReset(c.lastReset, c.weekday), c.due);
    }
    // An unknown name gives an empty optional instead of some default day, and the match ignores
    // case, as "monday" shows.
    EXPECT_FALSE(app::ParseWeekday("Caturday").has_value());
    EXPECT_EQ(app::ParseWeekday("monday"), 1);
}

TEST(NewDayTest, ResetsEveryHeroAndAFailingHeroDoesNotStopTheNext) {
    ShellRig rig;
    // The second hero stands after the failing one in the list, so its reset shows that the loop
    // went on past the exception.
    rig.account->MainCharacterCollectDatas.push_back(NewHero(2, 1700000000));
    // The rig has already bound an arena, so that binding is removed before the failing one takes
    // its place.
    rig.binder.Unbind<ui::ArenaPort>();
    rig.binder.Bind<ui::ArenaPort>().ToValue(std::make_shared<FailingArena>(1));
    // Every counter starts at a value its reset would change, so a step that did not run can be
    // told from one that did.
    for (const auto& hero : rig.account->MainCharacterCollectDatas) {
        hero->GetShopVendorData().refreshCount = 3;
        hero->GetDungeonWatchVodData().watchVodBonusExpCount = 2;
        hero->GetBloodyTowerProgressData().entryCount = 4;
        hero->GetVideoTicketData().SetupConfig(5, 60);
    }
    rig.Dispatch<userdata::OnThroughNewDaySignal>(rig.account);
    userdata::MainCharacterData& failing = *rig.account->MainCharacterCollectDatas[0];
    userdata::MainCharacterData& next = *rig.account->MainCharacterCollectDatas[1];
    EXPECT_EQ(failing.GetShopVendorData().refreshCount, 0) << "steps before the failure ran";
    EXPECT_EQ(failing.GetDungeonWatchVodData().watchVodBonusExpCount, 0);
    // The tower's count is reset after the arena's step, so the exception leaves the failing hero
    // at 4 while the next hero reaches 0. Moving either step within the command changes what a
    // failure leaves undone.
    EXPECT_EQ(failing.GetBloodyTowerProgressData().entryCount, 4) << "steps after it did not";
    EXPECT_EQ(next.GetShopVendorData().refreshCount, 0);
    EXPECT_EQ(next.GetBloodyTowerProgressData().entryCount, 0);
    // NewHero set this counter to 0, so the 5 is the first value given to SetupConfig and was
    // filled in by the new day.
    EXPECT_EQ(next.GetVideoTicketData().curKey, 5.0f) << "video tickets are always refilled";
}

class SteppedClock final : public platform::engine::MonotonicClock {
public:
    // Real time stands still until a test changes seconds, so the measured play time depends on
    // the test's steps and not on the machine's speed.
    double SecondsSinceStart() const override { return seconds; }
    double seconds = 0;
};

TEST(PlayTimeTest, AddsRealTimeEveryThirtySimulatedSecondsBackgroundIncluded) {
    ShellRig rig;
    SteppedClock real;
    platform::engine::ManualTimeSource clock(real);
    app::PlayTimeManager playTime(clock);
    playTime.UpdateUserdata(rig.account);
    // Each step moves real time by 0.02 s and simulated time by the same 20 ms, real time first,
    // so the tick sees the new time. Fifty steps are one second.
    auto simulate = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            real.seconds += 0.02;
            playTime.OnSimTime(20);
        }
    };
    simulate(1250);
    EXPECT_EQ(rig.Hero().GetTotalTimePlayed(), 0) << "25 s of simulation add nothing";
    // The 1250 steps before this are 25 s, and 250 more bring the simulation to 30 s. The first
    // addition has no earlier mark to measure from, so the total is still 0.
    simulate(250);
    EXPECT_EQ(rig.Hero().GetTotalTimePlayed(), 0) << "the first addition only marks its start";
    // Sixty steps are 1.2 s of real time since the mark, and the total shows 1.
    simulate(60);
    EXPECT_EQ(rig.Hero().GetTotalTimePlayed(), 1) << "about one second after it";
    // Real time jumps an hour without a simulation tick, as when the game is suspended. The next
    // 1500 steps are 30 s, enough for a further addition, which must take in the whole gap: 3600 +
    // 30.
    real.seconds += 3600;
    simulate(1500);
    EXPECT_GE(rig.Hero().GetTotalTimePlayed(), 3600 + 30) << "the hour in the background counts";
}

}  // namespace GAME_FILE_LOCAL
