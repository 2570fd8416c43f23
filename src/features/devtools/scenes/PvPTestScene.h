#pragma once

#include <memory>
#include <string>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace battle {
struct ArenaModeParameter;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

class PvpTestCharacterContainer;
struct TestSceneServices;

// The PvP test scene: two hero editors side by side (left the player's
// hero, right the computer-driven opponent), an arena tier list and a start
// control that fights the two in an arena duel. The two heroes live as JSON
// in the developer switches for the rest of the run; the tier chosen last
// in DIVISION.
class PvPTestScene final : public platform::engine::Component {
public:
    static constexpr const char* kSceneName = "TestPvP";
    static constexpr const char* kOpponentId = "Test";
    static inline std::string DIVISION = "CHAMPION";

    platform::engine::ObjectHandle character1, character2, btn_start, lb_division, PopupList, btn_back;
    std::shared_ptr<userdata::MainCharacterData> leftData, rightData;
    dungeon::ControlLinks links;

    // Every arena tier's name in order, UNDIFINED first, with DIVISION
    // chosen; a change of the list shows in the label and in DIVISION.
    void InitDivision();
    // The duel of the two heroes at the label's tier, division ONE, rank 0
    // and opponent "Test". Throws core::FormatError for a label that names
    // no tier and std::logic_error while a side has no hero.
    std::shared_ptr<battle::ArenaModeParameter> DuelParameter() const;
    // Enters the duel; a failure is logged and enters nothing.
    void Enter();

private:
    // Wires the controls, makes the test account and fills both editors
    // from the stored heroes.
    void Start() override;
    void ShowStoredHeroes();
    PvpTestCharacterContainer* Editor(const platform::engine::ObjectHandle& side) const;

    TestSceneServices* services_ = nullptr;
};

}  // namespace features
