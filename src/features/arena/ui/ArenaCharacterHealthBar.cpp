/*
 * Shows one arena fighter's health, name, level, status icons and pet badge, and a glow while the
 * fighter is in arcane form. The mediator injects the services and forwards the form signals, and
 * Track then ties the view to an entity. From there Update polls the fighter's components: the
 * drop sprite and the percent text follow health at once, while the slider waits and then glides
 * to the same value. Signals carry an entity, so a handler first checks that it is the tracked
 * one. Glows are created disabled and switched on in LateUpdate.
 */
#include "features/arena/ui/ArenaCharacterHealthBar.h"

#include <algorithm>
#include <memory>
#include <string>

#include "av/localization/LocalizationText.h"
#include "battle/damage/HealthComponent.h"
#include "battle/view/ModifierCacheComponent.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/ArcaneFormSignals.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/screen/BattlePetView.h"
#include "dungeon/ui/screen/ItemSprites.h"
#include "dungeon/ui/screen/ScreenServices.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "skills/assembly/SkillComponent.h"
#include "userdata/MainCharacterData.h"

namespace features {

using platform::engine::SceneObject;

namespace {

// Null covers both an empty handle and an object without the component, so callers treat the
// slider as optional.
platform::ui::ProgressBar* SliderOf(const dungeon::HealthBarParts& bar) {
    SceneObject* object = bar.slider.Get();
    return object != nullptr ? object->GetComponent<platform::ui::ProgressBar>() : nullptr;
}

platform::ui::Sprite* SpriteOf(const platform::engine::ObjectHandle& part) {
    SceneObject* object = part.Get();
    return object != nullptr ? object->GetComponent<platform::ui::Sprite>() : nullptr;
}

// Whether the slider's fill grows from the right.
bool FillsRightToLeft(const platform::ui::ProgressBar& slider) {
    const platform::ui::Sprite* fill = SpriteOf(slider.foreground);
    return fill != nullptr && fill->invert;
}

}  // namespace

void ArenaCharacterHealthBarView::OnViewAwake() {
    // Links recorded at registration are resolved first, because the status icons and the pet
    // badge need the parts they point to.
    links.Resolve(Owner());
    if (assets != nullptr) bar.MakeStatusIcons(*assets);
    MakePetBadge();
}

void ArenaCharacterHealthBarView::MakePetBadge() {
    SceneObject* holder = wg_pet.Get();
    // Without assets or a holder no badge is made, so the mediator has to inject assets and
    // petLooks before the view wakes.
    if (holder != nullptr && assets != nullptr) petBadge.Make(*assets, *holder, petLooks);
}

dungeon::BattlePetView* ArenaCharacterHealthBarView::PetBadge() const { return petBadge.Get(); }

// Starts the bar afresh for a fighter; a null entity leaves the earlier state untouched. The
// slider is set full and any running slide is dropped.
void ArenaCharacterHealthBarView::Track(const userdata::MainCharacterData& hero, core::Entity* entity) {
    if (entity == nullptr) return;
    platform::ui::parts::SetText(lb_name, hero.GetDisplayName());
    const int32_t level = progress != nullptr ? progress->Level(hero) : 0;
    platform::ui::parts::SetText(lb_level, av::LocalizationText::LV() + "." + std::to_string(level));
    fighter.Track(board, *entity);
    const auto* health = entity->GetComponent<battle::HealthComponent>();
    // Taking the present health as the last seen value keeps the first TrackHp from starting a
    // slide. Without a health component the value is 0, so health that appears later counts as a
    // change.
    curHealth = health != nullptr ? health->CurHealth() : 0.0f;
    slideFrom = slideTo = 1.0f;
    sliding = false;
    if (auto* slider = SliderOf(bar)) slider->SetValue(1.0f);
    if (auto* avatar = SpriteOf(sp_avatar)) avatar->ChangeSprite(dungeon::CharacterAvatarSprite(hero.groupId));
    // Zero lets the next Update draw the status icons without waiting for the interval.
    time = 0.0f;
}

bool ArenaCharacterHealthBarView::IsOwnFighter(const core::Entity* entity) const {
    const core::Entity* own = fighter.Get();
    // The null test on own matters: an untracked fighter and a null entity would otherwise compare
    // equal, and OnSpawnPet dereferences the entity after a true answer.
    return own != nullptr && entity == own;
}

void ArenaCharacterHealthBarView::OnSpawnPet(core::Entity* entity) {
    if (IsOwnFighter(entity)) petBadge.OnSpawn(*entity);
}

void ArenaCharacterHealthBarView::Update(float deltaTime) {
    if (!fighter.IsTracking()) return;
    // Health comes before the slide, so a change found in this frame starts its delay in this
    // frame too.
    TrackHp();
    AdvanceSlide(deltaTime);
    TrackStatus(deltaTime);
}

// Keeps a fighter with very little health from looking dead: 0.002 is raised to 0.011, while
// exactly 0 stays 0 and 0.5 is unchanged.
float ArenaCharacterHealthBarView::DisplayedRatio(float ratio) {
    return ratio > 0.0f && ratio < 0.011f ? 0.011f : ratio;
}

void ArenaCharacterHealthBarView::TrackHp() {
    core::Entity* own = fighter.Get();
    const auto* health = own != nullptr ? own->GetComponent<battle::HealthComponent>() : nullptr;
    if (health == nullptr) return;
    const float f = DisplayedRatio(health->CurHealth() / health->MaxHpForDisplay());
    platform::ui::parts::SetText(bar.lb_hpPercent, dungeon::HealthPercentText(f));
    if (auto* drop = SpriteOf(sp_drop)) {
        drop->SetEnabled(f > 0.0f);
        drop->type = platform::ui::Sprite::Type::Filled;
        drop->fillDirection = platform::ui::Sprite::FillDirection::Horizontal;
        const platform::ui::ProgressBar* slider = SliderOf(bar);
        // The drop sprite takes its direction from the slider's fill, so both shrink towards the
        // same side on a mirrored bar.
        drop->invert = slider != nullptr && FillsRightToLeft(*slider);
        drop->fillAmount = std::clamp(f, 0.0f, 1.0f);
    }
    if (health->CurHealth() != curHealth) {
        const platform::ui::ProgressBar* slider = SliderOf(bar);
        // The slide starts where the slider now stands, so a hit during a slide causes no jump. If
        // the bar is at 0.8 on its way from 1.0 to 0.6 and health falls to 0.4, the new slide runs
        // from 0.8 to 0.4. Without a slider the old target is used, so this must be read before
        // slideTo changes.
        slideFrom = slider != nullptr ? slider->Value() : slideTo;
        slideTo = f;
        // Negative elapsed time is the wait before the bar moves; a further health change during
        // it starts the wait again.
        slideElapsed = -delay;
        sliding = true;
    }
    curHealth = health->CurHealth();
}

void ArenaCharacterHealthBarView::AdvanceSlide(float deltaTime) {
    if (!sliding) return;
    slideElapsed += deltaTime;
    if (slideElapsed < 0.0f) return;
    // Linear progress, capped at 1 so that a long frame cannot overshoot. With a duration of 0.5,
    // an elapsed time of 0.25 gives 0.5, which puts a slide from 1.0 to 0.6 at 0.8. A duration of
    // zero jumps to the end and avoids the division.
    const float progressed = duration > 0.0f ? std::min(slideElapsed / duration, 1.0f) : 1.0f;
    if (auto* slider = SliderOf(bar)) slider->SetValue(slideFrom + (slideTo - slideFrom) * progressed);
    if (progressed >= 1.0f) sliding = false;
}

// Collects what the status row shows, special entries first. Those are dropped only when null or
// Invalid, whereas the character's modifiers must have a type listed in visualAvailable. A missing
// cache gives an empty list, a missing skill component just the special entries. The pointers are
// borrowed, so use the list at once and do not store it.
std::vector<const battle::IModifierVisualInfo*> ArenaCharacterHealthBarView::StatusEntries(core::Entity& entity) {
    std::vector<const battle::IModifierVisualInfo*> entries;
    auto* cache = entity.GetComponent<battle::ModifierCacheComponent>();
    if (cache == nullptr) return entries;
    for (const auto& special : cache->GetListSpecialModifierVisualInfos())
        if (special && special->Type() != battle::ModifierVisualType::Invalid) entries.push_back(special.get());
    const auto* skills = entity.GetComponent<skills::SkillComponent>();
    if (skills == nullptr) return entries;
    for (const auto& modifier : skills->Character().GetListModifiers()) {
        if (!modifier) continue;
        const battle::DefaultModifierVisualInfo& visual = cache->GetModifierVisualInfo(modifier);
        if (std::find(visualAvailable.begin(), visualAvailable.end(), visual.Type()) != visualAvailable.end())
            entries.push_back(&visual);
    }
    return entries;
}

void ArenaCharacterHealthBarView::TrackStatus(float deltaTime) {
    // Counts down from DELAY_UPDATE, so the icons are rebuilt at that interval and not in every
    // frame.
    time -= deltaTime;
    core::Entity* own = fighter.Get();
    if (own == nullptr || time > 0.0f) return;
    try {
        bar.ShowStatuses(StatusEntries(*own));
        // Set only after the icons were shown: an exception skips it, time stays at or below zero,
        // and the check above lets the next frame through.
        time = DELAY_UPDATE;
    } catch (const std::exception& failure) {
        // Tried again next frame.
        core::DLog::LogError(failure.what());
    }
}

SceneObject* ArenaCharacterHealthBarView::SliderBackground() const { return bar.slider.Get(); }

// Finds the frame by position, as the first child of the avatar's parent, so reordering those
// children in the template changes which object gets the glow.
SceneObject* ArenaCharacterHealthBarView::AvatarFrame() const {
    SceneObject* avatar = sp_avatar.Get();
    SceneObject* parent = avatar != nullptr ? avatar->Parent() : nullptr;
    return parent != nullptr && parent->ChildCount() > 0 ? parent->GetChild(0) : nullptr;
}

void ArenaCharacterHealthBarView::ChangeToArcaneForm(core::Entity* entity) {
    if (!IsOwnFighter(entity)) return;
    if (SceneObject* background = SliderBackground()) AddHighlight(*background, 6.0f, 8.0f, -6.0f, -8.0f);
    if (SceneObject* frame = AvatarFrame()) AddHighlight(*frame, 0.0f, 0.0f, 0.0f, 0.0f);
}

void ArenaCharacterHealthBarView::AddHighlight(SceneObject& target, float left, float bottom, float right, float top) {
    SceneObject& glow = target.OwnerScene().CreateObject(kHighlightName, &target);
    glow.SetLayer(target.Layer());
    // First place among the children is a contract with BackToNormalForm, which removes the glow
    // by that index.
    glow.SetSiblingIndex(0);
    auto& sprite = glow.AddComponent<platform::ui::Sprite>();
    // The target's atlas and library are copied before ChangeSprite, so the highlight sprite is
    // chosen with them in place. A target without a sprite leaves the defaults.
    if (const platform::ui::Sprite* background = SpriteOf(target.Handle())) {
        sprite.atlas = background->atlas;
        sprite.library = background->library;
    }
    sprite.ChangeSprite(kHighlightSprite);
    sprite.depth = kHighlightDepth;
    sprite.SetAnchor(&target, left, bottom, right, top);
    sprite.SetEnabled(false);
    highlights.push_back(glow.Handle());
    pendingHighlights.push_back(glow.Handle());
}

void ArenaCharacterHealthBarView::LateUpdate(float) {
    // A glow may have been destroyed since it was queued; its handle then yields no sprite and is
    // skipped.
    for (const auto& handle : pendingHighlights)
        if (auto* sprite = SpriteOf(handle)) sprite->SetEnabled(true);
    pendingHighlights.clear();
}

// Undoes one ChangeToArcaneForm by destroying child 0 of both targets. Nothing else may be placed
// in front of the glow while the form lasts. Clearing the pending list keeps LateUpdate from
// handling glows that were removed before they were enabled.
void ArenaCharacterHealthBarView::BackToNormalForm(core::Entity* entity) {
    if (!IsOwnFighter(entity)) return;
    for (SceneObject* target : {SliderBackground(), AvatarFrame()})
        if (target != nullptr && target->ChildCount() > 0) SceneObject::Destroy(*target->GetChild(0));
    highlights.clear();
    pendingHighlights.clear();
}

void ArenaCharacterHealthBarMediatior::Inject(const platform::inject::InjectionBinder& binder) {
    ListeningMediator::Inject(binder);
    ArenaCharacterHealthBarView& view = GetView();
    const dungeon::ScreenServices services = dungeon::ScreenServices::Of(binder);
    // The view keeps bare pointers to the assets and the hero progress, so their owners must
    // outlive it. Missing services leave nulls, which the view checks before use.
    view.board = services.board;
    view.assets = services.resources ? &services.resources->Assets() : nullptr;
    if (services.playState != nullptr)
        if (const auto configs = services.playState->GetConfigManager())
            view.petLooks = configs->GetConfig<config::PetVisualConfig>();
    view.progress = binder.TryGet<dungeon::HeroProgress>().get();
}

// The handlers hold the view by reference, so they must be disconnected before it is destroyed.
void ArenaCharacterHealthBarMediatior::OnRegister() {
    ArenaCharacterHealthBarView& view = GetView();
    listeners.Listen(Binder().TryGet<dungeon::ChangeToArcaneFormSignal>(),
                     [&view](core::Entity* entity) { view.ChangeToArcaneForm(entity); });
    listeners.Listen(Binder().TryGet<dungeon::BackToNormalFormSignal>(),
                     [&view](core::Entity* entity) { view.BackToNormalForm(entity); });
    listeners.Listen(Binder().TryGet<dungeon::UpdateArcaneFormRemainingDurationSignal>(),
                     [&view](core::Entity* entity, float progress) { view.UpdateArcaneFormHpBar(entity, progress); });
}

void RegisterArenaCharacterHealthBarComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("ArenaCharacterHealthBarView",
                      [](SceneObject& object, const platform::engine::ComponentFields& fields) {
                          auto& view = object.AddComponent<ArenaCharacterHealthBarView>();
                          // The component is added first because the links store the addresses of
                          // its members; OnViewAwake resolves them later.
                          dungeon::LinkAll(view.links, fields,
                                           {{"sp_avatar", &view.sp_avatar},
                                            {"lb_level", &view.lb_level},
                                            {"lb_name", &view.lb_name},
                                            {"sp_drop", &view.sp_drop},
                                            {"wg_pet", &view.wg_pet}});
                          view.bar.Link(view.links, fields.String("slider", ""), fields.String("lb_hpPercent", ""),
                                        fields.String("table_modifier", ""));
                          // The view's own value serves as the fallback, so a template without
                          // these fields keeps the class defaults.
                          view.duration = fields.Float("duration", view.duration);
                          view.delay = fields.Float("delay", view.delay);
                      });
}

}  // namespace features
