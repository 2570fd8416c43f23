/*
 * Shows a tutorial stage on a layer made of two views and four mask panels. Show sets the panels
 * up and starts a routine that blocks input for the stage's delay; ShowAfterDelay then activates
 * the layer, picks the view by the parameter's type and frames the clear window around its anchor.
 * Touches are passed on to both views. The views and panels are held as handles and looked up at
 * each use, so one that is gone is skipped.
 */
#include "features/tutorial/view/TutorialContainer.h"

#include <utility>

#include "core/routines/KRELCoroutiner.h"
#include "features/tutorial/TutorialStage.h"
#include "features/tutorial/view/TutorialDialogView.h"
#include "features/tutorial/view/TutorialPointerView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/Widget.h"
#include "ui/dialogs/DialogSignals.h"

namespace features {

namespace {

template <class View>
View* ViewOn(const platform::engine::ObjectHandle& handle) {
    platform::engine::SceneObject* object = handle.Get();
    return object != nullptr ? object->GetComponent<View>() : nullptr;
}

// The arguments are taken by value because the routine outlives the call to Show. The shared
// pointer keeps the stage alive through the delay, while the handle lets the container be
// destroyed meanwhile.
core::Routine ShowContainerAfterDelay(platform::engine::ObjectHandle container, std::shared_ptr<TutorialStage> stage,
                                      std::shared_ptr<ui::ShowBlockInputPopupSignal> showBlock,
                                      std::shared_ptr<ui::HideBlockInputPopupSignal> hideBlock) {
    if (showBlock) showBlock->Dispatch();
    // The parameter is read without a check; Show has already turned away stages that have none.
    co_await core::WaitSeconds{stage->parameter->delayEnable()};
    if (auto* shown = ViewOn<TutorialContainer>(container)) shown->ShowAfterDelay(*stage);
    // Sent even when the container is gone, since otherwise the blocker put up above would stay.
    if (hideBlock) hideBlock->Dispatch();
}

// Anchors one edge to the target's share (0 its left or bottom, 1 its right or top).
void AnchorEdge(platform::ui::Widget& widget, platform::ui::Widget::Edge edge, platform::engine::SceneObject& target,
                float relative) {
    widget.SetEdgeAnchor(edge, {target.Handle(), relative, 0.0f});
}

}  // namespace

void TutorialContainer::SetBlockInputSignals(std::shared_ptr<ui::ShowBlockInputPopupSignal> show,
                                             std::shared_ptr<ui::HideBlockInputPopupSignal> hide) {
    showBlockInput = std::move(show);
    hideBlockInput = std::move(hide);
}

TutorialDialogView* TutorialContainer::Dialog() const { return ViewOn<TutorialDialogView>(dialogObject); }

TutorialPointerView* TutorialContainer::Pointer() const { return ViewOn<TutorialPointerView>(pointerObject); }

void TutorialContainer::Show(TutorialStage& stage) {
    // Needs a stage owned by a shared pointer; shared_from_this throws for any other. The stage is
    // remembered even when it has nothing to show.
    preStage = stage.shared_from_this();
    const ITutParameter* parameter = stage.parameter.get();
    // A stage with nothing to show completes on the spot, with no delay, no input block and no
    // change to the panels.
    if (parameter == nullptr || parameter->type() == TutType::NONE) {
        stage.OnComplete();
        return;
    }
    // The panels block touches only around a window the player must touch,
    // and darken the screen (the layer's shadow) exactly then, even with the
    // mask switched off.
    const bool shaded = parameter->RequireTouchToTarget();
    const bool blocks = shaded && !parameter->DisableMask();
    for (const platform::engine::ObjectHandle& panel : maskPanels) {
        platform::engine::SceneObject* object = panel.Get();
        if (object == nullptr) continue;
        if (auto* area = object->GetComponent<platform::ui::TouchArea>()) area->SetEnabled(blocks);
        if (auto* shade = object->GetComponent<platform::ui::Widget>()) shade->alpha = shaded ? 1.0f : 0.0f;
    }
    core::KRELCoroutiner::StartCoroutine(
        ShowContainerAfterDelay(Owner().Handle(), preStage, showBlockInput, hideBlockInput), true);
}

void TutorialContainer::ShowAfterDelay(TutorialStage& stage) {
    Owner().SetActive(true);
    TutorialPopup* view = nullptr;
    if (stage.parameter->type() == TutType::POINTER) view = Pointer();
    if (stage.parameter->type() == TutType::DIALOG) view = Dialog();
    // Returning here leaves curTut on the view shown before.
    if (view == nullptr) return;
    curTut = view;
    view->Show(stage);
    // Comes after curTut is set, because Anchor takes the window from the current view.
    Anchor();
}

// Switches off only the view that serves this stage's type. The layer, its panels and the other
// view stay as they are, unlike the overload without a stage, which turns everything off.
void TutorialContainer::Hide(const TutorialStage& stage) {
    const TutType type = stage.parameter ? stage.parameter->type() : TutType::NONE;
    platform::engine::ObjectHandle* view = type == TutType::DIALOG    ? &dialogObject
                                           : type == TutType::POINTER ? &pointerObject
                                                                      : nullptr;
    if (view != nullptr)
        if (platform::engine::SceneObject* object = view->Get()) object->SetActive(false);
}

void TutorialContainer::Hide() {
    if (platform::engine::SceneObject* object = dialogObject.Get()) object->SetActive(false);
    if (platform::engine::SceneObject* object = pointerObject.Get()) object->SetActive(false);
    Owner().SetActive(false);
}

// Covers the layer being disabled from elsewhere. The views are switched off themselves, so
// enabling the layer again does not bring an old one back.
void TutorialContainer::OnDisable() {
    if (platform::engine::SceneObject* object = dialogObject.Get()) object->SetActive(false);
    if (platform::engine::SceneObject* object = pointerObject.Get()) object->SetActive(false);
}

// Left and right take the full height of the screen, bottom and top only the window's width, so
// the panels meet without overlapping and no strip is darkened twice. With a screen 1000 wide and
// a window from 300 to 500, left covers 0 to 300, right 500 to 1000, and bottom and top 300 to
// 500.
void TutorialContainer::Anchor() {
    platform::engine::SceneObject* window = curTut != nullptr ? curTut->anchor.Get() : nullptr;
    // A layer without a parent frames against itself.
    platform::engine::SceneObject* screen = Owner().Parent() != nullptr ? Owner().Parent() : &Owner();
    // Without a window the panels keep the anchors they had.
    if (window == nullptr) return;
    auto panelWidget = [this](MaskPanel which) -> platform::ui::Widget* {
        platform::engine::SceneObject* object = maskPanels[which].Get();
        return object != nullptr ? object->GetComponent<platform::ui::Widget>() : nullptr;
    };
    using Edge = platform::ui::Widget::Edge;
    // The outer edges follow the screen; the inner ones the clear window.
    if (platform::ui::Widget* left = panelWidget(kLeft)) {
        left->SetAnchor(screen, 0.0f, 0.0f, 0.0f, 0.0f);
        AnchorEdge(*left, Edge::Right, *window, 0.0f);
    }
    if (platform::ui::Widget* right = panelWidget(kRight)) {
        right->SetAnchor(screen, 0.0f, 0.0f, 0.0f, 0.0f);
        AnchorEdge(*right, Edge::Left, *window, 1.0f);
    }
    if (platform::ui::Widget* bottom = panelWidget(kBottom)) {
        // Takes all edges from the window first, then moves bottom and top; what remains is the
        // window's left and right.
        bottom->SetAnchor(window, 0.0f, 0.0f, 0.0f, 0.0f);
        AnchorEdge(*bottom, Edge::Bottom, *screen, 0.0f);
        AnchorEdge(*bottom, Edge::Top, *window, 0.0f);
    }
    if (platform::ui::Widget* top = panelWidget(kTop)) {
        top->SetAnchor(window, 0.0f, 0.0f, 0.0f, 0.0f);
        AnchorEdge(*top, Edge::Bottom, *window, 1.0f);
        AnchorEdge(*top, Edge::Top, *screen, 1.0f);
    }
    // Runs through the enum values 0 to 3, which double as indexes into maskPanels; a new panel
    // needs both extended.
    for (int which = kBottom; which <= kTop; ++which)
        if (platform::ui::Widget* panel = panelWidget(static_cast<MaskPanel>(which))) panel->UpdateAnchors();
}

// Both views get the touch whichever is current; the dialog view itself ignores clicks while it is
// not shown.
void TutorialContainer::OnClick(platform::engine::SceneObject& o) {
    if (TutorialDialogView* dialog = Dialog()) dialog->OnClick(o);
    if (TutorialPointerView* pointer = Pointer()) pointer->OnClick(o);
}

void TutorialContainer::OnDrag(platform::engine::SceneObject& o) {
    if (TutorialDialogView* dialog = Dialog()) dialog->OnDrag(o);
    if (TutorialPointerView* pointer = Pointer()) pointer->OnDrag(o);
}

void TutorialContainer::OnPress(platform::engine::SceneObject& o, bool pressed) {
    if (TutorialDialogView* dialog = Dialog()) dialog->OnPress(o, pressed);
    if (TutorialPointerView* pointer = Pointer()) pointer->OnPress(o, pressed);
}

}  // namespace features
