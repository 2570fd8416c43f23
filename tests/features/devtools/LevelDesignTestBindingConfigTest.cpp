#include "features/devtools/LevelDesignTestBindingConfig.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

#include "core/DLog.h"
#include "features/devtools/LevelDesignTestSignalManager.h"
#include "platform/inject/Context.h"

namespace GAME_FILE_LOCAL {

using platform::inject::BindingKind;

// The registry is one singleton shared across contexts, holding the very
// signal bound (plainly) to the scene's command; no view is bound.
TEST(LevelDesignTestBindings, TheSharedRegistryHoldsTheSignalBoundToItsCommand) {
    platform::inject::Context context(&core::DLog::LogException);
    features::LevelDesignTestBindingConfig().MapBindings(context.Injection(), context.Commands(), context.Mediation());

    const auto injections = context.Injection().Census();
    // The registry first; the command binding adds its signal.
    ASSERT_GE(injections.size(), 1u);
    EXPECT_EQ(injections[0].type, std::type_index(typeid(features::LevelDesignTestSignalManager)));
    EXPECT_EQ(injections[0].kind, BindingKind::Singleton);
    EXPECT_TRUE(injections[0].crossContext);
    const auto commands = context.Commands().Census();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].signal, std::type_index(typeid(features::LoadTestLevelDesignSceneSignal)));
    EXPECT_EQ(commands[0].commands, std::vector<std::type_index>{typeid(features::LoadTestLevelDesignSceneCmd)});
    EXPECT_FALSE(commands[0].inSequence);
    EXPECT_FALSE(commands[0].once);
    EXPECT_TRUE(context.Mediation().Census().empty());

    platform::inject::Context child(&core::DLog::LogException, &context);
    const auto registry = child.Injection().Get<features::LevelDesignTestSignalManager>();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(registry, context.Injection().Get<features::LevelDesignTestSignalManager>());
    EXPECT_EQ(registry->LoadTestLevelDesignSceneSignal, context.Injection().Get<features::LoadTestLevelDesignSceneSignal>());
}

}  // namespace GAME_FILE_LOCAL
