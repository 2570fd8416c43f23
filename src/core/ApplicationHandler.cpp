/*
 * Keeps the one live handler in a pointer that construction sets and destruction clears.
 */
#include "core/ApplicationHandler.h"

#include "core/Errors.h"

namespace core {
namespace {

ApplicationHandler* live = nullptr;

}  // namespace

ApplicationHandler::ApplicationHandler() {
    // Throwing before the assignment leaves the first handler in place.
    if (live) throw InvalidOperationError("An ApplicationHandler already exists");
    live = this;
}

ApplicationHandler::~ApplicationHandler() {
    if (live == this) live = nullptr;
}

ApplicationHandler* ApplicationHandler::instance() noexcept { return live; }

}  // namespace core
