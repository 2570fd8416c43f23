/*
 * Drives a drain through approach, start-up, active and recovery phases, with flags and clocks
 * that OnUpdate moves forward. AddEventFrame keeps back the beam, soul and damage frames; OnCast
 * picks the target and builds the follower, without which OnUpdate does no drain work. Reaching
 * the target releases the beam frame, and the beam object that then comes in through
 * OnVfxFollowBonePlayed is what the souls and the line drawing wait for. Losing the target leads
 * to recovery, and both OnFinish and Interrupt give the effects back.
 */
#include "skills/monsters/Monster75002/Monster75002Skill1.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "av/effects/ParticleAutoReturnToPool.h"
#include "battle/damage/DamageInfo.h"
#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/view/CachingComponent.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/RecordEnums.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/events/PresentationPayloads.h"
#include "skills/heroes/EffectTemplateMarkers.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Monster75002 {

namespace {

// Both names are looked up in the effect templates. A frame whose template does not carry its
// marker is not kept back and goes to the melee skill.
constexpr const char* kBeamMarker = "Monster75002Skill1VfxTag";
constexpr const char* kSoulMarker = "Monster75002Skill1VfxSoulTag";

// Progress of a phase; a phase without length is over at once.
float Progress(float elapsed, float duration) {
    // Also keeps the division below from a zero duration. An elapsed 3 of 2 seconds is clamped to
    // 1.
    if (duration <= 0.0f) return 1.0f;
    return std::clamp(elapsed / duration, 0.0f, 1.0f);
}

// The weights add up to 1: t 0 gives p0, t 1 gives p2, and t 0.5 gives a quarter of p0, half of p1
// and a quarter of p2. The curve bends toward p1 without having to pass through it.
Vector3 QuadraticBezier(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    const float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

// Stops and empties the particles first, so that none are left over when the object is used again.
// Then one of two ways back is taken, never both: the object's own return component if it has one,
// otherwise the environment.
void HandBack(platform::engine::SceneObject& object, Environment& environment) {
    if (auto* particles = object.GetComponent<platform::render::ParticleSystem>()) {
        particles->Stop(true);
        particles->Clear(true);
    }
    if (auto* life = object.GetComponent<av::ParticleAutoReturnToPool>()) {
        life->OnExit();
    } else {
        environment.RecycleVfx(object);
    }
}

}  // namespace

// --- OffsetFollowTarget ---

OffsetFollowTarget::OffsetFollowTarget(float maxSpeed, float maxAcceleration, int32_t target,
                                       skills::Character& caster, Environment& environment, float approachingOffset,
                                       bool approachingOnXAxisOnly)
    : maxSpeed(maxSpeed),
      maxAcceleration(maxAcceleration),
      target(target),
      caster(caster),
      environment(environment),
      approachingOffset(approachingOffset),
      approachingOnXAxisOnly(approachingOnXAxisOnly) {}

void OffsetFollowTarget::Update(float dt) {
    // Once the destination is reached the chase is over: a target that walks off afterwards is not
    // followed, and the caster's facing is no longer set from here.
    if (stop || destinationReached) return;
    const skills::Character* followed = environment.FindCharacter(target);
    if (followed == nullptr) return;
    elapsed += dt;
    const Vector3 c = caster.Position();
    const Vector3 t = followed->Position();
    const Vector2 toTarget{t.x - c.x, t.y - c.y};
    // With an offset of 0 or more the distance is above 0 in this block, so the division is sound.
    if (const float distance = toTarget.Magnitude(); distance > approachingOffset) {
        const Vector3 way{toTarget.x / distance, toTarget.y / distance, 0.0f};
        // Speed builds up and turns gradually, as the old velocity is kept. From rest, straight at
        // the target, with an acceleration of 10, a maximum of 5 and steps of 0.1, it grows by 1
        // an update and is held at 5 from then on.
        velocity = velocity + way * (maxAcceleration * dt);
        if (velocity.Magnitude() > maxSpeed) velocity = velocity.Normalized() * maxSpeed;
        Vector3 step = velocity * dt;
        // Only the step loses its y part; the velocity keeps it and the speed limit still counts
        // it.
        if (approachingOnXAxisOnly) step = {step.x, 0.0f, 0.0f};
        caster.DisplaceBy(step);
    }
    // Read again after the step, so the facing and the arrival test use the new place and an
    // arrival counts in this same update. With equal x the caster faces right.
    const Vector3 now = caster.Position();
    if (t.x < now.x) {
        caster.SetFacingDirectionToLeft();
    } else {
        caster.SetFacingDirectionToRight();
    }
    if (Vector2{t.x - now.x, t.y - now.y}.Magnitude() <= approachingOffset) destinationReached = true;
}

// --- PathFollower ---

PathFollower::PathFollower(platform::engine::SceneObject& object, std::vector<Vector3> controlPoints,
                           float travelDuration, Environment& environment)
    : go(object.Handle()),
      spline(std::move(controlPoints), {}, false, nullptr),
      sw(std::make_unique<helpers::SplineWalker>(spline, travelDuration, true, helpers::SplineWalkerMode::Once,
                                                 object.GetTransform())),
      environment(environment) {
    if (auto* particles = object.GetComponent<platform::render::ParticleSystem>()) particles->Play(true);
}

void PathFollower::Update(float dt) {
    if (go.Get() == nullptr || returned) return;
    sw->Update(dt);
    if (IsFinish()) Stop();
}

// Can be called again after the soul has arrived: the returned flag lets the object be handed back
// once, whether Update or ReturnEffects comes first.
void PathFollower::Stop() {
    platform::engine::SceneObject* object = go.Get();
    if (object == nullptr || returned) return;
    returned = true;
    HandBack(*object, environment);
}

// --- Monster75002Skill1 ---

const platform::json::FieldTable<Monster75002Skill1::Info>& Monster75002Skill1::Info::JsonFields() {
    static const auto table = platform::json::FieldTable<Info>("Monster75002Skill1.Info")
                                  .Field("approachingMaxSpeed", &Info::approachingMaxSpeed)
                                  .Field("approachingAcceleration", &Info::approachingAcceleration)
                                  .Field("approachingOffsetRadius", &Info::approachingOffsetRadius)
                                  .Field("approachingOnXAxisOnly", &Info::approachingOnXAxisOnly)
                                  .Field("drainingRadius", &Info::drainingRadius)
                                  .Field("damageInterval", &Info::damageInterval)
                                  .Field("vfxMiddleControlPointOffset", &Info::vfxMiddleControlPointOffset)
                                  .Field("vfxLineCount", &Info::vfxLineCount)
                                  .Field("startupVfxSpeedMultiplier", &Info::startupVfxSpeedMultiplier)
                                  .Field("recoveryVfxSpeedMultiplier", &Info::recoveryVfxSpeedMultiplier)
                                  .Field("soulCount", &Info::soulCount)
                                  .Field("soulSpawnInterval", &Info::soulSpawnInterval)
                                  .Field("soulTravelDuration", &Info::soulTravelDuration)
                                  .Field("drainStartAt", &Info::drainStartAt)
                                  .Field("targetBodypart", &Info::targetBodypart)
                                  .Field("playBeHitVfx", &Info::playBeHitVfx);
    return table;
}

// The match is exact, upper and lower case included: "head" gives nothing.
std::optional<TargetBodypart> Monster75002Skill1::ParseTargetBodypart(const std::string& name) {
    if (name == "Head") return TargetBodypart::Head;
    if (name == "Body") return TargetBodypart::Body;
    if (name == "Feet") return TargetBodypart::Feet;
    return std::nullopt;
}

namespace {

TargetBodypart BodypartOf(const Monster75002Skill1::Info& info) {
    const std::optional<TargetBodypart> part = Monster75002Skill1::ParseTargetBodypart(info.targetBodypart);
    // Called while the skill is constructed, so a wrong name fails there and not in the middle of
    // a drain.
    if (!part) {
        throw core::ArgumentError(
            fmt::format("The drain's targetBodypart '{0}' is none of Head, Body and Feet", info.targetBodypart));
    }
    return *part;
}

}  // namespace

// bodypart is worked out from info, so info must be initialised first. The order in which the
// members are declared decides that, not the order of this list.
Monster75002Skill1::Monster75002Skill1(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies),
      info(DecodeSkillExtras<Info>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)),
      bodypart(BodypartOf(info)) {}

