/*
 * Builds the tutorial layer on demand and feeds it the interface's touches. A callback handed to
 * TutorialTools returns the live layer or makes a new one from the template, and the component
 * factories bind the template's path fields to the handles of the container, dialog and pointer
 * components. The callback owns a small shared state holding the current layer's handle, and the
 * touch listeners look the layer up through that state when a touch arrives. The components have
 * to be registered before the first layer is made, because MakeLayer fails on a template object
 * without a TutorialContainer.
 */
#include "features/tutorial/view/TutorialLayer.h"

#include <memory>
#include <utility>

#include "av/sound/SoundManager.h"
#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "dungeon/ui/popup/ShowBlackMaskPopup.h"
#include "features/tutorial/TutorialTools.h"
#include "features/tutorial/view/TutorialContainer.h"
#include "features/tutorial/view/TutorialDialogView.h"
#include "features/tutorial/view/TutorialPointerView.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/UiEventSystem.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/dialogs/ShellPopups.h"

namespace features {

namespace {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

void LinkPopupParts(TutorialPopup& view, const ComponentFields& fields) {
    view.links.Add(view.anchor, fields.String("anchor", ""));
    view.links.Add(view.label_tittle, fields.String("title", ""));
}

// The layer of the current scene and the touches it hears.
struct TutorialLayerState {
    // Held as a handle, so Current() yields null once the object is gone and the next request for
    // the layer makes a new one.
    platform::engine::ObjectHandle container;
    // The event system already subscribed to; ListenToTouches compares against it.
    platform::ui::UiEventSystem* events = nullptr;
    uint64_t clickToken = 0;
    uint64_t dragToken = 0;
    uint64_t pressToken = 0;

