/*
 * Loads, places and removes the tomb of a corpse in the battle scene. Spawn and DestroyTomb both
 * go through LoadTemplate, which hands over the template when the load answers and drops it if the
 * system has gone by then. Place sets the tomb on the ground, ties its click to the popup signal
 * and asks for a touch area on the HUD. The tomb and its touch area are kept as handles and looked
 * up at each use, because the scene objects can go before the system does.
 */
#include "dungeon/corpse/PlayerCorpseSystem.h"

#include <utility>

#include "battle/BattleUtils.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/corpse/PlayerCorpseData.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/ui/hud/HUDUtils.h"
#include "dungeon/ui/hud/UIFollowTarget.h"
#include "dungeon/ui/corpse/PlayerCorpseTombView.h"
#include "platform/engine/Camera.h"
#include "platform/engine/resources/Asset.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/TouchArea.h"

namespace dungeon {
namespace {

using platform::engine::SceneObject;
using platform::engine::SceneTemplate;

// The curse effect's load reports through here as well, so the path tells which asset failed.
void LogTombAssetNotFound(const std::string& path) { core::DLog::LogError("Not found asset " + path); }

// The kind is tested before the static_cast, which checks nothing itself; a null asset and one of
// another kind both give null and are logged as not found.
const SceneTemplate* TombTemplateOf(const std::shared_ptr<const platform::engine::Asset>& asset) {
    return asset && asset->Kind() == platform::engine::AssetKind::Template ? static_cast<const SceneTemplate*>(asset.get())
                                                                          : nullptr;
}

}  // namespace

// The checks read this->services because the parameter of the same name has been moved from.
// battleField and the two paths are not checked here.
PlayerCorpseSystem::PlayerCorpseSystem(Services services) : services(std::move(services)) {
    core::NotNullReference::Check(this->services.resourcesLoader, "resourcesLoader");
    core::NotNullReference::Check(this->services.scene, "scene");
    core::NotNullReference::Check(this->services.dungeonBlackBoard, "dungeonBlackBoard");
    core::NotNullReference::Check(this->services.showPlayerCorpsePopupSignal, "ShowPlayerCorpsePopupSignal");
}

// The tomb may stand only later, when the load answers: Tomb and DestroyTomb know it from Place
// on. A null corpse is ignored without a log.
void PlayerCorpseSystem::Spawn(PlayerCorpse data) {
    if (!data) return;
    LoadTemplate(services.tombPath, [this, data](const SceneTemplate& tombTemplate) { Place(tombTemplate, data); });
}

void PlayerCorpseSystem::LoadTemplate(const std::string& path, std::function<void(const SceneTemplate&)> use) {
    // The callback holds a weak pointer, so a pending load does not keep the flag alive, and the
    // flag expires with the system.
    const std::weak_ptr<bool> living = alive;
    services.resourcesLoader->Load(core::LoadAssetRequest(
        path,
        [living, path, use = std::move(use)](std::shared_ptr<const platform::engine::Asset> asset) {
            // This test must come before use is called, since the functions passed in capture
            // this. The failure callback touches no member and needs no such test.
            if (living.expired()) return;
            if (const SceneTemplate* loaded = TombTemplateOf(asset))
                use(*loaded);
            else
                LogTombAssetNotFound(path);
        },
        [path](const std::string&) { LogTombAssetNotFound(path); }));
}

void PlayerCorpseSystem::Place(const SceneTemplate& tombTemplate, const PlayerCorpse& data) {
    auto made = services.scene->Instantiate(tombTemplate);
    // A failed instantiation leaves the tomb and touchArea handles as they were.
    if (!made.Ok()) {
        core::DLog::LogError(made.ErrorMessage());
        return;
    }
    SceneObject& object = *made.Value();
    auto& transform = object.GetTransform();
    transform.SetLocalPosition(data->Position);
    // The corpse's position is set first because the clamp starts from the position read back from
    // the transform.
    transform.SetLocalPosition(
        battle::BattleUtils::ClampPositionToGround(*services.dungeonBlackBoard, transform.LocalPosition()));
    auto& view = object.AddComponent<PlayerCorpseTombView>();
    // The click keeps its own copy of data and the signal's pointer, not the system, so it needs
    // no check that the system lives.
    view.onClick.push_back([signal = services.showPlayerCorpsePopupSignal, data] { signal->Dispatch(data); });
    tomb = object.Handle();
    AddTouchArea(object);
}

void PlayerCorpseSystem::AddTouchArea(SceneObject& tombObject) {
    BattleField* field = services.battleField;
    // Without a HUD or either camera the tomb still stands, with its view's click in place, but
    // touchArea is not set.
    if (field == nullptr || !field->hudUtils) return;
    SceneObject& hud = field->hudUtils->GetRoot();
    SceneObject* battleCamera = field->configCache.GetDungeonMainCamera();
    auto* gameCamera = battleCamera ? battleCamera->GetComponent<platform::engine::Camera>() : nullptr;
    // The interface camera is looked for on the parent of the HUD's root, so a root without a
    // parent gets no touch area.
    auto* uiCamera = hud.Parent() ? hud.Parent()->GetComponent<platform::engine::Camera>() : nullptr;
    if (gameCamera == nullptr || uiCamera == nullptr) return;
    SceneObject& follower = services.scene->CreateObject("PlayerCorpseTombTouch", &hud);
    follower.SetLayer(hud.Layer());
    // A child, so the follower hides it while the tomb is out of view.
    SceneObject& area = services.scene->CreateObject("Area", &follower);
    area.SetLayer(hud.Layer());
    auto& touch = area.AddComponent<platform::ui::TouchArea>();
    touch.size = {kTouchWidth, kTouchHeight};
    // The centre at y = 65 with a height of 130 makes the area run from 0 to 130, so its bottom
    // edge lies at the followed point.
    touch.center = {0.0f, kTouchHeight / 2.0f};
    // A handle is captured instead of the object, so a tap that comes after the tomb has gone
    // finds null and does nothing.
    platform::ui::EventListener::Get(area).onClick.Add([standing = tombObject.Handle()] {
        SceneObject* tombNow = standing.Get();
        if (auto* view = tombNow ? tombNow->GetComponent<PlayerCorpseTombView>() : nullptr) view->OnUiClick();
    });
    follower.AddComponent<UIFollowTarget>().Follow(&tombObject, gameCamera, uiCamera);
    touchArea = follower.Handle();
}

void PlayerCorpseSystem::DestroyTomb() {
    SceneObject* standing = tomb.Get();
    if (standing == nullptr) return;
    // The position is copied before the tomb is destroyed, because the curse effect is placed when
    // its template arrives, by which time the tomb is gone.
    const platform::engine::Vector3 at = standing->GetTransform().LocalPosition();
    // With the handle cleared, a second call returns early, so one tomb gives one curse effect.
    tomb = {};
    SceneObject::Destroy(*standing);
    // The touch area can be missing when AddTouchArea stopped early, hence the test.
    if (SceneObject* touch = touchArea.Get()) SceneObject::Destroy(*touch);
    touchArea = {};
    LoadTemplate(services.cursePath, [this, at](const SceneTemplate& effect) {
        auto made = services.scene->Instantiate(effect);
        if (made.Ok())
            made.Value()->GetTransform().SetLocalPosition(at);
        else
            core::DLog::LogError(made.ErrorMessage());
    });
}

PlayerCorpseTombView* PlayerCorpseSystem::Tomb() const {
    SceneObject* standing = tomb.Get();
    return standing ? standing->GetComponent<PlayerCorpseTombView>() : nullptr;
}

}  // namespace dungeon
