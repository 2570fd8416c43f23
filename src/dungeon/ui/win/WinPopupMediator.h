#pragma once

#include "dungeon/ui/screen/ListeningMediator.h"
#include "dungeon/ui/win/WinScreenServices.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

// The mediator of a win screen's popup: it hands the popup the battle's
// services before the popup wakes, and as the popup is made once per battle
// scene, it goes with it: removed with the battle's context, the mediator
// destroys the popup's object too.
template <class V>
class WinPopupMediator : public ListeningMediator<V> {
public:
    void OnRemove() override {
        ListeningMediator<V>::OnRemove();
        platform::engine::SceneObject::Destroy(this->GetView().Owner());
    }

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override {
        ListeningMediator<V>::Inject(binder);
        this->GetView().services = WinScreenServices::Of(binder);
    }
};

}  // namespace dungeon
