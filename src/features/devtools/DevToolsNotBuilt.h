#pragma once

#include <string_view>

#include "features/devtools/DevToolsSignals.h"
#include "ui/notices/NotBuilt.h"

// What the application's context binds for this part of the game before it
// is built: signals without their payloads yet, commands that say they are
// not built, views without behaviour, mediators and feature bindings that do
// nothing. Each goes when its part is built.
namespace features {

class LoadTestAISceneCmd final : public ui::NotBuiltCommand<LoadTestAISceneCmd, features::LoadTestAISceneSignal> {
public:
    static constexpr std::string_view kClassName = "LoadTestAISceneCmd";
};

class LoadTestAIPrepareSceneCmd final : public ui::NotBuiltCommand<LoadTestAIPrepareSceneCmd, features::LoadTestAIPrepareSceneSignal> {
public:
    static constexpr std::string_view kClassName = "LoadTestAIPrepareSceneCmd";
};

}  // namespace features
