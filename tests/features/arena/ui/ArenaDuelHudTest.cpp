/*
 * Checks what the arena duel screens show, from the health bars and countdown to the opponent card
 * and the linking of the shipped templates. The health bar tests share a fixture that builds a
 * small bar by hand, and they follow one path: track a fighter, write its health or modifiers,
 * advance the scene by fixed frames, then read the labels, fill and icons. The template and card
 * tests instead instantiate shipped templates from the data directory, after registering the duel
 * screen components. The countdown test calls a static function and needs no scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "av/localization/LocalizationScope.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/damage/HealthComponent.h"
#include "battle/view/ModifierCacheComponent.h"
#include "battle/view/ModifierVisualInfo.h"
#include "config/stats/EntityAbilities.h"
#include "core/BlackBoard.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/arena/ShowArenaOpponentInfoPopupParameter.h"
#include "dungeon/ui/screen/ModifierStatusView.h"
#include "userdata/records/ArenaAndRaidRecords.h"
#include "features/arena/ui/ArenaCharacterHealthBar.h"
#include "features/arena/ui/ArenaDuelScreenComponents.h"
#include "features/arena/ui/ArenaInterfaceView.h"
#include "features/arena/ui/ArenaOpponentInfoPopup.h"
#include "features/arena/ui/SelectArenaRunePopup.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "support/dungeon/ShippedInterfaceKit.h"
#include "support/skills/FighterEntityWorld.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;

// A duel's health bar over fighters of 100 health in an entity world on the
// battle's blackboard, with the shipped status icons; the right-hand bar
// fills from the right.
class ArenaHealthBarFixture : public ::testing::Test {
protected:
    ArenaHealthBarFixture() {
        // The board keeps a plain pointer to the world, so the world has to outlive every use of
        // the board.
        board.SetEntry<core::EntityWorld*>(battle::DungeonBlackBoardName::ENTITY_WORLD, &world);
        SceneObject& root = scene.CreateObject("ArenaCharacterHealthBarView");
        // The root stays inactive while its children, links, board and asset store are put in
        // place, and is switched on as the last step. The view is then never active in a
        // half-linked state.
        root.SetActive(false);
        view = &root.AddComponent<features::ArenaCharacterHealthBarView>();
        SceneObject& slider = scene.CreateObject("Bar", &root);
        auto& progress = slider.AddComponent<platform::ui::ProgressBar>();
        SceneObject& fill = scene.CreateObject("Fill", &slider);
        fill.AddComponent<platform::ui::Sprite>().invert = true;
        // The progress bar finds its fill through this handle, while the instant fill on the Drop
        // object is a separate sprite that the view drives itself.
        progress.foreground = fill.Handle();
        scene.CreateObject("Percent", &slider).AddComponent<platform::ui::Label>();
        scene.CreateObject("Drop", &slider).AddComponent<platform::ui::Sprite>();
        scene.CreateObject("Name", &root).AddComponent<platform::ui::Label>();
        scene.CreateObject("Level", &root).AddComponent<platform::ui::Label>();
        scene.CreateObject("Statuses", &root);
        // These paths are relative to the view's own object and must match the names of the
        // objects created above. A renamed child needs its path changed here too.
        view->bar.Link(view->links, "Bar", "Bar/Percent", "Statuses");
        view->links.Add(view->sp_drop, "Bar/Drop");
        view->links.Add(view->lb_name, "Name");
        view->links.Add(view->lb_level, "Level");
        view->board = &board;
        view->assets = &store;
        root.SetActive(true);
    }

    // With 100 as full health, a health value reads directly as a percentage in the tests: 64
    // health is 64% and a fill of 0.64.
    core::Entity& Fighter() {
        core::Entity& entity = world.CreateEntity();
        config::EntityAbilities block;
        block.HP = 100;
        entity.AddComponent(battle::HealthComponent(rows, block, nullptr));
        return entity;
    }
    // Gives the bar both things it shows: the hero data for the name and the entity for health and
    // modifiers.
    core::Entity& Tracked() {
        core::Entity& entity = Fighter();
        userdata::MainCharacterData hero;
        hero.SetDisplayName("Rival");
        view->Track(hero, &entity);
        return entity;
    }
    // Writes straight to the component without telling the view, so a test must call Step
    // afterwards before the bar can reflect the new health.
    static void SetHealth(core::Entity& entity, float health) {
        entity.GetComponent<battle::HealthComponent>()->SetCurHealth(health);
    }
    static std::string Text(const platform::engine::ObjectHandle& handle) {
        return handle.Get()->GetComponent<platform::ui::Label>()->text;
    }
    // Reads the sliding bar, which lags behind the health. Drop below reads the fill that jumps at
    // once, so the two differ while a slide is running.
    float Value() const { return view->bar.slider.Get()->GetComponent<platform::ui::ProgressBar>()->Value(); }
    const platform::ui::Sprite& Drop() const { return *view->sp_drop.Get()->GetComponent<platform::ui::Sprite>(); }
    // One frame is 0.02 s, so 5 frames make 0.1 s and 15 make 0.3 s. The frame counts in the tests
    // depend on this step.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Update(0.02f);
    }
    // Counts icons by their own active flag, since the views exist whether or not a status
    // occupies them.
    int ShownStatuses() const {
        int shown = 0;
        for (dungeon::ModifierStatusView* icon : view->bar.StatusViews()) shown += icon->Owner().ActiveSelf() ? 1 : 0;
        return shown;
    }

    // Declaration order matters here: the scene is built from the registry and the store from the
    // queue, so each must come after what it uses. Destruction runs in reverse, which keeps those
    // dependencies alive long enough.
    skills::testing::BeatableFighterRows rows;
    core::EntityWorld world;
    core::BlackBoard board;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore store{std::filesystem::path(GAME_SOURCE_DIR) / "data", queue};
    dungeon_test::ShippedInterfaceKit kit{registry};
    // Points at the component added in the constructor; the scene's object holds it, and the
    // fixture never deletes it.
    features::ArenaCharacterHealthBarView* view = nullptr;
};

// Track is never called here, so 0.6 s of updates must run without an entity and leave the label
// empty and every icon inactive.
TEST_F(ArenaHealthBarFixture, ABarWithoutAFighterShowsNothing) {
    Step(30);
    EXPECT_EQ(Text(view->bar.lb_hpPercent), "");
    EXPECT_EQ(ShownStatuses(), 0);
}

// The label and the instant fill follow every frame; a living fighter reads
// at least 1%, and at 0 the fill goes.
TEST_F(ArenaHealthBarFixture, TheHealthTextAndInstantFillFollowEveryFrame) {
    core::Entity& fighter = Tracked();
    // No frame has run yet, so the name has to be set by Track itself and not by the per-frame
    // update.
    EXPECT_EQ(Text(view->lb_name), "Rival");
    struct Case {
        float health;
        const char* shown;
        float fill;
        bool fillShown;
    };
    // The percentage is cut down, not rounded: 99.9 reads 99%. At 0.4 health the true share is
    // 0.004, but the text is lifted to 1% and the fill to 0.011, so a living fighter never looks
    // dead. Only exactly 0 gives 0% and disables the sprite.
    for (const Case& c : {Case{64.0f, "64%", 0.64f, true}, Case{0.4f, "1%", 0.011f, true},
                          Case{99.9f, "99%", 0.999f, true}, Case{0.0f, "0%", 0.0f, false}}) {
        SetHealth(fighter, c.health);
        Step();
        EXPECT_EQ(Text(view->bar.lb_hpPercent), c.shown) << c.health;
        EXPECT_NEAR(Drop().fillAmount, c.fill, 1e-6f) << c.health;
        EXPECT_EQ(Drop().Enabled(), c.fillShown) << c.health;
        EXPECT_TRUE(Drop().invert) << "the right-hand bar's fill grows from the right";
    }
}

// A change of health, loss or gain, slides the bar there over 0.5 s after a
// 0.1 s wait.
TEST_F(ArenaHealthBarFixture, LossesAndGainsSlideTheBarAfterItsDelay) {
    core::Entity& fighter = Tracked();
    // One frame at full health settles the bar at 1.0, giving the slide below a known starting
    // point.
    Step();
    EXPECT_FLOAT_EQ(Value(), 1.0f);
    SetHealth(fighter, 40.0f);
    Step(5);
    EXPECT_FLOAT_EQ(Value(), 1.0f) << "still waiting 0.1 s";
    Step(15);
    // The slide is linear: after 0.3 of 0.5 s it has covered 0.6 of the way from 1.0 to 0.4, which
    // is 1.0 - 0.6 * 0.6 = 0.64. The tolerance allows for a frame's difference in when the slide
    // begins.
    EXPECT_NEAR(Value(), 0.64f, 0.01f) << "0.3 s of the 0.5 s slide";
    Step(15);
    EXPECT_FLOAT_EQ(Value(), 0.4f);

    SetHealth(fighter, 90.0f);
    // Wait and slide together take 0.6 s, or 30 frames; the extra frame keeps float rounding from
    // leaving the bar just short of its target.
    Step(31);
    EXPECT_FLOAT_EQ(Value(), 0.9f) << "healing slides up the same way";
}

// Sixteen statuses show fourteen; the fighter's own modifiers show only for
// the four rune kinds.
TEST_F(ArenaHealthBarFixture, FourteenOfSixteenStatusesShow) {
    // The number of icon views is the display limit, so the sixteen statuses below exceed it by
    // two.
    ASSERT_EQ(view->bar.StatusViews().size(), 14u);
    core::Entity& fighter = Tracked();
    // The cache is added after Track, so the bar has to look it up while updating instead of once
    // when tracking starts.
    auto& cache = fighter.AddComponent(battle::ModifierCacheComponent());
    for (int i = 0; i < 16; ++i)
        cache.ForceAddSpecialModifier(std::make_shared<battle::SpecialModifierVisualInfo>(battle::ModifierVisualType::Stun));
    cache.ForceAddSpecialModifier(std::make_shared<battle::SpecialModifierVisualInfo>(battle::ModifierVisualType::Invalid));
    Step();
    EXPECT_EQ(ShownStatuses(), 14);
    // The entry list is not capped at fourteen; the limit applies only when entries are given to
    // icons. Of the 17 modifiers added, dropping the invalid one leaves 16.
    EXPECT_EQ(features::ArenaCharacterHealthBarView::StatusEntries(fighter).size(), 16u) << "the invalid one is left out";
}

// The shipped duel screens make their views with every part linked.
TEST(ArenaDuelScreenTemplatesTest, TheShippedTemplatesLinkEveryPart) {
    platform::engine::ComponentRegistry registry;
    dungeon_test::ShippedInterfaceKit kit{registry};
    // Registration comes before any template is instantiated, so that the duel components named in
    // the templates can be created.
    features::RegisterArenaDuelScreenComponents(registry);
    platform::engine::Scene scene{registry};
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore store{std::filesystem::path(GAME_SOURCE_DIR) / "data", queue};
    const auto made = [&](const char* path) -> SceneObject& {
        auto instance = platform::engine::InstantiateTemplate(store, scene, path, nullptr);
        // A fatal ASSERT needs a function returning void, and this lambda returns a reference, so
        // the check is an EXPECT that names the path.
        EXPECT_TRUE(instance.Ok()) << path;
        return *instance.Value();
    };
    auto* hud = made(features::ArenaInterfaceView::kTemplatePath).GetComponent<features::ArenaInterfaceView>();
    ASSERT_NE(hud, nullptr);
    for (const auto* part : {&hud->lb_time, &hud->btn_pause, &hud->btn_autoPlay, &hud->inputContainer})
        EXPECT_NE(part->Get(), nullptr);
    // Both bars get the same checks, including the avatar and pet parts that the hand-built bar in
    // the fixture leaves unlinked.
    for (features::ArenaCharacterHealthBarView* bar : {hud->MainBar(), hud->EnemyBar()}) {
        ASSERT_NE(bar, nullptr);
        for (const auto* part : {&bar->sp_avatar, &bar->lb_level, &bar->lb_name, &bar->sp_drop, &bar->wg_pet,
                                 &bar->bar.slider, &bar->bar.lb_hpPercent, &bar->bar.table})
            EXPECT_NE(part->Get(), nullptr);
    }
    auto* card = made(features::ArenaOpponentInfoPopup::kTemplatePath).GetComponent<features::ArenaOpponentInfoPopup>();
    ASSERT_NE(card, nullptr);
    for (const auto* part : {&card->lb_name, &card->lb_level, &card->lb_power, &card->sp_tier, &card->lb_division,
                             &card->sp_division, &card->lb_tierName})
        EXPECT_NE(part->Get(), nullptr);
    auto* runes = made(features::SelectArenaRunePopup::kTemplatePath).GetComponent<features::SelectArenaRunePopup>();
    ASSERT_NE(runes, nullptr);
    // The popup needs one anchor for each of the three runes it lays out.
    EXPECT_EQ(runes->runeAnchors.size(), 3u);
    EXPECT_NE(runes->lb_time.Get(), nullptr);
}

// The opponent's card: a champion shows its MMR rank in plain digits and no
// division badge; the others show the division's badge.
TEST(ArenaOpponentInfoPopupTest, AChampionShowsItsRankAndTheOthersTheirDivision) {
    av::LocalizationScope texts{std::filesystem::path(GAME_SOURCE_DIR) / "data"};
    platform::engine::ComponentRegistry registry;
    dungeon_test::ShippedInterfaceKit kit{registry};
    features::RegisterArenaDuelScreenComponents(registry);
    platform::engine::Scene scene{registry};
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore store{std::filesystem::path(GAME_SOURCE_DIR) / "data", queue};
    auto made = platform::engine::InstantiateTemplate(store, scene, features::ArenaOpponentInfoPopup::kTemplatePath, nullptr);
    ASSERT_TRUE(made.Ok());
    auto& card = *made.Value()->GetComponent<features::ArenaOpponentInfoPopup>();
    const auto text = [](const platform::engine::ObjectHandle& part) { return part.Get()->GetComponent<platform::ui::Label>()->text; };
    struct Case {
        userdata::ArenaTier tier;
        int32_t division;
        const char* divisionText;
        bool badgeShown;
        const char* badge;
    };
    // Both cases go through the same card, champion first. The gold case therefore also proves
    // that a second Show clears the old rank text and brings the hidden badge back.
    for (const Case& c : {Case{userdata::ArenaTier::CHAMPION, 1, "1234", false, ""},
                          Case{userdata::ArenaTier::GOLD, 3, "", true, "THREE"}}) {
        dungeon::ShowArenaOpponentInfoPopupParameter parameter;
        parameter.UserName = "Rival";
        parameter.Level = 9;
        parameter.Power = 12345;
        parameter.Tier = static_cast<int32_t>(c.tier);
        parameter.Division = c.division;
        // The same MMR is given in both cases, so the empty division text for gold shows that the
        // number is left out by tier and not because it is missing.
        parameter.Mmr = 1234;
        card.Show(parameter);
        EXPECT_EQ(text(card.lb_name), "Rival");
        EXPECT_EQ(text(card.lb_level), "9");
        // Power is grouped by thousands, unlike the champion's rank, which stays 1234.
        EXPECT_EQ(text(card.lb_power), "12,345");
        EXPECT_EQ(text(card.lb_division), c.divisionText) << c.division;
        EXPECT_EQ(card.sp_division.Get()->ActiveSelf(), c.badgeShown);
        // The sprite name matters only while the badge is visible; for a champion the hidden badge
        // may keep any name.
        if (c.badgeShown) {
            EXPECT_EQ(card.sp_division.Get()->GetComponent<platform::ui::Sprite>()->spriteName, c.badge);
        }
        EXPECT_FLOAT_EQ(card.sp_tier.Get()->GetTransform().LocalScale().x, 0.3f);
    }
}

TEST(ArenaInterfaceCountdownTest, TheCountdownIsTheDuelsTimeLeft) {
    struct Case {
        double battleTime;
        int32_t played;
        const char* shown;
    };
    // The text is battle time minus seconds played, as two-digit minutes and seconds: 120 - 61
    // leaves 59, shown as 00:59. The cases cover the minute boundary from both sides and end
    // exactly at zero.
    for (const Case& c : {Case{120, 0, "02:00"}, Case{120, 1, "01:59"}, Case{120, 61, "00:59"}, Case{90, 90, "00:00"}})
        EXPECT_EQ(features::ArenaInterfaceView::CountdownText(c.battleTime, c.played), c.shown) << c.played;
}

}  // namespace GAME_FILE_LOCAL
