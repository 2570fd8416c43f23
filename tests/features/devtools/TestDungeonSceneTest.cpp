#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/dungeon/Dungeon.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/heroes/SkillRows.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "features/devtools/TestDungeonTools.h"
#include "features/devtools/scenes/DevToolComponents.h"
#include "features/devtools/scenes/TestDungeonScene.h"
#include "features/devtools/scenes/TestDungeonSkillRows.h"
#include "features/devtools/scenes/TestSceneServices.h"
#include "features/equipment/UserDataUtils.h"
#include "platform/camera/CameraComponents.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupList.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiEventSystem.h"
#include "support/core/LogCapture.h"
#include "support/features/DevTestSceneRig.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SkillEquippedData.h"
#include "userdata/UserData.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

constexpr const char* kPanel = "UI_Camera/TestDungeonScene/";

// The shipped test dungeon scene over the shipped tables, with a fresh tool
// record; what the panel enters, and its back button, are counted.
class TestDungeonPanel : public test_support::DevTestSceneRig {
protected:
    TestDungeonPanel() : DevTestSceneRig(features::TestDungeonScene::kSceneName, kPanel) {
        services->testDungeonTools = &tools;
        services->enterDungeon = [this](const config::Dungeon& node) { dungeonsEntered.push_back(node.id); };
        services->enterTower = [this](std::shared_ptr<const config::BloodyTowerFloorInfo> floor) {
            floorsEntered.push_back(floor->floor);
        };
    }

    platform::ui::InputField& Field(const std::string& path) { return *At(path).GetComponent<platform::ui::InputField>(); }
    features::TestDungeonScene& Panel() {
        return *platform::ui::FindByPath(scene, "UI_Camera/TestDungeonScene")->GetComponent<features::TestDungeonScene>();
    }
    userdata::MainCharacterData& Hero() {
        return *core::Service::Get<userdata::UserData>()->GetCurrentCharacterData();
    }
    // The piece the hero wears in the slot; null when it is empty.
    const userdata::EquipmentCollectData* Worn(config::EquipmentType type, config::SlotType slot) {
        const int32_t id = Hero().GetCharacterEquippedEquipmentData()->GetEquipppedEquipmentCollectId(type, slot);
        return Hero().GetInventoryData()->GetEquipmentCollectData(id);
    }
    std::vector<const config::CharacterActiveSkillStat*> AvailableActives(int32_t level) {
        return config::SkillDataUtils::GetListActiveSkillAvailableWithLevel(1, 1, level,
                                                                           *configs->GetConfig<config::HeroConfig>());
    }

