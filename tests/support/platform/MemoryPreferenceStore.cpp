/*
 * Counts a flush only when something changed since the last one.
 */
#include "support/platform/MemoryPreferenceStore.h"

namespace test_support {

void MemoryPreferenceStore::Flush() {
    if (!dirty_) return;
    dirty_ = false;
    ++savedFlushes_;
}

}  // namespace test_support
