#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "app/arena/ArenaSnapshotServices.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

class FixedLevel final : public dungeon::HeroProgress {
public:
    explicit FixedLevel(int32_t level) : level_(level) {}
    int32_t Level(const userdata::MainCharacterData&) override { return level_; }
    std::shared_ptr<config::HeroData> GenerateHeroData(const userdata::MainCharacterData&, int32_t) override { return nullptr; }

private:
    int32_t level_;
};

// The snapshot's services are made while the arena binds, before the hero's
// progress is bound: they find it when asked, so a snapshot and a join carry
// the hero's real level; with none bound they say so instead of a level.
TEST(ArenaSnapshotServicesTest, TheHeroProgressIsFoundWhenAskedNotWhenMade) {
    platform::inject::InjectionBinder binder;
    const features::SnapshotServices services = app::ArenaSnapshotServices(&binder, nullptr);
    userdata::MainCharacterData hero;
    ASSERT_TRUE(services.level);
    EXPECT_THROW(services.level(hero), std::logic_error);
    EXPECT_TRUE(services.check(hero).has_value());

    binder.Bind<dungeon::HeroProgress>().ToValue(std::make_shared<FixedLevel>(14));
    EXPECT_EQ(services.level(hero), 14);
    // A hero its tables cannot build is refused, not used.
    EXPECT_TRUE(services.check(hero).has_value());
}

}  // namespace GAME_FILE_LOCAL
