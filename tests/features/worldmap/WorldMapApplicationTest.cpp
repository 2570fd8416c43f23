/*
 * Checks that the world map's bindings can be made before the hero ports they depend on. The test
 * binds the play state and the load signal, then the world map, then the hero ports, and last asks
 * for the command services, which must point at the very objects bound on the way.
 */
#include "features/worldmap/WorldMapApplication.h"

#include <gtest/gtest.h>

#include <memory>

#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ports/WorldMapProgress.h"
#include "features/worldmap/BoostItemCmds.h"
#include "features/worldmap/EnterAdventureDungeonCmd.h"
#include "platform/inject/InjectionBinder.h"
#include "WorldMapEntryRig.h"

namespace GAME_FILE_LOCAL {

class LevelTwo final : public dungeon::HeroProgress {
public:
    int32_t Level(const userdata::MainCharacterData&) override { return 2; }
    std::shared_ptr<config::HeroData> GenerateHeroData(const userdata::MainCharacterData&, int32_t) override {
        return nullptr;
    }
};

template <class T>
std::shared_ptr<T> Unowned(T& part) {
    // The aliasing constructor with an empty owner gives a shared_ptr that points at the part but
    // never deletes it, so rig members and locals can be bound like owned services. The part must
    // outlive the binder's use of the pointer.
    return std::shared_ptr<T>(std::shared_ptr<void>(), &part);
}

// The world map binds before the stand-ins: its ports at once, and the node
// entry's and the boost switches' services when a command first asks for
// them, over the hero ports bound by then.
TEST(WorldMapApplicationTest, BindsItsPortsAtOnceAndItsEntryOverTheHeroPortsBoundLater) {
    worldmap_test::WorldMapEntryRig rig;
    platform::inject::InjectionBinder binder;
    binder.Bind<dungeon::GameStaticData>().ToValue(Unowned<dungeon::GameStaticData>(rig.playState));
    binder.Bind<dungeon::LoadDungeonSignal>().ToSingleton();
    features::BindWorldMapApplication(binder, [&rig] { return rig.configs; }, [&rig] { return &rig.hero; }, {});
    EXPECT_TRUE(binder.HasBinding<dungeon::WorldMapProgress>());
    EXPECT_TRUE(binder.HasBinding<dungeon::WorldMapNodes>());

    // Bound after the world map on purpose: had the entry services been built during
    // BindWorldMapApplication, these two ports would not have been there to fill them.
    LevelTwo progress;
    binder.Bind<dungeon::HeroProgress>().ToValue(Unowned<dungeon::HeroProgress>(progress));
    binder.Bind<dungeon::HeroInventory>().ToValue(Unowned<dungeon::HeroInventory>(rig.inventory));
    const auto entry = binder.Get<features::EnterAdventureDungeonCmd::Services>();
    EXPECT_EQ(entry->heroProgress, &progress);
    EXPECT_EQ(entry->playState, &rig.playState);
    EXPECT_EQ(entry->currentHero(), &rig.hero);
    EXPECT_EQ(entry->loadDungeon, binder.Get<dungeon::LoadDungeonSignal>().get());
    EXPECT_EQ(binder.Get<features::BoostItemServices>()->inventory, &rig.inventory);
    EXPECT_EQ(binder.Get<features::EnterAdventureDungeonCmd::Services>(), entry) << "made once";
}

}  // namespace GAME_FILE_LOCAL
