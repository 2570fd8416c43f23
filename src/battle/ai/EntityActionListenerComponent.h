#pragma once

#include <cstdint>

#include "core/ListenerList.h"
#include "core/ecs/IComponent.h"

namespace battle {

// What a fighter did that others may wait for.
enum class EntityAction : int32_t { CastSkill = 0 };

// Tells subscribers (the AI's target-action triggers) what the fighter did.
// Every fighter gets one from its template. Raising it with no subscriber
// does nothing.
class EntityActionListenerComponent final : public core::IComponent {
public:
    using Listeners = core::ListenerList<void(EntityAction)>;

    void Add(Listeners::Listener callback) { On_Callback.Add(callback); }
    void Remove(const Listeners::Listener& callback) { On_Callback.Remove(callback); }
    // A lambda; its handle removes it.
    template <class F>
    core::ListenerHandle Add(F&& callback) {
        return On_Callback.Add(std::forward<F>(callback));
    }
    void Remove(core::ListenerHandle handle) { On_Callback.Remove(handle); }

    void NotifyAction(EntityAction action) { On_Callback.Raise(action); }

    Listeners On_Callback;
};

}  // namespace battle
