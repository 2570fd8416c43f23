/*
 * Carries one run from the boot scene to the hub and on until the loop stops. The constructor
 * hooks an end-of-frame callback and a quit listener; Run then loads the boot scene and hands
 * control to the engine's loop, so most of the work happens in AfterFrame. That callback moves
 * through phases by the state it finds: the start-up watchdog until the title is ready, the title
 * until the main scene shows, then the world map's run that StartRun creates. Whether `run` holds
 * a value is the switch between the last two. Failures leave as exceptions, through FailStart or
 * in `refusal`.
 */
#include "main/game/GamePlay.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <utility>

#include "app/boot/TitleSceneView.h"
#include "app/context/EntryContext.h"
#include "app/input/RunInput.h"
#include "app/run/WorldMapEntry.h"
#include "app/startup/CheckInitOrLoadUserDataCmd.h"
#include "app/startup/TapToPlayCmd.h"
#include "av/localization/LocalizationText.h"
#include "config/registry/ConfigSubSystem.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "main/game/DeveloperKeys.h"
#include "main/game/GameApplication.h"
#include "main/game/GameContent.h"
#include "main/game/GameEngine.h"
#include "main/game/GameHost.h"
#include "main/game/GamePlatform.h"
#include "platform/engine/Platform.h"
#include "platform/engine/ScriptedInput.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Label.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SaveAndLoadDataController.h"
#include "userdata/UserData.h"

