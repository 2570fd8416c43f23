/*
 * Spreads a cast's effects over a grid of cells and ties their lightning to the cast's first
 * hitbox. ListAllVfxToPlay picks cells and templates and hands out ids; cellsById carries each
 * choice to OnVfxPlayed, which looks the id up, puts the effect on its cell and draws its size and
 * delay. Bolts that play before a hitbox exists are stopped and held there, and
 * OnProjectileCreated starts them. The randomness comes from the environment's BattleRandom, so
 * the number and order of draws decide which value each step gets.
 */
#include "skills/heroes/Character3/Character3Skill2.h"

#include <cmath>
#include <exception>
#include <limits>

#include "battle/camera/DebugShapes.h"
#include "core/DLog.h"
#include "core/Dbug.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/FieldTable.h"
#include "platform/render/ParticleSystem.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/heroes/EffectTemplateMarkers.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Character3 {

namespace {

// With the default info a grid effect lists nothing to play: sphereCount and Columns() are 0, so
// both placing loops run zero times.
Character3Skill2::Character3Skill2Info DecodeGridSkillInfo(const SkillData& skillData) {
    try {
        return DecodeSkillExtras<Character3Skill2::Character3Skill2Info>(
            Required(skillData.SkillConfig().get(), "skillConfig").extras);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
        return {};
    }
}

}  // namespace

// The table is built on the first call and shared by later ones; a new member of GridsInfo needs
// its own Field line here to be read from the extras.
const platform::json::FieldTable<Character3Skill2::GridsInfo>& Character3Skill2::GridsInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<GridsInfo>("Character3Skill2.GridsInfo")
                                  .Field("originOffset", &GridsInfo::originOffset)
                                  .Field("size", &GridsInfo::size)
                                  .Field("columnRow", &GridsInfo::columnRow)
                                  .Field("sphereCount", &GridsInfo::sphereCount)
                                  .Field("randomPositionInsideCircle", &GridsInfo::randomPositionInsideCircle)
                                  .Field("circleRadius", &GridsInfo::circleRadius)
                                  .Field("deltaScaleFactorForSphere", &GridsInfo::deltaScaleFactorForSphere)
                                  .Field("delayRange", &GridsInfo::delayRange)
                                  .Field("delayRangeLightning", &GridsInfo::delayRangeLightning)
                                  .Field("lightningTimeToLive", &GridsInfo::lightningTimeToLive);
    return table;
}

const platform::json::FieldTable<Character3Skill2::Character3Skill2Info>&
Character3Skill2::Character3Skill2Info::JsonFields() {
    static const auto table = platform::json::FieldTable<Character3Skill2Info>("Character3Skill2Info")
                                  .Field("gridsInfo", &Character3Skill2Info::gridsInfo);
    return table;
}

// With 3 columns and 2 rows the order is (0,0), (0,1), (1,0), (1,1), (2,0), (2,1).
std::vector<Vector2> Character3Skill2::GridsInfo::Cells() const {
    std::vector<Vector2> cells;
    // Checked before reserve, because a negative count cast to size_t would ask for a huge size.
    if (Columns() < 1 || Rows() < 1) return cells;
    cells.reserve(static_cast<std::size_t>(Columns()) * static_cast<std::size_t>(Rows()));
    for (int32_t c = 0; c < Columns(); ++c) {
        for (int32_t r = 0; r < Rows(); ++r) cells.push_back({static_cast<float>(c), static_cast<float>(r)});
    }
    return cells;
}

