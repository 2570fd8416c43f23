/*
 * Turns the modifier rules of a skill into a form a hit can read without parsing, and caches the
 * results per rule list. Decode sorts a rule by kind: camera rules are only checked, on-hit
 * status-effect rules also yield their typed buff, and the rest pass through empty. Problems found
 * in a rule's configuration are stored as fault text, which Usable logs when the rule is first
 * asked for. DecodedHitRuleLists keys the decodings by list address and uses a weak reference to
 * the list's owner to tell a live entry from a stale one.
 */
#include "skills/kinds/DecodedHitRules.h"

#include <fmt/format.h>

#include <exception>
#include <map>
#include <typeinfo>

#include "core/DLog.h"
#include "helpers/EnumNames.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/records/ModifierConfig.h"
#include "skills/assembly/records/buffs/AfflictionBuffConfigs.h"
#include "skills/assembly/records/buffs/BuffConfig.h"
#include "skills/assembly/records/buffs/StatBuffConfigs.h"
#include "skills/assembly/records/buffs/SupportBuffConfigs.h"
#include "skills/assembly/records/camera/CameraFxConfig.h"

namespace skills {
namespace {

std::string RuleKindName(const ModifierConfig& rule) {
    return helpers::EnumToString(rule.ModifierTypeValue());
}

// The rule's buff as its record's load decoded it; a rule built by hand
// (never loaded) has its text decoded here.
template <class Needed>
void DecodeRuleBuff(const ModifierConfig& rule, DecodedHitRule& decoded) {
    std::shared_ptr<const BuffConfig> buff = rule.buffConfig;
    if (!buff) {
        try {
            buff = rule.GetConfigObject();
        } catch (const std::exception& error) {
            decoded.fault = fmt::format("configString does not decode: {0}", error.what());
            return;
        }
    }
    if (!buff) {
        decoded.fault = fmt::format("a {0} rule without a buff configuration in configString", RuleKindName(rule));
        return;
    }
    // Needed is the class paired with the rule kind in SKILLS_HIT_RULE_BUFF_KINDS. A Burn rule
    // whose text decodes to a FreezeBuffConfig, for example, stops here.
    if (dynamic_cast<const Needed*>(buff.get()) == nullptr) {
        decoded.fault = fmt::format("a {0} rule needs a {1} in configString, not one of type '{2}'", RuleKindName(rule),
                                    Needed::JsonFields().Name(), buff->type.value_or(""));
        return;
    }
    if constexpr (std::is_same_v<Needed, BleedBuffConfig>) {
        const auto& bleed = static_cast<const BleedBuffConfig&>(*buff);
        const auto damageType = helpers::EnumValueOf<config::DamageType>(bleed.damageType.value_or(""));
        if (!damageType) {
            decoded.fault = fmt::format("bleed damage type '{0}' is no DamageType", bleed.damageType.value_or(""));
            return;
        }
        decoded.bleedDamageType = *damageType;
    }
    // Set last, so a rule with a fault has no buff.
    decoded.buff = std::move(buff);
}

// The camera effects a hit plays: shake, slow motion and zoom, each stored
// as its own class.
std::string CameraRuleFault(const ModifierConfig& rule) {
    const CameraFxConfig* camera = rule.cameraFxConfig.get();
    if (camera == nullptr) return "a camera rule without a camera effect in cameraFxConfigString";
    try {
        const CameraFxType type = camera->CameraFxTypeValue();
        const std::type_info* needed = nullptr;
        switch (type) {
            case CameraFxType::Shake: needed = &typeid(CameraShakeConfig); break;
            case CameraFxType::SlowMotion: needed = &typeid(CameraSlowMotionConfig); break;
            case CameraFxType::ZoomToTarget:
                needed = &typeid(CameraZoomToTargetConfig);
                // The target type is read only so that an exception from it becomes the fault now;
                // its value is dropped. The class is compared first because the static_cast is
                // valid only for an object of that class.
                if (typeid(*camera) == *needed) static_cast<void>(static_cast<const CameraZoomToTargetConfig&>(*camera).TargetTypeValue());
                break;
            default: return "Cannot play camera fx of type " + helpers::EnumToString(type);
        }
        // The exact class is demanded; unlike the dynamic_cast used for buffs, this rejects a
        // derived class too.
        if (typeid(*camera) != *needed) {
            return fmt::format("the camera effect of type {0} is stored as another class", helpers::EnumToString(type));
        }
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

}  // namespace

bool IsHitCameraRuleKind(records::ModifierType kind) {
    return kind == records::ModifierType::CameraFxShake || kind == records::ModifierType::CameraFxSlowMotion ||
           kind == records::ModifierType::CameraFxZoomToTarget;
}

DecodedHitRules::DecodedHitRules(const std::vector<ModifierConfig>& ruleList) {
    rules.reserve(ruleList.size());
    for (const ModifierConfig& rule : ruleList) rules.push_back(Rule{Decode(rule), false});
}

DecodedHitRule DecodedHitRules::Decode(const ModifierConfig& rule) {
    DecodedHitRule decoded;
    if (IsHitCameraRuleKind(rule.ModifierTypeValue())) {
        decoded.fault = CameraRuleFault(rule);
        return decoded;
    }
    // Camera rules have returned by now, so the trigger matters only to the others. With another
    // trigger the result has neither buff nor fault, and Usable returns true for it.
    if (rule.TriggerTypeValue() != TriggerType::OnHitTarget) return decoded;
    switch (rule.ModifierTypeValue()) {
#define SKILLS_DECODE_HIT_RULE_BUFF(kind, Class) \
    case records::ModifierType::kind: DecodeRuleBuff<Class>(rule, decoded); break;
        SKILLS_HIT_RULE_BUFF_KINDS(SKILLS_DECODE_HIT_RULE_BUFF)
#undef SKILLS_DECODE_HIT_RULE_BUFF
        default: break;
    }
    return decoded;
}

// A decoding can be shared by several skills, so the one log line carries the id of whichever asks
// first. The index is not range-checked.
bool DecodedHitRules::Usable(std::size_t index, std::string_view skillId) {
    Rule& rule = rules[index];
    if (rule.decoded.fault.empty()) return true;
    if (!rule.faultLogged) {
        rule.faultLogged = true;
        core::DLog::LogError(
            fmt::format("Skill '{0}': modifier rule {1} is skipped: {2}", skillId, index, rule.decoded.fault));
    }
    return false;
}

DecodedHitRuleLists::DecodedHitRuleLists() = default;
DecodedHitRuleLists::~DecodedHitRuleLists() = default;

// Only the size is compared: a list decoded with 3 rules and now holding 4 fails here, and Of
// decodes it afresh.
bool DecodedHitRuleLists::ServesList(const Entry& entry, const std::vector<ModifierConfig>& rules) {
    return !entry.owner.expired() && entry.decoded->size() == rules.size();
}

std::shared_ptr<DecodedHitRules> DecodedHitRuleLists::Of(const std::vector<ModifierConfig>& rules,
                                                         const std::shared_ptr<const void>& owner) {
    // Without an owner nothing would tell when the address goes out of use, so the result is not
    // cached.
    if (!owner) return platform::memory::MakeRecycled<DecodedHitRules>(rules);
    const auto found = lists.find(&rules);
    if (found != lists.end() && ServesList(found->second, rules)) return found->second.decoded;
    std::erase_if(lists, [](const auto& entry) { return entry.second.owner.expired(); });
    auto decoded = platform::memory::MakeRecycled<DecodedHitRules>(rules);
    // The assignment also replaces an entry whose owner lives but whose size no longer fits;
    // holders of the old decoding keep it through their shared pointer.
    lists[&rules] = {owner, decoded};
    return decoded;
}

std::shared_ptr<DecodedHitRules> DecodedHitRuleLists::Known(const std::vector<ModifierConfig>& rules) const {
    const auto found = lists.find(&rules);
    return found != lists.end() && ServesList(found->second, rules) ? found->second.decoded : nullptr;
}

}  // namespace skills
