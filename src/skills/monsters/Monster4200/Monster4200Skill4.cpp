/*
 * Turns each configured wave into a source when the skill is cast: clones of the kept effect and
 * damage frames go on the ranger timeline, and a WaveSource record keeps the position, the
 * remaining time and the addresses of those clones. When an effect plays, its frame's address
 * leads back to the source, which places it and holds the main effect until the source's time runs
 * out. Each projectile created then receives a trajectory that resizes between the two forms.
 * Animation speed is adjusted during updates and put back to normal when the skill finishes or is
 * interrupted.
 */
#include "skills/monsters/Monster4200/Monster4200Skill4.h"

#include <utility>

#include "battle/camera/DebugShapes.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/KeyframeCurveText.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Collision.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/kinds/SkillUtils.h"

namespace skills::Monster4200 {

namespace {

// Compares exactly, without a tolerance, so even the slightest difference between the two forms
// counts as resizing.
bool SameForm(const WaveForm& a, const WaveForm& b) {
    return a.size.x == b.size.x && a.size.y == b.size.y && a.height == b.height;
}

}  // namespace

const platform::json::FieldTable<Monster4200Skill4::WaveInfo>& Monster4200Skill4::WaveInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<WaveInfo>("Monster4200Skill4.SkillInfo.WaveInfo")
                                  .Field("activationTime", &WaveInfo::activationTime)
                                  .Field("waveStartupDelay", &WaveInfo::waveStartupDelay)
                                  .Field("spawnDelay", &WaveInfo::spawnDelay)
                                  .Field("coordinateOrigin", &WaveInfo::coordinateOrigin)
                                  .Field("startForm", &WaveInfo::startForm)
                                  .Field("speed", &WaveInfo::speed);
    return table;
}

const platform::json::FieldTable<Monster4200Skill4::SkillInfo>& Monster4200Skill4::SkillInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<SkillInfo>("Monster4200Skill4.SkillInfo")
                                  .Field("waveInfos", &SkillInfo::waveInfos)
                                  .Field("minForm", &SkillInfo::minForm)
                                  .Field("maxForm", &SkillInfo::maxForm)
                                  .Field("transformationTime", &SkillInfo::transformationTime)
                                  .Field("transformationCurve", &SkillInfo::transformationCurve)
                                  .Field("affectFx", &SkillInfo::affectFx)
                                  .Field("projectileBaseSize", &SkillInfo::projectileBaseSize)
                                  .Members(AnimationSpeedWindowInfo::JsonFields());
    return table;
}

bool Monster4200Skill4::SkillInfo::Resizes() const { return !SameForm(minForm, maxForm); }

// `adjustAnimSpd` is built from `info`, so `info` must stay declared before it: members are
// initialised in declaration order, whatever the order written here.
Monster4200Skill4::Monster4200Skill4(const Dependencies& dependencies)
    : DefaultRangerSkill(dependencies),
      info(DecodeSkillExtras<SkillInfo>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)),
      adjustAnimSpd(info) {}

// Effect frames get their role from arrival order: the first is the source's own effect, the
// second the one played when the source ends, and all further ones accompany the wave's startup.
// Reordering them in the data changes what each one does. Damage frames are all kept, and every
// wave fires each of them.
void Monster4200Skill4::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Vfx) {
        if (vfxFrame == nullptr) {
            vfxFrame = std::move(eventFrame);
        } else if (destroyVfxFrame == nullptr) {
            destroyVfxFrame = std::move(eventFrame);
        } else {
            waveStartupVfxFrames.push_back(std::move(eventFrame));
        }
        return;
    }
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Damage) {
        damageFrames.push_back(std::move(eventFrame));
        return;
    }
    DefaultRangerSkill::AddEventFrame(std::move(eventFrame));
}

void Monster4200Skill4::OnCast(skills::Character& caster) {
    DefaultRangerSkill::OnCast(caster);
    caster.AdjustCurrentAnimationSpeed(AnimationSpeedWindow::kNormalSpeed);
    for (const WaveInfo& waveInfo : info.waveInfos) SpawnWaveSource(waveInfo);
}

