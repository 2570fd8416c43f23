/*
 * Checks skill records for hit rules that could not work in battle and reports them as content
 * findings. CheckHitRules goes over the model twice: first to count the fighter's active skills,
 * then to pass each skill's own rules and the hitbox rules of its event frames to a
 * HitRuleChecker, which needs that count to judge cast-skill orders. HitRuleAssetCheck wraps this
 * as a named check that visits the records of the asset store.
 */
#include "skills/kinds/HitRuleCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "skills/assembly/records/ActionFrameConfig.h"
#include "skills/assembly/records/ModifierConfig.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/assembly/records/SkillRecordCheck.h"
#include "skills/kinds/DecodedHitRules.h"

namespace skills {
namespace {

// Skill numbers of the active skills, which cast-skill orders 1 to 99
// address in number order; orders from 100 on address the ancient relics.
constexpr int32_t kFirstActiveSkillNumber = 1001;
constexpr int32_t kLastActiveSkillNumber = 1999;
constexpr int32_t kFirstAncientSkillOrder = 100;

// Tells an active skill by the number after the last underscore of its stats id. An id ending in
// "_1001" counts; one ending in "_2000" is out of range, and one without an underscore has no
// number to read.
bool IsActiveSkillRecord(const SkillConfig& skill) {
    const auto separator = skill.skillStatsId.rfind('_');
    if (separator == std::string::npos) return false;
    int32_t number = 0;
    const char* begin = skill.skillStatsId.data() + separator + 1;
    const char* end = skill.skillStatsId.data() + skill.skillStatsId.size();
    const auto [at, error] = std::from_chars(begin, end, number);
    // The number must fill the whole rest of the id: "_1001a" leaves at short of end, and a bare
    // trailing "_" makes from_chars return an error, so neither counts.
    return error == std::errc() && at == end && number >= kFirstActiveSkillNumber && number <= kLastActiveSkillNumber;
}

// Holds references to the source name and the findings list, so both must outlive the checker. It
// keeps no state from one rule to the next; the skill count is fixed when it is made.
class HitRuleChecker {
public:
    HitRuleChecker(const std::string& source, std::vector<config::ContentFinding>& findings, int32_t activeSkillCount)
        : source(source), findings(findings), activeSkillCount(activeSkillCount) {}

    // Decodes each rule and reports the fault text the decoder gives; an empty fault means there
    // is nothing to report. The cast-skill test runs besides the decoding, so one rule can yield
    // two findings. The index in the field name is the rule's place in its list.
    void CheckRules(const std::vector<ModifierConfig>& rules, const std::string& where) {
        for (std::size_t k = 0; k < rules.size(); ++k) {
            const ModifierConfig& rule = rules[k];
            const std::string field = fmt::format("{0}[{1}]", where, k);
            const DecodedHitRule decoded = DecodedHitRules::Decode(rule);
            if (!decoded.fault.empty()) Add(field, decoded.fault);
            if (rule.ModifierTypeValue() == records::ModifierType::CastSkill) CheckCastSkillOrder(rule, field);
        }
    }

    // A hitbox hands its on-hit rules to the targets it hits only when its
    // frame triggers on hit; without that they never apply.
    void CheckHitboxRules(const ActionFrameConfig& frame, const std::string& where) {
        // The rules themselves are checked whatever the frame's trigger flag says; the flag
        // matters only to the on-hit test further down.
        const std::vector<ModifierConfig>& rules = frame.hitboxModifiersConfig.modifierConfigs;
        CheckRules(rules, where + ".hitboxModifiersConfig.modifierConfigs");
        if (frame.shouldTriggerOnHitTarget) return;
        const bool hasOnHitRule = std::any_of(rules.begin(), rules.end(), [](const ModifierConfig& rule) {
            return rule.TriggerTypeValue() == TriggerType::OnHitTarget;
        });
        // One finding for the frame, however many of its rules are on-hit rules.
        if (hasOnHitRule) {
            Add(where, "its hitbox's on-hit rules never apply: shouldTriggerOnHitTarget is false");
        }
    }

private:
    // The configuration pointer must be tested before the order is read through it. With 3 active
    // skills, orders 1 to 3 pass, 0 and 4 are reported, and 100 is left alone as a relic order.
    void CheckCastSkillOrder(const ModifierConfig& rule, const std::string& field) {
        if (!rule.castSkillConfig) {
            Add(field, "a cast-skill rule without castSkillConfigString");
            return;
        }
        const int32_t order = rule.castSkillConfig->skillOrder;
        // Relic orders are not compared with any count here, so this return has to come before the
        // range test, which would report them all.
        if (order >= kFirstAncientSkillOrder) return;
        if (order < 1 || order > activeSkillCount) {
            Add(field, fmt::format("cast-skill order {0} names no active skill slot (the fighter has {1})", order,
                                   activeSkillCount));
        }
    }

    void Add(const std::string& field, const std::string& message) {
        findings.push_back({source, fmt::format("{0}: {1}", field, message)});
    }

    const std::string& source;
    std::vector<config::ContentFinding>& findings;
    int32_t activeSkillCount;
};

}  // namespace

void CheckHitRules(const std::vector<FighterSkillRecords>& model, const std::string& source,
                   std::vector<config::ContentFinding>& findings) {
    // The count covers all nodes of the model and must be complete before the first rule is
    // checked: a rule on an early node may address a skill on a later one. Two nodes with 2 and 1
    // active skills give 3 for both.
    int32_t activeSkillCount = 0;
    for (const auto& [node, records] : model) {
        for (const SkillConfig& skill : records->SkillConfigs()) activeSkillCount += IsActiveSkillRecord(skill) ? 1 : 0;
    }
    HitRuleChecker checker(source, findings, activeSkillCount);
    for (const auto& [node, records] : model) {
        for (std::size_t i = 0; i < records->SkillConfigs().size(); ++i) {
            const SkillConfig& skill = records->SkillConfigs()[i];
            // The prefix shared by the findings of this skill; the index tells apart rows that
            // have the same stats id.
            const std::string row = fmt::format("node '{0}', skill {1} ('{2}')", node, i, skill.skillStatsId);
            checker.CheckRules(skill.modifierConfigs, row + ", modifierConfigs");
            for (std::size_t j = 0; j < skill.eventFrameConfigs.size(); ++j) {
                checker.CheckHitboxRules(skill.eventFrameConfigs[j].actionFrameConfig,
                                         fmt::format("{0}, eventFrameConfigs[{1}].actionFrameConfig", row, j));
            }
        }
    }
}

config::AssetCheck HitRuleAssetCheck() {
    // The findings list is captured by reference by the inner callback, which hands it on for each
    // model visited, so findings of different templates gather in one list.
    return {"skill hit rules", [](platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings) {
                VisitFighterSkillRecords(assets, *SkillRecordComponentRegistry(assets), findings,
                                         [&findings](const std::string& source, const std::string&,
                                                     const std::vector<FighterSkillRecords>& model) {
                                             CheckHitRules(model, source, findings);
                                         });
            }};
}

}  // namespace skills
