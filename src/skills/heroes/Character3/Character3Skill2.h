#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/scene/ObjectHandle.h"
#include "platform/json/JsonFwd.h"
#include "skills/kinds/DefaultMeleeSkill.h"

namespace battle {
class CubeShape;
class IShape;
}  // namespace battle

namespace platform::render {
class ParticleSystem;
}

namespace skills {
class BattleRandom;
class SkillConfig;
class SkillEventFrameConfig;
}  // namespace skills

namespace skills::Character3 {

// Where a skill record component's object stands; the origin for one on no
// object.
Vector3 RecordsObjectPosition(const SkillEventFrameConfig& sefc);

// Skill 2: lightning bolts topped by spheres rise on a grid of cells in
// front of the hero, one effect per chosen cell (first one cell per column,
// then random free cells), each effect template picked by the length its
// bolt needs to reach its cell. The bolts wait until the skill's first
// hitbox is made, then start with random delays.
class Character3Skill2 : public DefaultMeleeSkill {
public:
    // A grid of cells in front of the hero, shared with skill 5.
    struct GridsInfo {
        // The grid's lower-left corner from the reference point, x toward
        // the facing.
        Vector2 originOffset{};
        Vector2 size{};
        // Columns (x) and rows (y), truncated to whole numbers.
        Vector2 columnRow{};
        int32_t sphereCount = 0;
        bool randomPositionInsideCircle = false;
        float circleRadius = 0.0f;
        float deltaScaleFactorForSphere = 0.0f;
        // Seconds.
        float delayRange = 0.0f;
        float delayRangeLightning = 0.0f;
        float lightningTimeToLive = 0.0f;

        int32_t Columns() const { return static_cast<int32_t>(columnRow.x); }
        int32_t Rows() const { return static_cast<int32_t>(columnRow.y); }
        // columns x rows cells in column order: entry c x rows + r is (c, r);
        // none when either count is below 1.
        std::vector<Vector2> Cells() const;
        // The centre of the cell, from the reference point, for a caster
        // facing `facing` (1 right, -1 left); with randomPositionInsideCircle
        // moved by one draw inside the circle.
        Vector2 CellCentre(Vector2 cell, int32_t facing, BattleRandom& draws) const;
        // The editor's green wire box of the grid for a reference point at
        // origin: size, centred on origin + originOffset + size / 2.
        std::shared_ptr<battle::CubeShape> GridGizmo(Vector3 origin) const;

        static const platform::json::FieldTable<GridsInfo>& JsonFields();
    };

    struct Character3Skill2Info {
        GridsInfo gridsInfo;

        static const platform::json::FieldTable<Character3Skill2Info>& JsonFields();
    };

    // Falls back to an empty grid, logged, when the extras are no
    // Character3Skill2Info.
    explicit Character3Skill2(const Dependencies& dependencies);

    // The skill editor's drawing of a record of this class: the grid's box
    // at the records' object. Fails with core::ArgumentError when the
    // extras are no Character3Skill2Info.
    static std::vector<std::shared_ptr<battle::IShape>> OnDrawGizmos(const SkillEventFrameConfig& sefc,
                                                                     const SkillConfig& sc);

    // --- Overrides, in slot order ---
    bool IsInterruptibleWhileChanneling() const override { return true; }
    void OnProjectileCreated(Projectile& projectile) override;
    std::vector<VfxToPlay> ListAllVfxToPlay(EventFrame& ef) override;
    void OnVfxPlayed(EventFrame& ef, int32_t vfxId, platform::engine::SceneObject& vfx) override;

    // --- Grid helpers, shared with skill 5 ---
    // The size of one cell; 0 along a count below 1.
    static Vector2 UnitLength(Vector2 size, Vector2 columnRow);
    // The template whose VfxLength is nearest the length; the later one of
    // two as near; none without a template that has one.
    static TemplateRef FindVfxOfLength(float length, const std::vector<TemplateRef>& templates);
    // The length a template carries in its VfxLength, or none.
    static std::optional<float> VfxLengthOf(const TemplateRef& effectTemplate);
    // -1 when the cell is not listed.
    static int32_t FindIndexOfCell(Vector2 cell, const std::vector<Vector2>& cells);
    // The "ball" at or under the root, when there is one, grows or shrinks
    // by up to deltaScaleFactor: one draw for the sign, then one for the
    // amount.
    static void ApplySphereScale(platform::engine::SceneObject& root, float deltaScaleFactor, BattleRandom& draws);

    const Character3Skill2Info& Info() const { return info; }
    const std::map<int32_t, Vector2>& CellsById() const { return cellsById; }
    bool IsProjectileCreated() const { return isProjectileCreated; }
    std::size_t HeldBoltCount() const { return vfxPlayPriorToProjectile.size(); }

private:
    // A bolt placed before the first hitbox: its root, its particles and
    // the start delay its sphere was given.
    struct HeldBolt {
        platform::engine::ObjectHandle root;
        std::vector<std::weak_ptr<platform::render::ParticleSystem>> systems;
        float ballDelay = 0.0f;
    };

    int32_t FacingOfCaster() const;

    Character3Skill2Info info;
    std::map<int32_t, Vector2> cellsById;
    int32_t id = 1;
    bool isProjectileCreated = false;
    std::vector<HeldBolt> vfxPlayPriorToProjectile;
};

}  // namespace skills::Character3
