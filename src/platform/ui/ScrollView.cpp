/*
 * Scrolls content by moving the view's object and shifting its panel's clip offset the other way,
 * then measures the content and moves it back if it left the window. ViewPanel has to run before
 * the rest: it finds the panel and records the start that Offset and ResetPosition refer to.
 * MoveBy and OverflowCorrection use the panel unchecked and rely on Scroll having called it.
 */
#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

namespace {

template <class T>
T* FindAbove(engine::SceneObject& object) {
    for (engine::SceneObject* at = &object; at != nullptr; at = at->Parent())
        if (T* found = at->GetComponent<T>()) return found;
    return nullptr;
}

void UpdateAnchorsBelow(engine::SceneObject& object) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        engine::SceneObject& child = *object.GetChild(i);
        // A parent's widgets go before its children's, which may be anchored to them.
        for (Widget* widget : child.GetComponents<Widget>()) widget->UpdateAnchors();
        UpdateAnchorsBelow(child);
    }
}

// The box the widgets of the active children span, in the object's space;
// empty when they hold none.
engine::Rect ContentBounds(const engine::SceneObject& object) {
    engine::Rect bounds;
    bool any = false;
    for (int i = 0; i < object.ChildCount(); ++i) {
        const engine::SceneObject& child = *object.GetChild(i);
        if (!child.ActiveInHierarchy()) continue;
        const engine::Rect box = RelativeBounds(object, child);
        if (box.width <= 0.0f && box.height <= 0.0f) continue;
        // The first box is taken as it is; joined with the starting rectangle it could stretch the
        // bounds to a place without content.
        if (!any) {
            bounds = box;
            any = true;
            continue;
        }
        const float xMin = std::fmin(bounds.x, box.x);
        const float yMin = std::fmin(bounds.y, box.y);
        bounds = {xMin, yMin, std::fmax(bounds.XMax(), box.XMax()) - xMin, std::fmax(bounds.YMax(), box.YMax()) - yMin};
    }
    return bounds;
}

}  // namespace

ScrollBar* ScrollView::VerticalScrollBar() {
    // Searched again on later calls while the handle finds no object, so a bar that appears late
    // is still picked up.
    if (verticalScrollBar.Get() == nullptr && !verticalScrollBarPath.empty())
        if (engine::SceneObject* parent = Owner().Parent())
            if (engine::SceneObject* found = FindBelow(*parent, verticalScrollBarPath)) verticalScrollBar = found->Handle();
    engine::SceneObject* bar = verticalScrollBar.Get();
    return bar != nullptr ? bar->GetComponent<ScrollBar>() : nullptr;
}

void ScrollView::UpdateScrollbars() {
    if (ScrollBar* bar = VerticalScrollBar()) bar->Refresh();
}

Panel* ScrollView::ViewPanel() {
    // The start is taken only at the moment the panel is first found. Taken again after a scroll,
    // the scrolled place would count as the start.
    if (panel_ == nullptr && (panel_ = Owner().GetComponent<Panel>()) != nullptr) {
        startPosition_ = GetTransform().LocalPosition();
        startClipOffset_ = panel_->clipOffset;
    }
    return panel_;
}

void ScrollView::Scroll(float dy) {
    // A step that is not finite would stay in the position for every later scroll.
    if (locked || ViewPanel() == nullptr || dy == 0.0f || !std::isfinite(dy)) return;
    MoveBy(dy);
    onMove.Raise();
    // Measured after the move and its event, so changes listeners made to the content count.
    // Scrolling up 50 with only 30 left gives -20 here, and onMove is raised a second time.
    const float correction = OverflowCorrection();
    if (correction == 0.0f) return;
    MoveBy(correction);
    onMove.Raise();
}

void ScrollView::ResetPosition() {
    if (Panel* panel = ViewPanel()) {
        GetTransform().SetLocalPosition(startPosition_);
        // Both go back together; one alone would shift the window on screen.
        panel->clipOffset = startClipOffset_;
    }
    onMove.Raise();
}

float ScrollView::Offset() const {
    return ViewPanel() != nullptr ? GetTransform().LocalPosition().y - startPosition_.y : 0.0f;
}

float ScrollView::ClippingHeight() const {
    const Panel* panel = ViewPanel();
    return panel != nullptr ? panel->clipRegion.height : 0.0f;
}

engine::Vector3 ScrollView::WindowCentre() const {
    const Panel* panel = ViewPanel();
    if (panel == nullptr) return GetTransform().Position();
    const engine::Vector2 centre = panel->clipRegion.Center();
    return GetTransform().TransformPoint({centre.x + panel->clipOffset.x, centre.y + panel->clipOffset.y, 0.0f});
}

void ScrollView::ForceAnchors() { UpdateAnchorsBelow(Owner()); }

void ScrollView::MoveBy(float dy) {
    engine::Vector3 position = GetTransform().LocalPosition();
    position.y += dy;
    GetTransform().SetLocalPosition(position);
    panel_->clipOffset.y -= dy;
}

float ScrollView::OverflowCorrection() const {
    const engine::Rect content = ContentBounds(Owner());
    // The window in the object's own space, like the content bounds: after scrolling up 40 it lies
    // 40 lower over content whose local place is unchanged.
    const engine::Rect window{panel_->clipRegion.x + panel_->clipOffset.x,
                              panel_->clipRegion.y + panel_->clipOffset.y, panel_->clipRegion.width,
                              panel_->clipRegion.height};
    if (content.height <= 0.0f) return 0.0f;
    // Content shorter than the window hangs from the window's top.
    if (content.height <= window.height) return window.YMax() - content.YMax();
    // With y up, a window from -100 to 0 over content from -250 to -10 gives 10, which lifts the
    // content's top to the window's top.
    if (content.YMax() < window.YMax()) return window.YMax() - content.YMax();
    if (content.y > window.y) return window.y - content.y;
    return 0.0f;
}

void DragScrollView::Start() {
    // The search starts at the parent, so a view on this same object is passed over.
    if (scrollView == nullptr && Owner().Parent() != nullptr) scrollView = FindAbove<ScrollView>(*Owner().Parent());
}

void DragScrollView::OnUiDrag(engine::Vector2 delta) {
    if (scrollView != nullptr) scrollView->OnUiDrag(delta);
}

}  // namespace platform::ui
