/*
 * Drives the boss's and the hero's health bar views by hand, without mediators, and reads back
 * their labels, progress value and status icons. The shared fixture makes fighters with a health
 * component and builds the widgets a bar links to by path. Each derived fixture then adds its view
 * to an inactive root, fills in links and board, and activates it. Tests hand a fighter to the
 * view through its spawn method, change the fighter's health or modifiers, and call scene.Update,
 * after which the view must show the new state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>
#include <string>

#include "av/localization/LocalizationScope.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "battle/damage/HealthComponent.h"
#include "battle/view/ModifierCacheComponent.h"
#include "core/BlackBoard.h"
#include "config/fighters/AbsHeroData.h"
#include "config/heroes/HeroBasicStats.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/ui/screen/BossHealthBarView.h"
#include "dungeon/ui/screen/MainCharacterHealthBarView.h"
#include "dungeon/ui/screen/ModifierStatusView.h"
#include "battle/view/ModifierVisualInfo.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "support/dungeon/ShippedInterfaceKit.h"
#include "support/skills/FighterEntityWorld.h"

namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;

// Fighters of 100 health in an entity world on the battle's blackboard, and
// a bar's widgets: a progress bar, a percentage and a name label.
class HealthBarFixture : public ::testing::Test {
protected:
    // The views get only the blackboard, so the entity world has to be entered here, before a
    // derived fixture builds its view. The entry is a plain pointer to the fixture's own world.
    HealthBarFixture() {
        board.SetEntry<core::EntityWorld*>(battle::DungeonBlackBoardName::ENTITY_WORLD, &world);
    }

    core::Entity& Fighter(const std::string& tag) {
        core::Entity& entity = world.CreateEntity();
        config::EntityAbilities block;
        block.HP = 100;
        // The ability block sets HP to 100, so a health value is also its own percentage: 64
        // health reads "64%" and fills the bar to 0.64.
        entity.AddComponent(battle::HealthComponent(rows, block, nullptr));
        // The tag is what tells fighters apart here: the tests use "b" for a boss, "m" for the
        // hero and "m_1" for an ordinary monster, all otherwise built alike.
        entity.SetTag(tag);
        return entity;
    }
    static void SetHealth(core::Entity& entity, float health) {
        entity.GetComponent<battle::HealthComponent>()->SetCurHealth(health);
    }
    // The bar's parts under the view's object, linked by their paths.
    void BuildBar(SceneObject& root, dungeon::HealthBarParts& bar, dungeon::ControlLinks& links) {
        // The object names must match the paths passed to Link below. "Percent" is a child of
        // "Bar" and so is linked as "Bar/Percent", while "Name" and "Statuses" sit directly under
        // the root. The name label is not part of the bar's own links, so each derived fixture
        // adds it to the view itself.
        SceneObject& slider = scene.CreateObject("Bar", &root);
        slider.AddComponent<platform::ui::ProgressBar>();
        scene.CreateObject("Percent", &slider).AddComponent<platform::ui::Label>();
        scene.CreateObject("Name", &root).AddComponent<platform::ui::Label>();
        scene.CreateObject("Statuses", &root);
        bar.Link(links, "Bar", "Bar/Percent", "Statuses");
    }
    static std::string Text(const platform::engine::ObjectHandle& handle) {
        // The handle must point to a live object that carries a Label, since neither step is
        // checked. The same holds for the progress bar in Value.
        return handle.Get()->GetComponent<platform::ui::Label>()->text;
    }
    static float Value(const dungeon::HealthBarParts& bar) {
        return bar.slider.Get()->GetComponent<platform::ui::ProgressBar>()->Value();
    }

    // Members are destroyed in reverse order, so the scene goes before the registry it was built
    // with, and the entity world goes before the rows its health components were made from.
    skills::testing::BeatableFighterRows rows;
    core::EntityWorld world;
    core::BlackBoard board;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
};

class BossHealthBarFixture : public HealthBarFixture {
protected:
    BossHealthBarFixture() {
        SceneObject& root = scene.CreateObject("BossHealthBarView");
        // The root stays inactive until the links, the name label and the board are set, so that
        // the view is complete when it is activated.
        root.SetActive(false);
        view = &root.AddComponent<dungeon::BossHealthBarView>();
        BuildBar(root, view->bar, view->links);
        view->links.Add(view->lb_name, "Name");
        view->board = &board;
        root.SetActive(true);
        // No mediator exists in this fixture, so the test makes this call itself. It comes after
        // SetActive(true), and the first test expects the bar to be hidden once both have run.
        view->OnRegister();
    }

    dungeon::BossHealthBarView* view = nullptr;
};

TEST_F(BossHealthBarFixture, HiddenUntilABossEntersAndAnOrdinaryMonsterLeavesItAlone) {
    EXPECT_FALSE(view->Owner().ActiveSelf());
    // An ordinary monster must neither show the bar nor become the tracked boss. The two fighters
    // of this test differ only in their tag.
    view->OnSpawnMonster(&Fighter("m_1"));
    EXPECT_FALSE(view->Owner().ActiveSelf());
    EXPECT_EQ(view->TrackedBoss(), nullptr);

    core::Entity& boss = Fighter("b");
    view->OnSpawnMonster(&boss);
    EXPECT_TRUE(view->Owner().ActiveSelf());
    EXPECT_EQ(view->TrackedBoss(), &boss);
}

TEST_F(BossHealthBarFixture, TheBarFollowsTheBossEveryFrame) {
    core::Entity& boss = Fighter("b");
    view->OnSpawnMonster(&boss);
    for (const auto& [health, shown] : std::vector<std::pair<float, std::string>>{
             {0.5f, "1%"}, {1.5f, "1%"}, {0.0f, "0%"}, {99.9f, "99%"}, {64.0f, "64%"}}) {
        SetHealth(boss, health);
        scene.Update(0.02f);
        EXPECT_EQ(Text(view->bar.lb_hpPercent), shown) << health << " health";
        EXPECT_FLOAT_EQ(Value(view->bar), health / 100.0f);
    }
}

TEST_F(BossHealthBarFixture, ALaterBossReplacesTheEarlierOne) {
    core::Entity& first = Fighter("b");
    view->OnSpawnMonster(&first);
    // The first boss is lowered to 10 so that the two can be told apart: "10%" after the update
    // would mean the bar still follows it, while the second one is at its full 100.
    SetHealth(first, 10.0f);
    core::Entity& second = Fighter("b");
    view->OnSpawnMonster(&second);
    scene.Update(0.02f);
    EXPECT_EQ(view->TrackedBoss(), &second);
    EXPECT_EQ(Text(view->bar.lb_hpPercent), "100%");
}

// A fighter's rows holding only its name key.
class NamedRows final : public config::AbsHeroData {
public:
    // The base class gets fixed numbers. The name key alone varies, and it is passed on through
    // the basic row; the two other getters return null.
    explicit NamedRows(std::string nameKey) : AbsHeroData(4005, 1, 1), basic(std::make_shared<config::HeroBasicStats>()) {
        basic->name = std::move(nameKey);
    }
    std::unique_ptr<config::EntityAbilities> GetTotalStats() override { return nullptr; }
    std::shared_ptr<const config::HeroBasicStats> GetHeroBasicStats() override { return basic; }
    std::shared_ptr<const config::HeroLevelStats> GetHeroLevelStats() override { return nullptr; }

    std::shared_ptr<config::HeroBasicStats> basic;
};

TEST_F(BossHealthBarFixture, TheNameIsTheBossesNameInTheCurrentLanguage) {
    av::LocalizationScope texts{std::filesystem::path(GAME_SOURCE_DIR) / "data"};
    platform::engine::SceneObject& model = scene.CreateObject("Boss model");
    // Makes a boss that carries its rows, wrapped in template arguments inside a
    // CacheTemplateArgsComponent. This is the one thing that sets it apart from a plain
    // Fighter("b"), and it is where the view can find the name key.
    auto named = [&](const std::string& key) -> core::Entity& {
        core::Entity& boss = Fighter("b");
        boss.AddComponent(battle::CacheTemplateArgsComponent(std::make_shared<battle::BaseHeroTemplateArgs>(
            std::make_shared<NamedRows>(key), std::make_shared<config::EntityAbilities>(), skills::Vector3{}, model,
            battle::HpBarType{})));
        return boss;
    };
    struct Case {
        const char* language;
        const char* key;
        const char* shown;
    };
    // The same key gives a different name after the language changes. A key without a text is
    // shown as it is, so the label reads "NO_SUCH_BOSS_NAME" instead of staying empty.
    for (const Case& c : {Case{"English", "MONSTER_4005_1_NAME", "Rootmother"},
                          Case{"French", "MONSTER_4005_1_NAME", "Mère-Racine"},
                          Case{"English", "NO_SUCH_BOSS_NAME", "NO_SUCH_BOSS_NAME"}}) {
        ASSERT_TRUE(texts.Texts().SetCurrentLanguage(c.language));
        view->OnSpawnMonster(&named(c.key));
        EXPECT_EQ(Text(view->lb_name), c.shown) << c.key << " in " << c.language;
    }
    // The label still holds the last key of the loop at this point, so the empty text also proves
    // that a new boss clears the name of the one before.
    view->OnSpawnMonster(&Fighter("b"));
    EXPECT_EQ(Text(view->lb_name), "") << "a boss without rows has no name";
}

class HeroHealthBarFixture : public HealthBarFixture {
protected:
    HeroHealthBarFixture() {
        SceneObject& root = scene.CreateObject("MainCharacterHealthBarView");
        root.SetActive(false);
        view = &root.AddComponent<dungeon::MainCharacterHealthBarView>();
        BuildBar(root, view->bar, view->links);
        view->links.Add(view->lb_name, "Name");
        view->board = &board;
        // The hero's name is given to the view before activation, and the label shows it before
        // any hero has entered.
        view->heroName = "Max";
        view->assets = &store;
        root.SetActive(true);
    }

    // The shown icons' duration texts, in row order.
    std::vector<std::string> ShownStatuses() const {
        std::vector<std::string> shown;
        // Hidden icons are skipped, so the size of the result is the number of icons shown, and an
        // empty string stands for an icon without a duration.
        for (dungeon::ModifierStatusView* icon : view->bar.StatusViews())
            if (icon->Owner().ActiveSelf()) shown.push_back(Text(icon->lb_duration));
        return shown;
    }

    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore store{std::filesystem::path(GAME_SOURCE_DIR) / "data", queue};
    // Members are initialised before the constructor's body runs, so the kit has already been
    // built on the registry when the view is added to the scene.
    dungeon_test::ShippedInterfaceKit kit{registry};
    dungeon::MainCharacterHealthBarView* view = nullptr;
};

TEST_F(HeroHealthBarFixture, TheStatusRowShowsTheHeroesStatusesTwiceASecond) {
    EXPECT_EQ(view->bar.StatusViews().size(), 14u);
    core::Entity& hero = Fighter("m");
    auto& cache = hero.AddComponent(battle::ModifierCacheComponent());
    // Three records are added but two icons are expected. The soul record is kept in a variable
    // because its time changes later, and it ends up as the second icon.
    cache.ForceAddSpecialModifier(std::make_shared<battle::SpecialModifierVisualInfo>(config::PassiveSkillCode::BonusExpGain));
    cache.ForceAddSpecialModifier(std::make_shared<battle::SpecialModifierVisualInfo>(config::PassiveSkillCode::IncreaseHp));
    auto soul = std::make_shared<battle::SpecialModifierVisualInfo>(config::PassiveSkillCode::BonusSoulGain);
    cache.ForceAddSpecialModifier(soul);
    view->OnSpawnMainCharacter(&hero);

    scene.Update(0.02f);
    EXPECT_EQ(ShownStatuses(), (std::vector<std::string>{"", ""})) << "the two tickets, without a duration";

    // The first update has already filled the row, so this change has to wait for the next
    // refresh. One more step of 0.02 s is too early; 25 further steps add 0.5 s and reach it. 75
    // seconds are then shown in whole minutes, as "1m".
    soul->UpdateRemainingTime(75.0f);
    scene.Update(0.02f);
    EXPECT_EQ(ShownStatuses(), (std::vector<std::string>{"", ""})) << "not refreshed before half a second";
    for (int i = 0; i < 25; ++i) scene.Update(0.02f);
    EXPECT_EQ(ShownStatuses(), (std::vector<std::string>{"", "1m"}));

    // Twenty stuns on top of the two shown records make 22, more than the 14 icons of the row. The
    // 27 steps after them last 0.54 s, enough for another refresh.
    for (int i = 0; i < 20; ++i)
        cache.ForceAddSpecialModifier(std::make_shared<battle::SpecialModifierVisualInfo>(battle::ModifierVisualType::Stun));
    for (int i = 0; i < 27; ++i) scene.Update(0.02f);
    EXPECT_EQ(ShownStatuses().size(), 14u) << "at most 14 icons";
}

TEST_F(HeroHealthBarFixture, TheStatusRowPassesOverRecordsWithoutAKindAndHidesWhatIsNoLongerShown) {
    const battle::SpecialModifierVisualInfo stun(battle::ModifierVisualType::Stun);
    const battle::SpecialModifierVisualInfo none(battle::ModifierVisualType::Invalid);
    const auto activeIcons = [&] {
        std::vector<bool> active;
        for (dungeon::ModifierStatusView* icon : view->bar.StatusViews()) active.push_back(icon->Owner().ActiveSelf());
        return active;
    };
    std::vector<bool> firstTwo(14, false);
    firstTwo[0] = firstTwo[1] = true;

    // Null and Invalid records take up no icon: the second stun is fourth in the list but lands on
    // the second icon, leaving no gap.
    view->bar.ShowStatuses({&stun, nullptr, &none, &stun});
    EXPECT_EQ(activeIcons(), firstTwo) << "the two stuns on the first two icons";
    view->bar.ShowStatuses(std::vector<const battle::IModifierVisualInfo*>{});
    EXPECT_EQ(activeIcons(), std::vector<bool>(14, false));
}

TEST_F(HeroHealthBarFixture, WaitsForTheHeroThenShowsItsHealth) {
    EXPECT_EQ(Text(view->lb_name), "Max");
    scene.Update(0.02f);
    EXPECT_EQ(Text(view->bar.lb_hpPercent), "") << "no hero: no health labels";

    core::Entity& hero = Fighter("m");
    view->OnSpawnMainCharacter(&hero);
    SetHealth(hero, 0.5f);
    scene.Update(0.02f);
    EXPECT_EQ(Text(view->bar.lb_hpPercent), "1%");
    SetHealth(hero, 99.99f);
    scene.Update(0.02f);
    EXPECT_EQ(Text(view->bar.lb_hpPercent), "99%");

    // With tracking off the label keeps its last text, "99%", although the health has dropped to
    // 50.
    view->enableTrackHp = false;
    SetHealth(hero, 50.0f);
    scene.Update(0.02f);
    EXPECT_EQ(Text(view->bar.lb_hpPercent), "99%");
}

}  // namespace GAME_FILE_LOCAL
