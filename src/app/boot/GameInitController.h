#pragma once

#include <functional>

#include "app/boot/BootServices.h"
#include "platform/engine/scene/Component.h"

namespace app {

// The boot scene's controller: it decides where the game goes first (the
// title, or the developer scene in a developer build) and makes the
// game-init object once, when the title (or the developer scene) asks. It
// outlives the boot scene, so the title reaches it through `instance`.
class GameInitController final : public platform::engine::Component {
public:
    explicit GameInitController(BootServices services) : services_(std::move(services)) {}

    // The controller that last woke up; null once it has gone.
    static GameInitController* instance;

    void GoToDevScene();
    // Where the game goes first: the developer scene in a developer start
    // or build, the title otherwise. The start-up runs once: going there
    // again reuses it.
    void GoToFirstScene();
    // Runs `finish` at once when the start-up has reached its set-up's end;
    // otherwise keeps it for then and makes the game-init object.
    void Init(std::function<void()> finish);
    // The start-up has reached its set-up's end: runs the kept action once.
    void FinishInit();

    bool hasInit = false;
    std::function<void()> onInitFinish = [] {};

private:
    void Awake() override;
    void OnDestroy() override;

    BootServices services_;
};

}  // namespace app