    features::TestDungeonTools tools;
    std::vector<int32_t> dungeonsEntered;
    std::vector<int32_t> floorsEntered;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Opening the panel copies the record into the inputs and describes the
// record's hero: its group, sub-id and level, the 43 stats in their order,
// then the three skill sections. The entry inputs show the record's dungeon.
TEST_F(TestDungeonPanel, OpeningDescribesTheRecordsHeroAndItsDungeon) {
    tools.dungeonId = 999;
    test_support::LogCapture log;
    Open();
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_EQ(Field("Hero/petGroupId").Value(), "1001");
    EXPECT_EQ(Field("Hero/ancientId1").Value(), "-1");
    const std::vector<std::string> lines = Lines(Text("lb_stat"));
    ASSERT_GT(lines.size(), 46u);
    EXPECT_EQ(lines[0], "Group: 1");
    EXPECT_EQ(lines[1], "SubId: 1");
    EXPECT_EQ(lines[2], "Level: 1");
    const char* names[] = {"HP", "Def", "Atk", "CritChance", "SkillCritChance", "CritDamage", "SkillCritDamage",
                           "MagicResist", "DamageReduction", "DamageAmplification", "DamageBlockPerAttack",
                           "MagicDamageBarrier", "BonusItemDropRate", "BonusExpGain", "BonusSoulGain",
                           "KnockbackWeight", "KnockdownWeight", "BonusAttack", "BonusCritDamage", "BonusCritChance",
                           "BonusSkillDamage", "BonusDamageBlockPerAttack", "BonusDef", "BonusMagicResist",
                           "BonusHpPerHit", "BonusHp", "BonusHpPercent", "BonusDamageAgainstBoss", "BonusDamagePvP",
                           "BonusAttackSpeed", "BonusCooldownReduction", "BonusAttackPercent", "BonusDefPercent",
                           "BlockChance", "HpRecoveryPerSecond", "LifeSteal", "MissChance", "BonusMovSpd",
                           "DodgeChance", "BossDamageReduction", "AtkSpd", "MovSpd", "BonusHpPercentPerKill"};
    for (std::size_t i = 0; i < std::size(names); ++i)
        EXPECT_EQ(lines[3 + i].substr(0, lines[3 + i].find(':')), names[i]) << "stat line " << i;
    const std::string text = Text("lb_stat");
    const auto active = text.find("\n\n-------ACTIVE SKILL-------");
    const auto signature = text.find("\n\n--------SIGNATURE SKILL-------");
    const auto passive = text.find("\n\n--------PASSIVE SKILL-------");
    ASSERT_NE(active, std::string::npos);
    EXPECT_LT(active, signature);
    EXPECT_LT(signature, passive);
    EXPECT_NE(passive, std::string::npos);

    EXPECT_EQ(Field("Hero/map").Value(), "1");
    EXPECT_EQ(Field("Hero/nodeOrder").Value(), "0");
    EXPECT_EQ(Text("Hero/lb_difficulty"), "NORMAL");
    EXPECT_EQ(Field("Hero/floor").Value(), "1") << "no floor entered in this run";
}

// Each equipment input makes a tier-one common piece whose only stat is its
// main stat with the typed value, worn in its slot; below 1 the slot stays
// empty. Every submit rebuilds the hero and writes the record back.
TEST_F(TestDungeonPanel, EquipmentInputsMakeOnePieceOrLeaveTheSlotEmpty) {
    struct Case {
        const char* input;
        const char* value;
        config::EquipmentType type;
        config::StatType mainStat;
        int32_t features::TestDungeonTools::*recorded;
        bool worn;
    };
    const Case cases[] = {
        {"helmet", "30", config::EquipmentType::HELMET, config::StatType::BONUS_DEF, &features::TestDungeonTools::helmetStat, true},
        {"armor", "45", config::EquipmentType::CHEST_ARMOR, config::StatType::BONUS_DEF, &features::TestDungeonTools::armorStat, true},
        {"pant", "1", config::EquipmentType::PANT, config::StatType::BONUS_DEF, &features::TestDungeonTools::pantStat, true},
        {"weapon", "500", config::EquipmentType::WEAPON, config::StatType::BONUS_ATK, &features::TestDungeonTools::weaponStat, true},
        {"amulet", "400", config::EquipmentType::AMULET, config::StatType::BONUS_HP, &features::TestDungeonTools::amuletStat, true},
        {"ring", "0", config::EquipmentType::RING, config::StatType::BONUS_HP, &features::TestDungeonTools::ringStat, false},
        {"weapon", "-4", config::EquipmentType::WEAPON, config::StatType::BONUS_ATK, &features::TestDungeonTools::weaponStat, false},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.input) + "=" + c.value);
        const int made = accountsMade;
        Submit(std::string("Hero/") + c.input, c.value);
        EXPECT_EQ(accountsMade, made + 1) << "a fresh account for each submit";
        EXPECT_EQ(tools.*c.recorded, std::stoi(c.value));
        const userdata::EquipmentCollectData* piece = Worn(c.type, config::SlotType::DEFAULT);
        ASSERT_EQ(piece != nullptr, c.worn);
        if (piece == nullptr) continue;
        const userdata::EquipmentConfigId& made_ = piece->GetEquipmentConfigId();
        EXPECT_EQ(made_.Tier, config::EquipmentTier::ONE);
        EXPECT_EQ(made_.Rarity, config::Rarity::COMMON);
        EXPECT_EQ(made_.MainStat.type, c.mainStat);
        EXPECT_FLOAT_EQ(made_.MainStat.value, static_cast<float>(std::stoi(c.value)));
        EXPECT_TRUE(made_.Stats.empty());
    }
    // A change of the level alone wears every piece again on the new hero.
    Submit("Hero/level", "3");
    EXPECT_NE(Worn(config::EquipmentType::HELMET, config::SlotType::DEFAULT), nullptr);
    EXPECT_NE(Worn(config::EquipmentType::AMULET, config::SlotType::DEFAULT), nullptr);
    EXPECT_EQ(tools.level, 3);
    EXPECT_EQ(Lines(Text("lb_stat"))[2], "Level: 3");
}