// An originOffset of (1, 0), a size of (6, 4) and 3 columns by 2 rows give cells of 2 by 2. Cell
// (0, 1) facing right is centred at (1 + 0.5 * 2, 0 + 1.5 * 2) = (2, 3); facing left the corner
// moves to x = -1 - 6 = -7 and the centre to (-6, 3).
Vector2 Character3Skill2::GridsInfo::CellCentre(Vector2 cell, int32_t facing, BattleRandom& draws) const {
    const Vector2 unit = UnitLength(size, columnRow);
    Vector2 origin{originOffset.x * static_cast<float>(facing), originOffset.y};
    // The mirrored offset marks the grid's near edge, so the width is taken off to reach its left
    // edge. Columns still count left to right: column 0 is at the near edge facing right and at
    // the far edge facing left.
    if (facing < 0) origin.x -= size.x;
    Vector2 centre = origin + Vector2{(cell.x + 0.5f) * unit.x, (cell.y + 0.5f) * unit.y};
    if (randomPositionInsideCircle) centre = centre + draws.InsideUnitCircle() * circleRadius;
    return centre;
}

// Truncating matches Columns() and Rows(): a width of 6 with 3.7 columns gives 6 / 3 = 2 per cell,
// so the cells fill the whole width.
Vector2 Character3Skill2::UnitLength(Vector2 size, Vector2 columnRow) {
    // A grid without columns or rows has no cells to size.
    const auto share = [](float length, float count) { return count >= 1.0f ? length / std::trunc(count) : 0.0f; };
    return {share(size.x, columnRow.x), share(size.y, columnRow.y)};
}

// Only the template root's own components are searched, and the first VfxLength found counts. One
// without a length field gives 0, which is still a length, while no VfxLength at all gives none;
// ListAllVfxToPlay relies on that difference to tell grid effects from plain ones.
std::optional<float> Character3Skill2::VfxLengthOf(const TemplateRef& effectTemplate) {
    const platform::engine::SceneTemplate* scene = SceneTemplateOf(effectTemplate.get());
    if (scene == nullptr) return std::nullopt;
    for (const platform::engine::TemplateComponent& component : scene->Root().components) {
        if (component.type == "VfxLength") {
            return platform::engine::ComponentFields(component.Fields()).Float("length", 0.0f);
        }
    }
    return std::nullopt;
}

TemplateRef Character3Skill2::FindVfxOfLength(float length, const std::vector<TemplateRef>& templates) {
    TemplateRef nearest;
    float nearestGap = std::numeric_limits<float>::infinity();
    for (const TemplateRef& candidate : templates) {
        const std::optional<float> candidateLength = VfxLengthOf(candidate);
        if (!candidateLength) continue;
        const float gap = std::fabs(*candidateLength - length);
        // The infinite start lets the first template with a length win at whatever distance, and
        // <= hands a tie to the later one: for length 3 with templates of 2 and 4, both gaps are 1
        // and 4 is taken.
        if (gap <= nearestGap) {
            nearestGap = gap;
            nearest = candidate;
        }
    }
    return nearest;
}

// Exact float comparison works here because the cells hold small whole numbers converted from
// integers.
int32_t Character3Skill2::FindIndexOfCell(Vector2 cell, const std::vector<Vector2>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].x == cell.x && cells[i].y == cell.y) return static_cast<int32_t>(i);
    }
    return -1;
}

void Character3Skill2::ApplySphereScale(platform::engine::SceneObject& root, float deltaScaleFactor,
                                        BattleRandom& draws) {
    platform::engine::SceneObject* ball = root.Name() == "ball" ? &root : root.FindDeepChild("ball");
    if (ball == nullptr) return;
    // Both draws come after the search for the ball, so an effect without one uses up none. The
    // scale is set, not multiplied: a draw of 0.1 with a minus sign gives 0.9 on each axis,
    // whatever the ball had before.
    const float sign = draws.RandomHit(0.5f) ? 1.0f : -1.0f;
    const float change = draws.RandomRange(0.0f, deltaScaleFactor) * sign;
    ball->GetTransform().SetLocalScale({1.0f + change, 1.0f + change, 1.0f + change});
}

// Agrees with CellCentre for a caster facing right, as the offset is not mirrored here.
std::shared_ptr<battle::CubeShape> Character3Skill2::GridsInfo::GridGizmo(Vector3 origin) const {
    const Vector3 centre = origin + Vector3{originOffset.x + size.x / 2.0f, originOffset.y + size.y / 2.0f, 0.0f};
    return std::make_shared<battle::CubeShape>(centre, Vector3{size.x, size.y, 0.0f}, battle::kGizmoGreen);
}

