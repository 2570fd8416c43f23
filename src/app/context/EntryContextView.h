#pragma once

#include <memory>

#include "platform/engine/scene/Component.h"

namespace app {

class EntryContext;
struct SubSystemSources;

// The game-init object's context view: it makes the application's context
// and starts it; when the object goes, the context is removed through
// itself, which shuts the sub-systems down. The object survives scene loads:
// it is made before any scene, and a scene unloads only the objects it made.
class EntryContextView final : public platform::engine::Component {
public:
    EntryContextView();
    ~EntryContextView() override;

    // A second call does nothing. What the start throws reaches the caller.
    void StartContext(std::shared_ptr<SubSystemSources> sources);
    // Null before StartContext and once the object has gone.
    EntryContext* GetContext() const noexcept { return context_.get(); }

private:
    void OnDestroy() override;

    std::unique_ptr<EntryContext> context_;
};

}  // namespace app