// A relic id of 1 or more makes a rare ancient of the relic level's tier
// carrying that ancient skill; below 1 empties the slot.
TEST_F(TestDungeonPanel, RelicsGoIntoTheirAncientSlots) {
    Open();
    Field("Hero/ancientLv1").SetValue("3");
    Submit("Hero/ancientId1", "5");
    const userdata::EquipmentCollectData* relic = Worn(config::EquipmentType::ANCIENT, config::SlotType::SLOT_1);
    ASSERT_NE(relic, nullptr);
    const userdata::EquipmentConfigId& made = relic->GetEquipmentConfigId();
    EXPECT_EQ(made.Tier, static_cast<config::EquipmentTier>(3));
    EXPECT_EQ(made.Rarity, config::Rarity::RARE);
    ASSERT_EQ(made.ancientSkills.size(), 1u);
    EXPECT_EQ(made.ancientSkills[0].id, 5);
    EXPECT_EQ(made.ancientSkills[0].level, 3);
    EXPECT_EQ(Worn(config::EquipmentType::ANCIENT, config::SlotType::SLOT_2), nullptr);
    EXPECT_EQ(tools.ancientId1, 5);
    EXPECT_EQ(tools.ancientLv1, 3);

    Submit("Hero/ancientId1", "-1");
    EXPECT_EQ(Worn(config::EquipmentType::ANCIENT, config::SlotType::SLOT_1), nullptr);
}

// A text that is no whole number stops the rebuild where it stands: the
// record keeps its values, the block its first lines, and the log says why.
// A pet the pet table lacks leaves the hero without one and the rebuild
// goes on.
TEST_F(TestDungeonPanel, ABadValueStopsTheRebuildAndAnUnknownPetIsLeftOff) {
    Open();
    Submit("Hero/weapon", "200");
    {
        test_support::LogCapture log;
        Submit("Hero/level", "two");
        EXPECT_TRUE(log.HasError("The test hero was not rebuilt")) << "logged";
    }
    EXPECT_EQ(tools.level, 1);
    EXPECT_EQ(tools.weaponStat, 200);

    Field("Hero/level").SetValue("1");
    test_support::LogCapture log;
    Submit("Hero/petGroupId", "4242");
    EXPECT_TRUE(log.HasError("Not found pet id: 4242 2"));
    EXPECT_EQ(Hero().GetPetEquippedData().petCollectId, -1);
    EXPECT_EQ(tools.petGroupId, 4242) << "the rebuild went on to its end";
    EXPECT_EQ(Lines(Text("lb_stat")).size() > 46, true);
}

// A rune value above the skill's rune count is corrected in the input and
// not stored; a negative one shows 0 and is not stored; a value within the
// bounds is stored and rebuilds the hero with it.
TEST_F(TestDungeonPanel, RuneInputsAreStoredOnlyWithinTheSkillsRuneCount) {
    Open();
    const auto available = AvailableActives(1);
    ASSERT_FALSE(available.empty());
    const config::CharacterActiveSkillStat& skill = *available.front();
    const int32_t max = skill.GetRuneMaxLevel(config::loadout::RuneType::Power);
    ASSERT_GT(max, 0);
    struct Case {
        int32_t typed;
        std::string shown;
        int32_t stored;
    };
    const Case cases[] = {
        {max + 2, std::to_string(max), 0},
        {max, std::to_string(max), max},
        {-3, "0", max},
        {0, "0", 0},
    };
    const std::string input = "Skills/Active1/wg_rune/powerLevel";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Submit(input, std::to_string(c.typed));
        EXPECT_EQ(Field(input).Value(), c.shown);
        EXPECT_EQ(tools.GetActiveSkillRuneLevel(1, 1, skill.skillId, config::loadout::RuneType::Power), c.stored);
        EXPECT_EQ(Hero().GetPreset(userdata::Preset::PVE).GetSkillEquippedData().GetRuneLevel(
                      skill.skillId, config::loadout::RuneType::Power),
                  c.stored)
            << "the rebuilt hero carries the stored level";
    }
}

