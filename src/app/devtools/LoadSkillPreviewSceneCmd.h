#pragma once

#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}

namespace app {

// Bound to LoadSkillPreviewSceneSignal: registers the test scenes' services
// and loads the skill preview's scene ("SkillPreview") as a plain scene,
// without a loading screen.
class LoadSkillPreviewSceneCmd final : public platform::inject::Command<> {
public:
    static constexpr const char* kSceneName = "SkillPreview";

    explicit LoadSkillPreviewSceneCmd(const platform::inject::InjectionBinder& injector);

    void Execute() override;

private:
    platform::inject::InjectionBinder* application_;
};

}  // namespace app