void Monster4200Skill4::OnFinish(skills::Character& caster) {
    DefaultRangerSkill::OnFinish(caster);
    RestoreAnimationSpeed();
}

void Monster4200Skill4::Interrupt() {
    DefaultRangerSkill::Interrupt();
    RestoreAnimationSpeed();
}

void Monster4200Skill4::OnUpdate(float dt) {
    // The base update comes first, so a closing effect that it plays in this update still finds
    // its source in the list below.
    DefaultRangerSkill::OnUpdate(dt);
    adjustAnimSpd.Update(Elapsed(), Required(Caster(), "caster"));
    for (auto source = waveSources.begin(); source != waveSources.end(); ++source) {
        if (source->duration <= 0.0f) continue;
        source->duration -= dt;
        if (source->duration <= 0.0f) {
            source->vfx.End();
            // Erasing invalidates the iterator, so the loop has to stop here.
            waveSources.erase(source);
            break;
        }
    }
}

void Monster4200Skill4::OnUpdateGizmoDrawRequest(Projectile& projectile, battle::CubeShape& box) {
    DefaultRangerSkill::OnUpdateGizmoDrawRequest(projectile, box);
    // The box takes the collider's present dimensions, so the drawing follows a projectile that
    // changes size. Without a collider, the box stays as the base set it.
    if (const std::shared_ptr<Collider> collider = projectile.GetCollider()) box.SetSize(collider->Dimension());
}

void Monster4200Skill4::OnAfterVfxPlayed(EventFrame& ef, platform::engine::SceneObject& vfx) {
    DefaultRangerSkill::OnAfterVfxPlayed(ef, vfx);
    for (WaveSource& source : waveSources) {
        // Frames are recognised by address alone, which works because each source has its own
        // clones. The main effect is also held, so that OnUpdate can end it; the closing effect is
        // only moved to the source's position.
        const bool isSourceVfx = source.vfxFrame == &ef;
        if (isSourceVfx) source.vfx = Ancient::HeldEffect(vfx);
        if (isSourceVfx || source.destroyVfxFrame == &ef) vfx.GetTransform().SetPosition(source.position);
    }
}

void Monster4200Skill4::OnProjectileCreated(Projectile& projectile, core::Entity& entity) {
    DefaultRangerSkill::OnProjectileCreated(projectile, entity);
    ++waveCount;
    // Projectiles are handled in pairs: an odd count chooses the direction and the following even
    // one reuses it, so a random start draws once per pair and both projectiles resize the same
    // way.
    if (waveCount % 2 == 1) {
        switch (GetWaveInfo(waveCount).startForm) {
            case StartForm::Min: isTransformForward = true; break;
            case StartForm::Daz: isTransformForward = false; break;
            case StartForm::Random: isTransformForward = Environment().BattleRandom().RandomRangeInteger(0, 2) == 0; break;
        }
    }
    ResizableTrajectory::Params params;
    // Forward runs from minForm to maxForm, and backward swaps the two ends.
    params.waveFrom = isTransformForward ? info.minForm : info.maxForm;
    params.waveTo = isTransformForward ? info.maxForm : info.minForm;
    params.projectileBaseSize = info.projectileBaseSize;
    params.curve = info.transformationCurve;
    params.transformationTime = info.transformationTime;
    params.casterHeight = Required(Caster(), "caster").Position().y;
    params.affectFx = info.affectFx;
    // Stays an empty handle when the entity has no mediator component or the mediator has no scene
    // object; the trajectory is set either way.
    platform::engine::ObjectHandle visual;
    if (const auto* mediator = entity.GetComponent<battle::CharacterMediatorComponent>()) {
        if (platform::engine::SceneObject* shown = mediator->GetSceneObject()) visual = shown->Handle();
    }
    projectile.SetTrajectory(std::make_unique<ResizableTrajectory>(std::move(params), visual));
}