// The entry buttons equip the skills by their order numbers first, then
// enter the dungeon named by map, node and difficulty, or the tower floor;
// what names nothing enters nothing.
TEST_F(TestDungeonPanel, TheEntryButtonsEquipByOrderAndEnterWhatTheInputsName) {
    Open();
    // Level 8 unlocks four ordinary skills; their order numbers 3, 1, 2, 0.
    Submit("Hero/level", "8");
    std::vector<int32_t> ordinary;
    for (const auto* stat : AvailableActives(8))
        if (!config::SkillDataUtils::IsUltimateSkill(std::to_string(stat->skillId))) ordinary.push_back(stat->skillId);
    ASSERT_EQ(ordinary.size(), 4u) << "the fixture hero has four ordinary skills at level 8";
    const int32_t orders[] = {3, 1, 2, 0};
    for (std::size_t i = 0; i < ordinary.size(); ++i) tools.SetActiveSkillOrder(1, 1, ordinary[i], orders[i]);

    // The test hall, entered last, stands on no world map: the inputs that
    // name it enter it again.
    tools.dungeonId = 999;
    Field("Hero/map").SetValue("1");
    Field("Hero/nodeOrder").SetValue("0");
    Panel().EnterDungeon();
    EXPECT_EQ(dungeonsEntered, std::vector<int32_t>{999});
    EXPECT_EQ(tools.dungeonId, 999);
    const std::vector<int32_t>& slots = Hero().GetPreset(userdata::Preset::PVE).GetSkillEquippedData().listActiveSkillEquipped;
    ASSERT_GE(slots.size(), 3u);
    EXPECT_EQ((std::vector<int32_t>(slots.begin(), slots.begin() + 3)),
              (std::vector<int32_t>{ordinary[3], ordinary[1], ordinary[2]}))
        << "slots 0 to 2 take the skills numbered 0 to 2";
    EXPECT_EQ(std::count(slots.begin(), slots.end(), ordinary[0]), 0) << "the skill numbered 3 is not equipped";

    // Another node of the world map is found by its map, node and difficulty.
    const config::Dungeon* second = configs->GetConfig<config::DungeonConfig>()->GetDungeonInfo(
        1, 1, config::ScenarioDifficulty::NORMAL);
    ASSERT_NE(second, nullptr);
    Field("Hero/nodeOrder").SetValue("1");
    Panel().EnterDungeon();
    EXPECT_EQ(dungeonsEntered, (std::vector<int32_t>{999, second->id}));
    EXPECT_EQ(tools.dungeonId, second->id);
    dungeonsEntered = {999};

    Field("Hero/nodeOrder").SetValue("77");
    Panel().EnterDungeon();
    EXPECT_EQ(dungeonsEntered.size(), 1u) << "no such node";
    Field("Hero/nodeOrder").SetValue("x");
    Panel().EnterDungeon();
    EXPECT_EQ(dungeonsEntered.size(), 1u) << "no whole number";

    Field("Hero/floor").SetValue("1");
    Panel().EnterTower();
    EXPECT_EQ(floorsEntered, std::vector<int32_t>{1});
    Field("Hero/floor").SetValue("9999");
    Panel().EnterTower();
    EXPECT_EQ(floorsEntered.size(), 1u);
}

// The difficulty list moves through the difficulty names and its label
// follows; a label naming no difficulty reads NORMAL with an error.
TEST_F(TestDungeonPanel, TheDifficultyListFeedsItsLabel) {
    Open();
    auto& list = *At("Hero/PopupList").GetComponent<platform::ui::PopupList>();
    EXPECT_EQ(list.Items(), (std::vector<std::string>{"NORMAL", "HARD", "HELL", "INSANE"}));
    list.OnUiClick();
    EXPECT_EQ(Text("Hero/lb_difficulty"), "HARD");
    EXPECT_EQ(Panel().Difficulty(), config::ScenarioDifficulty::HARD);
    At("Hero/lb_difficulty").GetComponent<platform::ui::Label>()->text = "hard";
    test_support::LogCapture log;
    EXPECT_EQ(Panel().Difficulty(), config::ScenarioDifficulty::NORMAL);
    EXPECT_TRUE(log.HasError("Parse difficulty error"));
}