Monster75002Skill1::~Monster75002Skill1() = default;

// Keeps back three kinds of frame; a later frame of the same kind replaces the one held.
// Everything else, a null frame included, goes to the melee skill.
void Monster75002Skill1::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (eventFrame != nullptr) {
        if (eventFrame->Type() == EventType::VfxFollowBone && EffectTemplateCarries(*eventFrame, kBeamMarker)) {
            vfxEventFrame = std::move(eventFrame);
            return;
        }
        if (eventFrame->Type() == EventType::Vfx && EffectTemplateCarries(*eventFrame, kSoulMarker)) {
            soulVfxEventFrame = std::move(eventFrame);
            return;
        }
        // Kept out of the melee timeline, because DealDrainHit uses it again and again at the
        // drain's own interval.
        if (eventFrame->Type() == EventType::Damage) {
            damageFrame = std::move(eventFrame);
            return;
        }
    }
    DefaultMeleeSkill::AddEventFrame(std::move(eventFrame));
}

void Monster75002Skill1::OnCast(skills::Character& caster) {
    DefaultMeleeSkill::OnCast(caster);
    const skills::Character* nearest = FindNearestTarget();
    // Without a target there is no follower, and OnUpdate returns right after its melee part.
    if (nearest == nullptr) return;
    target = nearest->Id();
    oft = std::make_unique<OffsetFollowTarget>(info.approachingMaxSpeed, info.approachingAcceleration, *target, caster,
                                               Environment(), info.approachingOffsetRadius,
                                               info.approachingOnXAxisOnly);
    startupAnimationDuration = caster.AnimationDuration(Skill1Startup);
    activeAnimationDuration = caster.AnimationDuration(Skill1Active);
    recoveryAnimationDuration = caster.AnimationDuration(Skill1Recovery);
    runAnimationDuration = caster.AnimationDuration(Run);
}

