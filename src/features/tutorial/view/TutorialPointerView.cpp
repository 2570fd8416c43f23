/*
 * Runs the pointer stage on screen: it frames the target element, picks the shape of the mask
 * window, shows the matching icons and hint, and decides what a touch means. OnShow lays
 * everything out through Init and lets the base popup appear two frames later; from then on Update
 * refits the frame to the target or hides the tutorial when a non-blocking target is gone. Clicks,
 * permitted drags and presses, and the back key all end in OnClick, which completes the stage,
 * hides it or ignores the touch. The stage pointer is the shared state behind these steps, and its
 * parameter must be a PointerTutParameter.
 */
#include "features/tutorial/view/TutorialPointerView.h"

#include <fmt/format.h>

#include <stdexcept>

#include "av/localization/LocalizationText.h"
#include "core/ApplicationHandler.h"
#include "core/DLog.h"
#include "core/routines/KRELCoroutiner.h"
#include "features/tutorial/TutorialManager.h"
#include "features/tutorial/TutorialStage.h"
#include "features/tutorial/TutorialTools.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/ObjectTag.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/UiEventHandler.h"
#include "platform/ui/Widget.h"

namespace features {

namespace {

using platform::ui::parts::SetShown;

// How long the target is along one axis in the frame's space: its own
// widget's size times its world scale over the frame's.
int32_t TargetSize(const platform::engine::SceneObject* target, const platform::engine::SceneObject* frame,
                   bool alongX) {
    const auto* widget = target != nullptr ? target->GetComponent<platform::ui::Widget>() : nullptr;
    // A target that exists but has no widget measures 0, while a missing one measures 120, so the
    // mask window still gets a usable size.
    if (widget == nullptr) return target != nullptr ? 0 : TutorialPointerView::kMissingTargetSize;
    const platform::engine::Vector3 targetScale = target->GetTransform().LossyScale();
    const platform::engine::Vector3 frameScale =
        frame != nullptr ? frame->GetTransform().LossyScale() : platform::engine::Vector3{1.0f, 1.0f, 1.0f};
    const float size = alongX ? widget->width : widget->height;
    // A widget 200 wide at world scale 0.5, seen from a frame at scale 0.25, gives 200 * 2 = 400.
    // The cast below drops the fraction.
    const float ratio = alongX ? targetScale.x / frameScale.x : targetScale.y / frameScale.y;
    return static_cast<int32_t>(size * ratio);
}

// Centres the widget on the target with that size.
void FrameOn(platform::engine::SceneObject* framed, platform::engine::SceneObject& target, int32_t width,
             int32_t height) {
    auto* widget = framed != nullptr ? framed->GetComponent<platform::ui::Widget>() : nullptr;
    if (widget == nullptr) return;
    // Integer halving keeps both sides equal, so an odd size loses one unit: 121 becomes 60 on
    // either side, 120 in all.
    const float halfWidth = static_cast<float>(width / 2);
    const float halfHeight = static_cast<float>(height / 2);
    using Edge = platform::ui::Widget::Edge;
    widget->SetEdgeAnchor(Edge::Left, {target.Handle(), 0.5f, -halfWidth});
    widget->SetEdgeAnchor(Edge::Right, {target.Handle(), 0.5f, halfWidth});
    widget->SetEdgeAnchor(Edge::Bottom, {target.Handle(), 0.5f, -halfHeight});
    widget->SetEdgeAnchor(Edge::Top, {target.Handle(), 0.5f, halfHeight});
    widget->UpdateAnchors();
}

// Walks up the parent chain from the child's parent, so an object does not count as being under
// itself.
bool IsUnder(const platform::engine::SceneObject& child, const platform::engine::SceneObject& ancestor) {
    for (const platform::engine::SceneObject* at = child.Parent(); at != nullptr; at = at->Parent())
        if (at == &ancestor) return true;
    return false;
}

// Takes a handle because the view may be destroyed during the wait; the routine then ends without
// doing anything.
core::Routine ShowPointerAfterTwoFrames(platform::engine::ObjectHandle view) {
    co_await core::WaitFrames{2};
    // The qualified call reaches the base popup's OnShow directly. A plain OnShow() would dispatch
    // to the override and start this routine again.
    if (platform::engine::SceneObject* object = view.Get())
        if (auto* pointer = object->GetComponent<TutorialPointerView>()) pointer->TutorialPopup::OnShow();
}

}  // namespace

// Circles stay circles and squares stay rectangles; a hand gets a circle when its target is nearly
// square, with the shorter side at least 0.8 of the longer. The circle is then sized by the
// shorter side: 90 x 100 uses the width, 100 x 90 the height, and 200 x 100 keeps the rectangle.
TutorialPointerView::ChangeMeshData PointerMaskChoice(PointerShapeTye shape, int32_t width, int32_t height) {
    TutorialPointerView::ChangeMeshData data;
    switch (shape) {
        case PointerShapeTye::CIRCLE:
        case PointerShapeTye::CIRCLE_PARTICLE: data.isUseCircleMesh = true; break;
        case PointerShapeTye::SQUARE: break;
        case PointerShapeTye::HAND:
        case PointerShapeTye::HAND_REVERSE: {
            const float w = static_cast<float>(width);
            const float h = static_cast<float>(height);
            // The zero tests guard the divisions; a target of size 0 x 0 falls through both
            // branches to the rectangle.
            if (h != 0.0f && w / h >= 0.8f && w / h <= 1.0f) {
                data.isUseCircleMesh = true;
            } else if (w != 0.0f && h / w >= 0.8f && h / w <= 1.0f) {
                data.isUseCircleMesh = true;
                data.anchorWidthSize = false;
            }
            break;
        }
    }
    return data;
}

// Null without a stage or when the stage carries another kind of parameter. Init,
// GetChangeMeshData and EnableCollide dereference the result unchecked and rely on OnShow having
// tested it.
const PointerTutParameter* TutorialPointerView::Parameter() const {
    return stage ? dynamic_cast<const PointerTutParameter*>(stage->parameter.get()) : nullptr;
}

// Looked up afresh on each call, so an element that is replaced or removed in the anchor table is
// noticed by the next frame's Follow or Update.
platform::engine::SceneObject* TutorialPointerView::Target() const {
    const PointerTutParameter* parameter = Parameter();
    return parameter != nullptr ? TutorialTools::GetAnchorObj(parameter->anchorObject) : nullptr;
}

void TutorialPointerView::OnShow() {
    // Tested before anything is changed, so a wrong stage leaves the view as it was.
    if (Parameter() == nullptr) throw std::logic_error("The pointer view shows only pointer stages");
    Init();
    core::KRELCoroutiner::StartCoroutine(ShowPointerAfterTwoFrames(Owner().Handle()), true);
}

void TutorialPointerView::Init() {
    const PointerTutParameter& parameter = *Parameter();
    SetShown(btn_touch, parameter.condition == TutPointerCompleteCondition::CLICK_ANY_WHERE);
    // Chosen once per showing. Follow does not repeat it, so the window keeps its kind even if the
    // target changes proportions, while MaskScale measures the current size.
    changeMeshData = GetChangeMeshData();
    // With no anchor element there is nothing to frame, and the icons are left untouched; the hint
    // text is still set below.
    if (parameter.anchorObject != TutAnchorObject::NONE) {
        EnableCollide();
        AnchorSquare(GetWidth(), GetHeight());
        // The view is reused from stage to stage, so the icons of the previous shape are switched
        // off before those of this one are switched on.
        SetShown(icon_hand, false);
        SetShown(circle, false);
        SetShown(icon_handReverse, false);
        SetShown(circle_particle, false);
        switch (parameter.shape) {
            case PointerShapeTye::CIRCLE:
                SetShown(icon_hand, true);
                SetShown(circle, true);
                AnchorCircle(GetWidth());
                break;
            case PointerShapeTye::SQUARE: break;
            case PointerShapeTye::HAND: SetShown(icon_hand, true); break;
            case PointerShapeTye::HAND_REVERSE: SetShown(icon_handReverse, true); break;
            case PointerShapeTye::CIRCLE_PARTICLE:
                SetShown(circle_particle, true);
                AnchorCircleParticle();
                break;
        }
    }
    UpdateText(parameter);
}

TutorialPointerView::ChangeMeshData TutorialPointerView::GetChangeMeshData() const {
    return PointerMaskChoice(Parameter()->shape, GetWidth(), GetHeight());
}

// A hand over a 100 x 90 target has a circle sized by height, giving 0.16 * 90 = 14.4 on each
// axis. A 132 x 66 rectangle gives (2, 1, 10).
platform::engine::Vector3 TutorialPointerView::MaskScale() const {
    const PointerTutParameter* parameter = Parameter();
    if (parameter != nullptr && parameter->clone) return {};
    const auto width = static_cast<float>(GetWidth());
    const auto height = static_cast<float>(GetHeight());
    if (changeMeshData.isUseCircleMesh) {
        const float s = 0.16f * (changeMeshData.anchorWidthSize ? width : height);
        return {s, s, s};
    }
    return {width / 66.0f, height / 66.0f, 10.0f};
}

// The frame catches touches itself when a click anywhere counts or the target must not receive
// them. Under the other conditions its touch area is off, so it does not cover the target.
void TutorialPointerView::EnableCollide() {
    const TutPointerCompleteCondition condition = Parameter()->condition;
    const bool enabled = condition == TutPointerCompleteCondition::CLICK_ANY_WHERE ||
                         condition == TutPointerCompleteCondition::DISABLE_TARGET_COLLIDE;
    platform::engine::SceneObject* frame = point.Get();
    auto* area = frame != nullptr ? frame->GetComponent<platform::ui::TouchArea>() : nullptr;
    if (area == nullptr) return;
    area->SetEnabled(enabled);
    if (enabled) area->ResizeToWidget();
}

int32_t TutorialPointerView::GetWidth() const { return TargetSize(Target(), point.Get(), true); }

int32_t TutorialPointerView::GetHeight() const { return TargetSize(Target(), point.Get(), false); }

void TutorialPointerView::AnchorSquare(int32_t width, int32_t height) {
    platform::engine::SceneObject* target = Target();
    // The frame stays where it was when the target is missing, so the fallback size of 120 affects
    // the mask window but not the frame.
    if (target == nullptr) {
        core::DLog::Log("null tutorial anchor: " + helpers::EnumToString(Parameter()->anchorObject));
        return;
    }
    FrameOn(point.Get(), *target, width, height);
}

// The width serves for both sides to keep the ring round: a 200 x 80 target gets a 200 x 200 ring.
void TutorialPointerView::AnchorCircle(int32_t width) {
    if (platform::engine::SceneObject* target = Target()) FrameOn(circle.Get(), *target, width, width);
}

// The particle ring is moved to the popup's own anchor object, not to the target, and its size is
// left alone.
void TutorialPointerView::AnchorCircleParticle() {
    platform::engine::SceneObject* ring = circle_particle.Get();
    platform::engine::SceneObject* window = anchor.Get();
    if (ring != nullptr && window != nullptr) ring->GetTransform().SetPosition(window->GetTransform().Position());
}

void TutorialPointerView::UpdateText(const PointerTutParameter& parameter) {
    // The stage's own text wins; an empty one falls back to the localized tap hint.
    const std::string hint = parameter.text_tapHere.empty() ? av::LocalizationText::GetString("TAP_HERE", true)
                                                            : parameter.text_tapHere;
    platform::engine::SceneObject* labels = lb_tap.Get();
    if (labels == nullptr) return;
    if (auto* own = labels->GetComponent<platform::ui::Label>()) own->text = hint;
    // Covers direct children only; a label nested deeper keeps its text.
    for (int i = 0; i < labels->ChildCount(); ++i)
        if (auto* label = labels->GetChild(i)->GetComponent<platform::ui::Label>()) label->text = hint;
}

// Repeats the framing part of Init for a target that moves or changes size, leaving icons, text
// and window kind alone.
void TutorialPointerView::Follow() {
    const PointerTutParameter* parameter = Parameter();
    if (parameter == nullptr || parameter->anchorObject == TutAnchorObject::NONE) return;
    EnableCollide();
    AnchorSquare(GetWidth(), GetHeight());
    if (parameter->shape == PointerShapeTye::CIRCLE_PARTICLE) AnchorCircleParticle();
    if (parameter->shape == PointerShapeTye::CIRCLE) AnchorCircle(GetWidth());
}

void TutorialPointerView::Update(float) {
    if (!IsShown()) return;
    // A hint has nothing to point at once its element leaves the screen
    // (its screen was closed): it goes, as after a touch elsewhere, rather
    // than stay over the next screen holding every later key back.
    const PointerTutParameter* parameter = Parameter();
    platform::engine::SceneObject* target = Target();
    // A stage that requires its target to be touched stays up even when the target is gone; this
    // branch is for the optional hints.
    if (parameter != nullptr && !parameter->RequireTouchToTarget() && parameter->anchorObject != TutAnchorObject::NONE &&
        (target == nullptr || !target->ActiveInHierarchy())) {
        // The local copy keeps the stage alive through the call even if hiding makes the view let
        // go of it.
        const std::shared_ptr<TutorialStage> shown = stage;
        shown->HideTutorial();
        return;
    }
    Follow();
}

void TutorialPointerView::OnClick(platform::engine::SceneObject& o) {
    const PointerTutParameter* parameter = Parameter();
    if (!IsShown() || parameter == nullptr) return;
    // Comes before the mask test, so here a touch on a mask panel completes the stage too.
    if (parameter->condition == TutPointerCompleteCondition::CLICK_ANY_WHERE) {
        CompletePointer();
        return;
    }
    // Mask panels and objects without a touch area neither complete nor hide the pointer. This
    // holds for the target as well: without a touch area, a click on it is ignored.
    if (platform::engine::HasTag(o, TutorialManager::MASK) || o.GetComponent<platform::ui::TouchArea>() == nullptr)
        return;
    platform::engine::SceneObject* target = Target();
    if (&o == target) {
        CompletePointer();
        return;
    }
    // The relation counts both ways, so touching a container of the target or something inside it
    // completes the stage. A sibling of the target does not.
    if (parameter->condition == TutPointerCompleteCondition::PARENT && target != nullptr &&
        (IsUnder(*target, o) || IsUnder(o, *target))) {
        CompletePointer();
        return;
    }
    // A blocking stage ignores touches elsewhere and keeps waiting for its target.
    if (parameter->RequireTouchToTarget()) return;
    // Every touch area of the kit triggers; one that listens takes the player elsewhere.
    if (o.GetComponent<platform::ui::UiEventHandler>() != nullptr) {
        const std::shared_ptr<TutorialStage> shown = stage;
        shown->HideTutorial();
    }
}

// The view is switched off before the stage is told. If OnComplete shows the next stage on this
// same view, deactivating afterwards would hide it again. The copied pointer keeps the stage
// usable whatever deactivation does to the member.
void TutorialPointerView::CompletePointer() {
    const std::shared_ptr<TutorialStage> shown = stage;
    Owner().SetActive(false);
    shown->OnComplete();
}

void TutorialPointerView::OnDrag(platform::engine::SceneObject& o) {
    const PointerTutParameter* parameter = Parameter();
    if (parameter != nullptr && parameter->canDrag) OnClick(o);
}

// Acts when the finger goes down; the release is ignored, so one press does not count twice.
void TutorialPointerView::OnPress(platform::engine::SceneObject& o, bool pressed) {
    const PointerTutParameter* parameter = Parameter();
    if (pressed && parameter != nullptr && parameter->canPress) OnClick(o);
}

// Going through OnClick applies the same rules as a touch: the key completes a click-anywhere
// stage, and otherwise the anchor object is judged like any other touched object.
void TutorialPointerView::BackButton() {
    if (platform::engine::SceneObject* window = anchor.Get()) OnClick(*window);
}

void TutorialPointerView::OnEnable() {
    // The callback captures this, so the registration must not outlive the view; OnDisable and
    // OnDestroy remove it.
    if (core::ApplicationHandler* application = core::ApplicationHandler::instance())
        backListener = application->ListenOnBack([this] { BackButton(); });
}

void TutorialPointerView::OnDisable() {
    if (core::ApplicationHandler* application = core::ApplicationHandler::instance())
        application->UnListenOnBack(backListener);
    // Cleared so that the second pass from OnDestroy does not hand back a handle that was already
    // released.
    backListener = {};
}

void TutorialPointerView::OnDestroy() { OnDisable(); }

}  // namespace features
