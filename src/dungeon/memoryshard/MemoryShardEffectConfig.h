#pragma once

#include <memory>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace core {
class ResourcesLoader;
}
namespace platform::engine {
class ComponentRegistry;
class SceneTemplate;
}  // namespace platform::engine
namespace platform::inject {
class InjectionBinder;
}
namespace skills {
class HackToolsForEffector;
}

namespace dungeon {

// The developers' panel for the memory shard's look: "Spawn" loads the
// shard's appear effect and piece again (the piece always afresh) and,
// once both are there, makes both at the marker, in place of the pair it
// made before; "Destroy" removes the pair. The panel's going takes the
// pair and the marker with it. A load that fails is logged.
class MemoryShardEffectConfig final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/MemoryShard/MemoryShardEffectConfig";

    struct Services {
        core::ResourcesLoader* resources = nullptr;
        skills::HackToolsForEffector* effectPaths = nullptr;
    };

    ControlLinks links;
    platform::engine::ObjectHandle btnSpawn, btnDestroy;
    // Where the pair appears.
    platform::engine::ObjectHandle deathPosition;
    std::shared_ptr<const platform::engine::SceneTemplate> appearTemplate, shardTemplate;
    platform::engine::ObjectHandle appearObject, shardObject;
    Services services;

    void SpawnEffects();
    void DestroyEffects();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Load(bool appear);
    void MakeWhenLoaded();
};

// In a developer build, opens the panel over the battle's HUD with its
// marker where the last enemy died (the shard's own start), or closes the
// open one. The binder is the battle scene's; without a battle nothing
// happens.
void ToggleMemoryShardEffectConfig(platform::inject::InjectionBinder& battleBinder);

void RegisterMemoryShardEffectConfigComponent(platform::engine::ComponentRegistry& registry);

}  // namespace dungeon
