#include "platform/inject/View.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"

namespace platform::inject {

namespace {

Context* NearestContextOf(const engine::SceneObject& object) {
    for (const engine::SceneObject* at = &object; at != nullptr; at = at->Parent()) {
        if (const auto* home = at->GetComponent<ContextView>()) return &home->GetContext();
    }
    return Context::Root();
}

}  // namespace

InjectionBinder* View::RegisteredBinder() const noexcept {
    return context_ != nullptr ? &context_->Injection() : nullptr;
}

void View::Awake() {
    if (Context* context = NearestContextOf(Owner())) context->Mediation().Register(*this);
    OnViewAwake();
}

void View::OnDestroy() {
    OnViewDestroy();
    if (context_) context_->Mediation().Remove(*this);
}

}  // namespace platform::inject