void Monster75002Skill1::OnFinish(skills::Character& caster) {
    DefaultMeleeSkill::OnFinish(caster);
    ReturnEffects();
}

void Monster75002Skill1::Interrupt() {
    DefaultMeleeSkill::Interrupt();
    ReturnEffects();
}

void Monster75002Skill1::OnVfxFollowBonePlayed(EventFrame& ef, std::span<platform::engine::SceneObject* const> vfxs) {
    DefaultMeleeSkill::OnVfxFollowBonePlayed(ef, vfxs);
    // The first beam is kept; while it lives, later ones are ignored.
    if (soulDrainVfx.Get() != nullptr || vfxs.empty() || vfxs.front() == nullptr) return;
    // After OnUpdate has passed the beam frame on, vfxEventFrame is empty and the pointer
    // comparison cannot match, so the marker is what identifies the beam then.
    if (&ef != vfxEventFrame.get() && !EffectTemplateCarries(ef, kBeamMarker)) return;
    soulDrainVfx = vfxs.front()->Handle();
}

void Monster75002Skill1::OnUpdate(float dt) {
    DefaultMeleeSkill::OnUpdate(dt);
    if (oft == nullptr) return;
    skills::Character& caster = *Caster();
    for (auto& soul : pathFollowers) soul->Update(dt);

    const bool wasReached = isTargetReached;
    oft->Update(dt);
    isTargetReached = oft->DestinationReached();
    if (!isTargetReached) {
        runAnimationElapsed += dt;
        // The run clip is started again each time its length has passed, for as long as the
        // approach lasts.
        if (runAnimationElapsed >= runAnimationDuration) {
            runAnimationElapsed = 0.0f;
            caster.PlayAnimation(Run);
        }
    } else {
        // This clock starts with the arrival, so drainStartAt counts from there and not from the
        // cast.
        drainStartAtElapsed += dt;
    }

    if (drainStartAtElapsed >= info.drainStartAt && isTargetReached) drainPlayed = true;
    if (drainPlayed && soulDrainVfx.Get() != nullptr) {
        // A clock at 0 is the signal to make a soul. With an interval of 0.5 and steps of 0.2, a
        // soul comes on the first update, the clock goes 0.2, 0.4, 0.6 and back to 0, and the
        // fourth update makes the next. During recovery the clock is not set back any more, which
        // ends the flow.
        if (soulSpawnElapsed == 0.0f) SpawnSoul();
        soulSpawnElapsed += dt;
        if (soulSpawnElapsed >= info.soulSpawnInterval && !recoveryAnimationPlayed) soulSpawnElapsed = 0.0f;
    }

    // True on the one update in which the target is reached. The later phases clear their own
    // flags but not this one, so start-up does not begin again after recovery.
    if (!wasReached && isTargetReached) {
        StartDrainingTarget();
        if (vfxEventFrame != nullptr) {
            // Stamped with the present time, so that the beam belongs to the moment of arrival and
            // not to the time in its record.
            vfxEventFrame->SetFrame(Elapsed());
            // Called on the base class by name: this class's own AddEventFrame would recognise the
            // marker and keep the frame back again.
            DefaultMeleeSkill::AddEventFrame(std::move(vfxEventFrame));
        }
    }

    // Asked for on each update, the approach included, so a target whose entity is gone sets
    // isFinish even before the drain begins.
    const Vector3 bodyPoint = TargetBodypartPosition();
    if (startupAnimationPlayed) {
        startupElapsed += dt;
        const float t = Progress(startupElapsed, startupAnimationDuration);
        // The points are counted from the target's end, so the beam grows from the target toward
        // the monster. Of 10 points, 0.25 seconds into a start-up of 0.5 shows the first 5.
        ShowBeamPoints(bodyPoint, 1, static_cast<int32_t>(std::floor(t * static_cast<float>(info.vfxLineCount))));
    }
    if (startupAnimationPlayed && !activeAnimationPlayed && startupElapsed >= startupAnimationDuration) {
        caster.PlayAnimation(Skill1Active);
        activeAnimationPlayed = true;
    }
    if (activeAnimationPlayed) {
        activeElapsed += dt;
        damageIntervalElapsed += dt;
        // The first hit comes one interval after the active phase starts. What goes over is
        // dropped: an interval of 0.5 with steps of 0.2 hits at 0.6 and 1.2.
        if (damageIntervalElapsed >= info.damageInterval) {
            damageIntervalElapsed = 0.0f;
            DealDrainHit();
        }
        if (activeElapsed >= activeAnimationDuration) {
            caster.PlayAnimation(Skill1Active);
            activeElapsed = 0.0f;
        }
    }
    if (activeAnimationPlayed && !recoveryAnimationPlayed) {
        const Vector3 c = caster.Position();
        const float distance = Vector2{bodyPoint.x - c.x, bodyPoint.y - c.y}.Magnitude();
        // A target out of radius, dead or without health ends the drain. Clearing both phase flags
        // stops the hits and the growing beam in the blocks above.
        if (distance > info.drainingRadius || !TargetIsAlive()) {
            activeAnimationPlayed = false;
            startupAnimationPlayed = false;
            startupElapsed = 0.0f;
            activeElapsed = 0.0f;
            recoveryAnimationPlayed = true;
            caster.PlayAnimation(Skill1Recovery);
            // Remembered because the target may move on or vanish while the beam draws back.
            lastPositionOfTarget = bodyPoint;
        }
    }
    if (recoveryAnimationPlayed) {
        recoveryElapsed += dt;
        // True without any souls. Otherwise the skill waits for the last one on its way, even when
        // the recovery clip is already over.
        const bool soulsArrived = std::all_of(pathFollowers.begin(), pathFollowers.end(),
                                              [](const auto& soul) { return soul->IsFinish(); });
        if (recoveryElapsed >= recoveryAnimationDuration && soulsArrived) isFinish = true;
    }
    if (activeAnimationPlayed && soulDrainVfx.Get() != nullptr) {
        ShowBeamPoints(bodyPoint, 1, info.vfxLineCount);
        if (bodyPoint.x < caster.Position().x) {
            caster.SetFacingDirectionToLeft();
        } else {
            caster.SetFacingDirectionToRight();
        }
    }
    if (recoveryAnimationPlayed && soulDrainVfx.Get() != nullptr && !beamReturned) {
        const float t = Progress(recoveryElapsed * info.recoveryVfxSpeedMultiplier, recoveryAnimationDuration);
        const auto shown = static_cast<int32_t>(std::floor((1.0f - t) * static_cast<float>(info.vfxLineCount)));
        // The beam shrinks from the target's end. With 10 points and t at 0.5, 5 are shown,
        // numbers 6 to 10; at t 1 the range is 11 to 10, which is empty, and the beam is given
        // back. A multiplier of 2 does this in half the clip's length.
        ShowBeamPoints(lastPositionOfTarget, info.vfxLineCount - shown + 1, info.vfxLineCount);
        if (t >= 1.0f) ReturnBeam();
    }
}

