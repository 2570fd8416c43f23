/*
 * Runs the two commands that switch a boost item on and off, and checks the switch and the stock
 * afterwards. Each case sets the stock in a fresh rig, executes one command through the same
 * services, and reads both values back from the rig.
 */
#include "features/worldmap/BoostItemCmds.h"

#include <gtest/gtest.h>

#include <vector>

#include "WorldMapEntryRig.h"

namespace GAME_FILE_LOCAL {

using userdata::BoostItemType;
using worldmap_test::WorldMapEntryRig;

TEST(BoostItemCmdsTest, AKindSwitchesOnOnlyWithStockAndOffAlways) {
    struct Case {
        const char* name;
        BoostItemType kind;
        int32_t owned;
        bool use;
        bool onAfter;
    };
    // A refused switch-on leaves the switch as it was and does not turn it off. With no stock the
    // auto ticket therefore stays off, while the soul ticket, which starts out on, stays on.
    const std::vector<Case> cases{
        {"the auto ticket owned", BoostItemType::AutoTicket, 1, true, true},
        {"the auto ticket not owned", BoostItemType::AutoTicket, 0, true, false},
        {"a soul ticket not owned stays on", BoostItemType::BonusSoulGainTicket, 0, true, true},
        {"off with stock", BoostItemType::BonusExpGainTicket, 5, false, false},
        {"off without stock", BoostItemType::HpPotion, 0, false, false},
    };
    for (const Case& c : cases) {
        WorldMapEntryRig rig;
        rig.Own(c.kind, c.owned);
        // The commands change the switch through this callback alone, which writes it to the
        // game's static data.
        const features::BoostItemServices services{&rig.inventory, [](BoostItemType type, bool on) {
                                                       app::GameStaticData::SetUseBoostItem(type, on);
                                                   }};
        if (c.use)
            features::UseBoostItemCmd(services).Execute(c.kind);
        else
            features::UnUseBoostItemCmd(services).Execute(c.kind);
        EXPECT_EQ(rig.IsOn(c.kind), c.onAfter) << c.name;
        EXPECT_EQ(rig.hero.GetInventoryData()->GetQuantityOfBoostItem(c.kind), c.owned) << c.name << ": nothing spent";
    }
}

}  // namespace GAME_FILE_LOCAL
