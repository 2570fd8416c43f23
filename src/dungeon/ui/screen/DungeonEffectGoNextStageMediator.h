#pragma once

#include "dungeon/ui/screen/DungeonEffectGoNextStageView.h"
#include "dungeon/ui/screen/SignalListeners.h"
#include "platform/inject/Mediator.h"

namespace dungeon {

// ShowDungeonEffectGoNextStageSignal(show) shows or hides the next-stage
// effect (the tutorial hides it this way).
class DungeonEffectGoNextStageMediator final : public platform::inject::Mediator<DungeonEffectGoNextStageView> {
public:
    ~DungeonEffectGoNextStageMediator() override { OnRemove(); }

    void OnRegister() override;
    void OnRemove() override { listeners.RemoveAll(); }

    std::size_t ListenerCount() const { return listeners.Count(); }

private:
    void Inject(const platform::inject::InjectionBinder& binder) override { binder_ = &binder; }

    const platform::inject::InjectionBinder* binder_ = nullptr;
    SignalListeners listeners;
};

}  // namespace dungeon
