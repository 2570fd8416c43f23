/*
 * Turns one gate's configuration into timed event frames on the owning skill. The constructor lays
 * out the slots; OnCast then draws a slot for each shot and schedules a start-up effect and a
 * projectile there, followed by the gate's own effect. The templates are only read: each scheduled
 * frame is a clone with its own time and place, which is moved into the skill.
 */
#include "skills/monsters/Monster3100/GateOfBabylon.h"

#include <utility>

#include "core/Errors.h"
#include "platform/json/FieldTable.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/kinds/DefaultRangerSkill.h"
#include "skills/kinds/Required.h"

namespace skills::Monster3100 {

const platform::json::FieldTable<GateOfBabylonConfig>& GateOfBabylonConfig::JsonFields() {
    static const auto table = platform::json::FieldTable<GateOfBabylonConfig>("GateOfBabylonConfig")
                                  .Field("activateTime", &GateOfBabylonConfig::activateTime)
                                  .Field("delayActivateGateTime", &GateOfBabylonConfig::delayActivateGateTime)
                                  .Field("delayProjectileTime", &GateOfBabylonConfig::delayProjectileTime)
                                  .Field("gateSide", &GateOfBabylonConfig::gateSide)
                                  .Field("gateDirection", &GateOfBabylonConfig::gateDirection)
                                  .Field("center", &GateOfBabylonConfig::center)
                                  .Field("spawnerCount", &GateOfBabylonConfig::spawnerCount)
                                  .Field("size", &GateOfBabylonConfig::size)
                                  .Field("projectileCount", &GateOfBabylonConfig::projectileCount)
                                  .Field("spawnInterval", &GateOfBabylonConfig::spawnInterval)
                                  .Field("speed", &GateOfBabylonConfig::speed);
    return table;
}

GateOfBabylon::GateOfBabylon(GateOfBabylonConfig config, GateOfBabylonDependencies dependencies)
    : config(std::move(config)), dependencies(dependencies) {
    // InitSpawners reads the member config, which is filled by now; the parameter of the same name
    // has been moved from.
    InitSpawners();
}

void GateOfBabylon::InitSpawners() {
    const Vector2 centre{config.center.x * static_cast<float>(config.gateSide), config.center.y};
    const int32_t n = config.spawnerCount;
    // A single slot sits at the centre and is handled apart, since the spacing below divides by n
    // - 1.
    if (n == 1) spawnerPos.push_back(centre);
    // The slots run from the bottom edge to the top edge, both included: centre y 1, size 4 and 5
    // slots give -1, 0, 1, 2 and 3. A count of 0 or less leaves the list empty.
    for (int32_t i = 0; n > 1 && i < n; ++i) {
        spawnerPos.push_back(
            {centre.x, centre.y - config.size / 2.0f + static_cast<float>(i) * config.size / static_cast<float>(n - 1)});
    }
    tempSpawnerPos = spawnerPos;
}

void GateOfBabylon::OnCast() {
    // The effect and the shot share one drawn slot, so they appear at the same place. Without
    // projectiles only the gate's effect is scheduled.
    for (int32_t i = 0; i < config.projectileCount; ++i) {
        const Vector2 slot = GetProjectileSpawnPosition(i);
        SpawnStartupProjectileVfx(slot, i);
        SpawnProjectile(slot, i);
    }
    // Being added last does not make it show last: its frame time is activateTime, without the
    // delays the shots have.
    SpawnGateVfx();
}

Vector2 GateOfBabylon::GetProjectileSpawnPosition(int32_t) {
    // Testing the full list is enough, as the free list is refilled from it whenever it runs out.
    if (spawnerPos.empty()) {
        throw core::InvalidOperationError("A gate of skill Monster3100Skill1 fires without slots (spawnerCount 0)");
    }
    BattleRandom& random = Required(dependencies.baseSkill, "baseSkill").Environment().BattleRandom();
    // The draw is used directly as an index, so the upper bound has to be exclusive.
    const auto picked =
        static_cast<std::size_t>(random.RandomRangeInteger(0, static_cast<int32_t>(tempSpawnerPos.size())));
    const Vector2 slot = tempSpawnerPos[picked];
    tempSpawnerPos.erase(tempSpawnerPos.begin() + static_cast<std::ptrdiff_t>(picked));
    // Refilling right after the last slot is taken keeps the list ready for the next draw. With 3
    // slots, shots 1 to 3 use different ones and shot 4 may use any, even that of shot 3.
    if (tempSpawnerPos.empty()) tempSpawnerPos = spawnerPos;
    return slot;
}

void GateOfBabylon::SpawnStartupProjectileVfx(Vector2 pos, int32_t index) {
    const EventFrame& effect = Required(dependencies.startupProjectileVfxEventFrame, "startupProjectileVfxEventFrame");
    std::unique_ptr<EventFrame> copy = EventFrame::CloneFromOtherVfx(effect);
    // With activateTime 1, a gate delay of 0.5 and an interval of 0.2, the effect of index 2
    // starts at 1.9 s.
    copy->SetFrame(config.activateTime + config.delayActivateGateTime + static_cast<float>(index) * config.spawnInterval);
    Required(copy->Vfx(), "Vfx").SetOffset(ConvertToVfxOffset(pos));
    // The slot draw earlier in the same pass of OnCast has already checked baseSkill.
    dependencies.baseSkill->AddEventFrame(std::move(copy));
}

void GateOfBabylon::SpawnProjectile(Vector2 pos, int32_t index) {
    const EventFrame& shot = Required(dependencies.projectileEventFrame, "projectileEventFrame");
    std::unique_ptr<EventFrame> copy = EventFrame::CloneFromOtherDamageWithRangerProjectile(shot);
    // The same sum as for the start-up effect plus delayProjectileTime, so each shot follows its
    // own effect by that delay.
    copy->SetFrame(config.activateTime + config.delayActivateGateTime + config.delayProjectileTime +
                   static_cast<float>(index) * config.spawnInterval);
    // The template has to carry ranged damage; with another kind the cast result is null and
    // Required rejects it.
    auto& damage = Required(dynamic_cast<RangerDamage*>(copy->Damage()), "RangerDamage");
    damage.SetSpawnPosition(pos);
    damage.SetRangerProjectileVelocity(GetProjectileVelocity());
    Required(dependencies.baseSkill, "baseSkill").AddEventFrame(std::move(copy));
}

void GateOfBabylon::SpawnGateVfx() {
    const EventFrame& gate = Required(dependencies.gateVfxEventFrame, "gateVfxEventFrame");
    std::unique_ptr<EventFrame> copy = EventFrame::CloneFromOtherVfx(gate);
    copy->SetFrame(config.activateTime);
    Required(copy->Vfx(), "Vfx").SetOffset(GetGateVfxOffset());
    Required(dependencies.baseSkill, "baseSkill").AddEventFrame(std::move(copy));
}

Vector2 GateOfBabylon::GetProjectileVelocity() const {
    return {static_cast<float>(config.gateDirection) * config.speed, 0.0f};
}

Vector2 GateOfBabylon::GetGateVfxOffset() const {
    // A gate behind (side -1) with centre x 2 gives an x of 2, and one in front gives -2.
    return {-static_cast<float>(config.gateSide) * config.center.x, config.center.y};
}

Vector2 GateOfBabylon::ConvertToVfxOffset(Vector2 offset) const {
    // The facing is reduced to its sign so that its size cannot scale the offset; 0 counts as 1.
    const float facing = Required(dependencies.caster, "caster").FacingDirection() < 0.0f ? -1.0f : 1.0f;
    return {offset.x * facing, offset.y};
}

}  // namespace skills::Monster3100
