/*
 * Keeps a private copy of a JSON object and builds new account and hero objects from integers in
 * it. Each getter goes through At, so a missing key throws before the form of the value is looked
 * at. The two record constructors read their keys in order and let the first failure escape, so a
 * caller never receives a half-filled record.
 */
#include "userdata/cloud/CirrusRecords.h"

#include <fmt/format.h>

#include <limits>

#include "core/Errors.h"
#include "platform/json/Json.h"

namespace userdata::cloud {

using platform::json::Json;

// Refusing arrays, numbers and null here lets At look keys up without checking the form again.
CirrusDictionary::CirrusDictionary(const Json& data) : data_(std::make_unique<Json>(data)) {
    if (!data_->is_object()) throw core::ArgumentError(fmt::format("A cloud dictionary must be an object, not {0}", data_->type_name()));
}

CirrusDictionary::~CirrusDictionary() = default;

// Copies the whole tree, so pointers taken from one dictionary stay valid when the other is
// destroyed.
CirrusDictionary::CirrusDictionary(const CirrusDictionary& other) : data_(std::make_unique<Json>(*other.data_)) {}

const Json& CirrusDictionary::At(const std::string& key) const {
    const auto found = data_->find(key);
    if (found == data_->end()) throw core::ArgumentError(fmt::format("The given key '{0}' was not present in the dictionary", key));
    return *found;
}

int32_t CirrusDictionary::GetInt(const std::string& key) const {
    const Json& value = At(key);
    if (value.is_number_integer()) {
        // Read as 64 bits first so the range check sees the full number: 2147483648 throws
        // InvalidCastError instead of wrapping to a negative value.
        const auto number = value.get<int64_t>();
        if (number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(number);
    }
    throw core::InvalidCastError(fmt::format("The value of '{0}' is not a 32-bit integer", key));
}

const Json* CirrusDictionary::GetDict(const std::string& key) const {
    const Json& value = At(key);
    // Null means the key is present with another form. The pointer leads into this dictionary's
    // own tree and must not outlive it.
    return value.is_object() ? &value : nullptr;
}

const Json* CirrusDictionary::GetList(const std::string& key) const {
    const Json& value = At(key);
    return value.is_array() ? &value : nullptr;
}

CirrusUserData::CirrusUserData(const CirrusDictionary& dictionary) : ud(std::make_unique<UserData>()) {
    ud->currentSelectCharacter = dictionary.GetInt("currentSelectCharacter");
    ud->skillPointPurchased = dictionary.GetInt("skillPointPurchased");
}

CirrusMainCharacterData::CirrusMainCharacterData(const CirrusDictionary& dictionary) : mcd(std::make_unique<MainCharacterData>()) {
    mcd->groupId = dictionary.GetInt("groupId");
    mcd->subId = dictionary.GetInt("subId");
    mcd->id = dictionary.GetInt("id");
}

}  // namespace userdata::cloud
