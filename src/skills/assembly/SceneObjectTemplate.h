#pragma once

#include <memory>
#include <string>
#include <utility>

#include "skills/engine/EngineTypes.h"

namespace platform::engine {
class SceneTemplate;
}

namespace skills {

// An effect template as skills carry it: the loaded scene template and the
// path it was loaded from, under which the effect pool files its instances.
class SceneObjectTemplate final : public ObjectTemplate {
public:
    SceneObjectTemplate(std::string path, std::shared_ptr<const platform::engine::SceneTemplate> sceneTemplate)
        : path(std::move(path)), sceneTemplate(std::move(sceneTemplate)) {}

    const std::string& Path() const { return path; }
    const platform::engine::SceneTemplate& Template() const { return *sceneTemplate; }
    const std::shared_ptr<const platform::engine::SceneTemplate>& SharedTemplate() const { return sceneTemplate; }

private:
    std::string path;
    // Shared: a loaded template serves every frame and pool that uses it.
    std::shared_ptr<const platform::engine::SceneTemplate> sceneTemplate;
};

}  // namespace skills
