#pragma once

namespace platform::inject {
class CommandBinder;
class InjectionBinder;
class MediationBinder;
}  // namespace platform::inject

namespace app {

// The application context's tables of bindings, each made in its order.

// The shared signals that views and mediators listen to, as singletons.
void BindEntrySignalSingletons(platform::inject::InjectionBinder& injection);
// The application's signals bound to their commands; the four start-up
// chains in sequence.
void BindEntryCommandRows(platform::inject::CommandBinder& commands);
// The shared screens' views bound to their mediators.
void BindEntryMediationRows(platform::inject::MediationBinder& mediation);
// The features' binding configurations, one line per feature, each seeing
// the bindings made before it. A new feature's signals, commands and
// mediators go in its configuration, not in the tables above.
void MapEntryFeatureConfigs(platform::inject::InjectionBinder& injection, platform::inject::CommandBinder& commands,
                            platform::inject::MediationBinder& mediation);

}  // namespace app
