/*
 * Turns each ranged damage frame of the skill into a row of swords that spread outward from the
 * middle, with matching startup and impact effects. Frames are sorted as they are added: effects
 * marked with a wave number are held back as patterns, while ranged frames go to the base skill
 * and are remembered as waves. OnCast plans the copies from both lists, so the frames must be
 * added before it. During play, the callbacks move planned effects to their stored points and give
 * each new projectile that is not a plain melee one a trajectory that holds it and then stops it
 * at the ground, while OnUpdate grows the swords.
 */
#include "skills/heroes/Character1Skill7.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "battle/movement/CharacterMediatorComponent.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Mapper.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/events/PresentationPayloads.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/MeleeProjectile.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/heroes/EffectTemplateMarkers.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills {

namespace {

constexpr float kFramesPerSecond = 30.0f;
constexpr std::string_view kStartupMarker = "Character1Skill7StartupSwordVfxTag";
constexpr std::string_view kImpactMarker = "Character1Skill7ImpactSwordVfxTag";

// The wave of the marker the frame's first effect template carries; none
// for a frame that is no effect frame or whose template has no such marker.
std::optional<int> MarkedWave(const EventFrame& ef, std::string_view marker) {
    const Vfx* vfx = ef.Vfx();
    if (vfx == nullptr || vfx->VfxTemplates().empty()) return std::nullopt;
    const platform::engine::SceneTemplate* effect = SceneTemplateOf(vfx->VfxTemplates().front().get());
    if (effect == nullptr) return std::nullopt;
    // Looks only at the components on the template's root, not at its children; the first match
    // decides, with 1 as the fallback wave.
    for (const platform::engine::TemplateComponent& component : effect->Root().components) {
        if (component.type == marker) return platform::engine::ComponentFields(component.Fields()).Int("wave", 1);
    }
    return std::nullopt;
}

// A RangerDamage whose projectile type is Melee is excluded too, so it never starts a wave. A
// frame without damage gives null, as dynamic_cast passes null through.
const RangerDamage* RangedDamageOf(const EventFrame& ef) {
    const auto* ranged = dynamic_cast<const RangerDamage*>(ef.Damage());
    return ranged != nullptr && ranged->ProjectileType() != ProjectileType::Melee ? ranged : nullptr;
}

}  // namespace

const platform::json::FieldTable<Character1Skill7::Info>& Character1Skill7::Info::JsonFields() {
    static const auto table = platform::json::FieldTable<Info>("Character1Skill7.Info")
                                  .Field("numberOfProjectile", &Info::numberOfProjectile)
                                  .Field("intervalInFrames", &Info::intervalInFrames)
                                  .Field("distanceBetweenTwoProjectiles", &Info::distanceBetweenTwoProjectiles)
                                  .Field("flyingDelayInFrames", &Info::flyingDelayInFrames)
                                  .Field("scaleFrom", &Info::scaleFrom)
                                  .Field("scaleTo", &Info::scaleTo)
                                  .Field("scaleDuration", &Info::scaleDuration);
    return table;
}

void Character1Skill7::StopIfTouchGround::Update(float dt, Projectile& projectile, Vector3 currentPosition) {
    elapsed += dt;
    // While the delay runs, the projectile is put back at its starting point on each update, which
    // cancels any movement made in between.
    if (elapsed < delay) {
        projectile.SetPosition(pos);
        return;
    }
    const Vector3 ground = environment.ClampPositionToGround(currentPosition);
    // Repeated on each update, so a sword that keeps its downward velocity is set back on the
    // ground instead of sinking through it.
    if (ground.y >= projectile.Position().y) projectile.SetPosition(ground);
}

void Character1Skill7::ScaleOverTime::Update(float dt) {
    // The update that passes the duration still runs and lands on the final scale; later ones stop
    // here.
    if (elapsed > duration) return;
    platform::engine::SceneObject* sword = go.Get();
    if (sword == nullptr) return;
    if (elapsed == 0.0f) sword->GetTransform().SetLocalScale({from.x, from.y, 0.0f});
    elapsed += dt;
    // With duration 0.2, an elapsed time of 0.05 gives t = 0.25, so a scale from 0.5 to 1 stands
    // at 0.625. A zero duration jumps to the end.
    const float t = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    sword->GetTransform().SetLocalScale({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0.0f});
}

Character1Skill7::Character1Skill7(const Dependencies& dependencies)
    : DefaultRangerSkill(dependencies),
      info(DecodeSkillExtras<Info>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)) {}

