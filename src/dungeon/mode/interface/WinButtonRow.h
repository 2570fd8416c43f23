#pragma once

#include <string>

namespace core {
class ResourcesLoader;
}
namespace platform::engine {
class Scene;
class SceneObject;
}  // namespace platform::engine

namespace dungeon {

// A mode's button row on the win popup: made once from its template under
// the popup's parent, then shown and hidden. The loader and scene must
// outlive the row.
class WinButtonRow {
public:
    // Null throws "{0} is null".
    WinButtonRow(std::string templatePath, core::ResourcesLoader* resources, platform::engine::Scene* scene);

    // Makes the row under the parent, on the parent's layer. Throws when the
    // template is missing.
    void Instantiate(platform::engine::SceneObject& parent);
    // The row's buttons, as its container allows them; the whole row when
    // it has no container. Nothing before Instantiate.
    void SetActive(bool active);

private:
    std::string templatePath_;
    core::ResourcesLoader* resources_;
    platform::engine::Scene* scene_;
    platform::engine::SceneObject* row_ = nullptr;
};

}  // namespace dungeon
