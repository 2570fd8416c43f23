// A fighter model a modder ships (data/templates/Characters/.../_Prefab):
// the template read, then built into a scene with every component a fighter
// model may carry, as the battle builds it (skill records decoded, clips and
// skeletons read from the shipped content). A template that builds gives a
// tree of the template's shape; one that is refused adds nothing to the
// scene. A refusal is a failure naming the node, never a crash.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzCheck.h"
#include "battle/BattleComponents.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Layers.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace {

struct ShippedContent {
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets{GAME_DATA_DIR, queue};
    platform::engine::ComponentRegistry registry;

    ShippedContent() {
        platform::engine::Layers::LoadFile(GAME_DATA_DIR "/engine/layers.json");
        battle::RegisterFighterModelComponents(registry, assets);
    }
};

ShippedContent* content = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    content = new ShippedContent();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parsed = platform::engine::SceneTemplate::Parse("Characters/Group_1/1/1_1_Prefab", fuzz::AsText(data, size));
    if (!parsed.Ok()) return 0;
    const platform::engine::SceneTemplate& model = *parsed.Value();

    platform::engine::Scene scene(content->registry);
    const auto built = scene.Instantiate(model);
    content->queue.Drain();
    if (!built.Ok()) {
        fuzz::Expect(scene.RootCount() == 0, "a model that is refused adds nothing to the scene");
        return 0;
    }
    const platform::engine::SceneObject& root = *built.Value();
    fuzz::Expect(root.Name() == model.Name(), "a built model's root is named as the template's");
    fuzz::Expect(root.ChildCount() == static_cast<int>(model.Root().children.size()),
                 "a built model's root has the template's children");
    return 0;
}
