/*
 * Keeps reusable copies of the HUD templates, handing them out and taking them back during a
 * battle. The constructor gives a template an id, and the template's address leads Obtain to that
 * id and so to the pool, which is given the factory for making new copies. The pool item on a copy
 * later tells Return that the object belongs to the pool. Templates outside the table are
 * instantiated directly.
 */
#include "dungeon/ui/hud/HUDPool.h"

#include <fmt/format.h>

#include "core/pool/Config.h"
#include "platform/Error.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace dungeon {

void HUDPoolItem::OnObtain() {
    GameObjectItem::OnObtain();
    isActive = true;
}

void HUDPoolItem::OnReturn() {
    GameObjectItem::OnReturn();
    isActive = false;
}

// Copies a template under the HUD root and gives the copy its pool item
// when the template carries none.
class HUDPool::Factory final : public core::pool::ItemFactory {
public:
    Factory(platform::engine::Scene& scene, platform::engine::SceneObject* root) : scene(scene), root(root) {}

    std::shared_ptr<core::pool::Item> Produce(const core::pool::Definition& definition, int itemIndex) override {
        // The cast is unchecked; it holds because the constructor registers only
        // GameObjectItemDefinition objects.
        const auto& source = *static_cast<const core::pool::GameObjectItemDefinition&>(definition).Template();
        auto made = scene.Instantiate(source, root);
        if (!made.Ok()) throw platform::Error(made.ErrorMessage());
        platform::engine::SceneObject& copy = *made.Value();
        copy.SetName(core::pool::PooledCopyName(source.Name(), itemIndex));
        if (copy.GetComponent<HUDPoolItem>() == nullptr) copy.AddComponent<HUDPoolItem>();
        return copy.GetSharedComponent<HUDPoolItem>();
    }

private:
    platform::engine::Scene& scene;
    platform::engine::SceneObject* root;
};

HUDPool::HUDPool(platform::engine::Scene& scene, platform::engine::SceneObject* root,
                 std::vector<std::shared_ptr<const platform::engine::SceneTemplate>> templates)
    : scene(scene), root(root), templates(std::move(templates)), factory(std::make_unique<Factory>(scene, root)) {
    core::pool::Config config;
    int nextId = 1;
    // Reads the member, since the parameter of the same name has been moved from. The map's raw
    // addresses stay valid because the member vector keeps the templates alive.
    for (const auto& sceneTemplate : this->templates) {
        definitionIds[sceneTemplate.get()] = nextId;
        config.AddDefinition(std::make_unique<core::pool::GameObjectItemDefinition>(nextId, 1, true, sceneTemplate));
        ++nextId;
    }
    pool = std::make_unique<core::pool::Pool>(std::move(config));
}

// Defined here because unique_ptr needs the full Factory type to delete it, and the header only
// declares that class.
HUDPool::~HUDPool() = default;

// Items go back only after all have been obtained; returning each at once could let the pool give
// the same one out again. With 3 templates and a count of 5, 15 items are in use before the first
// is returned.
void HUDPool::Warmup(int count) {
    std::vector<HUDPoolItem*> made;
    for (const auto& sceneTemplate : templates) {
        const int id = definitionIds.at(sceneTemplate.get());
        for (int i = 0; i < count; ++i) made.push_back(pool->Obtain<HUDPoolItem>(id, factory.get()));
    }
    for (HUDPoolItem* item : made) pool->Return(item);
}

platform::engine::SceneObject& HUDPool::Obtain(const platform::engine::SceneTemplate& sceneTemplate) {
    const platform::memory::TextReserve::Lending lending(texts);
    // The lookup is by address, so an equal template held in another object counts as unknown.
    const auto known = definitionIds.find(&sceneTemplate);
    if (known == definitionIds.end()) {
        auto made = scene.Instantiate(sceneTemplate, root);
        if (!made.Ok()) throw platform::Error(made.ErrorMessage());
        return *made.Value();
    }
    return pool->Obtain<HUDPoolItem>(known->second, factory.get())->Owner();
}

void HUDPool::Return(platform::engine::SceneObject& object) {
    if (auto* item = object.GetComponent<HUDPoolItem>()) {
        pool->Return(item);
        return;
    }
    platform::engine::SceneObject::Destroy(object);
}

}  // namespace dungeon
