/*
 * Answers what modifiers ask of one battle fighter by finding its entity by id at each call and
 * passing the request to the component that holds the data. Lookups come in two kinds: FindEntity
 * gives null for an entity that has left, and the callers built on it return a neutral answer,
 * while Require and Model throw. Between calls it keeps the stat block, a motion wrapper tied to
 * one movement component, a dodge shadow tied to one model, and a single dash-end relay that
 * serves a whole list of listeners. The world must outlive this object, because the destructor
 * still looks the entity up.
 */
#include "battle/fighter/FighterModifierEntity.h"

#include <algorithm>
#include <fmt/format.h>

#include "av/effects/DodgeShadow.h"
#include "battle/BattleUtils.h"
#include "battle/animation/CharacterEvent.h"
#include "battle/damage/HealthComponent.h"
#include "battle/fighter/EngineHits.h"
#include "battle/fighter/FighterWorld.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "battle/view/CachingComponent.h"
#include "battle/view/HUDMediatorComponent.h"
#include "config/fighters/AbsHeroData.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "skills/assembly/SkillComponent.h"

namespace battle {

namespace {

// The primary template has no body, so requiring a component that has no name below fails the
// build instead of producing a wrong message.
template <class T>
constexpr const char* ComponentName();
template <>
constexpr const char* ComponentName<CharacterMediatorComponent>() { return "mediator"; }
template <>
constexpr const char* ComponentName<HealthComponent>() { return "health"; }
template <>
constexpr const char* ComponentName<MovementComponent>() { return "movement"; }
template <>
constexpr const char* ComponentName<CharacterEventComponent>() { return "events"; }

}  // namespace

FighterModifierEntity::FighterModifierEntity(FighterWorld& world, int32_t entityId)
    : world(world), entityId(entityId), stats(world.Entities(), entityId) {}

// The relay registered with the event list holds a pointer to this object, so it has to be taken
// off before the object goes away.
FighterModifierEntity::~FighterModifierEntity() { Unsubscribe(); }

core::Entity* FighterModifierEntity::FindEntity() const { return world.Entities().GetEntity(entityId); }

// An entity that has left raises InvalidOperationError, while a missing component raises
// NullReferenceError in Require, so the two cases can be told apart by type.
core::Entity& FighterModifierEntity::RequireEntity() const {
    core::Entity* entity = FindEntity();
    if (entity == nullptr) {
        throw core::InvalidOperationError(fmt::format("Fighter entity '{0}' has left the battle", entityId));
    }
    return *entity;
}

// The reference is good for the current call; it is fetched again each time because the entity may
// leave or its components may change. For entity 7 without a MovementComponent, the message reads
// "Fighter entity '7' has no movement".
template <class T>
T& FighterModifierEntity::Require(const char* what) const {
    T* component = RequireEntity().GetComponent<T>();
    if (component == nullptr) {
        throw core::NullReferenceError(fmt::format("Fighter entity '{0}' has no {1}", entityId, what));
    }
    return *component;
}

// Throws when the entity, its mediator or the mediator's object is missing, so callers can use the
// result unchecked. HasModel walks the same chain without throwing.
platform::engine::SceneObject& FighterModifierEntity::Model() const {
    platform::engine::SceneObject* model =
        Require<CharacterMediatorComponent>(ComponentName<CharacterMediatorComponent>()).GetSceneObject();
    if (model == nullptr) throw core::NullReferenceError(fmt::format("Fighter entity '{0}' has no model", entityId));
    return *model;
}

bool FighterModifierEntity::HasModel() const {
    const core::Entity* entity = FindEntity();
    const auto* mediator = entity != nullptr ? entity->GetComponent<CharacterMediatorComponent>() : nullptr;
    return mediator != nullptr && mediator->GetSceneObject() != nullptr;
}

bool FighterModifierEntity::IsMainCharacter() const {
    const core::Entity* entity = FindEntity();
    return entity != nullptr && entity->Tag() == BattleUtils::MAIN_CHARACTER_TAG;
}

skills::ModifierWorld& FighterModifierEntity::World() { return world; }

// Null covers both an entity that has left and a fighter without a skill component; the character
// itself belongs to that component.
skills::Character* FighterModifierEntity::SkillCharacter() {
    core::Entity* entity = FindEntity();
    auto* skills = entity != nullptr ? entity->GetComponent<skills::SkillComponent>() : nullptr;
    return skills != nullptr ? &skills->Character() : nullptr;
}

bool FighterModifierEntity::IsGrounded() const {
    return Require<CharacterMediatorComponent>(ComponentName<CharacterMediatorComponent>()).IsGrounded();
}

skills::Vector3 FighterModifierEntity::Position() const {
    return Require<CharacterMediatorComponent>(ComponentName<CharacterMediatorComponent>()).Position();
}

int32_t FighterModifierEntity::FacingDirection() const {
    return static_cast<int32_t>(Require<CharacterMediatorComponent>(ComponentName<CharacterMediatorComponent>()).Direction());
}

bool FighterModifierEntity::IsClampedToGround() const {
    return Require<MovementComponent>(ComponentName<MovementComponent>()).clapmPositionToGround;
}

// A fighter that has left or has no health component reads 0, which a caller can't tell from a
// fighter at zero health. Writing health in the same state throws instead.
float FighterModifierEntity::CurHealth() const {
    const core::Entity* entity = FindEntity();
    const auto* health = entity != nullptr ? entity->GetComponent<HealthComponent>() : nullptr;
    return health != nullptr ? health->CurHealth() : 0.0f;
}

void FighterModifierEntity::SetCurHealth(float health) {
    Require<HealthComponent>(ComponentName<HealthComponent>()).SetCurHealth(health);
}

// A hit that arrives after the fighter has left, or on one without health, is dropped silently.
void FighterModifierEntity::ReceiveDamage(const skills::DamageInfo& hit) {
    core::Entity* entity = FindEntity();
    auto* health = entity != nullptr ? entity->GetComponent<HealthComponent>() : nullptr;
    if (health == nullptr) return;
    DamageInfo battleHit = ToBattleHit(hit);
    // Set after the conversion so that the hit lands on this entity whatever target id the
    // engine's record carried.
    battleHit.targetId = entityId;
    health->ReceiveDamage(std::move(battleHit));
}

// The wrapper is bound to one movement component and reused while that component stays the same.
// When another takes its place, emplace destroys the old wrapper, so a reference from an earlier
// call must not be kept.
skills::FighterMotion& FighterModifierEntity::Motion() {
    MovementComponent& movement = Require<MovementComponent>(ComponentName<MovementComponent>());
    if (motionOf != &movement || !motion) {
        motion.emplace(movement);
        motionOf = &movement;
    }
    return *motion;
}

// Acts on the particle system of the effect object itself, while PlayParticles goes through those
// of its children as well. The system is stopped first, so that the new duration is in place
// before it plays from there.
void FighterModifierEntity::RestartParticles(platform::engine::SceneObject& effect, float duration) {
    auto* particles = effect.GetComponent<platform::render::ParticleSystem>();
    if (particles == nullptr) return;
    particles->Stop();
    particles->duration = duration;
    particles->Play();
}

void FighterModifierEntity::PlayParticles(platform::engine::SceneObject& effect) {
    for (auto& particles : platform::engine::ComponentsInChildren<platform::render::ParticleSystem>(effect)) {
        particles->Play(false);
    }
}

// Throws without a model, but returns null for a model that has no material set. The loader is
// handed over on every call, before the caller can load anything through the set; without a loader
// the set stays as it was.
skills::MaterialConfig* FighterModifierEntity::Materials() {
    auto* materials = Model().GetComponent<skills::MaterialConfig>();
    if (materials != nullptr && world.ResourcesLoader() != nullptr) materials->UseResourcesLoader(*world.ResourcesLoader());
    return materials;
}

// Null means the model has no clip animation, and the caller gets no afterimages. Otherwise the
// wrapper from an earlier call is reused while its model lives, and after that a new one is built
// around the shadow component found on, or added to, the current model.
skills::DodgeShadow* FighterModifierEntity::PrepareDodgeShadow(const std::string& baseShadowPath) {
    platform::engine::SceneObject& model = Model();
    if (!model.HasComponent<platform::anim::ClipAnimation>()) return nullptr;
    if (dodgeShadow && dodgeShadow->IsAlive()) return &*dodgeShadow;
    auto* shadow = model.GetComponent<av::DodgeShadow>();
    if (shadow == nullptr) shadow = &model.AddComponent<av::DodgeShadow>();
    (void)baseShadowPath;
    dodgeShadow.emplace(*shadow);
    return &*dodgeShadow;
}

// All listeners share one subscription: three calls on the same event list add three entries here
// but register the relay once. If the component now holds another list, the relay moves to it and
// the listeners already added stay, so their handles remain valid.
core::ListenerHandle FighterModifierEntity::ListenToDashEnd(std::function<void()> listener) {
    CharacterEventComponent& events = Require<CharacterEventComponent>(ComponentName<CharacterEventComponent>());
    if (subscribedTo != events.characterEvent.get()) {
        Unsubscribe();
        events.characterEvent->ListenToDashEnd(DashEndListener(this, &FighterModifierEntity::OnDashEnd));
        subscribedTo = events.characterEvent.get();
    }
    return dashEndListeners.Add(std::move(listener));
}

// Removes the one listener; the relay stays subscribed even when the list becomes empty, until the
// event list changes or this object is destroyed.
void FighterModifierEntity::UnlistenToDashEnd(core::ListenerHandle handle) { dashEndListeners.Remove(handle); }

void FighterModifierEntity::OnDashEnd(const void*, const EventArgs&) { dashEndListeners.Raise(); }

void FighterModifierEntity::Unsubscribe() {
    if (subscribedTo == nullptr) return;
    // The event list is the entity's while its component still holds it.
    core::Entity* entity = FindEntity();
    auto* events = entity != nullptr ? entity->GetComponent<CharacterEventComponent>() : nullptr;
    // The stored pointer may refer to a list that no longer exists, so it is compared with the
    // component's present list and used only on a match. Without a match there is nothing left to
    // remove and the pointer is just cleared.
    if (events != nullptr && events->characterEvent.get() == subscribedTo) {
        subscribedTo->UnlistenToDashEnd(DashEndListener(this, &FighterModifierEntity::OnDashEnd));
    }
    subscribedTo = nullptr;
}

}  // namespace battle

