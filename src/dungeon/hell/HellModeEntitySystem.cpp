/*
 * Forwards the battle loop's ticks to the shared hell-mode logic, which counts calls, so the tick
 * length goes unused.
 */
#include "dungeon/hell/HellModeEntitySystem.h"

#include <utility>

#include "core/NotNullReference.h"
#include "dungeon/hell/HellModeLogic.h"

namespace dungeon {

HellModeEntitySystem::HellModeEntitySystem(std::shared_ptr<HellModeLogic> hellModeLogic)
    : hellModeLogic(std::move(hellModeLogic)) {
    core::NotNullReference::Check(this->hellModeLogic, "HellModeLogic");
}

void HellModeEntitySystem::Process(float) { hellModeLogic->Update(); }

}  // namespace dungeon
