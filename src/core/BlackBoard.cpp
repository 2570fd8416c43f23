/*
 * Stamps each state of a board with a fresh version and runs a name's triggers under the lock its
 * callers hold.
 */
#include "core/BlackBoard.h"

#include <fmt/format.h>

#include "core/Errors.h"
#include "platform/inject/TypeName.h"

namespace core {

// One counter serves all boards, and its first number is 1, so the 0 a new KeptEntry starts with
// matches no board.
std::uint64_t BlackBoard::NextVersion() noexcept {
    static std::atomic<std::uint64_t> versions{0};
    return versions.fetch_add(1, std::memory_order_relaxed) + 1;
}

void BlackBoard::ClearEntry() {
    std::lock_guard lock(mutex_);
    entries_.clear();
    triggers_.clear();
    Renew();
}

BlackBoard::Triggers& BlackBoard::TriggersOf(std::string_view name) {
    auto found = triggers_.find(name);
    if (found == triggers_.end()) found = triggers_.emplace(std::string(name), std::make_shared<Triggers>()).first;
    return *found->second;
}

void BlackBoard::FireTriggers(std::string_view name) {
    const auto found = triggers_.find(name);
    if (found == triggers_.end()) return;
    // A trigger may clear the board from this thread, as the mutex is recursive; found then
    // dangles, but this copy still owns the list.
    const std::shared_ptr<Triggers> triggers = found->second;
    triggers->Raise();
}

void BlackBoard::ThrowWrongType(std::string_view name, const std::type_info& asked, const std::type_info& held) {
    throw InvalidCastError(fmt::format("Entry '{0}' of the blackboard holds a '{1}', not a '{2}'", name,
                                       platform::inject::TypeName(held), platform::inject::TypeName(asked)));
}

}  // namespace core
