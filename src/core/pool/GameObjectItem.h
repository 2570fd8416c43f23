#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/pool/Definition.h"
#include "core/pool/Item.h"
#include "core/pool/ItemFactory.h"
#include "platform/engine/scene/Component.h"

namespace platform::engine {
class ComponentRegistry;
class Scene;
class SceneObject;
class SceneTemplate;
}  // namespace platform::engine

namespace core::pool {

// The pooled-item component of a scene object.
class GameObjectItem : public platform::engine::Component, public Item {
public:
    // True while the object is active. An item whose object was destroyed
    // also counts as active, so the pool never hands it out again (it would
    // activate an object that is gone) and makes a fresh copy instead.
    // Derived items may keep their own flag instead.
    bool IsActive() const override;
    // Whether the object has been destroyed (or the item never had one).
    bool IsGone() const;
    // Activates the object.
    void OnObtain() override;
    // Deactivates the object.
    void OnReturn() override;
};

// A pooled item whose object may take on something during one life (a flip,
// a move) that is undone when it goes back: the action set last runs once,
// at the next return, before the object is deactivated.
class UndoableGameObjectItem : public GameObjectItem {
public:
    // Replaces the pending undo action; an empty action clears it.
    void SetUndoAction(std::function<void()> action) { undoAction_ = std::move(action); }
    bool HasUndoAction() const { return static_cast<bool>(undoAction_); }

    // Runs the pending undo action and forgets it, then deactivates.
    void OnReturn() override;

private:
    std::function<void()> undoAction_;
};

// One pooled kind: its id, its initial size, whether the pool may grow past
// it, and the template copies are made from. Templates are assets here, not
// live objects, so Object() has no item to give and answers null; the
// factory reads Template().
class GameObjectItemDefinition final : public Definition {
public:
    GameObjectItemDefinition(int id, int size, bool expandable,
                             std::shared_ptr<const platform::engine::SceneTemplate> gameObjectItem)
        : id_(id), size_(size), expandable_(expandable), template_(std::move(gameObjectItem)) {}

    int Id() const override { return id_; }
    int Size() const override { return size_; }
    bool Expandable() const override { return expandable_; }
    Item* Object() const override { return nullptr; }

    const std::shared_ptr<const platform::engine::SceneTemplate>& Template() const { return template_; }

private:
    int id_;
    int size_;
    bool expandable_;
    // The pooled objects' template, shared with whoever loaded it.
    std::shared_ptr<const platform::engine::SceneTemplate> template_;
};

// Makes pooled objects by instantiating a definition's template in a scene,
// under a parent (or as a root), named after the template with the item
// index appended ("FxHit" and 3 make "FxHit3").
class GameObjectItemFactory : public ItemFactory {
public:
    // Both must outlive the factory.
    explicit GameObjectItemFactory(platform::engine::Scene& scene, platform::engine::SceneObject* parent = nullptr)
        : scene_(scene), parent_(parent) {}

    // Throws ArgumentError "Pool's config: GameObjectItem of definition id
    // '{0}' is not set" for a definition without a template,
    // InvalidOperationError when the template cannot be instantiated or its
    // root has no GameObjectItem (the copy is destroyed then).
    std::shared_ptr<Item> Produce(const Definition& definition, int itemIndex) override;

private:
    platform::engine::Scene& scene_;
    platform::engine::SceneObject* parent_;
};

// The name of a pooled copy: the template's name with the item index
// appended ("FxHit" and 3 make "FxHit3"), in a handed-back text's room when
// it is too long to fit in the string itself.
std::string PooledCopyName(std::string_view templateName, int itemIndex);

// The names some callers use for the same three types.
using SceneObjectItem = GameObjectItem;
using SceneObjectItemDefinition = GameObjectItemDefinition;
using SceneObjectItemFactory = GameObjectItemFactory;

// Registers the components of this folder that templates may name:
// "GameObjectItem" (no fields).
void RegisterPoolComponents(platform::engine::ComponentRegistry& registry);

}  // namespace core::pool
