#pragma once

#include <memory>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace core {
class Entity;
class EntityWorld;
}  // namespace core

namespace devtools::preview {

class SkillPreview;

// The skill preview's scene ("SkillPreview"), before the SkillPreview on its
// object, so that its start comes first: it makes the fighter its preview
// names (the fighter's model at the origin, and a battle entity
// that carries the fighter's build arguments and character input), hands
// the preview what its set-up reads, and shows one button per active skill
// once the fighter is assembled, with a line telling the fighter's state.
// Back loads the developer scene. Without the test scenes' services it logs
// that and makes nothing.
class SkillPreviewScene final : public platform::engine::Component {
public:
    SkillPreviewScene();
    ~SkillPreviewScene() override;

    platform::engine::ObjectHandle lb_state, btn_back;
    std::vector<platform::engine::ObjectHandle> btn_skills;
    dungeon::ControlLinks links;

private:
    void Awake() override;
    void Start() override;
    void Update(float deltaTime) override;
    // The fighter's model and entity, and what the preview is supplied with.
    void MakeFighter();
    // The state line and, once the fighter is assembled, the skill buttons.
    void Show();

    SkillPreview* tool = nullptr;
    // Shared with the preview, which builds its projectiles in it.
    std::shared_ptr<core::EntityWorld> world;
    bool buttonsShown = false;
};

}  // namespace devtools::preview
