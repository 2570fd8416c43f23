#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/enums/SkillEnums.h"
#include "platform/memory/ObjectList.h"
#include "platform/memory/RecycledBlocks.h"
#include "skills/assembly/records/RecordEnums.h"

namespace skills {

class BuffConfig;
class ModifierConfig;

// The rule kinds whose parameters a hit takes from the buff configuration
// in the rule's `configString`, with the buff class that text must decode
// to: (rule kind, buff class).
#define SKILLS_HIT_RULE_BUFF_KINDS(X)                 \
    X(MovementSpeed, MovementSpeedBuffConfig)         \
    X(Attack, AttackBuffConfig)                       \
    X(Def, DefBuffConfig)                             \
    X(Burn, BurnBuffConfig)                           \
    X(Cursed, CursedBuffConfig)                       \
    X(Freeze, FreezeBuffConfig)                       \
    X(Scream, ScreamBuffConfig)                       \
    X(ColdBurn, ColdBurnBuffConfig)                   \
    X(Shock, ShockBuffConfig)                         \
    X(Bleed, BleedBuffConfig)                         \
    X(BloodBond, BloodBoundBuffConfig)                \
    X(Silent, SilentBuffConfig)                       \
    X(DamageReduction, DamageReductionBuffConfig)     \
    X(Poison, PoisonBuffConfig)                       \
    X(Frost, FrostBuffConfig)                         \
    X(Devour, DevourBuffConfig)                       \
    X(Bubble, BubbleBuffConfig)                       \
    X(HP, HpBuffConfig)

// The rule kinds that play a camera effect when a hit lands: shake, slow
// motion and zoom (the effect's own type decides which).
bool IsHitCameraRuleKind(records::ModifierType kind);

// What a hit reads of one rule, decoded ahead: the buff configuration of a
// status-effect rule (of the class its kind needs), the damage type of a
// bleed, and why the rule cannot be used when it cannot.
struct DecodedHitRule {
    // Shared read-only by every skill built from the same rule; none for a
    // kind that keeps its parameters in the rule itself.
    std::shared_ptr<const BuffConfig> buff;
    config::DamageType bleedDamageType = config::DamageType::Physical;
    // Empty when the rule is usable.
    std::string fault;
};

// The decoded rules of one list of a skill's configuration, index for
// index. Status-effect rules (trigger OnHitTarget) have their buff decoded
// and checked; camera rules (any trigger) have their camera effect checked.
class DecodedHitRules {
public:
    // The rules' list is in a block an ended decoding left: every battle
    // decodes the lists its fighters' skills hit with.
    explicit DecodedHitRules(const std::vector<ModifierConfig>& rules);
    DecodedHitRules(const DecodedHitRules&) = delete;
    DecodedHitRules& operator=(const DecodedHitRules&) = delete;

    // One rule as a hit would read it.
    static DecodedHitRule Decode(const ModifierConfig& rule);

    std::size_t size() const { return rules.size(); }
    const DecodedHitRule& operator[](std::size_t index) const { return rules[index].decoded; }
    // True when the rule at the index can be used; otherwise its fault is
    // logged with the skill id, once per rule of the list.
    bool Usable(std::size_t index, std::string_view skillId);

private:
    struct Rule {
        DecodedHitRule decoded;
        // Whether the rule's fault was logged already.
        bool faultLogged = false;
    };
    platform::memory::ObjectList<Rule> rules;
};

// The decoded rule lists of one battle, by the list they decode. A list is
// decoded at its first request and shared by every later one while `owner`
// (whatever keeps the list alive: the skill configuration, a hitbox's shared
// list) lives; configuration never changes during a battle, and the next
// battle, with tables of its own, starts with none. Main thread only.
class DecodedHitRuleLists {
public:
    DecodedHitRuleLists();
    ~DecodedHitRuleLists();
    DecodedHitRuleLists(const DecodedHitRuleLists&) = delete;
    DecodedHitRuleLists& operator=(const DecodedHitRuleLists&) = delete;

    // The decoded rules of `rules`; a list without an owner is decoded for
    // this request alone. A decoding and its entry are in the memory of
    // ended ones (the last battle's).
    std::shared_ptr<DecodedHitRules> Of(const std::vector<ModifierConfig>& rules,
                                        const std::shared_ptr<const void>& owner);
    // The decoded rules of a list that Of has seen and whose owner still
    // lives; none for any other list.
    std::shared_ptr<DecodedHitRules> Known(const std::vector<ModifierConfig>& rules) const;

private:
    struct Entry {
        std::weak_ptr<const void> owner;
        std::shared_ptr<DecodedHitRules> decoded;
    };
    // An entry serves its list while the list's owner lives; a list grown
    // or shrunk since (only tests build lists by hand) is decoded again.
    static bool ServesList(const Entry& entry, const std::vector<ModifierConfig>& rules);

    // By the address of their list; an entry whose owner expired is stale
    // (its list is gone, and the address may serve another list).
    using Key = const std::vector<ModifierConfig>*;
    std::map<Key, Entry, std::less<Key>, platform::memory::RecyclingAllocator<std::pair<const Key, Entry>>> lists;
};

}  // namespace skills
