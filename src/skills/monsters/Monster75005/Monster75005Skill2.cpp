/*
 * Schedules a series of slash effects at cast time and flies each one across a box near the
 * caster. AddEventFrame must have seen the damage frame that sizes the box and the marked effect
 * frame before OnCast, which draws the slashes and gives each its own clone of that effect.
 * OnUpdate lets a slash whose time has come fix its box and put its clone on the timeline. When
 * that clone's effect plays, OnVfxPlayed picks the way through the box and creates the mover,
 * which later updates advance until it ends the effect. The battle's random source and the flip
 * counter are shared by the slashes, so the order of draws affects the outcome.
 */
#include "skills/monsters/Monster75005/Monster75005Skill2.h"

#include <cmath>

#include "av/effects/ParticleAutoReturnToPool.h"
#include "battle/camera/DebugShapes.h"
#include "battle/camera/GizmoRenderer.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/KeyframeCurveText.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/heroes/EffectTemplateMarkers.h"
#include "skills/kinds/HitboxDebugShapes.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/monsters/EffectTurning.h"

namespace skills::Monster75005 {

namespace {

// AddEventFrame looks for this marker on an effect frame's template to tell the slash effect from
// the others.
constexpr const char* kSlashMarker = "Monster75005Skill2VfxTag";
constexpr float kRadiansPerDegree = 0.017453292f;
// The start and end searches walk a hundred half-unit steps.
constexpr int kSearchSteps = 100;
constexpr float kSearchStep = 0.5f;
constexpr float kDebugShapeSeconds = 1.0f;
constexpr platform::engine::Color kDebugRed{1.0f, 0.0f, 0.0f, 1.0f};

// The comparisons are strict, so a point on an edge still counts as inside; z plays no part.
bool Outside(Vector3 p, const Monster75005Skill2::Boundary& b) {
    return p.x < b[0] || p.x > b[1] || p.y > b[2] || p.y < b[3];
}

// A fair coin of the battle's draws.
bool BoolRandom(BattleRandom& random) { return random.RandomRangeInteger(0, 2) == 1; }

}  // namespace

// --- MoveHeroShadow ---

MoveHeroShadow::MoveHeroShadow(platform::engine::SceneObject& shadow, Vector3 direction, float travelDistance,
                               float travelDuration, av::KeyframeCurve animationCurve, std::function<void()> onFinish)
    : heroShadow(shadow.Handle()),
      travelDuration(travelDuration),
      animationCurve(std::move(animationCurve)),
      onFinish(std::move(onFinish)),
      startPos(shadow.GetTransform().Position()),
      endPos(startPos + direction * travelDistance),
      distance(direction * travelDistance) {}

// Time runs on even when the object is gone, so the end action is still reached.
void MoveHeroShadow::Update(float dt) {
    if (finish) return;
    elapsed += dt;
    if (elapsed <= travelDuration) {
        if (platform::engine::SceneObject* shadow = heroShadow.Get()) {
            // The position is worked out from startPos each time, not added up, so step sizes
            // cause no drift and the curve may run back or overshoot.
            shadow->GetTransform().SetPosition(startPos + distance * animationCurve.Evaluate(elapsed / travelDuration));
        }
        return;
    }
    // The step that overruns the duration does not move the object: with a duration of 0.5 and 0.4
    // elapsed, a dt of 0.2 ends the move, leaving the object at the curve's value for 0.8. The
    // flag is set before the end action, so an Update made from within it returns at once.
    finish = true;
    if (onFinish) onFinish();
}

// --- Slash ---

using Slash = Monster75005Skill2::Slash;

// The match is exact and case-sensitive, so "up" or an empty text gives none.
std::optional<SlashDirection> Slash::SlashDirectionEnum() const {
    static constexpr std::pair<const char*, SlashDirection> kNames[] = {
        {"Left", SlashDirection::Left}, {"Right", SlashDirection::Right},     {"Up", SlashDirection::Up},
        {"Down", SlashDirection::Down}, {"UpRight", SlashDirection::UpRight}, {"DownRight", SlashDirection::DownRight}};
    for (const auto& [name, value] : kNames) {
        if (direction == name) return value;
    }
    return std::nullopt;
}

// Angles run counter-clockwise from +x. UpRight with an amplitude of 30 gives {15, 75}; Left gives
// {150, 210}, which is not wrapped because only its sine and cosine are used.
std::array<int32_t, 2> Slash::ShowAnglesInDegree() const {
    const int32_t amp = amplitudeInAngles;
    int32_t centre = 0;
    switch (SlashDirectionEnum().value_or(SlashDirection::Right)) {
        case SlashDirection::Right: centre = 0; break;
        case SlashDirection::Left: centre = 180; break;
        case SlashDirection::Up: centre = 90; break;
        case SlashDirection::Down: centre = -90; break;
        case SlashDirection::UpRight: centre = 45; break;
        case SlashDirection::DownRight: centre = -45; break;
    }
    return {centre - amp, centre + amp};
}

const platform::json::FieldTable<Slash>& Slash::JsonFields() {
    // Built on the first call and shared by later ones.
    static const auto table = platform::json::FieldTable<Slash>("Monster75005Skill2.Slash")
                                  .Field("disable", &Slash::disable)
                                  .Field("direction", &Slash::direction)
                                  .Field("amplitudeInAngles", &Slash::amplitudeInAngles)
                                  .Field("duration", &Slash::duration)
                                  .Field("rorateTowardVelocity", &Slash::rorateTowardVelocity);
    return table;
}

const platform::json::FieldTable<Monster75005Skill2::Info>& Monster75005Skill2::Info::JsonFields() {
    static const auto table =
        platform::json::FieldTable<Info>("Monster75005Skill2.Info")
            .Field("slashStartAt", &Info::slashStartAt)
            .Field("numberOfSlash", &Info::numberOfSlash)
            .Field("intervalBetweenSlash", &Info::intervalBetweenSlash)
            .Field("randomlyFlipSlash", &Info::randomlyFlipSlash)
            .Field("slashes", &Info::slashes)
            .Field("slashDuration", &Info::slashDuration)
            .Field("slashCurve", &Info::slashCurve)
            .Field("delayOfSlashDamageFrame", &Info::delayOfSlashDamageFrame)
            .Field("slashPositionRandomFactorMultiplier", &Info::slashPositionRandomFactorMultiplier)
            .Field("slashPositionRandomFactorUnit", &Info::slashPositionRandomFactorUnit)
            .Field("firstSlashStartFromCasterPosition", &Info::firstSlashStartFromCasterPosition)
            .Field("playRecoveryAnimationAtFrame", &Info::playRecoveryAnimationAtFrame)
            .Field("orderOfDashExtraDamageFrame", &Info::orderOfDashExtraDamageFrame)
            .Field("orderOfSlashDamageFrame", &Info::orderOfSlashDamageFrame)
            .Field("slashPivotOffset", &Info::slashPivotOffset);
    return table;
}

// --- SlashLogic ---

Monster75005Skill2::SlashLogic::SlashLogic(Monster75005Skill2& skill, float frame, Slash config,
                                           std::unique_ptr<EventFrame> vfxEventFrame, Vector2 centerOffset,
                                           bool useCasterPositionAsStartPosition)
    : skill(skill),
      frame(frame),
      config(std::move(config)),
      vfxEventFrame(std::move(vfxEventFrame)),
      centerOffset(centerOffset),
      useCasterPositionAsStartPosition(useCasterPositionAsStartPosition) {}

// The first update at or past the slash's time fixes the box around where the caster stands then,
// not where it stood at the cast; later movement does not shift the box.
void Monster75005Skill2::SlashLogic::Update(float dt) {
    if (!inited && skill.Elapsed() >= frame) {
        inited = true;
        const Vector3 caster = skill.Caster()->Position();
        centre = caster + Vector3{centerOffset.x, centerOffset.y, 0.0f};
        // Without melee damage the box shrinks to the centre point. With a size of (6, 4) around
        // (10, 2) it is {7, 13, 4, 0}.
        const auto* melee = dynamic_cast<const MeleeDamage*>(skill.slashDamageFrame->Damage());
        const Vector2 half = melee != nullptr ? melee->MeleeDimension() * 0.5f : Vector2{};
        originalBoundary = boundary = {centre.x - half.x, centre.x + half.x, centre.y + half.y, centre.y - half.y};
        if (vfxEventFrame != nullptr) {
            // The clone comes with the authored frame's time; it is moved to the present clock so
            // that it is due now.
            vfxEventFrame->SetFrame(skill.Elapsed());
            // The address is kept before ownership passes to the base, and serves to recognise the
            // clone in OnVfxPlayed.
            playedFrame = vfxEventFrame.get();
            // The qualified call bypasses this class's own AddEventFrame, which would hold back a
            // frame carrying the marker instead of putting it on the timeline.
            skill.DefaultMeleeSkill::AddEventFrame(std::move(vfxEventFrame));
        }
    }
    // There is no mover until the clone's effect has played.
    if (mhs != nullptr) mhs->Update(dt);
}

// Whether this call uses up a battle draw depends on the case: the two coin flips do, the
// alternation does not.
bool Monster75005Skill2::SlashLogic::MirrorDrawn() {
    BattleRandom& random = skill.Environment().BattleRandom();
    if (skill.info.randomlyFlipSlash) return BoolRandom(random);
    const std::optional<SlashDirection> named = config.SlashDirectionEnum();
    if (named == SlashDirection::UpRight || named == SlashDirection::Right || named == SlashDirection::DownRight) {
        // The counter is shared through the skill and goes up for each slash that gets here,
        // mirrored or not: reads of 0, 1, 2, 3 give no, yes, no, yes.
        const int32_t read = skill.sfc.count++;
        return read % 2 == 1;
    }
    // Other directions, and a slash without one, mirror at even odds.
    return BoolRandom(random);
}

void Monster75005Skill2::SlashLogic::OnVfxPlayed(EventFrame& fromEventFrame, platform::engine::SceneObject& vfx) {
    // Passes over effects of other frames and those that come before this slash's time. The mover
    // is kept after it finishes, so a second play of the same frame does not start the slash
    // again.
    if (playedFrame == nullptr || &fromEventFrame != playedFrame || mhs != nullptr) return;
    // At the default resize of 1 both shrinks are 0 and the boxes agree; 0.8 on a box 10 wide
    // would take 1 off each side. The start search uses the original box, the end search the
    // resized one.
    const float shrinkX = (1.0f - viewPortResize) * (originalBoundary[1] - originalBoundary[0]) / 2.0f;
    const float shrinkY = (1.0f - viewPortResize) * (originalBoundary[2] - originalBoundary[3]) / 2.0f;
    boundary = {originalBoundary[0] + shrinkX, originalBoundary[1] - shrinkX, originalBoundary[2] - shrinkY,
                originalBoundary[3] + shrinkY};
    if (battle::GizmoRendererComponent* gizmos = HitboxDebugShapes::FindRenderer(skill.EntityWorld())) {
        gizmos->requests.emplace_back(std::make_shared<battle::SphereShape>(centre, 0.5f, kDebugRed),
                                      kDebugShapeSeconds);
        const Vector3 boxCentre{(boundary[0] + boundary[1]) / 2.0f, (boundary[2] + boundary[3]) / 2.0f, 0.0f};
        const Vector3 boxSize{boundary[1] - boundary[0], boundary[2] - boundary[3], 0.0f};
        gizmos->requests.emplace_back(std::make_shared<battle::CubeShape>(boxCentre, boxSize, kDebugRed),
                                      kDebugShapeSeconds);
    }
    // The draws come in a fixed order: the angle, the mirror coin if one is needed, then the extra
    // steps back. Reordering them would change the result for the same random sequence.
    BattleRandom& random = skill.Environment().BattleRandom();
    const auto [low, high] = config.ShowAnglesInDegree();
    const float a = static_cast<float>(random.RandomRangeInteger(low, high)) * kRadiansPerDegree;
    Vector3 d{std::cos(a), std::sin(a), 0.0f};
    // Mirrors left and right only: 60 degrees, about (0.5, 0.87), becomes (-0.5, 0.87).
    if (MirrorDrawn()) d.x = -d.x;
    const Vector3 caster = skill.Caster()->Position();
    // A slash from the caster replaces the drawn direction with the one from the caster to the
    // centre, but the angle and mirror above have been drawn by then, so the draws and the counter
    // have moved on all the same.
    if (useCasterPositionAsStartPosition) d = Vector3{centre.x - caster.x, centre.y - caster.y, 0.0f}.Normalized();

    // Stands when no step leaves the box: the last one, 99 * 0.5 = 49.5 units before the centre.
    Vector3 s = centre - d * (static_cast<float>(kSearchSteps - 1) * kSearchStep);
    if (useCasterPositionAsStartPosition) {
        s = caster;
    } else {
        // Walks back from the centre to the first step outside the box. With a half-width of 3 and
        // a level direction, step 6 lands on the edge and still counts as inside, so the slash
        // starts at step 7, 3.5 units out. A multiplier of 4 with a unit of 0.5 then moves it 0 to
        // 1.5 further back.
        for (int i = 0; i < kSearchSteps; ++i) {
            const Vector3 v = centre - d * (static_cast<float>(i) * kSearchStep);
            if (!Outside(v, originalBoundary)) continue;
            // An empty range of extra steps draws nothing.
            const int32_t k = skill.info.slashPositionRandomFactorMultiplier > 0
                                  ? random.RandomRangeInteger(0, skill.info.slashPositionRandomFactorMultiplier)
                                  : 0;
            s = v - d * (static_cast<float>(k) * skill.info.slashPositionRandomFactorUnit);
            break;
        }
    }
    const float halfWidth = (originalBoundary[1] - originalBoundary[0]) / 2.0f;
    Vector3 e = centre + d * (static_cast<float>(kSearchSteps - 1) * kSearchStep);
    // The end must be outside the box and also at least half the box's width from the start, which
    // keeps slashes across a low, wide box from being too short. In a box 6 wide and 1 high, a
    // slash going straight up from 1 below the centre passes over the steps at 1 and 1.5 above it
    // and ends at 2. When no step fits, the end stays 49.5 units past the centre.
    for (int j = 0; j < kSearchSteps; ++j) {
        const Vector3 candidate = centre + d * (static_cast<float>(j) * kSearchStep);
        if (Vector3::Distance(candidate, s) >= halfWidth && Outside(candidate, boundary)) {
            e = candidate;
            break;
        }
    }
    direction = d;
    if (config.rorateTowardVelocity) TurnUpAxisAlong(vfx, {d.x, d.y});
    // Must come before the mover is created, since its constructor reads the start from the
    // transform.
    vfx.GetTransform().SetPosition({s.x, s.y, caster.z});
    const Vector3 way = e - s;
    const float travelDistance = way.Magnitude();
    // A way of zero length keeps the drawn direction instead of dividing by zero.
    const Vector3 unit = travelDistance > 0.0f ? way * (1.0f / travelDistance) : d;
    // The end action holds a handle, not a reference, because the effect object may be gone by the
    // time the flight ends.
    const platform::engine::ObjectHandle shadow = vfx.Handle();
    mhs = std::make_unique<MoveHeroShadow>(vfx, unit, travelDistance, config.duration, skill.info.slashCurve, [shadow] {
        platform::engine::SceneObject* object = shadow.Get();
        if (auto* life = object != nullptr ? object->GetComponent<av::ParticleAutoReturnToPool>() : nullptr) {
            life->OnExit();
        }
    });
}

// --- Monster75005Skill2 ---

Monster75005Skill2::Monster75005Skill2(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies),
      info(DecodeSkillExtras<Info>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)) {}

