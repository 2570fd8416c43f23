#pragma once

#include <cstdint>
#include <string>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "userdata/records/ShopRecords.h"

namespace userdata {
class MainCharacterData;
}

namespace ui {

class ShopPort;

// A piggy-bank button of the hub: the bank's saved amount in short form and
// its title with the level of the bank the next purchase buys.
class MainScenePiggyBank final : public platform::engine::Component {
public:
    static constexpr const char* kSoulTitleKey = "MAIN_SCENE_BUTTON_PIGGYBANk";
    static constexpr const char* kCrystalTitleKey = "MAIN_SCENE_BUTTON_CRYSTAL_PIGGYBANk";

    userdata::PiggyBankType PiggyBankType = userdata::PiggyBankType::SOUL;
    platform::engine::ObjectHandle lb_quantity;
    platform::engine::ObjectHandle lb_title;
    platform::engine::ObjectHandle sp_icon;
    platform::engine::ObjectHandle table;
    dungeon::ControlLinks links;

    // Fills the button from the bank the hero's next purchase buys; a bank
    // the table does not have leaves it as it is.
    void Active(ui::ShopPort& shop, userdata::MainCharacterData& hero);

    // Whole millions followed by "M" from 1,000,000, whole thousands
    // followed by "K" from 1,000, else the plain number.
    static std::string ShortAmount(int64_t amount);

protected:
    void Awake() override { links.Resolve(Owner()); }
};

}  // namespace ui
