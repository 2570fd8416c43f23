/*
 * Checks that a battle scene's signal registry holds the very objects of that scene's binder,
 * apart from those of another scene or of the application. Further tests dispatch through the
 * registry with and without a listener, and build one from an empty binder to see the error. A
 * scene has to be started before its registry is fetched.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/signals/SignalManager.h"
#include "dungeon/signals/DungeonSignalManager.h"
#include "platform/Error.h"
#include "platform/inject/Context.h"
#include "support/dungeon/BattleSceneContextDouble.h"

namespace GAME_FILE_LOCAL {

using dungeon::DungeonSignalManager;
using dungeon_test::BattleSceneContextDouble;

// The application context needs a failure handler; here it drops the exception, as the context
// only supplies signals to compare with.
void IgnoreAppFailure(const std::exception&) {}

// How many members of one registry hold the same object as the binder's
// own instance of their class.
int MembersSharedWith(const DungeonSignalManager& manager, const platform::inject::InjectionBinder& binder) {
    int shared = 0;
// The member list expands this macro once per entry, adding 1 when the pointers match and 0
// otherwise. A signal added to the list is therefore counted without a change here.
#define COUNT_SHARED_MEMBER(member, signal) shared += manager.member == binder.Get<signal>() ? 1 : 0;
    DUNGEON_SIGNAL_MANAGER_MEMBERS(COUNT_SHARED_MEMBER)
#undef COUNT_SHARED_MEMBER
    return shared;
}

TEST(DungeonSignalManagerTest, ItsMembersAreTheScenesOwnInstancesAndANewSceneHasNewOnes) {
    BattleSceneContextDouble first;
    first.Start();
    const auto firstManager = first.Injection().Get<DungeonSignalManager>();
    EXPECT_EQ(first.Injection().Get<DungeonSignalManager>(), firstManager) << "one registry per scene";
    // Reaching the full count means that every member matched; a single foreign instance would
    // leave it one short.
    EXPECT_EQ(MembersSharedWith(*firstManager, first.Injection()), DungeonSignalManager::kMemberCount);

    BattleSceneContextDouble second;
    second.Start();
    const auto secondManager = second.Injection().Get<DungeonSignalManager>();
    EXPECT_EQ(MembersSharedWith(*secondManager, second.Injection()), DungeonSignalManager::kMemberCount);
    EXPECT_EQ(MembersSharedWith(*secondManager, first.Injection()), 0);
    EXPECT_NE(firstManager->ButtonSkillSignal, secondManager->ButtonSkillSignal);
}

TEST(DungeonSignalManagerTest, TheBattlesQuestSignalIsNotTheApplicationsOne) {
    // Declared before the scene, which takes its address, so it is destroyed after the scene.
    platform::inject::Context application(&IgnoreAppFailure);
    core::SignalManager applicationSignals(application.Injection());
    const auto applicationQuest = applicationSignals.Get<dungeon::UpdateFirstAnniversaryQuestProgressSignal>();

    BattleSceneContextDouble scene(&application);
    scene.Start();
    const auto battleQuest = scene.Injection().Get<DungeonSignalManager>()->UpdateFirstAnniversaryQuestProgressSignal;
    EXPECT_NE(battleQuest, applicationQuest);
    // Asked again once the scene has started, to show that the scene's own signal did not replace
    // the application's.
    EXPECT_EQ(applicationSignals.Get<dungeon::UpdateFirstAnniversaryQuestProgressSignal>(), applicationQuest);
}

TEST(DungeonSignalManagerTest, ASignalWithoutListenersOrCommandDispatchesToNothing) {
    BattleSceneContextDouble scene;
    scene.Start();
    const auto manager = scene.Injection().Get<DungeonSignalManager>();
    EXPECT_NO_THROW(manager->StopMoveJoyStickSignal->Dispatch());
    EXPECT_NO_THROW(manager->ShowBossNamePopupSignal->Dispatch("Orc King", 0.5f));
}

TEST(DungeonSignalManagerTest, PayloadsArriveInFullAndInTheirOrder) {
    BattleSceneContextDouble scene;
    scene.Start();
    const auto manager = scene.Injection().Get<DungeonSignalManager>();
    std::string name;
    float delay = 0.0f;
    manager->ShowBossNamePopupSignal->AddListener([&](std::string boss, float wait) {
        name = std::move(boss);
        delay = wait;
    });
    // The listener runs inside this call, so both values can be checked straight after it. 1.5 has
    // an exact binary form, which allows plain equality.
    manager->ShowBossNamePopupSignal->Dispatch("Orc King", 1.5f);
    EXPECT_EQ(name, "Orc King");
    EXPECT_EQ(delay, 1.5f);
}

TEST(DungeonSignalManagerTest, ARegistryFromABinderWithoutTheSignalsNamesTheFirstMissing) {
    platform::inject::InjectionBinder empty;
    try {
        DungeonSignalManager manager(empty);
        // Reached only if the constructor did not throw.
        FAIL() << "made from a binder without signals";
    } catch (const platform::Error& error) {
        // The expected name depends on which signal the registry looks up first, so a change to
        // that order changes this text too.
        EXPECT_NE(std::string(error.what()).find("ClickButtonSkillSignal"), std::string::npos) << error.what();
    }
}

}  // namespace GAME_FILE_LOCAL
