#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "core/Errors.h"
#include "core/NotNullReference.h"
#include "skills/engine/events/Buff.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/frames/DefaultBuffFactory.h"
#include "skills/engine/modifiers/ModifierStatsAdjustment.h"

namespace skills {

class Character;
class Modifier;
class ModifierEntity;

// The fighters of one buff's modifier and what the buff's skill lends it.
struct BuffModifierSources {
    const ModifierEntity& caster;
    ModifierEntity& target;
    // The power of the casting skill, given to the shouts and blessings.
    float scalePower = 1.0f;
    // Shared: the records of the modifier read the adjusted values live, and
    // the skill assembly that made it may be replaced while they run.
    std::shared_ptr<const ModifierStatsAdjustment> adjustment;
};

// The battle's answer to "whose entities does this buff frame join": the
// modifier entities of caster and target, beside the casting skill's power
// and the hero's adjustments it is given.
using BuffSourcesResolver = std::function<BuffModifierSources(const EventFrame& ef, Character& caster,
                                                              Character& target, const SkillBuffPower& power)>;

// Registers, per buff kind, the maker of its modifier with the buff factory.
// Each modifier family registers the kinds it builds; the modifier reads the
// buff record live, so setters called on the buff later are seen. A record
// that is not of its kind's class and missing adjustments fail with an
// argument error.
class BuffMakers {
public:
    BuffMakers(DefaultBuffFactory& factory, BuffSourcesResolver sources)
        : factory(factory), sources(std::move(sources)) {
        if (!this->sources) throw core::NullReferenceError("sources is null");
    }

    // make(record, sources) gives the modifier of one target.
    template <class Record, class Make>
    void Add(Make make) {
        factory.Register(Record::kType, [sources = sources, make = std::move(make)](
                                            const EventFrame& ef, Character& caster, Character& target,
                                            const SkillBuffPower& power) {
            const BuffModifierSources found = sources(ef, caster, target, power);
            core::NotNullReference::Check(found.adjustment, "adjustment");
            return std::shared_ptr<Modifier>(make(RecordOf<Record>(ef.SharedBuff()), found));
        });
    }

private:
    [[noreturn]] static void ThrowNotOfItsClass(const Buff& buff);
    template <class Record>
    static std::shared_ptr<const Record> RecordOf(const std::shared_ptr<Buff>& buff) {
        auto record = std::dynamic_pointer_cast<const Record>(buff);
        if (!record) ThrowNotOfItsClass(*buff);
        return record;
    }

    DefaultBuffFactory& factory;
    BuffSourcesResolver sources;
};

// The part every modifier record built on a buff shares: the buff itself,
// read live. Shared with the buff frame and its clones, which may end first.
template <class Record>
class OnBuff {
public:
    explicit OnBuff(std::shared_ptr<const Record> buff) : buff(std::move(buff)) {}

protected:
    std::shared_ptr<const Record> buff;
};

using BuffValueAdjust = float (ModifierStatsAdjustment::*)(float) const;

// A value of the buff passed through one of the hero's adjustments.
template <class Record>
class OnAdjustedBuff : public OnBuff<Record> {
public:
    OnAdjustedBuff(std::shared_ptr<const Record> buff, std::shared_ptr<const ModifierStatsAdjustment> adjustment,
                   BuffValueAdjust adjust)
        : OnBuff<Record>(std::move(buff)), adjustment(std::move(adjustment)), adjust(adjust) {}

protected:
    float Adjusted(float value) const { return ((*adjustment).*adjust)(value); }
    const ModifierStatsAdjustment& Adjustment() const { return *adjustment; }

private:
    // Shared with the sources it came from; see BuffModifierSources.
    std::shared_ptr<const ModifierStatsAdjustment> adjustment;
    BuffValueAdjust adjust;
};

// Every modifier family's buff kinds, registered with the factory; the one
// list of the families.
void RegisterBuffModifiers(DefaultBuffFactory& factory, BuffSourcesResolver sources);

}  // namespace skills
