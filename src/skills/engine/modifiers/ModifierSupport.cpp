/*
 * Small stateless helpers through which modifiers reach a fighter's stats, motion, materials,
 * effect table and animation. Expected trouble is absorbed here instead of reaching the caller: a
 * material switch that throws is only logged, and an unreadable skill id or animation name comes
 * back as an empty result.
 */
#include "skills/engine/modifiers/ModifierSupport.h"

#include <exception>

#include "core/DLog.h"
#include "core/Errors.h"
#include "skills/engine/Character.h"
#include "skills/engine/modifiers/ModifierEntity.h"

namespace skills {

const std::string& EffectPathOf(ModifierEntity& target, EffectPathIndex index) {
    return target.World().EffectTable().GetEffectPath(index);
}

float MaxHealth(const ModifierEntity& target) { return target.Stats().Current(FighterStat::MaxHealth); }

void StopIfAirborne(ModifierEntity& target) {
    if (!target.IsGrounded()) target.Motion().SetVelocity({0.0f, 0.0f});
}

void MoveAlongFacing(Character& character) {
    // Only a facing of exactly -1 moves left; every other value, 0 included, moves right.
    if (character.FacingDirection() == -1.0f) {
        character.SetMovingDirectionToLeft();
    } else {
        character.SetMovingDirectionToRight();
    }
}

void SwitchMaterials(ModifierEntity& target, MaterialLook look) {
    MaterialConfig* materials = target.Materials();
    if (!materials) return;
    try {
        switch (look) {
            case MaterialLook::Freeze:
                materials->ChangeMaterialToFreeze();
                break;
            case MaterialLook::Cursed:
                materials->ChangeMaterialToCursed();
                break;
            case MaterialLook::Original:
                materials->ChangeMaterialToOriginal();
                break;
        }
    } catch (const std::exception& error) {
        // The error ends here, so the caller's remaining steps still run when the look cannot
        // change.
        core::DLog::LogError(core::DescribeException(error));
    }
}

std::optional<config::SkillConfigId> ParseSkillConfigId(const std::string& skillId) {
    try {
        return config::SkillConfigId(skillId);
    } catch (const core::FormatError&) {
        // Only a FormatError means "not an id"; another exception from the constructor passes on
        // to the caller.
        return std::nullopt;
    }
}

bool IsAncientSkill(const config::SkillConfigId& id) { return id.GroupId() == 0 && id.SubId() == 0; }

std::string CurrentAnimationOrEmpty(const Character& character) {
    try {
        return character.CurrentAnimationName();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace skills
