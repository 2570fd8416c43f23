#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/camera/DebugShapes.h"

namespace skills {

class BuffConfig;
class EventFrameConfig;
class ModifierConfig;
class SkillConfig;
class SkillEventFrameConfig;
class SkillGizmoDrawers;

// One session of the skill record editor: the operations a designer runs on
// the skill records of a template, and the session's three clipboards, which
// serve every record component the session edits. A copy takes an
// independent snapshot of the record; every paste puts in an independent
// copy of that snapshot, so pasted records share nothing with the source or
// with each other. Indices count from 0; one out of range throws
// core::ArgumentError naming it. No battle path uses the editor.
class SkillRecordEditor {
public:
    // The drawings must outlive the session.
    explicit SkillRecordEditor(const SkillGizmoDrawers& gizmoDrawers);
    ~SkillRecordEditor();
    SkillRecordEditor(const SkillRecordEditor&) = delete;
    SkillRecordEditor& operator=(const SkillRecordEditor&) = delete;

    // The debug shapes the skill's behaviour class draws for it; none when
    // the class has no drawing.
    std::vector<std::shared_ptr<battle::IShape>> DrawSkillSpecificGizmos(const SkillEventFrameConfig& records,
                                                                         const SkillConfig& skillConfig) const;

    // Copies log the component's class name, the operation and the indices.
    void CopyEventFrameConfig(const SkillEventFrameConfig& records, int skillConfigIndex, int eventFrameConfigIndex);
    void CopyModifierConfig(const SkillEventFrameConfig& records, int skillConfigIndex, int modifierConfigIndex);
    void CopySkillEventFrameConfig(const SkillEventFrameConfig& records, int skillConfigIndex);
    // Replace the entry with a copy of the clipboard; throw
    // core::InvalidOperationError "Nothing to paste: the {0} clipboard is
    // empty" before any copy.
    void PasteEventFrameConfig(SkillEventFrameConfig& records, int skillConfigIndex, int eventFrameConfigIndex) const;
    void PasteModifierConfig(SkillEventFrameConfig& records, int skillConfigIndex, int modifierConfigIndex) const;
    void PasteSkillEventFrameConfig(SkillEventFrameConfig& records, int skillConfigIndex) const;

    // Swap an event frame with the nearest earlier (later) one of the same
    // event type, and a rule with its neighbour above (below); nothing at the
    // ends. A swap logs "<operation> <index>" and "otherIndex <partner>".
    void GoUpEventFrameConfig(SkillEventFrameConfig& records, int skillConfigIndex, int index) const;
    void GoDownEventFrameConfig(SkillEventFrameConfig& records, int skillConfigIndex, int index) const;
    void GoUpModifierConfig(SkillEventFrameConfig& records, int skillConfigIndex, int index) const;
    void GoDownModifierConfig(SkillEventFrameConfig& records, int skillConfigIndex, int index) const;

    // Appends a buff frame at frame 0 holding an immune buff on the caster:
    // duration 0, success rate 1, all five flags on.
    void AddNewEventFrameOfImmuneBuff(SkillEventFrameConfig& records, int skillIndex) const;

