#include "features/arena/ui/UserInfoPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dungeon/ports/TrialExitSignals.h"
#include "dungeon/ui/win/DungeonRewardView.h"
#include "features/arena/ArenaSignals.h"
#include "features/equipment/EquipmentPreviewPopup.h"
#include "features/equipment/EquipmentSlotView.h"
#include "features/equipment/OtherHeroPreview.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/json/Mapper.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

constexpr const char* kCard = "UI_Camera1/UserInfoPopup";

// The arena's card of a player made from the shipped template in the game's
// application context; what its buttons ask for is written down instead of
// opening other screens.
class UserInfoPopupTest : public testing::Test {
protected:
    template <class S, class F>
    void Record(F listener) {
        world.Commands().Unbind<S>();
        world.Binder().Unbind<S>();
        auto signal = std::make_shared<S>();
        signal->AddListener(std::move(listener));
        world.Binder().Bind<S>().ToValue(signal);
    }
    void SetUp() override {
        Record<dungeon::ShowSkillManagerPopupSignal>([this](userdata::MainCharacterData* hero, bool edit, userdata::Preset preset) {
            seen.push_back(std::string("skills of ") + hero->GetDisplayName() + (edit ? " editable" : " read-only") +
                           (preset == userdata::Preset::PVP ? " PVP" : " PVE"));
        });
        Record<features::ShowUserMasteryInfoPopupSignal>([this](std::shared_ptr<userdata::MainCharacterData> hero, bool edit) {
            seen.push_back(std::string("mastery of ") + hero->GetDisplayName() + (edit ? " editable" : " read-only"));
        });
        Record<features::ShowEquipmentPreviewPopupSignal>([this](const features::ShowEquipmentPreviewParameter& p) {
            seen.push_back(p.item ? "preview" : "empty preview");
        });
    }
    features::UserInfoPopup& Open(const userdata::MainCharacterData& hero, const userdata::UserSeasonProgress& progress) {
        world.Get<features::ShowUserInfoPopupSignal>().Dispatch(features::other_hero::ShownCopy(hero), progress);
        world.Frames(2);
        world.Opened();
        platform::engine::SceneObject* card = platform::ui::FindByPath(world.Scene(), kCard);
        EXPECT_NE(card, nullptr);
        return *card->GetComponent<features::UserInfoPopup>();
    }

    ui_test::ShellWorld world;
    std::vector<std::string> seen;
};

// A hero without a pet or relics: ten worn slots in the slot order, two empty
// relic slots and an empty pet slot whose preview shows nothing; its season's
// duels, wins and play time; the skills open read-only on its duel loadout,
// the mastery read-only; the card shows a copy, never the hero handed over.
TEST_F(UserInfoPopupTest, ShowsTheSlotsAndSeasonAndOpensTheSkillsAndMasteryReadOnly) {
    userdata::MainCharacterData hero = platform::json::DeepClone(world.Hero());
    hero.SetDisplayName("Bea");
    hero.GetPetEquippedData().UnEquipPet();
    hero.GetDuelArenaData().AddToPlayTime(90 * 60);
    userdata::UserSeasonProgress progress;
    progress.w = 3;
    progress.l = 1;
    features::UserInfoPopup& card = Open(hero, progress);

    ASSERT_EQ(card.slotViews.size(), 10u);
    for (std::size_t i = 0; i < card.slotViews.size(); ++i) EXPECT_EQ(card.slotViews[i]->type, features::other_hero::kSlotOrder[i]) << i;
    EXPECT_EQ(card.ancientSlotViews.size(), 2u);
    ASSERT_NE(card.petSlotView, nullptr);
    EXPECT_FALSE(card.petSlotView->Owner().ActiveSelf());
    EXPECT_EQ(world.Driver().Text(std::string(kCard) + "/Participations"), "Duels: 4");
    EXPECT_EQ(world.Driver().Text(std::string(kCard) + "/Wins"), "Wins: 3");
    EXPECT_EQ(world.Driver().Text(std::string(kCard) + "/PlayTime"), "1h 30m");
    EXPECT_FALSE(world.IsShown(std::string(kCard) + "/Fight"));

    features::other_hero::PreviewPet(world.Binder(), card.mainCharacterData.get());
    ASSERT_TRUE(world.Driver().Tap(std::string(kCard) + "/Skill"));
    ASSERT_TRUE(world.Driver().Tap(std::string(kCard) + "/Mastery"));
    EXPECT_EQ(seen, (std::vector<std::string>{"skills of Bea read-only PVP", "mastery of Bea read-only"}));
    EXPECT_NE(card.mainCharacterData.get(), &hero);
    EXPECT_NE(card.mainCharacterData.get(), &world.Hero());
}

}  // namespace GAME_FILE_LOCAL
