/*
 * Swaps the account and save controller registered in the service locator, keeping what it set
 * aside in one function-local state shared by all the static methods. The first UseAccount moves
 * the player's objects into that state; later calls only replace the registered account and the
 * target of the sandbox's controller. Leave writes what is pending, then undoes the swap from the
 * stored pointers.
 */
#include "features/devtools/scenes/DevSandbox.h"

#include <stdexcept>
#include <utility>

#include "core/Service.h"
#include "core/loop/GameLoopSubSytem.h"
#include "core/subsystems/DefaultSystem.h"
#include "platform/engine/PersistentFolder.h"
#include "services/analytics/Metric.h"
#include "services/analytics/Sender.h"
#include "userdata/SaveAndLoadDataController.h"
#include "userdata/UserData.h"

namespace features {
namespace {

// What the sandbox holds while a test account is in use.
struct SandboxState {
    // Null when no account was registered at the first UseAccount; Leave then registers none.
    std::shared_ptr<userdata::UserData> playerAccount;
    std::shared_ptr<userdata::SaveAndLoadDataController> playerSaves;
    std::unique_ptr<platform::engine::PersistentFolder> folder;
    // Non-null means a test account is in use: UseAccount, Leave and InUse all decide by this
    // pointer.
    std::shared_ptr<userdata::SaveAndLoadDataController> saves;
    // Whether the analytics were sent before the sandbox muted them.
    bool analyticsWereOn = true;
    std::optional<std::string> comeBackTo;
};

// The analytics sender of the registered facade, or null.
services::Sender* AnalyticsSender() {
    const auto metric = core::Service::Get<services::Metric>();
    return metric ? &metric->GetSender() : nullptr;
}

SandboxState& Sandbox() {
    static SandboxState state;
    return state;
}

core::GameLoopSubSytem* SandboxClock() {
    const auto system = core::Service::Get<core::DefaultSystem>();
    return system ? &system->GetSubSystem<core::GameLoopSubSytem>() : nullptr;
}

// The player's controller stops counting and the sandbox's starts, or back.
void SwapClockObservers(userdata::SaveAndLoadDataController& off, userdata::SaveAndLoadDataController& on) {
    if (core::GameLoopSubSytem* clock = SandboxClock()) {
        clock->UnregisterSimTimeObserver(off);
        clock->RegisterSimTimeObserver(on);
    }
}

}  // namespace

void DevSandbox::UseAccount(std::shared_ptr<userdata::UserData> account) {
    SandboxState& state = Sandbox();
    if (!state.saves) {
        const auto player = core::Service::Get<userdata::SaveAndLoadDataController>();
        if (!player) throw std::logic_error("A test account needs the game's save controller");
        // A missing controller or a folder that fails to open throws before anything is swapped,
        // so state.saves stays null and the next call starts over.
        auto folder = platform::engine::PersistentFolder::Open(player->Folder().Root() / kFolder);
        if (!folder.Ok()) throw std::runtime_error(folder.ErrorMessage());
        state.folder = std::move(folder).Value();
        state.saves = player->ForFolder(*state.folder);
        state.playerSaves = player;
        state.playerAccount = core::Service::Get<userdata::UserData>();
        // Its quit and pause hooks find no account to write.
        player->SetTarget(nullptr);
        core::Service::Unset<userdata::SaveAndLoadDataController>();
        core::Service::Set<userdata::SaveAndLoadDataController>(state.saves);
        SwapClockObservers(*player, *state.saves);
        // A test account's events reach no analytics destination.
        if (services::Sender* sender = AnalyticsSender()) {
            state.analyticsWereOn = sender->IsEnabled();
            sender->SetEnabled(false);
        }
    }
    // Runs on every call: a second test account replaces the first one, while the player's stays
    // in the state untouched.
    core::Service::Unset<userdata::UserData>();
    core::Service::Set<userdata::UserData>(account);
    state.saves->SetTarget(std::move(account));
}

void DevSandbox::Leave() {
    SandboxState& state = Sandbox();
    // Comes before the early return, so the scene is forgotten even when no test account is in
    // use.
    state.comeBackTo.reset();
    if (!state.saves) return;
    // What the test account still has to write is written now.
    if (state.saves->PendingSaveSeconds() > 0) state.saves->ForceSave();
    // The arguments are in the reverse order of UseAccount's call, so the player's controller
    // observes the clock again.
    SwapClockObservers(*state.saves, *state.playerSaves);
    core::Service::Unset<userdata::SaveAndLoadDataController>();
    core::Service::Set<userdata::SaveAndLoadDataController>(state.playerSaves);
    core::Service::Unset<userdata::UserData>();
    if (state.playerAccount) core::Service::Set<userdata::UserData>(state.playerAccount);
    state.playerSaves->SetTarget(state.playerAccount);
    if (services::Sender* sender = AnalyticsSender()) sender->SetEnabled(state.analyticsWereOn);
    // The controller was made for this folder, so it is released first.
    state.saves.reset();
    state.folder.reset();
    state = SandboxState{};
}

bool DevSandbox::InUse() { return Sandbox().saves != nullptr; }

void DevSandbox::ComeBackTo(std::string sceneName) { Sandbox().comeBackTo = std::move(sceneName); }

const std::optional<std::string>& DevSandbox::SceneToComeBackTo() { return Sandbox().comeBackTo; }

// The exchange leaves nullopt behind, so a second call returns none until ComeBackTo is called
// again.
std::optional<std::string> DevSandbox::TakeSceneToComeBackTo() { return std::exchange(Sandbox().comeBackTo, std::nullopt); }

}  // namespace features