Monster75005Skill2::~Monster75005Skill2() = default;

// Later damage frames replace slashDamageFrame, so the last one added sizes the box. The stored
// pointers do not own their frames and rely on the base keeping them alive. The marked effect
// frame is not passed on; it serves as the template for the clones, and a second marked one
// replaces it.
void Monster75005Skill2::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Damage) {
        damageFrames.push_back(eventFrame.get());
        slashDamageFrame = eventFrame.get();
    } else if (eventFrame != nullptr && eventFrame->Type() == EventType::Vfx &&
               EffectTemplateCarries(*eventFrame, kSlashMarker)) {
        slashVfxFrame = std::move(eventFrame);
        return;
    }
    DefaultMeleeSkill::AddEventFrame(std::move(eventFrame));
}

void Monster75005Skill2::OnCast(skills::Character& caster) {
    DefaultMeleeSkill::OnCast(caster);
    // Restarts the alternation, so the first right-leaning slash of each cast is not mirrored
    // unless flips are random.
    sfc = SlashFlipController{};
    facingDirection = caster.FacingDirection() < 0.0f ? -1 : 1;
    // Without a box, an effect or candidate shapes, only the melee cast takes place and no battle
    // draw is made.
    if (slashDamageFrame == nullptr || slashVfxFrame == nullptr || info.slashes.empty()) return;
    // Authored for a caster facing left, mirrored for one facing right.
    const Vector2 authored = Required(slashDamageFrame->Damage(), "Damage").GetSpawnPosition();
    // An authored offset of (-3, 1) becomes (3, 1) for a caster facing right.
    const Vector2 centerOffset{facingDirection == 1 ? -authored.x : authored.x, authored.y};
    BattleRandom& random = Environment().BattleRandom();
    for (int32_t i = 0; i < info.numberOfSlash; ++i) {
        // The upper bound is exclusive, so three shapes give 0 to 2, and the same shape can come
        // up more than once. The shape is copied, so setting its duration leaves the decoded info
        // unchanged.
        const auto drawn = random.RandomRangeInteger(0, static_cast<int32_t>(info.slashes.size()));
        Slash config = info.slashes[static_cast<std::size_t>(drawn)];
        config.duration = info.slashDuration;
        // A start of 0.5 and an interval of 0.2 give 0.5, 0.7, 0.9 and so on.
        const float frame = info.slashStartAt + static_cast<float>(i) * info.intervalBetweenSlash;
        slashLogics.push_back(std::make_unique<SlashLogic>(*this, frame, std::move(config),
                                                           EventFrame::CloneFromOtherVfx(*slashVfxFrame), centerOffset,
                                                           i == 0 && info.firstSlashStartFromCasterPosition));
    }
}

void Monster75005Skill2::OnUpdate(float dt) {
    DefaultMeleeSkill::OnUpdate(dt);
    // Runs after the base update, so a clone joins the timeline once the base has done its work
    // for this step.
    for (auto& slash : slashLogics) slash->Update(dt);
}

void Monster75005Skill2::OnVfxPlayed(EventFrame& fromEventFrame, int32_t vfxId, platform::engine::SceneObject& vfx) {
    DefaultMeleeSkill::OnVfxPlayed(fromEventFrame, vfxId, vfx);
    // Every slash is told, and each compares the frame with its own clone.
    for (auto& slash : slashLogics) slash->OnVfxPlayed(fromEventFrame, vfx);
}

}  // namespace skills::Monster75005
