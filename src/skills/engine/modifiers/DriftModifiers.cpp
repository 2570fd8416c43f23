/*
 * Moves a fighter against its will for a time, either by floating it off in a bubble or by adding
 * pulls to its own movement. The bubble sets the fighter's moving direction, starts one long
 * drift, and drives an inner poison and shackle by passing its own attach, update and end calls on
 * to them. The devour registers velocity modifiers with the target's motion when it attaches and
 * keeps their ids, which are the only means by which it takes them off again. Both choose a side
 * from the caster or projectile values stored at construction, compared where needed with the
 * fighter's place at that moment.
 */
#include "skills/engine/modifiers/DriftModifiers.h"

#include <algorithm>

#include "skills/engine/Character.h"
#include "skills/engine/Skill.h"
#include "skills/engine/events/BuffRecords.h"
#include "skills/engine/modifiers/BuffModifiers.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/modifiers/ModifierSupport.h"

namespace skills {

namespace {

// Zero counts as positive, so the result is never 0: a source at the fighter's exact x is treated
// as lying on its left.
float Sign(float x) { return x >= 0.0f ? 1.0f : -1.0f; }

std::string BubbleFxPath(const BubbleModifier::Info& info, HackToolsForEffector& effectTable) {
    std::string path = info.FxPath();
    return path.empty() ? effectTable.GetEffectPath(EffectPathIndex::LastHopeFx) : path;
}

}  // namespace

// --- Bubble ---------------------------------------------------------------------------

std::string BubbleModifier::PoisonInfoAdapter::FxPath() const { return BubbleFxPath(info, effectTable); }

std::string BubbleModifier::ShackleInfoAdapter::GetVfxPath() const { return BubbleFxPath(info, effectTable); }

// The two inner modifiers hold adapters that refer to *info, so info must stay declared before
// them: it is then built first and destroyed last. The caster's x and facing are copied here, and
// later moves of the caster do not change the drift.
BubbleModifier::BubbleModifier(std::unique_ptr<const Info> bubbleInfo, const ModifierEntity& caster,
                               ModifierEntity& target, Vector3 collidedProjectilePosition,
                               Vector3 collidedProjectileVelocity)
    : info(Required(std::move(bubbleInfo), "info")),
      target(target),
      casterX(caster.Position().x),
      casterFacing(static_cast<float>(caster.FacingDirection())),
      collidedProjectilePosition(collidedProjectilePosition),
      collidedProjectileVelocity(collidedProjectileVelocity),
      poisonModifier(std::make_unique<PoisonInfoAdapter>(*info, target.World().EffectTable()), caster, target),
      shackleModifier(std::make_unique<ShackleInfoAdapter>(*info, target.World().EffectTable()), target) {}

float BubbleModifier::Duration() const { return info->Duration(); }

void BubbleModifier::OnAttach(Character& character) {
    poisonModifier.OnAttach(character);
    shackleModifier.OnAttach(character);
    // The direction must be set before Float, whose distance is measured along the moving
    // direction. In the other order the drift would follow whichever way the fighter happened to
    // be moving.
    SetTargetDirection(character);
    Float(character);
}

void BubbleModifier::SetTargetDirection(Character& character) {
    const float fighterX = character.Position().x;
    bool left;
    switch (info->DirectionMode()) {
        case DirectionMode::UseCasterPosition:
            // The fighter is turned towards the source so that a positive drift carries it away.
            // With the caster at x 2 and the fighter at 5, the fighter is set to the left and
            // drifts right. Equal positions also give left.
            left = casterX <= fighterX;
            break;
        case DirectionMode::UseProjectilePostion:
            left = collidedProjectilePosition.x <= fighterX;
            break;
        case DirectionMode::UseCasterDirection:
            left = casterFacing == 1.0f;
            break;
        case DirectionMode::UseProjectileVelocity:
            left = collidedProjectileVelocity.x > 0.0f;
            break;
        default:
            // Default leaves the moving direction as it is, so the drift runs against the
            // fighter's current one.
            return;
    }
    if (left) {
        character.SetMovingDirectionToLeft();
    } else {
        character.SetMovingDirectionToRight();
    }
}

// A positive drift speed moves the fighter against its moving direction.
void BubbleModifier::Float(Character& character) {
    const Vector2 floatSpeed = info->FloatSpeed();
    // A duration of 2 and a drift speed of 3 give -6, six units against the moving direction. A
    // negative drift speed gives a positive distance, towards it.
    const float distance = -(info->Duration() * floatSpeed.x);
    if (target.IsGrounded()) {
        character.Dash(distance, info->Duration(), 0.0f, false, false, false, false, nullptr, 0.0f, false);
        return;
    }
    // In the air the fighter's earlier velocity is cleared before the drift is requested. The y of
    // the float speed is used only on this path, as gravity; a grounded fighter's dash ignores it.
    target.Motion().SetVelocity({0.0f, 0.0f});
    DashRequest request;
    request.accessLevel = AccessLevel::HighAccess;
    request.distance = distance;
    request.duration = info->Duration();
    request.blendTime = 0.1f;
    request.minSpeedOnAir = -floatSpeed.x;
    request.bubbleGravity = floatSpeed.y;
    target.Motion().AddMovingRequest(request);
}

void BubbleModifier::Update(float dt) {
    TimedModifier::Update(dt);
    // The bubble's own time decides. Once it has finished, the inner modifiers are no longer
    // updated, so a poison tick falling due in that same update is not dealt, whereas a poison on
    // its own would still deal it.
    if (IsFinish()) return;
    poisonModifier.Update(dt);
    shackleModifier.Update(dt);
}

// Ends the inner effects but leaves the fighter's direction and velocity alone; only OnDetach
// settles those.
void BubbleModifier::OnBeReplaced(Character& character) {
    poisonModifier.OnBeReplaced(character);
    shackleModifier.OnBeReplaced(character);
}

void BubbleModifier::OnDetach(Character& character) {
    poisonModifier.OnDetach(character);
    shackleModifier.OnDetach(character);
    MoveAlongFacing(character);
    // Clears the velocity left from the drift, so the fighter does not go on sliding after the
    // bubble has ended.
    target.Motion().SetVelocity({0.0f, 0.0f});
}

std::vector<std::any> BubbleModifier::Cookies() const { return {info.get()}; }

// --- Devour -----------------------------------------------------------------------------

DevourModifier::DevourModifier(std::unique_ptr<const Info> devourInfo, const ModifierEntity& caster,
                               ModifierEntity& target, Vector3 collidedProjectilePosition,
                               Vector3 collidedProjectileVelocity)
    : info(Required(std::move(devourInfo), "info")),
      target(target),
      casterX(caster.Position().x),
      casterFacing(static_cast<float>(caster.FacingDirection())),
      collidedProjectilePosition(collidedProjectilePosition),
      collidedProjectileVelocity(collidedProjectileVelocity) {}

float DevourModifier::Duration() const { return info->Duration(); }

bool DevourModifier::IsCharacterValidToDevour(const Character& character) {
    const auto& channeling = character.GetChannelingSkill();
    // The skill pointer is tested before its config is read. Channelling a skill that is not
    // active does not block the devour.
    if (character.IsChanneling() && channeling && channeling->GetConfig().IsActiveSkill()) return false;
    return std::none_of(MODIFIER_CANNOT_DEVOUR.begin(), MODIFIER_CANNOT_DEVOUR.end(),
                        [&](ModifierType type) { return character.HasOngoingModifierOfType(type); });
}

Vector2 DevourModifier::GetVelocity(Vector2 value, const Character& fighter) const {
    float s = 1.0f;
    switch (info->DirectionMode()) {
        case DirectionMode::Global:
            break;
        case DirectionMode::UseCasterPosition:
            s = Sign(fighter.Position().x - casterX);
            break;
        case DirectionMode::UseProjectilePostion:
            s = Sign(fighter.Position().x - collidedProjectilePosition.x);
            break;
        case DirectionMode::UseCasterDirection:
            s = casterFacing;
            break;
        case DirectionMode::UseProjectileVelocity:
            s = Sign(collidedProjectileVelocity.x);
            break;
    }
    // Takes the pair (2, -5) as an example. With the source on the left, s is 1 and the pair stays
    // as it is. With the source on the right, s is -1 and it becomes (5, -2), the mirror image, so
    // a pull towards the source stays one on either side.
    if (s > 0.0f) return {value.x * s, value.y * s};
    return {value.y * s, value.x * s};
}

void DevourModifier::OnAttach(Character& fighter) {
    // Stored before the check, because Update tests the fighter again each time. The pulls are
    // added only here, so a fighter that fails the check now gets none from this devour.
    character = &fighter;
    if (!IsCharacterValidToDevour(fighter)) return;
    const std::array pulls{std::pair{info->RunValue(), VelocityModifierType::Run},
                           std::pair{info->DashValue(), VelocityModifierType::Dash},
                           std::pair{info->JumpValue(), VelocityModifierType::Jump}};
    for (const auto& [value, type] : pulls) {
        // A pair of zeros adds no modifier, so the id list holds at most three entries.
        if (value != Vector2{0.0f, 0.0f}) AddVelocityModifier(fighter, value, type);
    }
}

void DevourModifier::AddVelocityModifier(const Character& fighter, Vector2 configValue, VelocityModifierType type) {
    const Vector2 v = GetVelocity(configValue, fighter);
    // The first vector is the right-facing pull, the second the left-facing one, both on x alone.
    // The returned id must be kept, as removal goes by id.
    velocityModifiers.push_back(target.Motion().AddVelocityModifier({v.x, 0.0f}, {v.y, 0.0f}, type));
}

void DevourModifier::Update(float dt) {
    // Tested before time is added, unlike in the bubble, so the update that ends the duration
    // still sends its run request.
    if (IsFinish()) return;
    TimedModifier::Update(dt);
    if (!character || !IsCharacterValidToDevour(*character)) return;
    RunRequest run;
    run.accessLevel = AccessLevel::InvalidAccess;
    // The request itself asks for almost no speed; the pull comes from the velocity modifiers, not
    // from here.
    run.runSpeed = 0.001f;
    run.direction = target.Motion().Direction();
    target.Motion().AddMovingRequest(run);
}

void DevourModifier::RemoveVelocityModifiers() {
    for (int32_t id : velocityModifiers) target.Motion().RemoveVelocityModifier(id);
    // Emptying the list makes a second call harmless: if replacement and detaching both happen, no
    // id is removed twice.
    velocityModifiers.clear();
}

void DevourModifier::OnBeReplaced(Character& fighter) { RemoveVelocityModifiers(); }

void DevourModifier::OnDetach(Character& fighter) { RemoveVelocityModifiers(); }

// Holds a copy of the id list as it is now, so a cookie taken earlier keeps ids that may since
// have been removed.
std::vector<std::any> DevourModifier::Cookies() const { return {velocityModifiers}; }

namespace {

class DevourFromBuff : public DevourModifier::Info, OnBuff<DevourBuff> {
public:
    using OnBuff::OnBuff;
    float Duration() const override { return buff->Duration(); }
    Vector2 RunValue() const override { return buff->Values().runValue; }
    Vector2 DashValue() const override { return buff->Values().dashValue; }
    Vector2 JumpValue() const override { return buff->Values().jumpValue; }
    DevourModifier::DirectionMode DirectionMode() const override { return buff->Values().directionMode; }
};

}  // namespace

void RegisterDriftBuffs(BuffMakers& makers) {
    // The caster pushes: its place stands for the projectile, its facing for
    // the projectile's velocity.
    makers.Add<DevourBuff>([](auto buff, const BuffModifierSources& s) {
        // A caster facing 1 gives a push of (1, 0, 0). The projectile modes therefore pick the
        // same side as the matching caster modes, and a buff that names either kind works without
        // a projectile.
        const Vector3 push{static_cast<float>(s.caster.FacingDirection()), 0.0f, 0.0f};
        return std::make_shared<DevourModifier>(std::make_unique<DevourFromBuff>(std::move(buff)), s.caster, s.target,
                                                s.caster.Position(), push);
    });
}

}  // namespace skills
