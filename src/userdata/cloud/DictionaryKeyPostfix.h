#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "platform/json/Mapper.h"

namespace userdata::cloud {

// What the cloud copy appends to every key of a map keyed by text whose value
// type is listed below: the cloud's store reads an object keyed "0".."n-1"
// back as a list, so plain decimal ids would not survive.
inline constexpr std::string_view kDictionaryKeyPostfix = "_";

inline constexpr std::size_t kPostfixedMapValueTypeCount = 21;

// The value types whose maps carry the postfix, in the order they are tested.
// The type must match exactly: a subclass does not count.
const std::array<std::type_index, kPostfixedMapValueTypeCount>& PostfixedMapValueTypes();
bool IsPostfixedMapValueType(std::type_index type);

// The message of a map keyed by text whose value type is not listed.
std::string MissingLogicMessage(std::string_view valueTypeName, std::string_view field);

// The record walk that appends the postfix to the keys of listed maps, or
// removes their last character. Appending throws on a map of an unlisted
// value type (after logging why); removing only logs it and goes on.
class DictionaryKeyPostfixWalker final : public platform::json::MemberWalker {
public:
    enum class Direction { Append, Remove };

    explicit DictionaryKeyPostfixWalker(Direction direction) : direction_(direction) {}

    void TextKeyedMap(std::string_view field, const platform::json::MapValueType& valueType,
                      platform::json::MapKeys& keys) override;

private:
    Direction direction_;
};

// Every member of T's records (and of the records they hold, to any depth)
// declared as a map keyed by text of an unlisted value type, as
// "Record.field: dictionary<string,Type>". A cloud save of T fails on any of
// them, so the list must stay empty. Polymorphic members count every class
// registered for them, so the registrations must have run.
template <typename T>
std::vector<std::string> UnlistedTextKeyedMaps() {
    struct Finder final : platform::json::TypeWalker {
        bool EnterRecord(std::type_index type) override { return seen.insert(type).second; }
        void TextKeyedMap(std::string_view record, std::string_view field, const platform::json::MapValueType& valueType) override {
            if (!IsPostfixedMapValueType(valueType.type))
                found.push_back(std::string(record) + "." + std::string(field) + ": dictionary<string," + valueType.name + ">");
        }
        std::unordered_set<std::type_index> seen;
        std::vector<std::string> found;
    } finder;
    platform::json::DescribeMembers<T>(finder);
    return finder.found;
}

}  // namespace userdata::cloud