void Monster4200Skill4::SpawnWaveSource(const WaveInfo& waveInfo) {
    WaveSource source;
    // Serves both as the countdown in OnUpdate and as the timeline time of the damage and the
    // closing effect. With an activationTime of 1, waveStartupDelay 0.2 and spawnDelay 0.5, the
    // main effect plays at 1, the startup effects at 1.2, and the closing effect and damage at
    // 1.5.
    source.duration = waveInfo.activationTime + waveInfo.spawnDelay;
    // The position is fixed here, at the cast; a caster that moves afterwards does not take the
    // source along.
    source.position = waveInfo.coordinateOrigin == CoordinateOrigin::MapCenterPosition
                          ? [this] {
                                const Vector2 centre = SkillUtils::GetMapCenterPosition(Environment());
                                return Vector3{centre.x, centre.y, 0.0f};
                            }()
                          : Required(Caster(), "caster").Position();
    if (vfxFrame != nullptr) {
        std::unique_ptr<EventFrame> copy = EventFrame::CloneFromOtherVfx(*vfxFrame);
        // The address is taken before ownership moves to the timeline. Moving the unique_ptr does
        // not move the frame, so the pointer still identifies it, but the source does not own it.
        source.vfxFrame = copy.get();
        Schedule(std::move(copy), waveInfo.activationTime);
    }
    if (destroyVfxFrame != nullptr) {
        std::unique_ptr<EventFrame> copy = EventFrame::CloneFromOtherVfx(*destroyVfxFrame);
        source.destroyVfxFrame = copy.get();
        Schedule(std::move(copy), source.duration);
    }
    for (const std::unique_ptr<EventFrame>& startup : waveStartupVfxFrames) {
        Schedule(EventFrame::CloneFromOtherVfx(*startup), waveInfo.activationTime + waveInfo.waveStartupDelay);
    }
    for (const std::unique_ptr<EventFrame>& wave : damageFrames) {
        std::unique_ptr<EventFrame> copy = EventFrame::CloneFromOtherDamageWithRangerProjectile(*wave);
        // A damage frame of another kind makes the cast null, and Required then rejects it.
        auto& damage = Required(dynamic_cast<RangerDamage*>(copy->Damage()), "RangerDamage");
        damage.SetCoordinateOrigin(waveInfo.coordinateOrigin);
        // The speed is a factor on the cloned velocity, so 2 doubles it; the template keeps its
        // own value for the next wave.
        damage.SetRangerProjectileVelocity(damage.RangerProjectileVelocity() * waveInfo.speed);
        source.damageFrames.push_back(copy.get());
        Schedule(std::move(copy), source.duration);
    }
    waveSources.push_back(std::move(source));
}

// The count starts at 1 and two projectiles share an entry: counts 1 and 2 give entry 0, and 3 and
// 4 give entry 1. With two entries, count 5 wraps back to 0. An empty list yields a default
// WaveInfo, which avoids a division by zero.
Monster4200Skill4::WaveInfo Monster4200Skill4::GetWaveInfo(int32_t count) const {
    if (info.waveInfos.empty()) return {};
    const auto entries = static_cast<int32_t>(info.waveInfos.size());
    return info.waveInfos[static_cast<std::size_t>(((count - 1) / 2) % entries)];
}

void Monster4200Skill4::RestoreAnimationSpeed() {
    // Unlike OnUpdate, this accepts a missing caster and then does nothing, so finishing or
    // interrupting cannot fail on it.
    if (skills::Character* caster = Caster()) caster->AdjustCurrentAnimationSpeed(AnimationSpeedWindow::kNormalSpeed);
}

// Calls the ranger skill's AddEventFrame directly. This class's override would keep the clone as a
// template, and a damage clone would grow damageFrames while SpawnWaveSource is iterating over it.
void Monster4200Skill4::Schedule(std::unique_ptr<EventFrame> copy, float at) {
    copy->SetFrame(at);
    DefaultRangerSkill::AddEventFrame(std::move(copy));
}

}  // namespace skills::Monster4200
