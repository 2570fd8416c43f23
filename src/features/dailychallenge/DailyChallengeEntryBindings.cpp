/*
 * Wires what happens before a challenge battle: the check with its payment, the start of the run
 * and the give-back of an entry. Signals, ports and closures are gathered into two Services
 * structs, one per command, and bound as values. Both commands use the same hero inventory and the
 * same random stream, and the refund object links the check to the battle. Much is passed as raw
 * pointers or by reference to the binder, so the binder has to stay alive as long as the commands
 * can run.
 */
#include "features/dailychallenge/DailyChallengeEntryBindings.h"

#include <limits>
#include <memory>
#include <utility>

#include "battle/SeededDraws.h"
#include "core/Service.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/ChallengePopupSignals.h"
#include "dungeon/ports/DailyChallengeEntryGiveBack.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "features/dailychallenge/CheckEnterDailyChallengeOfflineCmd.h"
#include "features/dailychallenge/DailyChallengeAnalytics.h"
#include "services/analytics/Metric.h"
#include "features/dailychallenge/DailyChallengeEntryRefund.h"
#include "features/dailychallenge/DailyChallengeRunMode.h"
#include "features/dailychallenge/DailyChallengeSignals.h"
#include "features/dailychallenge/DailyChallengeUtils.h"
#include "features/dailychallenge/EnterDailyChallengeCmd.h"
#include "features/equipment/EquipmentInventoryPort.h"
#include "features/equipment/GameEquipmentVisualRules.h"
#include "features/modes/GameModeServices.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/RandomUtils.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/inject/InjectionBinder.h"
#include "services/currency/CurrencySignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SaveAndLoadDataController.h"

namespace features {

namespace {

// Looks for a binding before making one, so a signal already bound with its command is not bound
// twice. The shared pointer from Get is dropped at once: the raw pointer returned relies on the
// binder keeping its singleton.
template <class S>
S* BoundSignal(platform::inject::InjectionBinder& application) {
    // The feature's and the shop's bindings bind them with their commands;
    // a binder without them still gets its signals.
    if (!application.HasBinding<S>()) application.Bind<S>().ToSingleton();
    return application.Get<S>().get();
}

}  // namespace

void BindDailyChallengeEntry(platform::inject::InjectionBinder& application) {
    // A metric bound earlier is kept. The analytics receives a lookup function instead of the
    // service itself, so services::Metric need not be registered yet when this runs.
    if (!application.HasBinding<DailyChallengeMetric>())
        application.Bind<DailyChallengeMetric>()
            .ToValue(std::make_shared<DailyChallengeAnalytics>([] { return core::Service::Get<services::Metric>(); }))
            .CrossContext();
    // The result is dropped on purpose: the call only makes sure the signal is bound, because the
    // mode's interface logic later asks the battle's binder for it with Get.
    BoundSignal<dungeon::ShowMainDemonPopupSignal>(application);
    auto* inventory = application.Get<dungeon::HeroInventory>().get();
    auto equipmentLooks = std::make_shared<features::GameEquipmentVisualRules>();
    // Looks the controller up at each request; with none registered the request does nothing.
    const auto requestSave = [] {
        if (const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>()) saves->Save();
    };
    // An entry whose battle cannot be set up is given back from the battle.
    auto refund = std::make_shared<DailyChallengeEntryRefund>(DailyChallengeEntryRefund::Services{
        inventory, BoundSignal<app::AddCharacterCrystalSignal>(application), requestSave});
    // One object serves two sides: the battle finds it under this interface, and the entry check
    // gets it as a raw pointer below. The binding keeps it alive for that pointer.
    application.Bind<dungeon::DailyChallengeEntryGiveBack>().ToValue(refund);
    // Seeded once, when the bindings are made. The check and the battle seeds share this one
    // stream through copies of the shared pointer, so a draw by either moves the other along.
    const auto battleRandom =
        std::make_shared<battle::SeededDraws>(helpers::Utils::RandomRange(0, std::numeric_limits<int32_t>::max()));

    CheckEnterDailyChallengeOfflineCmd::Services entry;
    entry.inventory = inventory;
    entry.config = [] { return DailyChallengeUtils::GetConfig(); };
    // Optional, hence TryGet: without a remote configuration this pointer is null.
    entry.remoteConfig = application.TryGet<platform::cloud::RemoteConfig>().get();
    entry.showTooltip = BoundSignal<dungeon::ShowTooltipPopupSignal>(application);
    entry.checkAndConsume = BoundSignal<CheckAndConsumeResourcesToPurchaseSignal>(application);
    entry.nowSeconds = [] { return helpers::TimeUtils::CurrentTimeInSecond(); };
    entry.battleRandom = battleRandom;
    // Runs when a hero is generated, not at set-up, so the ports it asks for are looked up at that
    // moment. The local shared pointers hold the ports while the generator uses them, and the
    // captured equipmentLooks does the same for the visual rules. The inventory in here is the
    // equipment port and hides the hero inventory of the outer function.
    entry.generateCharacter = [&application, equipmentLooks](userdata::MainCharacterData& hero) {
        const auto inventory = application.Get<EquipmentInventoryPort>();
        const auto progress = application.Get<dungeon::HeroProgress>();
        ChallengeCharacterGenerator::Services services;
        services.equipmentVisuals = equipmentLooks.get();
        services.inventory = inventory.get();
        services.level = [progress](const userdata::MainCharacterData& source) { return progress->Level(source); };
        return DailyChallengeUtils::GenerateCharacter(hero, application.Get<core::ResourcesLoader>()->Assets(),
                                                      services);
    };
    entry.enterDailyChallenge = BoundSignal<EnterDailyChallengeSignal>(application);
    entry.refund = refund.get();
    application.Bind<CheckEnterDailyChallengeOfflineCmd::Services>().ToValue(
        std::make_shared<CheckEnterDailyChallengeOfflineCmd::Services>(std::move(entry)));

    EnterDailyChallengeCmd::Services start;
    start.inventory = inventory;
    // Each call makes a new mode from that entry's parameters.
    start.makeMode = [&application](const EnterDailyChallengeParameters& parameters) {
        return app::MakeDailyChallengeMode(application, parameters);
    };
    start.requestSave = requestSave;
    // Uses Get without a fallback binding, so the load signal has to be bound before this function
    // is called.
    start.loadDungeon = application.Get<dungeon::LoadDungeonSignal>().get();
    // Each battle seed is the next draw of the shared stream. An extra draw placed before it would
    // change the seeds that follow for the same starting seed.
    start.battleSeed = [battleRandom] {
        return dungeon::BattleSeed(battleRandom->RandomRangeInteger(0, std::numeric_limits<int32_t>::max()));
    };
    // The binding is certain to exist here, as the top of this function adds it when it is
    // missing.
    start.metric = application.Get<DailyChallengeMetric>().get();
    application.Bind<EnterDailyChallengeCmd::Services>().ToValue(
        std::make_shared<EnterDailyChallengeCmd::Services>(std::move(start)));
}

}  // namespace features
