/*
 * Spawns a pooled HUD object for a fighter, wires its follower and view, and returns a wrapper
 * through which the battle drives both. Build sets the cameras, templates and styles, initializes
 * the view and then gives the floating-text emitters their seed. The wrapper reaches the parts by
 * raw pointers, so its calls first ask a handle whether the object still exists. Removing the HUD
 * clears that handle, and later calls do nothing.
 */
#include "dungeon/ui/hud/HUDFighterFactory.h"

#include <fmt/format.h>

#include "battle/SeededDraws.h"
#include "battle/view/HUDMediatorComponent.h"
#include "dungeon/ui/HUDConfigInScene.h"
#include "dungeon/ui/hud/HUDText.h"
#include "dungeon/ui/hud/HUDUtils.h"
#include "dungeon/ui/hud/HUDView.h"
#include "dungeon/ui/hud/UIFollowTarget.h"
#include "platform/Error.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/memory/RecycledBlocks.h"

namespace dungeon {

namespace {

// A fighter's HUD made of pooled objects; it goes back to the pool when
// removed or when its fighter goes. Made in the memory of an ended one.
class PooledFighterHUD final : public battle::FighterHUD, public platform::memory::RecycledObject<PooledFighterHUD> {
public:
    PooledFighterHUD(platform::engine::SceneObject& object, HUDView& view, UIFollowTarget& follower)
        : object(object.Handle()), view(&view), follower(&follower) {}
    // After an explicit Remove the handle is already empty, so this second call has no effect.
    ~PooledFighterHUD() override { PooledFighterHUD::Remove(); }

    // Only a change of target reaches the follower, and the cameras it already has are passed on
    // unchanged.
    void Follow(platform::engine::SceneObject* target) override {
        if (Alive() && target != follower->target.Get())
            follower->Follow(target, follower->gameCamera, follower->uiCamera);
    }
    void ChangeHp(const battle::ChangeHpParameter& param) override {
        if (!Alive()) return;
        view->ChangeHp(param);
        follower->Setoffset3D(param.beHitVfxOffsetOnXAxis);
    }
    void UpdateHpBar(float curHp, float maxHp) override {
        if (Alive()) view->UpdateHpBar(curHp, maxHp);
    }
    void ShowEffectText(const std::string& text, const battle::HUDTextInfo& style) override {
        if (Alive()) view->NotifyEffect(text, style);
    }
    void SetIsAlly(bool value) override {
        if (Alive()) view->SetIsAlly(value);
    }
    void SetDisplayHp(bool value) override {
        if (Alive()) view->SetDisplayHpBar(value);
    }
    void ForceAlwaysVisible() override {
        if (!Alive()) return;
        follower->disableAffectVisible = false;
        view->ForceSetupUpdateVisible(false);
    }
    void DisplayName(const std::string& name) override {
        if (Alive()) view->DisplayName(name);
    }
    void AddObjectOnHead(const std::vector<platform::engine::SceneObject*>& objects, const std::string& text) override {
        if (Alive()) view->AddObjectOnHead(objects, text);
    }
    // The handle is cleared last because Alive depends on it. From then on this wrapper no longer
    // touches the object, which the pool may hand to another fighter.
    void Remove() override {
        if (Alive()) view->RemoveAll();
        object = {};
    }

private:
    bool Alive() const { return object.Get() != nullptr; }

    // view and follower are parts of this object, so they may be used only while the handle
    // resolves.
    platform::engine::ObjectHandle object;
    HUDView* view;
    UIFollowTarget* follower;
};

// Throws with the object's name when the component is absent, so Build works with references and
// needs no null checks.
template <class T>
T& PartOf(platform::engine::SceneObject& object) {
    auto* part = object.GetComponent<T>();
    if (part == nullptr) throw platform::Error(fmt::format("The HUD parent '{0}' lacks a part it needs", object.Name()));
    return *part;
}

}  // namespace

HUDFighterFactory::HUDFighterFactory(Services services) : services(std::move(services)) {}

std::unique_ptr<battle::FighterHUD> HUDFighterFactory::Build(float maxHealth, float curHealth,
                                                              platform::engine::SceneObject* pivot,
                                                              battle::HpBarType hpBarType, bool isAlly) {
    platform::engine::SceneObject& object =
        services.utils.Spawn(*services.templates.hudParent, services.utils.GetRoot());
    auto& follower = PartOf<UIFollowTarget>(object);
    auto& view = PartOf<HUDView>(object);
    follower.offset = {0.0f, kHeadOffset, 0.0f};
    follower.Follow(pivot, services.gameCamera ? services.gameCamera() : nullptr, services.uiCamera);
    // These are the addresses of the objects that Services refers to, not of members of the
    // factory, so those objects must outlive the view's use of them.
    view.utils = &services.utils;
    view.templates = &services.templates;
    view.styles = &services.styles;
    view.blockWord = services.blockWord;
    view.Initialization(maxHealth, curHealth, hpBarType, isAlly, follower.disableAffectVisible);
    // The lambda copies this pointer, so it stays usable after Build returns but needs the frame
    // counter to live on. The count is read when a text is shown, not here: a text shown at count
    // 120 is seeded with 120.
    const battle::FrameCounter* frames = &services.frames;
    for (HUDText* emitter : {view.damageText, view.effectText}) {
        if (emitter != nullptr) emitter->viewSeed = [frames] { return frames->GetCurrentFrame(); };
    }
    return std::make_unique<PooledFighterHUD>(object, view, follower);
}

}  // namespace dungeon
