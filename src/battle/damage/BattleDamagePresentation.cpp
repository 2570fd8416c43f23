/*
 * Turns each resolved hit into what the player sees and hears: a spawned effect, sounds, HUD text
 * or bar, a flash and a camera shake. The requests are independent and come from the damage pass
 * in whatever order it needs. Each one that concerns a hit finds the fighters again from the ids
 * in the DamageInfo, so a fighter that has left the world simply drops out. Health is only
 * reported here, not changed. The constructor prepares the spark pictures and impact sounds that
 * later hits share.
 */
#include "battle/damage/BattleDamagePresentation.h"

#include <array>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "av/sound/SoundManager.h"
#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/camera/CameraComponent.h"
#include "battle/camera/ShakeCameraControl.h"
#include "battle/control/presentation/SoundEffectFollowCharacterState.h"
#include "battle/damage/DamageInfo.h"
#include "battle/effects/BattleEffects.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/templates/BehitVfxConfigData.h"
#include "battle/view/CachingComponent.h"
#include "battle/view/HUDConfig.h"
#include "battle/view/HUDMediatorComponent.h"
#include "config/monsters/ShakeCameraConfig.h"
#include "core/BlackBoard.h"
#include "core/DLog.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/render/ShapeArt.h"
#include "platform/render/ShapeRenderer.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace battle {

namespace {

// A missing entity, or one without a mediator, counts as facing right, so callers can pass a
// GetEntity result unchecked.
bool FacesLeft(const core::Entity* entity) {
    const auto* mediator = entity ? entity->GetComponent<CharacterMediatorComponent>() : nullptr;
    return mediator != nullptr && mediator->Direction() == battle::Direction::Left;
}

// The body of the fighter's view, else where its model stands.
platform::engine::Vector3 BodyPosition(const core::Entity& entity) {
    if (const auto* caching = entity.GetComponent<CachingComponent>()) return caching->GetBodyPosition();
    if (const auto* mediator = entity.GetComponent<CharacterMediatorComponent>()) return mediator->Position();
    // With neither component the answer is the world origin, and an effect for such a fighter
    // appears there.
    return {};
}

// The spark picture of each damage kind, made once and shared by every hit.
const std::array<std::shared_ptr<const platform::render::ShapeArt>, 3>& SparkArts() {
    using platform::render::ShapeArt;
    // The entries must follow the numeric order of config::DamageType, because ShowSparkOfKind
    // casts the kind straight to an index.
    static const std::array<std::shared_ptr<const ShapeArt>, 3> sparks{
        std::make_shared<const ShapeArt>(ShapeArt{"effects/spark_physical", {}}),
        std::make_shared<const ShapeArt>(ShapeArt{"effects/spark_magical", {}}),
        std::make_shared<const ShapeArt>(ShapeArt{"effects/spark_pure", {}})};
    return sparks;
}

// A hit's spark shows its damage kind: the picture of the be-hit effect's
// burst (its first child) is the kind's. Drawn only; the battle never reads it.
void ShowSparkOfKind(platform::engine::SceneObject& effect, config::DamageType kind) {
    const auto& sparks = SparkArts();
    const auto index = static_cast<std::size_t>(kind);
    // A kind beyond the three pictures, or an effect without children, keeps the look it was
    // spawned with.
    if (index >= sparks.size() || effect.ChildCount() == 0) return;
    auto* burst = effect.GetChild(0)->GetComponent<platform::render::ShapeRenderer>();
    // Only a burst that is a plain spark picture is swapped, so effects with another first child
    // stay as they are. The three shared arts pass the same test, so a burst already carrying one
    // can change kind again. The pointer is replaced and the art itself left alone, since other
    // bursts may hold it.
    if (burst != nullptr && burst->art && burst->art->parts.empty() && burst->art->picture.starts_with("effects/spark_"))
        burst->art = sparks[index];
}

// The blow itself, by damage kind; a critical hit lands heavier. Null for
// a kind with no sound. The paths are kept as strings, made once, so a hit
// hands one to the sound manager without building it again.
const std::string* ImpactSoundPath(config::DamageType kind, bool critical) {
    static const std::array<std::string, 3> kImpacts{"Sound/Battle/impact_physical", "Sound/Battle/impact_magical",
                                                     "Sound/Battle/impact_pure"};
    static const std::array<std::string, 3> kCriticals{
        "Sound/Battle/impact_physical_crit", "Sound/Battle/impact_magical_crit", "Sound/Battle/impact_pure_crit"};
    const auto index = static_cast<std::size_t>(kind);
    if (index >= kImpacts.size()) return nullptr;
    // The pointer leads into a static array, so it stays valid for the rest of the program.
    return critical ? &kCriticals[index] : &kImpacts[index];
}

// Null for an entity without a mediator; callers test the result before asking the model for
// components.
platform::engine::SceneObject* ModelOf(const core::Entity& entity) {
    const auto* mediator = entity.GetComponent<CharacterMediatorComponent>();
    return mediator ? mediator->GetSceneObject() : nullptr;
}

// Shared by the catch blocks below, which keep a failed effect or sound from breaking off the
// damage pass that asked for it.
void LogFailure(const std::exception& error) { core::DLog::LogException(error); }

}  // namespace

