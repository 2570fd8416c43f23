/*
 * Runs a leap in which the hero follows a projectile along a ballistic curve, unseen for part of
 * the way, and strikes where it makes contact. OnCast pushes the strike's frames far back; a hit
 * or an obstacle calls SkipToDamagePhase, which pulls them to the present and measures the way to
 * the landing point. OnUpdate then shows the hero there and jumps to the strike pose. The strike's
 * melee hitboxes belong to a companion skill, which is cast, updated, interrupted and finished
 * along with this one.
 */
#include "skills/heroes/Character2/Character2Skill2.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <typeinfo>
#include <utility>

#include "core/DLog.h"
#include "helpers/FrameAndSecondsConverter.h"
#include "platform/json/Mapper.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/status/ModifierType.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/kinds/SkillUtils.h"

namespace skills::Character2 {

namespace {

// The strike's frames begin this many frames after its animation frame.
constexpr int32_t kStrikeLead = 6;
// The update after the contact at which the hero shows up at the landing.
constexpr int32_t kReappearUpdate = 2;

bool IsMeleeDamage(const EventFrame& ef) {
    return ef.Type() == EventType::Damage && ef.Damage() != nullptr &&
           ef.Damage()->ProjectileType() == ProjectileType::Melee;
}

// The frames of the strike that wait for the landing.
bool IsHeldBackUntilTheStrike(const EventFrame& ef) {
    // Move frames are left out on purpose: OnCast delays them too, but SkipToDamagePhase handles
    // them separately.
    switch (ef.Type()) {
        case EventType::Vfx:
        case EventType::CameraFx:
        case EventType::VfxFollowBone: return true;
        default: return IsMeleeDamage(ef);
    }
}

}  // namespace

const platform::json::FieldTable<Character2Skill2Info>& Character2Skill2Info::JsonFields() {
    static const auto table = platform::json::FieldTable<Character2Skill2Info>("Character2Skill2Info")
                                  .Field("invisibleStartTime", &Character2Skill2Info::invisibleStartTime)
                                  .Field("invisibleDuration", &Character2Skill2Info::invisibleDuration)
                                  .Field("animationCurve", &Character2Skill2Info::animationCurve)
                                  .Field("startVelocity", &Character2Skill2Info::startVelocity)
                                  .Field("gravity", &Character2Skill2Info::gravity);
    return table;
}

Character2Skill2Melee::Character2Skill2Melee(const Dependencies& dependencies, Character2Skill2& skill2)
    : DefaultMeleeSkill(dependencies), _skill2(skill2) {}

void Character2Skill2Melee::PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) {
    // The companion deals the strike's hits, but the selection that knows the damage frames
    // belongs to the leap, so the call goes there and not to the melee base.
    _skill2.PostModifierInfoAddition(ef, damageInfo);
}

CurveTrajectory::CurveTrajectory(Character& character, const skills::Environment& environment,
                                 const Character2Skill2Info& info)
    : startVelocity{info.startVelocity.x, info.startVelocity.y, 0.0f},
      gravity(info.gravity),
      character(character),
      environment(environment) {}

void CurveTrajectory::Update(float dt, Projectile& projectile, Vector3) {
    // An elapsed time of 0 marks the first update, where the projectile's current place becomes
    // the origin of the curve.
    if (elapsedTime == 0.0f) {
        const Vector3 at = projectile.Position();
        startPos = previousPos = {at.x, at.y};
    }
    elapsedTime += dt;
    const float t = elapsedTime;
    // The facing is read on each update and applied to the whole time passed, so a turn in flight
    // mirrors the path around its start.
    const float vx = character.FacingDirection() < 0.0f ? -startVelocity.x : startVelocity.x;
    // Gravity is added, so it must be negative to pull down. From (0, 1) with velocity (4, 6) and
    // gravity -20, the point at t = 0.5 is (2, 1.5).
    const Vector2 p{startPos.x + vx * t, startPos.y + startVelocity.y * t + gravity * t * t / 2.0f};
    const float ground = environment.ClampPositionToGround({p.x, p.y, 0.0f}).y;
    projectile.SetPosition({p.x, std::max(ground, p.y), 0.0f});
    // The hero gets the horizontal step alone; the height is made up at the landing through the
    // displacement from SkipToDamagePhase.
    character.DisplaceBy({p.x - previousPos.x, 0.0f, 0.0f});
    const Vector3 now = projectile.Position();
    previousPos = {now.x, now.y};
}

