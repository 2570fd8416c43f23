/*
 * Gathers the registration calls of the memory shard feature, so that one call makes its component
 * names known to a registry. The functions called keep their own names and part links;
 * RegisterClipStoryComponents, for one, registers two components, so a component added there needs
 * no change here.
 */
#include "features/companions/memoryshards/MemoryShardComponents.h"

#include "features/companions/memoryshards/ClipStoryView.h"
#include "features/companions/memoryshards/CollectNewShardPopup.h"
#include "features/companions/memoryshards/MemoryShardMirrorView.h"
#include "features/companions/memoryshards/MemoryShardPopup.h"
#include "features/companions/memoryshards/MenuPageController.h"
#include "features/companions/memoryshards/MirrorEffectView.h"
#include "features/companions/memoryshards/ViewMemoryShardStoryPopup.h"

namespace features {

void RegisterMemoryShardComponents(platform::engine::ComponentRegistry& registry) {
    RegisterClipStoryComponents(registry);
    RegisterCollectNewShardPopupComponents(registry);
    RegisterMemoryShardMirrorComponents(registry);
    RegisterMemoryShardPopupComponents(registry);
    RegisterMenuPageControllerComponent(registry);
    RegisterMirrorEffectViewComponents(registry);
    RegisterViewMemoryShardStoryComponents(registry);
}

}  // namespace features
