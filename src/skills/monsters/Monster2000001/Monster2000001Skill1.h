#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "skills/kinds/DefaultRangerSkill.h"
#include "skills/monsters/Monster2000001/HoldInPlaceTrajectory.h"
#include "skills/monsters/Monster2000001/PoolMelee.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster2000001 {

// Boss 2000001's row barrage: each wave of the skill's programme (one
// spawner each) repeatedly lays a row of packs of shots around a random
// centre near the boss; the shots of a row appear one after another along
// it, each announced by a startup effect and shown by the spawn effect. A
// hitbox template makes melee copies run by the companion, whose effect is
// replaced by the break effect when the hitbox ends.
class Monster2000001Skill1 : public DefaultRangerSkill, private MeleeFrameEndListener {
public:
    enum class RowSpawnMode : int32_t { Instant = 0, LeftToRight = 1, RightToLeft = 2, CenterToSide = 3, SideToCenter = 4 };
    enum class PickingMode : int32_t { Random = 0, RandomInList = 1, Sequential = 2 };

    // An element of the Info's lists, written with its type hint.
    class InfoElement {
    public:
        virtual ~InfoElement() = default;
        static const platform::json::FieldTable<InfoElement>& JsonFields();
    };

    // A group of evenly spaced shots.
    class Pack final : public InfoElement {
    public:
        int32_t projectileCount = 0;
        float gapBetweenProjectile = 0.0f;

        float Width() const { return gapBetweenProjectile * static_cast<float>(projectileCount - 1); }
        static const platform::json::FieldTable<Pack>& JsonFields();
    };

    // Packs side by side.
    class Row final : public InfoElement {
    public:
        int32_t packCount = 0;
        // Between the facing ends of two neighbouring packs.
        float gapBetweenPack = 0.0f;
        RowSpawnMode spawnMode = RowSpawnMode::Instant;
        // Seconds from the first to the last appearance in a timed mode.
        float spawnDuration = 0.0f;
        PickingMode packPickingMode = PickingMode::Random;
        // 1-based numbers of `packs` entries.
        std::string packList;

        std::vector<int32_t> GetPackList() const;
        static const platform::json::FieldTable<Row>& JsonFields();
    };

    // One spawner's programme.
    class Wave final : public InfoElement {
    public:
        float startupTime = 0.0f;
        // Relative to the boss.
        Vector2 center;
        Vector2 size;
        // Evenly spaced candidate positions on each axis.
        int32_t randomStep = 1;
        int32_t rowCount = 0;
        float interval = 0.0f;
        PickingMode rowPickingMode = PickingMode::Random;
        // 1-based numbers of `rows` entries.
        std::string rowList;
        float delaySpawnProjectile = 0.0f;
        float delayLaunchProjectile = 0.0f;
        // Editor display only.
        bool isShowGizmos = false;
        // Into the startup effect templates.
        int32_t startupFrameIndex = 0;

        std::vector<int32_t> GetRowList() const;
        static const platform::json::FieldTable<Wave>& JsonFields();
    };

    // Owns its elements: moved, never copied.
    struct SkillInfo {
        SkillInfo() = default;
        SkillInfo(SkillInfo&&) = default;
        SkillInfo& operator=(SkillInfo&&) = default;

        std::vector<std::unique_ptr<InfoElement>> packs;
        std::vector<std::unique_ptr<InfoElement>> rows;
        std::vector<std::unique_ptr<InfoElement>> waves;

        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    // Where the appearance times of a row spread from.
    struct RowTempData {
        float anchorSpawn = 0.0f;
        float spawnLength = 0.0f;
        bool reversedSpawn = false;
    };

    // One wave's rows on the skill's clock.
    class Spawner {
    public:
        Spawner(Monster2000001Skill1& skill, const Wave& wave)
            : skill(skill), wave(wave), intervalTime(wave.startupTime) {}

