/*
 * Drives the hero's health bar from values set before it wakes, from battle events and from a
 * per-frame update. OnSpawnMainCharacter starts tracking the hero; the pet and form handlers act
 * only on that tracked entity, so they do nothing before it. Update looks the hero up once and
 * passes it to TrackHp and TrackStatus. Arcane form glows are created disabled, switched on in
 * LateUpdate, and taken away through their place as first child.
 */
#include "dungeon/ui/screen/MainCharacterHealthBarView.h"

#include <initializer_list>

#include "battle/damage/HealthComponent.h"
#include "battle/view/ModifierCacheComponent.h"
#include "core/ecs/Entity.h"
#include "dungeon/ui/screen/BattlePetView.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"

namespace dungeon {

using platform::engine::SceneObject;

namespace {

using platform::ui::parts::SetText;

}  // namespace

void MainCharacterHealthBarView::OnViewAwake() {
    // Links are resolved first because the label handles and wg_pet are read right after, here and
    // in MakePetBadge.
    links.Resolve(Owner());
    if (assets != nullptr) bar.MakeStatusIcons(*assets);
    SetText(lb_name, heroName);
    SetText(lb_lv, heroLevel);
    MakePetBadge();
}

void MainCharacterHealthBarView::MakePetBadge() {
    SceneObject* holder = wg_pet.Get();
    if (holder != nullptr && assets != nullptr) petBadge.Make(*assets, *holder, petLooks);
}

BattlePetView* MainCharacterHealthBarView::PetBadge() const { return petBadge.Get(); }

void MainCharacterHealthBarView::OnSpawnPet(core::Entity* owner) {
    if (IsHero(owner)) petBadge.OnSpawn(*owner);
}

void MainCharacterHealthBarView::OnSpawnMainCharacter(core::Entity* spawned) {
    if (spawned == nullptr) return;
    entity.Track(board, *spawned);
    // Zero makes the next TrackStatus refresh the icons at once instead of waiting out a running
    // countdown.
    time = 0.0f;
}

// Without a tracked hero nothing matches, not even null, so a true result also means `other` is
// not null; OnSpawnPet dereferences its argument on that ground.
bool MainCharacterHealthBarView::IsHero(const core::Entity* other) const {
    const core::Entity* hero = entity.Get();
    return hero != nullptr && other == hero;
}

void MainCharacterHealthBarView::Update(float deltaTime) {
    core::Entity* hero = entity.Get();
    TrackHp(hero);
    TrackStatus(hero, deltaTime);
}

void MainCharacterHealthBarView::TrackHp(core::Entity* hero) {
    if (!enableTrackHp) return;
    const auto* health = hero != nullptr ? hero->GetComponent<battle::HealthComponent>() : nullptr;
    // With no hero or no health component the bar keeps the last value it showed.
    if (health == nullptr) return;
    bar.ShowHealth(health->CurHealth() / health->MaxHpForDisplay());
}

void MainCharacterHealthBarView::TrackStatus(core::Entity* hero, float deltaTime) {
    // The countdown also falls while there is no hero. With frames of 0.25 s, a refresh sets 0.5
    // and leaves 0.25, the next frame leaves 0, and the third refreshes again.
    if (hero != nullptr && time <= 0.0f) {
        if (const auto* cache = hero->GetComponent<battle::ModifierCacheComponent>())
            bar.ShowStatuses(cache->GetListSpecialModifierVisualInfos());
        time = DELAY_UPDATE;
    }
    time -= deltaTime;
}

SceneObject* MainCharacterHealthBarView::SecondGlowTarget() const {
    SceneObject* parent = Owner().Parent();
    SceneObject* first = parent != nullptr && parent->ChildCount() > 0 ? parent->GetChild(0) : nullptr;
    return first != nullptr && first->ChildCount() > 0 ? first->GetChild(0) : nullptr;
}

void MainCharacterHealthBarView::ChangeToArcaneForm(core::Entity* changed) {
    if (!IsHero(changed)) return;
    if (SceneObject* background = bg.Get()) AddGlow(*background, 6.0f, 8.0f, -6.0f, -8.0f);
    if (SceneObject* second = SecondGlowTarget()) AddGlow(*second, 0.0f, 0.0f, 0.0f, 0.0f);
}

void MainCharacterHealthBarView::AddGlow(SceneObject& target, float left, float bottom, float right, float top) {
    SceneObject& glow = target.OwnerScene().CreateObject(kGlowName, &target);
    glow.SetLayer(target.Layer());
    // BackToNormalForm destroys child 0 of each target, so the glow has to be the first sibling.
    glow.SetSiblingIndex(0);
    auto& sprite = glow.AddComponent<platform::ui::Sprite>();
    sprite.spriteName = kGlowSprite;
    // Both glows take the atlas of `bg`, even the one placed on the second target.
    if (const auto* background = bg.Get() ? bg.Get()->GetComponent<platform::ui::Sprite>() : nullptr)
        sprite.atlas = background->atlas;
    sprite.depth = kGlowDepth;
    sprite.SetAnchor(&target, left, bottom, right, top);
    sprite.SetEnabled(false);
    // Kept as a handle, since the glow may be destroyed before LateUpdate reaches it; a dead
    // handle is skipped there.
    pendingGlows.push_back(glow.Handle());
}

void MainCharacterHealthBarView::LateUpdate(float) {
    for (const auto& handle : pendingGlows)
        if (SceneObject* glow = handle.Get())
            if (auto* sprite = glow->GetComponent<platform::ui::Sprite>()) sprite->SetEnabled(true);
    pendingGlows.clear();
}

void MainCharacterHealthBarView::BackToNormalForm(core::Entity* changed) {
    if (!IsHero(changed)) return;
    for (SceneObject* target : {bg.Get(), SecondGlowTarget()})
        if (target != nullptr && target->ChildCount() > 0) SceneObject::Destroy(*target->GetChild(0));
}

}  // namespace dungeon
