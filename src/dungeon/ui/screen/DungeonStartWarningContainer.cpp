/*
 * Runs a start banner through a chain of two fades and takes it off screen when the chain ends.
 * Awake resolves the template links and hooks up the callbacks once; after that, each Show only
 * fills in the labels, rewinds the tweens and starts the first one. A missing tween shortens the
 * chain instead of breaking it.
 */
#include "dungeon/ui/screen/DungeonStartWarningContainer.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

namespace dungeon {

namespace {

template <class T>
T* ComponentAt(const platform::engine::ObjectHandle& handle) {
    platform::engine::SceneObject* object = handle.Get();
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

platform::tween::TweenAlpha* DungeonStartWarningContainer::ShowTween() const {
    return ComponentAt<platform::tween::TweenAlpha>(tweenShow);
}

platform::tween::TweenAlpha* DungeonStartWarningContainer::HideTween() const {
    return ComponentAt<platform::tween::TweenAlpha>(tweenHide);
}

void DungeonStartWarningContainer::Awake() {
    links.Resolve(Owner());
    if (auto* show = ShowTween()) {
        show->AddOnFinished([this] {
            // The fade-out is looked up when the fade-in ends, not captured in Awake, so a tween
            // object that is gone by then leads straight to Hide.
            if (auto* hide = HideTween()) {
                hide->PlayForward();
            } else {
                Hide();
            }
        });
    }
    if (auto* hide = HideTween()) hide->AddOnFinished([this] { Hide(); });
}

void DungeonStartWarningContainer::Show(const std::string& mainText, const std::string& subText) {
    Owner().SetActive(true);
    if (auto* label = ComponentAt<platform::ui::Label>(lb_mainText)) label->text = mainText;
    if (auto* label = ComponentAt<platform::ui::Label>(lb_subText)) label->text = subText;
    // A banner shown again starts from its full fade-out state.
    if (auto* hide = HideTween()) {
        // A fade-out still running from an earlier Show must be stopped here, or its end would
        // hide the banner just shown.
        hide->ResetToBeginning();
        hide->SetEnabled(false);
    }
    if (auto* show = ShowTween()) {
        show->ResetToBeginning();
        show->PlayForward();
    } else if (auto* hide = HideTween()) {
        hide->PlayForward();
    }
}

void DungeonStartWarningContainer::Hide() { Owner().SetActive(false); }

}  // namespace dungeon
