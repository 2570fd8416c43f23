#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../TutorialStageScreenRecorder.h"
#include "av/localization/LocalizationScope.h"
#include "av/localization/LocalizationText.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/heroes/HeroConfig.h"
#include "core/Service.h"
#include "core/signals/SignalManager.h"
#include "features/tutorial/TutorialManager.h"
#include "features/tutorial/TutorialSignals.h"
#include "features/tutorial/groups/ChallengeMapHintGroups.h"
#include "features/tutorial/groups/TutorialGroup2.h"
#include "features/tutorial/groups/TutorialGroup3.h"
#include "features/tutorial/groups/TutorialGroup4.h"
#include "features/tutorial/groups/TutorialGroup5.h"
#include "helpers/FeatureUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "services/dialogs/ErrorPopupSignal.h"
#include "support/services/ProgressionRig.h"
#include "support/ui/GameNoticeWorld.h"
#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {

using dungeon::TutorialKey;
using features::TutAnchorObject;
using features::TutDisableWhenComplete;
using features::TutType;
using userdata::NodeStatus;

// A grade-one rare weapon table whose enhance cap is level 15.
const char* const kEquipment = R"({
  "statEnhanceConstants": {"WEAPON_10": {"maxLevel": 15}},
  "mainStatToSoulConstants": {"WEAPON": {"perStatToSoulConstant": 0.5}},
  "priceBases": {"WEAPON_10": {"priceBase": 20}},
  "sellPriceConstants": {"WEAPON": {"sellPriceConstant": 2}}
})";

// Every feature locked but `opened`, if set, open from level 1: the unlock
// table holds that feature's row alone.
class OneFeatureOpen final : public helpers::FeatureUnlockContext {
public:
    std::optional<helpers::FeatureName> opened;

    std::optional<helpers::FeatureUnlockRow> FindRow(helpers::FeatureName feature) const override {
        if (feature != opened) return std::nullopt;
        return helpers::FeatureUnlockRow{true, 1, 0, "NULL"};
    }
    std::string RemoteText(std::string_view) const override { return {}; }
    int CurrentHeroLevel() const override { return 1; }
    int HighestHeroLevel() const override { return 1; }
    bool IsNodeCleared(std::string_view) const override { return false; }
    std::string NodeName(std::string_view) const override { return {}; }
};

