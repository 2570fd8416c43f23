#pragma once

#include <string>

#include "config/economy/roster/CharacterSelectionUtils.h"
#include "config/enums/ScenarioDifficulty.h"
#include "core/signals/Signal.h"
#include "features/devtools/battle/TestAIInMode.h"

// The developer scenes' load signals.
namespace features {

// The AI test's battle: the variant, the adventure difficulty and the hero.
struct LoadTestAISceneSignal : core::Signal<TestAIInMode, config::ScenarioDifficulty, config::CharacterCode> {};

// The standalone AI test scene ("TestAI") with such a battle recorded.
struct LoadTestAIStandaloneSceneSignal
    : core::Signal<TestAIInMode, config::ScenarioDifficulty, config::CharacterCode> {};

struct LoadTestDungeonSceneSignal : core::Signal<> {};

struct LoadTestAIPrepareSceneSignal : core::Signal<> {};

// The skill preview's scene ("SkillPreview").
struct LoadSkillPreviewSceneSignal : core::Signal<> {};

// A developer scene of small test behaviours, by its name ("TestMovement",
// "TestCloud").
struct LoadTestBehaviourSceneSignal : core::Signal<std::string> {};

}  // namespace features
