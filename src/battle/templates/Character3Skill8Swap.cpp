/*
 * Switches one fighter between its original model and an arcane one while the entity stays the
 * same. Prepare must run first: it keeps both models, looks up the entity's components and works
 * out the arcane clip speeds. Each swap then points movement, mediator, animation, sounds, view
 * cache and HUD at the model to show, and releases the input. The class keeps plain pointers to
 * all of these and owns none, so they must outlive its use.
 */
#include <fmt/format.h>

#include "battle/animation/CharacterAnimation.h"
#include "battle/control/presentation/SoundEffectFollowCharacterState.h"
#include "battle/control/presentation/SoundEffectsPlayer.h"
#include "battle/input/CharacterInput.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/CharacterMove.h"
#include "battle/movement/EntityReference.h"
#include "battle/movement/MovementComponent.h"
#include "battle/movement/MovementConfigData.h"
#include "battle/templates/MainCharacterTemplate.h"
#include "battle/view/CachingComponent.h"
#include "battle/view/HUDMediatorComponent.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"

namespace battle {

namespace {

// The basic attack's loop, recovery and startup clips play at the arcane
// basic skill's speed.
constexpr std::string_view kArcaneBasicSkillSuffix = "1001";
constexpr const char* kBasicAttackClips[] = {"Attack_Loop", "Attack_Recovery", "Attack_Startup"};

// The first skill to name an animation sets its speed, as try_emplace leaves an existing entry
// alone. A skill whose id ends in "1001" overwrites the three basic attack clips instead: with id
// "31001" and scaleTime 1.5, all three get 1.5, whatever was stored before. A later skill naming
// one of these clips does not change it back.
ScaleTimes ArcaneScaleTimes(const platform::engine::SceneObject& arcane) {
    ScaleTimes scaleTimes;
    for (const auto* actives : arcane.GetComponents<skills::ActiveSkillEventFrameConfig>()) {
        for (const skills::SkillConfig& sc : actives->SkillConfigs()) {
            scaleTimes.try_emplace(sc.animationName, sc.scaleTime);
            if (std::string_view(sc.skillStatsId).ends_with(kArcaneBasicSkillSuffix)) {
                for (const char* clip : kBasicAttackClips) scaleTimes[clip] = sc.scaleTime;
            }
        }
    }
    return scaleTimes;
}

template <class T>
T& Required(T* found, const platform::engine::SceneObject& object, const char* what) {
    if (!found) throw core::NullReferenceError(fmt::format("{0} is missing on '{1}'", what, object.Name()));
    return *found;
}

// Attaches the model's reference to the entity, or detaches it when given null. A model without a
// reference gets one only when there is an entity to attach, so hiding such a model adds nothing
// to it.
void PointAt(platform::engine::SceneObject& model, core::Entity* entity) {
    auto* reference = model.GetComponent<EntityReference>();
    if (!reference) {
        if (!entity) return;
        reference = &model.AddComponent<EntityReference>();
    }
    reference->Attach(entity);
}

}  // namespace

MainCharacterTemplate::Character3Skill8Swap::Character3Skill8Swap(CharacterMove& cm, CharacterMediatorComponent& cmc,
                                                                  CharacterAnimation& ca, CharacterInput& ci)
    : cm(&cm), cmc(&cmc), ca(&ca), ci(&ci) {}

void MainCharacterTemplate::Character3Skill8Swap::Prepare(platform::engine::SceneObject& originalModel,
                                                          platform::engine::SceneObject& arcaneModel,
                                                          core::Entity& self) {
    original = &originalModel;
    arcane = &arcaneModel;
    entity = &self;
    // These pointers are looked up once, so the components must already be on the entity; one
    // added later is not seen until Prepare runs again.
    hmc = self.GetComponent<HUDMediatorComponent>();
    cc = self.GetComponent<CachingComponent>();
    mc = self.GetComponent<MovementComponent>();
    auto* sounds = self.GetComponent<SoundEffectsPlayerComponent>();
    sep = sounds ? sounds->player.get() : nullptr;
    scaleTimeByAnimationName = ArcaneScaleTimes(arcaneModel);
}

void MainCharacterTemplate::Character3Skill8Swap::RequirePrepared() const {
    // The sound player is not part of this check because a fighter may have none; the swaps test
    // sep themselves.
    if (!original || !arcane || !entity || !mc || !cc || !hmc)
        throw core::InvalidOperationError("The arcane form swap is not prepared");
}

// Common to both swaps, and called only after RequirePrepared, since it dereferences mc, cc and
// hmc unchecked.
void MainCharacterTemplate::Character3Skill8Swap::ShowModel(platform::engine::SceneObject& shown,
                                                            platform::engine::SceneObject& hidden,
                                                            platform::engine::Vector3 rotation) {
    cm->SwitchToSceneObject(shown, *mc);
    cmc->SwitchToSceneObject(shown, rotation);
    PointAt(shown, entity);
    PointAt(hidden, nullptr);
    // The cache takes over the shown model's objects before the HUD is pointed at it, so the HUD
    // does not start from the hidden model's.
    cc->UpdateCharacterObjectCaching(shown);
    hmc->ChangeTargetTo(*cc);
}

void MainCharacterTemplate::Character3Skill8Swap::SwapToArcane() {
    RequirePrepared();
    // Looked up before anything is switched, so an arcane model without this data throws with the
    // original form still in place.
    mc->ChangeMovementConfigDataTo(
        Required(arcane->GetComponent<SimpleMovementConfigData>(), *arcane, "SimpleMovementConfigData"));
    ShowModel(*arcane, *original, {0.0f, 90.0f, 0.0f});
    ca->SwitchTo(Required(arcane->GetComponent<platform::anim::ClipAnimation>(), *arcane, "ClipAnimation"),
                 scaleTimeByAnimationName);
    if (sep) {
        // An arcane model without a sound config of its own leaves the player on its current one.
        if (const auto* sounds = arcane->GetComponent<SoundEffectFollowCharacterState>()) sep->ChangeConfigTo(*sounds);
    }
    // Keys held during the swap do not carry over into the new form.
    ci->ReleaseAllInput();
    isSwapped = true;
}

void MainCharacterTemplate::Character3Skill8Swap::SwapToOriginal() {
    RequirePrepared();
    // The way back needs no lookups on the original model: movement, animation and sounds each
    // return to their own original set-up.
    mc->ReturnToOriginalMovementConfigData();
    ShowModel(*original, *arcane, {0.0f, 0.0f, 0.0f});
    ca->GoBackToOriginalAnimation();
    if (sep) sep->ReturnToOriginalConfig();
    ci->ReleaseAllInput();
    isSwapped = false;
}

}  // namespace battle
