/*
 * Switches the pad between the hero's normal and arcane looks. ChangeToArcaneForm records the
 * attack and first skill icons in cacheSpriteInfos before changing them, and covers the controls
 * to be blocked with lock objects. BackToNormalForm replays those records and finds the locks
 * again by their fixed name. Both ignore an entity that is not the pad's current target.
 */
#include "dungeon/ui/controls/UserButtonInputLayout.h"

#include <string>
#include <string_view>

#include "config/heroes/HeroConfig.h"
#include "core/ecs/Entity.h"
#include "dungeon/ui/controls/ButtonSkillView.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchArea.h"

// The arcane form's re-skin of the pad: its icons, the locks over the
// controls it may not use, and the way back.

namespace dungeon {

using platform::engine::SceneObject;

namespace {

// Serves both to create a lock and to find it again, so a control must have no other child of this
// name.
constexpr std::string_view kLockObjectName = "clone";
constexpr std::string_view kLockIcon = "icon_lock";
constexpr float kArcaneAttackIconSize = 110.0f;

}  // namespace

void UserButtonInputLayout::CacheSpriteInfo::Revert() const {
    SceneObject* object = sprite.Get();
    // The icon may have been destroyed since it was recorded; its record is then skipped.
    if (object == nullptr) return;
    auto* widget = object->GetComponent<platform::ui::Sprite>();
    widget->width = width;
    widget->height = height;
    widget->spriteName = icon;
    widget->atlas = atlas;
}

platform::ui::Sprite* UserButtonInputLayout::IconOf(SceneObject* button) {
    // A button's icon is expected on its first child, so the order of children in the template
    // matters.
    if (button == nullptr || button->ChildCount() == 0) return nullptr;
    return button->GetChild(0)->GetComponent<platform::ui::Sprite>();
}

void UserButtonInputLayout::ChangeToArcaneForm(core::Entity* entity) {
    if (entity == nullptr || Target() == nullptr || entity->Id() != targetId_) return;
    cacheSpriteInfos.clear();
    platform::ui::Sprite* attackIcon = IconOf(btn_attack.Get());
    ButtonSkillView* skill1 = SkillButton(0);
    platform::ui::Sprite* skill1Icon = skill1 != nullptr ? skill1->Icon() : nullptr;
    // Has to run before the icons are replaced below, or the records would hold the arcane look
    // and there would be nothing to go back to.
    for (platform::ui::Sprite* sprite : {attackIcon, skill1Icon}) {
        if (sprite == nullptr) continue;
        cacheSpriteInfos.push_back(
            {sprite->Owner().Handle(), sprite->width, sprite->height, sprite->spriteName, sprite->atlas});
    }
    const config::ISkillStat* attack = nullptr;
    const config::ISkillStat* channel = nullptr;
    // Without the config both stats stay null: the icons keep their look, but the locks and
    // effects are still applied.
    if (services.heroConfig != nullptr) {
        attack = services.heroConfig->GetCharacterActiveSkillStat(kArcaneGroupId, kArcaneSubId, kArcaneAttackSkill);
        channel = services.heroConfig->GetCharacterActiveSkillStat(kArcaneGroupId, kArcaneSubId, kArcaneChannelSkill);
    }
    if (attackIcon != nullptr && attack != nullptr) {
        GetActiveSkillIcon(*attack, *attackIcon, atlases);
        // Set after the icon is filled in, so this size is the one that stands.
        attackIcon->width = kArcaneAttackIconSize;
        attackIcon->height = kArcaneAttackIconSize;
    }
    if (skill1Icon != nullptr && channel != nullptr) GetActiveSkillIcon(*channel, *skill1Icon, atlases);
    // Slot 0 is left out because it carries the channel skill in this form. Attack and dash get no
    // lock either.
    for (std::size_t slot = 1; slot < skillContainers.size(); ++slot) AddLockObject(skillContainers[slot].Get());
    AddLockObject(btn_jump.Get());
    fxBtnAttackShowing_.Play(fxBtnAttack);
    if (skill1 != nullptr) {
        skill1->PlayFx();
        if (channel != nullptr) skill1->ModifyCharacterActiveSkillStat(*channel);
    }
}

void UserButtonInputLayout::BackToNormalForm(core::Entity* entity) {
    if (entity == nullptr || Target() == nullptr || entity->Id() != targetId_) return;
    for (const CacheSpriteInfo& info : cacheSpriteInfos) info.Revert();
    if (ButtonSkillView* skill1 = SkillButton(0)) skill1->RevertCharacterActiveSkillStat();
    // Must cover the same controls that ChangeToArcaneForm locks, slots 1 to 5 and jump, or one
    // would stay blocked.
    for (std::size_t slot = 1; slot < skillContainers.size(); ++slot) RemoveLockObject(skillContainers[slot].Get());
    RemoveLockObject(btn_jump.Get());
    // All six skill buttons play their effect here, whereas the change into the form plays it on
    // the first one only.
    for (int32_t slot = 0; slot < static_cast<int32_t>(skillContainers.size()); ++slot) {
        if (ButtonSkillView* button = SkillButton(slot)) button->PlayFx();
    }
    fxBtnAttackShowing_.Play(fxBtnAttack);
}

// A cover that takes the touches meant for the control below: the element
// atlas's empty circle at the size of the control's sprite, with a grey
// padlock on it.
void UserButtonInputLayout::AddLockObject(SceneObject* parent) {
    // A control that already has a lock gets no second one, so removing a single child is enough
    // to free it.
    if (parent == nullptr || parent->FindChild(kLockObjectName) != nullptr) return;
    SceneObject& lock = parent->OwnerScene().CreateObject(std::string(kLockObjectName), parent);
    lock.SetLayer(parent->Layer());
    const auto elementAtlas = atlases != nullptr ? atlases->Find(kElementAtlasName) : nullptr;
    auto& cover = lock.AddComponent<platform::ui::Sprite>();
    cover.atlas = elementAtlas;
    cover.spriteName = kNoSkillSprite;
    cover.depth = 31;
    const auto* below = parent->GetComponent<platform::ui::Widget>();
    // A holder may have no widget of its own; the cover then takes its size from the skill
    // button's icon.
    if (const ButtonSkillView* button = ButtonSkillView::In(parent); below == nullptr && button != nullptr) {
        below = button->Icon();
    }
    if (below != nullptr) {
        cover.width = below->width;
        cover.height = below->height;
    }
    lock.AddComponent<platform::ui::Button>();
    auto& area = lock.AddComponent<platform::ui::TouchArea>();
    area.SetResizeToWidget(true);
    // The cover's width and height must be set by now, since the touch area takes its size from
    // them.
    area.ResizeToWidget();
    SceneObject& padlock = parent->OwnerScene().CreateObject(std::string(kLockIcon), &lock);
    padlock.SetLayer(parent->Layer());
    auto& icon = padlock.AddComponent<platform::ui::Sprite>();
    icon.atlas = elementAtlas;
    icon.spriteName = kLockIcon;
    icon.grey = true;
    // One above the cover's depth, to keep the padlock in front of it.
    icon.depth = 32;
    icon.MakePixelPerfect();
}

void UserButtonInputLayout::RemoveLockObject(SceneObject* parent) {
    if (parent == nullptr) return;
    // The padlock is a child of the cover, so only the cover is destroyed here; a control without
    // a lock is left as it is.
    if (SceneObject* lock = parent->FindChild(kLockObjectName)) SceneObject::Destroy(*lock);
}

}  // namespace dungeon