// The rig's hero (group 1) with a world map of nodes 0 to 8, none cleared,
// a worn weapon at enhance level 3, no skill points; the process's signals,
// analytics and tutorial manager registered, every feature open.
class MenuLessonGroupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.configs->MapConfig<config::EquipmentConfig>(kEquipment);
        auto worldMap = std::make_unique<userdata::WorldMapData>();
        worldMap->LoadDataSave(-1);
        worldMap->ValidateWithConfig({1, 2, 3, 4, 5, 6, 7, 8});
        hero().SetWorldMapData(std::move(worldMap));
        userdata::EquipmentCollectData weapon;
        weapon.collectID = 4;
        weapon.configId.Tier = config::EquipmentTier::ONE;
        weapon.configId.Rarity = config::Rarity::RARE;
        weapon.configId.MainStat = {10, config::StatType::BONUS_ATK, 0};
        weapon.enhanceLevelObscuredInt = 3;
        hero().SetInventoryData(std::make_unique<userdata::InventoryData>());
        hero().SetEquipEquipmentData(std::make_unique<userdata::CharacterEquippedEquipmentData>());
        hero().GetInventoryData()->equipmentCollectDatas.Set("4", weapon);
        hero().GetCharacterEquippedEquipmentData()->equippedEquipmentData.Set("WEAPON", 4);
        hero().SetSkillData(std::make_unique<userdata::CharacterSkillData>());
        core::Service::Set(std::make_shared<core::SignalManager>(binder));
        core::Service::Set(std::shared_ptr<services::Metric>(&rig.metric, [](services::Metric*) {}));
        core::Service::Set(manager);
        helpers::FeatureUtils::SetContext(&open);
        signals().Get<features::CompleteTutorialSignal>()->AddListener(
            [this](int32_t id, bool reward) { completed.emplace_back(id, reward); });
        signals().Get<features::SendTutorialPrepareDataSignal>()->AddListener(
            [this](int32_t id) { prepared.push_back(id); });
    }
    void TearDown() override {
        helpers::FeatureUtils::ReleaseContext(&open);
        helpers::FeatureUtils::ReleaseContext(&locked);
        core::Service::Unset<features::TutorialManager>();
        core::Service::Unset<services::Metric>();
        core::Service::Unset<core::SignalManager>();
        app::PlayState()->isInTutorialArena = false;
        app::PlayState()->SetHasLoseInDungeon(false);
    }

    userdata::MainCharacterData& hero() { return *rig.hero; }
    core::SignalManager& signals() { return *core::Service::Get<core::SignalManager>(); }
    userdata::EquipmentCollectData& Weapon() { return *hero().GetInventoryData()->GetEquipmentCollectData(4); }
    int32_t NextEnhancePrice() {
        return config::EquipmentTools::GetEnhanceEquipmentPrice(Weapon().configId, Weapon().enhanceLevel() + 1,
                                                                *rig.configs->GetConfig<config::EquipmentConfig>());
    }
    void SetNode(int32_t nodeId, NodeStatus status) { hero().GetWorldMapData()->UpdateNodeProgress(nodeId, status); }
    // The stars spread over nodes 1 to 3, at most three each.
    void SetStars(int32_t stars) {
        for (int32_t node = 1; node <= 3; ++node) {
            const int32_t here = std::clamp(stars - (node - 1) * 3, 0, 3);
            SetNode(node, here == 0 ? NodeStatus::LOCKED : static_cast<NodeStatus>(here));
        }
    }
    void LockEveryFeature() { OpenOnly(std::nullopt); }
    void OpenOnly(std::optional<helpers::FeatureName> feature) {
        helpers::FeatureUtils::ReleaseContext(&open);
        helpers::FeatureUtils::ReleaseContext(&locked);
        locked.opened = feature;
        helpers::FeatureUtils::SetContext(&locked);
    }
    // Raises the key through the manager and lets the stages run.
    std::vector<const features::TutorialStage*> Raise(TutorialKey key, bool tap = true) {
        world.screen.Clear();
        world.screen.completeOnShow = tap;
        manager->Dispatch(key);
        // Each stage shows three frames after it starts.
        world.Frames(80);
        return world.screen.shown;
    }

    av::LocalizationScope texts{std::filesystem::path(GAME_SOURCE_DIR) / "data"};
    test_support::ProgressionRig rig;
    test_support::TutorialStageWorld world;
    test_support::EveryFeatureOpen open;
    OneFeatureOpen locked;
    platform::inject::InjectionBinder binder;
    std::shared_ptr<features::TutorialManager> manager = std::make_shared<features::TutorialManager>();
    std::vector<std::pair<int32_t, bool>> completed;
    std::vector<int32_t> prepared;
};

// One row of a stage table as the tests read it.
struct Row {
    TutorialKey key;
    TutType type;
    TutAnchorObject anchor = TutAnchorObject::NONE;
    const char* hintKey = "";
    bool clone = false;
    bool blocking = true;
    bool required = true;
    TutDisableWhenComplete mode = TutDisableWhenComplete::ENABLE;
};

