/*
 * Checks the skill records of hero 3's classes when content is checked, and reports faults as
 * findings instead of failing. A table pairs a skill class name with a rule; each record whose
 * class name matches is run through its rule, which either returns a fault text or throws. Both
 * end up as a finding that names the node, the skill's index and its stats id. Records of classes
 * outside the table are passed over.
 */
#include "skills/heroes/Character3/Character3RecordCheck.h"

#include <exception>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "platform/engine/resources/AssetStore.h"
#include "skills/assembly/records/ActionFrameConfig.h"
#include "skills/assembly/records/DamageConfigs.h"
#include "skills/engine/events/EventType.h"
#include "skills/assembly/records/RecordEnums.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/heroes/Character3/Character3Skill2.h"
#include "skills/heroes/Character3/Character3Skill4.h"
#include "skills/heroes/Character3/Character3Skill5.h"
#include "skills/heroes/Character3/Character3Skill6.h"
#include "skills/heroes/Character3/Character3Skill7.h"
#include "skills/heroes/Character3/Character3Skill8.h"
#include "skills/heroes/Character3/Character3SkillDash.h"
#include "skills/heroes/Character32/Character32Skill1.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Character3 {
namespace {

using Hero3Rule = std::optional<std::string> (*)(const SkillConfig& skill);

// The decoded value is thrown away: the decoding itself is the test. A refusal comes out as an
// exception, which CheckCharacter3Records turns into a finding, so this never returns a text of
// its own.
template <class Info>
std::optional<std::string> Hero3ExtrasRead(const SkillConfig& skill) {
    DecodeSkillExtras<Info>(skill.extras);
    return std::nullopt;
}

// The shots one damage frame makes in a cast: one per wave for the kinds
// that fire in waves, else one; a melee frame makes none.
int32_t ShotsOfFrame(const EventFrameConfig& frame) {
    const ActionFrameConfig& action = frame.actionFrameConfig;
    const auto type = action.ActionTypeValue();
    if (type == ActionType::CastMeleeProjectile || type == ActionType::CastMeleeSphereProjectile) return 0;
    const bool waves = type == ActionType::CastFallingProjectile || type == ActionType::CastRangerProjectileCrossingMap ||
                       type == ActionType::CastRangerProjectileTowardTarget2;
    // A wave kind without a ranged projectile config counts as one shot, like the kinds that do
    // not fire in waves.
    return waves && action.rangerProjectileConfig ? action.rangerProjectileConfig->waveCount : 1;
}

// Compares all shots of a cast with the cells of the grid. With 9 cells, two frames of 6 and 4
// shots make 10 and are a fault, while 9 shots still pass. Extras that cannot be decoded throw
// before anything is counted.
std::optional<std::string> GridShotsFault(const SkillConfig& skill) {
    const auto info = DecodeSkillExtras<Character3Skill5::Character3Skill5Info>(skill.extras);
    const auto cells = static_cast<int32_t>(info.gridsInfo.Cells().size());
    int32_t shots = 0;
    for (const EventFrameConfig* frame : skill.FindAllEventFrameConfigsOf(static_cast<int32_t>(EventType::Damage))) {
        shots += ShotsOfFrame(*frame);
    }
    if (shots <= cells) return std::nullopt;
    return fmt::format("it makes {0} shots in a cast and its grid has {1} cells", shots, cells);
}

std::optional<std::string> OrbsFault(const SkillConfig& skill) {
    // Called only for what it may throw; the direction it returns is not used.
    DecodeSkillExtras<Character3Skill7::Info>(skill.extras).ShowLaunchingDirection();
    return std::nullopt;
}

struct Hero3Class {
    std::string_view className;
    Hero3Rule fault;
};

// Names are compared exactly with the record's class name, and each appears once, so a record
// meets at most one rule. A skill class added to the hero is checked only once it has a row here.
constexpr Hero3Class kHero3Classes[] = {
    {"Character3SkillDash", Hero3ExtrasRead<Character3SkillDash::Character3SkillDashInfo>},
    {"Character3Skill2", Hero3ExtrasRead<Character3Skill2::Character3Skill2Info>},
    {"Character3Skill4", Hero3ExtrasRead<Character3Skill4::Character3Skill4Info>},
    {"Character3Skill5", GridShotsFault},
    {"Character3Skill6", Hero3ExtrasRead<Character3Skill6::Character3Skill6Info>},
    {"Character3Skill7", OrbsFault},
    {"Character3Skill8", Hero3ExtrasRead<Character3Skill8::Info>},
    {"Character32Skill1", Hero3ExtrasRead<Character32::Character32Skill1::Info>},
};

}  // namespace

void CheckCharacter3Records(const std::vector<FighterSkillRecords>& model, const std::string& source,
                            std::vector<config::ContentFinding>& findings) {
    for (const auto& [node, records] : model) {
        for (std::size_t i = 0; i < records->SkillConfigs().size(); ++i) {
            const SkillConfig& skill = records->SkillConfigs()[i];
            for (const Hero3Class& rule : kHero3Classes) {
                if (skill.skillClassName != rule.className) continue;
                std::optional<std::string> fault;
                // The try block surrounds a single rule, so a refused record becomes one finding
                // and the records after it are still checked.
                try {
                    fault = rule.fault(skill);
                } catch (const std::exception& error) {
                    fault = fmt::format("its extras are refused: {0}", error.what());
                }
                if (!fault) continue;
                // The index counts from 0 within the node's own list of skills.
                findings.push_back(
                    {source, fmt::format("node '{0}', skill {1} ('{2}'): {3}", node, i, skill.skillStatsId, *fault)});
            }
        }
    }
}

config::AssetCheck Character3RecordAssetCheck() {
    return {"hero 3 skill records", [](platform::engine::AssetStore& assets,
                                       std::vector<config::ContentFinding>& findings) {
                // The visit gets the same findings list as the rules, so whatever either adds ends
                // up in one report.
                VisitFighterSkillRecords(assets, *SkillRecordComponentRegistry(assets), findings,
                                         [&findings](const std::string& source, const std::string&,
                                                     const std::vector<FighterSkillRecords>& model) {
                                             CheckCharacter3Records(model, source, findings);
                                         });
            }};
}

}  // namespace skills::Character3
