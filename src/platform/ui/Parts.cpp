/*
 * Small operations on interface parts held by handle. Each looks up the object or component it
 * needs at the time of the call and does nothing when there is none, so callers need not check
 * whether a part is there.
 */
#include "platform/ui/Parts.h"

#include <utility>

#include "platform/memory/ThreadSpares.h"
#include "platform/tween/PlayTween.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace platform::ui::parts {

using engine::ObjectHandle;
using engine::SceneObject;

Widget* WidgetOf(const ObjectHandle& part) { return ComponentOf<Widget>(part); }

void SetShown(const ObjectHandle& part, bool shown) {
    if (SceneObject* object = part.Get()) object->SetActive(shown);
}

void SetText(const ObjectHandle& part, const std::string& text) {
    if (auto* label = ComponentOf<Label>(part)) memory::AssignInSpareRoom(label->text, text);
}

// An empty result can mean an empty label as well as no label at all.
std::string TextOf(const ObjectHandle& part) {
    const auto* label = ComponentOf<Label>(part);
    return label ? label->text : std::string();
}

void SetTextColor(const ObjectHandle& part, engine::Color color) {
    if (auto* label = ComponentOf<Label>(part)) label->color = color;
}

void SetSprite(const ObjectHandle& part, const std::string& spriteName) {
    if (auto* sprite = ComponentOf<Sprite>(part)) sprite->ChangeSprite(spriteName);
}

// Places the children before returning, without waiting for the late update.
void Relayout(const ObjectHandle& part) {
    if (auto* layout = ComponentOf<Layout>(part)) layout->Reposition();
}

// The climb starts at the parent, so a table on the part itself is not used, and it ends at the
// nearest table; tables farther up are not laid out again.
void RelayoutTableAbove(const ObjectHandle& part) {
    SceneObject* object = part.Get();
    for (SceneObject* above = object ? object->Parent() : nullptr; above != nullptr; above = above->Parent()) {
        if (auto* table = above->GetComponent<Table>()) {
            table->Reposition();
            return;
        }
    }
}

// The action goes to the button when the object has one and to its event listener otherwise, never
// to both.
void OnClick(const ObjectHandle& part, std::function<void()> action) {
    SceneObject* object = part.Get();
    if (object == nullptr) return;
    if (auto* button = object->GetComponent<Button>()) {
        button->onClick.Add(std::move(action));
        return;
    }
    EventListener::Get(*object).onClick.Add(std::move(action));
}

void PlayForward(const ObjectHandle& part) {
    SceneObject* object = part.Get();
    if (object == nullptr) return;
    // Each tweener is reset before it plays, so that a repeated call starts the animation over.
    for (auto* tween : object->GetComponents<tween::Tweener>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    for (auto* play : object->GetComponents<tween::PlayTween>()) play->Play(true);
}

}  // namespace platform::ui::parts
