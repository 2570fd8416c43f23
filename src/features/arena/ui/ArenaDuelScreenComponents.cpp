#include "features/arena/ui/ArenaDuelScreenComponents.h"

#include "features/arena/ui/ArenaCharacterHealthBar.h"
#include "features/arena/ui/ArenaInterfaceView.h"
#include "features/arena/ui/ArenaOpponentInfoPopup.h"
#include "features/arena/ui/SelectArenaRunePopup.h"

namespace features {

void RegisterArenaDuelScreenComponents(platform::engine::ComponentRegistry& registry) {
    RegisterArenaInterfaceComponents(registry);
    RegisterArenaCharacterHealthBarComponents(registry);
    RegisterArenaOpponentInfoComponents(registry);
    RegisterSelectArenaRuneComponents(registry);
}

}  // namespace features
