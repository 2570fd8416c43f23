#pragma once

#include <memory>
#include <span>
#include <string>

#include "config/registry/TableMaps.h"
#include "config/stats/AbsStats.h"
#include "platform/memory/RecycledBlocks.h"

namespace config {

// The stat block of one fighter: 43 raw stats, one per stat kind, and the
// final values the battle reads. Blocks are filled by adding stat records
// into them kind by kind (the stat aggregator), not field by field. Every
// spawn makes a few (a monster's block and its parts' copies): each in the
// memory of an ended one (a derived block gets its own), with its attribute
// map.
class EntityAbilities : public AbsStats, public platform::memory::RecycledObject<EntityAbilities> {
public:
    double HP = 0;
    double Def = 0;
    double Atk = 0;
    double CritChance = 0;
    double SkillCritChance = 0;
    double CritDamage = 0;
    double SkillCritDamage = 0;
    double MagicResist = 0;
    double DamageReduction = 0;
    double DamageAmplification = 0;
    double DamageBlockPerAttack = 0;
    double MagicDamageBarrier = 0;
    double BonusItemDropRate = 0;
    double BonusExpGain = 0;
    double BonusSoulGain = 0;
    double KnockbackWeight = 0;
    double KnockdownWeight = 0;
    double BonusAttack = 0;
    double BonusCritDamage = 0;
    double BonusCritChance = 0;
    double BonusSkillDamage = 0;
    double BonusDamageBlockPerAttack = 0;
    double BonusDef = 0;
    double BonusMagicResist = 0;
    double BonusHpPerHit = 0;
    double BonusHp = 0;
    double BonusHpPercent = 0;
    double BonusDamageAgainstBoss = 0;
    double BonusDamagePvP = 0;
    double BonusAttackSpeed = 0;
    double BonusCooldownReduction = 0;
    double BonusAttackPercent = 0;
    double BonusDefPercent = 0;
    double BlockChance = 0;
    double HpRecoveryPerSecond = 0;
    double LifeSteal = 0;
    double MissChance = 0;
    double BonusMovSpd = 0;
    double DodgeChance = 0;
    double BossDamageReduction = 0;
    double AtkSpd = 0;
    double MovSpd = 0;
    double BonusHpPercentPerKill = 0;

    // The attribute map: stat key to value, as last registered. Clones and
    // SnapDictData share the map object.
    std::shared_ptr<OrderedMap<StatValue>> valueWithAttributeName =
        platform::memory::MakeRecycled<OrderedMap<StatValue>>();

    EntityAbilities() = default;
    ~EntityAbilities() override = default;

    // The 43 stats in kind order.
    static std::span<const StatField<EntityAbilities>> StatFields();
    // The stat of a kind.
    double& Stat(StatKind kind);
    double Stat(StatKind kind) const;
    // Adds each stat of the record to this block's stat of the same kind, in
    // the record's order, in place.
    template <class Record>
    void AddStats(const Record& record) {
        for (const auto& field : Record::StatFields()) Stat(field.kind) += record.*field.member;
    }

    // The base behaviour, then the value goes into the attribute map unless
    // the key is there already (the first registration wins), in every role.
    void AddTransferData(const std::string& attributeName, helpers::TransferType type, StatValue value,
                         bool isMain) override;
    // Clears the attribute map, then registers all 43 stats as PLUS main
    // values.
    void Properties2Map() override;
    // Reads the 43 stats back from the attribute map; a missing key is a
    // MissingKeyError and a value that is not a double a core::InvalidCastError
    // (stats read before the failure keep their new values).
    void Map2Properties();
    // Copies the 43 stat values of `other`; the maps are not touched.
    void TransferData(const EntityAbilities& other);
    // This block's attribute map becomes `other`'s map object.
    void SnapDictData(const EntityAbilities& other);
    // A copy of the same concrete type that shares the maps.
    virtual std::unique_ptr<EntityAbilities> Clone() const;

    // `origin`, unless it is empty and `value` is not.
    static std::string SetStringValue(const std::string& origin, const std::string& value);

    double FinalHp() const { return HP + BonusHp + HP * BonusHpPercent; }
    double FinalAttack() const { return Atk + BonusAttack + Atk * BonusAttackPercent; }
    double FinalDef() const { return Def + BonusDef + Def * BonusDefPercent; }
    virtual double FinalCritChance() const { return CritChance + BonusCritChance; }
    double FinalCritDamage() const { return CritDamage + BonusCritDamage; }
    virtual double FinalMagicResist() const { return MagicResist + BonusMagicResist; }
    double FinalDamageBlockPerAttack() const { return DamageBlockPerAttack + BonusDamageBlockPerAttack; }
    double FinalSkillDamage() const { return BonusSkillDamage; }
    double FinalHpPerHit() const { return BonusHpPerHit; }
    double FinalDamageAgainstBoss() const { return BonusDamageAgainstBoss; }
    // The base AtkSpd is not part of it.
    virtual double FinalAttackSpeed() const { return BonusAttackSpeed; }
    virtual double FinalCooldownReduction() const { return BonusCooldownReduction; }
    double FinalDodgeChance() const { return DodgeChance; }
    double FinalBlockChance() const { return BlockChance; }
    double FinalBossDamageReduction() const { return BossDamageReduction; }
    double FinalAutoRecoveryHpPerSecond() const { return HpRecoveryPerSecond; }
    double FinalLifeSteal() const { return LifeSteal; }
    double FinalMissChance() const { return MissChance; }
    virtual double FinalBonusMovSpd() const { return BonusMovSpd; }
    virtual double FinalDamageReduction() const { return DamageReduction; }
    double FinalMagicDamageBarrier() const { return MagicDamageBarrier; }
    double FinalBonusItemDropRate() const { return BonusItemDropRate; }
    double FinalBonusExpGain() const { return BonusExpGain; }
    double FinalBonusSoulGain() const { return BonusSoulGain; }
    double FinalSkilLCritChance() const { return SkillCritChance; }
    double FinalSkillCritDamage() const { return SkillCritDamage; }
    double FinalBonusPvpDamage() const { return BonusDamagePvP; }
    double FinalHpPercentPerKill() const { return BonusHpPercentPerKill; }

protected:
    EntityAbilities(const EntityAbilities&) = default;
    EntityAbilities& operator=(const EntityAbilities&) = default;
};

}  // namespace config
