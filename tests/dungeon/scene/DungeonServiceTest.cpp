/*
 * Tests the blackboard of one battle: typed pointers stored under string keys, separate for each
 * service, and forgotten together on clearing. Reads name the pointer type they expect, and the
 * tests cover a key never set, a wrong type and a key that merely looks alike. The tests with a
 * scene use the service the scene made, whose injection binder entry is already filled.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/Errors.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DungeonSignalManager.h"
#include "support/dungeon/BattleSceneContextDouble.h"

namespace GAME_FILE_LOCAL {

using dungeon::DungeonService;
using dungeon_test::BattleSceneContextDouble;
using Keys = battle::DungeonBlackBoardName;

// Every key of the battle's blackboard.
const std::vector<std::string_view>& AllKeys() {
    // Built once and returned by reference. A key added to the blackboard has to be added here
    // too, or the clearing test will not cover it.
    static const std::vector<std::string_view> keys = {
        Keys::ENTITY_WORLD, Keys::MAIN_CHARACTER, Keys::ENTITY_TEMPLATE, Keys::ENTITY_CAMERA, Keys::ROUTINE_RUNNER,
        Keys::DUNGEON_CACHE_CONFIG, Keys::DUNGEON_SIGNAL_MANAGER, Keys::HUD_CONFIG_INSCENE, Keys::DUNGEON_MONITOR,
        Keys::DUNGEON_RESOURCE_COLLECTED, Keys::SKILL_ASSET_POOL, Keys::SKILL_MONSTER_SPAWNER,
        Keys::DUNGEON_DATA_MANAGER, Keys::SKILL_COOLDOWN_MANAGER, Keys::DUNGEON_OBSERVER_MANAGER, Keys::GIZMOS,
        Keys::VFX_POOL, Keys::MONSTER_ASSET_POOL, Keys::HUD_ASSET_POOL, Keys::DUNGEON_EQUIPMENT_OBTAINED_NOTIFY_CACHE,
        Keys::HELL_MODE_LOGIC, Keys::INPUT_MAPPING_DATA, Keys::RAID_BATTLE_DATA, Keys::RAID_BATTLE_LOGIC,
        DungeonService::INJECTION_BINDER};
    return keys;
}

// A type of the test's own whose address is what counts; the blackboard only has to give back the
// same pointer.
struct StoredThing {
    int id = 0;
};

// Reads each key as a StoredThing pointer. A key holding another type would make the read throw,
// so this suits a service that is empty or holds nothing else.
std::vector<std::string_view> KeysHoldingSomething(const DungeonService& service) {
    std::vector<std::string_view> held;
    for (const auto key : AllKeys())
        if (service.GetEntry<StoredThing*>(key) != nullptr) held.push_back(key);
    return held;
}

TEST(DungeonServiceTest, ABattlesBlackboardStartsEmptyAndIsItsOwn) {
    DungeonService first;
    DungeonService second;
    EXPECT_TRUE(KeysHoldingSomething(first).empty());
    StoredThing hero{7};
    first.SetEntry(Keys::MAIN_CHARACTER, &hero);
    EXPECT_EQ(first.GetEntry<StoredThing*>(Keys::MAIN_CHARACTER), &hero);
    EXPECT_EQ(second.GetEntry<StoredThing*>(Keys::MAIN_CHARACTER), nullptr) << "two battles share nothing";
}

TEST(DungeonServiceTest, TheHeroIsUnderTheSingleLetterMAlone) {
    DungeonService service;
    StoredThing hero{1};
    service.SetEntry(Keys::MAIN_CHARACTER, &hero);
    EXPECT_EQ(Keys::MAIN_CHARACTER, "m");
    // Near misses: another case, a trailing space, longer names and the empty key. Each reads as
    // null, so keys are matched whole and a missing key is no error.
    for (const char* other : {"M", "main", "m ", "mainCharacter", ""})
        EXPECT_EQ(service.GetEntry<StoredThing*>(other), nullptr) << '"' << other << '"';
}

TEST(DungeonServiceTest, AReadAsTheWrongTypeThrows) {
    DungeonService service;
    StoredThing world{2};
    service.SetEntry(Keys::ENTITY_WORLD, &world);
    EXPECT_THROW(service.GetEntry<int*>(Keys::ENTITY_WORLD), core::InvalidCastError);
    // Adding const makes it another type, so a reader has to name exactly the pointer type that
    // was stored.
    EXPECT_THROW(service.GetEntry<const StoredThing*>(Keys::ENTITY_WORLD), core::InvalidCastError);
}

TEST(DungeonServiceTest, ClearingForgetsEveryKeyTheInjectionBinderIncluded) {
    BattleSceneContextDouble scene;
    scene.Start();
    DungeonService& service = *scene.service;
    EXPECT_EQ(service.GetInjectionBinder(), &scene.Injection());
    EXPECT_EQ(service.GetEntry<StoredThing*>(Keys::DUNGEON_RESOURCE_COLLECTED), nullptr);

    // Sized once and never grown, because the blackboard is given pointers to its elements.
    std::vector<StoredThing> things(AllKeys().size());
    // The binder's key is skipped so that the scene's real entry is still there for Clear to
    // remove.
    for (std::size_t i = 0; i < things.size(); ++i)
        if (AllKeys()[i] != DungeonService::INJECTION_BINDER) service.SetEntry(AllKeys()[i], &things[i]);
    service.Clear();
    EXPECT_TRUE(KeysHoldingSomething(service).empty());
    EXPECT_EQ(service.GetInjectionBinder(), nullptr);
}

TEST(DungeonServiceTest, TheBattlesCommandsTakeItAsTheirBlackboard) {
    BattleSceneContextDouble scene;
    scene.Start();
    // The service is bound under its base type as well. The raw pointers are compared to show that
    // both lead to one object, so what one command stores another can read.
    EXPECT_EQ(scene.Injection().Get<core::BlackBoard>().get(), scene.service.get());
    EXPECT_EQ(scene.Injection().Get<DungeonService>(), scene.service);
}

}  // namespace GAME_FILE_LOCAL
