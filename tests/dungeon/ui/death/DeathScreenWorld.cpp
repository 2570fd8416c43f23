/*
 * Sets up the world in which the tests show the battle's death popups. The constructor binds the
 * fixed ports into the screen world's injection binder and adds a recording listener to each
 * signal, so what a popup asks for ends up in a public member. A test then passes time with
 * Seconds, reads the scene through Driver, and runs a kept callback when it wants to answer. The
 * listeners capture this, so the object has to stay at its address while signals can fire.
 */
#include "dungeon/ui/death/DeathScreenWorld.h"

#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/signals/ControlSignals.h"
#include "dungeon/signals/DeathSignals.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/TestDriver.h"

namespace death_test {

// In the world's own namespace, not an anonymous one: the world's members
// use this helper, and the file compiles in a batch with others.
template <class S, class F>
void RecordEvery(platform::inject::InjectionBinder& binder, F listener) {
    // A signal that is already bound is reused. It must be a singleton, since a listener on one
    // instance hears nothing dispatched on another.
    if (!binder.TryGet<S>()) binder.Bind<S>().ToSingleton();
    binder.Get<S>()->AddListener(std::move(listener));
}

// The mode keeps references to the hero and the exits, so world and exits must stay declared
// before mode in the class.
DeathScreenWorld::DeathScreenWorld() : mode(std::make_shared<DeathMode>(world.hero, exits)) {
    platform::inject::InjectionBinder& binder = world.context.Injection();
    // Binding and member share one object, so a value the test sets later, such as videos->points,
    // is what the port returns next.
    binder.Bind<dungeon::IBattleModeLogic>().ToValue(std::shared_ptr<dungeon::IBattleModeLogic>(mode));
    binder.Bind<dungeon::VideoPointPurchases>().ToValue(std::shared_ptr<dungeon::VideoPointPurchases>(videos));
    binder.Bind<dungeon::LoseGuideAdvice>().ToValue(std::shared_ptr<dungeon::LoseGuideAdvice>(advice));
    binder.Bind<dungeon::TutorialManager>().ToValue(std::shared_ptr<dungeon::TutorialManager>(tutorial));
    RecordEvery<dungeon::ShowConfirmPopupSignal>(binder, [this](dungeon::ShowConfirmPopupParameter p) { confirms.push_back(p); });
    RecordEvery<dungeon::ShowTooltipPopupSignal>(binder, [this](dungeon::ShowTooltipParameter p) { tooltips.push_back(p.message); });
    RecordEvery<dungeon::LoseBattleSignal>(binder, [this](battle::DungeonLoseReason reason) { losses.push_back(reason); });
    RecordEvery<dungeon::PauseDungeonTimeSignal>(binder, [this](bool paused) { pauses.push_back(paused); });
    RecordEvery<dungeon::MainCharacterResurrectionSuccessSignal>(binder, [this] { ++resurrections; });
    RecordEvery<dungeon::WatchVodRetainResourcesSignal>(binder,
                                                   [this](std::function<void()> onSuccess) { retainRequests.push_back(onSuccess); });
    RecordEvery<dungeon::ShowDungeonDeathPenaltyPopupSignal>(
        binder, [this](dungeon::DungeonDeathPenaltyPopupParameter p) { notices.push_back(p.type); });
    RecordEvery<dungeon::ShowSettingPopupSignal>(binder, [this](std::function<void()> onHide) { settingsOnHide = onHide; });
    // Loading finishes within the call, so what onFinish opens is recorded without further frames.
    RecordEvery<dungeon::CheckAndLoadMainSceneSignal>(binder, [this](bool, std::function<void()> onFinish, bool) {
        ++mainSceneLoads;
        if (onFinish) onFinish();
    });
    RecordEvery<dungeon::ShowMainScenePopupSignal>(binder, [this] { opened.push_back("hub"); });
    RecordEvery<dungeon::ShowSkillTreePopupSignal>(binder, [this] { opened.push_back("skill tree"); });
    RecordEvery<dungeon::ShowEquipmentPopupSignal>(binder, [this] { opened.push_back("equipment"); });
    RecordEvery<dungeon::ShowFirstTimePurchasePopupSignal>(binder, [this] { opened.push_back("first-time purchase"); });
    RecordEvery<dungeon::ShowShopPopupSignal>(binder, [this](dungeon::ShopTabType tab) {
        opened.push_back(tab == dungeon::ShopTabType::Booster ? "shop boosters" : "shop limited time");
    });
}

// Defined here because the header only forward-declares TestDriver, and deleting it through
// unique_ptr needs the complete type.
DeathScreenWorld::~DeathScreenWorld() = default;

void DeathScreenWorld::UseHellRecord() {
    // The entry is looked up by its type, so the pointer is stored as the interface's; it points
    // into this world and is valid only as long as it lives.
    world.board->SetEntry<dungeon::HellModeLoss*>(dungeon::DungeonService::Keys::HELL_MODE_LOGIC, &deathPenalty);
}

void DeathScreenWorld::Seconds(float seconds) {
    // Adding 0.5 rounds to the nearest frame: a quotient of 5.9999 gives 6 frames where plain
    // truncation would give 5.
    const int frames = static_cast<int>(seconds / screen_test::ScreenTestWorld::kStep + 0.5f);
    world.Ticks(frames);
}

platform::ui::TestDriver& DeathScreenWorld::Driver() {
    if (!driver)
        driver = std::make_unique<platform::ui::TestDriver>(world.ui.scene, world.ui.events, [this] { world.Tick(); });
    return *driver;
}

bool DeathScreenWorld::Shown(const std::string& path) { return Driver().IsShown(world.ui.Root().Name() + "/Screen/" + path); }

std::string DeathScreenWorld::Text(const std::string& path) { return Driver().Text(world.ui.Root().Name() + "/Screen/" + path); }

void DeathScreenWorld::AnswerConfirm(bool yes) {
    // Copied because the action may raise another confirmation, and growing the vector would
    // invalidate a reference. At least one confirmation must have been recorded; it stays in the
    // list after the answer.
    const dungeon::ShowConfirmPopupParameter last = confirms.back();
    const auto& action = yes ? last.btnRightAction : last.btnLeftAction;
    if (action) action();
}

void DeathScreenWorld::CloseSettings() {
    // Emptied before the call, so a callback that opens the settings again can store its new one
    // without losing it.
    auto onHide = std::move(settingsOnHide);
    settingsOnHide = nullptr;
    if (onHide) onHide();
}

}  // namespace death_test