    // The frame's buff, decoded afresh, rebuilt as another kind through that
    // kind's full constructor: the target mode, duration and success rate
    // kept (and the life-tied-to-skill flag by the kinds that take it in
    // their constructor and are tied by nature: DisableJump, DarkArcane,
    // CcImmune, HardCcImmune, DamageImmune, BloodBond, Silent); the kind's
    // own values 0, false or empty unless noted. The frame is not changed;
    // the caller stores the result. A frame whose text does not decode
    // throws platform::Error naming the field.
    std::unique_ptr<BuffConfig> ChangeBuffConfigToImmune(const SkillEventFrameConfig& records, int skillIndex,
                                                         int eventFrameConfigIndex) const;  // all five flags on
    std::unique_ptr<BuffConfig> ChangeBuffConfigToMovementSpeed(const SkillEventFrameConfig& records, int skillIndex,
                                                                int eventFrameConfigIndex) const;  // effect on
    std::unique_ptr<BuffConfig> ChangeBuffConfigToAttack(const SkillEventFrameConfig& records, int skillIndex,
                                                         int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateDefBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                    int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateBurnBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                     int eventFrameConfigIndex) const;  // effect on
    std::unique_ptr<BuffConfig> CreateColdBurnConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                     int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateHpBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                   int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateInstantHpBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                          int eventFrameConfigIndex) const;  // shown, effect on
    std::unique_ptr<BuffConfig> CreateReduceDamageByDistanceBuffConfig(const SkillEventFrameConfig& records,
                                                                       int skillIndex, int eventFrameConfigIndex) const;
    // Keeps the target mode and the duration only; the success rate is 1.
    std::unique_ptr<BuffConfig> CreateReduceDamagePercentageByDistanceBuffConfig(const SkillEventFrameConfig& records,
                                                                                 int skillIndex,
                                                                                 int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateCritDamageBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                           int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateAttackOverrideBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                               int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateCritRateOverrideBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                                 int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateSkillCritRateBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                              int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateHolyBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                     int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateWarcryBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                       int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateWarcryFxBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                         int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateBlessBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                      int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateWildHowBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                        int eventFrameConfigIndex) const;
    // Damage type "Magical".
    std::unique_ptr<BuffConfig> CreateBleedBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                      int eventFrameConfigIndex) const;
    // The three overrides with percentage 1.
    std::unique_ptr<BuffConfig> CreateMaxHpOverrideBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                              int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateDefOverrideBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                            int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateMagicResistOverrideBuffConfig(const SkillEventFrameConfig& records,
                                                                    int skillIndex, int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateVanishBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                       int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateDamageBlockBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                            int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateKnockbackWeightBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                                int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateKnockdownWeightBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                                int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateDisableJumpBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                            int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateDarkArcaneBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                           int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateCcImmuneBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                         int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateHardCcImmuneBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                             int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateDamageImmuneBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                             int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateBloodBondBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                          int eventFrameConfigIndex) const;
    // Damage type Magical.
    std::unique_ptr<BuffConfig> CreatePosionBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                       int eventFrameConfigIndex) const;
    // Effect on.
    std::unique_ptr<BuffConfig> CreateSilentBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                       int eventFrameConfigIndex) const;
    // Direction mode Global.
    std::unique_ptr<BuffConfig> CreateDevourBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                       int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateSkillDamageBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                            int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateMagicDamageBlockBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                                 int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateDodgeBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                      int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> CreateDamageReductionBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                                int eventFrameConfigIndex) const;
    // Effect on, mode Percentage.
    std::unique_ptr<BuffConfig> CreateCooldownBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                         int eventFrameConfigIndex) const;

    // The frame's buff, decoded afresh, with a self target mode, or an area
    // target mode of zero offset and zero radius; the stored text is kept.
    std::unique_ptr<BuffConfig> ChangeBuffTargetModeToSelf(const SkillEventFrameConfig& records, int skillIndex,
                                                           int eventFrameConfigIndex) const;
    std::unique_ptr<BuffConfig> ChangeBuffTargetModeToAoe(const SkillEventFrameConfig& records, int skillIndex,
                                                          int eventFrameConfigIndex) const;

private:
    std::unique_ptr<BuffConfig> DecodedBuff(const SkillEventFrameConfig& records, int skillIndex,
                                            int eventFrameConfigIndex) const;
    template <class Kind, class... Values>
    std::unique_ptr<BuffConfig> Rebuilt(const SkillEventFrameConfig& records, int skillIndex, int eventFrameConfigIndex,
                                        Values... values) const;

    const SkillGizmoDrawers& gizmoDrawers;
    std::unique_ptr<EventFrameConfig> eventFrameConfigClipboard;
    std::unique_ptr<ModifierConfig> modifierConfigClipboard;
    std::unique_ptr<SkillConfig> skillConfigClipboard;
};

}  // namespace skills
