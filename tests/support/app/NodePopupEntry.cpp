/*
 * Dispatches the signal that opens a node's popup, then looks the popup up and enters the node
 * through it.
 */
#include "support/app/NodePopupEntry.h"

#include "dungeon/ports/WorldMapPopupSignals.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "features/worldmap/NodeInfoPopup.h"
#include "platform/inject/InjectionBinder.h"

namespace app_test {

bool PlayNodeFromItsPopup(const platform::inject::InjectionBinder& application, int32_t nodeId) {
    application.Get<dungeon::ShowNodeInfoPopupSignal>()->Dispatch(nodeId, false);
    const auto bound = application.TryGet<dungeon::PopupBinding<features::NodeInfoPopup>>("");
    features::NodeInfoPopup* popup = bound ? bound->Get() : nullptr;
    // A popup left showing another node does not count: asking for 2 while it shows 1 answers
    // false.
    if (popup == nullptr || popup->NodeId() != nodeId) return false;
    popup->Enter();
    return true;
}

}  // namespace app_test
