/*
 * Looks the key up anew at each enable, so a key changed while enabled shows only after the next
 * one.
 */
#include "dungeon/ui/win/LocalizedLabel.h"

#include "av/localization/LocalizationText.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace dungeon {

void LocalizedLabel::OnEnable() {
    if (auto* label = Owner().GetComponent<platform::ui::Label>()) label->text = av::LocalizationText::GetString(key, true);
}

}  // namespace dungeon
