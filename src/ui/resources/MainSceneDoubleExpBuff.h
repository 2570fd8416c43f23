#pragma once

#include <memory>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace dungeon {
class DoubleExpBuff;
}
namespace userdata {
class MainCharacterData;
}

namespace ui {

class HeroRosterPort;
class DoubleExpIconView;

// The double-experience buff's icon on the resource bar: a tap shows the
// buff's pop-up badge; once the buff has less than a second left the icon
// hides itself and the badge. The bar shows it while the buff runs.
class MainSceneDoubleExpBuff : public platform::inject::View {
public:
    platform::engine::ObjectHandle btn;
    platform::engine::ObjectHandle DoubleExpIconView;
    dungeon::ControlLinks links;

    // Checks the buff at once on the next frame.
    void UpdateInfo() { time = 0.0f; }

private:
    void OnViewAwake() override;
    void OnEnable() override;
    void Update(float deltaTime) override;
    ui::DoubleExpIconView* IconView() const;

    float time = 0.0f;
    userdata::MainCharacterData* mainCharacterData = nullptr;
    std::shared_ptr<HeroRosterPort> roster;
    std::shared_ptr<dungeon::DoubleExpBuff> doubleExp;
};

}  // namespace ui
