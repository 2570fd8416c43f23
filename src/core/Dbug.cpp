/*
 * Holds the developer log's switch, atomic so that threads may flip it while others log.
 */
#include "core/Dbug.h"

#include <atomic>

namespace core {
namespace {

#ifdef NDEBUG
std::atomic<bool> debugLogEnabled{false};
#else
std::atomic<bool> debugLogEnabled{true};
#endif

}  // namespace

bool Dbug::IsEnabled() noexcept { return debugLogEnabled; }
void Dbug::SetEnabled(bool on) noexcept { debugLogEnabled = on; }

}  // namespace core
