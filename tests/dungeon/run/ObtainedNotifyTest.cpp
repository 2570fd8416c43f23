/*
 * Drives the queue of obtained-equipment notices through a stand-alone popup signal. The fixture
 * listens to that signal, notes the collectId of the piece shown and keeps the hide callback that
 * came with it. The queue moves on when a test runs that callback, so the tests decide when a
 * notice leaves the screen and check what is shown next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "dungeon/run/DungeonEquipmentObtainedNotifyCache.h"
#include "dungeon/signals/WinSignals.h"

namespace GAME_FILE_LOCAL {

userdata::ItemInfo ObtainedPiece(int32_t collectId) {
    userdata::ItemInfo item;
    item.quantity = 1;
    item.EquipmentConfigId = std::make_unique<userdata::EquipmentConfigId>();
    item.EquipmentConfigId->collectId = collectId;
    return item;
}

class ObtainedNotifyTest : public ::testing::Test {
protected:
    ObtainedNotifyTest() {
        popup.AddListener([this](dungeon::DungeonPickupParameters shown) {
            shownPieces.push_back(shown.itemInfo->EquipmentConfigId->collectId);
            hide = shown.onHide;
        });
    }

    // The popup on screen hides (its callback may show the next one).
    void HideShown() {
        // Running the callback may show the next piece, and the listener then assigns a new
        // function to hide. The copy keeps the running function alive while the member is
        // replaced.
        const auto onHide = hide;
        onHide();
    }

    // Declared before notices, which is built from it; members are initialised in this order.
    dungeon::ShowDungeonPickupPopupSignal popup;
    dungeon::DungeonEquipmentObtainedNotifyCache notices{popup};
    std::vector<int32_t> shownPieces;
    std::function<void()> hide;
};

TEST_F(ObtainedNotifyTest, NoticesShowOneAtATimeInTheOrderObtained) {
    notices.AddToQueue(ObtainedPiece(1));
    notices.AddToQueue(ObtainedPiece(2));
    notices.AddToQueue(ObtainedPiece(3));
    EXPECT_EQ(shownPieces, std::vector<int32_t>{1}) << "the others wait for the first to hide";
    EXPECT_TRUE(notices.isStartQueue);
    HideShown();
    EXPECT_EQ(shownPieces, (std::vector<int32_t>{1, 2}));
    HideShown();
    // The third hide finds nothing waiting, so it shows no piece and ends the queue.
    HideShown();
    EXPECT_EQ(shownPieces, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_FALSE(notices.isStartQueue) << "the last one hidden, no notice is on screen";
    EXPECT_TRUE(notices.queue.empty());
}

TEST_F(ObtainedNotifyTest, APieceObtainedWhenNothingIsShownShowsAtOnce) {
    notices.AddToQueue(ObtainedPiece(1));
    HideShown();
    notices.AddToQueue(ObtainedPiece(2));
    EXPECT_EQ(shownPieces, (std::vector<int32_t>{1, 2}));
}

}  // namespace GAME_FILE_LOCAL