BattleDamagePresentation::BattleDamagePresentation(Services services) : services(services) {
    // What the first hit would make is made with the battle.
    SparkArts();
    // A path longer than this still fits, at the cost of an allocation on the hit that first needs
    // it.
    beHitPath_.reserve(kBeHitPathRoom);
    for (const config::DamageType kind : {config::DamageType::Physical, config::DamageType::Magical, config::DamageType::Pure}) {
        // The result can be dereferenced untested because the loop passes just the three kinds
        // that have sounds; another kind added to the list without a sound would give null here.
        for (const bool critical : {false, true}) this->services.sounds.Prepare(*ImpactSoundPath(kind, critical));
    }
}

void BattleDamagePresentation::PlaySfx(av::UISfx uiSfx) {
    services.sounds.PlayGamSfx(av::SoundGroup::FX, services.sounds.Config().GetUISfxPath(uiSfx), 1.0f, false);
}

void BattleDamagePresentation::PlayVfx(const DamageInfo& hit, skills::EffectPathIndex index) {
    try {
        const std::string& path = services.effectPaths.GetEffectPath(index);
        const core::Entity* target = services.world.GetEntity(hit.targetId);
        // An index without a path means there is nothing to show, the same as a target that is
        // gone.
        if (path.empty() || target == nullptr) return;
        platform::engine::SceneObject& effect = services.effects.SpawnEffect(path, BodyPosition(*target), {});
        const bool casterFacesLeft = FacesLeft(services.world.GetEntity(hit.casterId));
        effect.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, casterFacesLeft ? 90.0f : 0.0f});
    } catch (const std::exception& error) {
        LogFailure(error);
    }
}

// The path is settled in steps, each overriding the one before: the default for the target's side,
// the stone variant for monsters, then the first effect the hit itself prefers for the target's
// group.
void BattleDamagePresentation::PlayBeHitEffect(const DamageInfo& hit, bool blocked) {
    const core::Entity* target = services.world.GetEntity(hit.targetId);
    if (target == nullptr) return;
    using skills::EffectPathIndex;
    // Both sides start from the block effect, so a blocked hit needs no further choice and skips
    // the model's offset and the hit's preferred effects.
    EffectPathIndex characterFx = EffectPathIndex::DamageBlock;
    EffectPathIndex monsterFx = EffectPathIndex::DamageBlock;
    platform::engine::Vector3 offset{};
    if (!blocked) {
        characterFx = EffectPathIndex::BeingHitPath;
        monsterFx = EffectPathIndex::BeingHitMonsterPath;
        const platform::engine::SceneObject* model = ModelOf(*target);
        // The configuration sits on the model, not on the entity. Stone changes only the monster
        // path, so an allied fighter made of stone keeps the character effect, though its offset
        // still applies.
        if (const auto* config = model ? model->GetComponent<BehitVfxConfigData>() : nullptr) {
            if (config->VfxBehitEntity() == VFXBehitEntity::Stone) monsterFx = EffectPathIndex::BehitMonsterStone;
            offset = config->OffsetPosition();
        }
    }
    const bool ally = target->Group() == BattleUtils::ALLIANCE_GROUP;
    beHitPath_.assign(services.effectPaths.GetEffectPath(ally ? characterFx : monsterFx));
    if (!blocked) {
        for (const auto& preferred : hit.PreferredVfxInfos()) {
            // The first entry for the target's group wins, so the order of the list matters.
            if (preferred->Group() == target->Group()) {
                beHitPath_.assign(preferred->Path());
                break;
            }
        }
    }
    platform::engine::Vector3 position = BodyPosition(*target);
    // The model's offset is mirrored with the target's facing, while the hit's own offset already
    // carries its sign from the damage calculation. With a hit offset of -2 and a model offset of
    // 0.5, the effect moves by -1.5 for a target facing right and by -2.5 for one facing left.
    position.x += hit.beHitVfxOffsetOnXAxis + offset.x * (FacesLeft(target) ? -1.0f : 1.0f);
    position.y += offset.y;
    position.z += offset.z;
    platform::engine::SceneObject& effect = services.effects.SpawnEffect(beHitPath_, position, {});
    // A block effect keeps its own picture whatever the damage kind.
    if (!blocked) ShowSparkOfKind(effect, hit.damageType);
    const bool casterFacesLeft = FacesLeft(services.world.GetEntity(hit.casterId));
    effect.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, casterFacesLeft ? 180.0f : 0.0f});
}

