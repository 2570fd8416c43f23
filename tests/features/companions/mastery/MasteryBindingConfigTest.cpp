#include "features/companions/mastery/MasteryBindingConfig.h"

#include <gtest/gtest.h>

#include "core/DLog.h"
#include "features/companions/mastery/MasteryCommands.h"
#include "features/companions/mastery/MasterySignals.h"
#include "platform/inject/Context.h"
#include "support/platform/inject/BindingCensus.h"

namespace GAME_FILE_LOCAL {

using namespace features;

class MasteryBindings : public testing::Test {
protected:
    MasteryBindings() { MasteryBindingConfig().MapBindings(context.Injection(), context.Commands(), context.Mediation()); }
    platform::inject::Context context{&core::DLog::LogException};
};

TEST_F(MasteryBindings, TheNotificationsAreSharedSingletonsThenEveryRequestRunsItsCommand) {
    test_support::ExpectSharedSingletonsFirst(
        context.Injection(), {typeid(OnTrainMasterySuccessSignal), typeid(OnTrainAllMasterySuccessSignal),
                              typeid(OnAddMaterialToTrainMasterySignal), typeid(OnRemoveMaterialToTrainMasterySignal)});
    test_support::ExpectPlainCommandRows(context.Commands(),
                                         {
                                             {typeid(TrainMasterySignal), typeid(TrainMasteryCmd)},
                                             {typeid(TrainAllMasterySignal), typeid(TrainAllMasteryCmd)},
                                             {typeid(AddMaterialToTrainMasterySignal), typeid(AddMaterialToTrainMasteryCmd)},
                                             {typeid(RemoveMaterialToTrainMasterySignal), typeid(RemoveMaterialToTrainMasteryCmd)},
                                         });
}

}  // namespace GAME_FILE_LOCAL
