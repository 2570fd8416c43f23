#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/win/WinScreenServices.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace dungeon {

class DungeonGetStarConditionView;
struct DungeonWinParameter;

// The win popup's stars, played first: every rule of the run shows unlit,
// then after a second each earned star appears (its play-tween and the star
// sound), and DELAY later the rule it stands for lights, in rule order.
// When the earned stars are out, the popup is told. The sequence runs while
// the container is shown; hiding it stops it.
class DungeonWinStarContainer final : public platform::engine::Component {
public:
    static constexpr float kStartDelay = 1.0f;
    static constexpr int kRowCount = 3;

    std::vector<platform::engine::ObjectHandle> stars;
    float DELAY = 0.3f;
    platform::engine::ObjectHandle table_starCondition;
    ControlLinks links;

    // Makes the three rule rows under the table; rows that cannot be made
    // are logged and left out.
    void Init(const WinScreenServices& services);
    void Show(std::shared_ptr<DungeonWinParameter> parameter, std::function<void()> onFinish);

    const std::vector<DungeonGetStarConditionView*>& Rows() const { return dungeonGetStarConditionViews; }
    bool IsPlaying() const { return playing; }

private:
    void Awake() override { links.Resolve(Owner()); }
    void Update(float deltaTime) override;
    void ShowStar(int index);
    void LightRow(int index);

    WinScreenServices services;
    std::function<void()> onFinish;
    std::vector<DungeonGetStarConditionView*> dungeonGetStarConditionViews;
    std::shared_ptr<DungeonWinParameter> parameter;
    bool playing = false;
    float elapsed = 0.0f;
    // The next star to appear and the next row to light.
    int nextStar = 0;
    int nextRow = 0;
};

}  // namespace dungeon