Vector3 RecordsObjectPosition(const SkillEventFrameConfig& sefc) {
    return sefc.HasOwner() ? sefc.Owner().GetTransform().Position() : Vector3{};
}

std::vector<std::shared_ptr<battle::IShape>> Character3Skill2::OnDrawGizmos(const SkillEventFrameConfig& sefc,
                                                                            const SkillConfig& sc) {
    const auto decoded = DecodeSkillExtras<Character3Skill2Info>(sc.extras);
    return {decoded.gridsInfo.GridGizmo(RecordsObjectPosition(sefc))};
}

Character3Skill2::Character3Skill2(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies), info(DecodeGridSkillInfo(SkillData())) {}

// A facing of exactly 0 counts as right.
int32_t Character3Skill2::FacingOfCaster() const {
    return Required(Character(), "character").FacingDirection() < 0.0f ? -1 : 1;
}

std::vector<DefaultMeleeSkill::VfxToPlay> Character3Skill2::ListAllVfxToPlay(EventFrame& ef) {
    const Vfx& vfx = Required(ef.Vfx(), "Vfx");
    const std::vector<TemplateRef>& templates = vfx.VfxTemplates();
    std::vector<VfxToPlay> toPlay;
    // The event's main template decides the path: without a VfxLength, every template is listed
    // once and no cell is assigned.
    if (!VfxLengthOf(vfx.VfxTemplate())) {
        for (std::size_t i = 0; i < templates.size(); ++i, ++id) toPlay.emplace_back(static_cast<int32_t>(i), templates[i]);
        return toPlay;
    }
    const GridsInfo& grid = info.gridsInfo;
    std::vector<Vector2> cells = grid.Cells();
    // This is only logged; the placing loops below end by themselves once the free cells run out.
    if (static_cast<int32_t>(cells.size()) < grid.sphereCount) {
        core::DLog::LogError("Char3Skill2: Sphere count is greater than cell count");
    }
    BattleRandom& draws = Environment().BattleRandom();
    const float unitY = UnitLength(grid.size, grid.columnRow).y;
    std::map<int32_t, TemplateRef> templateById;
    int32_t remaining = grid.sphereCount;
    // Takes the cell by value, since erasing from cells would disturb the element a reference
    // points at. The length is the height of the cell's centre: offset 1, unit 2 and row 1 give 1
    // + 1.5 * 2 = 4. Without a template that has a length, or with a cell that is not free,
    // nothing changes: id and remaining move only on success.
    const auto place = [&](Vector2 cell) {
        const float length = grid.originOffset.y + (cell.y + 0.5f) * unitY;
        TemplateRef chosen = FindVfxOfLength(length, templates);
        if (!chosen) return;
        const int32_t k = FindIndexOfCell(cell, cells);
        if (k < 0) return;
        templateById[id] = std::move(chosen);
        cellsById[id] = cell;
        cells.erase(cells.begin() + k);
        ++id;
        --remaining;
    };
    // One cell per column comes first, at a random row, so the spheres spread over the width
    // before a column repeats. With 3 columns, 2 rows and 5 spheres, this pass places 3 and the
    // next draws 2 from the 3 cells left.
    const int32_t firstPass = std::min(grid.sphereCount, grid.Columns());
    for (int32_t c = 0; c < firstPass; ++c) {
        place({static_cast<float>(c), static_cast<float>(draws.RandomRangeInteger(0, grid.Rows()))});
    }
    // Fixed before the loop because place lowers remaining; comparing t with remaining itself
    // would stop about halfway.
    const int32_t tries = remaining;
    for (int32_t t = 0; t < tries && !cells.empty(); ++t) {
        const int32_t k = draws.RandomRangeInteger(0, static_cast<int32_t>(cells.size()));
        place(cells[static_cast<std::size_t>(k)]);
    }
    // cellsById still holds the cells of earlier event frames, while templateById is local to this
    // call, so the lookup lets only the new ones through, in ascending id.
    for (const auto& [cellId, cell] : cellsById) {
        const auto found = templateById.find(cellId);
        if (found != templateById.end()) toPlay.emplace_back(cellId, found->second);
    }
    return toPlay;
}