void Character1Skill7::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    Required(eventFrame.get(), "Event frame");
    // A marked frame is kept here and not handed to the base skill, so it does not play by itself;
    // only the copies PlanVfx makes of it do.
    if (const std::optional<int> wave = MarkedWave(*eventFrame, kStartupMarker)) {
        startupSwordVfxs.push_back({std::move(eventFrame), *wave});
        return;
    }
    if (const std::optional<int> wave = MarkedWave(*eventFrame, kImpactMarker)) {
        impactSwordVfxs.push_back({std::move(eventFrame), *wave});
        return;
    }
    // Taken before the move because ownership passes to the base skill. The pointers in
    // originalEventFrames rely on the base keeping those frames alive.
    const EventFrame* frame = eventFrame.get();
    DefaultRangerSkill::AddEventFrame(std::move(eventFrame));
    if (RangedDamageOf(*frame) != nullptr) originalEventFrames.push_back(frame);
}

void Character1Skill7::OnCast(skills::Character& caster) {
    DefaultRangerSkill::OnCast(caster);
    caster.QueueAnimation("Idle");
    const std::vector<const EventFrame*> waves = originalEventFrames;
    // A wave's number is its place in the order of adding, counted from 1, and it must agree with
    // the wave number in the effect markers.
    for (std::size_t w = 0; w < waves.size(); ++w) PlanWave(*waves[w], static_cast<int>(w) + 1);
}

void Character1Skill7::PlanWave(const EventFrame& wave, int waveOrder) {
    // The dereference relies on AddEventFrame having stored only frames that pass this same test.
    const RangerDamage& damage = *RangedDamageOf(wave);
    const float t = wave.Frame();
    const Vector2 spawn = damage.GetSpawnPosition();
    const float groundY = Environment().ClampPositionToGround({spawn.x, spawn.y, 0.0f}).y;
    const EventFrame* startup = FindStartupVfxEventFrameOfWave(waveOrder);
    const EventFrame* impact = FindImpactVfxEventFrameOfWave(waveOrder);
    const float hold = static_cast<float>(info.flyingDelayInFrames) / kFramesPerSecond;
    const float vy = std::fabs(damage.RangerProjectileVelocity().y);
    // Without vertical speed there is no moment of landing to time the impact by, so the impact is
    // dropped. The flag limits the message to one, however many waves or casts are affected.
    if (vy == 0.0f && impact != nullptr && !reportedStillSwords) {
        reportedStillSwords = true;
        core::DLog::LogError(fmt::format("Skill '{0}': the swords of wave {1} never fall; they show no impact",
                                         SkillData().SkillConfig()->skillStatsId, waveOrder));
    }
    if (vy == 0.0f) impact = nullptr;
    // Height over speed: from y = 6 at speed 12, y = 0 is reached after 0.5 s. With a hold of 15
    // frames, another 0.5 s, the impact is planned 1 s after the sword's own start.
    const float fall = vy > 0.0f ? spawn.y / vy : 0.0f;

    // The middle sword needs only its effects, since the original damage frame is already with the
    // base skill.
    if (startup != nullptr) PlanVfx(*startup, t, spawn);
    if (impact != nullptr) PlanVfx(*impact, t + hold + fall, {spawn.x, groundY});
    // Adds swords in pairs, each pair later and further out. With 5 projectiles, an interval of 3
    // frames, a distance of 2 and a wave at 1.0 s, pairs appear at 1.1 s at x ±2 and at 1.2 s at x
    // ±4 from the middle. The halving rounds down, so 4 projectiles give three swords, and 1 or
    // less adds none.
    for (int32_t i = 1; i <= (info.numberOfProjectile - 1) / 2; ++i) {
        const float ti = t + static_cast<float>(i * info.intervalInFrames) / kFramesPerSecond;
        const Vector2 side{static_cast<float>(i) * info.distanceBetweenTwoProjectiles, 0.0f};
        const Vector2 right{spawn.x + side.x, spawn.y};
        const Vector2 left{spawn.x - side.x, spawn.y};
        // The qualified call bypasses this class's override; otherwise the copy would be recorded
        // in originalEventFrames and planned as a wave of its own on a later cast.
        DefaultRangerSkill::AddEventFrame(CreateEventFrame(wave, ti, right));
        DefaultRangerSkill::AddEventFrame(CreateEventFrame(wave, ti, left));
        if (startup != nullptr) {
            PlanVfx(*startup, ti, right);
            PlanVfx(*startup, ti, left);
        }
        if (impact != nullptr) {
            PlanVfx(*impact, ti + hold + fall, {right.x, groundY});
            PlanVfx(*impact, ti + hold + fall, {left.x, groundY});
        }
    }
}