// The back button goes to the developer scene.
TEST_F(TestDungeonPanel, BackGoesToTheDeveloperScene) {
    Open();
    Panel();
    auto* button = At("Hero/btn_back").GetComponent<platform::ui::Button>();
    ASSERT_NE(button, nullptr);
    button->OnUiClick();
    EXPECT_EQ(backs, 1);
}

// A test account holds one free hero of the group, selected; a group the
// tables cannot make leaves it without one. The experience that puts a
// hero at a level rises with the level; a level its table lacks reads
// 9999999.
TEST_F(TestDungeonPanel, TestAccountsAndTheExperienceOfALevel) {
    const auto account = app::UserDataUtils::InitDataTest(2, 1, *configs);
    ASSERT_NE(account->GetCurrentCharacterData(), nullptr);
    EXPECT_EQ(account->GetCurrentCharacterData()->groupId, 2);
    {
        test_support::LogCapture log;
        EXPECT_EQ(app::UserDataUtils::InitDataTest(99, 1, *configs)->GetCurrentCharacterData(), nullptr);
        EXPECT_FALSE(log.Errors().empty());
    }
    const auto exp = [this](int32_t level) { return app::UserDataUtils::GetExpNeedToUpToLevel(1, 1, level, *configs); };
    EXPECT_LT(exp(2), exp(5));
    EXPECT_LT(exp(5), exp(6));
    EXPECT_EQ(exp(9999), 9999999);
    EXPECT_EQ(app::UserDataUtils::GetExpNeedToUpToLevel(42, 1, 2, *configs), 9999999) << "no such hero";
}

// Signature skills go to rows by category (Jump to none), passive skills by
// the kind of their effect; the views show four skills a row and hide the
// rest.
TEST(TestDungeonSkillPanel, SkillsAreSortedIntoRowsOfFour) {
    std::vector<config::CharacterSignatureSkillStat> signatures(7);
    const char* categories[] = {"Attack", "Attack", "Attack", "Attack", "Attack", "Jump", "Dash"};
    std::vector<const config::CharacterSignatureSkillStat*> signatureList;
    for (std::size_t i = 0; i < signatures.size(); ++i) {
        signatures[i].skillId = static_cast<int32_t>(i);
        signatures[i].category = categories[i];
        signatureList.push_back(&signatures[i]);
    }
    const features::SeperateData bySignature = features::SeprateSignatureSkill(signatureList);
    EXPECT_EQ(bySignature.row1.size(), 5u);
    EXPECT_EQ(bySignature.row2.size(), 1u);
    EXPECT_TRUE(bySignature.row3.empty()) << "Jump goes to no row";

    struct PassiveCase {
        const char* name;
        int row;
    };
    const PassiveCase passives[] = {{"IncreaseAttack", 1}, {"IncreaseCritRate", 1}, {"IncreaseCritDmg", 1},
                                    {"TriggerOnDealDamage", 1}, {"IncreaseHp", 2}, {"IncreaseDef", 2},
                                    {"IncreaseMagicResist", 2}, {"IncreaseDmgReduction", 2}, {"BonusSoulGain", 3},
                                    {"ArcaneFlameBurn", 3}};
    for (const PassiveCase& c : passives) {
        config::CharacterPassiveSkillStat stat;
        stat.name = c.name;
        const features::SeperateData rows = features::SeperatePassiveSkill({&stat});
        EXPECT_EQ(rows.row1.size(), c.row == 1 ? 1u : 0u) << c.name;
        EXPECT_EQ(rows.row2.size(), c.row == 2 ? 1u : 0u) << c.name;
        EXPECT_EQ(rows.row3.size(), c.row == 3 ? 1u : 0u) << c.name;
    }
}

}  // namespace GAME_FILE_LOCAL