        void Update(float dt);
        // One row around a random centre.
        void SpawnProjectileWave();
        // None for an entry that is no row.
        const Row* GetRow();
        const Pack& GetPack(const Row& row, int32_t packIndex);
        static RowTempData GetRowSpawnTempData(const Row& row, float centerX, float width);
        float GetSpawnTime(const Row& row, const RowTempData& tempData, float x) const;
        void SpawnRow(Vector2 centerPos);
        void SpawnPack(const Row& row, const Pack& pack, Vector2 centerPos, const RowTempData& rowTempData);

        int32_t RowCount() const { return rowCount; }

    private:
        Monster2000001Skill1& skill;
        const Wave& wave;
        float intervalTime;
        int32_t rowCount = 0;
        float elasped = 0.0f;
    };

    using CustomTrajectory = HoldInPlaceTrajectory;
    using CustomMelee = PoolMelee;

    // Fails with core::ArgumentError when the extras are no SkillInfo or
    // its programme cannot run (see ConfigurationFault).
    explicit Monster2000001Skill1(const Dependencies& dependencies);
    ~Monster2000001Skill1() override;

    // What keeps the Info's programme from running, given the number of
    // startup effect templates; none when it can run.
    static std::optional<std::string> ConfigurationFault(const SkillInfo& info, int32_t startupTemplates);

    // --- Overrides, in slot order ---
    // Keeps the last damage frame and the marked effect frames as
    // templates; other frames go to the ranged skill.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The ranged cast, then the companion's on the same caster.
    void OnCast(skills::Character& caster) override;
    // The ranged finish, then the companion's; the hitboxes' effects go
    // back to their pools.
    void OnFinish(skills::Character& caster) override;
    void Interrupt() override;
    // The ranged update, the companion's, then every spawner's in order.
    void OnUpdate(float dt) override;
    void OnAfterVfxPlayed(EventFrame& ef, platform::engine::SceneObject& vfx) override;
    // A shot with a launch delay holds its place that long.
    void OnProjectileCreated(Projectile& projectile, core::Entity& entity) override;
    bool UseCharacterFacingDirectionForCalculatingProjectileSpawnPosition() override { return false; }

    // A copy of the damage template at pos (relative to the boss) firing at
    // time; a ranged copy goes onto this skill's timeline and holds its
    // place for delay seconds, a melee copy goes to the companion and is
    // answered.
    const EventFrame* SpawnProjectile(Vector2 pos, float time, float delay);
    // A copy of the source effect firing at frame, its object put at pos;
    // none without a source.
    const EventFrame* SpawnVfx(Vector3 pos, const EventFrame* source, float frame);

    const SkillInfo& Info() const { return info; }
    const std::vector<std::unique_ptr<Spawner>>& Spawners() const { return spawners; }
    const CustomMelee& MeleeSkill() const { return *meleeSkill; }
    const std::vector<std::unique_ptr<EventFrame>>& StartupTemplates() const { return vfxStartupEventFrame; }
    std::size_t RecordedMeleeEffects() const { return mappingMeleeFrameToVfxObjects.Count(); }

private:
    void DespawnMeleeVfx(const EventFrame& meleeFrame, Vector3 position) override;
    void FinishCompanion();

    SkillInfo info;
    std::unique_ptr<EventFrame> damageEventFrame;
    std::unique_ptr<EventFrame> vfxEventFrame;
    std::vector<std::unique_ptr<EventFrame>> vfxStartupEventFrame;
    std::unique_ptr<EventFrame> vfxBreakEventFrame;
    std::vector<std::unique_ptr<Spawner>> spawners;
    std::unique_ptr<CustomMelee> meleeSkill;
    std::map<const EventFrame*, Vector3> mappingVfxPositions;
    std::map<const EventFrame*, float> mappingProjectileDelayLaunch;
    std::map<const EventFrame*, const EventFrame*> mappingVfxFrameToMeleeFrame;
    MeleeEffectRecords mappingMeleeFrameToVfxObjects;
};

}  // namespace skills::Monster2000001
