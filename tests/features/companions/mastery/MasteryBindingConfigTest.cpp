/*
 * Checks the wiring of the mastery feature by reading the binding tables, without dispatching a
 * signal or opening a popup. One call to MapBindings fills the injection, command and mediation
 * binders of a fresh context, and each binder is then compared with its expected rows.
 */
#include "features/companions/mastery/MasteryBindingConfig.h"

#include <gtest/gtest.h>

#include "core/DLog.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "features/companions/mastery/MasteryCommands.h"
#include "features/companions/mastery/MasteryPopup.h"
#include "features/companions/mastery/MasterySignals.h"
#include "features/companions/mastery/TrainMasterySuccessPopup.h"
#include "platform/inject/Context.h"
#include "support/platform/inject/BindingCensus.h"

namespace GAME_FILE_LOCAL {

using namespace features;

class MasteryBindings : public testing::Test {
protected:
    // The context is a member, so it is fully built before this body runs, although it is declared
    // below. Each test gets its own, and no row can come from another test.
    MasteryBindings() { MasteryBindingConfig().MapBindings(context.Injection(), context.Commands(), context.Mediation()); }
    platform::inject::Context context{&core::DLog::LogException};
};

TEST_F(MasteryBindings, TheNotificationsAreSharedSingletonsThenEveryRequestRunsItsCommandAndTheScreenHasItsMediator) {
    // These signals only notify and have no command here, so they are expected as shared
    // instances: the sender and the listeners must meet on the same object.
    test_support::ExpectSharedSingletonsFirst(
        context.Injection(), {typeid(OnTrainMasterySuccessSignal), typeid(OnTrainAllMasterySuccessSignal),
                              typeid(SelectMasteryToTrainSignal), typeid(HideTrainMasteryContainerSignal),
                              typeid(OnAddMaterialToTrainMasterySignal), typeid(OnRemoveMaterialToTrainMasterySignal)});
    // Each request signal is paired with the command that answers it. A new request in the
    // configuration needs its row here.
    test_support::ExpectPlainCommandRows(context.Commands(),
                                         {
                                             {typeid(dungeon::ShowMasteryPopupSignal), typeid(ShowMasteryPopupCmd)},
                                             {typeid(TrainMasterySignal), typeid(TrainMasteryCmd)},
                                             {typeid(TrainAllMasterySignal), typeid(TrainAllMasteryCmd)},
                                             {typeid(AddMaterialToTrainMasterySignal), typeid(AddMaterialToTrainMasteryCmd)},
                                             {typeid(RemoveMaterialToTrainMasterySignal), typeid(RemoveMaterialToTrainMasteryCmd)},
                                             {typeid(ShowTrainMasterySuccessPopupSignal),
                                              typeid(ShowTrainMasterySuccessPopupCmd)},
                                         });
    test_support::ExpectMediationRows(context.Mediation(), {{typeid(MasteryPopup), typeid(MasteryPopupMediator)}});
}

}  // namespace GAME_FILE_LOCAL
