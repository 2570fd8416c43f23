/*
 * Opens the world map and a node's info as popups. The world map takes two steps: Execute hands a
 * callback to ShowOverMainScene and reports to analytics without waiting for it, and ShowPopup,
 * run from that callback, gathers the hero's map data and the dungeon table to fill the popup. The
 * node popup needs no such wait and is shown within its Execute.
 */
#include "features/worldmap/WorldMapScreenCmds.h"

#include "config/dungeon/DungeonConfig.h"
#include "core/DLog.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/Metric.h"
#include "features/worldmap/NodeInfoPopup.h"
#include "features/worldmap/ShowOverMainScene.h"
#include "features/worldmap/ShowWorldmapParameter.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "features/worldmap/WorldmapPopup.h"
#include "platform/engine/loop/TimeSource.h"
#include "userdata/records/WorldMapRecords.h"

namespace features {

ShowWorldmapPopupCmd::ShowWorldmapPopupCmd(const platform::inject::InjectionBinder& binder)
    : ShellShowPopupCmd(binder), binder(binder) {}

std::string_view ShowWorldmapPopupCmd::GetAssetPath() const { return WorldmapPopup::kTemplatePath; }

// The callback copies the parameter because it runs after this call has ended, when a reference
// would dangle.
void ShowWorldmapPopupCmd::Execute(dungeon::ShowWorldmapParameter parameter) {
    // The command holds itself, and its popup services, until the popup shows.
    ShowOverMainScene(*this, binder, parameter.allowInterstitialAd, "world map",
                      [this, parameter] { ShowPopup(parameter); });
    SendOpeningAnalytics();
}

void ShowWorldmapPopupCmd::SendOpeningAnalytics() {
    const auto metric = binder.TryGet<dungeon::Metric>();
    if (!metric) return;
    const auto clock = binder.TryGet<platform::engine::TimeSource>();
    // A missing clock does not hold the events back; they carry the time 0 instead.
    const double now = clock ? clock->RealtimeSinceStartup() : 0.0;
    // The entry time is ended and sent only while it is being tracked, so other openings send just
    // the scene event.
    if (metric->IsTrackingEnterWorldMap()) {
        metric->EndTrackEnterWorldMap(now);
        metric->SendEnterWorldMap();
    }
    metric->SendGeneralScene(dungeon::SceneLocation::adventure, now);
    metric->StartTrackGeneralScene(dungeon::SceneLocation::adventure, now);
}

void ShowWorldmapPopupCmd::ShowPopup(const dungeon::ShowWorldmapParameter& parameter) {
    const WorldMapScreenServices services = WorldMapScreenServices::Of(binder);
    const auto dungeons = services.Dungeons();
    userdata::WorldMapData* worldMap = services.WorldMap();
    // Both are dereferenced for the popup below, so lacking either one logs an error and leaves
    // the popup unfilled.
    if (!dungeons || worldMap == nullptr) {
        core::DLog::LogError("The world map has no hero or dungeon table to show");
    } else {
        const int32_t current = services.playState ? services.playState->GetCurrentAdventureDungeonEnter() : -1;
        GetInstance<WorldmapPopup>().Show(ShowWorldmapParameter(parameter.type, parameter.showNodeInfo,
                                                                parameter.specificNode, parameter.allowInterstitialAd,
                                                                *worldMap, *dungeons, current));
    }
}

std::string_view ShowNodeInfoPopupCmd::GetAssetPath() const { return NodeInfoPopup::kTemplatePath; }

void ShowNodeInfoPopupCmd::Execute(int32_t nodeId, bool backToWorldMapWhenClose) {
    GetInstance<NodeInfoPopup>().Show(nodeId, backToWorldMapWhenClose);
}

}  // namespace features
