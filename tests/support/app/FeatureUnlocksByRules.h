#pragma once

#include "app/standins/StandInFeatureUnlocks.h"

namespace test_support {

// The battle's feature unlocks the game binds until their owner lands: the
// game's feature-unlock rules, the raid's mark, and the tower's check handed
// to the tower. The tower's tests ask the tower through them as a win does.
using FeatureUnlocksByRules = app::StandInFeatureUnlocks;

}  // namespace test_support