void Character1Skill7::PlanVfx(const EventFrame& vfxFrame, float timeInSeconds, Vector2 position) {
    // Only frames in which MarkedWave found an effect get here, so Vfx() is not null.
    const Vfx& vfx = *vfxFrame.Vfx();
    std::unique_ptr<EventFrame> copy =
        EventFrame::OfVfx(timeInSeconds, vfx.VfxTemplates(), vfx.FollowCasterPosition(), vfx.IgnoreCasterPositionOnYAxis(),
                          vfx.IgnoreCasterDirection(), vfx.CoordinateOrigin(), vfx.Offset());
    // Must precede the move below, which empties `copy`. The frame's address is the key
    // OnAfterVfxPlayed looks up, and insert_or_assign replaces an old entry should a new frame
    // reuse the address of a freed one.
    vfxPosByEventFrame.insert_or_assign(copy.get(), position);
    DefaultRangerSkill::AddEventFrame(std::move(copy));
}

void Character1Skill7::OnUpdate(float dt) {
    DefaultRangerSkill::OnUpdate(dt);
    // Runs after the base update, so a sword created during it is already in the list and takes
    // its first growth step in the same pass.
    for (ScaleOverTime& sot : sots) sot.Update(dt);
}

void Character1Skill7::OnAfterVfxPlayed(EventFrame& ef, platform::engine::SceneObject& vfx) {
    const auto planned = vfxPosByEventFrame.find(&ef);
    // Effects that PlanVfx did not plan have no stored position and stay where they were put.
    if (planned == vfxPosByEventFrame.end() || vfx.ChildCount() == 0) return;
    if (platform::engine::SceneObject* child = vfx.GetChild(0)) {
        // Moves the first child, not the root, so the planned point is relative to wherever the
        // root was placed.
        child->GetTransform().SetLocalPosition({planned->second.x, planned->second.y, 0.0f});
    }
}

void Character1Skill7::OnProjectileCreated(Projectile& projectile, core::Entity& entity) {
    DefaultRangerSkill::OnProjectileCreated(projectile, entity);
    // Compares the exact type: a class derived from MeleeProjectile would still be treated as a
    // sword.
    if (typeid(projectile) == typeid(MeleeProjectile)) return;
    projectile.SetTrajectory(std::make_unique<StopIfTouchGround>(
        Environment(), projectile.Position(), static_cast<float>(info.flyingDelayInFrames) / kFramesPerSecond));
    const auto* mediator = entity.GetComponent<battle::CharacterMediatorComponent>();
    platform::engine::SceneObject* sword = mediator != nullptr ? mediator->GetSceneObject() : nullptr;
    if (sword == nullptr) return;
    // Applied at creation so the sword does not show at its full size before the first growth
    // step.
    sword->GetTransform().SetLocalScale({info.scaleFrom.x, info.scaleFrom.y, 0.0f});
    // A handle is stored because the sword may be destroyed before its growth ends; ScaleOverTime
    // then finds null and does nothing.
    sots.emplace_back(info.scaleFrom, info.scaleTo, info.scaleDuration, sword->Handle());
}

const EventFrame* Character1Skill7::FindStartupVfxEventFrameOfWave(int waveOrder) const {
    return FindOfWave(startupSwordVfxs, waveOrder);
}

const EventFrame* Character1Skill7::FindImpactVfxEventFrameOfWave(int waveOrder) const {
    return FindOfWave(impactSwordVfxs, waveOrder);
}

// If several effects carry the same wave number, the first one added wins. Null means the wave has
// no such effect, and PlanWave leaves it out.
const EventFrame* Character1Skill7::FindOfWave(const std::vector<MarkedVfx>& marked, int waveOrder) {
    const auto found =
        std::find_if(marked.begin(), marked.end(), [waveOrder](const MarkedVfx& m) { return m.wave == waveOrder; });
    return found != marked.end() ? found->frame.get() : nullptr;
}

std::unique_ptr<EventFrame> Character1Skill7::CreateEventFrame(const EventFrame& frame, float timeInSeconds,
                                                               Vector2 relativeSpawnPos) {
    // Time and position are changed on a clone, so the original wave keeps its own and can serve
    // as the pattern for the next pair.
    std::unique_ptr<EventFrame> copy = EventFrame::CloneFromOtherDamageWithRangerProjectile(frame);
    copy->SetFrame(timeInSeconds);
    copy->Damage()->SetSpawnPosition(relativeSpawnPos);
    return copy;
}

}  // namespace skills