namespace app_main {
namespace {

using platform::engine::Scene;
using platform::engine::SceneObject;

// The scene the game opens with, and the title's tap area in the scene it
// loads next.
constexpr const char* kBootScene = "Boot";
// Checked by TitleInvitesTap and tapped by AfterFrame, so the area found active is the one that
// gets the tap.
constexpr const char* kTitleTapArea = "UI_Camera/TitleSceneView/ClickArea";

// The title is ready and waits for its first tap.
bool TitleInvitesTap(const Scene& scene) {
    // May be asked on any frame: a lookup that finds nothing, as before the title scene is loaded,
    // makes the answer false.
    const SceneObject* object = platform::ui::FindByPath(scene, "UI_Camera/TitleSceneView");
    const auto* title = object ? object->GetComponent<app::TitleSceneView>() : nullptr;
    const SceneObject* area = platform::ui::FindByPath(scene, kTitleTapArea);
    return title && title->finishInit && !title->hasStartTapToplay && area && area->ActiveInHierarchy();
}

// The developer scene shows: the start-up is over and the battles its test
// scenes enter are to be watched as the hub's are.
bool DevSceneShows(const Scene& scene) {
#ifdef GAME_DEVELOPER_TOOLS
    return platform::ui::FindByPath(scene, "UI_Camera/DevScene") != nullptr;
#else
    (void)scene;
    return false;
#endif
}

// The text of a dialog on screen that waits for the player's tap; empty
// when none shows.
std::string WaitingDialogText(const SceneObject& object) {
    // An inactive object ends the search of its whole subtree, so the text left in a hidden popup
    // is not taken for a waiting dialog.
    if (!object.ActiveInHierarchy()) return {};
    if (object.HasComponent<dungeon::BasePopup>()) {
        const SceneObject* content = dungeon::FindControlBelow(object, "Panel/Content");
        const auto* label = content ? content->GetComponent<platform::ui::Label>() : nullptr;
        // A popup whose label is missing or empty does not end the search; its children are still
        // looked through.
        if (label && !label->text.empty()) return label->text;
    }
    // Depth first, in child order: the first text found wins and the rest is not visited.
    for (int i = 0; i < object.ChildCount(); ++i)
        if (std::string text = WaitingDialogText(*object.GetChild(i)); !text.empty()) return text;
    return {};
}

std::string WaitingDialogText(const Scene& scene) {
    for (int i = 0; i < scene.RootCount(); ++i)
        if (std::string text = WaitingDialogText(*scene.GetRoot(i)); !text.empty()) return text;
    return {};
}

// The account's current hero; null before the account is loaded.
userdata::MainCharacterData* CurrentHero() {
    // Looked up again on each call, because the run is given this function and not a pointer: it
    // follows the account registered at that moment.
    const auto user = core::Service::Get<userdata::UserData>();
    return user ? user->GetCurrentCharacterData() : nullptr;
}

}  // namespace

// Members are initialised in the order the class declares them: headless_ and road_ must stay
// above tapsTitle_, and realTime_ above battleTime_, which use them. Example: headless with no
// script, stop or direct entry asked for, the platform plays the demonstration's road, so road_ is
// set, tapsTitle_ is false and nobodyAnswers_ is true. With a direct entry road_ is null, and
// headless the game taps the title itself.
GamePlay::GamePlay(const GameOptions& options, std::ostream& out, const FrameWatch& afterFrame, GamePlatform& platform,
                   GameEngine& engine, GameHost& host, GameContent& content, GameApplication& application)
    : screenshot(options, engine),
      options_(options),
      out_(out),
      afterFrame_(afterFrame),
      platform_(platform),
      engine_(engine),
      content_(content),
      application_(application),
      headless_(platform.device->IsHeadless()),
      untilSettled_(EndsWithTheRun(options)),
      road_(engine.entersDirectly ? nullptr : platform.device->GetScript()),
      screens_(out, [this] { return HubNumbers(); }),
      titleTap_(engine.scene, engine.interfaceEvents),
      watchdog_(std::in_place, engine.time),
      nobodyAnswers_(headless_ && !options.script),
      tapsTitle_(headless_ && road_ == nullptr) {
    engine.loop.AddEndOfFrame([this] { AfterFrame(); });
    // Quit is raised once, at the end, while the account still exists.
    host.application.ListenOnQuit([this] {
        const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>();
        // Without a controller or a target there is nothing to save, and quitSave stays NoAccount,
        // which is told apart from a save that was tried and failed.
        if (!saves || !saves->Target()) return;
        const bool saved = saves->ForceSave();
        quitSave = saved ? QuitSave::Saved : QuitSave::Failed;
        quitSaveFailure = saved ? std::string() : saves->LastSaveFailure();
    });
}

void GamePlay::Run() {
    if (const auto loaded = content_.scenes.LoadScene(kBootScene); !loaded.Ok())
        throw std::runtime_error(CannotStartMessage(loaded.ErrorMessage()));
    std::unique_ptr<platform::engine::TickPacer> pacer;
    // With `fast` the pacer stays null and the ticks are not held to real time. It is owned
    // outside the branch because the loop uses it until Run returns.
    if (!options_.fast) pacer = std::make_unique<platform::engine::TickPacer>(realTime_);
    // The frames before the clocks start (the boot scene, the start-up) are
    // not the simulation's: a stop counts from the clocks' start.
    engine_.loop.Run(platform::engine::StopConditions{options_.frames, options_.seconds,
                                                      [this] { return application_.ClockTickCount(); }},
                     pacer.get());
    battleTime_.Finish();
}

void GamePlay::AfterFrame() {
    const Scene& scene = engine_.scene;
    // What the cold-start benchmark times.
    if (!std::exchange(firstFrameTold_, true)) core::DLog::Log("The first frame is drawn");
    // Reaching the title ends the watch for good, and so does the first overdue step: without the
    // reset the same failure could be logged and raised again on the frames that follow.
    if (watchdog_) {
        if (TitleInvitesTap(scene)) {
            watchdog_.reset();
        } else if (const std::string stuck = watchdog_->Overdue(); !stuck.empty()) {
            core::DLog::LogError(fmt::format("The start-up step {0} held the game for more than {1} s", stuck,
                                             app::StartUpWatchdog::kLimitSeconds));
            application_.FailStart(av::LocalizationText::GetString(app::StartUpWatchdog::kErrorKey, true));
            watchdog_.reset();
        }
    }
    // The title phase, left for good once StartRun fills `run`. The order inside matters: the
    // context gets its seed and direct-entry flag before the tap that sets the title going.
    if (application_.Context() != nullptr && !run) {
        TellTheTitle(*application_.Context());
        // Nobody could close a dialog that waits for a tap here.
        if (nobodyAnswers_ && application_.StartFailure().empty()) {
            // The first dialog found becomes the reason; once StartFailure has a text, later
            // frames do not look for another.
            if (std::string text = WaitingDialogText(scene); !text.empty()) application_.FailStart(std::move(text));
        }
        // tapped_ takes the tap's own result, so a tap that did not succeed is tried again on a
        // later frame and one that did is not repeated.
        if (tapsTitle_ && !tapped_ && TitleInvitesTap(scene)) tapped_ = titleTap_.Tap(kTitleTapArea);
        if (application_.MainShown() || DevSceneShows(scene)) StartRun();
    }
    // Not an else: a run created just above gets its first call in the same frame.
    if (run) run->AfterFrame();
    screens_.AfterFrame(scene);
    battleTime_.AfterFrame(screens_.Shows("Battle"));
    platform_.screenFault.AfterFrame(scene);
    platform_.openingFault.AfterFrame(scene);
    PressDeveloperKeys(scene, platform_.device->GetInput());
    platform_.input->AfterFrame(scene, platform_.device->GetInput());
    if (afterFrame_) afterFrame_(engine_.scene);
    screenshot.AfterFrame(run ? &*run : nullptr);
    if (untilSettled_) {
        // A direct entry is over when its run has settled. Otherwise the road must be finished,
        // the recorded end passed and the run, if there is one, settled: a script that ends on the
        // title has no run and still quits. With no road this stays false, so a windowed session
        // without a script is not ended from here.
        const bool over = engine_.entersDirectly ? run && run->Settled()
                                                 : road_ != nullptr && road_->Finished() &&
                                                       !platform_.input->BeforeTheRecordedEnd(engine_.loop.TickIndex()) &&
                                                       (!run || run->Settled());
        if (over) engine_.loop.RequestQuit();
    }
}

void GamePlay::TellTheTitle(app::EntryContext& context) {
    // The exchange stores the new context and returns the old one, so repeated calls for one
    // context stop here while a new context is bound afresh.
    if (std::exchange(toldContext_, &context) == &context) return;
    platform::inject::InjectionBinder& binder = context.Injection();
    // Any earlier value under this name is removed first, so the new one replaces it. The run's
    // seed must already hold a value: the dereference below relies on it.
    binder.Unbind<int32_t>(app::TapToPlayCmd::kLessonSeed);
    binder.Bind<int32_t>()
        .ToValue(std::make_shared<int32_t>(*engine_.played.seed))
        .CrossContext()
        .ToName(app::TapToPlayCmd::kLessonSeed);
    if (!engine_.entersDirectly) return;
    binder.Unbind<bool>(app::TapToPlayCmd::kEntersBattleDirectly);
    binder.Bind<bool>()
        .ToValue(std::make_shared<bool>(true))
        .CrossContext()
        .ToName(app::TapToPlayCmd::kEntersBattleDirectly);
}

void GamePlay::StartRun() {
    const auto user = core::Service::Get<userdata::UserData>();
    userdata::MainCharacterData* hero = user ? user->GetCurrentCharacterData() : nullptr;
    if (!hero) throw std::runtime_error("The account has no hero to enter the battle with");
    app::EntryContext& context = *application_.Context();
    // A missing binding counts as an account that was not just made.
    const auto justInited = context.Injection().TryGet<bool>(app::CheckInitOrLoadUserDataCmd::kUserDataJustInited);
    out_ << app::CheckInitOrLoadUserDataCmd::Describe(*user, justInited && *justInited) << "\n";
    config::ConfigSubSystem& configs = application_.Configs();
    app::PrepareHeroForTheWorldMap(*hero, *configs.GetConfigManager());
    // Headless without a stop nobody else plays: a declining player answers
    // the popups once the script, if any, has ended. With a stop, a script
    // or a test plays.
    platform::engine::ScriptedInput* const road = road_;
    // The entry's mode decides what its id means. Node 7 gives node 7 and no floor; tower floor 12
    // gives node 1 and floor 12; an arena duel gives node 1 and hands on its duel; no entry gives
    // node 1 alone.
    const std::optional<app::RunEntry>& entry = engine_.played.entry;
    const bool floor = entry && entry->mode == app::RunEntry::Mode::TowerFloor;
    const bool duel = entry && entry->mode == app::RunEntry::Mode::ArenaDuel;
    // Unless the options choose, autoplay is on headless and off in a window. The last lambda
    // holds a copy of the script's pointer and asks it anew on each call, so the run notices when
    // the road ends.
    run.emplace(context, engine_.scene, configs.GetConfigManager(), CurrentHero, &engine_.interfaceEvents,
                app::NodeRunSettings{entry && !floor && !duel ? entry->id : 1, *engine_.played.seed,
                                     options_.autoPlay.value_or(headless_), headless_ && untilSettled_,
                                     floor ? std::optional<int32_t>(entry->id) : std::nullopt,
                                     entry ? entry->duel : std::nullopt,
                                     [road] { return road != nullptr && !road->Finished(); }});
    if (!engine_.entersDirectly) {
        // The player enters what the screens offer; the run watches it.
        run->WatchEntries();
        return;
    }
    // An empty text means the entry was accepted. A refusal is kept for ReportRun, which lets the
    // screenshot know of it.
    refusal = run->Start();
    // A refused entry plays nothing.
    if (!refusal.empty()) engine_.loop.RequestQuit();
}

std::string GamePlay::HubNumbers() const {
    userdata::MainCharacterData* hero = CurrentHero();
    if (hero == nullptr) return "no hero";
    app::EntryContext* context = application_.Context();
    // With no context, or nothing bound in it, the level and the equipment counts read 0 while the
    // hero's own numbers are still told.
    const auto progress = context ? context->Injection().TryGet<dungeon::HeroProgress>() : nullptr;
    const auto inventory = context ? context->Injection().TryGet<dungeon::HeroInventory>() : nullptr;
    return fmt::format("level {0}, experience {1}, souls {2}, crystals {3}, stamina {4}, equipment {5}/{6}",
                       progress ? progress->Level(*hero) : 0, hero->GetExp(), hero->GetSoul(), hero->GetCrystal(),
                       static_cast<int>(hero->GetStaminaData().CurrentKeyNow()),
                       inventory ? inventory->GetNumOfEquipmentInInventory() : 0,
                       inventory ? inventory->GetCurrentInventorySlot() : 0);
}

}  // namespace app_main
