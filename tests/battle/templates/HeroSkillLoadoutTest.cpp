/*
 * Tests the static steps of MainCharacterTemplate that turn a hero's equipment into skills:
 * finding a weapon passive's rule, writing its values into a record, merging the records of model,
 * weapons and relics, swapping cosmetic effects, filling the equipped skills and registering
 * casting requirements. HeroSkillLoadoutTest owns the tables, hero and attack component, and
 * SourcesOf lends them to the code under test as one bundle, in which a test replaces single
 * fields. HeroCastingRequirementsTest puts a small hero table in place of the shipped one and adds
 * a recording fighter.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "battle/damage/AttackComponent.h"
#include "battle/templates/HeroSkillSources.h"
#include "battle/templates/MainCharacterTemplate.h"
#include "config/TableFixtures.h"
#include "config/fighters/FighterFixture.h"
#include "config/economy/drops/JsonEquipmentDropConfig.h"
#include "config/economy/relics/AncientEnhancementConfig.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/fighters/HeroData.h"
#include "config/heroes/HeroConfig.h"
#include "config/stats/EntityAbilities.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/SkillObjectTemplate.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/engine/casting/AncientChargeCooldown.h"
#include "skills/engine/casting/ChargeCooldown.h"
#include "skills/engine/casting/Conditions.h"
#include "skills/engine/casting/CooldownsCollection.h"
#include "skills/engine/casting/SkillCastingRequirement.h"
#include "skills/engine/casting/TimeCooldown.h"
#include "skills/engine/events/EventType.h"
#include "support/battle/control/FakeAnimation.h"
#include "support/core/LogCapture.h"
#include "support/core/Thrown.h"
#include "support/skills/CallLog.h"
#include "support/skills/RecordingFighter.h"
#include "support/skills/ShippedSkillRecords.h"
#include "userdata/SkillEquippedData.h"
#include "userdata/records/EquipmentCollectData.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using skills::SkillConfig;
using skills::SkillEventFrameConfig;
using skills::TriggerType;
using skills::records::ModifierType;

constexpr const char* kHero11 = "Characters/Group_1/1/1_1_Prefab";

// Returns the file as one string for LoadTable. A name without a file gives an empty string here
// and no error.
std::string ShippedConfigText(const std::string& name) {
    std::ifstream file(GAME_SOURCE_DIR "/data/config/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Shockwave of hero 1_1 at level 2 with every value; LastStand at level 1
// with its duration alone; the weapon skill 1001 at level 1 cuts 1.5 s off
// the skill's cooldown.
constexpr const char* kWeaponPassiveRows = R"({
    "weaponActiveSkillsStats": {
        "1": {"characterId": "1_1", "skillId": 1001, "skillLevel": 1, "power": 0, "cooldownReduction": 1.5}},
    "weaponPassiveSkillsStats": {
        "1": {"characterId": "1_1", "name": "Shockwave", "skillLevel": 2,
              "value": ["successRate=0.6", "rawPower=10", "hpPercent=0.1", "hpThreshold=0.2", "scalePower=1.5",
                        "duration=3", "scalePower2=2.5", "duration2=4", "cooldown=5", "stack=2.7"]},
        "2": {"characterId": "1_1", "name": "LastStand", "skillLevel": 1, "value": ["duration=2"]}}})";

// Relic skill 7000 at level 1: cooldown 20 at enhanced level 1, two charges.
constexpr const char* kRelicRows = R"({"activeSkillStats": {
    "0_0_7000_1": {"skillId": 7000, "level": 1, "maxEnhancedLevel": 3, "maxCharge": 2,
                   "minCooldown": 20, "maxCooldown": 10, "minScalePower": 1.0, "maxScalePower": 2.0}}})";
constexpr const char* kRelicEnhancement = R"({"materials": {"MAGIC": {"rarity": "MAGIC", "exp": 10}}})";

userdata::EquipmentCollectData WeaponWith(std::vector<userdata::PassiveSkill> passives,
                                          std::string activeSkillId = "") {
    userdata::EquipmentCollectData weapon;
    weapon.configId.EquipmentType = config::EquipmentType::WEAPON;
    weapon.configId.passiveSkills = std::move(passives);
    weapon.configId.skillId = std::move(activeSkillId);
    // Level 1 is the level of the row for weapon skill 1001 above, so a weapon with "1_1_1001"
    // finds its cut of 1.5 s.
    weapon.configId.skillLevel = 1;
    return weapon;
}

// The shipped record of hero 1_1 with that stats id, as an independent copy.
SkillConfig ShippedRecord(const std::string& skillStatsId) {
    const auto records = skills::testing::ShippedSkillRecords(kHero11);
    // The clone is made while `records` is still held. A reference into it could not be returned,
    // as this function gives up its hold on the records on return.
    return SkillEventFrameConfig::CloneSkillConfig(records->FindSkillConfigBySkillStatsId(skillStatsId));
}

const skills::records::WeaponPassiveSkillConfig& PassiveValuesOf(const SkillConfig& sc) {
    // Looks at the first modifier alone; at(0) throws for a record without modifiers. The result
    // refers into `sc`, so a test that wants the values from before a change has to copy them.
    return *sc.modifierConfigs.at(0).GetPassiveSkillConfig();
}

// Records with those ids, each 20 frames long with its strike at frame 5.
std::shared_ptr<SkillEventFrameConfig> RecordsWithIds(const std::vector<std::string>& ids) {
    auto records = std::make_shared<SkillEventFrameConfig>();
    for (const std::string& id : ids) {
        SkillConfig sc;
        sc.skillStatsId = id;
        sc.animationName = "Anim_" + id;
        // The frames 5, 11 and 20 ascend from strike to recovery to end, so each duration derived
        // from them is positive.
        sc.animationActiveFrame = 5;
        sc.animationRecoveryFrame = 11;
        sc.animationLengthInFrame = 20;
        records->EditSkillConfigs().push_back(std::move(sc));
    }
    return records;
}

class HeroSkillLoadoutTest : public ::testing::Test {
protected:
    void SetUp() override { skills::RegisterSkillRecordTypes(); }

    // Everything but the numbers is borrowed from the fixture or from `hero`, so the bundle must
    // not outlive either. A test with its own hero, loadout or attack component has to keep that
    // object alive as well.
    HeroSkillSources SourcesOf(config::HeroData& hero) {
        HeroSkillSources sources;
        sources.groupId = hero.GroupId();
        sources.subId = hero.SubId();
        // High enough for both passives of the casting table, which open at 1 and 10; the test
        // about unlocking lowers it.
        sources.level = 30;
        sources.configManager = configManager;
        // Read at the time of the call, so a derived fixture that has replaced `heroes` gets its
        // own table into the bundle.
        sources.heroConfig = heroes.get();
        sources.heroData = &hero;
        sources.skillEquippedData = &loadout;
        sources.ancientConfig = relics.get();
        sources.ancientEnhancement = enhancement.get();
        sources.equipmentConfig = equipment.get();
        sources.attackComponent = &attack;
        sources.animation = &animation;
        return sources;
    }

    std::shared_ptr<const config::HeroConfig> heroes =
        config_test::LoadTable<config::HeroConfig>(ShippedConfigText("HeroConfig"));
    // The order of the members from here on matters, since they are initialised from top to
    // bottom: the equipment table and the hero need the manager, the attack component needs hero
    // and abilities, and the animation needs the call log.
    std::shared_ptr<config::ConfigManager> configManager =
        fighter_test::RegistryOf({{&config::JsonEquipmentDropConfig::Type(), kWeaponPassiveRows}});
    // Fetched from the manager and not loaded a second time, so code that asks the manager and
    // code that uses the pointer read the same rows.
    std::shared_ptr<const config::JsonEquipmentDropConfig> equipment =
        configManager->GetConfig<config::JsonEquipmentDropConfig>();
    std::shared_ptr<const config::AncientEquipmentConfig> relics =
        config_test::LoadTable<config::AncientEquipmentConfig>(kRelicRows);
    std::shared_ptr<const config::AncientEnhancementConfig> enhancement =
        config_test::LoadTable<config::AncientEnhancementConfig>(kRelicEnhancement);
    userdata::SkillEquippedData loadout;
    config::HeroData hero11{1, 1, 30, configManager};
    config::EntityAbilities abilities;
    // Tests that change `abilities` build an attack component of their own afterwards instead of
    // relying on this one.
    AttackComponent attack{hero11, abilities, nullptr};
    skills::testing::CallLog calls;
    testing::FakeAnimation animation{calls};
};

TEST(HeroSkillLoadoutRulesTest, EachWeaponPassiveWritesIntoItsOwnRule) {
    struct Case {
        int32_t number;
        TriggerType trigger;
        ModifierType modifier;
    };
    // A rule is a pair, since the trigger alone does not identify it: 501, 504 and 508 all fire on
    // an HP drop and differ in the modifier. 499 and 519 lie just outside the range and get the
    // same pair as 503, hit target with knockback, which serves as the fallback.
    const Case cases[] = {
        {500, TriggerType::OnComboDamageFrame, ModifierType::CastShockwave},
        {501, TriggerType::OnHpDrop, ModifierType::HpDropAttackBuff},
        {502, TriggerType::OnBeHit, ModifierType::CastBlastWave},
        {503, TriggerType::OnHitTarget, ModifierType::Knockback},
        {504, TriggerType::OnHpDrop, ModifierType::HpDropUsePotion},
        {505, TriggerType::OnHitTarget, ModifierType::HitTargetAttackBuff},
        {506, TriggerType::OnHitTarget, ModifierType::HitTargetDealDamage},
        {507, TriggerType::OnCastSkil, ModifierType::CaskSkillDamageBuff},
        {508, TriggerType::OnHpDrop, ModifierType::HpDropMultipleAttackBuff},
        {509, TriggerType::OnBeHit, ModifierType::CastMagicDamageBlockBuff},
        {510, TriggerType::OnBeHit, ModifierType::BeCritDmgReductionBuff},
        {511, TriggerType::OnBeHit, ModifierType::CastReflectAttack},
        {512, TriggerType::OnBeHit, ModifierType::BeHitDefBuff},
        {513, TriggerType::OnHpDrop, ModifierType::HpDropImmuneBuff},
        {514, TriggerType::OnHpDrop, ModifierType::HpDropHpBuff},
        {515, TriggerType::OnHpDrop, ModifierType::HpDropAllIn},
        {516, TriggerType::OnHpDrop, ModifierType::BuffByPetStats},
        {517, TriggerType::OnDashEnd, ModifierType::DashSpeedBuff},
        {518, TriggerType::OnEnterRaid, ModifierType::EnterRaidBuff},
        {499, TriggerType::OnHitTarget, ModifierType::Knockback},
        {519, TriggerType::OnHitTarget, ModifierType::Knockback},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MainCharacterTemplate::GetTriggerType(c.number), c.trigger) << c.number;
        EXPECT_EQ(MainCharacterTemplate::GetModifierType(c.number), c.modifier) << c.number;
    }
}

// Every shipped weapon passive record of hero 1_1 carries the rule its
// number names, so the hero's values reach it.
TEST(HeroSkillLoadoutRulesTest, ShippedWeaponPassiveRecordsCarryTheirRules) {
    skills::RegisterSkillRecordTypes();
    const auto records = skills::testing::ShippedSkillRecords(kHero11);
    for (int32_t number = 500; number <= 518; ++number) {
        // 503 has only the fallback pair, and its values are not mapped at all, as the DeadlyHeal
        // case further down shows. Its record therefore need not carry that rule.
        if (number == 503) continue;
        const SkillConfig& sc = records->FindSkillConfigBySkillStatsId("1_1_" + std::to_string(number));
        const auto rules = sc.FindAllModifierConfigOf(static_cast<int32_t>(MainCharacterTemplate::GetTriggerType(number)),
                                                      static_cast<int32_t>(MainCharacterTemplate::GetModifierType(number)));
        // Must stop here when nothing is found, because front() on an empty list is undefined.
        ASSERT_FALSE(rules.empty()) << number;
        // The rule's value block is where the hero's numbers are written, so a rule without one
        // would have no place for them.
        EXPECT_NE(rules.front()->GetPassiveSkillConfig(), nullptr) << number;
    }
}

TEST_F(HeroSkillLoadoutTest, TheHerosWeaponPassiveValuesGoIntoTheRecordAndTheStackIsTruncated) {
    hero11.SetListEquipment(std::vector{WeaponWith({{"Shockwave", 2}})});
    SkillConfig sc = ShippedRecord("1_1_500");
    // The last three arguments are the passive's number, the group and the sub id. Group 1 and sub
    // id 1 match characterId "1_1", and the carried level 2 picks the Shockwave row.
    MainCharacterTemplate::MappingWeaponPassiveSkillData(hero11, *equipment, sc, 500, 1, 1);
    const auto& values = PassiveValuesOf(sc);
    EXPECT_FLOAT_EQ(values.successRate, 0.6f);
    EXPECT_FLOAT_EQ(values.rawPower, 10.0f);
    EXPECT_FLOAT_EQ(values.hpPercent, 0.1f);
    EXPECT_FLOAT_EQ(values.hpThreshold, 0.2f);
    EXPECT_FLOAT_EQ(values.scalePower, 1.5f);
    EXPECT_FLOAT_EQ(values.duration, 3.0f);
    EXPECT_FLOAT_EQ(values.scalePower2, 2.5f);
    EXPECT_FLOAT_EQ(values.duration2, 4.0f);
    EXPECT_FLOAT_EQ(values.cooldown, 5.0f);
    // The row says 2.7. Cutting off the fraction gives 2, where rounding would give 3.
    EXPECT_EQ(values.stack, 2);
}

TEST_F(HeroSkillLoadoutTest, ValuesTheStatsRowLacksKeepTheTemplates) {
    hero11.SetListEquipment(std::vector{WeaponWith({{"LastStand", 1}})});
    SkillConfig sc = ShippedRecord("1_1_501");
    // A copy, not a reference: the mapping writes into `sc`, and a reference would compare the
    // changed values with themselves.
    const auto before = PassiveValuesOf(sc);
    MainCharacterTemplate::MappingWeaponPassiveSkillData(hero11, *equipment, sc, 501, 1, 1);
    const auto& values = PassiveValuesOf(sc);
    // The only value in the LastStand row, so the only one that may differ from `before`.
    EXPECT_FLOAT_EQ(values.duration, 2.0f);
    EXPECT_FLOAT_EQ(values.scalePower, before.scalePower);
    EXPECT_FLOAT_EQ(values.hpThreshold, before.hpThreshold);
    EXPECT_EQ(values.stack, before.stack);
}

TEST_F(HeroSkillLoadoutTest, AWeaponPassiveWithoutHeroLevelOrStatsKeepsTheTemplatesValues) {
    // `loggedError` is null when the mapping must stay silent. It tells a passive that merely has
    // nothing to apply from one the code does not know how to handle.
    struct Case {
        const char* name;
        std::vector<userdata::PassiveSkill> carried;
        const char* skillStatsId;
        int32_t number;
        const char* loggedError;
    };
    // In the first two cases nothing is logged: the hero lacks the passive, or carries it at level
    // 7 while the table has level 2 alone. The last two are logged, since neither 503 nor 600 has
    // a mapping.
    const Case cases[] = {
        {"the hero does not carry it", {}, "1_1_500", 500, nullptr},
        {"no stats at the carried level", {{"Shockwave", 7}}, "1_1_500", 500, nullptr},
        {"deadly heal is not handled", {{"DeadlyHeal", 1}}, "1_1_503", 503,
         "Weapon passive skill DeadlyHeal of '1_1_503' is not handled, the template's own values stay in use"},
        {"a number outside the table", {{"Shockwave", 2}}, "1_1_500", 600,
         "Weapon passive skill 600 of '1_1_500' is not handled, the template's own values stay in use"},
    };
    for (const Case& c : cases) {
        // A hero per case, so the weapon of one round cannot reach the next.
        config::HeroData hero{1, 1, 30, configManager};
        hero.SetListEquipment(std::vector{WeaponWith(c.carried)});
        SkillConfig sc = ShippedRecord(c.skillStatsId);
        const auto before = PassiveValuesOf(sc);
        // Starts after the record is loaded, so the empty error list checked below speaks for the
        // mapping call alone.
        test_support::LogCapture log;
        MainCharacterTemplate::MappingWeaponPassiveSkillData(hero, *equipment, sc, c.number, 1, 1);
        const auto& after = PassiveValuesOf(sc);
        EXPECT_FLOAT_EQ(after.scalePower, before.scalePower) << c.name;
        EXPECT_FLOAT_EQ(after.successRate, before.successRate) << c.name;
        EXPECT_EQ(after.stack, before.stack) << c.name;
        if (c.loggedError) {
            EXPECT_TRUE(log.HasError(c.loggedError)) << c.name;
        } else {
            EXPECT_TRUE(log.Errors().empty()) << c.name;
        }
    }
}

// The weapon passive template of Shockwave and a relic template, as the
// battle's loader reads them.
std::shared_ptr<const platform::engine::SceneTemplate> TemplateOf(const std::string& path, const std::string& text) {
    auto parsed = platform::engine::SceneTemplate::Parse(path, text);
    // Stops with the parser's message, so a mistake in the JSON texts below is not mistaken for a
    // failure of the merge.
    if (!parsed.Ok()) throw std::runtime_error(parsed.ErrorMessage());
    return parsed.Value();
}

// The second record, 1_1_599, belongs to no passive the hero carries, and the merge is expected to
// leave it out. The values of the first are JSON inside a string, hence the escaped quotes; its
// scalePower of 0.5 is what the hero's 1.5 has to replace.
constexpr const char* kShockwaveTemplate = R"({"components": [{"type": "PassiveSkillEventFrameConfig",
    "skillConfigs": [
        {"skillClassName": "DefaultSkill", "skillStatsId": "1_1_500", "modifierConfigs": [{"triggerType": 4,
         "modifierType": 20, "comboDamageFrameShockwaveConfigString": "{\"successRate\":0.3,\"scalePower\":0.5}"}]},
        {"skillClassName": "DefaultSkill", "skillStatsId": "1_1_599"}]}]})";
// One record in each of the two components. Both ids are expected in the merged list, so a relic
// template hands over its passive and its active records alike.
constexpr const char* kRelicTemplate = R"({"components": [
    {"type": "PassiveSkillEventFrameConfig", "skillConfigs": [{"skillClassName": "DefaultSkill", "skillStatsId": "0_0_7100"}]},
    {"type": "ActiveSkillEventFrameConfig", "skillConfigs": [{"skillClassName": "DefaultSkill", "skillStatsId": "0_0_7000"}]}]})";

// Keeps the order of the list, because the merge test checks the sorting as well as the contents.
std::vector<std::string> IdsOf(const SkillEventFrameConfig& records) {
    std::vector<std::string> ids;
    for (const SkillConfig& sc : records.SkillConfigs()) ids.push_back(sc.skillStatsId);
    return ids;
}

TEST_F(HeroSkillLoadoutTest, TheMergedRecordsAreSortedCopiesOfTheModelWeaponsAndRelics) {
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene(registry);
    platform::engine::SceneObject& heroObject = scene.CreateObject("hero");
    auto& actives = heroObject.AddComponent<skills::ActiveSkillEventFrameConfig>();
    auto& passives = heroObject.AddComponent<skills::PassiveSkillEventFrameConfig>();
    // Added in the reverse of their text order, so the expected list can only come from sorting.
    for (const char* id : {"1_1_1003", "1_1_1"}) actives.EditSkillConfigs().push_back(ShippedRecord(id));
    passives.EditSkillConfigs().push_back(ShippedRecord("1_1_500"));

    // The passive is what lets the weapon template's 1_1_500 in, and its level 2 is what selects
    // the values written into it.
    hero11.SetListEquipment(std::vector{WeaponWith({{"Shockwave", 2}})});
    MainCharacterTemplate::SkillTemplates templates;
    templates.heroObject = &heroObject;
    templates.weaponPassiveSkillTemplates = {
        std::make_shared<skills::SkillObjectTemplate>(TemplateOf("Weapons/Shockwave", kShockwaveTemplate))};
    templates.ancientSkillTemplates = {
        std::make_shared<skills::SkillObjectTemplate>(TemplateOf("Relics/7000", kRelicTemplate))};

    const auto result = MainCharacterTemplate::BuildMergedSkillConfig(templates, SourcesOf(hero11));
    // Text order: "1_1_1" < "1_1_1003" < "1_1_500" (the model's) = "1_1_500"
    // (the weapon's, after it).
    EXPECT_EQ(IdsOf(*result.merged),
              (std::vector<std::string>{"0_0_7000", "0_0_7100", "1_1_1", "1_1_1003", "1_1_500", "1_1_500"}));
    // The weapon's record carries the hero's values; the model's record and
    // the template keep theirs.
    EXPECT_FLOAT_EQ(PassiveValuesOf(result.merged->SkillConfigs()[4]).scalePower, 0.5f);
    // Index 5 is the weapon's copy, as records with equal ids keep the order in which they were
    // added. Its 1.5 comes from the Shockwave row at level 2.
    EXPECT_FLOAT_EQ(PassiveValuesOf(result.merged->SkillConfigs()[5]).scalePower, 1.5f);
    // Checks the component on the hero object itself, which would show 1.5 if the mapping had
    // written through to the source.
    EXPECT_FLOAT_EQ(PassiveValuesOf(passives.SkillConfigs()[0]).scalePower, 0.5f);
    // Merges once more from the same templates: the first run must leave them usable and the
    // result unchanged.
    const auto again = MainCharacterTemplate::BuildMergedSkillConfig(templates, SourcesOf(hero11));
    EXPECT_FLOAT_EQ(PassiveValuesOf(again.merged->SkillConfigs()[5]).scalePower, 1.5f);
    // Both are 1_1_1, at index 2 in sorted order and at index 1 in the order of adding. Different
    // addresses show that the merged list holds a copy.
    EXPECT_NE(&result.merged->SkillConfigs()[2], &actives.SkillConfigs()[1]);

    // No arcane form without a pool holding it: hero 1_1's own active rows.
    EXPECT_EQ(result.activeSkillStatsForCooldowns, heroes->GetAllCharacterActiveSkillStats(1, 1));
}

// A ranged skill with two plain effects, a shot, a bone effect and a melee
// hit; the cosmetic record has one of each kind but a second shot.
SkillConfig EffectRecord(const std::string& id, const std::string& tag, int plainEffects, int shots) {
    // The frames come in a fixed order: plain effects, shots, bone effect, melee hit. With two
    // effects and one shot the indexes are 0 and 1, 2, 3 and 4, which the replacement test relies
    // on.
    SkillConfig sc;
    sc.skillStatsId = id;
    for (int i = 0; i < plainEffects; ++i) {
        // The reference is good only until the next emplace_back, which may move the whole list.
        // Each frame is therefore filled in before another is added.
        auto& frame = sc.eventFrameConfigs.emplace_back();
        frame.eventType = static_cast<int32_t>(skills::EventType::Vfx);
        frame.vfxAssetPath = tag + "/vfx" + std::to_string(i);
    }
    for (int i = 0; i < shots; ++i) {
        auto& frame = sc.eventFrameConfigs.emplace_back();
        frame.eventType = static_cast<int32_t>(skills::EventType::Damage);
        frame.actionFrameConfig.actionType = static_cast<int32_t>(skills::ActionType::CastRangerProjectile);
        // The projectile block is created for shots alone; the melee frame below is a Damage event
        // too and is told apart by its action type.
        frame.actionFrameConfig.rangerProjectileConfig = std::make_unique<skills::RangerProjectileConfig>();
        frame.actionFrameConfig.rangerProjectileConfig->rangerProjectileAssetPath = tag + "/shot" + std::to_string(i);
    }
    auto& bone = sc.eventFrameConfigs.emplace_back();
    bone.eventType = static_cast<int32_t>(skills::EventType::VfxFollowBone);
    bone.vfxFollowBoneString = tag + "/bone";
    auto& melee = sc.eventFrameConfigs.emplace_back();
    melee.eventType = static_cast<int32_t>(skills::EventType::Damage);
    melee.actionFrameConfig.actionType = static_cast<int32_t>(skills::ActionType::CastMeleeProjectile);
    melee.actionFrameConfig.meleeImpactVfxAssetPath = tag + "/impact";
    return sc;
}

TEST(HeroSkillLoadoutVfxTest, CosmeticEffectsReplaceOnlyAsManyFramesAsTheyHave) {
    SkillEventFrameConfig merged;
    merged.EditSkillConfigs().push_back(EffectRecord("1_1_1003", "own", 2, 1));
    // No cosmetic record has this id, so its effects must come through untouched.
    merged.EditSkillConfigs().push_back(EffectRecord("1_1_1004", "other", 1, 0));
    auto cosmetic = std::make_shared<SkillEventFrameConfig>();
    // One plain effect against the skill's two, and two shots against its one, so the count falls
    // short once on either side.
    cosmetic->EditSkillConfigs().push_back(EffectRecord("1_1_1003", "gold", 1, 2));

    test_support::LogCapture log;
    MainCharacterTemplate::ReplaceSkillVfx(merged, {cosmetic});

    const SkillConfig& replaced = merged.SkillConfigs()[0];
    EXPECT_EQ(replaced.eventFrameConfigs[0].vfxAssetPath, "gold/vfx0");
    // The second plain effect keeps its own path, because the cosmetic record has no second one to
    // offer.
    EXPECT_EQ(replaced.eventFrameConfigs[1].vfxAssetPath, "own/vfx1");
    // Frames are paired by kind and not by index: the shot is at index 2 here but at index 1 in
    // the cosmetic record. The surplus gold/shot1 finds no partner and is dropped.
    EXPECT_EQ(replaced.eventFrameConfigs[2].actionFrameConfig.rangerProjectileConfig->rangerProjectileAssetPath,
              "gold/shot0");
    EXPECT_EQ(replaced.eventFrameConfigs[3].vfxFollowBoneString, "gold/bone");
    EXPECT_EQ(replaced.eventFrameConfigs[4].actionFrameConfig.meleeImpactVfxAssetPath, "gold/impact");
    EXPECT_EQ(merged.SkillConfigs()[1].eventFrameConfigs[0].vfxAssetPath, "other/vfx0");
    // The cosmetic records stay as they were.
    EXPECT_EQ(cosmetic->SkillConfigs()[0].eventFrameConfigs[0].vfxAssetPath, "gold/vfx0");

    std::vector<std::string> infos;
    for (const auto& [level, line] : log.Lines()) {
        if (level == test_support::LogCapture::Level::Info) infos.push_back(line);
    }
    // The order of the lines is part of the expectation. Pairs whose paths are both empty are
    // logged too, while the melee impact, replaced as checked above, has no line with its paths.
    EXPECT_EQ(infos, (std::vector<std::string>{"replace skill 1_1_1003", "Replace 'own/vfx0' with 'gold/vfx0'",
                                               "Replace '' with ''", "Replace '' with ''",
                                               "Replace 'own/shot0' with 'gold/shot0'",
                                               "Replace 'own/bone' with 'gold/bone'"}));
}

std::vector<std::string> ActiveIds(const skills::EquippedSkills& equipped) {
    std::vector<std::string> ids;
    // Active orders start at 1 and run up to the count, so the loop includes its upper bound.
    for (int32_t order = 1; order <= equipped.GetActiveCount(); ++order) ids.push_back(equipped.GetActive(order).SkillId());
    return ids;
}

TEST_F(HeroSkillLoadoutTest, HeroOneGetsItsMovesActivesAndRelicsFromTheShippedRecords) {
    const auto shipped = skills::testing::ShippedSkillRecords(kHero11);
    SkillConfig relic;
    relic.skillStatsId = "0_0_7000";
    // The hero's own model has no relic records. In a battle the merge brings them in; here the
    // record is appended by hand so that the equipped relic can be found.
    shipped->EditSkillConfigs().push_back(std::move(relic));
    // Attack speed +50 % on a one-second combo clip raises its scale by 0.5.
    abilities.BonusAttackSpeed = 50;
    // Built after the bonus is set, and handed over below in place of the fixture's component.
    AttackComponent fast{hero11, abilities, nullptr};
    HeroSkillSources sources = SourcesOf(hero11);
    sources.attackComponent = &fast;
    // Deliberately not in numeric order: the actives have to come out in the order they were
    // equipped.
    sources.equippedActiveSkills = {1003, 1001};
    sources.equippedAncients = {config::ChargedAncientSkill(7000, 1)};

    const auto equipped = MainCharacterTemplate::FillEquippedSkills(sources, shipped);
    // The count is asserted first, because the getters below throw for a slot that was not filled.
    ASSERT_EQ(equipped->ComboCount(), 4);
    const SkillConfig& attack1 = shipped->FindSkillConfigBySkillStatsId("1_1_1");
    EXPECT_EQ(equipped->GetCombo(1).SkillId(), "1_1_1");
    // The frame rate is 30 times the scale 1.5, hence 45. Frames count from 1, so a strike at
    // frame 5 has four frames before it: 4 / 45, about 0.089 s, against 0.133 s without the bonus.
    EXPECT_FLOAT_EQ(equipped->GetCombo(1).AnimationFrame().startupDuration,
                    static_cast<float>(attack1.AnimationActiveFrame() - 1) / 45.0f);
    EXPECT_EQ(equipped->GetDash().SkillId(), "1_1_10");
    // A dash keeps the plain 30 frames a second whatever the attack speed. Its recovery is what
    // remains after the recovery frame: with recovery at 6 and length 12 that is 6 / 30, or 0.2 s.
    EXPECT_FLOAT_EQ(equipped->GetDash().AnimationFrame().recoveryDuration,
                    static_cast<float>(shipped->FindSkillConfigBySkillStatsId("1_1_10").AnimationLengthInFrame() -
                                       shipped->FindSkillConfigBySkillStatsId("1_1_10").AnimationRecoveryFrame()) /
                        30.0f);
    EXPECT_EQ(equipped->GetDashAtk().SkillId(), "1_1_11");
    EXPECT_EQ(equipped->GetJump().SkillId(), "1_1_20");
    // Hero 1_1 has no second jump, and asking for it throws instead of giving an empty skill.
    EXPECT_THROW(equipped->Get2ndJump(), std::exception);
    ASSERT_EQ(equipped->JumpAtkCount(), 2);
    EXPECT_EQ(equipped->GetJumpAtk(2).SkillId(), "1_1_31");
    EXPECT_EQ(ActiveIds(*equipped), (std::vector<std::string>{"1_1_1003", "1_1_1001"}));
    ASSERT_EQ(equipped->GetAncientCount(), 1);
    // Relic slots are numbered from 100 and so stay apart from the active ones, which start at 1.
    EXPECT_EQ(equipped->GetAncient(100).SkillId(), "0_0_7000");
}

TEST_F(HeroSkillLoadoutTest, AComboClipWithoutLengthIsLoggedAndPlaysWithoutBonus) {
    const auto shipped = skills::testing::ShippedSkillRecords(kHero11);
    // The speed bonus depends on the clip's length, so a length of 0 leaves nothing to compute it
    // from. The other combo clips keep the fake's default.
    animation.durations["Attack2"] = 0.0f;
    abilities.BonusAttackSpeed = 50;
    AttackComponent fast{hero11, abilities, nullptr};
    HeroSkillSources sources = SourcesOf(hero11);
    sources.attackComponent = &fast;
    test_support::LogCapture log;
    const auto equipped = MainCharacterTemplate::FillEquippedSkills(sources, shipped);
    const SkillConfig& attack2 = shipped->FindSkillConfigBySkillStatsId("1_1_2");
    // Divides by 30 although the hero has the 50 % bonus: the combo step without a clip length
    // plays at its normal speed, and the build goes on.
    EXPECT_FLOAT_EQ(equipped->GetCombo(2).AnimationFrame().startupDuration,
                    static_cast<float>(attack2.AnimationActiveFrame() - 1) / 30.0f);
    EXPECT_TRUE(log.HasError("Animation 'Attack2' of combo '1_1_2' has no length"));
}

TEST_F(HeroSkillLoadoutTest, AnActiveWithoutRecordFailsEveryHeroButTheArcaneForm) {
    const auto shipped = skills::testing::ShippedSkillRecords(kHero11);
    HeroSkillSources sources = SourcesOf(hero11);
    // 1001 has a record and 1009 has none, so the throw comes from the second entry; one missing
    // record is enough to fail the whole loadout.
    sources.equippedActiveSkills = {1001, 1009};
    EXPECT_EQ(test_support::ThrownBy([&] { MainCharacterTemplate::FillEquippedSkills(sources, shipped); }),
              (test_support::Thrown{"ArgumentError", "Cannot find skill config for skill stats id of '1_1_1009'"}));

    config::HeroData hero32{3, 2, 30, nullptr};
    HeroSkillSources arcane = SourcesOf(hero32);
    // The missing skill comes first, so the list checked below also shows that the loop goes on
    // after it.
    arcane.equippedActiveSkills = {1009, 1001};
    const auto records = RecordsWithIds({"3_2_1", "3_2_10", "3_2_1001"});
    test_support::LogCapture log;
    const auto equipped = MainCharacterTemplate::FillEquippedSkills(arcane, records);
    EXPECT_TRUE(log.HasError("Cannot find skill config for skill stats id of '3_2_1009'"));
    // The skill without a record leaves no gap: 1001 moves up to order 1.
    EXPECT_EQ(ActiveIds(*equipped), (std::vector<std::string>{"3_2_1001"}));
    EXPECT_EQ(equipped->GetDash().SkillId(), "3_2_10");
    // The arcane form neither dash-attacks nor jumps.
    EXPECT_THROW(equipped->GetDashAtk(), std::exception);
    EXPECT_THROW(equipped->GetJump(), std::exception);
}

TEST_F(HeroSkillLoadoutTest, AGroupThreeHeroWithItsArcaneFormGetsTheFormsActivesAndSecondJump) {
    config::HeroData hero31{3, 1, 30, nullptr};
    // Holds the hero's own moves, the active skill 1008 and three records of the form 3_2, which
    // the hero's model does not name as its own.
    const auto records = RecordsWithIds({"3_1_1", "3_1_2", "3_1_3", "3_1_4", "3_1_10", "3_1_11", "3_1_20", "3_1_21",
                                         "3_1_30", "3_1_31", "3_1_1008", "3_2_1001", "3_2_1002", "3_2_10"});
    HeroSkillSources sources = SourcesOf(hero31);
    sources.equippedActiveSkills = {1008};
    const auto equipped = MainCharacterTemplate::FillEquippedSkills(sources, records);
    EXPECT_EQ(equipped->Get2ndJump().SkillId(), "3_1_21");
    // The form's skills follow the equipped one, and its dash 3_2_10 is listed among the actives
    // here, not as the hero's dash.
    EXPECT_EQ(ActiveIds(*equipped), (std::vector<std::string>{"3_1_1008", "3_2_1001", "3_2_1002", "3_2_10"}));

    // The same records with nothing equipped give no actives. The form's skills thus come along
    // with an equipped skill and not merely because their records are there.
    sources.equippedActiveSkills = {};
    EXPECT_EQ(MainCharacterTemplate::FillEquippedSkills(sources, records)->GetActiveCount(), 0);
}

// Hero 1_1 in a table of its own: skill 1001 with arcane runes and the
// OnGround condition, 1002 with three charges and a condition no one knows,
// 1003 with one charge; passives open at levels 1 and 10.
constexpr const char* kCastingHeroRows = R"({
    "characterActiveSkillStats": {
        "1_1_1001": {"groupId": 1, "subId": 1, "skillId": 1001, "order": 1, "cooldown": 8, "cooldownCharge": 1,
                     "arcaneRunes": [7.6, 7.2], "castingConditions": ["OnGround"]},
        "1_1_1002": {"groupId": 1, "subId": 1, "skillId": 1002, "order": 2, "cooldown": 10, "cooldownCharge": 3,
                     "castingConditions": ["Flying"]},
        "1_1_1003": {"groupId": 1, "subId": 1, "skillId": 1003, "order": 3, "cooldown": 12, "cooldownCharge": 1}},
    "signatureSkillStats": {
        "1_1_1": {"groupId": 1, "subId": 1, "skillId": 1, "name": "Attack1", "order": 1},
        "1_1_10": {"groupId": 1, "subId": 1, "skillId": 10, "name": "Dash", "order": 10},
        "1_1_11": {"groupId": 1, "subId": 1, "skillId": 11, "name": "DashAttack", "order": 11},
        "1_1_20": {"groupId": 1, "subId": 1, "skillId": 20, "name": "Jump", "order": 20},
        "1_1_30": {"groupId": 1, "subId": 1, "skillId": 30, "name": "JumpAttack1", "order": 30}},
    "passiveSkillStats": {
        "1_1_2001": {"groupId": 1, "subId": 1, "skillId": 2001, "order": 1, "name": "IncreaseAttack", "unlockLevel": 1},
        "1_1_2002": {"groupId": 1, "subId": 1, "skillId": 2002, "order": 2, "name": "IncreaseCritRate",
                     "unlockLevel": 10}}})";

// Stands in for the hero's jump. It starts with a charge, so the jump is ready until a test sets
// `charges` to 0.
class JumpCharges final : public skills::JumpChargeHolder {
public:
    bool HasEnoughJumpCharge() const override { return charges > 0; }
    int charges = 1;
};

class HeroCastingRequirementsTest : public HeroSkillLoadoutTest {
protected:
    // Runs after the base fixture's members are made and before the test body, so SourcesOf and
    // Register both see this table and not the shipped one.
    HeroCastingRequirementsTest() { heroes = config_test::LoadTable<config::HeroConfig>(kCastingHeroRows); }

    // Registers on the current `fighter` and returns the cooldowns made on the way. The function
    // passed last reads `charges` when it is called and not now, because the charge container
    // exists only once this call has returned.
    MainCharacterTemplate::CastingCooldowns Register(const HeroSkillSources& sources) {
        return MainCharacterTemplate::RegisterCastingRequirements(
            *fighter, jump, sources, heroes->GetAllCharacterActiveSkillStats(1, 1),
            [this] { return charges; });
    }
    std::vector<std::string> RegisteredIds() const {
        std::vector<std::string> ids;
        for (const auto& entry : fighter->GetSkillCastingRequirements()) ids.push_back(entry.skillId);
        return ids;
    }

    std::shared_ptr<skills::testing::RecordingFighter> fighter =
        std::make_shared<skills::testing::RecordingFighter>(nullptr, 1, "a", nullptr);
    JumpCharges jump;
    // Null until a test points it at the container in Register's result; that result owns the
    // container and has to stay alive as long as this is used.
    skills::AncientChargeContainer* charges = nullptr;
};

TEST_F(HeroCastingRequirementsTest, RequirementsAreRegisteredInTheirOrder) {
    hero11.SetListEquipment(std::vector{WeaponWith({{"Shockwave", 2}, {"LastStand", 1}})});
    HeroSkillSources sources = SourcesOf(hero11);
    // Level 5 lies between the two unlock levels: 2001 opens at 1 and is registered, 2002 opens at
    // 10 and must be missing from the list.
    sources.level = 5;
    sources.equippedAncients = {config::ChargedAncientSkill(7000, 1)};
    Register(sources);
    // The groups follow one another: signature moves, passives, weapon passives, actives, relics.
    // Within the weapon passives Shockwave is 500 and LastStand 501.
    EXPECT_EQ(RegisteredIds(),
              (std::vector<std::string>{"1_1_1", "1_1_10", "1_1_11", "1_1_20", "1_1_30", "1_1_2001", "1_1_500",
                                        "1_1_501", "1_1_1001", "1_1_1002", "1_1_1003", "0_0_7000"}));
    // Basic moves, passives and weapon passives are always ready.
    for (const char* id : {"1_1_1", "1_1_2001", "1_1_500"}) {
        EXPECT_EQ(fighter->GetSkillCastingRequirement(id)->GetDuration(), 0.0f) << id;
        EXPECT_TRUE(fighter->IsSkillCastable(id)) << id;
    }
}

TEST_F(HeroCastingRequirementsTest, TheJumpWaitsForAJumpCharge) {
    Register(SourcesOf(hero11));
    EXPECT_TRUE(fighter->IsSkillCastable("1_1_20"));
    // Changed after registering, with no second call to Register: the requirement asks the holder
    // each time and does not remember an answer.
    jump.charges = 0;
    EXPECT_FALSE(fighter->IsSkillCastable("1_1_20"));
    EXPECT_EQ(fighter->GetSkillCastingRequirement("1_1_20")->Reasons(), "Hero does not have enough jump charge");
    // The dash attack is registered by the same call but has no such condition, so the missing
    // charge must not block it.
    EXPECT_TRUE(fighter->IsSkillCastable("1_1_11"));
}

TEST_F(HeroCastingRequirementsTest, ActiveCooldownsFollowTheArcaneRuneAndTheCooldownReduction) {
    struct Case {
        const char* name;
        int32_t arcaneRuneLevel;
        const char* weaponSkill;
        double cooldownReduction;
        float expected1001;
    };
    // The rune level picks from [7.6, 7.2], counting from 1, and level 0 keeps the row's 8 s. The
    // weapon's cut is subtracted before the percentage applies: (8 - 1.5) * 0.75 is 4.875, while
    // the other order would give 4.5. A reduction of 1.5 would lead to 8 * (1 - 1.5) = -4, so the
    // result is held at 0.
    const Case cases[] = {
        {"no rune, no reduction", 0, "", 0.0, 8.0f},
        {"rune level 2", 2, "", 0.0, 7.2f},
        {"rune level 1 and a quarter off", 1, "", 0.25, 7.6f * 0.75f},
        {"the weapon's cut, then the quarter", 0, "1_1_1001", 0.25, (8.0f - 1.5f) * 0.75f},
        {"a reduction beyond the whole cooldown stops at 0", 0, "", 1.5, 0.0f},
    };
    for (const Case& c : cases) {
        config::HeroData hero{1, 1, 30, configManager};
        hero.SetListEquipment(std::vector{WeaponWith({}, c.weaponSkill)});
        // A fresh fighter per case, so the requirement read below is the one registered in this
        // round.
        fighter = std::make_shared<skills::testing::RecordingFighter>(nullptr, 1, "a", nullptr);
        userdata::SkillEquippedData runes;
        runes.SetRuneLevel(1001, config::loadout::RuneType::Arcane, c.arcaneRuneLevel);
        config::EntityAbilities reduced;
        reduced.BonusCooldownReduction = c.cooldownReduction;
        AttackComponent reducing{hero, reduced, nullptr};
        HeroSkillSources sources = SourcesOf(hero);
        // Replaces the fixture's loadout, which has no runes set; without this line each case
        // would run at rune level 0.
        sources.skillEquippedData = &runes;
        sources.attackComponent = &reducing;
        const auto cooldowns = Register(sources);
        EXPECT_FLOAT_EQ(fighter->GetSkillCastingRequirement("1_1_1001")->GetDuration(), c.expected1001) << c.name;
        std::shared_ptr<skills::Cooldown> collected;
        // The collection has to agree with the fighter's requirement. Asserted, because the next
        // line reads through the pointer.
        ASSERT_TRUE(cooldowns.cooldownsCollection->TryGetCooldown("1_1_1001", collected)) << c.name;
        EXPECT_FLOAT_EQ(collected->Duration(), c.expected1001) << c.name;
    }
}

TEST_F(HeroCastingRequirementsTest, ChargesAndConditionsOfActives) {
    const auto cooldowns = Register(SourcesOf(hero11));
    std::shared_ptr<skills::Cooldown> cooldown;
    ASSERT_TRUE(cooldowns.cooldownsCollection->TryGetCooldown("1_1_1002", cooldown));
    // The kind of cooldown follows from cooldownCharge: three charges make a ChargeCooldown that
    // starts full, while the single charge of 1003 makes a plain TimeCooldown.
    const auto* charged = dynamic_cast<const skills::ChargeCooldown*>(cooldown.get());
    ASSERT_NE(charged, nullptr);
    EXPECT_EQ(charged->CurrentCharge(), 3);
    ASSERT_TRUE(cooldowns.cooldownsCollection->TryGetCooldown("1_1_1003", cooldown));
    EXPECT_NE(dynamic_cast<const skills::TimeCooldown*>(cooldown.get()), nullptr);

    // OnGround gates skill 1001; the unknown "Flying" is left out of 1002.
    fighter->SetOnGround(false);
    EXPECT_FALSE(fighter->IsSkillCastable("1_1_1001"));
    EXPECT_EQ(fighter->GetSkillCastingRequirement("1_1_1001")->Reasons(), "Char is not on ground");
    // Still castable in the air: a condition name that is not known neither blocks the skill nor
    // stops the registration.
    EXPECT_TRUE(fighter->IsSkillCastable("1_1_1002"));
    fighter->SetOnGround(true);
    EXPECT_TRUE(fighter->IsSkillCastable("1_1_1001"));
}

TEST_F(HeroCastingRequirementsTest, EquippedRelicsCoolDownAndSpendTheirCharges) {
    HeroSkillSources sources = SourcesOf(hero11);
    sources.equippedAncients = {config::ChargedAncientSkill(7000, 1, 1, 0, config::Rarity::RARE)};
    auto cooldowns = Register(sources);
    // Has to happen before the first castable query on the relic, since the function given to
    // Register returns null until then.
    charges = cooldowns.ancientChargeContainer.get();
    skills::AncientCharge* charge = nullptr;
    ASSERT_TRUE(charges->TryGetCharge("0_0_7000", charge));
    // The relic enters with one of its two charges already used, so one is left and it is castable
    // below.
    EXPECT_EQ(charge->usedCharge, 1);
    EXPECT_EQ(charge->maxCharge, 2);
    const auto requirement = fighter->GetSkillCastingRequirement("0_0_7000");
    // At enhanced level 1 the cooldown is the row's minCooldown of 20. The names refer to the
    // level and not to the size, as maxCooldown is the smaller 10.
    EXPECT_FLOAT_EQ(requirement->GetDuration(), 20.0f);
    EXPECT_TRUE(requirement->IsCastable());
    std::shared_ptr<skills::Cooldown> cooldown;
    ASSERT_TRUE(cooldowns.cooldownsCollection->TryGetCooldown("0_0_7000", cooldown));
    EXPECT_NE(dynamic_cast<const skills::AncientChargeCooldown*>(cooldown.get()), nullptr);
    // Writes straight into the container's entry. With 2 of 2 used, the requirement obtained
    // earlier must now refuse, so it reads the live charge.
    charge->usedCharge = 2;
    EXPECT_FALSE(requirement->IsCastable());
}

TEST_F(HeroCastingRequirementsTest, AWeaponPassiveWithAnUnknownNameFailsTheBuild) {
    hero11.SetListEquipment(std::vector{WeaponWith({{"Thunder", 1}})});
    // An unknown name throws while the requirements are registered. This is stricter than the
    // value mapping, which logs a passive it does not handle and keeps the template's values.
    EXPECT_EQ(test_support::ThrownBy([&] { Register(SourcesOf(hero11)); }),
              (test_support::Thrown{"ArgumentError", "'Thunder' is not a weapon passive skill name"}));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
