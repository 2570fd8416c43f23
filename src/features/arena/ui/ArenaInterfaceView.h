#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/screen/BattleInterfacePause.h"
#include "dungeon/ui/screen/ListeningMediator.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace core {
class Entity;
}
namespace dungeon {
class UserButtonInputLayout;
}
namespace platform::engine {
class ComponentRegistry;
class Device;
}  // namespace platform::engine
namespace userdata {
class MainCharacterData;
}

namespace features {

class ArenaCharacterHealthBarView;

// The duel's own battle interface (made from
// "GUIPrefabs/Dungeon/ArenaInterfaceView" on UI_1): the countdown of the
// duel's time left, the pause button, the on-screen controls, and the
// player's bar on the left and the opponent's on the right. The pause and
// back-key rules are every battle interface's. While it lives the screen
// never sleeps; its time-out is restored when it goes. The auto-play button
// is hidden.
class ArenaInterfaceView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/ArenaInterfaceView";

    // Designer values: the countdown label, the pause and auto-play buttons,
    // the controls' holder and the two bars.
    platform::engine::ObjectHandle lb_time;
    platform::engine::ObjectHandle btn_pause;
    platform::engine::ObjectHandle btn_autoPlay;
    platform::engine::ObjectHandle inputContainer;
    platform::engine::ObjectHandle main;
    platform::engine::ObjectHandle enemy;
    dungeon::ControlLinks links;

    // Set by the mediator before the view wakes: the pause rules' services,
    // the device whose sleep it holds off, the duel's length in seconds.
    dungeon::BattleInterfacePause::Services services;
    platform::engine::Device* device = nullptr;
    double battleTime = 120;

    // Makes the on-screen controls under the controls' holder, once.
    void Init();
    void OnSpawnLeftCharacter(const userdata::MainCharacterData& hero, core::Entity* entity);
    void OnSpawnRightCharacter(const userdata::MainCharacterData& hero, core::Entity* entity);
    void OnSpawnPet(core::Entity* entity);
    void Pause();
    // True: the screen never sleeps; false: the time-out found at creation.
    void DisableSleep(bool disable);

    ArenaCharacterHealthBarView* MainBar() const;
    ArenaCharacterHealthBarView* EnemyBar() const;
    // Null before Init or when the controls' template could not be made.
    dungeon::UserButtonInputLayout* Controls() const;

    // The countdown's text for the seconds played.
    static std::string CountdownText(double battleTime, int32_t playedSeconds);

private:
    void OnViewAwake() override;
    void OnViewDestroy() override;
    void Update(float deltaTime) override;

    dungeon::BattleInterfacePause pauseRules;
    platform::engine::ObjectHandle controls;
    int sleepTimeout = 0;
    int32_t shownPlayed = -1;
};

// Ties the interface to the two fighters' spawns and the pets' while it is
// registered, and hands it the battle's services.
class ArenaInterfaceMediator final : public dungeon::ListeningMediator<ArenaInterfaceView> {
public:
    void OnRegister() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;
};

void RegisterArenaInterfaceComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
