/*
 * Runs the duel's interface from its creation to its end. The mediator first hands over the
 * services, the device and the duel's length; on waking the view wires its buttons and holds off
 * sleep, and Init adds the on-screen controls. Spawn signals pass through the mediator to the
 * view, which sends them on to the left or right health bar. Update compares the run's played
 * seconds with those last shown and rewrites the countdown when they differ.
 */
#include "features/arena/ui/ArenaInterfaceView.h"

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/modes/arena/ArenaModeLogic.h"
#include "dungeon/modes/arena/ArenaSetupCmds.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/signals/ArenaSignals.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/controls/UserButtonInputLayout.h"
#include "features/arena/ui/ArenaCharacterHealthBar.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/Device.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"
#include "userdata/MainCharacterData.h"

namespace features {

using platform::engine::SceneObject;

namespace {

// Looks the component up afresh on each call instead of keeping a pointer, so a part that is unset
// or gone gives null, as does an object without a T.
template <class T>
T* ComponentOfPart(const platform::engine::ObjectHandle& part) {
    SceneObject* object = part.Get();
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void ArenaInterfaceView::OnViewAwake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(btn_pause, [this] { Pause(); });
    pauseRules.Listen(Owner(), &services);
    // The time-out must be read before DisableSleep(true) overwrites it; read afterwards, it would
    // be the never-sleep value, and OnViewDestroy would restore that.
    if (device != nullptr) sleepTimeout = device->SleepTimeout();
    DisableSleep(true);
    platform::ui::parts::SetShown(btn_autoPlay, false);
}

void ArenaInterfaceView::OnViewDestroy() {
    pauseRules.Stop();
    DisableSleep(false);
}

// The false case relies on sleepTimeout having been read in OnViewAwake. Without a device both
// cases do nothing.
void ArenaInterfaceView::DisableSleep(bool disable) {
    if (device != nullptr) device->SetSleepTimeout(disable ? platform::engine::Device::kNeverSleep : sleepTimeout);
}

// Builds the controls once: a living handle means they exist. The handle is set after the template
// was made, so a call that failed for lack of resources, holder or template can be repeated later.
void ArenaInterfaceView::Init() {
    if (controls.Alive()) return;
    core::ResourcesLoader* resources = services.screen.resources;
    SceneObject* holder = inputContainer.Get();
    if (resources == nullptr || holder == nullptr) {
        core::DLog::LogError("The duel's interface cannot make its controls: no resources or no holder");
        return;
    }
    // The holder spans the screen whatever its shape, so the controls keep
    // to the screen's bottom corners.
    if (auto* area = holder->GetComponent<platform::ui::Widget>())
        if (const platform::ui::UiCamera* camera = dungeon::InterfaceCameraOf(*holder)) area->SetAnchor(&camera->Owner(), 0, 0, 0, 0);
    auto made = platform::engine::InstantiateTemplate(resources->Assets(), Owner().OwnerScene(),
                                                      dungeon::UserButtonInputLayout::kTemplatePath, holder);
    if (!made.Ok()) {
        core::DLog::LogError(made.ErrorMessage());
        return;
    }
    SceneObject* pad = made.Value();
    controls = pad->Handle();
    if (auto* widget = pad->GetComponent<platform::ui::Widget>()) widget->SetAnchor(holder, 0, 0, 0, 0);
    // The layout's Init comes after the pad has been anchored to the holder, so it starts from the
    // final area.
    if (auto* layout = pad->GetComponent<dungeon::UserButtonInputLayout>()) layout->Init();
}

dungeon::UserButtonInputLayout* ArenaInterfaceView::Controls() const {
    return ComponentOfPart<dungeon::UserButtonInputLayout>(controls);
}

ArenaCharacterHealthBarView* ArenaInterfaceView::MainBar() const { return ComponentOfPart<ArenaCharacterHealthBarView>(main); }

ArenaCharacterHealthBarView* ArenaInterfaceView::EnemyBar() const {
    return ComponentOfPart<ArenaCharacterHealthBarView>(enemy);
}

void ArenaInterfaceView::OnSpawnLeftCharacter(const userdata::MainCharacterData& hero, core::Entity* entity) {
    if (ArenaCharacterHealthBarView* bar = MainBar()) bar->Track(hero, entity);
}

void ArenaInterfaceView::OnSpawnRightCharacter(const userdata::MainCharacterData& hero, core::Entity* entity) {
    if (ArenaCharacterHealthBarView* bar = EnemyBar()) bar->Track(hero, entity);
}

// The signal names the pet's owner but no side, so both bars are told.
void ArenaInterfaceView::OnSpawnPet(core::Entity* entity) {
    if (ArenaCharacterHealthBarView* bar = MainBar()) bar->OnSpawnPet(entity);
    if (ArenaCharacterHealthBarView* bar = EnemyBar()) bar->OnSpawnPet(entity);
}

void ArenaInterfaceView::Pause() { dungeon::BattleInterfacePause::Pause(services.screen); }

// The difference is cut to whole seconds: a battleTime of 120 with 30 seconds played passes 90 to
// the formatter, and 120.5 would give 90 as well.
std::string ArenaInterfaceView::CountdownText(double battleTime, int32_t playedSeconds) {
    return helpers::TimeUtils::TimeToString(static_cast<int64_t>(battleTime - playedSeconds), false);
}

void ArenaInterfaceView::Update(float) {
    const dungeon::DungeonDataManager* record = services.screen.RunRecord();
    // shownPlayed starts at -1, so the first frame writes the label even though 0 seconds were
    // played. Without a run record the count stays 0 and the label keeps the full time.
    const int32_t played = record != nullptr ? record->GetTimePlayed() : 0;
    // The text changes once a second; the frames between keep it.
    if (played == shownPlayed) return;
    shownPlayed = played;
    platform::ui::parts::SetText(lb_time, CountdownText(battleTime, played));
}

void ArenaInterfaceMediator::Inject(const platform::inject::InjectionBinder& binder) {
    ListeningMediator::Inject(binder);
    ArenaInterfaceView& view = GetView();
    view.services = dungeon::BattleInterfacePause::Services::Of(binder);
    // The view keeps a plain pointer and does not own the device. OnViewDestroy still uses it, so
    // the device has to outlive the view.
    view.device = binder.TryGet<platform::engine::Device>().get();
    // In a battle whose mode logic is missing or of another type the cast gives null, and
    // battleTime keeps its default of 120.
    if (auto* duel = dynamic_cast<dungeon::ArenaModeLogic*>(view.services.screen.battleModeLogic))
        view.battleTime = duel->Rules().battleTime;
}

void ArenaInterfaceMediator::OnRegister() {
    ArenaInterfaceView& view = GetView();
    // The handlers hold the view by reference, so they may run only while it lives. A spawn
    // without hero data is dropped, because the bars take the hero by reference.
    listeners.Listen(Binder().TryGet<dungeon::OnSpawnLeftArenaCharacterSignal>(),
                     [&view](std::shared_ptr<userdata::MainCharacterData> hero, core::Entity* entity) {
                         if (hero) view.OnSpawnLeftCharacter(*hero, entity);
                     });
    listeners.Listen(Binder().TryGet<dungeon::OnSpawnRightArenaCharacterSignal>(),
                     [&view](std::shared_ptr<userdata::MainCharacterData> hero, core::Entity* entity) {
                         if (hero) view.OnSpawnRightCharacter(*hero, entity);
                     });
    listeners.Listen(Binder().TryGet<dungeon::OnSpawnPetOfEntitySignal>(), [&view](core::Entity* owner) { view.OnSpawnPet(owner); });
}

void RegisterArenaInterfaceComponents(platform::engine::ComponentRegistry& registry) {
    // LinkAll ties the template's field names to the handles; OnViewAwake resolves them through
    // links before it uses the buttons. A renamed field has to change here and in the template
    // together.
    registry.Register("ArenaInterfaceView", [](SceneObject& object, const platform::engine::ComponentFields& fields) {
        auto& view = object.AddComponent<ArenaInterfaceView>();
        dungeon::LinkAll(view.links, fields,
                         {{"lb_time", &view.lb_time},
                          {"btn_pause", &view.btn_pause},
                          {"btn_autoPlay", &view.btn_autoPlay},
                          {"inputContainer", &view.inputContainer},
                          {"main", &view.main},
                          {"enemy", &view.enemy}});
    });
}

}  // namespace features