    TutorialContainer* Current() const {
        SceneObject* object = container.Get();
        return object != nullptr ? object->GetComponent<TutorialContainer>() : nullptr;
    }
};

// Subscribes to clicks, drag starts and presses. The listeners ask for the current layer at the
// moment of a touch, so they go on serving a layer made later and do nothing while there is none.
void ListenToTouches(const std::shared_ptr<TutorialLayerState>& state, platform::ui::UiEventSystem* events) {
    // Without the second test, a layer made for a later scene would subscribe again and a single
    // touch would reach it twice.
    if (events == nullptr || state->events == events) return;
    state->events = events;
    // A weak reference leaves the state owned by the container callback; a listener that outlives
    // it finds nothing to lock and returns.
    std::weak_ptr<TutorialLayerState> weak = state;
    state->clickToken = events->onAnyClick.Add([weak](SceneObject& o) {
        if (const auto held = weak.lock())
            if (TutorialContainer* layer = held->Current()) layer->OnClick(o);
    });
    state->dragToken = events->onAnyDragStart.Add([weak](SceneObject& o) {
        if (const auto held = weak.lock())
            if (TutorialContainer* layer = held->Current()) layer->OnDrag(o);
    });
    state->pressToken = events->onAnyPress.Add([weak](SceneObject& o, bool pressed) {
        if (const auto held = weak.lock())
            if (TutorialContainer* layer = held->Current()) layer->OnPress(o, pressed);
    });
}

// Throws when the template lacks its container component. The handle is stored at the very end, so
// a failed attempt is not remembered and the next request tries again.
TutorialContainer* MakeLayer(platform::inject::InjectionBinder& binder, TutorialLayerState& state,
                             const std::function<float()>& blackMaskAlpha) {
    const dungeon::PopupServices services = ui::ShellPopupServices(binder);
    SceneObject& object =
        dungeon::MakePopupObject(services, kTutorialContainerTemplatePath, helpers::PopupCamera::UI_4, true);
    auto* layer = object.GetComponent<TutorialContainer>();
    if (layer == nullptr) throw platform::Error("The tutorial layer's template has no TutorialContainer");
    layer->SetBlockInputSignals(binder.TryGet<ui::ShowBlockInputPopupSignal>(),
                                binder.TryGet<ui::HideBlockInputPopupSignal>());
    if (TutorialDialogView* dialog = layer->Dialog()) {
        TutorialDialogView::Services dialogServices;
        dialogServices.sounds = binder.TryGet<av::SoundManager>().get();
        dialogServices.blackMask = binder.TryGet<dungeon::ShowBlackMaskPopupSignal>();
        // Read once while the layer is being made: without a callback the 0.8 default of Services
        // stays, and a later change of the value shows up with the next layer.
        if (blackMaskAlpha) dialogServices.blackMaskAlpha = blackMaskAlpha();
        dialogServices.models = &services.resources->Assets();
        dialog->SetServices(std::move(dialogServices));
    }
    layer->Hide();
    state.container = object.Handle();
    return layer;
}

}  // namespace

// The field keys are the names the templates use, and some differ from the members they fill, such
// as "skip" for btn_skip or "hand" for icon_hand. Renaming a key here means changing the templates
// with it.
void RegisterTutorialViewComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("TutorialContainer", [](SceneObject& object, const ComponentFields& fields) {
        auto& layer = object.AddComponent<TutorialContainer>();
        layer.links.Add(layer.dialogObject, fields.String("dialog", ""));
        layer.links.Add(layer.pointerObject, fields.String("pointer", ""));
        layer.links.Add(layer.maskPanels[TutorialContainer::kBottom], fields.String("bottom", ""));
        layer.links.Add(layer.maskPanels[TutorialContainer::kLeft], fields.String("left", ""));
        layer.links.Add(layer.maskPanels[TutorialContainer::kRight], fields.String("right", ""));
        layer.links.Add(layer.maskPanels[TutorialContainer::kTop], fields.String("top", ""));
    });
    registry.Register("TutorialDialogView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<TutorialDialogView>();
        LinkPopupParts(view, fields);
        view.links.Add(view.name, fields.String("name", ""));
        view.links.Add(view.text, fields.String("text", ""));
        view.links.Add(view.dot, fields.String("dot", ""));
        view.links.Add(view.btn_skip, fields.String("skip", ""));
        view.links.Add(view.btn_next, fields.String("next", ""));
        view.links.Add(view.npcArea, fields.String("npcArea", ""));
        view.links.Add(view.leftPivot, fields.String("leftPivot", ""));
    });
    registry.Register("TutorialPointerView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<TutorialPointerView>();
        LinkPopupParts(view, fields);
        view.links.Add(view.btn_touch, fields.String("touch", ""));
        view.links.Add(view.point, fields.String("point", ""));
        view.links.Add(view.circle, fields.String("circle", ""));
        view.links.Add(view.icon_hand, fields.String("hand", ""));
        view.links.Add(view.icon_handReverse, fields.String("handReverse", ""));
        view.links.Add(view.circle_particle, fields.String("circleParticle", ""));
        view.links.Add(view.lb_tap, fields.String("tap", ""));
    });
}

void AttachTutorialLayer(platform::inject::InjectionBinder& binder, std::function<float()> blackMaskAlpha) {
    auto state = std::make_shared<TutorialLayerState>();
    TutorialTools::AttachContainer([&binder, state, blackMaskAlpha]() -> TutorialStageScreen* {
        if (TutorialContainer* layer = state->Current()) return layer;
        try {
            // Subscribing before the layer exists does no harm, since the listeners find no
            // current layer. If the binder has no event system yet, the next layer made tries
            // again.
            ListenToTouches(state, binder.TryGet<platform::ui::UiEventSystem>().get());
            return MakeLayer(binder, *state, blackMaskAlpha);
        } catch (const std::exception& error) {
            // A failure ends here as a logged error, and the stage that asked gets a null screen
            // instead of an exception.
            core::DLog::LogError(std::string("The tutorial layer cannot be made: ") + error.what());
            return nullptr;
        }
    });
}

}  // namespace features