// Expects the cell object as the root's child 0, and under it the sphere as child 0 and the bolt
// as child 1. The root goes to the ground at the caster, and the cell object takes the grid offset
// in local space.
void Character3Skill2::OnVfxPlayed(EventFrame& ef, int32_t vfxId, platform::engine::SceneObject& vfx) {
    DefaultMeleeSkill::OnVfxPlayed(ef, vfxId, vfx);
    const auto cell = cellsById.find(vfxId);
    // An id with no cell gets only the base class's handling.
    if (cell == cellsById.end()) return;
    skills::Character& caster = Required(Character(), "character");
    BattleRandom& draws = Environment().BattleRandom();
    vfx.GetTransform().SetPosition(Environment().ClampPositionToGround(caster.Position()));
    platform::engine::SceneObject* placed = vfx.ChildCount() > 0 ? vfx.GetChild(0) : nullptr;
    // An effect without the cell child has nothing to place.
    if (placed == nullptr) {
        core::Dbug::Log("Char3Skill2: the effect has no child to put on its cell");
        return;
    }
    const Vector2 centre = info.gridsInfo.CellCentre(cell->second, FacingOfCaster(), draws);
    placed->GetTransform().SetLocalPosition({centre.x, centre.y, 0.0f});
    ApplySphereScale(vfx, info.gridsInfo.deltaScaleFactorForSphere, draws);

    platform::engine::SceneObject* sphere = placed->ChildCount() > 0 ? placed->GetChild(0) : nullptr;
    platform::engine::SceneObject* bolt = placed->ChildCount() > 1 ? placed->GetChild(1) : nullptr;
    // Drawn even without a sphere, because a held bolt later subtracts it from its duration.
    const float sphereDelay = draws.RandomRange(0.0f, info.gridsInfo.delayRange);
    if (sphere != nullptr) {
        for (const auto& system : platform::engine::ComponentsInChildren<platform::render::ParticleSystem>(*sphere)) {
            system->startDelay = sphereDelay;
        }
    }
    // Once the first hitbox exists, a bolt is neither stopped nor held.
    if (isProjectileCreated || bolt == nullptr) return;
    HeldBolt held{bolt->Handle(), {}, sphereDelay};
    for (const auto& system : platform::engine::ComponentsInChildren<platform::render::ParticleSystem>(*bolt)) {
        system->Stop();
        // Stored as weak pointers: holding a bolt does not keep its particle systems alive, and
        // OnProjectileCreated skips those that are gone.
        held.systems.push_back(system);
    }
    vfxPlayPriorToProjectile.push_back(std::move(held));
}

void Character3Skill2::OnProjectileCreated(Projectile& projectile) {
    DefaultMeleeSkill::OnProjectileCreated(projectile);
    isProjectileCreated = true;
    BattleRandom& draws = Environment().BattleRandom();
    const GridsInfo& grid = info.gridsInfo;
    // Every later hitbox of the cast restarts every held bolt with new delays.
    for (const HeldBolt& held : vfxPlayPriorToProjectile) {
        // One delay is drawn per bolt and shared by its particle systems, which keeps them in
        // step.
        const float delay = draws.RandomRange(0.0f, grid.delayRangeLightning);
        for (const auto& weak : held.systems) {
            const std::shared_ptr<platform::render::ParticleSystem> system = weak.lock();
            if (system == nullptr) continue;
            system->Stop();
            system->startDelay = delay;
            // Both delays come off the time to live: 2 s with a delay of 0.3 and a sphere delay of
            // 0.2 leaves 1.5 s. Delay and duration are set between Stop and Play, so the new run
            // starts with them.
            system->duration = grid.lightningTimeToLive - delay - held.ballDelay;
            system->Play();
        }
    }
}

}  // namespace skills::Character3
