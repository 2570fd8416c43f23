#pragma once

#include <functional>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace dungeon {

// The banner that opens an arena duel: its play-tween's group 1 brings it
// in, it holds for `hold` seconds (unscaled frame time), and group 2 takes
// it out; then the duel's start goes on.
class DuelArenaStartWarningContainer final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/DuelArenaStartWarningContainer";
    static constexpr int kInGroup = 1;
    static constexpr int kOutGroup = 2;

    platform::engine::ObjectHandle playTween;
    float hold = 2.0f;
    ControlLinks links;

    void Play(std::function<void()> onFinish);
    bool IsHolding() const { return holdLeft >= 0.0f; }

protected:
    void Awake() override { links.Resolve(Owner()); }
    void Update(float deltaTime) override;

private:
    void PlayGroup(int group, std::function<void()> finished);

    std::function<void()> onFinish;
    float holdLeft = -1.0f;
};

void RegisterDuelArenaStartWarningComponents(platform::engine::ComponentRegistry& registry);

}  // namespace dungeon
