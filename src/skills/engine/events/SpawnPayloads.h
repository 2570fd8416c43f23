/*
 * Carries the settings of a summon, and of the caster's own death, from the code that builds a
 * frame to the code that runs it; nothing here spawns or kills. Values are stored as given and
 * read back through accessors, and only the summon's delay, offset and origin can be changed
 * afterwards. The one computed value is the monster id for a caster's level, built on request from
 * the stored id.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "helpers/EnumNames.h"
#include "skills/engine/EngineTypes.h"
#include "skills/engine/events/EventType.h"

// Payloads of the frames that summon monsters and end the caster.
namespace skills {

// What a summoned monster does on entering the battle.
enum class OnSpawnMovementType : int32_t {
    // The explicit numbers keep each value the same if the enumerators are ever reordered.
    Idle = 0,
    Jump = 1,
};

// The parameter has no name because only its type is used, to select this overload. The list is
// written by hand, so an enumerator added above needs its pair here too.
constexpr auto EnumNames(OnSpawnMovementType) {
    using enum OnSpawnMovementType;
    return helpers::MakeEnumNames<OnSpawnMovementType>("OnSpawnMovementType", {{Idle, "Idle"}, {Jump, "Jump"}});
}

// Owns its id text and shares the template, so a copy is independent of the original except for
// the const template both point at.
class SpawnMonster {
public:
    // The int32_t and float parameters convert into each other implicitly, so swapped arguments
    // can still compile: 2.5 passed for xAxisDensity is stored as 2. Check the order against this
    // list when adding a parameter.
    SpawnMonster(std::string monsterId, int32_t monsterCount, float interval, float xAxisAmplitude,
                 int32_t xAxisDensity, float yAxisAmplitude, int32_t yAxisDensity, Vector2 offsetPosition,
                 skills::CoordinateOrigin coordinateOrigin, float padding,
                 skills::OnSpawnMovementType onSpawnMovementType, float onSpawnJumpDurationReachMaxHeight,
                 float onSpawnJumpDurationLandGround, float onSpawnJumpHeight,
                 std::shared_ptr<const ObjectTemplate> minionVfxTemplate, float spawnDelay, float suicideAfterSeconds)
        : monsterId(std::move(monsterId)),
          monsterCount(monsterCount),
          interval(interval),
          xAxisAmplitude(xAxisAmplitude),
          xAxisDensity(xAxisDensity),
          yAxisAmplitude(yAxisAmplitude),
          yAxisDensity(yAxisDensity),
          offsetPosition(offsetPosition),
          coordinateOrigin(coordinateOrigin),
          padding(padding),
          onSpawnMovementType(onSpawnMovementType),
          onSpawnJumpDurationReachMaxHeight(onSpawnJumpDurationReachMaxHeight),
          onSpawnJumpDurationLandGround(onSpawnJumpDurationLandGround),
          onSpawnJumpHeight(onSpawnJumpHeight),
          minionVfxTemplate(std::move(minionVfxTemplate)),
          spawnDelay(spawnDelay),
          suicideAfterSeconds(suicideAfterSeconds) {}

    const std::string& MonsterId() const { return monsterId; }
    // The monster a caster of the level summons: the id as given when it
    // names a level ("1004_1_10"); a group and sub-id alone ("1004_1") name
    // the monster at its summoner's level.
    std::string MonsterIdAtLevel(int32_t casterLevel) const {
        // The number of underscores decides. "1004_1" has one and takes the level, so level 10
        // gives "1004_1_10"; "1004_1_10" has two and comes back as it is, as does an id with none
        // or an empty one.
        if (std::count(monsterId.begin(), monsterId.end(), '_') != 1) return monsterId;
        // Builds a new string and leaves the stored id alone, so one payload can serve casters of
        // different levels.
        return monsterId + "_" + std::to_string(casterLevel);
    }
    int32_t MonsterCount() const { return monsterCount; }
    float Interval() const { return interval; }
    float XAxisAmplitude() const { return xAxisAmplitude; }
    int32_t XAxisDensity() const { return xAxisDensity; }
    float YAxisAmplitude() const { return yAxisAmplitude; }
    int32_t YAxisDensity() const { return yAxisDensity; }
    // Given for a caster facing left; the absolute position for WorldPosition.
    Vector2 OffsetPosition() const { return offsetPosition; }
    skills::CoordinateOrigin CoordinateOrigin() const { return coordinateOrigin; }
    float Padding() const { return padding; }
    // The return type needs skills:: because inside the class the bare name means this accessor,
    // not the enum.
    skills::OnSpawnMovementType OnSpawnMovementType() const { return onSpawnMovementType; }
    float OnSpawnJumpDurationReachMaxHeight() const { return onSpawnJumpDurationReachMaxHeight; }
    float OnSpawnJumpDurationLandGround() const { return onSpawnJumpDurationLandGround; }
    float OnSpawnJumpHeight() const { return onSpawnJumpHeight; }
    const std::shared_ptr<const ObjectTemplate>& MinionVfxTemplate() const { return minionVfxTemplate; }
    float SpawnDelay() const { return spawnDelay; }
    // 0 or less: the summoned monsters have no time limit.
    float SuicideAfterSeconds() const { return suicideAfterSeconds; }

    void SetSpawnDelay(float value) { spawnDelay = value; }
    // Offset and origin are set separately but read together: once the origin is WorldPosition,
    // the stored offset counts as an absolute position. Change both when switching between
    // relative and absolute.
    void SetOffsetPosition(Vector2 position) { offsetPosition = position; }
    void SetCoordinateOrigin(skills::CoordinateOrigin origin) { coordinateOrigin = origin; }

private:
    std::string monsterId;
    int32_t monsterCount;
    float interval;
    float xAxisAmplitude;
    int32_t xAxisDensity;
    float yAxisAmplitude;
    int32_t yAxisDensity;
    Vector2 offsetPosition;
    skills::CoordinateOrigin coordinateOrigin;
    float padding;
    skills::OnSpawnMovementType onSpawnMovementType;
    float onSpawnJumpDurationReachMaxHeight;
    float onSpawnJumpDurationLandGround;
    float onSpawnJumpHeight;
    // Shared: a template is loaded once and serves every frame made from it.
    std::shared_ptr<const ObjectTemplate> minionVfxTemplate;
    float spawnDelay;
    float suicideAfterSeconds;
};

// Has no setter, so the duration is fixed at construction.
class Suicide {
public:
    explicit Suicide(float deathDuration) : deathDuration(deathDuration) {}

    float DeathDuration() const { return deathDuration; }

private:
    float deathDuration;
};

}  // namespace skills
