#pragma once

#include <string>

#include "platform/json/MemberWalk.h"
#include "platform/json/OrderedMap.h"

namespace userdata::cloud {

class ObjectToDictionaryHelper {
public:
    // Takes map[fromKey] (a missing key is an error), removes fromKey, then
    // stores the value under toKey, replacing any entry stored there.
    static void RenameKey(platform::json::MapKeys& map, const std::string& fromKey, const std::string& toKey) {
        map.RenameKey(fromKey, toKey);
    }
    template <typename V>
    static void RenameKey(platform::json::OrderedMap<V>& map, const std::string& fromKey, const std::string& toKey) {
        platform::json::OrderedMapKeys<V> keys(map);
        RenameKey(keys, fromKey, toKey);
    }
};

}  // namespace userdata::cloud
