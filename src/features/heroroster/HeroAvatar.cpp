/*
 * Puts a hero's avatar on a sprite part, and does nothing when the part has no sprite.
 */
#include "features/heroroster/HeroAvatar.h"

#include <cmath>

#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"

namespace features {

void ShowHeroAvatar(const platform::engine::ObjectHandle& sprite, config::CharacterCode code, float height) {
    auto* avatar = platform::ui::parts::ComponentOf<platform::ui::Sprite>(sprite);
    if (avatar == nullptr) return;
    avatar->ChangeSprite(config::CharacterSelectionUtils::GetAvatar(code));
    avatar->MakePixelPerfect();
    avatar->ResizeToHeight(height);
    // A 100 by 150 picture at height 85 comes out about 56.67 wide, rounded to 57.
    avatar->width = std::round(avatar->width);
    avatar->height = std::round(avatar->height);
}

}  // namespace features
