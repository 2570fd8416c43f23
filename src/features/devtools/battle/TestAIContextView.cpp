/*
 * Runs the AI test context for as long as its scene object lives. Start picks one seed and uses it
 * for both the engine's random generator and the context, then starts the context; OnDestroy takes
 * it down again.
 */
#include "features/devtools/battle/TestAIContextView.h"

#include <fmt/format.h>

#include <exception>

#include "core/DLog.h"
#include "features/devtools/DevBattleSeed.h"
#include "features/devtools/battle/TestAIContext.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/View.h"

namespace features {

TestAIContextView::TestAIContextView() = default;
TestAIContextView::~TestAIContextView() = default;

void TestAIContextView::Start() {
    platform::inject::Context* application = platform::inject::Context::Root();
    if (application == nullptr) {
        core::DLog::LogError("The AI test scene has no application context to run under");
        return;
    }
    const auto seeds = application->Injection().TryGet<DevBattleSeed>();
    // Without a bound DevBattleSeed, or when it hands out nothing, the seed stays empty and the
    // clock's seconds are used and logged, so the run can still be traced to a number.
    const dungeon::BattleSeed seed = seeds ? seeds->Next() : dungeon::BattleSeed{};
    const int32_t battleSeed = seed ? *seed : helpers::TimeUtils::CurrentTimeInSecond();
    if (!seed) core::DLog::Log(fmt::format("The battle has no seed; the clock gives {0}", battleSeed));
    platform::engine::EngineRandom().InitState(battleSeed);
    context = std::make_unique<TestAIContext>(*application, battleSeed);
    Owner().AddComponent<platform::inject::ContextView>(*context);
    try {
        context->Start();
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The AI test scene cannot start: {0}", error.what()));
    }
}

void TestAIContextView::OnDestroy() {
    if (!context) return;
    // Removal needs the live context, so it comes before the reset that destroys it.
    platform::inject::Context::RemoveThroughRoot(*context);
    context.reset();
}

}  // namespace features
