/*
 * Logs one fixed line per request, ignoring the id, position and callback.
 */
#include "devtools/doubles/DoNothingMonsterSpawner.h"

#include "core/DLog.h"

namespace devtools {

void DoNothingMonsterSpawner::Spawn(const std::string&, float, float, OnSpawnSuccess) {
    core::DLog::Log("Default impl, just do log");
}

}  // namespace devtools
