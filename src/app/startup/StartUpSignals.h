#pragma once

#include "features/shell/ShellNotBuilt.h"

// The start-up chains' signals, where the application context binds them.
namespace app {

using features::FinishCheckConfigSignal;
using features::FinishLoadTitleSceneSignal;
using features::FinishPrepareToLoginSignal;
using features::LoadStartSceneSignal;
using features::LoadTitleSceneSignal;
using features::OnFinishCheckConfigSignal;
using features::TapToPlaySignal;
using features::ValidateUserDataSignal;

}  // namespace app
