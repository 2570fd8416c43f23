/*
 * Pins shots one after another to the cells of a grid placed relative to the caster. The
 * constructor decodes the skill's extras once and asks the grid for its cells; OnProjectileCreated
 * then turns the running count into a cell, mirrored by facing, and gives the shot a trajectory
 * that holds it there. The count is the only member that changes between shots, so the order in
 * which shots are created decides where they stand.
 */
#include "skills/heroes/Character3/Character3Skill5.h"

#include <exception>
#include <memory>

#include <fmt/format.h>

#include "battle/camera/DebugShapes.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/kinds/projectiles/DefaultRangerProjectile.h"

namespace skills::Character3 {

const platform::json::FieldTable<Character3Skill5::Character3Skill5Info>&
Character3Skill5::Character3Skill5Info::JsonFields() {
    using Grid = Character3Skill2::GridsInfo;
    // gridsInfo is inherited, so its plain member pointer belongs to the base struct; the cast
    // makes it a pointer into Character3Skill5Info, the type this table is for.
    static const auto table =
        platform::json::FieldTable<Character3Skill5Info>("Character3Skill5Info")
            .Field("gridsInfo", static_cast<Grid Character3Skill5Info::*>(&Character3Skill5Info::gridsInfo))
            .Field("onAirAnimation", &Character3Skill5Info::onAirAnimation);
    return table;
}

std::vector<std::shared_ptr<battle::IShape>> Character3Skill5::OnDrawGizmos(const SkillEventFrameConfig& sefc,
                                                                            const SkillConfig& sc) {
    const auto decoded = DecodeSkillExtras<Character3Skill5Info>(sc.extras);
    return {decoded.gridsInfo.GridGizmo(RecordsObjectPosition(sefc))};
}

// info is declared before cells and so is built first; swapping the two members would make Cells()
// run on an unbuilt grid.
Character3Skill5::Character3Skill5(const Dependencies& dependencies)
    : DefaultRangerSkill(dependencies),
      info(DecodeSkillExtras<Character3Skill5Info>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)),
      cells(info.gridsInfo.Cells()) {}

void Character3Skill5::OnCast(skills::Character& caster) {
    DefaultRangerSkill::OnCast(caster);
    if (caster.IsOnGround()) return;
    // A failing animation is logged and dropped, so the cast itself goes on.
    try {
        caster.PlayAnimation(info.onAirAnimation);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void Character3Skill5::OnProjectileCreated(Projectile& projectile, core::Entity& entity) {
    DefaultRangerSkill::OnProjectileCreated(projectile, entity);
    if (auto* shot = dynamic_cast<DefaultRangerProjectile*>(&projectile)) {
        shot->SetDestroyVfxPositioning(DefaultRangerProjectile::DestroyVfxPositioning::AtProjectileCenter);
    }
    const skills::Character& caster = Required(Character(), "character");
    const auto n = static_cast<int32_t>(cells.size());
    // Returning here also keeps count % n below from dividing by zero; the shot keeps whatever
    // trajectory the base call left it.
    if (n == 0) {
        core::DLog::LogError("Char3Skill5: the grid has no cell to put a shot on");
        return;
    }
    if (count >= n) {
        core::DLog::LogError(fmt::format("Char3Skill5: shot {0} is past the {1} cells of the grid; it goes round to "
                                         "cell {2}",
                                         count + 1, n, count % n));
    }
    const int32_t facing = caster.FacingDirection() < 0.0f ? -1 : 1;
    const int32_t onGrid = count % n;
    // Facing left runs through the cells backwards. With 5 cells and count 6, onGrid is 1: facing
    // right takes cell 1, facing left cell 5 - 1 - 1 = 3.
    const int32_t k = facing > 0 ? onGrid : n - 1 - onGrid;
    const Vector2 centre = info.gridsInfo.CellCentre(cells[static_cast<std::size_t>(k)], facing,
                                                     Environment().BattleRandom());
    const Vector3 from = caster.Position();
    const Vector3 position{from.x + centre.x, from.y + centre.y, 0.0f};
    core::DLog::Log(fmt::format("Projectile pos {0} {1}", position.x, position.y));
    projectile.SetTrajectory(std::make_unique<StandStillAtFixedPositionTrajectory>(position));
    if (const auto* mediator = entity.GetComponent<battle::CharacterMediatorComponent>()) {
        if (platform::engine::SceneObject* shotObject = mediator->GetSceneObject()) {
            Character3Skill2::ApplySphereScale(*shotObject, info.gridsInfo.deltaScaleFactorForSphere,
                                               Environment().BattleRandom());
        }
    }
    // Counted even without a scene object, since the shot has taken its cell by then.
    ++count;
}

}  // namespace skills::Character3
