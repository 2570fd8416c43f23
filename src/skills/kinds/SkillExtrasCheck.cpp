/*
 * Tests skill records against what their skill class can work with, and decodes extras ahead of
 * the casts. A table pairs a class name with a rule function; the function decodes the extras,
 * which throws on a text that does not read, and then returns a sentence about unusable values or
 * frames, or nullopt. CheckSkillExtras turns both outcomes into findings, while
 * ReadSkillExtrasAhead calls the same functions and drops the outcome, since it wants only the
 * decodings they leave in the thread's kept records. Class names and shot densities have checks of
 * their own, and SkillExtrasAssetCheck runs the checks together over the fighters' templates.
 */
#include "skills/kinds/SkillExtrasCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>

#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/assembly/SkillClassRegistry.h"
#include "skills/assembly/records/DamageConfigs.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/engine/events/EventType.h"
#include "skills/heroes/Ancient/Ancient7005Skill.h"
#include "skills/heroes/Ancient/Ancient7009Skill.h"
#include "skills/heroes/Ancient/Ancient7012Skill.h"
#include "skills/heroes/Character1Skill5.h"
#include "skills/heroes/Character1Skill7.h"
#include "skills/heroes/Character2/AirCastingAnimation.h"
#include "skills/heroes/Character2/Character2ExtrasRules.h"
#include "skills/heroes/Character4/Character4Dash.h"
#include "skills/heroes/Character4/Character4Skill2.h"
#include "skills/heroes/Character4/Character4Skill8.h"
#include "skills/kinds/DefaultAuraSkill.h"
#include "skills/kinds/DoubleJumpSkill.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/monsters/Monster10001/Monster10001Skill2.h"
#include "skills/monsters/Monster2000001/Monster2000001ContentCheck.h"
#include "skills/monsters/Monster3005/Monster3005ChaseSkill.h"
#include "skills/monsters/Monster3100/Monster3100Skill1.h"
#include "skills/monsters/Monster3100/Monster3100Skill2.h"
#include "skills/monsters/Monster3100/Monster3100SkillVortex.h"
#include "skills/monsters/Monster4001/Monster4001Skill1.h"
#include "skills/monsters/Monster4002/Monster4002Skill1.h"
#include "skills/monsters/Monster4003/Monster4003Skill1.h"
#include "skills/monsters/Monster4005/Monster4005Skill1.h"
#include "skills/monsters/Monster4005/Monster4005Skill2.h"
#include "skills/monsters/Monster4007/Monster4007Skill1.h"
#include "skills/monsters/Monster4100/Monster4100Skill3.h"
#include "skills/monsters/Monster4101/Monster4101Skill1.h"
#include "skills/monsters/Monster4200/Monster4200PassiveSkill.h"
#include "skills/monsters/Monster4200/Monster4200Skill2.h"
#include "skills/monsters/Monster4200/Monster4200Skill3.h"
#include "skills/monsters/Monster4200/Monster4200Skill4.h"
#include "skills/monsters/Monster4201/Monster4201Skill1.h"
#include "skills/monsters/Monster75001/Monster75001Skill1.h"
#include "skills/monsters/Monster75003/Monster75003Skill2.h"
#include "skills/monsters/Monster75004/Monster75004Skill2.h"
#include "skills/monsters/Monster75006/Monster75006Skill1.h"
#include "skills/monsters/Monster75006/Monster75006Skill2.h"
#include "skills/monsters/Monster75007/Monster75007Skill2.h"
#include "skills/monsters/Monster75011/Monster75011Skill2.h"
#include "skills/monsters/Monster75012/Monster75012Skill2.h"
#include "skills/monsters/Monster9002/Monster9002Skill2.h"
#include "skills/monsters/Monster9010/Monster9010Skill1.h"
#include "skills/monsters/Monster9100/Monster9100Skill3.h"
#include "skills/monsters/TowerMonsterExtrasRules.h"

