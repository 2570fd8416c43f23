/*
 * Wraps a step's Run so that a standard exception is reported to the scene loader and still
 * reaches the caller.
 */
#include "dungeon/setup/DungeonSetupCommand.h"

#include <fmt/format.h>

#include <exception>

#include "core/Errors.h"
#include "dungeon/ports/SceneLoader.h"

namespace dungeon {

void DungeonSetupCommand::Execute() {
    try {
        Run();
    } catch (const std::exception& error) {
        LeaveWithError(error.what());
        // Rethrown as it was, so that the sequence learns of the failure and ends.
        throw;
    }
}

void DungeonSetupCommand::LeaveWithError(const std::string& what) {
    if (sceneLoader_) sceneLoader_->LeaveWithError(fmt::format("The battle could not be set up: {0}", what));
}

void ThrowServiceIsNull(std::string_view name) { throw core::NullReferenceError(fmt::format("{0} is null", name)); }

}  // namespace dungeon
