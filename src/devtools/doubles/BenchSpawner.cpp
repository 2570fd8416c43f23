/*
 * Writes the requested id and coordinates to the log; the spawn source and callback go unused.
 */
#include "devtools/doubles/BenchSpawner.h"

#include <fmt/format.h>

#include "core/DLog.h"

namespace devtools {

void BenchSpawner::SpawnMonster(const std::string& id, float x, float y, skills::SpawnSource, OnSpawnSuccess) {
    core::DLog::Log(fmt::format("Spawn {} at ({}, {})", id, x, y));
}

}  // namespace devtools
