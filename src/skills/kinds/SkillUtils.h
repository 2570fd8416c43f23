#pragma once

#include <cstdint>
#include <vector>

#include "skills/engine/EngineTypes.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "skills/engine/status/ModifierType.h"

namespace skills {

class BattleRandom;
class Character;
class Environment;
class EventFrame;
class Modifier;
class ModifierVfxTarget;
class Projectile;
class ShackleModifier;

// How a skill picks its targets among the enemies around a point.
enum class AutoFindTargetMode : int32_t { None = -1, Nearest = 0, Random = 1 };

// Helpers the skill classes share: target search, modifier look-ups, body
// points, evenly spread random values and the map centre. Every draw goes
// through the battle's seeded generator.
namespace SkillUtils {

// At a battle's load, on the battle's thread: spare lists with room for the
// fighters a search finds, for the searches below and the environment's, so
// that the fight's first ones do not grow them.
void PrepareForTargetSearches();

// The search below centred on the caster's position.
std::vector<Character*> FindTargetsPosition(Environment& environment, Character& caster,
                                            float radiusToFindTarget, AutoFindTargetMode autoFindTargetMode,
                                            int32_t numberOfTarget);
// The living enemies of the caster in the square of half side
// radiusToFindTarget around the centre: shuffled (Random), nearest first in 3D
// with ties in the environment's order (Nearest) or in the environment's
// order (None); the caster alone when there is none; the first
// numberOfTarget of them when 0 < numberOfTarget < their count.
std::vector<Character*> FindTargetsPosition(Environment& environment, Character& caster, Vector3 centerPosition,
                                            float radiusToFindTarget, AutoFindTargetMode autoFindTargetMode,
                                            int32_t numberOfTarget);

// The target has an ongoing modifier of that type.
bool IsTargetHasCC(const Character& target, ModifierType modifierType);
// The character's first ongoing modifier of that type; none without one.
Modifier* GetCharacterModifier(const Character& character, ModifierType type);
// The ongoing shackle; none without one.
ShackleModifier* GetCharacterShackle(const Character& character);
// The character has an ongoing damage immunity.
bool IsCharacterDamageImmune(const Character& character);

// One of density values spread evenly from baseValue - amplitude / 2 to
// baseValue + amplitude / 2 (baseValue alone for a density of 1), drawn with
// one integer draw. A density below 1 counts as 1 and is logged.
float RandomAmplitude(BattleRandom& random, float baseValue, float amplitude, int32_t density);
// RandomAmplitude with an amplitude of 2 x baseValue x amplitudeScale.
float RandomAmplitudeScale(BattleRandom& random, float baseValue, float amplitudeScale, int32_t density);

// Halfway between the map's left and right edges, on the ground there.
Vector2 GetMapCenterPosition(const Environment& environment);

// A point of the fighter's body: Ground the foot pivot, Body the body
// position, Head, Joints and any other value the head pivot.
Vector3 GetPos(const ModifierVfxTarget& e, StatusEffectLayer posOnBody);

// The character channels a default skill that deals skill damage.
bool IsCharacterChannelingActiveSkill(const Character& character);

// The event frame that made the projectile, which belongs to the skill that
// fired it. Fails with "Key '{0}' is not existed" when the projectile
// carries none.
EventFrame& GetEventFrameOfProjectile(const Projectile& projectile);

}  // namespace SkillUtils

}  // namespace skills
