/*
 * Builds a hit and maintains two views of its on-hit records: a typed list per kind, and one
 * sequence of everything added with a parallel sequence of tags. Adding a record writes to both
 * views and replacing a knockback updates both, but clearing empties typed lists only, so the
 * sequence can hold records that no list has any more. The per-kind code is expanded from the
 * header's list macro, so a kind added there gets its add, clear and visit code here.
 */
#include "battle/damage/DamageInfo.h"

#include <utility>

#include "core/Errors.h"

namespace battle {

using skills::ModifierType;

DamageInfo::DamageInfo(const DamageInfo&) = default;
DamageInfo::DamageInfo(DamageInfo&&) = default;
DamageInfo& DamageInfo::operator=(const DamageInfo&) = default;
DamageInfo& DamageInfo::operator=(DamageInfo&&) = default;
DamageInfo::~DamageInfo() = default;

DamageInfo::DamageInfo(skills::DamageSource damageSource, config::DamageType damageType, int32_t casterId,
                       int32_t targetId, float damage, skills::Vector3 collidedProjectilePosition,
                       skills::Vector3 collidedProjectileVelocity, skills::Vector2 collidedProjectileSize,
                       std::vector<ImmuneType> targetImmuneTypes, bool isCcImmune, bool isWindbox, bool playBeHitVfx,
                       bool isHealer, bool isIgnoreDef, DamageDealtCallback onDamageDealt)
    : damageType(damageType),
      damageSource(damageSource),
      damage(damage),
      casterId(casterId),
      targetId(targetId),
      playBeHitVfx(playBeHitVfx),
      collidedProjectilePosition(collidedProjectilePosition),
      collidedProjectileVelocity(collidedProjectileVelocity),
      collidedProjectileSize(collidedProjectileSize),
      targetImmuneTypes(std::move(targetImmuneTypes)),
      IsHealer(isHealer),
      isIgnoreDef(isIgnoreDef),
      onDamageDealt(std::move(onDamageDealt)),
      isCcImmune(isCcImmune),
      isWindbox(isWindbox) {}

DamageInfo::DamageInfo(skills::DamageSource damageSource, config::DamageType damageType, int32_t casterId,
                       int32_t targetId, float damage, bool playBeHitVfx, bool isHealer)
    : DamageInfo(damageSource, damageType, casterId, targetId, damage, {}, {}, {}, {}, false, false, playBeHitVfx,
                 isHealer, false, {}) {}

// The list and the sequence share one record: the first push copies the pointer, the second moves
// it. ReplaceKnockbackInfoAt relies on this shared identity to find the entry again.
#define BATTLE_DAMAGE_INFO_ADD(list, add, type, tag, message)                                         \
    void DamageInfo::add(std::shared_ptr<const skills::type> info) {                                  \
        if (!info) throw core::NullReferenceError(message);                                           \
        list.items_.push_back(info);                                                                  \
        AddModifierObjectAndModifierType(                                                             \
            ModifierObject(std::in_place_type<std::shared_ptr<const skills::type>>, std::move(info)), \
            ModifierType::tag);                                                                       \
    }
BATTLE_DAMAGE_INFO_LISTS(BATTLE_DAMAGE_INFO_ADD)
#undef BATTLE_DAMAGE_INFO_ADD

void DamageInfo::AddModifierObjectAndModifierType(ModifierObject object, ModifierType modifierType) {
    // The two pushes stay paired so that position i in both sequences describes the same record.
    modifierObjects_.push_back(std::move(object));
    modifierTypes_.push_back(modifierType);
}

void DamageInfo::ReplaceKnockbackInfoAt(std::size_t index,
                                        std::shared_ptr<const skills::KnockbackModifier::KnockbackInfo> info) {
    using Element = InfoList<skills::KnockbackModifier::KnockbackInfo, ModifierType::Knockback>::Element;
    // Checked before the index, so a null record throws even when the index is out of range.
    if (!info) throw core::NullReferenceError("Knockback info is null");
    if (index >= knockbackInfos.size()) return;
    Element& replaced = knockbackInfos.items_[index];
    // The index counts knockbacks only, so the entry is found by pointer: after adding a stun,
    // knockback A and knockback B, index 1 means B, which sits at position 2 here. The list
    // element must keep the old pointer until this loop ends, because it is the value compared
    // against.
    for (ModifierObject& object : modifierObjects_) {
        if (auto* added = std::get_if<Element>(&object); added && *added == replaced) *added = info;
    }
    replaced = std::move(info);
}

void DamageInfo::AddPreferredVfxInfo(std::shared_ptr<const VfxInfo> vi) {
    if (vi) preferredVfxInfos_.push_back(std::move(vi));
}

void DamageInfo::ClearModifiersInfo() {
#define BATTLE_DAMAGE_INFO_CLEAR(list, add, type, tag, message) list.Clear();
    BATTLE_DAMAGE_INFO_LISTS(BATTLE_DAMAGE_INFO_CLEAR)
#undef BATTLE_DAMAGE_INFO_CLEAR
}

ModifierInfoList* DamageInfo::ClearModifierOtherThan(ModifierType modifierTypeToKeep,
                                                     const ModifierWhiteList* whiteList) {
    ModifierInfoList* kept = nullptr;
    const auto visit = [&](ModifierInfoList& list) {
        // With Stun to keep and a white list of Burn mapped to false, both lists survive, the rest
        // are emptied, and the stun list is returned, even if it is empty. The pointer refers into
        // this hit and lives no longer than it.
        if (list.Tag() == modifierTypeToKeep) {
            kept = &list;
        } else if (!whiteList || !whiteList->contains(list.Tag())) {
            list.Clear();
        }
    };
#define BATTLE_DAMAGE_INFO_VISIT(list, add, type, tag, message) visit(list);
    BATTLE_DAMAGE_INFO_LISTS(BATTLE_DAMAGE_INFO_VISIT)
#undef BATTLE_DAMAGE_INFO_VISIT
    return kept;
}

}  // namespace battle
