#pragma once

#include <cstdint>
#include <optional>

#include "battle/damage/StatChanges.h"
#include "platform/memory/ObjectList.h"
#include "skills/engine/modifiers/FighterStats.h"

namespace core {
class EntityWorld;
}

namespace battle {

class AttackComponent;
class HealthComponent;
class MovementComponent;

// A fighter's stat block as its components keep it: attack and the critical
// stats in its AttackComponent, defence, health and the mitigations in its
// HealthComponent, the run speed in its MovementComponent, the knockback and
// knockdown weights from its basic stats. Every change is handed to the
// component that keeps the stat, so the damage step reads it too; the ids
// given here are this fighter's own, whichever component holds the change.
// The components are looked up at every call: a stat whose component the
// fighter lacks (or no longer has) reads 0 and takes no change.
class FighterStatsOfEntity final : public skills::FighterStats {
public:
    FighterStatsOfEntity(core::EntityWorld& world, int32_t entityId);

    float Current(skills::FighterStat stat) const override;
    float Base(skills::FighterStat stat) const override;
    skills::StatChangeId AddChange(skills::FighterStat stat, float amount) override;
    bool RemoveChange(skills::StatChangeId id) override;

private:
    // One change in force: the stat and the handle of the component holding
    // it (the run-speed modifier's id for the run speed, the entry of the
    // weights here for the weights); none when the fighter had nowhere to
    // keep it.
    struct Change {
        skills::StatChangeId id;
        skills::FighterStat stat;
        std::optional<StatChangeHandle> handle;
    };
    enum class Weight : int32_t { Knockback, Knockdown };

    HealthComponent* Health() const;
    AttackComponent* Attack() const;
    MovementComponent* Movement() const;
    // The knockback and knockdown weights are the stats kept here.
    static Weight WeightOf(skills::FighterStat stat);
    float BaseWeight(skills::FighterStat stat) const;

    core::EntityWorld& world;
    int32_t entityId;
    // In size-class blocks ended fighters left: every fighter hit by a
    // curse or a freeze starts a list.
    platform::memory::ObjectList<Change> changes;
    skills::StatChangeId lastId = 0;
    StatChanges<Weight> weights;
};

}  // namespace battle