// The stages of every group in the order they are laid out; a dialog list
// is one row per line.
TEST_F(MenuLessonGroupsTest, EachGroupLaysOutItsStageTable) {
    const auto D = TutType::DIALOG;
    const auto P = TutType::POINTER;
    const auto N = TutType::NONE;
    const auto ENABLE = TutDisableWhenComplete::ENABLE;
    const auto DISABLE = TutDisableWhenComplete::DISABLE;
    auto dialog = [&](TutorialKey key, int lines) {
        std::vector<Row> rows(lines, Row{key, D, TutAnchorObject::NONE, "", false, true, true, DISABLE});
        rows.back().mode = ENABLE;
        return rows;
    };
    auto entry = [&](TutAnchorObject anchor, const char* hint) {
        return std::vector<Row>{{TutorialKey::SHOW_DUNGEON_WIN_POPUP, P, anchor, hint, true, true, false, ENABLE},
                                {TutorialKey::SHOW_MAIN, P, anchor, hint, true, true, false, DISABLE},
                                {TutorialKey::SHOW_WORLD_MAP, P, anchor, hint, true, true, false, DISABLE}};
    };
    auto join = [](std::initializer_list<std::vector<Row>> parts) {
        std::vector<Row> all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    struct Case {
        std::function<std::unique_ptr<features::BaseTutorialGroup>()> make;
        int32_t id;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {[&] { return std::make_unique<features::TutorialGroup2>("g", hero()); }, 2,
         join({entry(TutAnchorObject::BTN_OPEN_INVENTORY, "TAP_HERE_BUTTON_INVENTORY"),
               {{TutorialKey::SHOW_INVENTORY, N}},
               dialog(TutorialKey::SHOW_INVENTORY, 2),
               {{TutorialKey::SHOW_INVENTORY, P, TutAnchorObject::WEAPON_EQUIPPED, "", true, true, true, DISABLE},
                {TutorialKey::SHOW_EQUIPMENT_INFO_POPUP, P, TutAnchorObject::BTN_UPGRADE_EQUIPMENT,
                 "TAP_HERE_BUTTON_UPGRADE", true, true, true, DISABLE}},
               dialog(TutorialKey::UPGRADE_EQUIPMENT_SUCCESS, 2),
               {{TutorialKey::UPGRADE_EQUIPMENT_SUCCESS, N, TutAnchorObject::NONE, "", false, true, false}}})},
        {[&] { return std::make_unique<features::TutorialGroup3>("g", hero()); }, 3,
         join({entry(TutAnchorObject::BTN_SHOW_SKILL, "TAP_HERE_BUTTON_SKILLS"),
               {{TutorialKey::SHOW_SKILL_POPUP, N, TutAnchorObject::NONE, "", false, true, true, DISABLE}},
               dialog(TutorialKey::SHOW_SKILL_POPUP, 6),
               {{TutorialKey::SHOW_SKILL_POPUP, P, TutAnchorObject::BTN_INVEST_POWER_RUNE,
                 "TAP_HERE_BUTTON_UPGRADE_POWER", true, true, true, DISABLE},
                {TutorialKey::INVEST_ACTIVE_SKILL, N, TutAnchorObject::NONE, "", false, true, true, DISABLE}},
               dialog(TutorialKey::INVEST_ACTIVE_SKILL, 3),
               {{TutorialKey::INVEST_ACTIVE_SKILL, N, TutAnchorObject::NONE, "", false, true, true, DISABLE}}})},
        {[&] { return std::make_unique<features::TutorialGroup4>("g", hero()); }, 4,
         join({entry(TutAnchorObject::BTN_OPEN_MASTERY, "TAP_HERE_BUTTON_MASTERY"),
               {{TutorialKey::SHOW_MASTERY, N}},
               dialog(TutorialKey::SHOW_MASTERY, 3),
               {{TutorialKey::SHOW_MASTERY, N, TutAnchorObject::NONE, "", false, true, true, DISABLE},
                {TutorialKey::FINISH_CLAIM_REWARD, P, TutAnchorObject::BTN_SELECT_MASTERY,
                 "TAP_HERE_BUTTON_SELECT_MASTERY", true, true, true, DISABLE},
                {TutorialKey::SHOW_TRAIN_MASTERY_LAYOUT, P, TutAnchorObject::INVENTORY_RUNE,
                 "TAP_HERE_BUTTON_SELECT_RUNE", true, true, true, DISABLE},
                {TutorialKey::SHOW_TRAIN_MASTERY_LAYOUT, P, TutAnchorObject::BTN_TRAIN_MASTERY,
                 "TAP_HERE_BUTTON_MASTERY_TRAIN", true, true, true, ENABLE}},
               dialog(TutorialKey::TRAIN_MASTERY_SUCCESS, 8),
               {{TutorialKey::TRAIN_MASTERY_SUCCESS, N},
                {TutorialKey::FINISH_CLAIM_REWARD, N, TutAnchorObject::NONE, "", false, true, false}}})},
        {[&] { return std::make_unique<features::TutorialGroup5>("g", hero()); }, 5,
         join({dialog(TutorialKey::SHOW_MAIN, 10),
               {{TutorialKey::SHOW_MAIN, P, TutAnchorObject::BTN_CHALLENGEMAP, "TAP_HERE_BUTTON_CHALLENGE", true, true,
                 true, DISABLE}},
               dialog(TutorialKey::SHOW_CHALLENGEMAP, 3),
               {{TutorialKey::SHOW_CHALLENGEMAP, N, TutAnchorObject::NONE, "", false, true, true, DISABLE},
                {TutorialKey::SHOW_CHALLENGEMAP, P, TutAnchorObject::BTN_DUEL_ARENA, "TAP_HERE_BUTTON_CHALLENGE_ARENA",
                 false, true, true, ENABLE},
                {TutorialKey::HIDE_JOIN_SEASON_POPUP, P, TutAnchorObject::BTN_START_ARENA,
                 "TAP_HERE_BUTTON_ARENA_FIGHT", true, true, true, ENABLE}}})},
        {[&] { return std::make_unique<features::TutorialGroup6>("g", hero()); }, 6,
         {{TutorialKey::SHOW_MAIN, P, TutAnchorObject::BTN_CHALLENGEMAP, "TAP_HERE_BUTTON_CHALLENGE", true, false,
           false, DISABLE},
          {TutorialKey::SHOW_CHALLENGEMAP, P, TutAnchorObject::BTN_BLOODY_TOWER, "TAP_HERE_BUTTON_BLOOD_TOWER", false,
           false, false, DISABLE},
          {TutorialKey::SHOW_BLOODY_TOWER, P, TutAnchorObject::BTN_BLOODYTOWER_START, "TAP_HERE_BUTTON_ARENA_FIGHT",
           false, false, true, ENABLE}}},
        {[&] { return std::make_unique<features::TutorialGroup7>("g", hero()); }, 7,
         {{TutorialKey::SHOW_MAIN, P, TutAnchorObject::BTN_CHALLENGEMAP, "", true, false, false, DISABLE},
          {TutorialKey::SHOW_CHALLENGEMAP, P, TutAnchorObject::BTN_RAID_BOSS, "", false, false, true, ENABLE}}},
    };
    for (const Case& c : cases) {
        const auto group = c.make();
        EXPECT_EQ(group->GetId(), c.id);
        const auto& stages = group->TotalStages();
        ASSERT_EQ(stages.size(), c.rows.size()) << c.id;
        for (std::size_t i = 0; i < stages.size(); ++i) {
            const features::TutorialStage& stage = *stages[i];
            const Row& row = c.rows[i];
            const std::string at = std::to_string(c.id) + " row " + std::to_string(i + 1);
            EXPECT_EQ(stage.key, row.key) << at;
            ASSERT_EQ(stage.parameter->type(), row.type) << at;
            EXPECT_EQ(stage.isRequired, row.required) << at;
            EXPECT_EQ(stage.disableWhenComplete, row.mode) << at;
            const auto* pointer = dynamic_cast<const features::PointerTutParameter*>(stage.parameter.get());
            if (pointer == nullptr) continue;
            EXPECT_EQ(pointer->anchorObject, row.anchor) << at;
            EXPECT_EQ(pointer->tapHereKey, row.hintKey) << at;
            EXPECT_EQ(pointer->clone, row.clone) << at;
            EXPECT_EQ(pointer->RequireTouchToTarget(), row.blocking) << at;
        }
    }
    // The entry stages of a guided lesson share one pointer.
    const features::TutorialGroup2 group2("g", hero());
    EXPECT_EQ(group2.TotalStages()[0]->parameter, group2.TotalStages()[2]->parameter);
    // A hint is the text of its key.
    const auto* upgrade = dynamic_cast<const features::PointerTutParameter*>(group2.TotalStages()[7]->parameter.get());
    EXPECT_EQ(upgrade->text_tapHere, av::LocalizationText::GetString("TAP_HERE_BUTTON_UPGRADE", true));
    EXPECT_NE(upgrade->text_tapHere, "TAP_HERE_BUTTON_UPGRADE");
}

// Group 2 starts from the inventory itself, once the fourth node is
// cleared, or while the stars collected are not a multiple of three.
TEST_F(MenuLessonGroupsTest, TheEquipmentLessonStartsByStarsOrTheFourthNode) {
    const features::TutorialGroup2 group("g", hero());
    const bool byStars[] = {false, true, true, false, true, true, false};
    for (int32_t stars = 0; stars <= 6; ++stars) {
        SetStars(stars);
        SetNode(4, NodeStatus::UNLOCKED);
        EXPECT_EQ(group.Condition(TutorialKey::SHOW_MAIN), byStars[stars]) << stars << " stars";
        EXPECT_TRUE(group.Condition(TutorialKey::SHOW_INVENTORY)) << stars << " stars";
        SetNode(4, NodeStatus::ONE_STAR);
        // The fourth node's own star counts as well; the rule holds for any total.
        EXPECT_TRUE(group.Condition(TutorialKey::SHOW_DUNGEON_WIN_POPUP)) << stars << " stars, node 4 cleared";
    }
}

// Group 2 is ruled out without a worn weapon, at the enhance cap, or one
// soul short of the next enhancement.
TEST_F(MenuLessonGroupsTest, TheEquipmentLessonNeedsAWeaponItCanEnhance) {
    const features::TutorialGroup2 group("g", hero());
    const int32_t price = NextEnhancePrice();
    ASSERT_GT(price, 0);
    struct Case {
        const char* what;
        std::function<void()> set;
        bool ruledOut;
    };
    const Case cases[] = {
        {"souls for the next level", [&] { hero().SetSoul(price, "test"); }, false},
        {"one soul short", [&] { hero().SetSoul(price - 1, "test"); }, true},
        {"at the cap", [&] { hero().SetSoul(1000000, "test"), Weapon().enhanceLevelObscuredInt = 15; }, true},
        {"below the cap, rich", [&] { Weapon().enhanceLevelObscuredInt = 14; }, false},
        {"no weapon worn", [&] { hero().GetCharacterEquippedEquipmentData()->Equip("WEAPON", -1); }, true},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_EQ(group.IsErrorData(), c.ruledOut) << c.what;
    }
}

// Group 3 starts from the skill screen, above hero level 5 or once the
// sixth node is cleared; points already spent, or none, rule it out.
TEST_F(MenuLessonGroupsTest, TheSkillLessonNeedsItsLevelAndUnspentPoints) {
    const features::TutorialGroup3 group("g", hero());
    const auto* curve = rig.configs->GetConfig<config::HeroConfig>()->GetListUserExp(1, 1);
    ASSERT_NE(curve, nullptr);
    auto expOfLevel = [&](int32_t level) {
        for (const auto* row : *curve)
            if (row->level == level) return row->expNeededToReachLevel;
        ADD_FAILURE() << "no level " << level;
        return 0;
    };
    struct Case {
        int32_t level;
        bool sixthNodeCleared;
        TutorialKey key;
        bool starts;
    };
    const Case cases[] = {{5, false, TutorialKey::SHOW_MAIN, false},
                          {5, true, TutorialKey::SHOW_MAIN, true},
                          {5, false, TutorialKey::SHOW_SKILL_POPUP, true},
                          {6, false, TutorialKey::SHOW_MAIN, true}};
    for (const Case& c : cases) {
        hero().SetExp(expOfLevel(c.level));
        SetNode(6, c.sixthNodeCleared ? NodeStatus::ONE_STAR : NodeStatus::UNLOCKED);
        EXPECT_EQ(group.Condition(c.key), c.starts) << "level " << c.level << " node 6 " << c.sixthNodeCleared;
    }

    userdata::CharacterSkillData& skills = *hero().GetCharacterSkillData();
    userdata::SkillEquippedData& adventure = hero().GetPreset(userdata::Preset::PVE).GetSkillEquippedData();
    EXPECT_TRUE(group.IsErrorData()) << "no points at all";
    skills.pointBylevel = 2;
    EXPECT_FALSE(group.IsErrorData()) << "two points, none spent";
    adventure.InvestPassiveSkill(1, 1);
    EXPECT_TRUE(group.IsErrorData()) << "a point spent on the adventure loadout";
}

// Group 4 waits for mastery to unlock; then it starts from the mastery
// screen, the sixth node or a lost battle. Its prepared items received rule
// it out.
TEST_F(MenuLessonGroupsTest, TheMasteryLessonNeedsMasteryUnlocked) {
    const features::TutorialGroup4 group("g", hero());
    EXPECT_TRUE(group.Condition(TutorialKey::SHOW_MASTERY));
    EXPECT_FALSE(group.Condition(TutorialKey::SHOW_MAIN));
    SetNode(6, NodeStatus::TWO_STAR);
    EXPECT_TRUE(group.Condition(TutorialKey::SHOW_MAIN));
    SetNode(6, NodeStatus::UNLOCKED);
    app::PlayState()->SetHasLoseInDungeon(true);
    EXPECT_TRUE(group.Condition(TutorialKey::SHOW_MAIN));
    LockEveryFeature();
    EXPECT_FALSE(group.Condition(TutorialKey::SHOW_MASTERY));

    EXPECT_FALSE(group.IsErrorData());
    hero().GetTutorialData().ReceivePrepareData(4);
    EXPECT_TRUE(group.IsErrorData());
}

// Groups 5 to 7 each start once their own feature is unlocked, whatever the
// key; only the arena lesson is ruled out by the hero's unlock record (the
// duel arena's), and only the tower's and the raid's hints give way to
// another lesson. None is ever skipped for its data while it runs.
TEST_F(MenuLessonGroupsTest, TheChallengeLessonsWaitForTheirFeature) {
    using helpers::FeatureName;
    const struct Case {
        std::function<std::unique_ptr<features::ITutorialGroup>()> make;
        int32_t id;
        FeatureName feature;
        bool interruptible;
        bool ruledOutByTheDuelArenasRecord;
    } cases[] = {
        {[&] { return std::make_unique<features::TutorialGroup5>("g", hero()); }, 5, FeatureName::Arena, false, true},
        {[&] { return std::make_unique<features::TutorialGroup6>("g", hero()); }, 6, FeatureName::Tower, true, false},
        {[&] { return std::make_unique<features::TutorialGroup7>("g", hero()); }, 7, FeatureName::Raid, true, false},
    };
    const FeatureName features[] = {FeatureName::Arena, FeatureName::Tower, FeatureName::Raid};
    for (const Case& c : cases) {
        const auto group = c.make();
        for (const FeatureName opened : features) {
            OpenOnly(opened);
            for (const TutorialKey key : {TutorialKey::SHOW_MAIN, TutorialKey::SHOW_CHALLENGEMAP})
                EXPECT_EQ(group->Condition(key), opened == c.feature)
                    << "group " << c.id << " with only feature " << static_cast<int>(opened) << " open";
        }
        LockEveryFeature();
        EXPECT_FALSE(group->Condition(TutorialKey::SHOW_MAIN)) << c.id;

        EXPECT_EQ(group->IsCanInterrupt(), c.interruptible) << c.id;
        EXPECT_FALSE(group->IsAlwayCheckError()) << c.id;
        EXPECT_FALSE(group->IsComplete()) << c.id;
        hero().GetFeatureUnlockedData().UnlockFeature(FeatureName::Tower);
        hero().GetFeatureUnlockedData().UnlockFeature(FeatureName::Raid);
        EXPECT_FALSE(group->IsErrorData()) << c.id;
        hero().GetFeatureUnlockedData().UnlockFeature(FeatureName::DuelArena);
        EXPECT_EQ(group->IsErrorData(), c.ruledOutByTheDuelArenasRecord) << c.id;
        hero().GetFeatureUnlockedData() = {};
    }
}

// The equipment lesson from the hub's pointer to the enhancement: a tap on
// the pointer on one screen ends all three entry stages; the finished lesson
// is reported once, with the start, reward and upgrade steps in that order.
TEST_F(MenuLessonGroupsTest, TheEquipmentLessonRunsToItsReward) {
    hero().SetSoul(1000000, "test");
    SetStars(1);
    manager->AddTutorialGroup(std::make_unique<features::TutorialGroup2>("Upgrade Equipment", hero()));
    manager->LoadTutorialProgress({});
    auto group = [&] { return dynamic_cast<const features::TutorialGroup2*>(manager->GetCurrentTutorial()); };

    ASSERT_EQ(Raise(TutorialKey::SHOW_MAIN).size(), 1u);
    ASSERT_NE(group(), nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(group()->TotalStages()[i]->IsComplete) << "entry stage " << i + 1;
    EXPECT_TRUE(Raise(TutorialKey::SHOW_WORLD_MAP).empty());

    // The inventory: nothing shown, two dialog lines, the weapon's pointer.
    std::vector<TutType> kinds;
    for (const auto* stage : Raise(TutorialKey::SHOW_INVENTORY)) kinds.push_back(stage->parameter->type());
    EXPECT_EQ(kinds, (std::vector<TutType>{TutType::NONE, TutType::DIALOG, TutType::DIALOG, TutType::POINTER}));
    EXPECT_EQ(Raise(TutorialKey::SHOW_EQUIPMENT_INFO_POPUP).size(), 1u);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(Raise(TutorialKey::UPGRADE_EQUIPMENT_SUCCESS).size(), 3u);
    EXPECT_EQ(completed, (std::vector<std::pair<int32_t, bool>>{{2, true}}));
    EXPECT_TRUE(manager->CompleteTutorial(2));

    std::vector<std::string> actions;
    for (const auto& event : rig.sink->Events())
        if (event.custom && event.name == "Tutorial.HubLevel.EnhanceItem")
            for (const auto& param : event.params)
                if (param.name == "action") actions.push_back(std::get<std::string>(param.value));
    EXPECT_EQ(actions, (std::vector<std::string>{"0_start", "2_reward", "1_upgrade"}));
}

// The skill lesson's start ends its entry stages and its investment reports
// the upgrade, then the finished lesson and its reward.
TEST_F(MenuLessonGroupsTest, TheSkillLessonReportsItsSteps) {
    hero().GetCharacterSkillData()->pointBylevel = 1;
    manager->AddTutorialGroup(std::make_unique<features::TutorialGroup3>("Learn Skill", hero()));
    manager->LoadTutorialProgress({});
    EXPECT_EQ(Raise(TutorialKey::SHOW_SKILL_POPUP).size(), 8u);
    const auto* group = dynamic_cast<const features::TutorialGroup3*>(manager->GetCurrentTutorial());
    ASSERT_NE(group, nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(group->TotalStages()[i]->IsComplete) << "entry stage " << i + 1;
    EXPECT_EQ(Raise(TutorialKey::INVEST_ACTIVE_SKILL).size(), 5u);
    EXPECT_EQ(completed, (std::vector<std::pair<int32_t, bool>>{{3, true}}));
    EXPECT_EQ(rig.Names(), (std::vector<std::string>{"Tutorial.HubLevel.UpgradeSkill", "Tutorial.HubLevel.UpgradeSkill",
                                                      "Tutorial.HubLevel.UpgradeSkill"}));
}

// The mastery lesson asks for its prepared items after its dialog and
// waits for their grant's key before pointing at the mastery to select.
TEST_F(MenuLessonGroupsTest, TheMasteryLessonWaitsForItsPreparedItems) {
    manager->AddTutorialGroup(std::make_unique<features::TutorialGroup4>("Learn Mastery", hero()));
    manager->LoadTutorialProgress({});
    EXPECT_EQ(Raise(TutorialKey::SHOW_MASTERY).size(), 5u);
    EXPECT_EQ(prepared, std::vector<int32_t>{4});
    const auto shown = Raise(TutorialKey::FINISH_CLAIM_REWARD);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(dynamic_cast<const features::PointerTutParameter&>(*shown.front()->parameter).anchorObject,
              TutAnchorObject::BTN_SELECT_MASTERY);
    EXPECT_EQ(Raise(TutorialKey::SHOW_TRAIN_MASTERY_LAYOUT).size(), 2u);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(Raise(TutorialKey::TRAIN_MASTERY_SUCCESS).size(), 9u);
    EXPECT_EQ(completed, (std::vector<std::pair<int32_t, bool>>{{4, true}}));
    // The completion reward's key asks for nothing more.
    Raise(TutorialKey::FINISH_CLAIM_REWARD);
    EXPECT_EQ(prepared, std::vector<int32_t>{4});
}

// The arena lesson is reported finished once the challenge map's dialog is
// over; an error popup shown between the arena button's tap and the last
// stage's start completes the last stage, once.
TEST_F(MenuLessonGroupsTest, AnErrorPopupAfterTheArenaButtonEndsTheArenaLesson) {
    struct Case {
        const char* when;
        bool tapArenaButton;
        bool lastStageStarted;
        bool lastStageEnded;
    };
    const Case cases[] = {
        {"before the arena button", false, false, false},
        {"after the arena button", true, false, true},
        {"after the last stage started", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        core::Service::Unset<features::TutorialManager>();
        manager = std::make_shared<features::TutorialManager>();
        core::Service::Set(manager);
        completed.clear();
        // The case before left its line on screen.
        app::PlayState()->SetIsInTutorial(false);
        app::PlayState()->isInTutorialArena = false;
        manager->AddTutorialGroup(std::make_unique<features::TutorialGroup5>("Duel Arena", hero()));
        manager->LoadTutorialProgress({});
        // The hub's ten dialog lines and its challenge-map pointer.
        EXPECT_EQ(Raise(TutorialKey::SHOW_MAIN).size(), 11u);
        auto& group = dynamic_cast<features::TutorialGroup5&>(*manager->GetCurrentTutorial());
        const features::TutorialStage& last = *group.TotalStages().back();
        auto showError = [&] { signals().Get<services::ShowErrorPopupSignal>()->Dispatch({}); };
        if (!c.tapArenaButton) {
            // The challenge map's first line waits for its tap.
            EXPECT_EQ(Raise(TutorialKey::SHOW_CHALLENGEMAP, false).size(), 1u);
            showError();
            EXPECT_TRUE(completed.empty());
            EXPECT_FALSE(last.IsComplete);
            EXPECT_FALSE(group.Flag());
            continue;
        }
        // Three lines, the empty stage that reports the lesson, the arena button.
        EXPECT_EQ(Raise(TutorialKey::SHOW_CHALLENGEMAP).size(), 5u);
        EXPECT_EQ(completed, (std::vector<std::pair<int32_t, bool>>{{5, true}}));
        EXPECT_TRUE(app::PlayState()->isInTutorialArena) << "the next duel is the lesson's";
        if (c.lastStageStarted) {
            EXPECT_EQ(Raise(TutorialKey::HIDE_JOIN_SEASON_POPUP, false).size(), 1u);
        }
        showError();
        showError();
        EXPECT_EQ(last.IsComplete, c.lastStageEnded);
        EXPECT_TRUE(group.Flag());
    }
}

// The tower lesson is listed and reported complete as its start button's
// pointer shows; the raid lesson as its raid pointer completes. Each is then
// done: no lesson runs any more, so screens go back and the hub's notices
// show (a raid pointer left not complete kept its lesson running).
TEST_F(MenuLessonGroupsTest, TheHintLessonsAreListedCompleteOnTheirLastPointer) {
    manager->AddTutorialGroup(std::make_unique<features::TutorialGroup6>("Bloody Tower", hero()));
    manager->AddTutorialGroup(std::make_unique<features::TutorialGroup7>("Raid Boss", hero()));
    manager->LoadTutorialProgress({});
    EXPECT_EQ(Raise(TutorialKey::SHOW_MAIN).size(), 1u);
    EXPECT_EQ(manager->GetCurrentTutorialGroupId(), 6);
    EXPECT_EQ(Raise(TutorialKey::SHOW_BLOODY_TOWER).size(), 1u);
    EXPECT_EQ(completed, (std::vector<std::pair<int32_t, bool>>{{6, true}}));
    EXPECT_TRUE(manager->CheckComplete(6));
    EXPECT_TRUE(manager->GetCurrentTutorial() == nullptr || manager->GetCurrentTutorialGroupId() == 6);
    EXPECT_FALSE(manager->IsInTutorial());

    // The hub's pointer now belongs to the raid lesson.
    EXPECT_EQ(Raise(TutorialKey::SHOW_MAIN).size(), 1u);
    EXPECT_EQ(manager->GetCurrentTutorialGroupId(), 7);
    const auto shown = Raise(TutorialKey::SHOW_CHALLENGEMAP, true);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(completed, (std::vector<std::pair<int32_t, bool>>{{6, true}, {7, true}}));
    EXPECT_TRUE(manager->CheckComplete(7));
    EXPECT_TRUE(shown.front()->IsComplete);
    EXPECT_FALSE(manager->IsInTutorial());
    EXPECT_EQ(manager->RunningGroup(), std::nullopt);
    EXPECT_FALSE(manager->IsInTutorialWithKey(TutorialKey::SHOW_MAIN));
    EXPECT_TRUE(Raise(TutorialKey::SHOW_MAIN).empty());
}

}  // namespace GAME_FILE_LOCAL