namespace skills {
namespace {

// What is wrong with the extras (or the frames they need) of a class's
// record; none when they are fine.
using ExtrasRule = std::optional<std::string> (*)(const SkillConfig& skill);

// A text that does not read leaves this function as an exception from the decode, so only the
// value is left to judge. A blank text is judged too, by the interval the record's constructor
// gives.
std::optional<std::string> AuraExtrasFault(const SkillConfig& skill) {
    const DefaultAuraSkill::SkillInfo info = DecodeSkillExtras<DefaultAuraSkill::SkillInfo>(skill.extras);
    // 0 itself is refused: 0.5 passes, 0 and -1 do not.
    if (info.auraInterval <= 0.0f) {
        return fmt::format("its auraInterval {0} is not above 0, so it lays its buffs on at every update",
                           info.auraInterval);
    }
    return std::nullopt;
}

// Records whose every field reads as it is.
template <class Info>
std::optional<std::string> ReadsInto(const SkillConfig& skill) {
    // The record is dropped on purpose. The decode is called for its exception, which the callers
    // catch, and for the copy it keeps for later casts when the record is copyable and the text is
    // not blank.
    DecodeSkillExtras<Info>(skill.extras);
    return std::nullopt;
}

// The regeneration relic spreads its heal over the whole intervals of its
// window, so the window must hold one.
std::optional<std::string> RegenerationExtrasFault(const SkillConfig& skill) {
    // The interval has to be judged first: with a duration of 1 and an interval of 0 the
    // comparison below finds nothing wrong, as 1 is not less than 0.
    if (auto fault = AuraExtrasFault(skill)) return fault;
    // For a copyable record this is a lookup rather than a second parse, as long as the thread had
    // room to keep the text AuraExtrasFault has just decoded.
    const DefaultAuraSkill::SkillInfo info = DecodeSkillExtras<DefaultAuraSkill::SkillInfo>(skill.extras);
    // Equal values pass: a duration of 3 with an interval of 3 holds one tick, while 2.9 with 3
    // holds none.
    if (info.duration < info.auraInterval) {
        return fmt::format("its duration {0} is shorter than its auraInterval {1}, so it has no whole tick to heal in",
                           info.duration, info.auraInterval);
    }
    return std::nullopt;
}

std::optional<std::string> LeapExtrasFault(const SkillConfig& skill) {
    // Whatever ShowAutoFindTargetMode gives back is ignored, so this rule can refuse a record only
    // through an exception, from the decode or from that call.
    DecodeSkillExtras<Character4::Info>(skill.extras).ShowAutoFindTargetMode();
    return std::nullopt;
}

// A ring has at least one slot.
std::optional<std::string> RingFault(const SkillConfig& skill) {
    const auto info = DecodeSkillExtras<Monster75012::Monster75012Skill2::SkillInfo>(skill.extras);
    // The smallest ring that passes has a projectileCount of 1; a count of 0 is refused.
    if (info.projectileCount >= 1) return std::nullopt;
    return fmt::format("its projectileCount {0} leaves the ring without a slot", info.projectileCount);
}

// Frames store their type as a plain int32_t, so the enum value is cast for the comparison. The
// count stays signed, as std::count_if returns it, and a limit of another type is cast to match.
std::ptrdiff_t FramesOfType(const SkillConfig& skill, EventType type) {
    return std::count_if(skill.eventFrameConfigs.begin(), skill.eventFrameConfigs.end(),
                         [type](const EventFrameConfig& frame) { return frame.eventType == static_cast<int32_t>(type); });
}

// Every column of a wave strikes with the first three damage frames.
std::optional<std::string> ColumnEruptionsFault(const SkillConfig& skill) {
    // The rule below looks at frames only, but the extras still have to read into the record, so
    // the decode is called for its exception.
    DecodeSkillExtras<Monster9100::Monster9100Skill3::SkillInfo>(skill.extras);
    const auto damageFrames = FramesOfType(skill, EventType::Damage);
    // Surplus frames are no fault: where a column strikes three times, four damage frames pass and
    // two are refused.
    if (damageFrames >= static_cast<std::ptrdiff_t>(Monster9100::Monster9100Skill3::kStrikesPerColumn)) {
        return std::nullopt;
    }
    return fmt::format("it holds {0} damage frames, and every column strikes with {1}", damageFrames,
                       Monster9100::Monster9100Skill3::kStrikesPerColumn);
}

// Every gate that fires has slots to fire from, and the gates find their
// shot and their two effects among the frames.
std::optional<std::string> GatesFault(const SkillConfig& skill) {
    const auto info = DecodeSkillExtras<Monster3100::Monster3100Skill1::SkillInfo>(skill.extras);
    for (std::size_t i = 0; i < info.gates.size(); ++i) {
        const Monster3100::GateOfBabylonConfig& gate = info.gates[i];
        // A gate that fires nothing may have no slots. Five shots from 0 slots are refused, 0
        // shots from 0 slots are not. The first gate at fault ends the search, and its index in
        // the message counts from 0.
        if (gate.projectileCount > 0 && gate.spawnerCount < 1) {
            return fmt::format("gate {0} fires {1} shots from {2} slots", i, gate.projectileCount, gate.spawnerCount);
        }
    }
    // Without gates there is nothing to look up among the frames, so such a record passes whatever
    // frames it has.
    if (info.gates.empty()) return std::nullopt;
    // The frames are required as soon as one gate is listed, even if no gate has shots to fire.
    // One damage frame with one effect frame is refused, one with two passes.
    if (FramesOfType(skill, EventType::Damage) < 1 || FramesOfType(skill, EventType::Vfx) < 2) {
        return std::string("its gates need a damage frame for their shots and two effect frames (the gate's and the "
                           "shots' start-up)");
    }
    return std::nullopt;
}

// A strike's follow-up skill is another skill.
std::optional<std::string> TeleportStrikesFault(const SkillConfig& skill) {
    const auto info = DecodeSkillExtras<Monster4200::Monster4200Skill2::SkillInfo>(skill.extras);
    // An empty triggerSubSkill means there is no follow-up. It is tested before the comparison so
    // that a record whose own skillStatsId is also empty is not taken for one that triggers
    // itself.
    if (info.triggerSubSkill.empty() || info.triggerSubSkill != skill.skillStatsId) return std::nullopt;
    return fmt::format("its triggerSubSkill '{0}' is the skill itself, so every strike would cast it again",
                       info.triggerSubSkill);
}

// Waves that change their shape do so over some time.
std::optional<std::string> WavesFault(const SkillConfig& skill) {
    const auto info = DecodeSkillExtras<Monster4200::Monster4200Skill4::SkillInfo>(skill.extras);
    // The time matters only to waves that resize: a fixed shape passes with a transformationTime
    // of 0, while a changing one needs a value above it, such as 0.5.
    if (!info.Resizes() || info.transformationTime > 0.0f) return std::nullopt;
    return fmt::format("its waves change between minForm and maxForm, but its transformationTime {0} is not above 0",
                       info.transformationTime);
}

// One row of the table. The name is the short one that records carry, not the full name the
// factory builds from it. It is a view, so it must point at text that lives as long as the table,
// as string literals do.
struct ExtrasOfClass {
    std::string_view className;
    ExtrasRule fault;
};

// A class that reads extras needs a row here, or its records are neither checked nor decoded
// ahead, and nothing reports the gap. The rule must decode the same record type the class reads,
// since decodings are kept per type. Names match exactly. The order of rows is free, but a name
// entered twice would have its rules called twice, because the loops do not stop at a match.
// Classes may share a record, as Monster2002IceShardSkill and Monster75001Skill1 do.
constexpr ExtrasOfClass kClassesWithExtras[] = {
    {"DefaultAuraSkill", AuraExtrasFault},
    {"DoubleJumpSkill", ReadsInto<DoubleJumpSkill::DoubleJumpInfo>},
    {"Character1Skill5", ReadsInto<Character1Skill5MovementInfo>},
    {"Character1Skill7", ReadsInto<Character1Skill7::Info>},
    {"Ancient7004Skill", RegenerationExtrasFault},
    {"Ancient7005Skill", ReadsInto<Ancient::Ancient7005Skill::SkillInfo>},
    {"Ancient7009Skill", ReadsInto<Ancient::Ancient7009Skill::SkillInfo>},
    {"Ancient7012Skill", ReadsInto<Ancient::Ancient7012Skill::SkillInfo>},
    {"Character2Skill2", Character2::LeapStrikeFault},
    {"Character2Skill3", ReadsInto<Character2::AirCastingInfo>},
    {"Character2Skill4", ReadsInto<Character2::AirCastingInfo>},
    {"Character2Skill5", Character2::RainFault},
    {"Character2Skill8", Character2::GhostStrikeFault},
    {"Character4Dash", ReadsInto<Character4::Character4Dash::Character4DashInfo>},
    {"Character4Skill2", ReadsInto<Character4::Character4Skill2::Character4Skill2MovementInfo>},
    {"Character4Skill8", LeapExtrasFault},
    {"Monster3005ChaseSkill", ReadsInto<Monster3005::Monster3005ChaseSkill::SkillInfo>},
    {"Monster4002Skill1", ReadsInto<Monster4002::Monster4002Skill1::SkillInfo>},
    {"Monster4003Skill1", ReadsInto<Monster4003::Monster4003Skill1::SkillInfo>},
    {"Monster4100Skill3", ReadsInto<Monster4100::Monster4100Skill3::SkillInfo>},
    {"Monster4001Skill1", ReadsInto<Monster4001::Monster4001Skill1::SkillInfo>},
    {"Monster4005Skill1", ReadsInto<Monster4005::Monster4005Skill1::SkillInfo>},
    {"Monster4005Skill2", ReadsInto<Monster4005::Monster4005Skill2::SkillInfo>},
    {"Monster4007Skill1", ReadsInto<Monster4007::Monster4007Skill1::SkillInfo>},
    {"Monster4101Skill1", ReadsInto<Monster4101::Monster4101Skill1::SkillInfo>},
    {"Monster3100Skill1", GatesFault},
    {"Monster3100Skill2", ReadsInto<Monster3100::Monster3100Skill2::SkillInfo>},
    {"Monster3100SkillVortex", ReadsInto<Monster3100::Monster3100SkillVortex::SkillInfo>},
    {"Monster4200PassiveSkill", ReadsInto<Monster4200::Monster4200PassiveSkill::SkillInfo>},
    {"Monster4200Skill2", TeleportStrikesFault},
    {"Monster4200Skill3", ReadsInto<Monster4200::Monster4200Skill3::SkillInfo>},
    {"Monster4200Skill4", WavesFault},
    {"Monster4201Skill1", ReadsInto<Monster4201::Monster4201Skill1::SkillInfo>},
    {"Monster75001Skill1", ReadsInto<Monster75001::Monster75001Skill1::Info>},
    {"Monster2002IceShardSkill", ReadsInto<Monster75001::Monster75001Skill1::Info>},
    {"Monster75001Skill2", Character2::RainFault},
    {"Monster75002Skill1", DrainFault},
    {"Monster75003Skill2", ReadsInto<Monster75003::Monster75003Skill2::Info>},
    {"Monster75004Skill2", ReadsInto<Monster75004::Monster75004Skill2::Info>},
    {"Monster75005Skill2", ShadowSlashesFault},
    {"Monster75006Skill1", ReadsInto<Monster75006::Monster75006Skill1::Info>},
    {"Monster75006Skill2", ReadsInto<Monster75006::Monster75006Skill2::Info>},
    {"Monster75007Skill2", ReadsInto<Monster75007::Monster75007Skill2::Info>},
    {"Monster75009Skill1", NumberedAttackFault},
    {"Monster75009Skill2", CurvingShotsFault},
    {"Monster75011Skill2", ReadsInto<Monster75011::Monster75011Skill2::Info>},
    {"Monster10001Skill2", ReadsInto<Monster10001::Monster10001Skill2::SkillInfo>},
    {"Monster9100Skill3", ColumnEruptionsFault},
    {"Monster75012Skill2", RingFault},
    {"Monster9002Skill2", ReadsInto<Monster9002::Monster9002Skill2::Info>},
    {"Monster9010Skill1", ReadsInto<Monster9010::Monster9010Skill1::SkillInfo>},
};

}  // namespace

// Findings are appended, so those of earlier checks stay. A rule returns its first fault only,
// which means a record with two faults shows the second once the first is corrected. A class
// without a row adds nothing here.
void CheckSkillExtras(const std::vector<FighterSkillRecords>& model, const std::string& source,
                      std::vector<config::ContentFinding>& findings) {
    for (const auto& [node, records] : model) {
        for (std::size_t i = 0; i < records->SkillConfigs().size(); ++i) {
            const SkillConfig& skill = records->SkillConfigs()[i];
            for (const ExtrasOfClass& rule : kClassesWithExtras) {
                if (skill.skillClassName != rule.className) continue;
                std::optional<std::string> fault;
                try {
                    fault = rule.fault(skill);
                } catch (const std::exception& error) {
                    // A text that does not read ends up here, and the exception's message becomes
                    // the reason in the finding. Catching inside the loop lets the remaining
                    // records be checked as well.
                    fault = error.what();
                }
                if (!fault) continue;
                findings.push_back({source, fmt::format("node '{0}', skill {1} ('{2}'): the extras of skill class "
                                                        "'{3}' are refused: {4}",
                                                        node, i, skill.skillStatsId, skill.skillClassName, *fault)});
            }
        }
    }
}

// Call this on the thread that will cast, because the decodings are kept per thread. Room is
// limited to kKeptSkillExtras texts for a record type; a text beyond that is decoded again at its
// cast.
void ReadSkillExtrasAhead(const std::vector<SkillConfig>& skills) {
    for (const SkillConfig& skill : skills) {
        for (const ExtrasOfClass& rule : kClassesWithExtras) {
            if (skill.skillClassName != rule.className) continue;
            try {
                // A returned fault is dropped just like an exception, so an auraInterval of 0 does
                // not stop the load.
                static_cast<void>(rule.fault(skill));
            } catch (const std::exception&) {
                // Refused again, and reported, by the cast.
            }
        }
    }
}

void CheckRangedDensities(const std::vector<FighterSkillRecords>& model, const std::string& source,
                          std::vector<config::ContentFinding>& findings) {
    for (const auto& [node, records] : model) {
        for (std::size_t i = 0; i < records->SkillConfigs().size(); ++i) {
            const SkillConfig& skill = records->SkillConfigs()[i];
            for (const EventFrameConfig& frame : skill.eventFrameConfigs) {
                const RangerProjectileConfig* ranger = frame.actionFrameConfig.rangerProjectileConfig.get();
                // The null test comes first and guards the reads after it; a frame without a
                // ranger configuration has no densities to judge. Densities (1, 1) pass, (0, 5)
                // and (3, 0) are refused. Each refused frame adds its own finding.
                if (ranger == nullptr || (ranger->xAxisDensity >= 1 && ranger->yAxisDensity >= 1)) continue;
                findings.push_back({source, fmt::format("node '{0}', skill {1} ('{2}'): a shot frame has densities "
                                                        "({3}, {4}); both must be 1 or more",
                                                        node, i, skill.skillStatsId, ranger->xAxisDensity,
                                                        ranger->yAxisDensity)});
            }
        }
    }
}

void CheckSkillClassNames(const std::vector<FighterSkillRecords>& model, const std::string& source,
                          std::vector<config::ContentFinding>& findings) {
    for (const auto& [node, records] : model) {
        for (std::size_t i = 0; i < records->SkillConfigs().size(); ++i) {
            const SkillConfig& skill = records->SkillConfigs()[i];
            // The registry is asked for the full name, built by the factory's own function so that
            // both agree on its form. The finding quotes the short name, which is the text to look
            // for in the template.
            const std::string fullName = DefaultSkillFactory::ConstructSkillClassFullName(skill.skillClassName);
            if (SkillClassRegistry::Shipped().IsDeclared(fullName)) continue;
            findings.push_back({source, fmt::format("node '{0}', skill {1} ('{2}'): the skill class '{3}' is unknown",
                                                    node, i, skill.skillStatsId, skill.skillClassName)});
        }
    }
}

config::AssetCheck SkillExtrasAssetCheck() {
    // The outer function captures nothing and gets the store and the findings when it is called,
    // so the returned check holds no reference to anything local.
    return {"skill class extras", [](platform::engine::AssetStore& assets,
                                      std::vector<config::ContentFinding>& findings) {
                // The visitor holds assets and findings by reference, so it is valid only during
                // this call.
                VisitFighterSkillRecords(assets, *SkillRecordComponentRegistry(assets), findings,
                                         [&findings, &assets](const std::string& source, const std::string&,
                                                              const std::vector<FighterSkillRecords>& model) {
                                             // The order of the calls sets the order of the
                                             // findings for a template: an unknown class name is
                                             // listed ahead of faults in extras and densities.
                                             CheckSkillClassNames(model, source, findings);
                                             CheckSkillExtras(model, source, findings);
                                             Monster2000001::CheckMonster2000001Skills(model, source, assets,
                                                                                       findings);
                                             CheckRangedDensities(model, source, findings);
                                         });
            }};
}

}  // namespace skills
