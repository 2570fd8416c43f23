#pragma once

#include <string>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiEventHandler.h"

namespace platform::engine {
class SceneObject;
}

namespace platform::ui {

class Panel;
class ScrollBar;

// A vertical list window: the soft-clipping panel on its object shows the
// part of the content below it that lies inside the clip region. Scrolling
// moves the panel's object and shifts the clip offset back by as much, so
// the window stays where it is on screen while the content slides under it.
// The content (the widgets of the object's active children) is held inside the window: its top never comes below the
// window's top and its bottom never above the window's bottom (content
// shorter than the window sits at the top). Drags on the object scroll it;
// a DragScrollView on a child forwards that child's drags here.
class ScrollView : public engine::Component, public UiEventHandler {
public:
    // Raised after every move, the hold inside the window included; the
    // recycling lists follow it.
    UiEvent<> onMove;
    // Refuses every scroll while set.
    bool locked = false;
    // The vertical bar beside the window, if any: set by code, or found by
    // verticalScrollBarPath (below the view's parent, outside the moving
    // content) at first use.
    engine::ObjectHandle verticalScrollBar;
    std::string verticalScrollBarPath;

    // Moves the content up by dy UI units (down when negative), then holds
    // it inside the window.
    void Scroll(float dy);
    // Back to the start position at once, raising onMove.
    void ResetPosition();
    // How far the content is scrolled up from its start position; a list
    // that comes back to a place passes it to Scroll after ResetPosition.
    float Offset() const;
    // The height of the panel's clip region; 0 without a panel.
    float ClippingHeight() const;
    // The middle of the window in world space.
    engine::Vector3 WindowCentre() const;
    // Updates the anchors of every widget below the view, now.
    void ForceAnchors();
    // The vertical bar's ScrollBar; null without one.
    ScrollBar* VerticalScrollBar();
    // Puts the bars' thumbs where their values say.
    void UpdateScrollbars();

    // Screen drags are y down: a touch moving up scrolls the content up.
    void OnUiDrag(engine::Vector2 delta) override { Scroll(-delta.y); }

private:
    // The panel on the object, found on first use, when the start position
    // is taken too (a template may add the panel after the view).
    Panel* ViewPanel();
    const Panel* ViewPanel() const { return const_cast<ScrollView*>(this)->ViewPanel(); }
    // Moves the object by dy and the clip offset by -dy.
    void MoveBy(float dy);
    // The correction that brings the content back inside the window.
    float OverflowCorrection() const;

    Panel* panel_ = nullptr;
    engine::Vector3 startPosition_{};
    engine::Vector2 startClipOffset_{};
};

// Put on a child of a scroll view (a list's cell, say): drags that start on
// the child scroll the nearest scroll view above it.
class DragScrollView : public engine::Component, public UiEventHandler {
public:
    // Set by code, or found above the object when it starts.
    ScrollView* scrollView = nullptr;

    void OnUiDrag(engine::Vector2 delta) override;

protected:
    void Start() override;
};

}  // namespace platform::ui
