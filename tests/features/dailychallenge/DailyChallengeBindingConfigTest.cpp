/*
 * Checks the wiring of the daily challenge feature: which signals exist as shared objects, which
 * command answers each signal, and that the signal registry hands out those same objects. The
 * fixture applies the binding config once to an empty context for each test. The tests then read
 * the injection, command and mediation binders back without dispatching anything.
 */
#include "features/dailychallenge/DailyChallengeBindingConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <vector>

#include "core/DLog.h"
#include "features/dailychallenge/CheckEnterDailyChallengeOfflineCmd.h"
#include "features/dailychallenge/screens/ChallengeResults.h"
#include "features/dailychallenge/screens/ChallengeSelectBuffPopup.h"
#include "features/dailychallenge/screens/DailyChallengePopup.h"
#include "features/dailychallenge/EnterDailyChallengeCmd.h"
#include "features/dailychallenge/battle/SelectChallengeBuffCmd.h"
#include "features/dailychallenge/DailyChallengeSignalManager.h"
#include "platform/inject/Context.h"
#include "support/platform/inject/BindingCensus.h"

namespace GAME_FILE_LOCAL {

// The context is a member, so it is fully built before the constructor body maps the bindings into
// its three binders. It has no parent, so what the tests find in it comes from this config or from
// the context itself.
class DailyChallengeBindings : public testing::Test {
protected:
    DailyChallengeBindings() {
        features::DailyChallengeBindingConfig().MapBindings(context.Injection(), context.Commands(),
                                                            context.Mediation());
    }
    platform::inject::Context context{&core::DLog::LogException};
};

TEST_F(DailyChallengeBindings, TheRegistryAndTheBuffSignalAreSharedSingletonsAndNoViewIsBound) {
    // Two of these, the buff completion signal and the test scene signal, have no command and so
    // no row in the command test; this is where their binding is checked.
    test_support::ExpectSharedSingletonsFirst(context.Injection(),
                                              {typeid(features::DailyChallengeSignalManager),
                                               typeid(dungeon::OnSelectChallengeBuffCompletedSignal),
                                               typeid(features::LoadTestDailyChallengeSceneSignal)});
    // An empty census means that no view is tied to a mediator by this config.
    EXPECT_TRUE(context.Mediation().Census().empty());
}

TEST_F(DailyChallengeBindings, EverySignalIsBoundToItsCommandPlainlyInOrder) {
    // Each row pairs a signal with its command, in the order expected of the binder. A binding
    // added to or moved in the config has to be mirrored here.
    const std::vector<std::pair<std::type_index, std::type_index>> rows = {
        {typeid(features::EnterDailyChallengeSignal), typeid(features::EnterDailyChallengeCmd)},
        {typeid(features::SelectChallengeBuffSignal), typeid(features::SelectChallengeBuffCmd)},
        {typeid(features::CheckEnterDailyChallengeOfflineSignal), typeid(features::CheckEnterDailyChallengeOfflineCmd)},
        {typeid(features::UpdateChallengeResultSignal), typeid(features::UpdateChallengeResultCmd)},
        {typeid(features::ShowChallengeSelectBuffPopupSignal), typeid(features::ShowChallengeSelectBuffPopupCmd)},
        {typeid(dungeon::ShowDailyChallengePopupSignal), typeid(features::ShowDailyChallengePopupCmd)},
    };
    test_support::ExpectPlainCommandRows(context.Commands(), rows);
}

// The registry holds the very signals the commands are bound to, also as a
// child context sees them.
TEST_F(DailyChallengeBindings, TheRegistryHoldsTheBoundSignalsSeenFromAChildContextToo) {
    // The child gets the fixture's context as its parent and has no bindings of its own, so
    // whatever it returns must come from the parent. As a local it is destroyed before that
    // parent.
    platform::inject::Context child(&core::DLog::LogException, &context);
    const auto manager = child.Injection().Get<features::DailyChallengeSignalManager>();
    ASSERT_NE(manager, nullptr);
    // The child must return the parent's registry itself and not build a second one.
    EXPECT_EQ(manager, context.Injection().Get<features::DailyChallengeSignalManager>());
    const auto& binder = context.Injection();
    // These compare identity, not type. A registry holding another instance of a signal would send
    // to an object that no command is bound to, and the dispatch would go unanswered. Some signals
    // are fetched through the child and some through the parent, so both routes must lead to the
    // same object.
    EXPECT_EQ(manager->EnterDailyChallengeSignal, binder.Get<features::EnterDailyChallengeSignal>());
    EXPECT_EQ(manager->SelectChallengeBuffSignal, binder.Get<features::SelectChallengeBuffSignal>());
    EXPECT_EQ(manager->OnSelectChallengeBuffCompletedSignal,
              child.Injection().Get<dungeon::OnSelectChallengeBuffCompletedSignal>());
    EXPECT_EQ(manager->CheckEnterDailyChallengeOfflineSignal,
              binder.Get<features::CheckEnterDailyChallengeOfflineSignal>());
    EXPECT_EQ(manager->UpdateChallengeResultSignal, binder.Get<features::UpdateChallengeResultSignal>());
    EXPECT_EQ(manager->ShowChallengeSelectBuffPopupSignal, binder.Get<features::ShowChallengeSelectBuffPopupSignal>());
    EXPECT_EQ(manager->ShowDailyChallengePopupSignal, child.Injection().Get<dungeon::ShowDailyChallengePopupSignal>());
    EXPECT_EQ(manager->LoadTestDailyChallengeSceneSignal, binder.Get<features::LoadTestDailyChallengeSceneSignal>());
}

}  // namespace GAME_FILE_LOCAL
