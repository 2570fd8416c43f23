#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "services/state/DisplayCharacterInfo.h"

namespace config {
class ConfigManager;
}
namespace platform::engine {
class ComponentRegistry;
class SceneObject;
}  // namespace platform::engine
namespace ui {
class LoadModelLogic;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

// The selection's preview of a hero not owned: its demo data's equipment
// bundles, one of them picked at random (remembered for the trial), each
// random-equipment reward the random-equipment table knows generated with
// the group's equipment rules and shown in its slot. A piece that cannot be
// made is logged and its slot stays bare.
class GenerateDefaultCharacterInfo {
public:
    // No bundle picked yet.
    static constexpr int32_t kNoBundle = std::numeric_limits<int32_t>::min();

    static app::DisplayCharacterInfo Generate(int32_t groupId, int32_t subId, config::ConfigManager& configs);
    // The bundle the last preview showed, for the whole process.
    static int32_t SelectedSetItemId() { return selectedSetItemId; }

private:
    static inline int32_t selectedSetItemId = kNoBundle;
};

// The hero preview of the selection screen, in its root container (drawn
// in the screen's own tree, at the container's scale): an owned hero wears
// its equipment with its pet beside it, a hero not owned the default look.
// The model stands at (0, 0, 10) and starts with "Victory" for a hero just
// created, "Idle_Relax" otherwise.
class CharacterModelView final : public platform::inject::View {
public:
    static constexpr const char* kVictory = "Victory";
    static constexpr const char* kIdleRelax = "Idle_Relax";

    using Loaded = std::function<void(platform::engine::SceneObject& model)>;

    platform::engine::ObjectHandle root;
    dungeon::ControlLinks links;

    void UpdateModel(userdata::MainCharacterData& hero, bool isNewCharCreate);
    void UpdateModel(int32_t groupId, int32_t subId, const app::DisplayCharacterInfo& look, bool isNewCharCreate,
                     Loaded callback);

    // The preview shown, null before it loaded.
    platform::engine::SceneObject* Model() const { return model.Get(); }
    const char* StartAnimation() const { return startAnimation; }

private:
    void OnViewAwake() override;
    void Clear();
    void Place(platform::engine::SceneObject& loaded, bool isNewCharCreate);

    std::shared_ptr<ui::LoadModelLogic> logic;
    platform::engine::ObjectHandle model;
    const char* startAnimation = nullptr;
};

void RegisterCharacterModelComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
