/*
 * Lets scene objects be pooled: obtaining and returning an item switch its object on and off, and
 * that state tells whether the item is free. The factory copies a definition's template, names the
 * copy and returns the item component found on it. It adds no such component itself, so the
 * template has to bring one, under the name that RegisterPoolComponents registers.
 */
#include "core/pool/GameObjectItem.h"

#include <fmt/format.h>

#include "core/Errors.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/memory/SpareNames.h"

namespace core::pool {

bool GameObjectItem::IsActive() const { return IsGone() || Owner().ActiveSelf(); }

bool GameObjectItem::IsGone() const { return !HasOwner() || Owner().IsDestroyed(); }

void GameObjectItem::OnObtain() { Owner().SetActive(true); }

void GameObjectItem::OnReturn() { Owner().SetActive(false); }

void UndoableGameObjectItem::OnReturn() {
    if (undoAction_) {
        // Cleared first: an action that fails still runs only once.
        const std::function<void()> action = std::move(undoAction_);
        // A moved-from std::function is in an unspecified state, so it is emptied explicitly. The
        // action may set a new undo action while it runs; that one waits for the next return.
        undoAction_ = nullptr;
        action();
    }
    GameObjectItem::OnReturn();
}

std::shared_ptr<Item> GameObjectItemFactory::Produce(const Definition& definition, int itemIndex) {
    // A definition of another type fails the cast and gets the same error as one without a
    // template.
    const auto* ours = dynamic_cast<const GameObjectItemDefinition*>(&definition);
    if (!ours || !ours->Template()) {
        throw ArgumentError(fmt::format("Pool's config: GameObjectItem of definition id '{0}' is not set", definition.Id()));
    }
    const platform::engine::SceneTemplate& source = *ours->Template();
    auto made = scene_.Instantiate(source, parent_);
    if (!made.Ok()) throw InvalidOperationError(made.ErrorMessage());
    platform::engine::SceneObject& copy = *made.Value();
    copy.SetName(PooledCopyName(source.Name(), itemIndex));
    auto item = copy.GetSharedComponent<GameObjectItem>();
    if (!item) {
        // The pool never receives this copy, so it is destroyed here rather than left in the
        // scene.
        platform::engine::SceneObject::Destroy(copy);
        throw InvalidOperationError(fmt::format("Template '{0}' of pool definition id '{1}' has no GameObjectItem on its root",
                                                source.Path(), definition.Id()));
    }
    return item;
}

std::string PooledCopyName(std::string_view templateName, int itemIndex) {
    // The longest 32-bit int, -2147483648, takes 11 characters. No terminator is written, so the
    // length comes from end.
    char digits[16];
    const char* const end = fmt::format_to(digits, "{}", itemIndex);
    return platform::memory::TakeNameText(templateName, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void RegisterPoolComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("GameObjectItem", [](platform::engine::SceneObject& object, const platform::engine::ComponentFields&) {
        object.AddComponent<GameObjectItem>();
    });
}

}  // namespace core::pool
