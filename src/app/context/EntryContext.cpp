/*
 * Builds the application's root context and takes it down again. Construction makes the binder the
 * root, limits what child contexts see and binds the outside parts held by the shared sources;
 * MapBindings then adds analytics, signals, commands, mediators and features, which must be in
 * place before StartCommand is made. The sources object is shared with StartCommand, which uses
 * the binder pointer set here and writes its failure text there. RemoveContext undoes what reached
 * beyond the binder, in the service locator and the play state, while the binder can still be
 * asked.
 */
#include "app/context/EntryContext.h"

#include <utility>

#include "app/context/EntryInjectionName.h"
#include "app/context/EntryRows.h"
#include "app/context/StartCommand.h"
#include "app/login/CloudPlatform.h"
#include "app/startup/InitDataManagerCmd.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/signals/SignalManager.h"
#include "core/subsystems/DefaultSystem.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "platform/ads/AdsMediation.h"
#include "platform/store/StoreConnection.h"
#include "services/analytics/AppsFlyerController.h"
#include "services/analytics/Metric.h"
#include "services/analytics/Sender.h"
#include "services/state/GameStaticData.h"

namespace app {

EntryContext::EntryContext(std::shared_ptr<SubSystemSources> sources)
    : sources_(std::move(sources)) {
    MakeRoot();
    Injection().ShareOnlyCrossContext();
    sources_->binder = &Injection();
    // Not marked cross-context, so child contexts cannot reach the sources; StartCommand gets them
    // from this binder.
    Injection().Bind<SubSystemSources>().ToValue(sources_);
    // The cloud, store and ads parts are optional: a null one is left unbound rather than bound as
    // null.
    if (sources_->cloud) Injection().Bind<CloudPlatform>().ToValue(sources_->cloud).CrossContext();
    if (sources_->store) Injection().Bind<platform::store::StoreConnection>().ToValue(sources_->store).CrossContext();
    if (sources_->ads) Injection().Bind<platform::ads::AdsMediation>().ToValue(sources_->ads).CrossContext();
}

// The clean-up may already have run when the view removed the context; the comparison with the
// locator keeps a second pass from shutting the container down twice.
EntryContext::~EntryContext() { RemoveContext(*this); }

void EntryContext::MapBindings() {
    core::SignalContext<StartCommand>::MapBindings();
    InitMetric();
    platform::inject::InjectionBinder& injection = Injection();
    injection.Bind<core::SignalManager>()
        .ToSingleton([&injection](const platform::inject::InjectionBinder&) {
            return std::make_shared<core::SignalManager>(injection);
        })
        .CrossContext()
        .ToName(EntryInjectionName::ENTRY_SIGNAL_MANAGER);
    injection.Bind<core::DefaultSystem>().ToSingleton().CrossContext().ToName(EntryInjectionName::ENTRY_DEFAULT_SYSTEM);
    BindEntrySignalSingletons(injection);
    BindEntryCommandRows(Commands());
    BindEntryMediationRows(Mediation());
    MapEntryFeatureConfigs(injection, Commands(), Mediation());
}

void EntryContext::InitMetric() {
    auto metric = std::make_shared<services::Metric>(sources_->analytics, sources_->time);
    metric->GetSender().SetEnabled(sources_->analyticsEnabled);
    Injection().Bind<services::Metric>().ToValue(metric).CrossContext();
    // The controller gets a callback and not a copy of the flag, so a later SetEnabled on the
    // metric's sender reaches it too.
    Injection()
        .Bind<services::AppsFlyerController>()
        .ToValue(std::make_shared<services::AppsFlyerController>(sources_->analytics,
                                                                 [metric] { return metric->GetSender().IsEnabled(); }))
        .CrossContext();
    // The battle asks for analytics through its own ports.
    Injection().Bind<dungeon::Metric>().ToValue(metric).CrossContext();
    Injection().Bind<dungeon::TowerEntryMetric>().ToValue(metric).CrossContext();
    Injection().Bind<dungeon::RaidMetric>().ToValue(metric).CrossContext();
    // The hero's fighter data, bound later, are asked for at every event.
    platform::inject::InjectionBinder& injection = Injection();
    metric->SetHeroProgress([&injection] { return injection.TryGet<dungeon::HeroProgress>(); });
    core::Service::Set<services::Metric>(metric);
}

void EntryContext::RemoveContext(Context& context) {
    if (&context == this) {
        // The facade may outlive this context's binder.
        if (const auto metric = Injection().TryGet<services::Metric>()) metric->SetHeroProgress({});
        const auto system = Injection().TryGet<core::DefaultSystem>(EntryInjectionName::ENTRY_DEFAULT_SYSTEM);
        // Only the container registered by this context's start-up is shut down; if the locator
        // holds another or none, nothing happens here. The local pointer keeps the container alive
        // after Unset.
        if (system && core::Service::Get<core::DefaultSystem>() == system) {
            core::Service::Unset<core::DefaultSystem>();
            core::DLog::Log("The application context is removed: its sub-systems shut down");
            // A std::exception is logged and not passed on, so the play state, the managers and
            // the metric below are still released, also when the destructor runs this.
            try {
                system->ShutDown();
            } catch (const std::exception& error) {
                core::DLog::LogException(error);
            }
        }
        // The play state outlives the context: it lets go of the
        // configuration sub-system and of the battle last played, and
        // forgets the start-up this context ran.
        if (const auto playState = core::Service::Get<GameStaticData>()) {
            playState->UseConfigManager({});
            playState->SetBattleModeLogic(nullptr);
            playState->hasStartInit = false;
            playState->hasCheckConfig = false;
        }
        InitDataManagerCmd::ReleaseManagers();
        if (const auto metric = Injection().TryGet<services::Metric>();
            metric && core::Service::Get<services::Metric>() == metric)
            core::Service::Unset<services::Metric>();
    }
    // Comes last because the steps above still look things up in this context's binder. For a
    // child context it is the only step.
    Context::RemoveContext(context);
}

}  // namespace app