// Plays up to two sounds: the impact of the damage kind, then one of the target's own \"BeHit\"
// clips. The impact goes first and does not depend on the target, so it is heard even when the
// model has no state sounds.
void BattleDamagePresentation::PlayBeHitSoundFx(const DamageInfo& hit, skills::BattleRandom& random) {
    try {
        if (const std::string* impact = ImpactSoundPath(hit.damageType, hit.result.isCrit)) {
            services.sounds.PlayGamSfx(av::SoundGroup::IMPACT, *impact, 1.0f, false);
        }
        const core::Entity* target = services.world.GetEntity(hit.targetId);
        const platform::engine::SceneObject* model = target ? ModelOf(*target) : nullptr;
        const auto* stateSounds = model ? model->GetComponent<SoundEffectFollowCharacterState>() : nullptr;
        if (stateSounds == nullptr) return;
        const auto* sound = stateSounds->PickSoundEffectConfig("BeHit", random);
        // A model without the component is normal and returns above, but one whose component
        // offers no \"BeHit\" sound is reported: the exception goes to the catch below, which logs
        // it with the model's name.
        if (sound == nullptr) throw std::out_of_range(fmt::format("'{0}' lists no \"BeHit\" sound", model->Name()));
        services.sounds.PlayGamSfx(av::SoundGroup::FX, sound->soundClipPath, 1.0f, false);
    } catch (const std::exception& error) {
        LogFailure(error);
    }
}

void BattleDamagePresentation::ShowStatusText(const DamageInfo& hit, HitStatusText text) {
    core::Entity* target = services.world.GetEntity(hit.targetId);
    auto* hud = target ? target->GetComponent<HUDMediatorComponent>() : nullptr;
    if (hud == nullptr) return;
    // A text other than Immune or Dodge takes the miss style.
    const HUDTextType style = text == HitStatusText::Immune ? HUDTextType::IMMUNE
                              : text == HitStatusText::Dodge ? HUDTextType::DODGE
                                                             : HUDTextType::MISS;
    hud->ShowEffectText(av::LocalizationText::GetString(HitStatusTextKey(text), true),
                        services.hudConfig.GetHUDTextInfo(style));
}

void BattleDamagePresentation::ChangeHp(const DamageInfo& hit, float currentHealth, float maxHpForDisplay,
                                        bool displayText) {
    core::Entity* target = services.world.GetEntity(hit.targetId);
    auto* hud = target ? target->GetComponent<HUDMediatorComponent>() : nullptr;
    if (hud == nullptr) return;
    // The damage is passed as calculated, while currentHealth is already the health after the hit.
    // The miss flag is fixed at false because the damage system sends misses to ShowStatusText
    // instead.
    const DamageCalculateResult& result = hit.result;
    // While the player hides damage numbers only the bar moves.
    hud->ChangeHp(ChangeHpParameter(hit.damageType, result.damage, currentHealth, maxHpForDisplay, result.isCrit,
                                    result.isHealer, hit.isIgnoreDef, result.isBlock, /*isMiss=*/false, displayText,
                                    hit.beHitVfxOffsetOnXAxis));
}

void BattleDamagePresentation::SetHitFlash(core::Entity& target, config::DamageType damageType) {
    auto* caching = target.GetComponent<CachingComponent>();
    if (caching == nullptr) return;
    caching->SetHitFlash(GetFlashType(damageType));
}

FlashType BattleDamagePresentation::GetFlashType(config::DamageType damageType) {
    switch (damageType) {
        case config::DamageType::Physical: return FlashType::Damage_Physical;
        case config::DamageType::Magical: return FlashType::Damage_Magical;
        // The spark and the impact sound skip a kind outside the three, but a flash is always
        // chosen.
        default: return FlashType::Damage_Pure;
    }
}

void BattleDamagePresentation::ShakeCamera() {
    const config::ShakeCameraData* data =
        services.shakeConfig ? services.shakeConfig->GetConfig(config::ShakeCameraConfigId::Critical) : nullptr;
    if (data == nullptr) return;
    // The camera is looked up at each shake, so no pointer to it is kept between hits.
    auto* cameraEntity = services.dungeonBlackBoard.GetEntry<core::Entity*>(DungeonBlackBoardName::ENTITY_CAMERA);
    auto* camera = cameraEntity ? cameraEntity->GetComponent<CameraComponent>() : nullptr;
    if (camera == nullptr) return;
    // Each call adds a control of its own, which the camera component then owns; two critical hits
    // in one pass add two.
    camera->AddControl(std::make_unique<ShakeCameraControl>(CameraAccessLevel::Manual, *data));
}

}  // namespace battle
