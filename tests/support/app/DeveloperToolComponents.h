#pragma once

#include "app/GameComponents.h"
#ifdef GAME_DEVELOPER_TOOLS
#include "devtools/preview/SkillPreviewComponents.h"
#endif

namespace test_support {

// For its lifetime, the game's components include those of the developer
// tools above the application, as the game's start binds them.
class BoundDeveloperToolComponents {
public:
    BoundDeveloperToolComponents() {
#ifdef GAME_DEVELOPER_TOOLS
        app::BindDeveloperToolComponents(&devtools::preview::RegisterSkillPreviewComponents);
#endif
    }
    ~BoundDeveloperToolComponents() { app::BindDeveloperToolComponents(nullptr); }
    BoundDeveloperToolComponents(const BoundDeveloperToolComponents&) = delete;
    BoundDeveloperToolComponents& operator=(const BoundDeveloperToolComponents&) = delete;
};

}  // namespace test_support
