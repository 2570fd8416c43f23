/*
 * Turns a tick's touches and keys into calls on scene objects. A touch going down is cast through
 * the interface cameras to a touch area, and the area's object is kept with the finger in
 * pressed_, so later moves and the release go to that object wherever the finger is by then. The
 * same press sets lastHit_ and selected_, and the keyboard step types into what selected_ names.
 * Objects are kept between ticks as handles and looked up again at each use, a null one ending the
 * step. The path functions at the end are separate and keep no state.
 */
#include "platform/ui/UiEventSystem.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiEventHandler.h"

namespace platform::ui {
namespace {

// Parents come before children and roots in scene order, which decides between cameras of equal
// depth in Raycast. An inactive object ends the walk for its whole subtree.
void CollectUiCameras(const engine::SceneObject& object, std::vector<UiCamera*>& cameras) {
    if (!object.ActiveInHierarchy()) return;
    if (auto* camera = object.GetComponent<UiCamera>(); camera != nullptr && camera->Enabled()) {
        if (const auto* engineCamera = object.GetComponent<engine::Camera>(); engineCamera && engineCamera->Enabled()) {
            cameras.push_back(camera);
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) CollectUiCameras(*object.GetChild(i), cameras);
}

// An object with several enabled areas adds each of them, and they compete in Raycast like areas
// of different objects.
void CollectTouchAreas(const engine::SceneObject& object, std::vector<TouchArea*>& areas) {
    if (!object.ActiveInHierarchy()) return;
    for (TouchArea* area : object.GetComponents<TouchArea>()) {
        if (area->Enabled()) areas.push_back(area);
    }
    for (int i = 0; i < object.ChildCount(); ++i) CollectTouchAreas(*object.GetChild(i), areas);
}

// Tells every component of the object that answers touches.
template <class Call>
void SendToHandlers(engine::SceneObject& object, const Call& call) {
    for (UiEventHandler* handler : object.GetComponents<UiEventHandler>()) call(*handler);
}

}  // namespace

// Cameras and areas are gathered afresh on each call, so no list has to follow changes of the
// scene; the price is a walk over its active objects.
TouchArea* UiEventSystem::Raycast(engine::Vector2 screen, UiCamera** hitCamera) const {
    std::vector<UiCamera*> cameras;
    std::vector<TouchArea*> areas;
    for (int i = 0; i < scene_.RootCount(); ++i) {
        CollectUiCameras(*scene_.GetRoot(i), cameras);
        CollectTouchAreas(*scene_.GetRoot(i), areas);
    }
    // Deepest first, and stable so that equals keep scene order: depths 0, 5, 5 are asked as the
    // first 5, the second 5, then 0.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const UiCamera* a, const UiCamera* b) { return a->GetCamera().depth > b->GetCamera().depth; });
    for (UiCamera* camera : cameras) {
        const engine::Camera& view = camera->GetCamera();
        // The same screen point is a different world point under each camera, so it is worked out
        // per camera.
        const engine::Vector3 world = camera->ScreenToWorld(screen);
        TouchArea* best = nullptr;
        for (TouchArea* area : areas) {
            if (!view.DrawsLayer(area->Owner().Layer()) || !area->ContainsWorldPoint(world)) continue;
            const auto key = [](const TouchArea* a) {
                return std::make_tuple(a->PanelDepth(), a->WidgetDepth(), a->Owner().Id());
            };
            // Tuples compare from the left: panel 2, widget 0 beats panel 1, widget 50. On a full
            // tie, as two areas of one object can give, the one gathered first stays.
            if (best == nullptr || key(area) > key(best)) best = area;
        }
        // A hit ends the search, so an area seen only by a later camera loses however deep its
        // panel is.
        if (best != nullptr) {
            // Written on a hit only; after a miss the caller's pointer is as it was.
            if (hitCamera != nullptr) *hitCamera = camera;
            return best;
        }
    }
    return nullptr;
}

void UiEventSystem::Process(const engine::Input& input) {
    // Touches go before the keys, so text typed in the tick a field is touched already reaches
    // that field.
    for (const engine::Touch& touch : input.Touches()) ProcessTouch(touch);
    ProcessKeyboard(input.TextThisTick(), input.GetKeyDown(engine::KeyCode::Backspace),
                    input.GetKeyDown(engine::KeyCode::Return));
}

void UiEventSystem::ProcessKeyboard(std::string_view text, bool backspace, bool submit) {
    InputField* field = Selected();
    if (field == nullptr) return;
    // The order matters when one tick brings several: delete first, then the new text, and submit
    // last so that it comes after that text.
    if (backspace) field->DeleteBackward();
    if (!text.empty()) field->Type(text);
    if (submit) field->Submit();
}

// A hidden field is not forgotten: selected_ stays, so the field is selected again once its object
// is active, unless another press came between.
InputField* UiEventSystem::Selected() const {
    engine::SceneObject* object = selected_.Get();
    return object != nullptr && object->ActiveInHierarchy() ? object->GetComponent<InputField>() : nullptr;
}

// The pointer goes into the pressed_ vector and is good only until an entry is added or erased.
UiEventSystem::Pressed* UiEventSystem::FindPressed(int fingerId) {
    const auto found = std::find_if(pressed_.begin(), pressed_.end(),
                                    [fingerId](const Pressed& pressed) { return pressed.fingerId == fingerId; });
    return found != pressed_.end() ? &*found : nullptr;
}

void UiEventSystem::ProcessTouch(const engine::Touch& touch) {
    // Set before the phase is handled, so callbacks run by this touch can read its position.
    currentPosition_ = touch.position;
    switch (touch.phase) {
        case engine::TouchPhase::Began: Press(touch); break;
        case engine::TouchPhase::Moved:
            // A finger without an entry, whose press was not seen here, moves nothing.
            if (Pressed* pressed = FindPressed(touch.fingerId)) Move(*pressed, touch);
            break;
        case engine::TouchPhase::Stationary: break;
        case engine::TouchPhase::Ended: Release(touch); break;
    }
}

void UiEventSystem::Press(const engine::Touch& touch) {
    // A finger that goes down again without having come up has its old press ended first, which
    // keeps at most one entry per finger for FindPressed.
    if (FindPressed(touch.fingerId) != nullptr) Release(touch);
    TouchArea* hit = Raycast(touch.position);
    engine::SceneObject* target = hit != nullptr ? &hit->Owner() : nullptr;
    lastHit_ = target != nullptr ? target->Handle() : engine::ObjectHandle();
    // A press on nothing is entered too, with an empty handle; Move and Release then stop at the
    // null target, even if the finger slides onto an object.
    pressed_.push_back({touch.fingerId, lastHit_, touch.position});
    // The keyboard types into the field touched last, and into nothing once
    // the touch went elsewhere.
    selected_ = target != nullptr && target->HasComponent<InputField>() ? lastHit_ : engine::ObjectHandle();
    if (target == nullptr) return;
    onAnyPress.Raise(*target, true);
    SendToHandlers(*target, [](UiEventHandler& handler) { handler.OnUiPress(true); });
}

void UiEventSystem::Move(Pressed& pressed, const engine::Touch& touch) {
    engine::SceneObject* target = pressed.target.Get();
    if (target == nullptr) return;
    if (!pressed.dragging) {
        // Measured from the press point, not from the last move, so slow movement adds up. With
        // the threshold at 10, a touch 6 right and 8 down is exactly 10 away and no drag yet; 6
        // and 9 starts one, whose first movement is (6, 9).
        if ((touch.position - pressed.start).Magnitude() <= dragThreshold) return;
        pressed.dragging = true;
        onAnyDragStart.Raise(*target);
        SendToHandlers(*target, [](UiEventHandler& handler) { handler.OnUiDragStart(); });
        // The whole way from the press is the first drag.
        const engine::Vector2 sincePress = touch.position - pressed.start;
        SendToHandlers(*target, [sincePress](UiEventHandler& handler) { handler.OnUiDrag(sincePress); });
        return;
    }
    // Once dragging, distance no longer counts: a finger back at its start is still dragging and
    // makes no click.
    const engine::Vector2 delta = touch.delta;
    SendToHandlers(*target, [delta](UiEventHandler& handler) { handler.OnUiDrag(delta); });
}

void UiEventSystem::Release(const engine::Touch& touch) {
    Pressed* found = FindPressed(touch.fingerId);
    if (found == nullptr) return;
    // A touch can cover its last stretch in the very step that ends it. Passing that through Move
    // first makes a quick flick a drag instead of a click.
    if (!found->dragging && touch.delta != engine::Vector2{}) Move(*found, touch);
    // Copied because the erase shifts later entries into this place. The entry goes before the
    // callbacks run, so they find the finger no longer pressed.
    const Pressed pressed = *found;
    pressed_.erase(pressed_.begin() + (found - pressed_.data()));
    engine::SceneObject* target = pressed.target.Get();
    if (target == nullptr) return;
    onAnyPress.Raise(*target, false);
    SendToHandlers(*target, [](UiEventHandler& handler) { handler.OnUiPress(false); });
    if (pressed.dragging) {
        SendToHandlers(*target, [](UiEventHandler& handler) { handler.OnUiDragEnd(); });
        return;
    }
    // A click needs the touch to come up over the object it went down on.
    const TouchArea* under = Raycast(touch.position);
    // The cast runs after the release handlers, so an object they hid or covered gets no click.
    // Owners are compared, not areas: another area of the same object still counts.
    if (under == nullptr || &under->Owner() != target || !target->ActiveInHierarchy()) return;
    onAnyClick.Raise(*target);
    SendToHandlers(*target, [](UiEventHandler& handler) { handler.OnUiClick(); });
}

namespace {

// Follows the path's names down from `start`, one child a name.
engine::SceneObject* Follow(engine::SceneObject& start, std::string_view path) {
    // For "Pad/Attack" the first slash is at 3, so "Pad" is looked up, the search goes on from 4,
    // and "Attack", with no slash after it, is the result. A trailing slash asks for a child with
    // an empty name.
    std::size_t at = 0;
    engine::SceneObject* found = &start;
    while (true) {
        const std::size_t slash = path.find('/', at);
        found = found->FindChild(path.substr(at, slash == std::string_view::npos ? std::string_view::npos : slash - at));
        if (found == nullptr || slash == std::string_view::npos) return found;
        at = slash + 1;
    }
}

}  // namespace

// The path's first name is a root of the scene.
engine::SceneObject* FindByPath(const engine::Scene& scene, std::string_view path) {
    const std::size_t slash = path.find('/');
    // Without a slash the length is npos, which takes the whole path as the root's name.
    engine::SceneObject* root = scene.FindRoot(path.substr(0, slash));
    if (root == nullptr || slash == std::string_view::npos) return root;
    return Follow(*root, path.substr(slash + 1));
}

std::string PathOf(const engine::SceneObject& object) {
    // Built from the object upward, each parent put in front. A name that itself holds a slash is
    // split when the path is read back.
    std::string path = object.Name();
    for (const engine::SceneObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent())
        path = parent->Name() + "/" + path;
    return path;
}

engine::SceneObject* FindBelow(engine::SceneObject& object, std::string_view path) {
    // Without the test, Follow would look for a child with an empty name.
    return path.empty() ? nullptr : Follow(object, path);
}

}  // namespace platform::ui
