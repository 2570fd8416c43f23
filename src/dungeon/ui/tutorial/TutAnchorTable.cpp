/*
 * Keeps one weak handle per anchor kind in a single array shared by the whole program, indexed by
 * the kind's number.
 */
#include "dungeon/ui/tutorial/TutAnchorTable.h"

#include <array>
#include <cstddef>
#include <utility>

namespace dungeon {

namespace {

std::array<platform::engine::ObjectHandle, kTutAnchorObjectCount>& RegisteredAnchors() {
    // Built on first use, so registration does not depend on the order in which other statics are
    // initialised.
    static std::array<platform::engine::ObjectHandle, kTutAnchorObjectCount> anchors;
    return anchors;
}

bool IsTableKind(TutAnchorObject key) {
    const auto index = static_cast<int32_t>(key);
    // Accepts 1 to 36, which keeps NONE and out-of-range casts from indexing the array.
    return index > 0 && index < kTutAnchorObjectCount;
}

}  // namespace

void TutAnchorTable::Set(TutAnchorObject key, platform::engine::ObjectHandle obj) {
    if (!IsTableKind(key)) return;
    RegisteredAnchors()[static_cast<std::size_t>(key)] = std::move(obj);
}

platform::engine::SceneObject* TutAnchorTable::Get(TutAnchorObject key) {
    if (!IsTableKind(key)) return nullptr;
    return RegisteredAnchors()[static_cast<std::size_t>(key)].Get();
}

}  // namespace dungeon
