/*
 * Gives win screens null-tolerant access to the widgets on their linked parts. The read, write and
 * layout helpers resolve the handle anew at each call through ComponentOf, so a part that has gone
 * or has no such widget turns the call into a no-op. OnClick, PlayForward and RelayoutTableAbove
 * need the object itself and do their own null check. No state is kept here between calls.
 */
#include "dungeon/ui/win/WinWidgets.h"

#include <utility>

#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/PlayTween.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Sprite.h"

namespace dungeon::win_widgets {

using platform::engine::SceneObject;

namespace {

// Null covers both a dead handle and a missing component, so callers need just one check.
template <class C>
C* ComponentOf(const platform::engine::ObjectHandle& part) {
    SceneObject* object = part.Get();
    return object ? object->GetComponent<C>() : nullptr;
}

}  // namespace

void SetText(const platform::engine::ObjectHandle& part, const std::string& text) {
    if (auto* label = ComponentOf<platform::ui::Label>(part)) label->text = text;
}

std::string TextOf(const platform::engine::ObjectHandle& part) {
    const auto* label = ComponentOf<platform::ui::Label>(part);
    return label ? label->text : std::string();
}

void SetTextColor(const platform::engine::ObjectHandle& part, platform::engine::Color color) {
    if (auto* label = ComponentOf<platform::ui::Label>(part)) label->color = color;
}

void SetSprite(const platform::engine::ObjectHandle& part, const std::string& spriteName) {
    if (auto* sprite = ComponentOf<platform::ui::Sprite>(part)) sprite->spriteName = spriteName;
}

void Relayout(const platform::engine::ObjectHandle& part) {
    if (auto* layout = ComponentOf<platform::ui::Layout>(part)) layout->Reposition();
}

void RelayoutTableAbove(const platform::engine::ObjectHandle& part) {
    SceneObject* object = part.Get();
    // The walk starts at the parent, so a table on the part itself is not touched, and it stops at
    // the first table found: tables further up keep their layout.
    for (SceneObject* above = object ? object->Parent() : nullptr; above != nullptr; above = above->Parent()) {
        if (auto* table = above->GetComponent<platform::ui::Table>()) {
            table->Reposition();
            return;
        }
    }
}

void OnClick(const platform::engine::ObjectHandle& part, std::function<void()> action) {
    SceneObject* object = part.Get();
    if (object == nullptr) return;
    // A Button takes precedence; the event listener serves only parts without one, so the action
    // is hooked in one place.
    if (auto* button = object->GetComponent<platform::ui::Button>()) {
        button->onClick.Add(std::move(action));
        return;
    }
    platform::ui::EventListener::Get(*object).onClick.Add(std::move(action));
}

void PlayForward(const platform::engine::ObjectHandle& part) {
    SceneObject* object = part.Get();
    if (object == nullptr) return;
    for (auto* tween : object->GetComponents<platform::tween::Tweener>()) {
        // The reset comes first so that a tween that has already run starts again from its
        // beginning.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    for (auto* play : object->GetComponents<platform::tween::PlayTween>()) play->Play(true);
}

}  // namespace dungeon::win_widgets
