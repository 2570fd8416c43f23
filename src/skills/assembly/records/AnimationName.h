/*
 * Gives the animation names as compile-time C strings, defined inline so that many source files
 * can include the header without clashing definitions. The constants are plain pointers, so ==
 * between one of them and another C string compares addresses; compare the text through
 * std::string_view or strcmp.
 */
#pragma once

// The names of the standard animations of the fighters' models.
namespace skills::AnimationName {

inline constexpr const char* SPAWN = "Spawn";
inline constexpr const char* IDLE = "Idle";
inline constexpr const char* IDLE_RELAX = "Idle_Relax";
inline constexpr const char* RUN = "Run";
inline constexpr const char* DASH = "Dash";
inline constexpr const char* DIE = "Die";
// The text is not always the constant's name in another case: this one is "Idle_Jump", while the
// next is "Jump2" with no underscore. Use the constant instead of spelling the text by hand.
inline constexpr const char* JUMP = "Idle_Jump";
inline constexpr const char* JUMP_2 = "Jump2";
inline constexpr const char* JUMP_LOOP = "Jump_Loop";
inline constexpr const char* JUMP_FALL = "Jump_Fall";
inline constexpr const char* FALL_LOOP = "Fall_Loop";
inline constexpr const char* FALL_IDLE = "Fall_Idle";
inline constexpr const char* ATTACK1 = "Attack1";
inline constexpr const char* ATTACK2 = "Attack2";
inline constexpr const char* ATTACK3 = "Attack3";
inline constexpr const char* ATTACK4 = "Attack4";
inline constexpr const char* BE_HIT = "BeHit";
// The text carries no number, unlike "JumpAttack1" below, so it can't be built from a prefix and
// an index.
inline constexpr const char* DASH_ATTACK1 = "DashAttack";
inline constexpr const char* VICTORY = "Victory";
inline constexpr const char* JUMP_ATTACK1 = "JumpAttack1";
inline constexpr const char* JUMP_ATTACK2 = "JumpAttack2";
inline constexpr const char* SKILL_1 = "Skill1";
inline constexpr const char* SKILL_2 = "Skill2";
inline constexpr const char* SKILL_3 = "Skill3";
// The air variants exist for skills 3, 4 and 5 only.
inline constexpr const char* SKILL_3_Air = "Skill3_Air";
inline constexpr const char* SKILL_4 = "Skill4";
inline constexpr const char* SKILL_4_Air = "Skill4_Air";
inline constexpr const char* SKILL_5 = "Skill5";
inline constexpr const char* SKILL_5_Air = "Skill5_Air";
inline constexpr const char* SKILL_6 = "Skill6";
inline constexpr const char* SKILL_7 = "Skill7";
inline constexpr const char* KNOCKDOWN = "Knockdown";
inline constexpr const char* TAUNT = "Taunt";
inline constexpr const char* STUN = "Stun";
// Tier 1 has entries for skills 1 and 3, with none for 2.
inline constexpr const char* TIER_1_SKILL_1 = "Tier1_Skill1";
inline constexpr const char* TIER_1_SKILL_3 = "Tier1_Skill3";
inline constexpr const char* SHACKLE = "Shackle";

}  // namespace skills::AnimationName
