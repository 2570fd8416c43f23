/*
 * Supplies a scripted battle mode whose set-up is a fixed chain of the game's own commands between
 * two test commands. The constructor fills the mode's hooks: its asset paths, its scene bindings
 * and what happens when the interface is made. BindIn puts the hero run data, the progress mark
 * and the move unlocks into the application, and has to be called before the battle is loaded with
 * Mode(). Dispatching FinishLoadDungeonSignal runs the chain, and its last command sets the mark
 * that Finished() reads.
 */
#include "support/app/NodeOneSetUpSteps.h"

#include <memory>
#include <utility>

#include "config/dungeon/Dungeon.h"
#include "dungeon/mode/paths/BattleEnvironmentAssetsPaths.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleInterfaceSetupCmds.h"
#include "dungeon/setup/InitBattleCameraCmd.h"
#include "dungeon/setup/InitBattleEnvirnomentCmd.h"
#include "dungeon/setup/InitBattleFieldSystemCmd.h"
#include "dungeon/setup/InitBattleGizmoDrawCmd.h"
#include "dungeon/setup/InitEffectPoolCommand.h"
#include "dungeon/setup/InitEntityTemplateCmd.h"
#include "dungeon/setup/InitEntityWorldCmd.h"
#include "dungeon/setup/InitMonsterPoolCommand.h"
#include "dungeon/setup/PreloadSkillPrefabCommand.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/spawn/SpawnMainCharacterCmd.h"
#include "dungeon/ui/hud/InitHUDPoolCmd.h"
#include "platform/inject/Command.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "support/battle/EveryMoveUnlocked.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "support/dungeon/SetupDoubles.h"
#include "userdata/MainCharacterData.h"

namespace app_test {

namespace node_one_set_up_steps {

// Where the sequence's last step leaves its mark.
struct SetupProgress {
    bool finished = false;
};

class StoreHeroRunDataCmd final : public platform::inject::Command<> {
public:
    explicit StoreHeroRunDataCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}
    // The entry is stored under the base pointer type named in SetEntry, not the test's derived
    // type, so readers must ask for that same type. The blackboard gets a plain pointer; the data
    // itself stays in Parts.
    void Execute() override {
        binder.Get<dungeon::DungeonService>()->SetEntry<battle::HeroRunData*>(
            battle::HeroRunData::BLACKBOARD_NAME, binder.Get<dungeon_test::SetupHeroRunData>().get());
    }

private:
    const platform::inject::InjectionBinder& binder;
};

class MarkSetupFinishedCmd final : public platform::inject::Command<> {
public:
    explicit MarkSetupFinishedCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}
    void Execute() override { binder.Get<SetupProgress>()->finished = true; }

private:
    const platform::inject::InjectionBinder& binder;
};

template <class T>
std::shared_ptr<T> Unowned(T& part) {
    // Sharing an empty owner gives a pointer that is not null yet has no count and deletes
    // nothing. The part must therefore outlive every use of the binding made from it.
    return std::shared_ptr<T>(std::shared_ptr<void>(), &part);
}

}  // namespace node_one_set_up_steps

using namespace node_one_set_up_steps;

struct NodeOneSetUpSteps::Parts {
    // Members are initialised in the order they are declared, so mode copies hero before runData
    // moves it away. With runData declared first, mode would get a null hero.
    explicit Parts(std::shared_ptr<userdata::MainCharacterData> hero)
        : mode(std::make_shared<dungeon_test::ScriptedBattleMode>(hero)), runData{std::move(hero)} {}

    std::shared_ptr<dungeon_test::ScriptedBattleMode> mode;
    dungeon_test::SetupHeroRunData runData;
    SetupProgress progress;
    battle::testing::EveryMoveUnlocked moves;
    // The battle scene's binder, once the mode's bindings are made in it.
    platform::inject::InjectionBinder* sceneBinder = nullptr;
};

NodeOneSetUpSteps::NodeOneSetUpSteps(const config::Dungeon& node, std::shared_ptr<userdata::MainCharacterData> hero)
    : parts(std::make_unique<Parts>(std::move(hero))) {
    dungeon_test::ScriptedBattleMode& mode = *parts->mode;
    mode.paths = [&node] { return std::make_unique<dungeon::AdventureBattleEnvironmentAssetsPath>(node); };
    // The hooks hold this, while Mode() shares the mode with others, so they must not be called
    // once this object is gone.
    mode.bindings = [this](platform::inject::InjectionBinder& injection, platform::inject::CommandBinder& commands) {
        parts->sceneBinder = &injection;
        commands.Bind<dungeon::InitDungeonInterfaceSignal>().To<dungeon::InitDungeonInterfaceCmd>();
        // Runs in the order listed. The run data goes in first so that the later steps can find
        // it, and the mark comes last so that it stands for the whole chain; a new step belongs
        // between the two.
        commands.Bind<dungeon::FinishLoadDungeonSignal>()
            .To<StoreHeroRunDataCmd>()
            .To<dungeon::InitBattleEnvirnomentCmd>()
            .To<dungeon::InitEntityWorldCmd>()
            .To<dungeon::InitEntityTemplateCmd>()
            .To<dungeon::InitBattleFieldSystemCmd>()
            .To<dungeon::InitBattleGizmoDrawCmd>()
            .To<dungeon::PreloadSkillPrefabCommand>()
            .To<dungeon::InitMonsterPoolCommand>()
            .To<dungeon::InitEffectPoolCommand>()
            .To<dungeon::InitHUDPrefabConfigCmd>()
            .To<dungeon::InitBattleInterfaceCmd>()
            .To<dungeon::InitHUDPoolCmd>()
            .To<dungeon::InitBoostItemCmd>()
            .To<dungeon::InitBattleCameraCmd>()
            .To<dungeon::SpawnMainCharacterCmd>()
            .To<dungeon::InitPetButtonSkillCmd>()
            .To<MarkSetupFinishedCmd>()
            .InSequence();
    };
    // Needs the bindings hook to have run first, as that is where sceneBinder is set; until then
    // it is null.
    mode.interfaceLogic.onInstantiate = [this](dungeon_test::ScriptedInterfaceLogic& logic) {
        parts->sceneBinder->Get<dungeon::InitDungeonInterfaceSignal>()->Dispatch(&logic);
    };
}

NodeOneSetUpSteps::~NodeOneSetUpSteps() = default;

void NodeOneSetUpSteps::BindIn(platform::inject::InjectionBinder& application) {
    application.Bind<dungeon_test::SetupHeroRunData>().ToValue(Unowned(parts->runData));
    application.Bind<SetupProgress>().ToValue(Unowned(parts->progress));
    // The type is spelled out so that the pointer is made for the base the binding names, not for
    // EveryMoveUnlocked.
    application.Bind<battle::BasicMoveUnlocks>().ToValue(Unowned<battle::BasicMoveUnlocks>(parts->moves));
}

std::shared_ptr<dungeon::IBattleModeLogic> NodeOneSetUpSteps::Mode() const { return parts->mode; }

bool NodeOneSetUpSteps::Finished() const { return parts->progress.finished; }

}  // namespace app_test
