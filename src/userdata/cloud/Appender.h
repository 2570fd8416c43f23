#pragma once

#include "platform/json/Mapper.h"
#include "userdata/cloud/DictionaryKeyPostfix.h"

namespace userdata::cloud {

// Appends the postfix to the keys of the listed maps of a record going to the
// cloud; see DictionaryKeyPostfix.h. Made per use.
class Appender {
public:
    // Walks the record (an account, a hero, any saved record) in place; null
    // does nothing. Throws, after logging why, on a map keyed by text of an
    // unlisted value type, which ends the walk.
    template <platform::json::Record T>
    void AppendPostfixToDictionaryKeys(T* obj) const {
        if (obj == nullptr) return;
        DictionaryKeyPostfixWalker walker(DictionaryKeyPostfixWalker::Direction::Append);
        platform::json::WalkMembers(*obj, walker);
    }
};

}  // namespace userdata::cloud