// More than a lookup: it sets isFinish when the target cannot be located. Without an entity it
// returns the zero point, without a view, model or head the caster's position, so callers get a
// usable value for the rest of the update.
Vector3 Monster75002Skill1::TargetBodypartPosition() {
    core::Entity* entity = target && EntityWorld() != nullptr ? EntityWorld()->GetEntity(*target) : nullptr;
    if (entity == nullptr) {
        isFinish = true;
        return {};
    }
    const auto* view = entity->GetComponent<battle::CachingComponent>();
    const auto* mediator = entity->GetComponent<battle::CharacterMediatorComponent>();
    platform::engine::SceneObject* model = mediator != nullptr ? mediator->GetSceneObject() : nullptr;
    platform::engine::SceneObject* head = view != nullptr ? view->GetHeadPivot() : nullptr;
    // All three are needed whichever body part is configured: a missing head ends the skill even
    // when the feet are asked for.
    if (view == nullptr || model == nullptr || head == nullptr) {
        isFinish = true;
        return Caster()->Position();
    }
    switch (bodypart) {
        case TargetBodypart::Body: return view->GetBodyPosition();
        case TargetBodypart::Feet: return model->GetTransform().Position();
        case TargetBodypart::Head: break;
    }
    return head->GetTransform().Position();
}

