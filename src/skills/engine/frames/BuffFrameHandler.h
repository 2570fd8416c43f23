#pragma once

#include <vector>

namespace skills {

class Buff;
class Character;
class Environment;

// The fighters a buff reaches from its caster, by its target mode, in the
// world's order: the caster alone (Self); the caster's group within a radius,
// the caster and fallen allies included (Aoe); living allies other than the
// caster within a radius (Ally) or a box (AllyBox); living enemies within a
// radius (Enemy) or a box (EnemyBox). The offset is not mirrored by facing.
// Fails with "Cannot find buff targets of target mode: " and the mode for a
// mode outside the enumeration.
std::vector<Character*> FindBuffTargets(const Buff& buff, Character& caster, Environment& environment);

}  // namespace skills
