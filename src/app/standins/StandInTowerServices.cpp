/*
 * Writes the tower's analytics events to the log and fills two of the application's bindings when
 * they are empty. The metric methods format a few of their arguments and pass the text to
 * LogEvent; the other arguments are dropped and nothing is kept between calls. The methods named
 * StartTrack therefore log once, at the moment of the call, and leave nothing to be closed later.
 * BindTowerStandIns installs the metric together with the popup signal built by
 * TowerPopupAsMainScene.
 */
#include "app/standins/StandInTowerServices.h"

#include <fmt/format.h>

#include <memory>

#include "app/standins/StandInMainScene.h"
#include "core/DLog.h"
#include "dungeon/ports/SceneLoader.h"
#include "dungeon/ports/TowerPopupSignals.h"
#include "platform/inject/InjectionBinder.h"

namespace app {

namespace {

// The prefix is joined by plain concatenation, so braces inside an already formatted event are not
// read as format fields here.
void LogEvent(const std::string& event) { core::DLog::Log("Analytics: " + event); }

}  // namespace

void StandInTowerEntryMetric::SendPlayerProgressionEnterTowerMode(const dungeon::TowerPlayerProgressionData& data,
                                                                  const dungeon::TowerEntryBoosts&,
                                                                  const dungeon::AncientEquipmentMetric&,
                                                                  const dungeon::AncientEquipmentMetric&,
                                                                  const std::string& floor, const std::string& highest) {
    // The floor text comes from the caller and the dungeon id from the data, so the two can
    // differ: floor "12" with id 1012 and highest "15" logs "EnterTowerMode floor 12 (dungeon
    // 1012), highest 15".
    LogEvent(fmt::format("EnterTowerMode floor {0} (dungeon {1}), highest {2}", floor, data.floorId, highest));
}

// The time is the first parameter here but follows the relic metrics in the die and lose variants,
// so take care when copying a call from one to another.
void StandInTowerEntryMetric::StartTrackPlayerProgressionWinInTowerMode(double now,
                                                                        const dungeon::TowerPlayerProgressionData&,
                                                                        const dungeon::AncientEquipmentMetric&,
                                                                        const dungeon::AncientEquipmentMetric&,
                                                                        const std::string& floor, const std::string&) {
    // The time is rounded to two decimals: 83.456 is logged as 83.46.
    LogEvent(fmt::format("StartTrackWinInTowerMode floor {0} at {1:.2f}", floor, now));
}

void StandInTowerEntryMetric::StartTrackPlayerProgressionDieInTowerMode(const dungeon::TowerPlayerProgressionData&,
                                                                        const dungeon::AncientEquipmentMetric&,
                                                                        const dungeon::AncientEquipmentMetric&,
                                                                        double now, const std::string& floor,
                                                                        const std::string&) {
    LogEvent(fmt::format("StartTrackDieInTowerMode floor {0} at {1:.2f}", floor, now));
}

void StandInTowerEntryMetric::StartTrackPlayerProgressionLoseTowerMode(const dungeon::TowerPlayerProgressionData&,
                                                                       const dungeon::AncientEquipmentMetric&,
                                                                       const dungeon::AncientEquipmentMetric&,
                                                                       const std::string& losingReason, double now,
                                                                       const std::string& floor, const std::string&) {
    // The indexes follow the argument list after the format, not the method's parameters, where
    // the reason comes before the time.
    LogEvent(fmt::format("StartTrackLoseTowerMode floor {0} at {1:.2f}, reason {2}", floor, now, losingReason));
}

void StandInTowerEntryMetric::SendPlayerProgressionStartMatch(const dungeon::TowerPlayerProgressionData&,
                                                              config::BattleMode, const std::string&, int32_t) {
    // The mode name is fixed text; the battle mode, arena and season passed in do not affect the
    // line.
    LogEvent("StartMatch BloodyTower");
}

void StandInTowerEntryMetric::StartTrackPlayerProgressionEndMatch(const dungeon::TowerPlayerProgressionData&,
                                                                  config::BattleMode, const std::string&, int32_t,
                                                                  double now) {
    LogEvent(fmt::format("StartTrackEndMatch BloodyTower at {0:.2f}", now));
}

void StandInTowerEntryMetric::SendAncientEnterPvE(int32_t heroGroupId, int32_t heroSubId,
                                                  const dungeon::AncientEquipmentMetric& ancient1,
                                                  const dungeon::AncientEquipmentMetric& ancient2) {
    // Group and sub id are joined with an underscore, and each relic is reduced to its skill id:
    // hero 7 and 2 with skills 301 and 405 gives "hero 7_2, relics 301 and 405".
    LogEvent(fmt::format("AncientEnterPvE hero {0}_{1}, relics {2} and {3}", heroGroupId, heroSubId, ancient1.skillId,
                         ancient2.skillId));
}

// Building the signal reads nothing from the binder; the lookup waits until the popup is asked
// for, so the main scene's signals may be bound later.
std::shared_ptr<dungeon::ShowBloodyTowerPopupSignal> TowerPopupAsMainScene(platform::inject::InjectionBinder& application) {
    auto signal = std::make_shared<dungeon::ShowBloodyTowerPopupSignal>();
    signal->AddListener([&application] { ShowInMainSceneInstead(application, "tower popup"); });
    return signal;
}

// Must run after the real services are bound, because a binding that already exists is left alone
// and its name is left out of the answer. A second call on the same binder finds both bound and
// answers an empty list.
std::vector<std::string> BindTowerStandIns(platform::inject::InjectionBinder& application) {
    std::vector<std::string> standIns;
    if (!application.HasBinding<dungeon::ShowBloodyTowerPopupSignal>()) {
        application.Bind<dungeon::ShowBloodyTowerPopupSignal>().ToValue(TowerPopupAsMainScene(application));
        // The name is a literal, not derived from the type, so it has to be changed by hand along
        // with the binding.
        standIns.emplace_back("dungeon::ShowBloodyTowerPopupSignal");
    }
    if (!application.HasBinding<dungeon::TowerEntryMetric>()) {
        application.Bind<dungeon::TowerEntryMetric>().ToValue(std::make_shared<StandInTowerEntryMetric>());
        standIns.emplace_back("dungeon::TowerEntryMetric");
    }
    return standIns;
}

}  // namespace app