void Monster75002Skill1::StartDrainingTarget() {
    if (startupAnimationPlayed) return;
    Caster()->PlayAnimation(Skill1Startup);
    startupAnimationPlayed = true;
}

Vector3 Monster75002Skill1::MiddleControlPoint(Vector3 beamPosition) const {
    const float facing = Caster()->FacingDirection() < 0.0f ? -1.0f : 1.0f;
    // The x offset is mirrored with the facing: an offset of (2, 1) on a beam at (5, 0) gives (7,
    // 1) facing right and (3, 1) facing left.
    return beamPosition +
           Vector3{info.vfxMiddleControlPointOffset.x * facing, info.vfxMiddleControlPointOffset.y, 0.0f};
}

// Needs a living beam object and a line count other than 0; ShowBeamPoints checks both before it
// calls. k equal to the count lands on the beam's own position.
Vector3 Monster75002Skill1::BeamPoint(Vector3 from, int32_t k) const {
    const Vector3 end = soulDrainVfx.Get()->GetTransform().Position();
    return QuadraticBezier(from, MiddleControlPoint(end), end,
                           static_cast<float>(k) / static_cast<float>(info.vfxLineCount));
}

void Monster75002Skill1::ShowBeamPoints(Vector3 from, int32_t first, int32_t last) {
    platform::engine::SceneObject* beam = soulDrainVfx.Get();
    auto* line = beam != nullptr ? beam->GetComponent<platform::render::LineRenderer>() : nullptr;
    if (line == nullptr || info.vfxLineCount <= 0) return;
    std::vector<Vector3> points;
    // Starts at 1 at the lowest, so the target's point itself is not drawn. When last is below
    // first the list stays empty, and the line is set to no points.
    for (int32_t k = std::max(first, 1); k <= last; ++k) points.push_back(BeamPoint(from, k));
    line->SetPositions(points);
}

