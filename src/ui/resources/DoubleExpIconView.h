#pragma once

#include <memory>
#include <string>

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
// The pop-up badge of the double-experience buff: the buff's name and the
// days, hours and minutes it has left, closed by a tap on its mask.
class DoubleExpIconView : public platform::inject::View {
public:
    platform::engine::ObjectHandle btn_mask;
    platform::engine::ObjectHandle lb_text;
    dungeon::ControlLinks links;

    void Show();
    void Hide();
    // The text for that many seconds left.
    std::string TextFor(int64_t secondsLeft) const;

private:
    void OnViewAwake() override;
    void Update(float deltaTime) override;

    float time = 0.0f;
    userdata::MainCharacterData* mainCharacterData = nullptr;
    std::string prefix;
    std::shared_ptr<HeroRosterPort> roster;
    std::shared_ptr<dungeon::DoubleExpBuff> doubleExp;
};

}  // namespace ui
