/*
 * Drives the hub screen through its signals and button taps, and checks what stands in the scene,
 * which signals go out and what is reported to analytics. One fake object implements the four
 * ports the hub reads; HubWorld binds it in place of the shipped services, so a test sets fields
 * of the fake, shows the hub and then reads the scene tree or the recorded calls. A change to the
 * fake shows only when the hub reads its ports again: at a new showing, on a purchase or level-up
 * signal, or at the periodic check of the flash sale and the vendor. Bindings are swapped and
 * listeners added before the action under test, because a listener hears only later dispatches. A
 * few tests go without a hub and call the level-up condition or the amount formatter directly.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "app/hub/MainSceneConditions.h"
#include "app/hub/MainScenePiggyBank.h"
#include "app/hub/MainScenePopup.h"
#include "app/hub/MainSceneServices.h"
#include "app/hub/MainSceneSubPopup.h"
#include "config/shop/BundlePackageProductInfo.h"
#include "config/shop/ShopNewLevelUpPackageConfig.h"
#include "config/shop/ShopNewSubscribePackageConfig.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/TrialExitSignals.h"
#include "dungeon/ports/TutorialManager.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "features/liveevents/xmas/XmasEventUtilities.h"
#include "features/campaign/CampaignPopup.h"
#include "features/dailylogin/DailyRewardPopup.h"
#include "features/liveevents/screens/DemonInvasionLoginPopup.h"
#include "features/liveevents/xmas/XmasOnline.h"
#include "features/companions/CompanionsSignals.h"
#include "features/crafting/CraftingSignals.h"
#include "features/companions/mastery/MasteryPopup.h"
#include "features/companions/pets/PetListPopup.h"
#include "features/crafting/ui/ChestPopup.h"
#include "features/crafting/ui/CraftingPopup.h"
#include "features/equipment/EquipmentPopup.h"
#include "features/equipment/gallery/CosmeticGalleryPopup.h"
#include "features/heroroster/skills/ui/SkillManagerPopup.h"
#include "features/shop/SubscribePackageLogic.h"
#include "features/shop/packages/DoubleExpPackageCategoryPopup.h"
#include "features/shop/packages/LevelUpPackagePopup.h"
#include "features/shop/packages/NewSubscribePackageCategoryPopup.h"
#include "features/shop/packages/PiggyBankPopup.h"
#include "features/shop/packages/UnlockAllCharactersPackagePopup.h"
#include "features/shop/previews/AncientEquipmentPackagePopup.h"
#include "features/shop/ui/FlashSaleScreens.h"
#include "features/shop/ui/ShopPopup.h"
#include "features/shop/ui/ShopTreasurePopup.h"
#include "features/shop/ui/ShopVendorPopup.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/Application.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "services/heroroster/HeroRosterSignals.h"
#include "services/levelup/LevelUpSignals.h"
#include "services/scenes/SceneLoader.h"
#include "services/shop/ShopPopupSignals.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"
#include "support/ui/ShellWorld.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/dialogs/MessagePopups.h"
#include "ui/dialogs/ShellPopups.h"
#include "ui/notices/PopupNotifyManager.h"
#include "ui/ports/AnalyticsPort.h"
#include "ui/ports/FeatureUnlocksPort.h"
#include "ui/ports/LiveEventsPort.h"
#include "ui/ports/ShopPort.h"
#include "ui/prompts/PromptPopups.h"
#include "ui/prompts/PromptSignals.h"
#include "ui/resources/ResourceBarSignals.h"
#include "ui/resources/ShowPackageThreeProductParameter.h"
#include "ui/screens/ChallengeMapSignals.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using helpers::FeatureName;
using ui_test::ShellWorld;

// Scene path of the hub; the paths in the case tables are relative to it. Popups that open over
// the hub stand under other cameras, so their paths are written out in full.
constexpr const char* kHub = "UI_Camera1/MainScenePopup";

// The hub's reads of the four owners as a test sets them: features unlocked
// by name, the purchases and events by flag, the remote values by key. What
// the shell's commands ask of the same owners is not the hub's and does
// nothing.
class FakeHubPort final : public ui::FeatureUnlocksPort,
                          public ui::ShopPort,
                          public ui::LiveEventsPort,
                          public ui::AnalyticsPort {
public:
    // Read by IsUnlockFeature and, for SevenDaysCampaign, by IsCampaignFeatureEnabled too, so one
    // insert answers both questions about the campaign.
    std::set<FeatureName> unlocked;
    bool firstTopUpBought = false;
    // Three states: true is bought, false is a known product still for sale, and an id without an
    // entry gives nullopt, a product the table does not hold. The hot-deal rules depend on all
    // three.
    std::map<int32_t, bool> bundles;  // product id -> bought
    bool oldLevelUp = false;
    // Given back by HeroLevel whatever hero is passed in, so a test moves the level without
    // touching the hero's data.
    int32_t level = 1;
    // Returned whole for any level asked. The fake does not filter, so a test lists exactly what
    // is to count as offered.
    std::vector<ui::LevelUpPackageOffer> levelUpOffers;
    std::optional<ui::BoughtLevelUpPackage> levelUpBought;
    // Product id to the level its package starts at. An id left out gives nullopt, as for a
    // package that has gone from the table.
    std::map<int32_t, int32_t> levelUpLevels;
    bool subscriptionBought = false;
    std::set<ui::PackageFamily> familiesBought;
    // In seconds. The rule cases pin the edge: with 1.0 left the package is hidden, with 0.9 it
    // stands again.
    double doubleExpLeft = 0.0;
    bool oreRune = false, allCharacters = false, blackFriday = false;
    // The next bank on offer for each currency. Without an entry there is no next bank, and the
    // button stays hidden even when the feature is unlocked.
    std::map<userdata::PiggyBankType, ui::PiggyBankOffer> banks;
    std::map<userdata::PiggyBankType, int32_t> saved;
    // Only xmasOnlineOver starts as true, which leaves a default fake with no event running; a
    // test that wants the winter gifts has to clear it.
    bool flashSale = false, doubleValue = false, demon = false, xmasOnlineOver = true, campaignEnd = false, loginEvent = false,
         eventShop = false;
    // Keys of the event windows that count as open; IsEventWindowOpen is false for a key not in
    // the set.
    std::set<std::string> openWindows;
    // Values are kept as text and GetInt parses them with std::stoi, so a key that is read as a
    // number must hold digits, or the parse throws.
    std::map<std::string, std::string> remote;
    // The analytics calls as short texts, in the order they came. Showing the hub adds entries of
    // its own, so tests about a tap clear the list first or look only at its last entry.
    std::vector<std::string> sent;

    bool IsUnlockFeature(FeatureName feature) override { return unlocked.count(feature) > 0; }
    // The same number for every feature. The fake's unlock answers come from the set above and do
    // not look at it.
    int32_t HighestLevelRequire(FeatureName) override { return 15; }
    int32_t HeroLevel(const userdata::MainCharacterData&) override { return level; }
    std::string CrossPromotionUrl() override { return "local://promotion"; }
    int32_t GetLevelUnlock(FeatureName) override { return 15; }
    std::string GetMapUnlockName(FeatureName) override { return {}; }
    bool HasBoughtFirstTopUp(userdata::MainCharacterData&) override { return firstTopUpBought; }
    std::optional<bool> IsBundleProductBought(userdata::MainCharacterData&, int32_t id) override {
        const auto found = bundles.find(id);
        if (found == bundles.end()) return std::nullopt;
        return found->second;
    }
    bool IsUseOldLevelUpPackage(userdata::MainCharacterData&) override { return oldLevelUp; }
    std::vector<ui::LevelUpPackageOffer> LevelUpPackagesAtLevel(int32_t) override { return levelUpOffers; }
    std::optional<ui::BoughtLevelUpPackage> LastestLevelUpPackageBought(userdata::MainCharacterData&) override {
        return levelUpBought;
    }
    std::optional<int32_t> LevelUpPackageLevel(int32_t id) override {
        const auto found = levelUpLevels.find(id);
        if (found == levelUpLevels.end()) return std::nullopt;
        return found->second;
    }
    bool HasBoughtNewSubscription(userdata::MainCharacterData&) override { return subscriptionBought; }
    bool HasBoughtAnyPackage(userdata::MainCharacterData&, ui::PackageFamily family) override {
        return familiesBought.count(family) > 0;
    }
    double DoubleExpBuffTimeRemaining(userdata::MainCharacterData&) override { return doubleExpLeft; }
    bool IsFlashSaleOreRuneBundleUnlocked() override { return oreRune; }
    bool IsAllCharactersPackageUnlocked() override { return allCharacters; }
    bool IsShopBlackFridayUnlocked() override { return blackFriday; }
    std::optional<ui::PiggyBankOffer> NextPiggyBankItem(userdata::MainCharacterData&,
                                                         userdata::PiggyBankType type) override {
        const auto found = banks.find(type);
        if (found == banks.end()) return std::nullopt;
        return found->second;
    }
    int32_t PiggyBankSavedValue(userdata::MainCharacterData&, userdata::PiggyBankType type) override {
        // The index operator adds a zero entry for a currency not set yet, so an unset bank reads
        // as 0 and no lookup can fail.
        return saved[type];
    }
    bool IsFlashSaleEventOn(userdata::MainCharacterData&) override { return flashSale; }
    bool IsDoublePackageValueEventOn() override { return doubleValue; }
    bool IsAnniversaryLoginEventOn() override { return false; }
    bool IsAnniversaryQuestEventOn() override { return false; }
    bool IsDemonInvasionAvailable() override { return demon; }
    bool IsXmasOnlineOver() override { return xmasOnlineOver; }
    bool IsXmasLoginOver() override { return true; }
    bool IsXmasWarOver() override { return true; }
    bool IsCampaignFeatureEnabled() override { return unlocked.count(FeatureName::SevenDaysCampaign) > 0; }
    bool IsCampaignEventEnd() override { return campaignEnd; }
    bool IsEventWarAvailable() override { return false; }
    bool IsEventLoginAvailable() override { return loginEvent; }
    bool IsEventShopAvailable() override { return eventShop; }
    bool IsEventWindowOpen(const std::string& key) override { return openWindows.count(key) > 0; }
    std::optional<std::string> CurrentWarEventId() override { return std::nullopt; }
    std::optional<std::string> CurrentInvasionEventId() override { return std::nullopt; }
    bool TodayCanClaimDailyLogin(userdata::MainCharacterData&) override { return false; }
    // A set value wins; otherwise the fallback depends on the key. The package limit falls back to
    // 6, the number the package tests count from, and any other key to -1.
    int32_t GetInt(const std::string& key) override {
        const auto found = remote.find(key);
        if (found != remote.end()) return std::stoi(found->second);
        return key == "main_scene_limit_pack" ? 6 : -1;
    }
    std::string GetString(const std::string& key) override {
        const auto found = remote.find(key);
        return found == remote.end() ? std::string() : found->second;
    }
    // Stays true because the arrival test expects the end of this tracking to be reported at each
    // showing, not just the first.
    bool IsTrackingOfEnterMainScene() override { return true; }
    void EndTrackEnterMainScene(double) override { sent.push_back("end enter main"); }
    void SendEnterMainScene() override { sent.push_back("General.EnterMainScene"); }
    // The location is recorded as its enum number, 1 for the hub's arrival and 11 for the
    // sub-popup, so a reordered enum would change the expected texts. The time argument is
    // dropped, as it would differ from run to run.
    void SendGeneralScene(dungeon::SceneLocation location, double) override {
        sent.push_back("general_screen " + std::to_string(static_cast<int>(location)));
    }
    void StartTrackGeneralScene(dungeon::SceneLocation, double) override {}
    void SendShopClickIconInMainScene(userdata::MainCharacterData&, const std::string& name, int32_t count) override {
        sent.push_back("shop_click_icon " + name + " " + std::to_string(count));
    }
    void SendShopAndIapClickHotDeal(userdata::MainCharacterData&) override { sent.push_back("ClickHotDeal"); }
    void SendShopAndIapClickFirstTimePurchase(userdata::MainCharacterData&) override {
        sent.push_back("ClickFirstTimePurchase");
    }

    // These members are here because the ports declare them. They leave nothing in the list of
    // sent events, so a test cannot tell from it whether one of them was called.
    void ShowShopTreasureChestFx(std::vector<std::shared_ptr<userdata::ItemInfo>>, bool,
                                 std::function<void()>) override {}
    void SetReceivedUltimateItem(userdata::MainCharacterData&) override {}
    void ResetVendorRefresh(userdata::MainCharacterData&) override {}
    std::vector<int32_t> FirstTimePurchaseOfferLevels(int32_t) override { return {}; }
    void MarkFirstTopUpHasNewItem() override {}
    void ValidateVideoTicket(userdata::MainCharacterData&) override {}
    void AddEventDemonToken(int32_t, userdata::RewardReason) override {}
    void EarnSouls(userdata::MainCharacterData&, int32_t) override {}
    void AddCrystalSpent(userdata::MainCharacterData&, int32_t) override {}
    bool StoreTodayAnniversaryQuests(userdata::MainCharacterData&) override { return false; }
    void CampaignCheckIn() override {}
    void CampaignLevel(int32_t) override {}
    void SetDisableNotification(bool) override {}
    bool GetBool(const std::string&) override { return false; }
    int32_t GetMarketingLevelUpLevel() override { return 0; }
    void SendMarketingLevelUp(userdata::MainCharacterData&) override {}
    bool IsTrackingSetCharacterName() override { return false; }
    void EndTrackSetCharacterName(double) override {}
    void SendGeneralSetCharacterName(userdata::MainCharacterData&, const std::string&) override {}
    void StartTrackSetCharacterName(double) override {}
    void SendSocialAskForRateShow(const userdata::MainCharacterData&, int32_t) override {}
    void SendSocialAskForRateRate5Star(const userdata::MainCharacterData&, int32_t) override {}
    void SendSocialAskForRateRateComplete(const userdata::MainCharacterData&, int32_t) override {}
};

// The game's application context over the shipped hub template, with the
// hub reading a fake port and the shell world's hero, named, so the
// arrival's notices ask for no display name.
class HubWorld {
public:
    // The shipped services are fetched before they are unbound because their hero accessor is
    // carried over: the hub then reads purchases and events from the fake but still shows the same
    // hero as the rest of the shell.
    HubWorld() {
        world.Hero().SetDisplayName("Tester");
        auto& binder = world.Binder();
        const auto shipped = binder.Get<ui::MainSceneServices>();
        hero = shipped->currentHero;
        binder.Unbind<ui::MainSceneServices>();
        // One object is passed four times, once for each port it implements, so a single field can
        // steer answers that the hub asks for through different interfaces.
        binder.Bind<ui::MainSceneServices>().ToValue(
            std::make_shared<ui::MainSceneServices>(ui::MainSceneServices{port, port, port, port, hero}));
    }

    // Asks for the hub and lets its opening run. Calling it again without hiding the hub is
    // allowed and counts as a full new showing: rules, analytics and preview all run again. Tests
    // that need the moment before the preview arrives dispatch the signal themselves instead.
    void Show() {
        world.Get<dungeon::ShowMainScenePopupSignal>().Dispatch();
        world.Opened();
    }
    // Dereferences the popup unchecked, and the lookup can give null for a popup that was not made
    // yet, so the hub must have been shown once before this is called.
    ui::MainScenePopup& Hub() { return *ui::ShellPopup<ui::MainScenePopup>(world.Binder()); }
    bool Shown(const std::string& child) { return world.IsShown(std::string(kHub) + "/" + child); }
    // The package column's children, in sibling order, that stand.
    std::vector<std::string> ShownPackages() {
        std::vector<std::string> names;
        // Each child's own active flag is read, so the list tells what the rules and the limit
        // left switched on, in the order that the deal order gave the column.
        platform::engine::SceneObject* column = Hub().packContainer.Get();
        for (int i = 0; i < column->ChildCount(); ++i)
            if (column->GetChild(i)->ActiveSelf()) names.push_back(column->GetChild(i)->Name());
        return names;
    }

    // Declared first and therefore destroyed last, after this fixture has let go of the port and
    // the hero accessor.
    ShellWorld world;
    // Shared with the bound services, so whatever a test writes here is what the hub reads next.
    // To reset it, assign a fresh FakeHubPort to the object; putting a new object into the pointer
    // would leave the hub reading the old one.
    std::shared_ptr<FakeHubPort> port = std::make_shared<FakeHubPort>();
    std::function<userdata::MainCharacterData*()> hero;
};

// One row of the rule table: set changes a default fake, button is a path below the hub, and
// visible is what the next showing has to give.
struct RuleCase {
    const char* name;
    std::function<void(FakeHubPort&)> set;
    const char* button;
    bool visible;
};

// Each rule over its unlock and its purchase or event: the button stands
// exactly when both hold.
TEST(MainSceneHubRules, EachButtonFollowsItsUnlockAndItsCondition) {
    // The feature is captured by value because the returned function is stored in the table and
    // runs long after this call has ended.
    const auto unlock = [](FeatureName feature) { return [feature](FakeHubPort& p) { p.unlocked.insert(feature); }; };
    // Unlocks the feature and then applies a second setting. Both captures are copies, for the
    // same reason as above, so each row owns all it needs.
    const auto both = [](FeatureName feature, std::function<void(FakeHubPort&)> more) {
        return [feature, more](FakeHubPort& p) {
            p.unlocked.insert(feature);
            more(p);
        };
    };
    // Rows whose result is easy to get wrong: a hot deal without a bundle entry still stands; an
    // old level-up package keeps its button; the vendor steps aside as soon as the sale is on,
    // even though that row does not unlock the sale's own feature; and the ore-rune, all-heroes
    // and black-friday offers need no unlock in the set at all, only their flag.
    const std::vector<RuleCase> cases = {
        {"first top-up locked", [](FakeHubPort&) {}, "PackContainer/FirstTime", false},
        {"first top-up open", unlock(FeatureName::FirstTopUp), "PackContainer/FirstTime", true},
        {"first top-up bought", both(FeatureName::FirstTopUp, [](FakeHubPort& p) { p.firstTopUpBought = true; }),
         "PackContainer/FirstTime", false},
        {"craft", unlock(FeatureName::Crafting), "FeatureColumn/Craft", true},
        {"hot deal not in the table", unlock(FeatureName::HotDeal), "PackContainer/HotDeal", true},
        {"hot deal bought", both(FeatureName::HotDeal, [](FakeHubPort& p) {
             // The deal is found in two steps: the remote value names product 7, and the bundle
             // entry under 7 says whether it is bought. Both numbers have to agree, or the product
             // would count as unknown and the button would stand.
             p.remote["main_scene_hot_deal"] = "7";
             p.bundles[7] = true;
         }), "PackContainer/HotDeal", false},
        {"hot deal on sale", both(FeatureName::HotDeal, [](FakeHubPort& p) {
             // The same product with false: known and not bought. It gives the same result as an
             // unknown product, but by the other branch of the lookup.
             p.remote["main_scene_hot_deal"] = "7";
             p.bundles[7] = false;
         }), "PackContainer/HotDeal", true},
        {"level-up package with an old one", both(FeatureName::LevelUpPackage, [](FakeHubPort& p) { p.oldLevelUp = true; }),
         "PackContainer/LevelUpPackage", true},
        {"subscription bought", both(FeatureName::SubscribePackage, [](FakeHubPort& p) { p.subscriptionBought = true; }),
         "PackContainer/SubscribePackage", false},
        {"subscription open", unlock(FeatureName::SubscribePackage), "PackContainer/SubscribePackage", true},
        {"cross-promotion", unlock(FeatureName::CrossPromotion), "EventColumn/CrossPromotion", true},
        {"mastery", unlock(FeatureName::Mastery), "FeatureColumn/Mastery", true},
        {"pet packs bought", both(FeatureName::PetPackages, [](FakeHubPort& p) { p.familiesBought.insert(ui::PackageFamily::Pet); }),
         "PackContainer/PetPack", false},
        {"rune packs open", unlock(FeatureName::RunePackages), "PackContainer/RunePack", true},
        {"ancient packs bought", both(FeatureName::AncientPackages, [](FakeHubPort& p) { p.familiesBought.insert(ui::PackageFamily::Ancient); }),
         "PackContainer/AncientPack", false},
        {"accessory packs open", unlock(FeatureName::AccessoryPackages), "PackContainer/AccessoryPack", true},
        {"double exp running", both(FeatureName::DoubleExpPackage, [](FakeHubPort& p) { p.doubleExpLeft = 1.0; }),
         "PackContainer/DoubleExp", false},
        {"double exp under a second left", both(FeatureName::DoubleExpPackage, [](FakeHubPort& p) { p.doubleExpLeft = 0.9; }),
         "PackContainer/DoubleExp", true},
        {"card shop", unlock(FeatureName::CardShop), "ShopRow/ShopTreasure", true},
        {"gallery", unlock(FeatureName::Gallery), "FeatureColumn/CosmeticGallery", true},
        {"pets", unlock(FeatureName::Pet), "FeatureColumn/PetList", true},
        {"runes", unlock(FeatureName::Rune), "FeatureColumn/Rune", true},
        {"store", unlock(FeatureName::Store), "ShopRow/ShopResources", true},
        {"community", unlock(FeatureName::Community), "EventColumn/Community", true},
        {"ore and rune bundle", [](FakeHubPort& p) { p.oreRune = true; }, "PackContainer/FlashSaleOreRuneBundle", true},
        {"all heroes package", [](FakeHubPort& p) { p.allCharacters = true; }, "PackContainer/UnlockAllCharacters", true},
        {"black friday", [](FakeHubPort& p) { p.blackFriday = true; }, "PackContainer/BlackFridaySale", true},
        {"flash sale off", unlock(FeatureName::FlashSaleEvent), "ShopRow/FlashSale", false},
        {"flash sale on", both(FeatureName::FlashSaleEvent, [](FakeHubPort& p) { p.flashSale = true; }), "ShopRow/FlashSale", true},
        {"vendor during a flash sale", both(FeatureName::Vendor, [](FakeHubPort& p) { p.flashSale = true; }), "ShopRow/ShopVendor", false},
        {"vendor", unlock(FeatureName::Vendor), "ShopRow/ShopVendor", true},
        {"soul bank without a next bank", unlock(FeatureName::PiggyBank), "PackContainer/PiggyBank", false},
        {"soul bank", both(FeatureName::PiggyBank, [](FakeHubPort& p) { p.banks[userdata::PiggyBankType::SOUL] = {1, ""}; }),
         "PackContainer/PiggyBank", true},
        {"crystal bank", both(FeatureName::PiggyBank, [](FakeHubPort& p) { p.banks[userdata::PiggyBankType::CRYSTAL] = {1, ""}; }),
         "PackContainer/CrystalPiggyBank", true},
        {"quests by the achievements", unlock(FeatureName::Achivement), "EventColumn/QuestGroup", true},
        {"quests locked", [](FakeHubPort&) {}, "EventColumn/QuestGroup", false},
        {"events with the double value event", [](FakeHubPort& p) { p.doubleValue = true; }, "EventColumn/Event", true},
        {"events with the login event", [](FakeHubPort& p) { p.loginEvent = true; }, "EventColumn/Event", true},
        {"no event", [](FakeHubPort&) {}, "EventColumn/Event", false},
        {"invasion", [](FakeHubPort& p) { p.demon = true; }, "EventColumn/DemonInvasion", true},
        {"invasion login", [](FakeHubPort& p) { p.demon = true; }, "EventColumn/DemonLogin", true},
        {"winter gifts are over", [](FakeHubPort&) {}, "EventColumn/XmasOnline", false},
        {"campaign", unlock(FeatureName::SevenDaysCampaign), "EventColumn/SevenDayCampaign", true},
        {"campaign ended", both(FeatureName::SevenDaysCampaign, [](FakeHubPort& p) { p.campaignEnd = true; }),
         "EventColumn/SevenDayCampaign", false},
        {"request events", [](FakeHubPort& p) { p.openWindows.insert("event_more_than_soul_time"); }, "EventColumn/EventPopup", true},
        {"no request event", [](FakeHubPort&) {}, "EventColumn/EventPopup", false},
        {"event token shop", [](FakeHubPort& p) { p.eventShop = true; }, "EventColumn/EventPopup", true},
    };
    // Each showing applies the rules afresh, so one hub serves every case.
    HubWorld hub;
    // The fake is overwritten in place before each row, so the unlocks of earlier rows cannot add
    // up and turn a row that expects a hidden button into a failure. The row's settings must be in
    // before the showing, which is when the rules read them.
    for (const RuleCase& rule : cases) {
        *hub.port = FakeHubPort();
        rule.set(*hub.port);
        hub.Show();
        EXPECT_EQ(hub.Shown(rule.button), rule.visible) << rule.name;
    }
}

// Like RuleCase, but offered is the answer of the level-up condition itself; no hub and no button
// are involved.
struct LevelUpCase {
    const char* name;
    std::function<void(FakeHubPort&)> set;
    bool offered;
};

// The level-up package's steps: an old package with rewards left; no
// package at the level; none bought (the level against the first
// package's last reward); rewards left; a bought package's level against
// the first offered one.
TEST(MainSceneHubRules, LevelUpConditionSteps) {
    // Product 100, offered from level 10, with its last reward at level 30. The rows below measure
    // against both numbers: level 30 still passes, 31 does not, and a bought package is compared
    // with 10.
    const ui::LevelUpPackageOffer first{100, 10, 30};
    const std::vector<LevelUpCase> cases = {
        {"old package with rewards left", [](FakeHubPort& p) { p.oldLevelUp = true; }, true},
        {"nothing offered", [](FakeHubPort&) {}, false},
        {"none bought, level within the rewards", [first](FakeHubPort& p) { p.levelUpOffers = {first}; p.level = 30; }, true},
        {"none bought, level past the rewards", [first](FakeHubPort& p) { p.levelUpOffers = {first}; p.level = 31; }, false},
        {"bought with rewards left", [first](FakeHubPort& p) {
             // The true in the bought record means that rewards are left to claim. That is enough
             // by itself, so the hero's level can stay at the default of 1.
             p.levelUpOffers = {first};
             p.levelUpBought = ui::BoughtLevelUpPackage{100, true};
         }, true},
        {"bought the offered one, all claimed", [first](FakeHubPort& p) {
             // All rewards are claimed, and the bought package starts at 10, the same level as the
             // first offer. Nothing newer is for sale, so the condition fails.
             p.levelUpOffers = {first};
             p.levelUpBought = ui::BoughtLevelUpPackage{100, false};
             p.levelUpLevels[100] = 10;
         }, false},
        {"bought an older one, all claimed", [first](FakeHubPort& p) {
             // The bought package starts at level 5, below the offered 10, so a newer one is for
             // sale and the button comes back although everything is claimed.
             p.levelUpOffers = {first};
             p.levelUpBought = ui::BoughtLevelUpPackage{90, false};
             p.levelUpLevels[90] = 5;
         }, true},
        {"bought one no longer in the table", [first](FakeHubPort& p) {
             // Product 77 has no start level, so the lookup gives nullopt and there is nothing to
             // compare with 10. A bought package that is gone from the table does not hold back
             // the offer.
             p.levelUpOffers = {first};
             p.levelUpBought = ui::BoughtLevelUpPackage{77, false};
         }, true},
    };
    // A default hero does for all rows: the fake ignores the hero it is handed and answers from
    // its own fields.
    userdata::MainCharacterData hero;
    for (const LevelUpCase& c : cases) {
        // A new fake for each row, so no purchase or level is carried over to the next one.
        const auto port = std::make_shared<FakeHubPort>();
        c.set(*port);
        // The hero accessor is left empty because the hero goes straight to the condition's
        // constructor.
        const ui::MainSceneServices ports{port, port, port, port, {}};
        ui::MainScenePopup::LevelUpCondition condition(ports, hero);
        EXPECT_EQ(condition.IsSatisfyingConditions(), c.offered) << c.name;
    }
}

// The expected list names the standing packages in sibling order, so one comparison checks the
// order and the limit together.
struct PackCase {
    const char* name;
    std::function<void(FakeHubPort&)> set;
    std::vector<std::string> shown;
};

// The deal order moves the named packages to their places (unknown names
// keep their index); the limit keeps the first visible ones, less one for
// each hidden bank, and hidden packages never use it up.
TEST(MainSceneHubPackages, DealOrderAndPackLimit) {
    // Opens eight packages at once, more than any row lets stand. Which of them are missing in the
    // end is then decided by the limit and not by an unlock.
    const auto allOpen = [](FakeHubPort& p) {
        for (FeatureName f : {FeatureName::FirstTopUp, FeatureName::HotDeal, FeatureName::SubscribePackage,
                              FeatureName::RunePackages, FeatureName::PetPackages, FeatureName::AncientPackages,
                              FeatureName::AccessoryPackages, FeatureName::DoubleExpPackage})
            p.unlocked.insert(f);
    };
    // With no remote value the limit is 6. In the first row both banks are hidden and each takes
    // one off, 6 - 2 = 4, so the first four open packages stand.
    const std::vector<PackCase> cases = {
        {"both banks hidden leave four", allOpen, {"FirstTime", "HotDeal", "SubscribePackage", "RunePack"}},
        {"both banks shown leave six", [allOpen](FakeHubPort& p) {
             // Now both banks stand, nothing is taken off and six packages remain. The banks are
             // counted among the six and keep their own places in the column, ahead of the rune
             // pack.
             allOpen(p);
             p.unlocked.insert(FeatureName::PiggyBank);
             p.banks[userdata::PiggyBankType::SOUL] = {1, ""};
             p.banks[userdata::PiggyBankType::CRYSTAL] = {1, ""};
         }, {"FirstTime", "HotDeal", "SubscribePackage", "PiggyBank", "CrystalPiggyBank", "RunePack"}},
        {"a hidden package does not count", [allOpen](FakeHubPort& p) {
             // The bought first top-up is hidden by its own rule and uses up no place, so the
             // limit of 4 reaches one package further, to the pet pack.
             allOpen(p);
             p.firstTopUpBought = true;
         }, {"HotDeal", "SubscribePackage", "RunePack", "PetPack"}},
        {"the order counts first", [allOpen](FakeHubPort& p) {
             // The names are placed from left to right by their index in the list: DoubleExp moves
             // to 0, the unknown name moves nothing but uses up index 1, and PetPack moves to 2.
             // The column begins DoubleExp, FirstTime, PetPack, HotDeal, and the limit of 4 then
             // cuts behind HotDeal.
             allOpen(p);
             p.remote["main_scene_deal_order"] = "DoubleExp,Nothing,PetPack";
         }, {"DoubleExp", "FirstTime", "PetPack", "HotDeal"}},
        {"a remote limit", [allOpen](FakeHubPort& p) {
             allOpen(p);
             // The same subtraction applies to a remote limit: 3 less the two hidden banks leaves
             // one package.
             p.remote["main_scene_limit_pack"] = "3";
         }, {"FirstTime"}},
    };
    for (const PackCase& c : cases) {
        // A fresh hub for each row starts from the template's child order, which the deal order of
        // an earlier row could otherwise have left changed.
        HubWorld hub;
        c.set(*hub.port);
        hub.Show();
        EXPECT_EQ(hub.ShownPackages(), c.shown) << c.name;
    }
}

// b, x and a over the children a, b and c end in the order b, c, a.
TEST(MainSceneHubPackages, DealOrderSkipsUnknownNamesButCountsThem) {
    HubWorld hub;
    // Starting from FirstTime, HotDeal, LevelUpPackage, the first name puts HotDeal at 0 and
    // pushes FirstTime to 1. The unknown x only uses up index 1. FirstTime then goes to 2, and
    // LevelUpPackage slides up to 1.
    hub.port->remote["main_scene_deal_order"] = "HotDeal,x,FirstTime";
    hub.Show();
    // Children are read by index whether they stand or not. Nothing is unlocked here, so the check
    // is about the order in the tree alone.
    platform::engine::SceneObject* column = hub.Hub().packContainer.Get();
    EXPECT_EQ(column->GetChild(0)->Name(), "HotDeal");
    EXPECT_EQ(column->GetChild(1)->Name(), "LevelUpPackage");
    EXPECT_EQ(column->GetChild(2)->Name(), "FirstTime");
}

TEST(MainScenePiggyBank, ShortAmounts) {
    // Amounts are cut, not rounded: 1500 gives 1K and 2500000 gives 2M. The unit changes exactly
    // at 1000 and at 1000000, so 999999 is still 999K and not 1M.
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {0, "0"}, {999, "999"}, {1000, "1K"}, {1500, "1K"}, {999999, "999K"}, {1000000, "1M"}, {2500000, "2M"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(ui::MainScenePiggyBank::ShortAmount(amount), text) << amount;
}

// A shown bank writes its saved amount and its level into its button.
TEST(MainScenePiggyBank, ShowsTheSavedAmountAndTheNextBanksLevel) {
    HubWorld hub;
    hub.port->unlocked.insert(FeatureName::PiggyBank);
    // The first number of the offer is the bank's level, which ends up in the title as LV3. The
    // saved amount is not part of the offer and is set separately below.
    hub.port->banks[userdata::PiggyBankType::SOUL] = {3, ""};
    hub.port->banks[userdata::PiggyBankType::CRYSTAL] = {2, ""};
    // The two amounts lie on either side of the first unit: 1500 is shortened to 1K, while 999 is
    // written out.
    hub.port->saved[userdata::PiggyBankType::SOUL] = 1500;
    hub.port->saved[userdata::PiggyBankType::CRYSTAL] = 999;
    hub.Show();
    platform::ui::TestDriver& driver = hub.world.Driver();
    EXPECT_EQ(driver.Text(std::string(kHub) + "/PackContainer/PiggyBank/Table/Quantity"), "1K");
    EXPECT_EQ(driver.Text(std::string(kHub) + "/PackContainer/PiggyBank/Title"), "Soul bank LV3");
    EXPECT_EQ(driver.Text(std::string(kHub) + "/PackContainer/CrystalPiggyBank/Table/Quantity"), "999");
    EXPECT_EQ(driver.Text(std::string(kHub) + "/PackContainer/CrystalPiggyBank/Title"), "Crystal bank LV2");
}

// The mediator's purchases check their buttons at once; a bought hot deal
// waits for the next showing.
TEST(MainSceneHubPurchases, RecheckTheirButtonsWhileTheHubIsOpen) {
    HubWorld hub;
    hub.port->unlocked = {FeatureName::FirstTopUp, FeatureName::HotDeal};
    hub.port->remote["main_scene_hot_deal"] = "7";
    hub.port->bundles[7] = false;
    hub.Show();
    ASSERT_TRUE(hub.Shown("PackContainer/FirstTime"));
    // Both products are now bought in the port, but only the first top-up's signal goes out. If
    // the signal reapplied all the rules, the hot deal would vanish too and the check below would
    // fail.
    hub.port->firstTopUpBought = true;
    hub.port->bundles[7] = true;
    hub.world.Get<ui::OnBuyFirstTopUpPackageSuccessSignal>().Dispatch(nullptr);
    EXPECT_FALSE(hub.Shown("PackContainer/FirstTime"));
    EXPECT_TRUE(hub.Shown("PackContainer/HotDeal"));
    // The recheck works in both directions: this button was hidden at the showing and has to
    // appear on the signal, because its rule now holds.
    hub.port->allCharacters = true;
    hub.world.Get<ui::BuyUnlockAllCharactersPackageSuccessSignal>().Dispatch();
    EXPECT_TRUE(hub.Shown("PackContainer/UnlockAllCharacters"));
    hub.port->oreRune = true;
    hub.world.Get<ui::BuyFlashSaleOreRuneBundleSuccessSignal>().Dispatch();
    EXPECT_TRUE(hub.Shown("PackContainer/FlashSaleOreRuneBundle"));
    // The bank's button needs the unlock and a next bank, and both are set before the signal,
    // since that is when the hub asks again.
    hub.port->unlocked.insert(FeatureName::PiggyBank);
    hub.port->banks[userdata::PiggyBankType::SOUL] = {1, ""};
    hub.world.Get<ui::OnBuyPiggyBankSuccessSignal>().Dispatch();
    EXPECT_TRUE(hub.Shown("PackContainer/PiggyBank"));
    // A full showing applies each rule again, and now the hot deal bought earlier goes away.
    hub.Show();
    EXPECT_FALSE(hub.Shown("PackContainer/HotDeal"));
}

// A level gained while the hub stays open (a gift code redeemed from its
// settings) opens its features at once, laid out where a new showing puts
// them: a lesson pointing at the mastery button finds it standing there.
TEST(MainSceneHubLevelUp, TheFeaturesOfTheNewLevelStandWhileTheHubIsOpen) {
    HubWorld hub;
    hub.Show();
    const std::string mastery = std::string(kHub) + "/FeatureColumn/Mastery";
    ASSERT_FALSE(hub.world.IsShown(mastery));
    // The unlock has to be in the port before the signal is sent, because the signal makes the hub
    // ask again. The levels 10 and 12 in the parameter unlock nothing in the fake.
    hub.port->unlocked.insert(FeatureName::Mastery);
    hub.world.Get<app::CharacterLevelUpSignal>().Dispatch(app::CharacterLevelUpParameter(10, 12));
    hub.world.Seconds(0.1f);
    ASSERT_TRUE(hub.world.IsShown(mastery));
    // A button that was merely switched on can be found and still stand in the wrong spot. The
    // screen point taken now is therefore compared with the one after a full showing, which lays
    // the column out from the start.
    const auto afterLevelUp = platform::ui::ScreenPointOf(hub.world.Scene(), *hub.world.Driver().Find(mastery));
    hub.Show();
    const auto afterShowing = platform::ui::ScreenPointOf(hub.world.Scene(), *hub.world.Driver().Find(mastery));
    ASSERT_TRUE(afterLevelUp && afterShowing);
    EXPECT_FLOAT_EQ(afterLevelUp->x, afterShowing->x);
    EXPECT_FLOAT_EQ(afterLevelUp->y, afterShowing->y);
}

// While the hub stays open, the flash sale and the vendor swap within 15
// seconds of the sale starting and ending; nothing else changes.
TEST(MainSceneHubPurchases, FlashSaleAndVendorSwapWithinFifteenSeconds) {
    HubWorld hub;
    hub.port->unlocked = {FeatureName::FlashSaleEvent, FeatureName::Vendor};
    hub.Show();
    ASSERT_TRUE(hub.Shown("ShopRow/ShopVendor"));
    hub.port->flashSale = true;
    // A control: this offer would also be allowed from now on, but it must stay hidden, which
    // shows that the periodic check touches only the sale and the vendor.
    hub.port->oreRune = true;
    // Fourteen seconds leave the old buttons standing, and the one second after them brings the
    // swap. Together the two steps pin the check to its fifteenth second.
    hub.world.Seconds(14.0f);
    EXPECT_TRUE(hub.Shown("ShopRow/ShopVendor"));
    hub.world.Seconds(1.0f);
    EXPECT_FALSE(hub.Shown("ShopRow/ShopVendor"));
    EXPECT_TRUE(hub.Shown("ShopRow/FlashSale"));
    EXPECT_FALSE(hub.Shown("PackContainer/FlashSaleOreRuneBundle"));
    hub.port->flashSale = false;
    // The way back takes one full interval again, counted from the check that has just swapped the
    // buttons.
    hub.world.Seconds(15.0f);
    EXPECT_TRUE(hub.Shown("ShopRow/ShopVendor"));
    EXPECT_FALSE(hub.Shown("ShopRow/FlashSale"));
}

// The screen signals a tap dispatches, recorded by name.
struct Recorder {
    std::vector<std::string> heard;

    // Fits a signal of any signature: the generic lambda drops the arguments and keeps just the
    // name. It holds a pointer to this recorder, which therefore must not move and has to outlive
    // the last dispatch.
    template <class S>
    void Hear(ShellWorld& world, std::string name) {
        auto& signal = world.Get<S>();
        signal.AddListener([this, name](const auto&...) { heard.push_back(name); });
    }
};

// A signal that is already bound is kept, so the shell's own listeners still hear it. A missing
// one is bound as a singleton, so that the hub and the recorder fetch the same object and not one
// each.
template <class S>
void BindAndHear(ShellWorld& world, Recorder& recorder, std::string name) {
    if (!world.Binder().HasBinding<S>()) world.Binder().Bind<S>().ToSingleton();
    recorder.Hear<S>(world, std::move(name));
}

// Closes a full-screen popup that a hub button opened, and shows the hub it
// hid again.
template <class Popup>
void CloseCoveringPopup(ShellWorld& world) {
    // Does nothing for a popup that was never made or is not standing, which lets the click test
    // call it for each covering screen after every tap.
    auto* popup = ui::ShellPopup<Popup>(world.Binder());
    if (popup == nullptr || !popup->Owner().ActiveSelf()) return;
    popup->Hide();
    world.Frames();
    // The hub is switched on directly and not through its show signal, which would run a whole
    // arrival with its analytics and its rules between two taps.
    if (auto* main = platform::ui::FindByPath(world.Scene(), kHub)) main->SetActive(true);
}

// The sent list is compared exactly, so an empty one says that the tap must report nothing.
struct ClickCase {
    const char* button;
    const char* signal;
    std::vector<std::string> sent;
};

// Every button of the hub dispatches its screen's signal; the package
// buttons count their clicks from 1.
TEST(MainSceneHubClicks, EachButtonDispatchesItsSignal) {
    HubWorld hub;
    // Unlocks the features by number, from 0 up to and including ShopBlackFriday. A feature added
    // behind that one in the enum would stay locked here.
    for (int f = 0; f <= static_cast<int>(FeatureName::ShopBlackFriday); ++f)
        hub.port->unlocked.insert(static_cast<FeatureName>(f));
    hub.port->banks[userdata::PiggyBankType::SOUL] = {1, ""};
    hub.port->banks[userdata::PiggyBankType::CRYSTAL] = {1, ""};
    // The default limit of 6 would hide packages that are tapped below; 20 leaves room for the
    // whole column.
    hub.port->remote["main_scene_limit_pack"] = "20";
    // The sale has to be off: while it runs the vendor's button is hidden, and the vendor is one
    // of the taps.
    hub.port->flashSale = false;
    hub.port->oreRune = hub.port->allCharacters = hub.port->blackFriday = hub.port->demon = hub.port->doubleValue = true;
    hub.port->xmasOnlineOver = false;
    // With an old package the level-up button opens that package's rewards and counts the click.
    // Without one it follows another path, which has its own test below.
    hub.port->oldLevelUp = true;
    hub.port->openWindows.insert("event_dorav_request_time");
    Recorder recorder;
    ShellWorld& world = hub.world;
    // Each signal is bound before the taps, since a button whose signal has no binding answers
    // with a "Coming soon" tooltip and would leave the recorder empty.
    BindAndHear<dungeon::ShowSkillTreePopupSignal>(world, recorder, "skill");
    BindAndHear<dungeon::ShowEquipmentPopupSignal>(world, recorder, "equipment");
    BindAndHear<dungeon::ShowShopPopupSignal>(world, recorder, "shop");
    BindAndHear<ui::ShowShopTreasurePopupSignal>(world, recorder, "card shop");
    BindAndHear<ui::ShowShopVendorPopupSignal>(world, recorder, "vendor");
    BindAndHear<ui::ShowMainSceneSubPopupSigal>(world, recorder, "sub-popup");
    BindAndHear<features::ShowChestPopupSignal>(world, recorder, "rune chest");
    BindAndHear<dungeon::ShowFirstTimePurchasePopupSignal>(world, recorder, "first top-up");
    BindAndHear<features::ShowLevelUpPackageRewardPopupSignal>(world, recorder, "old level-up");
    BindAndHear<features::ShowNewSubscribePackageCategoryPopupSignal>(world, recorder, "subscription");
    BindAndHear<dungeon::ShowCosmeticGalleryPopupSignal>(world, recorder, "gallery");
    BindAndHear<features::LoadCharacerSelectionScreenSignal>(world, recorder, "heroes");
    BindAndHear<ui::ShowCrossPromotionSignal>(world, recorder, "promotion");
    BindAndHear<dungeon::ShowMasteryPopupSignal>(world, recorder, "mastery");
    BindAndHear<ui::ShowPiggyBankPopupSignal>(world, recorder, "piggy bank");
    BindAndHear<features::ShowPetListPopupSignal>(world, recorder, "pets");
    BindAndHear<ui::ShowCraftingPopupSignal>(world, recorder, "crafting");
    BindAndHear<ui::ShowAllRunePackageSignal>(world, recorder, "rune packs");
    BindAndHear<ui::ShowAllPetSignal>(world, recorder, "pet packs");
    BindAndHear<ui::ShowXmasOnlinePopupSignal>(world, recorder, "winter gifts");
    BindAndHear<ui::ShowDoubleExpPackagePopupSignal>(world, recorder, "double exp");
    BindAndHear<ui::ShowAllAncientPackageSignal>(world, recorder, "ancient packs");
    BindAndHear<ui::ShowAllAccessoryPackageSignal>(world, recorder, "accessory packs");
    BindAndHear<ui::ShowCampaignPopupSignal>(world, recorder, "campaign");
    BindAndHear<ui::ShowDemonDailyLoginSignal>(world, recorder, "invasion login");
    BindAndHear<ui::ShowDailyRewardPopupSignal>(world, recorder, "daily reward");
    BindAndHear<ui::ShowCommunityPopupSignal>(world, recorder, "community");
    BindAndHear<ui::ShowUnlockAllCharactersPopupSignal>(world, recorder, "all heroes");
    BindAndHear<ui::ShowFlashSaleOreRuneBundleSignal>(world, recorder, "ore and runes");
    BindAndHear<ui::ShowShopBlackFridaySalePopupSignal>(world, recorder, "black friday");
    BindAndHear<ui::ShowEventPopupSignal>(world, recorder, "requests");
    hub.Show();
    // The rows run in order on one hub, so the click counts carry on from tap to tap. PiggyBank is
    // tapped twice to see 1 become 2, while CrystalPiggyBank dispatches the same signal but starts
    // its own count at 1. Some package buttons, such as AccessoryPack, report no click at all.
    const std::vector<ClickCase> cases = {
        {"FeatureColumn/Skill", "skill", {}},
        {"FeatureColumn/Equipment", "equipment", {}},
        {"ShopRow/ShopResources", "shop", {}},
        {"ShopRow/ShopTreasure", "card shop", {}},
        {"ShopRow/ShopVendor", "vendor", {}},
        {"EventColumn/QuestGroup", "sub-popup", {"general_screen 11"}},
        {"FeatureColumn/Rune", "rune chest", {}},
        {"PackContainer/FirstTime", "first top-up", {"ClickFirstTimePurchase", "shop_click_icon FirstTimePurchase 1"}},
        {"PackContainer/LevelUpPackage", "old level-up", {"shop_click_icon LevelUp 1"}},
        {"PackContainer/SubscribePackage", "subscription", {"shop_click_icon Subscribe 1"}},
        {"FeatureColumn/CosmeticGallery", "gallery", {}},
        {"FeatureColumn/Switch", "heroes", {}},
        {"EventColumn/CrossPromotion", "promotion", {}},
        {"FeatureColumn/Mastery", "mastery", {}},
        {"PackContainer/PiggyBank", "piggy bank", {"shop_click_icon PiggyBank 1"}},
        {"PackContainer/PiggyBank", "piggy bank", {"shop_click_icon PiggyBank 2"}},
        {"FeatureColumn/PetList", "pets", {}},
        {"FeatureColumn/Craft", "crafting", {}},
        {"PackContainer/RunePack", "rune packs", {"shop_click_icon RunePack 1"}},
        {"PackContainer/PetPack", "pet packs", {"shop_click_icon PetPack 1"}},
        {"EventColumn/Event", "sub-popup", {"general_screen 11"}},
        {"EventColumn/XmasOnline", "winter gifts", {"shop_click_icon XMas 1"}},
        {"PackContainer/CrystalPiggyBank", "piggy bank", {"shop_click_icon CrystalPiggyBank 1"}},
        {"PackContainer/DoubleExp", "double exp", {"shop_click_icon DoubleExp 1"}},
        {"PackContainer/AncientPack", "ancient packs", {"shop_click_icon AncientPack 1"}},
        {"PackContainer/AccessoryPack", "accessory packs", {}},
        {"EventColumn/SevenDayCampaign", "campaign", {}},
        {"EventColumn/DemonLogin", "invasion login", {}},
        {"EventColumn/DailyReward", "daily reward", {}},
        {"EventColumn/Community", "community", {}},
        {"PackContainer/UnlockAllCharacters", "all heroes", {}},
        {"PackContainer/FlashSaleOreRuneBundle", "ore and runes", {}},
        {"PackContainer/BlackFridaySale", "black friday", {}},
        {"EventColumn/EventPopup", "requests", {}},
    };
    for (const ClickCase& c : cases) {
        // Both records are emptied before the tap, so what they hold afterwards was caused by this
        // button alone.
        recorder.heard.clear();
        hub.port->sent.clear();
        // An assertion and not an expectation: if a popup was left over the hub or a button is
        // hidden, the taps after it would tell nothing.
        ASSERT_TRUE(world.Driver().Tap(std::string(kHub) + "/" + c.button)) << c.button;
        // The whole list is compared, so a button that dispatches a second recorded signal, or the
        // same one twice, fails as well.
        EXPECT_EQ(recorder.heard, std::vector<std::string>{c.signal}) << c.button;
        EXPECT_EQ(hub.port->sent, c.sent) << c.button;
        // The sub-popup, the community popup, the all-heroes and ore-rune offers
        // and the relic package open over the hub, and so do the winter gifts; the next tap is the hub's.
        if (auto* sub = ui::ShellPopup<ui::MainSceneSubPopup>(world.Binder())) sub->Hide();
        // The closing is not matched to the row: after each tap, whichever of these popups exist
        // are told to hide. A new button whose popup stays over the hub needs its own line here,
        // or the next tap lands on that popup.
        if (auto* offer = ui::ShellPopup<features::UnlockAllCharactersPackagePopup>(world.Binder())) offer->Hide();
        if (auto* relics = ui::ShellPopup<features::AncientEquipmentPackagePopup>(world.Binder())) relics->Hide();
        if (auto* community = ui::ShellPopup<ui::CommunityPopup>(world.Binder())) community->Hide();
        if (auto* daily = ui::ShellPopup<dailylogin::DailyRewardPopup>(world.Binder())) daily->Hide();
        if (auto* login = ui::ShellPopup<features::DemonInvasionLoginPopup>(world.Binder())) login->Hide();
        if (auto* gifts = ui::ShellPopup<features::XmasOnlinePopup>(world.Binder())) gifts->Hide();
        if (auto* levelUp = ui::ShellPopup<features::LevelUpPackagePopup>(world.Binder())) levelUp->Hide();
        if (auto* choice = ui::ShellPopup<features::NewSubscribePackageCategoryPopup>(world.Binder())) choice->Hide();
        if (auto* bank = ui::ShellPopup<features::PiggyBankPopup>(world.Binder())) bank->Hide();
        if (auto* doubleExp = ui::ShellPopup<features::DoubleExpPackageCategoryPopup>(world.Binder())) doubleExp->Hide();
        if (auto* oreRune = ui::ShellPopup<features::FlashSaleOreRuneBundlePopup>(world.Binder())) oreRune->Hide();
        if (auto* campaignPopup = ui::ShellPopup<campaign::CampaignPopup>(world.Binder())) campaignPopup->HidePopup();
        // The equipment popup, the skill screen, the gallery, the crafting
        // screen, the chest, the shop, the card shop, the vendor, the pet list and the mastery screen cover the hub, which they
        // hide; closing them
        // here shows the hub again.
        CloseCoveringPopup<features::EquipmentPopup>(world);
        CloseCoveringPopup<features::SkillManagerPopup>(world);
        CloseCoveringPopup<features::CosmeticGalleryPopup>(world);
        CloseCoveringPopup<features::CraftingPopup>(world);
        CloseCoveringPopup<features::ChestPopup>(world);
        CloseCoveringPopup<features::ShopPopup>(world);
        CloseCoveringPopup<features::ShopTreasurePopup>(world);
        CloseCoveringPopup<features::ShopVendorPopup>(world);
        CloseCoveringPopup<features::PetListPopup>(world);
        CloseCoveringPopup<features::MasteryPopup>(world);
    }
}

// The two battle buttons hide the hub before their maps open; the flash
// sale opens during its event.
TEST(MainSceneHubClicks, TheMapsHideTheHubFirst) {
    HubWorld hub;
    Recorder recorder;
    std::vector<bool> hubShownWhenHeard;
    auto& map = hub.world.Get<dungeon::ShowWorldmapPopupSignal>();
    map.AddListener([&](const dungeon::ShowWorldmapParameter& p) {
        hubShownWhenHeard.push_back(hub.Shown(""));
        EXPECT_EQ(p.type, dungeon::ShowWorldmapType::CurrentNode);
        EXPECT_FALSE(p.showNodeInfo);
        EXPECT_FALSE(p.allowInterstitialAd);
    });
    // The state is read inside the listener, at the moment the map is asked for. Read after the
    // tap, it would also pass if the hub hid only after the map had opened.
    hub.world.Get<ui::ShowChallengeMapPopupSignal>().AddListener(
        [&] { hubShownWhenHeard.push_back(hub.world.IsShown(kHub)); });
    hub.Show();
    ASSERT_TRUE(hub.world.Driver().Tap(std::string(kHub) + "/Adventure"));
    // The first tap has hidden the hub, so it is shown again before the second button can be
    // reached.
    hub.Show();
    ASSERT_TRUE(hub.world.Driver().Tap(std::string(kHub) + "/Challenge"));
    EXPECT_EQ(hubShownWhenHeard, (std::vector<bool>{false, false}));
}

// The hot deal opens the shop on its limited-time tab, then the package
// popup of the shop table's bundle: the three-product popup of its first
// category when that category shows three, else its own one-product popup;
// an id the table lacks, or a bundle in no category, opens only the shop.
TEST(MainSceneHubClicks, HotDealOpensTheShopAndThePackageOfItsBundle) {
    struct Case {
        const char* name;
        const char* productId;
        std::vector<std::string> heard;
    };
    // The product ids are looked up in the shipped shop table, so the rows hold only as long as
    // that table does. The list is compared in order: the shop must open first and the package
    // popup after it.
    const Case cases[] = {
        {"unknown id", "7", {"shop 0"}},
        {"a one-product category", "1101", {"shop 0", "one product 1101 in MAIN from Shop.PackTab, tab 12"}},
        {"first category shows three", "1102", {"shop 0", "three products of LOSE from 2"}},
        {"no category", "1107", {"shop 0"}},
    };
    for (const Case& c : cases) {
        HubWorld hub;
        hub.port->unlocked.insert(FeatureName::HotDeal);
        // The fake has no bundle under any of these ids, so the button stands in each row, and
        // only the table behind the tap decides what opens.
        hub.port->remote["main_scene_hot_deal"] = c.productId;
        std::vector<std::string> heard;
        hub.world.Get<dungeon::ShowShopPopupSignal>().AddListener(
            [&heard](dungeon::ShopTabType tab) { heard.push_back("shop " + std::to_string(static_cast<int>(tab))); });
        hub.world.Binder().Bind<features::ShowBundlePackageOneProductPopupSignal>().ToSingleton();
        hub.world.Get<features::ShowBundlePackageOneProductPopupSignal>().AddListener(
            [&heard](const features::OneProductOffer& offer) {
                // The offer is a variant, and std::get throws when it holds another kind, so a
                // wrong kind of offer cannot pass unnoticed.
                const auto& p = std::get<features::ShowBundlePackageInfoParameter>(offer);
                heard.push_back(fmt::format("one product {0} in {1} from {2}, tab {3}", p.product->productId,
                                            p.category, p.shownFrom, static_cast<int>(p.shopTabType)));
            });
        hub.world.Get<ui::ShowBundlePackageThreeProductPopupSignal>().AddListener(
            [&heard](const std::shared_ptr<ui::AbsShowPackageThreeProductParameter>& p) {
                heard.push_back(fmt::format("three products of {0} from {1}", p->Category(), p->ShownFrom()));
                // Which products are shown is left to the table; the check is only that the popup
                // is not asked to open without any.
                EXPECT_FALSE(p->BundlePackageProductInfos().empty());
            });
        hub.Show();
        ASSERT_TRUE(hub.world.Driver().Tap(std::string(kHub) + "/PackContainer/HotDeal"));
        EXPECT_EQ(heard, c.heard) << c.name;
        // Only the last entry is looked at, because the arrival of the hub has written its own
        // entries before the tap.
        EXPECT_EQ(hub.port->sent.back(), "shop_click_icon HotDeal 1") << c.name;
    }
}

// The level-up button without the old package: the rewards of the new
// package bought last while one of its levels is unclaimed or no newer one
// is offered at the hero's level, else the packages offered there (highest
// level first); a bought package the table lacks opens nothing. The shipped
// packages: 3001 from level 5 (rewards at 0, 10, 20, 30), 3002 from level 15
// (0, 20, 40).
TEST(MainSceneHubClicks, TheLevelUpButtonOpensTheRightLevelUpPackagePopup) {
    // The level goes into the fake port, while the purchase and the claimed reward levels go into
    // the real hero. A row with no purchase leaves the hero's record untouched.
    struct Case {
        const char* name;
        int32_t level;
        std::optional<int32_t> bought;
        std::vector<int32_t> claimed;
        std::vector<std::string> heard;
    };
    // In the second row package 3001 still has its reward at 30 open. That counts as unclaimed
    // although the hero is only at level 20, so the rewards open and not the offers. In the fifth
    // row the hero is at level 10, where 3002, which starts at 15, is not offered yet; nothing is
    // newer than 3001, and its rewards open although all are claimed.
    const Case cases[] = {
        {"nothing bought", 20, std::nullopt, {}, {"offered 3002 3001"}},
        {"a level unclaimed", 20, 3001, {0, 10, 20}, {"rewards of 3001"}},
        {"all claimed, a newer one offered", 20, 3001, {0, 10, 20, 30}, {"offered 3002 3001"}},
        {"all claimed, none newer", 20, 3002, {0, 20, 40}, {"rewards of 3002"}},
        {"all claimed below the newer one's level", 10, 3001, {0, 10, 20, 30}, {"rewards of 3001"}},
        {"bought package gone from the table", 20, 9999, {}, {}},
    };
    for (const Case& c : cases) {
        HubWorld hub;
        hub.port->level = c.level;
        userdata::MainCharacterData& hero = hub.world.Hero();
        if (c.bought) {
            hero.BoughtNewLevelUpPackage(*c.bought);
            // The purchase made on the line before is the last one, so it is the record returned
            // here, and its claimed levels are replaced as a whole.
            hero.GetLastestLevelUpPackageBought()->levelClaimed = c.claimed;
        }
        std::vector<std::string> heard;
        hub.world.Binder().Bind<features::ShowLevelUpPackageRewardPopupSignal>().ToSingleton();
        hub.world.Get<features::ShowLevelUpPackageRewardPopupSignal>().AddListener(
            [&heard](const features::IShowLevelUpPackagePopupParameter& p) {
                // The parameter can hold more than one kind of package. Anything but the new kind
                // stops the listener here, before its product is read.
                const auto* bought = std::get_if<features::ShowNewLevelUpPackageParameter>(&p);
                ASSERT_NE(bought, nullptr);
                heard.push_back("rewards of " + std::to_string(bought->product->productId));
            });
        hub.world.Binder().Bind<features::ShowNewLevelUpPackageCategoryPopupSignal>().ToSingleton();
        hub.world.Get<features::ShowNewLevelUpPackageCategoryPopupSignal>().AddListener(
            [&heard](const std::vector<const config::NewLevelUpPackageProductInfo*>& products) {
                // The ids are joined in the order they arrive, so the text also checks that the
                // highest level comes first: 3002 before 3001.
                std::string ids = "offered";
                for (const auto* product : products) ids += " " + std::to_string(product->productId);
                heard.push_back(ids);
            });
        hub.Show();
        hub.port->sent.clear();
        // The fake neither unlocks the level-up package nor offers one, so the rule has hidden the
        // button. It is switched on by hand because this test is about what the tap opens, not
        // about when the button stands.
        hub.Hub().btn_levelUpPackage.Get()->SetActive(true);
        ASSERT_TRUE(hub.world.Driver().Tap(std::string(kHub) + "/PackContainer/LevelUpPackage")) << c.name;
        EXPECT_EQ(heard, c.heard) << c.name;
        EXPECT_TRUE(hub.port->sent.empty()) << c.name << ": only the old package counts its clicks";
    }
}

// The subscription button: the products to choose from while the hero runs
// no subscription, the running one's popup otherwise, of the old generation
// while an old one runs; every tap counts as a "Subscribe" click.
TEST(MainSceneHubClicks, TheSubscriptionButtonOpensTheOfferOfItsGeneration) {
    // The two flags choose which of the hero's two subscription records is filled in; with neither
    // set no subscription is running.
    struct Case {
        const char* name;
        bool newBought;
        bool oldBought;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"none running", false, false, {"choose among 3"}},
        {"a new one running", true, false, {"popup of the new one"}},
        {"an old one running", false, true, {"popup of the old one"}},
    };
    for (const Case& c : cases) {
        HubWorld hub;
        userdata::MainCharacterData& hero = hub.world.Hero();
        // The purchase is dated to the current second, so 30 days are left when the button is
        // tapped. A fixed date would run out one day and turn the rows into "none running".
        const auto now = static_cast<int32_t>(helpers::TimeUtils::CurrentTimeInSecond());
        if (c.newBought) {
            auto& record = hero.GetNewSubscriptionPackageBoughtData();
            record.dayCount = 30;
            record.boughtTime = now;
        }
        if (c.oldBought) {
            auto& record = hero.GetOldSubscriptionPackageBoughtData();
            record.dayCount = 30;
            record.boughtTime = now;
        }
        std::vector<std::string> heard;
        hub.world.Binder().Bind<features::ShowNewSubscribePackageCategoryPopupSignal>().ToSingleton();
        hub.world.Get<features::ShowNewSubscribePackageCategoryPopupSignal>().AddListener(
            [&heard](const std::vector<const config::NewSubscribePackageProductInfo*>& products) {
                heard.push_back("choose among " + std::to_string(products.size()));
            });
        hub.world.Binder().Bind<features::ShowSubscribePackagePopupSignal>().ToSingleton();
        hub.world.Get<features::ShowSubscribePackagePopupSignal>().AddListener(
            [&heard](const std::shared_ptr<features::ISubscribePackageLogic>& logic,
                     const features::ShowSubscribePackageParameters&) {
                ASSERT_TRUE(logic->IsBought());
                // The generation is read from the dynamic type of the logic. Whatever is not the
                // old logic is written down as the new one.
                heard.push_back(dynamic_cast<features::OldSubscribePackageLogic*>(logic.get()) ? "popup of the old one"
                                                                                               : "popup of the new one");
            });
        hub.Show();
        // A running subscription of the current generation opens itself once
        // a day as the hub shows; what counts here is the tap's opening.
        heard.clear();
        // The arrival has filled this list as well, and the comparison below is on the whole of
        // it.
        hub.port->sent.clear();
        // Switched on by hand again: the feature is not unlocked in the fake, so the rule keeps
        // the button hidden.
        hub.Hub().btn_subscribePackage.Get()->SetActive(true);
        ASSERT_TRUE(hub.world.Driver().Tap(std::string(kHub) + "/PackContainer/SubscribePackage")) << c.name;
        EXPECT_EQ(heard, c.heard) << c.name;
        EXPECT_EQ(hub.port->sent, std::vector<std::string>{"shop_click_icon Subscribe 1"}) << c.name;
    }
}

// A screen nobody opens yet says that it is coming: every hub button's
// screen is built, so the daily rewards' signal is taken out of this world.
TEST(MainSceneHubClicks, AScreenNotInTheGameYetIsComingSoon) {
    for (const char* button : {"EventColumn/DailyReward"}) {
        SCOPED_TRACE(button);
        HubWorld hub;
        // Without a binding for its signal the button has nothing to dispatch and shows a tooltip
        // instead. The binding is taken out before the first showing, so the hub never meets the
        // signal.
        hub.world.Binder().Unbind<ui::ShowDailyRewardPopupSignal>();
        hub.port->unlocked.insert(FeatureName::Mastery);
        hub.port->unlocked.insert(FeatureName::SwitchCharacter);
        std::vector<std::string> tooltips;
        hub.world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [&tooltips](const dungeon::ShowTooltipParameter& p) { tooltips.push_back(p.message); });
        hub.Show();
        ASSERT_TRUE(hub.world.Driver().Tap(std::string(kHub) + "/" + button));
        EXPECT_EQ(tooltips, std::vector<std::string>{"Coming soon"});
    }
}

// Counts the tutorial key SHOW_MAIN the hub dispatches, with no scene-entry
// notice in the way: the hub's own showing dispatches the key. Made before
// the hub is first shown.
struct CountedMainKeys {
    // Answers false to each call, so no lesson is ever reported as running, and counts just the
    // one key. Other keys the hub sends pass by uncounted.
    struct CountingTutorial final : dungeon::TutorialManager {
        int keys = 0;
        bool Dispatch(dungeon::TutorialKey key) override {
            if (key == dungeon::TutorialKey::SHOW_MAIN) ++keys;
            return false;
        }
        bool IsInTutorialWithKey(dungeon::TutorialKey) override { return false; }
    };

    // The members are initialised in the order they are declared, so both originals are fetched
    // before the body unbinds them. Holding them here keeps them alive until this object goes, for
    // whatever in the shell still refers to them.
    explicit CountedMainKeys(HubWorld& hub)
        : kept(hub.world.Binder().Get<dungeon::TutorialManager>()),
          notices(hub.world.Binder().Get<ui::PopupNotifyManager>()) {
        // The scene-entry notices keep the tutorial manager they were made with.
        hub.world.Binder().Unbind<dungeon::TutorialManager>();
        hub.world.Binder().Bind<dungeon::TutorialManager>().ToValue(tutorial);
        hub.world.Binder().Unbind<ui::PopupNotifyManager>();
    }

    // The same object is handed to the binder, so the test reads the count that the hub's
    // dispatches raise.
    std::shared_ptr<CountingTutorial> tutorial = std::make_shared<CountingTutorial>();
    std::shared_ptr<dungeon::TutorialManager> kept;
    std::shared_ptr<ui::PopupNotifyManager> notices;
};

// The tutorial key that the hub is shown: on its showing, and for a popup
// hidden over the hub while no notice runs, never for the input blocker or a popup that
// hid itself to open another one.
TEST(MainSceneHubNotices, HidingAPopupOverTheHubCountsAsAReturn) {
    HubWorld hub;
    const CountedMainKeys counted(hub);
    const auto& tutorial = counted.tutorial;
    hub.Show();
    hub.world.Seconds(1.0f);
    // The first count has to be exactly 1, and the later checks are made relative to it, so each
    // of them speaks only of the popup just hidden.
    const int shown = tutorial->keys;
    EXPECT_EQ(shown, 1);
    // The input blocker opens and closes over the hub like a popup, yet its hiding must not raise
    // the count.
    hub.world.Get<ui::ShowBlockInputPopupSignal>().Dispatch();
    hub.world.Frames(2);
    hub.world.Get<ui::HideBlockInputPopupSignal>().Dispatch();
    EXPECT_EQ(tutorial->keys, shown);
    dungeon::ShowConfirmPopupParameter question;
    question.content = "Sure?";
    hub.world.Get<dungeon::ShowConfirmPopupSignal>().Dispatch(question);
    hub.world.Opened();
    // The handler is called directly with the flag that marks a popup as hiding itself to open
    // another one. The question itself stays open, so that the tap below can still close it in the
    // ordinary way.
    hub.Hub().OnHidePopup(*ui::ShellPopup<ui::ConfirmPopup>(hub.world.Binder()), true);
    EXPECT_EQ(tutorial->keys, shown);
    // This is the one real hiding over the hub in the test, and the only step that raises the
    // count.
    ASSERT_TRUE(hub.world.Driver().Tap("UI_Camera3/ConfirmPopup/Panel/Left"));
    EXPECT_EQ(tutorial->keys, shown + 1);
}

// The back key asks whether to quit; No closes the question, Yes quits
// through the application.
TEST(MainSceneHubBack, TheBackKeyAsksToQuit) {
    int quits = 0;
    // The handler belongs to the application and not to this test's world, and it refers to the
    // local counter. It is therefore replaced by an empty one at the end, after the inner block
    // has taken the hub down.
    platform::engine::Application::SetQuitHandler([&quits] { ++quits; });
    {
        HubWorld hub;
        hub.Show();
        hub.world.PressBack();
        hub.world.Opened();
        const std::string confirm = "UI_Camera3/ConfirmPopup";
        ASSERT_TRUE(hub.world.IsShown(confirm));
        EXPECT_EQ(hub.world.Driver().Text(confirm + "/Panel/Content"), "Close the game?");
        ASSERT_TRUE(hub.world.Driver().Tap(confirm + "/Panel/Left"));
        EXPECT_FALSE(hub.world.IsShown(confirm));
        EXPECT_EQ(quits, 0);
        // Lets the closed question finish before the back key is pressed again, so that the second
        // press asks afresh.
        hub.world.Frames(2);
        hub.world.PressBack();
        hub.world.Opened();
        ASSERT_TRUE(hub.world.Driver().Tap(confirm + "/Panel/Right"));
        EXPECT_EQ(quits, 1);
    }
    platform::engine::Application::SetQuitHandler({});
}

// The models standing under the hub's model root, by name.
std::vector<std::string> PreviewModels(HubWorld& hub) {
    std::vector<std::string> names;
    // A missing root gives an empty list. Models that are destroyed but still listed as children
    // are passed over, so the result holds only what really stands.
    platform::engine::SceneObject* root = hub.Hub().modelRoot.Get();
    for (int i = 0; root != nullptr && i < root->ChildCount(); ++i)
        if (!root->GetChild(i)->IsDestroyed()) names.push_back(root->GetChild(i)->Name());
    return names;
}

// Gives the hero the shipped pet look 1 (kind 1001_1, which keeps to the
// ground) in its pet slot.
void EquipPet(userdata::MainCharacterData& hero) {
    // The collected pet is stored under the text key "3", and the equipped slot holds the number
    // 3. Both have to name the same entry, or the slot points at a pet the hero does not own.
    auto inventory = std::make_unique<userdata::InventoryData>();
    userdata::PetCollectData pet;
    pet.PetConfigId.visualId = 1;
    inventory->petCollectDatas.Set("3", pet);
    // The inventory is moved into the hero, so the pet has to be in it beforehand; the local
    // pointer is empty after this line.
    hero.SetInventoryData(std::move(inventory));
    hero.GetPetEquippedData().petCollectId = 3;
}

// Arriving at the hub: the background of the hero's group, the screen
// analytics and the hub's entry mark, each time.
TEST(MainSceneHubArrival, EachArrivalRunsTheBookkeeping) {
    HubWorld hub;
    std::vector<std::string> backgrounds;
    hub.world.Get<ui::ShowBackgroundPopupSignal>().AddListener(
        [&backgrounds](const std::string& path) { backgrounds.push_back(path); });
    hub.Show();
    // The second showing comes with no hiding in between and still counts as an arrival, which is
    // why the lists below hold each entry twice.
    hub.Show();
    EXPECT_EQ(backgrounds, (std::vector<std::string>{"GUITextures/BG/mainscreen_character1",
                                                     "GUITextures/BG/mainscreen_character1"}));
    // The order is checked too: the tracking of the entry ends first, then the entry itself is
    // sent, then the screen. The 1 is the hub's location number.
    EXPECT_EQ(hub.port->sent, (std::vector<std::string>{"end enter main", "General.EnterMainScene", "general_screen 1",
                                                        "end enter main", "General.EnterMainScene", "general_screen 1"}));
    EXPECT_TRUE(hub.world.IsShown(kHub));
}

// A picture of the hub shows its resource bar (the avatar and the crystal
// icon), its two battle buttons in their colours and the hero's preview with
// its pet.
TEST(MainSceneHubArrival, APictureOfTheHubShowsItsBarBattleButtonsAndHero) {
    HubWorld hub;
    // The pet is put on before the showing, because that is when the preview is built.
    EquipPet(hub.world.Hero());
    hub.Show();
    test_support::TempFolder folder;
    const auto file = folder.Path() / "hub.png";
    hub.world.SavePng(file);
    std::string error;
    const auto picture = test_support::PngPicture::Read(file, &error);
    ASSERT_TRUE(picture) << error;
    // Each check names a colour by its red, green and blue bytes and gives no position, so it
    // tells that the element was drawn but not where.
    EXPECT_TRUE(picture->Shows(0xDC, 0x26, 0x26)) << "the adventure button is red";
    EXPECT_TRUE(picture->Shows(0x93, 0x33, 0xEA)) << "the challenge button is purple";
    EXPECT_TRUE(picture->Shows(0xF1, 0xAD, 0x4D)) << "the bar's avatar";
    EXPECT_TRUE(picture->Shows(0x67, 0xE8, 0xF9)) << "the bar's crystal gem";
    EXPECT_TRUE(picture->Shows(0x30, 0x70, 0xE0)) << "the hero";
    EXPECT_TRUE(picture->Shows(0x40, 0xB0, 0x50)) << "its pet";
}

// The hub stands before the hero's preview arrives; the preview then stands
// under the model root, and hiding the hub takes it away.
TEST(MainSceneHubPreview, TheHeroArrivesAfterTheHubAndLeavesWithIt) {
    HubWorld hub;
    // Dispatched directly, as Show would go on to let the opening run and the preview would be
    // there already. At this point no frame has passed, so the hub stands with an empty model
    // root.
    hub.world.Get<dungeon::ShowMainScenePopupSignal>().Dispatch();
    EXPECT_TRUE(hub.world.IsShown(kHub));
    EXPECT_TRUE(PreviewModels(hub).empty());
    // Two frames are enough for the hero's model to load and be placed.
    hub.world.Frames(2);
    EXPECT_EQ(PreviewModels(hub), std::vector<std::string>{"1_1_Prefab"});
    hub.Hub().Hide();
    // Time for the hiding to play out before the model root has to be empty.
    hub.world.Seconds(1.0f);
    EXPECT_TRUE(PreviewModels(hub).empty());
}

// A preview still loading when the hub hides is never placed, and showing
// the hub again while it stands replaces the preview instead of adding one.
TEST(MainSceneHubPreview, OnlyThePreviewOfTheLatestShowingStands) {
    HubWorld hub;
    hub.world.Get<dungeon::ShowMainScenePopupSignal>().Dispatch();
    // Hidden before a single frame has run, so the preview is still on its way. The second that
    // follows would be long enough for it to arrive, and the root must be empty all the same.
    hub.Hub().Hide();
    hub.world.Seconds(1.0f);
    EXPECT_TRUE(PreviewModels(hub).empty());
    hub.Show();
    // The first preview stands when this showing asks for another. If the old one were kept, the
    // list below would hold the same name twice.
    hub.Show();
    EXPECT_EQ(PreviewModels(hub), std::vector<std::string>{"1_1_Prefab"});
}

// The equipped pet stands beside the hero, moved by its look's offset (a
// kind that keeps to the ground is not raised); a hero without a pet shows
// alone.
TEST(MainSceneHubPreview, TheEquippedPetStandsBesideTheHero) {
    HubWorld hub;
    EquipPet(hub.world.Hero());
    hub.Show();
    ASSERT_EQ(PreviewModels(hub), (std::vector<std::string>{"1_1_Prefab", "1001_1_Prefab"}));
    // The assertion above makes sure that there are two models, the hero first and the pet second.
    // The local position is relative to the model root, so it can be compared with the look's
    // offset directly.
    const platform::engine::Vector3 pet = hub.Hub().modelRoot.Get()->GetChild(1)->GetTransform().LocalPosition();
    EXPECT_EQ(pet, (platform::engine::Vector3{1.0f, 0.0f, -3.0f}));
}

// The hub's resource bar stands in its slot with the player's corner, and
// its numbers follow the hero's currencies and stamina from frame to frame.
TEST(MainSceneHubResources, TheBarShowsThePlayerAndFollowsTheCurrencies) {
    HubWorld hub;
    const std::string bar = std::string(kHub) + "/ResourcesContainer/UserResourceBar/";
    userdata::MainCharacterData& hero = hub.world.Hero();
    hero.SetDisplayName("Ayla");
    hero.SetCrystal(999, "test");
    hero.SetSoul(40, "test");
    hub.Show();
    EXPECT_TRUE(hub.world.IsShown(bar + "UserDataContainer/UserDataView"));
    EXPECT_FALSE(hub.world.IsShown(bar + "TitleContainer"));
    EXPECT_EQ(hub.world.Driver().Text(bar + "UserDataContainer/UserDataView/lb_name"), "Ayla");
    // A lambda and not a stored text: the label has to be read again after each change.
    const auto crystals = [&] { return hub.world.Driver().Text(bar + "ResourcesContainer/Table/wg_crystal/lb_crystal"); };
    const auto souls = [&] { return hub.world.Driver().Text(bar + "ResourcesContainer/Table/wg_soul/lb_soul"); };
    EXPECT_EQ(crystals(), "999");
    EXPECT_EQ(souls(), "40");
    // The hero is changed with no signal sent, and a single frame has to bring the new numbers
    // into the bar. 12345 also checks the thousands comma, which 999 could not show.
    hero.SetCrystal(12345, "test");
    hero.SetSoul(7, "test");
    hub.world.Frames(1);
    EXPECT_EQ(crystals(), "12,345");
    EXPECT_EQ(souls(), "7");
    // Only the maximum is set, and only the part behind the slash is looked for, so the current
    // stamina in front of it may be any number.
    hero.GetStaminaData().maxKey = 30;
    hub.world.Frames(1);
    EXPECT_NE(hub.world.Driver().Text(bar + "ResourcesContainer/Table/wg_stamina/lb_stamina").find("/30"),
              std::string::npos);
}

// The sub-popup's title and entries in each mode; one instance serves both.
TEST(MainSceneSubPopup, ShowsTheEntriesOfItsMode) {
    HubWorld hub;
    // The hub itself is not shown in this test: the sub-popup opens on its own signal and reads
    // the same fake port.
    hub.port->unlocked = {FeatureName::Mission, FeatureName::Achivement};
    hub.port->doubleValue = true;
    const std::string sub = "UI_Camera2/MainSceneSubPopup/Panel";
    hub.world.Get<ui::ShowMainSceneSubPopupSigal>().Dispatch(ui::MainSceneSubPopup::Mode::Quest);
    hub.world.Opened();
    EXPECT_EQ(hub.world.Driver().Text(sub + "/Title"), "Missions");
    EXPECT_TRUE(hub.world.IsShown(sub + "/Table/DailyQuest"));
    EXPECT_FALSE(hub.world.IsShown(sub + "/Table/DailyLogin"));
    EXPECT_TRUE(hub.world.IsShown(sub + "/Table/Achievement"));
    EXPECT_FALSE(hub.world.IsShown(sub + "/Table/X2PackageValue"));
    // Sent while the quest mode still stands, so the one instance must take its old entries down
    // as well as bring the new ones up. The checks below look at both.
    hub.world.Get<ui::ShowMainSceneSubPopupSigal>().Dispatch(ui::MainSceneSubPopup::Mode::Event);
    hub.world.Opened();
    EXPECT_EQ(hub.world.Driver().Text(sub + "/Title"), "Events");
    EXPECT_FALSE(hub.world.IsShown(sub + "/Table/DailyQuest"));
    EXPECT_FALSE(hub.world.IsShown(sub + "/Table/Achievement"));
    EXPECT_TRUE(hub.world.IsShown(sub + "/Table/X2PackageValue"));
    EXPECT_FALSE(hub.world.IsShown(sub + "/Table/FlashSale"));
    // The sub-popup reports one and the same location in both modes.
    EXPECT_EQ(hub.port->sent.back(), "general_screen 11");
}

// The campaign entry hands over to the campaign popup: the sub-popup hides
// as opened over by another, so the hub does not count it as a return.
TEST(MainSceneSubPopup, TheCampaignEntryHandsOverWithoutAReturnToTheHub) {
    HubWorld hub;
    // Made before the showing, so that the hub reports to the counting manager, and no entry
    // notice can hold back the key.
    const CountedMainKeys counted(hub);
    hub.port->unlocked.insert(FeatureName::SevenDaysCampaign);
    hub.world.Binder().Bind<ui::ShowCampaignPopupSignal>().ToSingleton();
    int campaigns = 0;
    hub.world.Get<ui::ShowCampaignPopupSignal>().AddListener([&campaigns](ui::ShowCampaignParameters) { ++campaigns; });
    hub.Show();
    // The count after the showing is the base; the last check wants it unchanged, so a hiding that
    // counted as a return would show as one more.
    const int shown = counted.tutorial->keys;
    hub.world.Get<ui::ShowMainSceneSubPopupSigal>().Dispatch(ui::MainSceneSubPopup::Mode::Event);
    hub.world.Opened();
    const std::string entry = "UI_Camera2/MainSceneSubPopup/Panel/Table/SevenDayCampaign";
    ASSERT_TRUE(hub.world.IsShown(entry));
    ASSERT_TRUE(hub.world.Driver().Tap(entry));
    EXPECT_EQ(campaigns, 1);
    EXPECT_FALSE(hub.world.IsShown("UI_Camera2/MainSceneSubPopup"));
    EXPECT_EQ(counted.tutorial->keys, shown);
}

// The Christmas login and war entries, shown with their parts open (the
// game's own live events over a switchboard with them on), wear the
// anniversary glow on their buttons, once however often the group opens.
TEST(MainSceneSubPopup, TheChristmasEntriesWearTheirGlow) {
    // A plain shell world and not HubWorld, whose fake port answers that the Christmas login and
    // war are over. The wrapper only lets the code below say hub.world as the other tests do.
    struct {
        ui_test::ShellWorld world;
    } hub;
    // The switches are set before the object is made from them, and the binding is replaced before
    // the sub-popup first opens, so its entries find the login and the war open from the start.
    features::XmasEventUtilities::Switches open;
    open.loginOver = false;
    open.loginClaimable = true;
    open.warOver = false;
    hub.world.Binder().Unbind<features::XmasEventUtilities>();
    hub.world.Binder().Bind<features::XmasEventUtilities>().ToValue(std::make_shared<features::XmasEventUtilities>(open));
    // The second round opens the same instance again. If each opening added a glow without looking
    // for the one already there, this round would count two.
    for (int opening = 0; opening < 2; ++opening) {
        hub.world.Get<ui::ShowMainSceneSubPopupSigal>().Dispatch(ui::MainSceneSubPopup::Mode::Event);
        hub.world.Opened();
        for (const char* entry : {"XmasLogin", "XmasWar"}) {
            SCOPED_TRACE(entry);
            const std::string path = std::string("UI_Camera2/MainSceneSubPopup/Panel/Table/") + entry;
            ASSERT_TRUE(hub.world.IsShown(path));
            const platform::engine::SceneObject* button = hub.world.Driver().Find(path);
            ASSERT_NE(button, nullptr);
            int glows = 0;
            // The comparison yields 0 or 1 for each child, so the sum is the number of children
            // with that name.
            for (int i = 0; i < button->ChildCount(); ++i) glows += button->GetChild(i)->Name() == "ButtonAnniversary";
            EXPECT_EQ(glows, 1);
        }
        // The popup is switched off directly, which makes the next dispatch a new opening of the
        // same instance with the glow still on its buttons.
        hub.world.Driver().Find("UI_Camera2/MainSceneSubPopup")->SetActive(false);
        hub.world.Frames(2);
    }
}

}  // namespace GAME_FILE_LOCAL
