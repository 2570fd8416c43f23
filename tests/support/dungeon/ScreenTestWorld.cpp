/*
 * Hosts the dungeon screen's views in a test, with the game's own data folder, generated sounds
 * and an injection context. The constructor registers component kinds, binds signals and services,
 * puts the signal manager and run record on the blackboard, and binds views to mediators. Only
 * then does it create the home object that carries the context. Tests make templates under that
 * object with Make, advance time with Tick and count sounds with Played.
 */
#include "support/dungeon/ScreenTestWorld.h"

#include <gtest/gtest.h>

#include <exception>

#include "config/ConfigTables.h"
#include "core/DLog.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ui/DungeonUiComponents.h"
#include "dungeon/ui/controls/DungeonControlComponents.h"
#include "dungeon/ui/screen/DungeonEffectGoNextStageMediator.h"
#include "dungeon/ui/screen/DungeonInterfaceMediator.h"
#include "dungeon/ui/screen/DungeonObjectiveItemMediator.h"
#include "dungeon/ui/screen/DungeonObjectiveMediator.h"
#include "dungeon/ui/screen/DungeonStageLosingConditionMediator.h"
#include "helpers/EnumNames.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/MediationBinder.h"
#include "platform/inject/View.h"
#include "platform/tween/TweenComponents.h"
#include "platform/ui/UiComponents.h"
#include "support/audio/TestSound.h"