namespace battle {

// --- View --------------------------------------------------------------------------

void FighterModifierEntity::RefreshHealthBar() {
    // Needs both the health and the HUD component; with either missing, or the entity gone, the
    // bar is left alone.
    core::Entity* entity = FindEntity();
    if (entity == nullptr) return;
    const auto* health = entity->GetComponent<HealthComponent>();
    auto* hud = entity->GetComponent<HUDMediatorComponent>();
    if (health != nullptr && hud != nullptr) hud->UpdateHpBar(health->CurHealth(), health->MaxHpForDisplay());
}

CachingComponent* FighterModifierEntity::Caching() const {
    core::Entity* entity = FindEntity();
    return entity != nullptr ? entity->GetComponent<CachingComponent>() : nullptr;
}

skills::CharacterObjectCaching* FighterModifierEntity::ObjectCaching() {
    const CachingComponent* caching = Caching();
    return caching != nullptr ? caching->Cache() : nullptr;
}

// Writes the points to the first line renderer found under the effect and leaves further ones
// unchanged. An effect without a line renderer is an error, not a no-op.
void FighterModifierEntity::SetLinePoints(platform::engine::SceneObject& effect, std::span<const skills::Vector3> points) {
    const auto lines = platform::engine::ComponentsInChildren<platform::render::LineRenderer>(effect);
    if (lines.empty()) {
        throw core::NullReferenceError(fmt::format("Effect '{0}' has no line renderer", effect.Name()));
    }
    lines.front()->SetPositions(points);
}

skills::Vector3 FighterModifierEntity::TorsoJointPosition() const { return BodyPosition(); }

int32_t FighterModifierEntity::GroupId() const {
    const config::AbsHeroData* heroData = HeroData();
    return heroData != nullptr ? heroData->GroupId() : 0;
}

int32_t FighterModifierEntity::SubId() const {
    const config::AbsHeroData* heroData = HeroData();
    return heroData != nullptr ? heroData->SubId() : 0;
}

// Three things may be missing here, the entity, its cached arguments component or the arguments
// inside it, and each gives null, which GroupId and SubId turn into 0.
const config::AbsHeroData* FighterModifierEntity::HeroData() const {
    const core::Entity* entity = FindEntity();
    const auto* cached = entity != nullptr ? entity->GetComponent<CacheTemplateArgsComponent>() : nullptr;
    return cached != nullptr && cached->args ? cached->args->heroData.get() : nullptr;
}

skills::Vector3 FighterModifierEntity::FootPivotPosition() const { return Position(); }

// The fallback goes through Position, which needs the mediator, so for an entity that has left
// this throws rather than returning a default. HeadPivotPosition behaves the same way.
skills::Vector3 FighterModifierEntity::BodyPosition() const {
    const CachingComponent* caching = Caching();
    return caching != nullptr ? caching->GetBodyPosition() : Position();
}

// Falls back to the fighter's position both when there is no view cache and when the cache has no
// head pivot.
skills::Vector3 FighterModifierEntity::HeadPivotPosition() const {
    const CachingComponent* caching = Caching();
    const platform::engine::SceneObject* head = caching != nullptr ? caching->GetHeadPivot() : nullptr;
    return head != nullptr ? head->GetTransform().Position() : Position();
}

// Without a model this throws rather than returning null.
platform::engine::SceneObject* FighterModifierEntity::FindBone(const std::string& name) {
    return Model().FindDeepChild(name);
}

skills::Vector3 FighterModifierEntity::PositionOf(const platform::engine::SceneObject& object) const {
    return object.GetTransform().Position();
}

// The world returns a reference, so the pointer given back is never null.
platform::engine::SceneObject* FighterModifierEntity::SpawnEffect(const std::string& path, skills::Vector3 position) {
    return &world.SpawnEffect(path, position);
}

void FighterModifierEntity::SetPosition(platform::engine::SceneObject& effect, skills::Vector3 position) {
    effect.GetTransform().SetPosition(position);
}

// Moves the child, not the effect's root, so the offset is relative to wherever the effect has
// been placed. An effect without children is left unchanged.
void FighterModifierEntity::SetFirstChildLocalPosition(platform::engine::SceneObject& effect,
                                                       skills::Vector3 position) {
    if (platform::engine::SceneObject* child = effect.GetChild(0)) child->GetTransform().SetLocalPosition(position);
}

void FighterModifierEntity::SetFirstChildLocalScale(platform::engine::SceneObject& effect, skills::Vector3 scale) {
    if (platform::engine::SceneObject* child = effect.GetChild(0)) child->GetTransform().SetLocalScale(scale);
}

void FighterModifierEntity::ReturnToPool(platform::engine::SceneObject& effect) { world.RecycleEffect(effect); }

void FighterModifierEntity::HoldStatusLoop(const std::string& effectPath) { world.HoldStatusLoop(effectPath); }

void FighterModifierEntity::ReleaseStatusLoop(const std::string& effectPath) { world.ReleaseStatusLoop(effectPath); }

}  // namespace battle
