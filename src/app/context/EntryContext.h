#pragma once

#include <memory>

#include "app/context/StartCommand.h"
#include "core/signals/SignalContext.h"

namespace services {
class Metric;
}

namespace app {

// The application's context, the one long-lived composition root: made
// once, the root of every later context, whose binder shows child contexts
// only its cross-context bindings. Starting it makes, in this order: the
// start signal's one-off binding to StartCommand; the analytics facade; the
// shared singletons; the application's signal-to-command bindings; the
// shared screens' mediators; the 27 feature configurations. Then it
// dispatches StartSignal. A configuration that throws stops the mapping
// there and the context does not launch.
class EntryContext final : public core::SignalContext<StartCommand> {
public:
    // The facade writes its events to the sources' analytics sink. The
    // sources' binder is set to this context's.
    explicit EntryContext(std::shared_ptr<SubSystemSources> sources);
    ~EntryContext() override;

    // Removing the entry context itself shuts the sub-system container down
    // (and takes it and the facade out of the service locator, and the
    // sub-systems and the last battle out of the play state) first; a
    // child's removal leaves the sub-systems running.
    void RemoveContext(Context& context) override;

    // Why the start-up failed, or empty.
    const std::string& StartFailure() const noexcept { return sources_->failure; }

protected:
    void MapBindings() override;

private:
    void InitMetric();

    std::shared_ptr<SubSystemSources> sources_;
};

}  // namespace app
