#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/setup/ArcaneFormRelay.h"
#include "dungeon/signals/ArcaneFormSignals.h"

namespace dungeon {
namespace GAME_FILE_LOCAL {

// The signals reach the AI's lists with their fighter (none is not passed
// on), a second Relay replaces the first, and the relay lets go of the
// signals when it goes.
TEST(ArcaneFormRelay, PassesTheFormSignalsOnUntilItGoes) {
    core::EntityWorld world;
    core::Entity& hero = world.CreateEntity();
    auto change = std::make_shared<ChangeToArcaneFormSignal>();
    auto back = std::make_shared<BackToNormalFormSignal>();
    std::vector<int32_t> heard;
    {
        ArcaneFormRelay relay;
        relay.changed.Add([&heard](core::Entity& fighter) { heard.push_back(fighter.Id()); });
        relay.back.Add([&heard](core::Entity& fighter) { heard.push_back(-fighter.Id()); });
        relay.Relay(change, back);
        relay.Relay(change, back);
        EXPECT_EQ(change->ListenerCount(), 1u);
        change->Dispatch(&hero);
        change->Dispatch(nullptr);
        back->Dispatch(&hero);
        EXPECT_EQ(heard, (std::vector<int32_t>{hero.Id(), -hero.Id()}));
        relay.Relay(nullptr, back);
        EXPECT_EQ(change->ListenerCount(), 0u);
    }
    EXPECT_EQ(back->ListenerCount(), 0u);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace dungeon
