#pragma once

// Every signal of the battle scene, and the application's tower signals that
// live with them.
#include "dungeon/signals/ArcaneFormSignals.h"
#include "dungeon/signals/ArenaSignals.h"
#include "dungeon/signals/ControlSignals.h"
#include "dungeon/signals/CorpseSignals.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/RaidAndChallengeSignals.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/signals/TowerSignals.h"
#include "dungeon/signals/WinSignals.h"
