/*
 * Drives a hero spawn command from its first load to its finish, with asset loads, the cosmetic
 * weapon and frames all held back until the test releases them. HeroSpawnRig owns the scene,
 * tables and doubles, and its Spawn queues the hero's template and returns a RecordingSpawn that
 * builds a fighter and keeps the arguments it was given. A test executes the spawn, answers the
 * held loads in the order it wants to try, and then ticks the runner so that the hidden model is
 * shown and the finish is called. The doubles write down their calls in order, and the test
 * compares those lists whole. The last test calls the static passive bonus function directly and
 * needs no rig.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "av/effects/DashShadow.h"
#include "av/effects/ShadowComponents.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "battle/templates/BaseHeroTemplateArgs.h"
#include "config/ConfigTables.h"
#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/drops/JsonEquipmentDropConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/stats/EntityAbilities.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/ports/HeroEquipmentDresserPort.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/AbsSpawnCharacterCmd.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/inject/InjectionBinder.h"
#include "skills/assembly/DefaultSkillCharacter.h"
#include "skills/assembly/EquippedSkills.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/engine/SkillFactory.h"
#include "skills/engine/casting/CooldownsCollection.h"
#include "support/core/LogCapture.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/dungeon/SetupDoubles.h"
#include "support/battle/MovementTestWorld.h"
#include "support/battle/RecordingAnimation.h"
#include "support/skills/SkillCharacterDoubles.h"

namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;
using platform::engine::SceneTemplate;
using Templates = dungeon::AbsSpawnCharacterCmd::Templates;

// A parse error is reported with EXPECT because ASSERT can't be used in a function that returns a
// value.
std::shared_ptr<const SceneTemplate> Template(const std::string& path, const std::string& json) {
    auto parsed = SceneTemplate::Parse(path, json);
    EXPECT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    return parsed.Value();
}

// Reads a table from the source tree, so "HeroConfig" becomes
// GAME_SOURCE_DIR/data/config/HeroConfig.json. A file that cannot be opened gives an empty string
// here; it is left to the caller to notice.
std::string ShippedTable(const std::string& name) {
    std::ifstream file(GAME_SOURCE_DIR "/data/config/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A hero model with a drawn body, a child effect and, for afterimage
// heroes, a dash afterimage drawn with "Ghost".
std::string HeroModel(bool dashShadow) {
    // The fragment carries its own trailing comma, so it can be put before the renderer or left
    // out without breaking the JSON list.
    const std::string shadow = dashShadow ? R"({"type": "DashShadow", "material": "Ghost"}, )" : "";
    // The root and "Body" have a renderer and "Spark" has no component at all, which lets the
    // afterimage test tell drawn parts from undrawn ones. Body must stay the first child, because
    // that test reaches it by index 0.
    return R"({"name": "Hero", "components": [)" + shadow + R"({"type": "TestRenderer"}],
               "children": [{"name": "Body", "components": [{"type": "TestRenderer"}]}, {"name": "Spark"}]})";
}

// Records what the equipment dressing was asked.
class RecordingDresser final : public dungeon::HeroEquipmentDresser {
public:
    // Hands back whatever chestArmor holds at the time of the call. A case that sets it to null
    // plays a chest look that was not found.
    std::shared_ptr<const SceneTemplate> ReplaceChestArmor(SceneObject&, int32_t, int32_t,
                                                           const dungeon::CharacterVisualInfo&,
                                                           const dungeon::CharacterVisualInfo&) override {
        // The call names go into one list, so comparing it with {"chest", "helmet", "weapon"}
        // checks the order of the dressing as well as its parts.
        calls.push_back("chest");
        return chestArmor;
    }
    void ReplaceHelmet(SceneObject&, int32_t, int32_t, const dungeon::CharacterVisualInfo&,
                       const dungeon::CharacterVisualInfo&) override {
        calls.push_back("helmet");
    }
    void ReplaceWeapon(SceneObject&, int32_t, int32_t, const dungeon::CharacterVisualInfo&,
                       const dungeon::CharacterVisualInfo&) override {
        calls.push_back("weapon");
    }

    std::shared_ptr<const SceneTemplate> chestArmor = Template("Equipments/Chest", R"({"name": "Chest"})");
    std::vector<std::string> calls;
};

class RecordingWing final : public dungeon::AddWingToCharacterModelAction {
public:
    // Calls done before returning, so a spawn that waits for the wing is never held up by this
    // double. An empty done is allowed and skipped.
    void Act(SceneObject&, int32_t, int32_t, int32_t visualId, int32_t, std::function<void()> done, bool inBattle) override {
        wings.push_back(visualId);
        EXPECT_TRUE(inBattle);
        if (done) done();
    }
    std::vector<int32_t> wings;
};

// A spawn whose entity is a floating fighter with a skill character; it
// records the template arguments and the finish. Every cast reaches the
// character, which has no skill registered: each is logged as not cast.
class RecordingSpawn final : public dungeon::AbsSpawnCharacterCmd {
public:
    // The movement world and the board are kept by reference, so the rig that owns them must
    // outlive the spawn. The tests get this by declaring the spawn after the rig.
    RecordingSpawn(Services services, std::shared_ptr<userdata::MainCharacterData> hero,
                   battle::testing::MovementTestWorld& movement, dungeon::DungeonService& board, bool summonPet)
        : AbsSpawnCharacterCmd(std::move(services)),
          hero(std::move(hero)),
          movement(movement),
          board(board),
          summonPet(summonPet) {}

    std::shared_ptr<userdata::MainCharacterData> MainCharacterData() override { return hero; }
    // The x of 4 is what SpawnCases later expects unchanged in the template arguments.
    platform::engine::Vector3 PositionSpawn() override { return {4.0f, 1.0f, 0.0f}; }
    core::Entity* CreateEntityFromTemplate(const battle::MainCharacterTemplateArgs& built) override {
        // The arguments arrive by reference, so a copy is kept for the test to read after the
        // command has moved on. Until this line runs args is empty, which is how the tests tell
        // that the spawn is still waiting.
        args.emplace(built);
        instance = built.instance;
        core::Entity& entity = movement.AddFloatingFighter(built.pos);
        // The input component has to be added before the character is made, because the
        // character's constructor is given its input.
        battle::CharacterInput* input = entity.AddComponent(battle::CharacterInputComponent()).characterInput.get();
        auto character = std::make_unique<skills::DefaultSkillCharacter>(
            std::make_shared<skills::SkillFactory>(), animation, *entity.GetComponent<battle::MovementComponent>(),
            *entity.GetComponent<battle::CharacterMediatorComponent>(), nullptr, "a", entity.Id(), *input,
            std::make_unique<skills::testing::NullCharacterRenderer>());
        // The skill component takes over the character, which makes this the target of the passive
        // casts whose failures the test reads from the log.
        entity.AddComponent(skills::SkillComponent(entity, std::move(character), std::make_unique<skills::EquippedSkills>(),
                                                   nullptr, std::make_unique<skills::CooldownsCollection>(), nullptr,
                                                   {}, board));
        model = entity.GetComponent<battle::CharacterMediatorComponent>()->GetSceneObject();
        return &entity;
    }
    void CreateEntityFinish(core::Entity&) override {
        ++finishes;
        // Visibility is read inside the finish, not after it, to prove that the model was shown
        // first. ActiveInHierarchy also takes the parents into account, so a hidden holder would
        // count as not visible.
        visibleAtFinish = model->ActiveInHierarchy();
    }
    // The corpse case passes false here and then expects that no pet template is requested.
    bool EnableSummonPest() const override { return summonPet; }

    std::shared_ptr<userdata::MainCharacterData> hero;
    battle::testing::MovementTestWorld& movement;
    dungeon::DungeonService& board;
    bool summonPet;
    battle::testing::RecordingAnimation animation;
    std::optional<battle::MainCharacterTemplateArgs> args;
    // The hero's model, and the fighter's scene object that is hidden for a frame.
    SceneObject* instance = nullptr;
    SceneObject* model = nullptr;
    int finishes = 0;
    bool visibleAtFinish = false;
};

// One component with one skill entry, matching the comboRecords of 1 in the cases that have a
// cosmetic weapon.
constexpr const char* kCosmeticRecords = R"({"name": "Sword", "components": [{"type": "ActiveSkillEventFrameConfig",
    "name": "combo", "skillConfigs": [{"skillStatsId": "1_1_1", "eventFrameConfigs": []}]}]})";

// One hero spawn's world: the scene with its registry, loads that wait for
// the test, frames run by hand, and the preload's template lists bound.
class HeroSpawnRig {
public:
    // Registers the component types that the hero's template names, binds the two template lists
    // and maps the tables. All of it has to be in place before a spawn is executed, since the
    // command looks these up while it runs.
    HeroSpawnRig() {
        skills::RegisterSkillRecordTypes();
        av::RegisterShadowComponents(movement.registry);
        // Gives each object a new material called "Body". The afterimage test relies on that name
        // to see that the hero kept its look while the copy is drawn with "Ghost".
        movement.registry.Register("TestRenderer", [](SceneObject& object, const platform::engine::ComponentFields&) {
            object.AddComponent<platform::engine::Renderer>(
                platform::engine::Renderer::Materials{std::make_shared<platform::engine::Material>("Body")});
        });
        board.SetEntry<core::EntityWorld*>(dungeon::DungeonService::Keys::ENTITY_WORLD, &movement.world);
        // Both lists have the same type, so the binder tells them apart by name alone. SpawnCases
        // checks that the two bindings are gone once the hero is built.
        binder.Bind<Templates>().ToName(dungeon::AbsSpawnCharacterCmd::kWeaponPassiveSkillPrefabsName).ToValue(passives);
        binder.Bind<Templates>().ToName(dungeon::AbsSpawnCharacterCmd::kAncientSkillPrefabsName).ToValue(ancients);
        // These are the shipped tables, so the skill ids that the cases expect, such as 3_2_2001
        // to 3_2_2006, depend on their rows and must follow them when they change.
        configs->MapConfig<config::HeroConfig>(ShippedTable("HeroConfig"));
        configs->MapConfig<config::AwakenEquipmentConfig>(ShippedTable("AwakenEquipmentConfig"));
        configs->MapConfig<config::EquipmentConfig>(ShippedTable("EquipmentConfig"));
        configs->MapConfig<config::JsonEquipmentDropConfig>(ShippedTable("JsonEquipmentDropConfig"));
        // Written out here so that the pet's path is fixed: the folder "Characters/Group_4/3/"
        // plus "4_3_Prefab" gives the path SpawnCases looks for in the pending loads.
        configs->MapConfig<config::PetVisualConfig>(R"({"pets": {"7": {"visualId": 7, "groupId": 4, "subId": 3,
            "rarity": "MAGIC", "visualFolderParent": "Characters/Group_4/3/", "prefabPath": "4_3_Prefab",
            "visualCategory": []}}})");
    }

    // Prepares the hero and its template and returns the command without running it. The services
    // point into this rig, and the hero and mode are shared with it, so a test can still change
    // the mode's visuals before calling Execute.
    std::shared_ptr<RecordingSpawn> Spawn(int32_t groupId, int32_t subId, bool dashShadow = true, bool summonPet = true) {
        hero->groupId = groupId;
        hero->subId = subId;
        hero->SetDisplayName("Aria");
        // For group 3 and sub 2 this gives "Characters/Group_3/2/3_2_Prefab". The test compares it
        // with the path the command asks for, so it is built here independently of the command.
        heroPath = "Characters/Group_" + std::to_string(groupId) + "/" + std::to_string(subId) + "/" +
                   std::to_string(groupId) + "_" + std::to_string(subId) + "_Prefab";
        // Adding the template does not answer a load: the request stays pending until the test
        // calls Deliver or Fail on it.
        store->Add(Template(heroPath, HeroModel(dashShadow)));
        progress.configManager = configs;
        // The services are filled by position, so this list must keep the order of the fields in
        // the Services struct.
        dungeon::AbsSpawnCharacterCmd::Services services{&resources, &mode,    configs,         passives, ancients,
                                                         &binder,    &board,   &movement.scene, &runner,  &progress,
                                                         &cosmetic,  &dresser, &wing,           &sceneLoader};
        return std::make_shared<RecordingSpawn>(services, hero, movement, board, summonPet);
    }

    // Must stay above store and resources, which are initialised from it; members are initialised
    // in the order they are declared.
    dungeon_test::HeldLoads loads;
    test_support::QueuedAssetStore* store = loads.store;
    core::ResourcesSubSystem& resources = loads.resources;
    dungeon::DungeonService board;
    battle::testing::MovementTestWorld movement;
    platform::inject::InjectionBinder binder;
    test_support::SteppedRoutineRunner runner;
    // The lookup function answers nullopt for any name, so the tables in use are the ones the
    // constructor maps by hand.
    std::shared_ptr<config::ConfigManager> configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    // Declared before mode, which is built from it, so that the command and the mode speak of the
    // same hero.
    std::shared_ptr<userdata::MainCharacterData> hero = std::make_shared<userdata::MainCharacterData>();
    dungeon_test::SetupBattleMode mode{hero};
    dungeon_test::FixedHeroProgress progress;
    dungeon_test::HeldCosmeticWeaponLoading cosmetic;
    RecordingDresser dresser;
    RecordingWing wing;
    dungeon_test::RecordingSceneLoader sceneLoader;
    // The lists have one and two entries on purpose: if the command swapped them, the size checks
    // on the arguments would fail.
    std::shared_ptr<Templates> passives = std::make_shared<Templates>(1);
    std::shared_ptr<Templates> ancients = std::make_shared<Templates>(2);
    std::string heroPath;
};

// The spawn's cases; each runs one spawn to its end.
struct SpawnCase {
    const char* name;
    int32_t groupId = 1;
    int32_t subId = 1;
    // Makes the mode offer a cosmetic weapon, which gives the spawn a second load to wait for.
    bool cosmeticWeapon = false;
    // The cosmetic weapon's load answers before the hero template's.
    bool cosmeticFirst = false;
    bool dashShadow = true;
    // When false the dresser returns null for the chest. The helmet and weapon are still expected
    // to be dressed, but the afterimage is not ready.
    bool chestArmorFound = true;
    bool wing = false;
    bool corpse = false;
    // What the spawn does.
    std::vector<std::string> dressing = {"chest", "helmet", "weapon"};
    // Compared just where the model has a DashShadow, so the value has no effect in the case
    // without one.
    bool afterimageReady = true;
    std::size_t comboRecords = 0;
    bool petLoads = true;
    // The hero's learnt passives (PvE build) and its weapon's passives.
    std::vector<int32_t> learnt = {};
    std::vector<std::string> weaponPassives = {};
    // The skills cast on the hero, in order.
    std::vector<std::string> casts = {};
};

// The skills the spawn tried to cast: the fighter's character knows none,
// so each is logged as not cast; any other error is kept as it is.
std::vector<std::string> CastsAndOtherErrors(const test_support::LogCapture& capture) {
    // Keeps the log's order and turns cast failures into bare skill ids, so one list shows both
    // which skills were tried and where another error fell between them.
    std::vector<std::string> lines;
    const std::string prefix = "Cannot cast passive skill '";
    for (const std::string& error : capture.Errors()) {
        // An error of another kind goes in whole, so an unexpected one makes the comparison with
        // the case's casts fail instead of being lost.
        if (!error.starts_with(prefix)) {
            lines.push_back(error);
            continue;
        }
        // Cuts out the text between the quotes. In "Cannot cast passive skill '1_1_500'" the
        // prefix is 27 characters and the closing quote is found at 34, so 7 characters are taken:
        // "1_1_500".
        lines.push_back(error.substr(prefix.size(), error.find('\'', prefix.size()) - prefix.size()));
    }
    return lines;
}

// A case names just what differs from the defaults, and its initialisers must follow the order of
// the fields. In the weapon passives case DeadlyHeal leaves no line, Shockwave gives 1_1_500,
// Nonsense gives an error, and Rage still gives 1_1_508, so a bad name does not end the loop.
const SpawnCase kSpawnCases[] = {
    {.name = "hero without a cosmetic weapon"},
    {.name = "cosmetic weapon after the hero", .cosmeticWeapon = true, .comboRecords = 1},
    {.name = "cosmetic weapon before the hero", .cosmeticWeapon = true, .cosmeticFirst = true, .comboRecords = 1},
    {.name = "arcane form keeps its looks and casts every unlocked passive", .groupId = 3, .subId = 2, .wing = true,
     .dressing = {}, .afterimageReady = false,
     .casts = {"3_2_2001", "3_2_2002", "3_2_2003", "3_2_2004", "3_2_2005", "3_2_2006"}},
    {.name = "learnt passives are cast, locked and bonus ones are not", .learnt = {2001, 2004, 2008, 2012},
     .casts = {"1_1_2001", "1_1_2004"}},
    {.name = "weapon passives but the deadly heal are cast", .weaponPassives = {"DeadlyHeal", "Shockwave", "Nonsense", "Rage"},
     .casts = {"1_1_500", "Requested value 'Nonsense' was not found in enum 'WeaponPassiveSkillName'", "1_1_508"}},
    {.name = "group 2 with a wing", .groupId = 2, .wing = true},
    {.name = "group 4 keeps its afterimage", .groupId = 4, .afterimageReady = false},
    {.name = "no chest armour look", .chestArmorFound = false, .afterimageReady = false},
    {.name = "model without an afterimage", .dashShadow = false, .afterimageReady = false},
    {.name = "corpse brings no pet", .corpse = true, .petLoads = false},
};

// Takes each case through the same stages: execute, settle the loads, check what was built while
// the model is hidden, then tick and check the finish. A new rig and log per case keep calls and
// errors from leaking into the next one.
TEST(HeroSpawnTest, SpawnCases) {
    for (const SpawnCase& c : kSpawnCases) {
        SCOPED_TRACE(c.name);
        // Created before the rig, so errors logged while the rig is set up are caught too and
        // would show in the comparison of casts.
        test_support::LogCapture capture;
        HeroSpawnRig rig;
        rig.mode.visuals.cosmeticWeapon.available = c.cosmeticWeapon;
        // The 9 is the visual id that RecordingWing writes down, and the last value says whether
        // the hero has the wing.
        rig.mode.visuals.wing = {9, 2, c.wing};
        // Every case owns a pet that matches the rig's pet table, so a missing pet load can't be
        // blamed on missing data.
        rig.mode.visuals.pet = userdata::PetCollectData{};
        rig.mode.visuals.pet->PetConfigId.visualId = 7;
        if (!c.chestArmorFound) rig.dresser.chestArmor = nullptr;
        for (int32_t skillId : c.learnt) {
            // Learnt at level 1 in the PvE preset, the build from which the spawn is expected to
            // take its passives.
            rig.hero->GetPreset(userdata::Preset::PVE).GetSkillEquippedData().SetPassiveSkillLevel(skillId, 1);
        }
        // Without weapon passives the progress double keeps its own equipment, and no weapon is
        // put on at all.
        if (!c.weaponPassives.empty()) {
            userdata::EquipmentCollectData weapon;
            weapon.configId.EquipmentType = config::EquipmentType::WEAPON;
            weapon.configId.Tier = config::EquipmentTier::ONE;
            for (const std::string& name : c.weaponPassives) weapon.configId.passiveSkills.push_back({name, 1});
            rig.progress.equipment = {weapon};
        }
        auto spawn = rig.Spawn(c.groupId, c.subId, c.dashShadow, !c.corpse);
        spawn->Execute();
        EXPECT_TRUE(spawn->IsRetained());
        // This must be an ASSERT, because the next line reads the entry at index 0. The cosmetic
        // weapon is not counted here, as it is held by its own double.
        ASSERT_EQ(rig.store->PendingCount(), 1u);
        EXPECT_EQ(rig.store->PendingPath(0), rig.heroPath);

        // The two loads may settle in either order. Whichever comes first, args must still be
        // empty after it, and the spawn goes on after the second.
        if (c.cosmeticFirst) {
            rig.cosmetic.Answer(Template("Cosmetics/Sword", kCosmeticRecords));
            EXPECT_FALSE(spawn->args) << "the spawn waits for the hero template";
        }
        rig.store->Deliver(0);
        if (c.cosmeticWeapon && !c.cosmeticFirst) {
            EXPECT_FALSE(spawn->args) << "the spawn waits for the cosmetic weapon";
            rig.cosmetic.Answer(Template("Cosmetics/Sword", kCosmeticRecords));
        }
        // Stops the case here if nothing was built, since the lines below dereference args. The
        // scene loader's errors are printed because a failed set-up reports there.
        ASSERT_TRUE(spawn->args) << "the spawn goes on once both loads are settled"
                                 << ", left with " << testing::PrintToString(rig.sceneLoader.errors);
        const battle::MainCharacterTemplateArgs& args = *spawn->args;
        EXPECT_EQ(args.comboVfxToReplace.size(), c.comboRecords);
        EXPECT_EQ(args.name, std::optional<std::string>("Aria"));
        EXPECT_EQ(args.HpBarType, battle::HpBarType::MEDIUM);
        EXPECT_FLOAT_EQ(args.pos.x, 4.0f) << "a battle without ground keeps the position";
        EXPECT_EQ(args.weaponPassiveSkillTemplates.size(), 1u);
        EXPECT_EQ(args.ancientSkillTemplates.size(), 2u);
        // The command is expected to unbind both lists when it has taken them, so that they don't
        // stay behind in the binder.
        EXPECT_FALSE(rig.binder.HasBinding<Templates>(dungeon::AbsSpawnCharacterCmd::kWeaponPassiveSkillPrefabsName));
        EXPECT_FALSE(rig.binder.HasBinding<Templates>(dungeon::AbsSpawnCharacterCmd::kAncientSkillPrefabsName));
        EXPECT_EQ(rig.dresser.calls, c.dressing);
        // A wing is put on just where the hero is dressed. The arcane form has one but an empty
        // dressing list, so nothing is recorded for it, while the group 2 hero records 9.
        EXPECT_EQ(rig.wing.wings, (c.wing && !c.dressing.empty()) ? std::vector<int32_t>{9} : std::vector<int32_t>{});
        ASSERT_NE(spawn->model, nullptr);
        EXPECT_EQ(spawn->instance->Parent()->Name(), "Hero") << "the model stands under a holder named like it";
        if (const auto* shadow = spawn->instance->GetComponent<av::DashShadow>()) {
            EXPECT_EQ(shadow->IsReady(), c.afterimageReady);
        }
        EXPECT_EQ(CastsAndOtherErrors(capture), c.casts);

        // The entity already exists at this point, but its model stays inactive until the next
        // tick and the finish has not been called.
        EXPECT_FALSE(spawn->model->ActiveSelf()) << "hidden for the rest of the frame the entity was made in";
        EXPECT_EQ(spawn->finishes, 0);
        rig.runner.Tick();
        EXPECT_EQ(spawn->finishes, 1);
        EXPECT_TRUE(spawn->visibleAtFinish);
        EXPECT_FALSE(spawn->IsRetained()) << "the set-up goes on";
        // The count is tested first so that the path is read only when there is an entry at index
        // 0. The pet is requested after the hero is finished, when the hero's own load is no
        // longer pending.
        const bool petLoading = rig.store->PendingCount() == 1 && rig.store->PendingPath(0) == "Characters/Group_4/3/4_3_Prefab";
        EXPECT_EQ(petLoading, c.petLoads);
        // A second frame must not finish the same spawn again.
        rig.runner.Tick();
        EXPECT_EQ(spawn->finishes, 1);
    }
}

// Checks the object that the dash afterimage is copied from: it is separate from the hero,
// inactive, stripped of the DashShadow itself and drawn with the afterimage's material.
TEST(HeroSpawnTest, TheAfterimageCopiesOnlyTheDrawnPartsWithItsOwnMaterial) {
    HeroSpawnRig rig;
    auto spawn = rig.Spawn(1, 1);
    spawn->Execute();
    rig.store->Deliver(0);
    ASSERT_NE(spawn->instance, nullptr);
    const auto* shadow = spawn->instance->GetComponent<av::DashShadow>();
    ASSERT_NE(shadow, nullptr);
    SceneObject* source = shadow->prefab.Get();
    ASSERT_NE(source, nullptr);
    EXPECT_NE(source, spawn->instance);
    EXPECT_FALSE(source->ActiveSelf());
    EXPECT_EQ(source->GetComponent<av::DashShadow>(), nullptr) << "only renderers are copied";
    // Both children are there, including "Spark" which has no renderer, so the copy keeps the
    // hierarchy and child 0 is still "Body".
    ASSERT_EQ(source->ChildCount(), 2);
    const auto* body = source->GetChild(0)->GetComponent<platform::engine::Renderer>();
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->SharedMaterials().size(), 1u);
    EXPECT_EQ(body->SharedMaterials()[0]->Name(), "Ghost");
    // The name is the same but the object differs, so a change to the copy's material does not
    // reach the one the component holds.
    EXPECT_NE(body->SharedMaterials()[0], shadow->material) << "a material of its own";
    EXPECT_EQ(spawn->instance->GetChild(0)->GetComponent<platform::engine::Renderer>()->SharedMaterials()[0]->Name(),
              "Body") << "the hero keeps its own look";
}

// The failed load must end in a set-up error at the scene loader that carries the full template
// path, and no entity may be built from it.
TEST(HeroSpawnTest, AHeroTemplateThatDoesNotLoadLeavesTheBattleNamingIt) {
    HeroSpawnRig rig;
    auto spawn = rig.Spawn(1, 1);
    spawn->Execute();
    rig.store->Fail(0, "no such file");
    EXPECT_FALSE(spawn->args);
    EXPECT_EQ(rig.sceneLoader.errors,
              (std::vector<std::string>{"The battle could not be set up: missing hero template "
                                        "Characters/Group_1/1/1_1_Prefab"}));
}

TEST(HeroSpawnTest, ASceneClearBeforeTheHeroIsShownStopsTheSpawn) {
    HeroSpawnRig rig;
    auto spawn = rig.Spawn(1, 1);
    spawn->Execute();
    rig.store->Deliver(0);
    // By now the entity is made and its model hidden, and what remains is the wait for the next
    // frame. Stopping the stoppable routines drops that wait, so the tick no longer reaches the
    // finish.
    rig.runner.scheduler.StopAllStoppable();
    rig.runner.Tick();
    EXPECT_EQ(spawn->finishes, 0);
}

// The hero has 2007 at level 2 and 2009 at level 1. At hero level 20 both are unlocked and give
// 0.04 and 0.02, at 19 the second is still locked, and at 11 the first is too, since it unlocks at
// 12. 2008 is not learnt and stays at 0.
TEST(HeroSpawnTest, OnlyTheLearntUnlockedBonusPassivesAddToTheStats) {
    test_support::LogCapture capture;
    auto configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    configs->MapConfig<config::HeroConfig>(R"({"passiveSkillStats": {
        "1_1_2007": {"groupId": 1, "subId": 1, "skillId": 2007, "name": "BonusItemDropRate", "unlockLevel": 12,
                     "value": [0.02, 0.04]},
        "1_1_2008": {"groupId": 1, "subId": 1, "skillId": 2008, "name": "BonusExpGain", "unlockLevel": 16,
                     "value": [0.02, 0.04]},
        "1_1_2009": {"groupId": 1, "subId": 1, "skillId": 2009, "name": "BonusSoulGain", "unlockLevel": 20,
                     "value": [0.02, 0.04]},
        "1_1_2001": {"groupId": 1, "subId": 1, "skillId": 2001, "name": "IncreaseAttack", "unlockLevel": 1,
                     "value": [5, 10]}}})");
    const struct {
        int32_t level;
        double drop, exp, soul;
    } cases[] = {{20, 0.04, 0.0, 0.02}, {19, 0.04, 0.0, 0.0}, {11, 0.0, 0.0, 0.0}};
    for (const auto& c : cases) {
        userdata::SkillEquippedData build;
        build.SetPassiveSkillLevel(2007, 2);
        build.SetPassiveSkillLevel(2009, 1);
        build.SetPassiveSkillLevel(2001, 2);
        config::EntityAbilities abilities;
        // Starting from 1.0 shows that the bonus is added to what is there: level 20 must give
        // 1.02, not 0.02.
        abilities.BonusSoulGain = 1.0;
        dungeon::AbsSpawnCharacterCmd::ApplyPassiveSkill(*configs, 1, 1, c.level, build, abilities);
        EXPECT_DOUBLE_EQ(abilities.BonusItemDropRate, c.drop) << c.level;
        EXPECT_DOUBLE_EQ(abilities.BonusExpGain, c.exp) << c.level << ": not learnt";
        EXPECT_DOUBLE_EQ(abilities.BonusSoulGain, 1.0 + c.soul) << c.level;
        EXPECT_DOUBLE_EQ(abilities.Atk, 0.0) << "the other passives act through their skills";
    }
    // Locked, unlearnt and non-bonus passives are normal input, so none of them may log an error.
    EXPECT_TRUE(capture.Errors().empty());
}

}  // namespace GAME_FILE_LOCAL
