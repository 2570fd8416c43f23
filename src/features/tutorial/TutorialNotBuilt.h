#pragma once

#include <string_view>

#include "features/tutorial/TutorialSignals.h"
#include "ui/notices/NotBuilt.h"

// What the application's context binds for this part of the game before it
// is built: commands that say they are not built. Each goes when its part is
// built.
namespace features {

// The platform has no camera image effects yet, so there is no blur to add.
class TutorialCameraBlurCmd final : public ui::NotBuiltCommand<TutorialCameraBlurCmd, features::TutorialCameraBlurSignal> {
public:
    static constexpr std::string_view kClassName = "TutorialCameraBlurCmd";
};

}  // namespace features
