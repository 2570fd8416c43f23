/*
 * Reduces an event's parameters to an ordered list of keys and kind letters, so that a test can
 * compare the shape of an event without its values. KeysOf does this both for parameters recorded
 * by ProgressionRig and for an event bag not yet sent. The constants are the expected leading
 * keys, and operator+ appends the keys of a particular event to them.
 */
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "services/analytics/EventData.h"
#include "support/services/ProgressionRig.h"

namespace test_support {

// A key and the kind its value goes out as: 'i' whole, 'r' real, 't' text.
using Keys = std::vector<std::pair<std::string, char>>;

// Value has three alternatives, so whatever is neither whole nor real is text.
inline char KindOf(const ProgressionRig::Value& value) {
    if (std::holds_alternative<int64_t>(value)) return 'i';
    if (std::holds_alternative<double>(value)) return 'r';
    return 't';
}

inline Keys KeysOf(const ProgressionRig::Params& params) {
    Keys keys;
    for (const auto& [key, value] : params) keys.emplace_back(key, KindOf(value));
    return keys;
}

// The bag's values have more number types than the recorded ones; all the widths tested here fold
// into 'i' or 'r', and any other alternative counts as 't'.
inline Keys KeysOf(const services::CustomEventData& bag) {
    Keys keys;
    bag.ForEach([&](const std::string& key, const services::EventValue& value) {
        const bool whole = std::holds_alternative<int32_t>(value) || std::holds_alternative<int64_t>(value) ||
                           std::holds_alternative<uint64_t>(value);
        const bool real = std::holds_alternative<float>(value) || std::holds_alternative<double>(value);
        keys.emplace_back(key, whole ? 'i' : real ? 'r' : 't');
    });
    return keys;
}

// The left side is taken by value and extended, so a shared head is not changed; repeated keys are
// kept. Keys is an alias of a standard type, so code outside this namespace must bring the
// operator in by a using declaration or directive.
inline Keys operator+(Keys head, const Keys& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The core-loop heads: the first generation's, and the second's without
// the balances, with them and with the worn equipment.
inline const Keys kFirstHead{{"heroName", 't'},    {"level", 't'},          {"highestNodeId", 't'},
                             {"nodeValue", 't'},   {"currentGold", 'i'},    {"currentCrystal", 'i'},
                             {"playingTime", 'r'}};
// Kinds differ from kFirstHead as well as names: the level is whole here but text there, and the
// playing time is whole here but real there.
inline const Keys kHeadWithoutCurrency{
    {"hero_name", 't'}, {"level", 'i'}, {"highest_node", 't'}, {"node", 't'}, {"playing_time", 'i'}};
// Must stay below kHeadWithoutCurrency, whose value it copies at start-up: 5 keys and 2 more make
// 7.
inline const Keys kHead = kHeadWithoutCurrency + Keys{{"current_gold", 'i'}, {"current_crystal", 'i'}};
// The 7 keys of kHead and 5 for equipment make 12, in that order.
inline const Keys kHeadWithEquipment =
    kHead + Keys{{"weapon", 't'}, {"armor", 't'}, {"accessory", 't'}, {"costume", 't'}, {"ancient", 't'}};

}  // namespace test_support
