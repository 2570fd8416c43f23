#pragma once

#include <memory>

#include "skills/engine/EngineTypes.h"

namespace platform::engine {
class SceneTemplate;
}

namespace skills {

// A preloaded scene template as the skill engine carries it in its frames;
// the fighter's environment instantiates the template it holds.
class SkillObjectTemplate final : public ObjectTemplate {
public:
    explicit SkillObjectTemplate(std::shared_ptr<const platform::engine::SceneTemplate> sceneTemplate)
        : sceneTemplate(std::move(sceneTemplate)) {}

    const std::shared_ptr<const platform::engine::SceneTemplate>& Template() const { return sceneTemplate; }

private:
    std::shared_ptr<const platform::engine::SceneTemplate> sceneTemplate;
};

}  // namespace skills