void Monster75002Skill1::SpawnSoul() {
    if (soulVfxEventFrame == nullptr || soulVfxEventFrame->Vfx() == nullptr) return;
    platform::engine::SceneObject* beam = soulDrainVfx.Get();
    const TemplateRef& soulTemplate = soulVfxEventFrame->Vfx()->VfxTemplate();
    platform::engine::SceneObject* soul =
        beam != nullptr && soulTemplate != nullptr ? Environment().InstantiateSceneObject(*soulTemplate) : nullptr;
    if (soul == nullptr) return;
    const Vector3 end = beam->GetTransform().Position();
    // The soul gets the same three control points as the beam, but fixed at this moment: it does
    // not follow a target that moves later. Arrived souls stay in the list, where recovery still
    // asks them whether they have finished.
    pathFollowers.push_back(std::make_unique<PathFollower>(
        *soul, std::vector<Vector3>{TargetBodypartPosition(), MiddleControlPoint(end), end}, info.soulTravelDuration,
        Environment()));
}

void Monster75002Skill1::DealDrainHit() {
    if (damageFrame == nullptr || !target) return;
    core::Entity* entity = EntityWorld() != nullptr ? EntityWorld()->GetEntity(*target) : nullptr;
    auto* health = entity != nullptr ? entity->GetComponent<battle::HealthComponent>() : nullptr;
    skills::Character* victim = Environment().FindCharacter(*target);
    // A target without health or without a character takes no hit, and drainHits is left as it
    // was.
    if (health == nullptr || victim == nullptr) return;
    const skills::Character& caster = *Caster();
    battle::DamageInfo hit(GetDamageSource(), SkillData().DamageType(), caster.Id(), *target,
                           FrameDamageOn(*damageFrame, *target), caster.Position(), Vector3{}, Vector2{1.0f, 1.0f},
                           ShowImmuneTypes(*victim), IsCharacterCcImmune(*victim), false, info.playBeHitVfx, false,
                           false, {});
    // The drain carries the slowing and chilling rules of its configuration,
    // none of the others.
    static constexpr records::ModifierType kDrainKinds[] = {records::ModifierType::MovementSpeed,
                                                            records::ModifierType::ColdBurn};
    AddModifierInfoOfKinds(hit, kDrainKinds);
    // Counts the hits handed over, whatever the health component then makes of them.
    ++drainHits;
    health->ReceiveDamage(std::move(hit));
}

void Monster75002Skill1::ReturnBeam() {
    // Set first, even when the beam is already gone. The handle is not cleared here, so this flag
    // is what stops recovery from drawing the beam or returning it again.
    beamReturned = true;
    platform::engine::SceneObject* beam = soulDrainVfx.Get();
    if (beam == nullptr) return;
    if (auto* life = beam->GetComponent<av::ParticleAutoReturnToPool>()) life->OnExit();
}

// Can run more than once, as after a finish followed by an interruption: each soul's Stop and
// beamReturned let the second call pass over what was already given back.
void Monster75002Skill1::ReturnEffects() {
    for (auto& soul : pathFollowers) soul->Stop();
    if (!beamReturned) ReturnBeam();
}

bool Monster75002Skill1::TargetIsAlive() const {
    core::Entity* entity = target && EntityWorld() != nullptr ? EntityWorld()->GetEntity(*target) : nullptr;
    const auto* health = entity != nullptr ? entity->GetComponent<battle::HealthComponent>() : nullptr;
    // A target without an entity or without health counts as dead, which sends the active phase
    // into recovery.
    return health != nullptr && health->IsAlive();
}

}  // namespace skills::Monster75002
