/*
 * Puts a tutorial stage on screen by keeping shared ownership of it, writing its title and then
 * switching the owner object on through the overridable OnShow.
 */
#include "features/tutorial/view/TutorialPopup.h"

#include "av/localization/LocalizationText.h"
#include "features/tutorial/TutorialStage.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace features {

void TutorialPopup::Show(TutorialStage& tutorialStage) {
    // The stage must already be held by a shared_ptr for shared_from_this to work.
    stage = tutorialStage.shared_from_this();
    const std::string& key = stage->parameter ? stage->parameter->tittle() : std::string();
    if (platform::engine::SceneObject* title = label_tittle.Get()) {
        if (auto* label = title->GetComponent<platform::ui::Label>())
            label->text = "[i]" + av::LocalizationText::GetString(key, true) + "[/i]";
        if (platform::engine::SceneObject* frame = title->Parent()) frame->SetActive(!key.empty());
    }
    OnShow();
}

void TutorialPopup::OnShow() { Owner().SetActive(true); }

// HasOwner comes first because the later tests go through Owner().
bool TutorialPopup::IsShown() const { return HasOwner() && !Owner().IsDestroyed() && Owner().ActiveInHierarchy(); }

}  // namespace features
