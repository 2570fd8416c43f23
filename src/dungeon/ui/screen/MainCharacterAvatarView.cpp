/*
 * Sets the portrait sprite once, when the view wakes, from the hero's group in the battle mode.
 */
#include "dungeon/ui/screen/MainCharacterAvatarView.h"

#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ui/screen/ItemSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Sprite.h"
#include "userdata/MainCharacterData.h"

namespace dungeon {

void MainCharacterAvatarView::OnViewAwake() {
    // Must come first, since it fills the sp_avatar handle read below.
    links.Resolve(Owner());
    platform::inject::Context* context = RegisteredContext();
    const auto mode = context != nullptr ? context->Injection().TryGet<IBattleModeLogic>() : nullptr;
    platform::engine::SceneObject* object = sp_avatar.Get();
    auto* sprite = object != nullptr ? object->GetComponent<platform::ui::Sprite>() : nullptr;
    // With no context, battle mode or sprite component, the portrait keeps the sprite it already
    // had.
    if (!mode || sprite == nullptr) return;
    sprite->spriteName = CharacterAvatarSprite(mode->MainCharacterData().groupId);
}

}  // namespace dungeon
