/*
 * Shows, hides and labels the round countdown's banner through its owner object and two linked
 * scene objects, where a lost link or component is skipped without an error.
 */
#include "dungeon/modes/daily/ChallengeEffectWaitNextRoundView.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/PlayTween.h"
#include "platform/ui/Label.h"

namespace dungeon {

void ChallengeEffectWaitNextRoundView::Show() {
    // The owner is switched on first, so the tween starts on a banner that is already active.
    Owner().SetActive(true);
    if (platform::engine::SceneObject* animation = playTween.Get())
        if (auto* player = animation->GetComponent<platform::tween::PlayTween>()) player->Play(true);
}

void ChallengeEffectWaitNextRoundView::Hide() { Owner().SetActive(false); }

void ChallengeEffectWaitNextRoundView::SetActive(bool show) {
    if (show) {
        Show();
    } else {
        Hide();
    }
}

// Without the label the text is dropped, not kept for later.
void ChallengeEffectWaitNextRoundView::SetText(const std::string& content) {
    if (platform::engine::SceneObject* object = label.Get())
        if (auto* text = object->GetComponent<platform::ui::Label>()) text->text = content;
}

// An empty result can mean an empty label or no label at all.
std::string ChallengeEffectWaitNextRoundView::Text() const {
    if (platform::engine::SceneObject* object = label.Get())
        if (auto* text = object->GetComponent<platform::ui::Label>()) return text->text;
    return {};
}

}  // namespace dungeon