namespace screen_test {

namespace {

// The interface sounds the screen plays, each a short clip of its own.
constexpr av::UISfx kScreenSounds[] = {av::UISfx::DUNGEON_UPDATE_LIST_OBJECTIVE, av::UISfx::CLOCK_TICK,
                                       av::UISfx::DUNGEON_COMPLETE_OBJECTIVE, av::UISfx::SKILL_REJECT,
                                       av::UISfx::DUNGEON_LOSE, av::UISfx::HIDE_POPUP};

// The part after "Sound/" has to agree with the file WithScreenSounds writes:
// "Sound/UI/CLOCK_TICK" goes with "UI/CLOCK_TICK.tone.json" in the sound folder.
std::string SoundPath(av::UISfx sound) { return "Sound/UI/" + std::string(helpers::EnumToString(sound)); }

// Builds the sound configuration as JSON, mapping each screen sound's name to its path. The names
// go in unescaped, which enum names allow.
std::string SoundSettings() {
    std::string uiSfx;
    for (av::UISfx sound : kScreenSounds) {
        // The first entry opens with a quote alone and later ones with a comma before it, so no
        // comma is left over at either end.
        uiSfx += (uiSfx.empty() ? "\"" : ", \"") + std::string(helpers::EnumToString(sound)) + "\": \"" +
                 SoundPath(sound) + "\"";
    }
    return R"({"volumes": {}, "uiSfx": {)" + uiSfx + R"(}, "music": {}, "ambience": {}})";
}

// Writes the clip files and then returns the folder, so that the constructor's initialiser can
// hand clips a folder that is already filled.
const std::filesystem::path& WithScreenSounds(const test_support::TempFolder& folder) {
    for (av::UISfx sound : kScreenSounds) {
        const auto path = folder.Path() / "UI" / (std::string(helpers::EnumToString(sound)) + ".tone.json");
        // The "UI" folder must exist before a file is written into it; for the later sounds this
        // call finds it there and does nothing.
        std::filesystem::create_directories(path.parent_path());
        test_support::WriteTestSound(path, 0.05f);
    }
    return folder.Path();
}

// ADD_FAILURE marks the test as failed without stopping it, so the test runs on after a command
// has thrown.
void ReportScreenCommandFailure(const std::exception& error) { ADD_FAILURE() << error.what(); }

}  // namespace

ScreenTestWorld::ScreenTestWorld()
    : clips(audio, WithScreenSounds(soundFolder)),
      sounds(clips, av::SoundConfig::Parse(SoundSettings(), "screen sounds")),
      resources([this] {
          // The store reads the game's data folder, so Make's template paths are resolved against
          // the same data the game uses.
          return std::make_unique<platform::engine::DirectoryAssetStore>(
              std::filesystem::path(GAME_SOURCE_DIR) / "data", queue);
      }),
      configs(std::make_shared<config::ConfigManager>(
          config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0")),
      context(&ReportScreenCommandFailure) {
    resources.StartUp();
    atlases.LoadFolder(std::filesystem::path(GAME_SOURCE_DIR) / "data" / "ui" / "atlases");
    platform::ui::RegisterUiComponents(ui.registry, atlases);
    platform::tween::RegisterTweenComponents(ui.registry);
    dungeon::RegisterDungeonUiComponents(ui.registry, atlases);
    dungeon::RegisterDungeonControlComponents(ui.registry, atlases);
    playState->configManager = configs;

    platform::inject::InjectionBinder& injection = context.Injection();
// The member list applies this macro to each member and signal pair, so a signal added to the list
// is bound here with no further change. The member name is not used. As singletons, the signals
// are the same objects for whoever asks the binder, which lets a test dispatch one that a mediator
// listens to.
#define SCREEN_TEST_BIND_SIGNAL(member, signal) injection.Bind<signal>().ToSingleton();
    DUNGEON_SIGNAL_MANAGER_MEMBERS(SCREEN_TEST_BIND_SIGNAL)
#undef SCREEN_TEST_BIND_SIGNAL
    injection.Bind<dungeon::OnEnterDungeonStageSuccessSignal>().ToSingleton();
    injection.Bind<dungeon::ShowConfirmPopupSignal>().ToSingleton();
    injection.Bind<dungeon::QuitApplicationSignal>().ToSingleton();
    injection.Bind<dungeon::DungeonService>().ToValue(board);
    // The empty owner makes a shared pointer that refers to the member without owning it: nothing
    // is deleted when the binder lets go, and the member must outlive its users. The sound manager
    // is bound the same way.
    injection.Bind<core::ResourcesLoader>().ToValue(std::shared_ptr<core::ResourcesLoader>(std::shared_ptr<void>(), &resources));
    injection.Bind<av::SoundManager>().ToValue(std::shared_ptr<av::SoundManager>(std::shared_ptr<void>(), &sounds));
    injection.Bind<dungeon::GameStaticData>().ToValue(playState);
    // The manager is built from the binder, so the signals have to be bound before this.
    signalManager = std::make_unique<dungeon::DungeonSignalManager>(injection);
    board->SetEntry<dungeon::DungeonSignalManager*>(dungeon::DungeonService::Keys::DUNGEON_SIGNAL_MANAGER,
                                                    signalManager.get());
    record = std::make_unique<dungeon::DungeonDataManager>(dungeon::DungeonDataManager::Sources{
        &hero, 1, configs.get(), &engineRandom, board.get(), &objectiveList, &objectiveItem});
    // The board gets a raw pointer while record keeps the ownership, so the entry is valid only as
    // long as this world holds the record.
    board->SetEntry<dungeon::DungeonDataManager*>(dungeon::DungeonService::Keys::DUNGEON_DATA_MANAGER, record.get());

    platform::inject::MediationBinder& mediation = context.Mediation();
    // These pairings stand before any view is made, so that each view finds its mediator when it
    // joins the context.
    mediation.Bind<dungeon::DungeonInterfaceView, dungeon::DungeonInterfaceMediator>();
    mediation.Bind<dungeon::DungeonObjectiveView, dungeon::DungeonObjectiveMediator>();
    mediation.Bind<dungeon::DungeonObjectiveItemView, dungeon::DungeonObjectiveItemMediator>();
    mediation.Bind<dungeon::DungeonStageLosingConditionView, dungeon::DungeonStageLosingConditionMediator>();
    mediation.Bind<dungeon::DungeonEffectGoNextStageView, dungeon::DungeonEffectGoNextStageMediator>();

    home = &ui.scene.CreateObject("Screen", &ui.Root());
    // The layer is copied from the root explicitly, so that the screen sits on the same layer as
    // the rest of the interface.
    home->SetLayer(ui.Root().Layer());
    // Make parents its templates to home, which puts their views beneath this context.
    home->AddComponent<platform::inject::ContextView>(context);
}

ScreenTestWorld::~ScreenTestWorld() = default;

// Instantiates the template under home. On failure it marks the test as failed and returns home
// itself, so the caller still gets a valid reference but goes on working with the empty screen
// object.
platform::engine::SceneObject& ScreenTestWorld::Make(std::string_view templatePath) {
    auto made = platform::engine::InstantiateTemplate(resources.Assets(), ui.scene, templatePath, home);
    if (!made.Ok()) {
        ADD_FAILURE() << made.ErrorMessage();
        return *home;
    }
    return *made.Value();
}

// One frame of kStep. Objects destroyed during either update are flushed only after both have run,
// and the sounds advance last, so one started in this frame is already stepped by it.
void ScreenTestWorld::Tick() {
    ui.scene.Update(kStep);
    ui.scene.LateUpdate(kStep);
    ui.scene.FlushDestroyed();
    sounds.Update(kStep);
}

void ScreenTestWorld::Ticks(int count) {
    for (int i = 0; i < count; ++i) Tick();
}

// Matches by substring, because the voice's clip may hold a path around the name. This works while
// no sound's name contains another's, which is true of kScreenSounds; a new sound there should
// keep to it.
int ScreenTestWorld::Played(av::UISfx sound) const {
    const std::string clip(helpers::EnumToString(sound));
    int count = 0;
    for (const auto& voice : audio.Started()) {
        if (voice.clip.find(clip) != std::string::npos) ++count;
    }
    return count;
}

}  // namespace screen_test
