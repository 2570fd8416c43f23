/*
 * Turns each configured slash into a hero shadow that sweeps across the visible part of the
 * battlefield and deals one damage frame. SlashLogic waits for its start time, then puts its
 * effect frame on the skill's timeline. When that effect is played, OnVfxPlayed draws an angle,
 * asks SlashEnds for the two ends of the path and creates a MoveHeroShadow. Later updates move the
 * shadow and, after a delay, hand a copy of the damage frame to the skill. The existence of that
 * mover marks the step from waiting to sweeping.
 */
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "av/effects/ParticleAutoReturnToPool.h"
#include "battle/camera/DebugShapes.h"
#include "battle/camera/GizmoRenderer.h"
#include "battle/view/CachingComponent.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/records/KeyframeCurveText.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/heroes/Character1Skill8.h"
#include "skills/kinds/HitboxDebugShapes.h"
#include "skills/kinds/Required.h"

namespace skills {

// The texts a configuration may use for a direction; SlashDirectionEnum resolves against this
// table, so a new enumerator needs an entry here and an angle in ShowAnglesInDegree.
constexpr auto EnumNames(Character1Skill8::SlashDirection) {
    using D = Character1Skill8::SlashDirection;
    return helpers::MakeEnumNames<D>("SlashDirection", {
        {D::Left, "Left"},
        {D::Right, "Right"},
        {D::Up, "Up"},
        {D::Down, "Down"},
        {D::UpRight, "UpRight"},
        {D::DownRight, "DownRight"},
    });
}

using platform::engine::SceneObject;

namespace {

constexpr double kSlashDegreesPerRadian = 57.29577951308232;
// With 100 samples counted from 0, the search along a ray reaches 0.5 * 99 = 49.5 units from the
// centre.
constexpr float kSlashSearchStep = 0.5f;
constexpr int kSlashSearchSteps = 100;
constexpr platform::engine::Color kSlashDebugRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kSlashDebugShapeSeconds = 1.0f;

// A point exactly on an edge still counts as inside. The box is expected with top above bottom.
bool OutsideOfBox(const ViewPortBoundary& box, Vector2 p) {
    return p.x < box.left || p.x > box.right || p.y > box.top || p.y < box.bottom;
}

}  // namespace

// --- Slash ---

std::array<int32_t, 2> Character1Skill8::Slash::ShowAnglesInDegree() const {
    // The result is the direction's middle angle minus and plus the amplitude: UpRight with
    // amplitude 10 gives {35, 55}. An empty direction keeps the middle at 0 and so behaves like
    // Right.
    const int32_t a = amplitudeInAngles;
    const std::optional<SlashDirection> parsed = SlashDirectionEnum();
    int32_t middle = 0;
    if (parsed) {
        switch (*parsed) {
            case SlashDirection::Left: middle = 180; break;
            case SlashDirection::Right: middle = 0; break;
            case SlashDirection::Up: middle = 90; break;
            case SlashDirection::Down: middle = -90; break;
            case SlashDirection::UpRight: middle = 45; break;
            case SlashDirection::DownRight: middle = -45; break;
        }
    }
    return {middle - a, middle + a};
}

std::optional<Character1Skill8::SlashDirection> Character1Skill8::Slash::SlashDirectionEnum() const {
    // No direction is a valid setting and gives none, while a text that is not in the name table
    // throws, also out of ShowAnglesInDegree.
    if (direction.empty()) return std::nullopt;
    const std::optional<SlashDirection> parsed = helpers::EnumValueOf<SlashDirection>(direction);
    if (!parsed) throw core::ArgumentError(fmt::format("Unknown slash direction '{0}'", direction));
    return parsed;
}

const platform::json::FieldTable<Character1Skill8::Slash>& Character1Skill8::Slash::JsonFields() {
    // The keys are part of the configuration format, including the spelling of
    // rorateTowardVelocity, so renaming one means changing the records with it.
    static const auto table = platform::json::FieldTable<Slash>("Character1Skill8.Slash")
                                  .Field("disable", &Slash::disable)
                                  .Field("direction", &Slash::direction)
                                  .Field("amplitudeInAngles", &Slash::amplitudeInAngles)
                                  .Field("duration", &Slash::duration)
                                  .Field("animationName", &Slash::animationName)
                                  .Field("rorateTowardVelocity", &Slash::rorateTowardVelocity)
                                  .Field("valueForRandom", &Slash::valueForRandom);
    return table;
}

const platform::json::FieldTable<Character1Skill8::Info>& Character1Skill8::Info::JsonFields() {
    static const auto table = platform::json::FieldTable<Info>("Character1Skill8.Info")
                                  .Field("slashStartAt", &Info::slashStartAt)
                                  .Field("numberOfSlash", &Info::numberOfSlash)
                                  .Field("intervalBetweenSlash", &Info::intervalBetweenSlash)
                                  .Field("whenDashHitFastForwardToFrame", &Info::whenDashHitFastForwardToFrame)
                                  .Field("randomlyFlipSlash", &Info::randomlyFlipSlash)
                                  .Field("startupFrameOfUppercutAnimation", &Info::startupFrameOfUppercutAnimation)
                                  .Field("playRecoveryAnimationAtFrame", &Info::playRecoveryAnimationAtFrame)
                                  .Field("slashes", &Info::slashes)
                                  .Field("orderOfDashExtraDamageFrame", &Info::orderOfDashExtraDamageFrame)
                                  .Field("slashPivotOffset", &Info::slashPivotOffset)
                                  .Field("slashDuration", &Info::slashDuration)
                                  .Field("slashCurve", &Info::slashCurve)
                                  .Field("viewPortResize", &Info::viewPortResize)
                                  .Field("orderOfSlashDamageFrame", &Info::orderOfSlashDamageFrame)
                                  .Field("delayOfSlashDamageFrame", &Info::delayOfSlashDamageFrame)
                                  .Field("stopCameraFromTrackingAt", &Info::stopCameraFromTrackingAt)
                                  .Field("resumeCameraToTrackingAt", &Info::resumeCameraToTrackingAt)
                                  .Field("behitVfxPath", &Info::behitVfxPath);
    return table;
}

// Samples the line through c in steps of 0.5, which are world units as long as d has length 1. The
// start is the first sample behind c outside the full box, the end the first one ahead that is
// outside the shrunk box and far enough from the start. With c = (0, 0), d = (1, 0), a full box
// from -10 to 10 and a shrunk one from -8 to 8 in x, the start is -10.5, because -10 is still on
// the edge, and the end is 8.5.
std::array<Vector2, 2> Character1Skill8::SlashEnds(Vector2 c, Vector2 d, const ViewPortBoundary& full,
                                                   const ViewPortBoundary& shrunk) {
    // The farthest sample serves as the start when none of them leaves the box; the end below
    // falls back in the same way.
    Vector2 start = c - d * (kSlashSearchStep * (kSlashSearchSteps - 1));
    for (int i = 0; i < kSlashSearchSteps; ++i) {
        const Vector2 p = c - d * (kSlashSearchStep * static_cast<float>(i));
        if (OutsideOfBox(full, p)) {
            start = p;
            break;
        }
    }
    const float halfWidth = std::abs(full.left - full.right) / 2.0f;
    Vector2 end = c + d * (kSlashSearchStep * (kSlashSearchSteps - 1));
    for (int j = 0; j < kSlashSearchSteps; ++j) {
        const Vector2 q = c + d * (kSlashSearchStep * static_cast<float>(j));
        // The distance test keeps the path at least half a view wide. Without it a centre that is
        // already outside both boxes would be start and end at once.
        if ((q - start).Magnitude() >= halfWidth && OutsideOfBox(shrunk, q)) {
            end = q;
            break;
        }
    }
    return {start, end};
}

// --- MoveHeroShadow ---

Character1Skill8::MoveHeroShadow::MoveHeroShadow(SceneObject& shadow, Vector2 velocity, float travelDistance,
                                                 float travelDuration, const av::KeyframeCurve& animationCurve,
                                                 std::function<void()> onFinish)
    : heroShadow(shadow.Handle()),
      travelDuration(travelDuration),
      animationCurve(animationCurve),
      onFinish(std::move(onFinish)) {
    // Velocity gives just the direction here; the length of the path comes from travelDistance and
    // its pace from travelDuration and the curve. A zero velocity leaves the direction at zero,
    // which avoids the division and keeps the shadow in place.
    const float speed = velocity.Magnitude();
    const Vector2 direction = speed > 0.0f ? Vector2{velocity.x / speed, velocity.y / speed} : Vector2{};
    // The path begins where the shadow stands now, so the caller must have placed it before
    // constructing the mover.
    const Vector3 at = shadow.GetTransform().Position();
    startPos = {at.x, at.y};
    slashTransformOriginalPos = at;
    distanceOnX = direction.x * travelDistance;
    distanceOnY = direction.y * travelDistance;
    endPos = startPos + Vector2{distanceOnX, distanceOnY};
    if (SceneObject* trail = shadow.FindChild(kTrailChildName)) slashTransform = trail->Handle();
}

void Character1Skill8::MoveHeroShadow::Update(float dt) {
    elapsed += dt;
    if (elapsed > travelDuration) {
        // The finish flag makes the callback run once, however many updates follow. This branch
        // comes before the handle check, so the callback runs even if the shadow is gone by then
        // and must cope with that.
        if (!finish) {
            finish = true;
            if (onFinish) onFinish();
        }
        return;
    }
    SceneObject* shadow = heroShadow.Get();
    if (shadow == nullptr) return;
    // The curve maps the share of time passed to the share of distance covered. From x = -10.5
    // over 19 units, a curve value of 0.5 puts the shadow at -1.
    const float f = animationCurve.Evaluate(elapsed / travelDuration);
    shadow->GetTransform().SetPosition({startPos.x + f * distanceOnX, startPos.y + f * distanceOnY, 0.0f});
    // The trail is a child and is carried along by the move above, so it is put back to the
    // starting point afterwards; in the other order it would drift with the shadow.
    if (SceneObject* trail = slashTransform.Get()) trail->GetTransform().SetPosition(slashTransformOriginalPos);
}

// --- SlashLogic ---

Character1Skill8::SlashLogic::SlashLogic(float frame, Slash config, std::unique_ptr<EventFrame> vfxEventFrame,
                                         Character1Skill8& skill, Vector2 centerOffset, float viewPortResize,
                                         float delayOfSlashDamageFrame, const EventFrame& slashDamageFrame)
    : frame(frame),
      config(std::move(config)),
      vfxEventFrame(std::move(vfxEventFrame)),
      skill(skill),
      centerOffset(centerOffset),
      viewPortResize(viewPortResize),
      delayOfSlashDamageFrame(delayOfSlashDamageFrame),
      slashDamageFrame(slashDamageFrame) {}

void Character1Skill8::SlashLogic::Update(float dt) {
    // Runs once per slash. The view is read at this moment and not at construction, so the path
    // fits what the camera shows when the slash begins.
    if (!inited && skill.Elapsed() >= frame) {
        inited = true;
        // Stamped with the current time, so the frame is due now even if the update came somewhat
        // after the configured start.
        vfxEventFrame->SetFrame(skill.Elapsed());
        // The address is taken before ownership moves to the skill; OnVfxPlayed uses it to
        // recognise this slash's own frame.
        vfxEventFrameOnTimeline = vfxEventFrame.get();
        skill.BaseAddEventFrame(std::move(vfxEventFrame));
        boundary = skill.Environment().ViewPortBoundaryInWorldPosition();
        originalBoundary = boundary;
    }
    // Until the effect has been played there is no shadow, and the damage delay does not run
    // either.
    if (!mhs) return;
    mhs->Update(dt);
    delayElapsed += dt;
    // The delay counts from the first update that moves the shadow. With a delay of 0.1 and
    // updates of 0.04, the damage comes on the third one, at 0.12.
    if (!isDamageFrameDeal && delayElapsed >= delayOfSlashDamageFrame) {
        isDamageFrameDeal = true;
        // Each slash deals its damage through its own copy, because the configured frame serves as
        // the pattern and is given here as const.
        std::unique_ptr<EventFrame> hit = EventFrame::CloneFromOtherDamageWithMeleeProjectile(slashDamageFrame);
        hit->SetFrame(0.0f);
        skill.AddExtraSlashFrame(std::move(hit));
    }
}

Vector2 Character1Skill8::SlashLogic::Center() const {
    const skills::Character& caster = Required(skill.Character(), "character");
    Vector3 foot = caster.Position();
    Vector3 body = caster.TorsoPosition();
    core::Entity* entity = skill.EntityWorld() != nullptr ? skill.EntityWorld()->GetEntity(caster.Id()) : nullptr;
    // The cached body position is preferred; the torso position stands in when there is no entity
    // world, entity or caching component.
    if (const auto* caching = entity != nullptr ? entity->GetComponent<battle::CachingComponent>() : nullptr) {
        body = caching->GetBodyPosition();
    }
    // The height of the body over the feet is set on the ground below the hero, so a hero in the
    // air does not lift the slashes. Feet at y = 2, body at 3.5 and ground at 0 give a centre at
    // 1.5, before centerOffset.
    const Vector3 ground = skill.Environment().ClampPositionToGround(foot);
    return {ground.x + (body.x - foot.x) + centerOffset.x, ground.y + (body.y - foot.y) + centerOffset.y};
}

void Character1Skill8::SlashLogic::OnVfxPlayed(EventFrame& fromEventFrame, int32_t, SceneObject& vfx) {
    // Effects of other frames are passed over, and so is a second call for the same frame, which
    // would shrink the boundary again and restart the sweep.
    if (&fromEventFrame != vfxEventFrameOnTimeline || mhs) return;
    const float w = std::abs(boundary.left - boundary.right);
    const float h = std::abs(boundary.top - boundary.bottom);
    const float r = viewPortResize;
    // Shrinks the box around its middle: a width of 20 with r = 0.8 moves left and right inwards
    // by 2 each. originalBoundary keeps the full view, which SlashEnds needs for the start.
    boundary = {boundary.left + w * (1.0f - r) / 2.0f, boundary.right - w * (1.0f - r) / 2.0f,
                boundary.top - h * (1.0f - r) / 2.0f, boundary.bottom + h * (1.0f - r) / 2.0f};

    const Vector2 c = Center();
    // The centre and the shrunk box are drawn for one second, provided the world has a gizmo
    // renderer.
    if (battle::GizmoRendererComponent* gizmos = HitboxDebugShapes::FindRenderer(skill.EntityWorld())) {
        gizmos->requests.emplace_back(std::make_shared<battle::SphereShape>(Vector3{c.x, c.y, 0.0f}, 0.5f, kSlashDebugRed),
                                      kSlashDebugShapeSeconds);
        const Vector3 boxCenter{(boundary.left + boundary.right) / 2.0f, (boundary.top + boundary.bottom) / 2.0f, 0.0f};
        gizmos->requests.emplace_back(
            std::make_shared<battle::CubeShape>(boxCenter, Vector3{std::abs(boundary.right - boundary.left),
                                                                   std::abs(boundary.top - boundary.bottom), 0.0f},
                                                kSlashDebugRed),
            kSlashDebugShapeSeconds);
    }

    const std::array<int32_t, 2> range = config.ShowAnglesInDegree();
    angle = skill.Environment().BattleRandom().RandomRangeInteger(range[0], range[1]);
    const double radians = angle / kSlashDegreesPerRadian;
    const Vector2 d{static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
    const auto [start, end] = SlashEnds(c, d, originalBoundary, boundary);

    if (config.rorateTowardVelocity) {
        // A slash pointing left is turned by 360 minus its angle, so 170 becomes 190; the trail
        // below takes the angle of d itself.
        vfx.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, d.x < 0.0f ? 360.0f - angle : static_cast<float>(angle)});
    }
    if (SceneObject* trail = vfx.FindChild(MoveHeroShadow::kTrailChildName)) {
        const float signedAngle = static_cast<float>(std::atan2(d.y, d.x) * kSlashDegreesPerRadian);
        trail->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, signedAngle});
    }
    const float casterZ = Required(skill.Character(), "character").Position().z;
    // Must come before the mover is built, since its constructor reads this position as the start
    // of the path.
    vfx.GetTransform().SetPosition({start.x, start.y, casterZ});

    const float travel = (end - start).Magnitude();
    const float duration = config.duration;
    // The guard avoids dividing by a zero duration; the mover takes nothing but the direction from
    // this value.
    const Vector2 velocity = duration > 0.0f ? d * (travel / duration) : d * travel;
    // From here on Update moves the shadow. The callback holds a handle and not a reference,
    // because the effect object may be gone when the sweep ends.
    mhs = std::make_unique<MoveHeroShadow>(vfx, velocity, travel, duration, skill.GetInfo().slashCurve,
                                           [handle = vfx.Handle()]() {
                                               SceneObject* shadow = handle.Get();
                                               auto* autoReturn = shadow != nullptr
                                                                      ? shadow->GetComponent<av::ParticleAutoReturnToPool>()
                                                                      : nullptr;
                                               if (autoReturn != nullptr) autoReturn->OnExit();
                                           });
}

}  // namespace skills