Character2Skill2::Character2Skill2(const Dependencies& dependencies)
    : DefaultRangerSkill(dependencies), selection("Character2Skill2", {{ModifierType::Def, true}}) {
    // A failure here is logged and leaves dms null while the skill itself is still built, which is
    // why each use of dms in this class checks it first.
    try {
        const SkillConfig& config = Required(SkillData().SkillConfig().get(), "skillConfig");
        info = DecodeSkillExtras<Character2Skill2Info>(config.extras);
        if (config.FindAllEventFrameConfigsOf(static_cast<int32_t>(EventType::Move)).empty()) {
            throw core::ArgumentError(
                fmt::format("The leap strike '{0}' has no move frame", config.skillStatsId));
        }
        dms = std::make_unique<Character2Skill2Melee>(dependencies, *this);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

Character2Skill2::~Character2Skill2() {
    try {
        // An exception that left a destructor would end the program, so it is caught here.
        ShowCasterIfHidden();
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void Character2Skill2::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    // The pointer is taken before ownership moves to the base, and is used afterwards on the
    // assumption that the base has kept the frame.
    EventFrame* frame = eventFrame.get();
    DefaultRangerSkill::AddEventFrame(std::move(eventFrame));
    if (frame->Type() == EventType::Damage) selection.Remember(*frame);
}

void Character2Skill2::OnCast(skills::Character& caster) {
    DefaultRangerSkill::OnCast(caster);
    casterId = caster.Id();
    if (dms) dms->OnCast(caster);
    // Held-back frames cannot fire at their configured time, since the moment of contact is not
    // known yet. Sounds and ranger damage keep their times, as the latter launches the projectile
    // of the leap.
    for (const auto& pending : PendingEventFrames()) {
        if (IsHeldBackUntilTheStrike(*pending) || pending->Type() == EventType::Move) {
            pending->SetFrame(pending->Frame() + kHoldBack);
        }
    }
    // The strike's frames are timed from six frames after its animation frame, which is 0.2 s at
    // 30 frames per second.
    activeFrameStartAt = helpers::FrameAndSecondsConverter(30.0f).FramesToSeconds(kStrikeFrame + kStrikeLead);
}

void Character2Skill2::OnProjectileHitObstacles(Projectile& projectile, std::span<Obstacle* const> hitObstacles) {
    DefaultRangerSkill::OnProjectileHitObstacles(projectile, hitObstacles);
    EventFrame& ef = SkillUtils::GetEventFrameOfProjectile(projectile);
    SkipToDamagePhase(projectile, ef);
    core::DLog::Log("OnProjectileHitObstacles");
}

void Character2Skill2::PlaySfxRandomly(EventFrame& ef) {
    const SfxRandomly* sounds = ef.SfxRandomly();
    if (sounds == nullptr) return;
    const auto count = static_cast<int32_t>(sounds->Paths().size());
    // The first draw is kept, so later random sound frames use the same position in their own
    // lists. A shorter or empty list is caught by the range check below.
    if (sfxIndex == kSfxNotChosen) sfxIndex = Environment().BattleRandom().RandomRangeInteger(0, count);
    if (sfxIndex < 0 || sfxIndex >= count) {
        core::DLog::LogError(fmt::format("Skill '{0}': its random sound {1} is not among the {2} of the frame at {3} s",
                                         SkillData().SkillConfig()->skillStatsId, sfxIndex, count, ef.Frame()));
        return;
    }
    const std::string& path = sounds->Paths()[static_cast<std::size_t>(sfxIndex)];
    core::DLog::Log("play random sfx: " + path);
    const std::unique_ptr<EventFrame> sound = EventFrame::OfSfx(ef.Frame(), path, sounds->Speed());
    PlaySfx(*sound);
}

void Character2Skill2::Interrupt() {
    DefaultRangerSkill::Interrupt();
    if (dms) dms->Interrupt();
    ShowCasterIfHidden();
}

void Character2Skill2::OnUpdate(float dt) {
    DefaultRangerSkill::OnUpdate(dt);
    skills::Character& caster = Required(Character(), "character");
    const float now = Elapsed();
    // isFinish keeps the hero from being hidden a second time once the window has closed.
    if (now >= info.invisibleStartTime && !isInvisible && !isFinish) {
        isInvisible = true;
        TurnCasterVisibility(caster, false);
    }
    // The end of the window changes the flags but does not show the hero. With a start of 0.2 and
    // a duration of 0.5 the window closes at 0.7, and the hero reappears after the contact or when
    // the cast ends.
    if (now >= info.invisibleStartTime + info.invisibleDuration && isInvisible) {
        isInvisible = false;
        isFinish = true;
    }
    if (isSkippedToDamageFrame) {
        ++counter;
        // Equality makes this happen on one update. The hero is shown, posed and moved together,
        // so the jump to the landing point is not seen as a separate step.
        if (counter == kReappearUpdate) {
            TurnCasterVisibility(caster, true);
            caster.JumpToFrame(kStrikeFrame);
            if (!displaceForDamagePhase) {
                displaceForDamagePhase = true;
                caster.DisplaceBy(displacement);
            }
        }
    }
    if (dms) dms->Update(dt);
}

std::vector<std::shared_ptr<Projectile>> Character2Skill2::OnLaunchProjectiles(EventFrame& ef) {
    if (!IsMeleeDamage(ef)) {
        // The spawn height is kept because SkipToDamagePhase subtracts it to get from the
        // projectile down to the hero's feet.
        offsetOnY = Required(ef.Damage(), "damage").GetSpawnPosition().y;
        return DefaultRangerSkill::OnLaunchProjectiles(ef);
    }
    if (!dms) {
        if (!reportedMissingCompanion) {
            reportedMissingCompanion = true;
            core::DLog::LogError(fmt::format("Skill '{0}': the leap strike has no melee companion; its strike deals "
                                             "nothing",
                                             SkillData().SkillConfig()->skillStatsId));
        }
        return {};
    }
    // The companion keeps its hitboxes: their hits and their end are its.
    const std::vector<std::shared_ptr<Projectile>> hitboxes = dms->LaunchProjectiles(ef);
    // The hitboxes are registered with the companion, and the empty list returned below keeps this
    // skill from taking them as its own as well.
    dms->AddProjectiles(hitboxes);
    for (const auto& hitbox : hitboxes) dms->CreateProjecttile(*hitbox);
    return {};
}

bool Character2Skill2::ShouldIgnoreThisHit(EventFrame& ef, Projectile& projectile,
                                           std::span<skills::Character* const>) {
    // Used as a signal of contact: the hit still counts, since the answer is false, but a ranger
    // hit also starts the strike. Melee hits must not, as they come from the strike itself.
    if (ef.Damage() != nullptr && ef.Damage()->ProjectileType() == ProjectileType::Ranger) {
        core::DLog::Log("ShouldIgnoreThisHit");
        SkipToDamagePhase(projectile, ef);
    }
    return false;
}

void Character2Skill2::PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) {
    DefaultRangerSkill::PostModifierInfoAddition(ef, damageInfo);
    selection.KeepModifierOfFrame(ef, damageInfo);
}

void Character2Skill2::OnProjectileCreated(Projectile& projectile, core::Entity& entity) {
    DefaultRangerSkill::OnProjectileCreated(projectile, entity);
    skills::Character& caster = Required(Character(), "character");
    projectile.SetTrajectory(std::make_unique<CurveTrajectory>(caster, Environment(), info));
    // The exact type is compared, so classes derived from DefaultRangerProjectile keep their own
    // life cycle. For a cast begun in the air, the projectile's life is tied to the end of its
    // trajectory.
    if (typeid(projectile) == typeid(DefaultRangerProjectile) && !caster.IsOnGround()) {
        static_cast<DefaultRangerProjectile&>(projectile).AlterLifeCycle(std::make_unique<EndOfTrajectoryLifeCycle>());
    }
}

void Character2Skill2::OnFinish(skills::Character& caster) {
    DefaultRangerSkill::OnFinish(caster);
    if (dms) {
        dms->OnPreFinish(caster);
        dms->OnFinish(caster);
    }
    // Covers a leap that ends without contact, where OnUpdate never gets to show the hero.
    ShowCasterIfHidden();
}

void Character2Skill2::OnDeath(skills::Character* attacker) {
    DefaultRangerSkill::OnDeath(attacker);
    ShowCasterIfHidden();
}

void Character2Skill2::SkipToDamagePhase(Projectile& projectile, EventFrame&) {
    const float scaleTime = SkillData().SkillConfig()->scaleTime;
    // Brings the strike moment to the speed of the cast: 0.8 s at a scale of 2 becomes 0.4 s. A
    // scale of 0 is taken as 1 to avoid the division.
    const float strikeMoment = activeFrameStartAt / (scaleTime != 0.0f ? scaleTime : 1.0f);
    for (const auto& pending : PendingEventFrames()) {
        // Takes off the delay added in OnCast, then shifts the frame so that the strike moment
        // falls on now. At 1.0 s with a strike moment of 0.8, a frame configured for 0.9 fires at
        // 1.1.
        if (IsHeldBackUntilTheStrike(*pending)) pending->ReduceFrameBy(kHoldBack);
        pending->SetFrame(Elapsed() + pending->Frame() - strikeMoment);
    }
    InterruptDashes();
    // Comes after the shift above, which would otherwise overwrite the time set here. The first
    // pending move frame is the one changed.
    for (const auto& pending : PendingEventFrames()) {
        if (pending->Type() != EventType::Move) continue;
        pending->SetFrame(kHoldBack);
        break;
    }
    skills::Character& caster = Required(Character(), "character");
    caster.PlayAnimation(SkillData().SkillConfig()->animationName);
    // The way from the hero to the landing point, applied later by OnUpdate. A projectile at (6,
    // 1.2) with a spawn height of 1.2 and a hero at (5.5, 0) give (0.5, 0).
    displacement = projectile.Position() - Vector3{0.0f, offsetOnY, 0.0f} - caster.Position();
    isSkippedToDamageFrame = true;
}

void Character2Skill2::TurnCasterVisibility(skills::Character& caster, bool on) {
    caster.TurnVisibility(on);
    // Records that the hiding was done by this cast, so ShowCasterIfHidden leaves a hero hidden by
    // something else alone.
    hiddenByThisCast = !on;
}

void Character2Skill2::ShowCasterIfHidden() {
    if (!hiddenByThisCast || !casterId) return;
    // Cleared first, so that interrupt, death, finish and destruction can each call this and the
    // hero is shown once. The hero is looked up by id because it may have left the battle by then.
    hiddenByThisCast = false;
    if (skills::Character* caster = Environment().FindCharacter(*casterId)) caster->TurnVisibility(true);
}

}  // namespace skills::Character2
