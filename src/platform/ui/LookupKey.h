#pragma once

#include <cstdint>

namespace platform::ui {

// What components looked up on one object were found on: the object, by its
// id (no other object ever has it), and its scene's set of components, by
// the scene's ComponentSetVersion. While both are the same, GetComponent on
// that object finds the same components (a component joins a scene only by
// moving the set, and leaves it only with its freed object), so the lookups
// kept with a key need doing again only when Renew says so.
class LookupKey {
public:
    // Takes up the key of what is looked up now; true when it is another than
    // the one held (always the first time: no object and no set is numbered 0).
    bool Renew(std::uint64_t objectId, std::uint64_t componentSet) {
        if (objectId == objectId_ && componentSet == componentSet_) return false;
        objectId_ = objectId;
        componentSet_ = componentSet;
        return true;
    }

private:
    std::uint64_t objectId_ = 0;
    std::uint64_t componentSet_ = 0;
};

}  // namespace platform::ui
