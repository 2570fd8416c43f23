#include "features/devtools/LevelDesignTestBindingConfig.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

#include "core/DLog.h"
#include "features/devtools/LevelDesignTestSignalManager.h"
#include "platform/inject/Context.h"
#include "support/platform/inject/BindingCensus.h"

namespace GAME_FILE_LOCAL {

// The registry is one singleton shared across contexts, holding the very
// signal bound (plainly) to the scene's command; no view is bound.
TEST(LevelDesignTestBindings, TheSharedRegistryHoldsTheSignalBoundToItsCommand) {
    platform::inject::Context context(&core::DLog::LogException);
    features::LevelDesignTestBindingConfig().MapBindings(context.Injection(), context.Commands(), context.Mediation());

    // The registry first; the command binding adds its signal.
    test_support::ExpectSharedSingletonsFirst(context.Injection(), {typeid(features::LevelDesignTestSignalManager)});
    test_support::ExpectPlainCommandRows(
        context.Commands(),
        {{typeid(features::LoadTestLevelDesignSceneSignal), typeid(features::LoadTestLevelDesignSceneCmd)}});
    EXPECT_TRUE(context.Mediation().Census().empty());

    platform::inject::Context child(&core::DLog::LogException, &context);
    const auto registry = child.Injection().Get<features::LevelDesignTestSignalManager>();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(registry, context.Injection().Get<features::LevelDesignTestSignalManager>());
    EXPECT_EQ(registry->LoadTestLevelDesignSceneSignal, context.Injection().Get<features::LoadTestLevelDesignSceneSignal>());
}

}  // namespace GAME_FILE_LOCAL
