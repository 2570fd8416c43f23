/*
 * Plays node 1 with a tomb in it and checks the whole life of a player's corpse: laying the tomb,
 * reading its popup, closing it, and the two choices, praying and cursing. A fixture runs the
 * battle to its start, listens to the pause and popup signals, and drives the interface by scene
 * path, so that taps go through the same event system as the game's. The tests share its order of
 * steps: lay the tomb, tap it, then use the popup. The code is built only with the developer
 * tools, since the tomb comes from a developer's button.
 */
#include <gtest/gtest.h>

#ifdef GAME_DEVELOPER_TOOLS

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/BattleUtils.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/damage/AttackComponent.h"
#include "battle/damage/HealthComponent.h"
#include "battle/input/InputParameters.h"
#include "battle/input/UniversalInputSystem.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/templates/HeroRunData.h"
#include "config/fighters/HeroData.h"
#include "config/stats/EntityAbilities.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/corpse/PlayerCorpseData.h"
#include "dungeon/corpse/PlayerCorpseSystem.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/signals/ControlSignals.h"
#include "dungeon/signals/CorpseSignals.h"
#include "dungeon/ui/controls/ButtonAutoSkillView.h"
#include "dungeon/ui/corpse/PlayerCorpsePopup.h"
#include "dungeon/ui/corpse/PlayerCorpseTombView.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/render/OffscreenRenderDevice.h"
#include "platform/render/WorldDrawPass.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiDrawPass.h"
#include "platform/ui/UiEventSystem.h"
#include "support/app/NodeOneBattle.h"
#include "support/core/LogCapture.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;

// The longest wait for a tomb or a risen corpse to appear. The loops that use it stop at the first
// frame that has one, so a larger value slows only a failing run.
constexpr int kLoadFrames = 30;
// A minute of game time for the risen corpse to reach and hit a monster.
constexpr int kFightFrames = 3000;

// Builds the path from the root down by putting each parent's name in front: a Close under Panel
// under Popup gives "Popup/Panel/Close". The test driver finds its targets by such paths.
std::string PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (const auto* above = object.Parent(); above != nullptr; above = above->Parent()) path = above->Name() + "/" + path;
    return path;
}

// Looks depth first, the object itself before its children, and returns the first match or null.
// It does not ask whether an object is active, which is how LayTomb finds the hidden corpse
// button.
template <class C>
C* FindIn(SceneObject& object) {
    if (C* found = object.GetComponent<C>()) return found;
    for (int i = 0; i < object.ChildCount(); ++i)
        if (C* found = FindIn<C>(*object.GetChild(i))) return found;
    return nullptr;
}

template <class C>
C* Find(platform::engine::Scene& scene) {
    for (int i = 0; i < scene.RootCount(); ++i)
        if (C* found = FindIn<C>(*scene.GetRoot(i))) return found;
    return nullptr;
}

// Counts exact names on objects that are active along with all their parents. "PlayerCorpseTomb"
// therefore does not count a "PlayerCorpseTombCurse", and a tomb or effect that is merely switched
// off counts as gone.
int CountNamed(SceneObject& object, const std::string& name) {
    int count = object.Name() == name && object.ActiveInHierarchy() ? 1 : 0;
    for (int i = 0; i < object.ChildCount(); ++i) count += CountNamed(*object.GetChild(i), name);
    return count;
}

int CountNamed(platform::engine::Scene& scene, const std::string& name) {
    int count = 0;
    for (int i = 0; i < scene.RootCount(); ++i) count += CountNamed(*scene.GetRoot(i), name);
    return count;
}

// Node 1 as the game plays it, started, with a tomb of the running hero
// laid by the developer's corpse button and its popup a tap away.
class CorpseOnNodeOne {
public:
    // Without a battle context this returns early and leaves binder and board null, so a test must
    // not go on to the helpers that read them. The listeners hold this object's address, so it has
    // to stay where it was built.
    CorpseOnNodeOne() {
        battle.RunToTheStart();
        if (battle.Context() == nullptr) return;
        binder = &battle.Context()->Injection();
        board = battle.Board();
        binder->Get<dungeon::PauseDungeonTimeSignal>()->AddListener([this](bool paused) { pauses.push_back(paused); });
        binder->Get<dungeon::ShowPlayerCorpsePopupSignal>()->AddListener(
            [this](dungeon::PlayerCorpse data) { shown.push_back(data); });
    }

    // The battle's objects are looked up on the board at each call and not kept. The entry is
    // dereferenced unchecked, so the battle must have been started.
    core::EntityWorld& World() const { return *board->GetEntry<core::EntityWorld*>(dungeon::DungeonService::Keys::ENTITY_WORLD); }
    dungeon::PlayerCorpseSystem* Tombs() const { return World().SystemManager().GetSystem<dungeon::PlayerCorpseSystem>(); }
    core::Entity* Hero() const { return board->GetEntry<core::Entity*>(dungeon::DungeonService::Keys::MAIN_CHARACTER); }
    int BattleFrame() const { return battle.Field()->frame.GetCurrentFrame(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) battle.Frame();
    }

    // The driver gets the battle's own frame as its step, so a tap may move the game on by some
    // frames. Read any state that has to be compared across a tap before calling this.
    bool Tap(const std::string& path) {
        platform::engine::Scene& scene = battle.Scene();
        platform::ui::UiEventSystem events{scene};
        return platform::ui::TestDriver(scene, events, [this] { battle.Frame(); }).Tap(path);
    }
    std::string Text(const std::string& path) {
        platform::ui::UiEventSystem events{battle.Scene()};
        return platform::ui::TestDriver(battle.Scene(), events).Text(path);
    }

    // The button is kept hidden in play: the developer shows it and taps it.
    dungeon::PlayerCorpseTombView* LayTomb() {
        auto* button = Find<dungeon::ButtonAutoSkillView>(battle.Scene());
        if (button == nullptr) return nullptr;
        // A tap has to land on an active object, so the button is shown first.
        button->Owner().SetActive(true);
        if (!Tap(PathOf(button->Owner()))) return nullptr;
        // The tomb need not be there as soon as the tap returns, so frames run until the system
        // reports it. Null comes back if the wait runs out, as it does when the button is missing
        // or the tap fails.
        for (int i = 0; i < kLoadFrames && Tombs()->Tomb() == nullptr; ++i) battle.Frame();
        return Tombs()->Tomb();
    }

    dungeon::PlayerCorpsePopup* Popup() const {
        // Null either when no popup of this kind is bound or when the binding holds none, so
        // callers have a single case to check.
        const auto bound = binder->TryGet<dungeon::PopupBinding<dungeon::PlayerCorpsePopup>>("");
        return bound ? bound->Get() : nullptr;
    }

    // Taps the tomb where the player sees it.
    dungeon::PlayerCorpsePopup* OpenPopup() {
        // The place to tap is an object apart from the tomb's view, and its first child is what
        // receives the tap. Without a tomb, or before that child exists, there is nothing to tap
        // and the result is null.
        SceneObject* touch = Tombs()->TombTouchArea();
        if (touch == nullptr || touch->ChildCount() == 0 || !Tap(PathOf(*touch->GetChild(0)))) return nullptr;
        // Past the popup's scale-in of a quarter second.
        Frames(16);
        return Popup();
    }

    // A tomb laid by the button, tapped.
    dungeon::PlayerCorpsePopup* OpenTombPopup() {
        return LayTomb() ? OpenPopup() : nullptr;
    }

    // Needs an open popup, since Popup() is dereferenced unchecked.
    std::string PopupPath(const std::string& part) const { return PathOf(Popup()->Owner()) + "/" + part; }

    // The fallen hero's final stats, as the battle's hero tables give them.
    std::unique_ptr<config::EntityAbilities> FallenStats(const userdata::MainCharacterData& fallen) const {
        // Works out the stats from the fallen hero's data at its own level, apart from the popup,
        // so that the amounts shown and given can be checked against them.
        auto& progress = *binder->Get<dungeon::HeroProgress>();
        return progress.GenerateHeroData(fallen, progress.Level(fallen))->GetTotalStats();
    }

    // Declared ahead of the battle because members are destroyed in reverse order: the listeners
    // may still write to both vectors while the battle is being torn down.
    std::vector<bool> pauses;
    std::vector<dungeon::PlayerCorpse> shown;
    // Goes first, with the popup that still tells of its closing.
    app_test::NodeOneBattle battle;
    platform::inject::InjectionBinder* binder = nullptr;
    dungeon::DungeonService* board = nullptr;
};

TEST(CorpseOnNodeOneTest, TheCorpseButtonLaysATombOnTheGroundThatOpensItsPopupAtEachTap) {
    test_support::LogCapture log;
    CorpseOnNodeOne node;
    ASSERT_TRUE(node.battle.Finished()) << log.Text();
    ASSERT_NE(node.Tombs(), nullptr) << "the adventure's set-up adds the corpse system";
    // Destroying with no tomb laid must do nothing. The curse effect belongs to the removal of a
    // real tomb, so none may appear here.
    node.Tombs()->DestroyTomb();
    node.Frames(2);
    EXPECT_EQ(CountNamed(node.battle.Scene(), "PlayerCorpseTombCurse"), 0) << "no tomb, no curse effect";
    dungeon::PlayerCorpseTombView* tomb = node.LayTomb();
    ASSERT_NE(tomb, nullptr) << log.Text();
    const auto* mediator = node.Hero()->GetComponent<battle::CharacterMediatorComponent>();
    const platform::engine::Vector3 at = tomb->Owner().GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(at.x, mediator->Position().x) << "where the hero stands";
    // Clamping a point that is already on the ground gives the same point back, so an unchanged y
    // shows that the tomb neither floats nor sinks.
    EXPECT_FLOAT_EQ(at.y, battle::BattleUtils::ClampPositionToGround(*node.board, at).y) << "on the ground";

    // Tapped where it stands on the screen, then twice more through its view.
    ASSERT_NE(node.OpenPopup(), nullptr) << log.Text();
    node.Popup()->Hide();
    // The second click comes with no Hide in between, and it must still ask for the popup. One tap
    // and two clicks make the three entries expected below.
    tomb->OnUiClick();
    tomb->OnUiClick();
    ASSERT_EQ(node.shown.size(), 3u);
    EXPECT_EQ(node.shown[0], node.shown[1]) << "the same corpse each time";
    EXPECT_EQ(node.shown[1], node.shown[2]);
    EXPECT_EQ(node.shown[0]->MainCharacterData()->GetDisplayName(),
              battle::HeroRunData::From(*node.board).MainCharacterData()->GetDisplayName());
}

// The popup reads the fallen hero as a player would: its level and
// masteries, its worn weapon, its skills (the equipped first, greyed the
// others it has by level 99, the views beyond them hidden) and the two
// cosmetic slots no equipment fits switched off.
TEST(CorpseOnNodeOneTest, ThePopupShowsTheFallenHero) {
    test_support::LogCapture log;
    CorpseOnNodeOne node;
    dungeon::PlayerCorpsePopup* popup = node.OpenTombPopup();
    ASSERT_NE(popup, nullptr) << log.Text();
    const auto fallen = popup->Data()->MainCharacterData();
    auto& progress = *node.binder->Get<dungeon::HeroProgress>();
    EXPECT_EQ(node.Text(node.PopupPath("Panel/Level")), fmt::format("Lv.{0}", progress.Level(*fallen)));
    EXPECT_EQ(node.Text(node.PopupPath("Panel/Mastery")), "Mastery Lv.0");
    // ActiveInHierarchy also requires every parent to be on, so it proves that the equipment is
    // really visible. The ActiveSelf checks below look only at each object's own switch.
    EXPECT_TRUE(popup->wgEquipmentEquipped.Get()->ActiveInHierarchy());
    EXPECT_FALSE(popup->wgCosmeticEquipped.Get()->ActiveSelf());
    EXPECT_FALSE(popup->cosmeticSlot[4].Get()->ActiveSelf());
    EXPECT_FALSE(popup->cosmeticSlot[5].Get()->ActiveSelf());
    EXPECT_TRUE(popup->cosmeticSlot[3].Get()->ActiveSelf()) << "the wing slot stays, empty";
    EXPECT_EQ(node.Text(node.PopupPath("Panel/Cosmetics/CosmeticWing")), "");
    int shownSkills = 0;
    for (const auto& view : popup->SkillViews) shownSkills += view.Get()->ActiveSelf() ? 1 : 0;
    // Comes before the check of view 8, which would read past the end of a shorter list. With ten
    // views and eight skills, indices 8 and 9 are the ones left over.
    ASSERT_EQ(popup->SkillViews.size(), 10u);
    EXPECT_EQ(shownSkills, 8) << "hero 1_1's eight skills, the last two views hidden";
    EXPECT_FALSE(popup->SkillViews[8].Get()->ActiveSelf());

    test_support::TempFolder folder;
    auto device = platform::render::CreateOffscreenRenderDevice(1280, 720);
    ASSERT_TRUE(device.Ok()) << device.ErrorMessage();
    platform::render::WorldDrawPass worldPass;
    platform::ui::UiDrawPass interfacePass;
    // Draws the scene and the interface into a 1280 by 720 picture without a window, so the popup
    // is checked as pixels and not just as scene objects.
    platform::ui::DrawFrame(worldPass, interfacePass, node.battle.Scene(), *device.Value());
    const auto file = folder.Path() / "corpse-popup.png";
    ASSERT_TRUE(device.Value()->SavePng(file).Ok());
    const auto picture = test_support::PngPicture::Read(file);
    ASSERT_TRUE(picture);
    // The point has to fall on bare panel. A change of layout that puts text or a picture there
    // changes the colour read, though the popup may be fine.
    EXPECT_EQ(picture->At(660, 440), (test_support::PngPicture::Rgba{0x1F, 0x29, 0x37, 255})) << "the popup's panel";
}

TEST(CorpseOnNodeOneTest, ThePopupStopsTheBattleUntilItIsClosedEitherWay) {
    test_support::LogCapture log;
    CorpseOnNodeOne node;
    dungeon::PlayerCorpseTombView* tomb = node.LayTomb();
    ASSERT_NE(tomb, nullptr) << log.Text();
    // Both ways of closing go through the same checks. The tomb is laid once, before the loop, so
    // the second pass also shows that a tomb left behind can be opened again.
    const std::vector<std::function<void(CorpseOnNodeOne&)>> closings{
        [](CorpseOnNodeOne& n) { EXPECT_TRUE(n.Tap(n.PopupPath("Panel/Close"))); },
        [](CorpseOnNodeOne& n) { n.Popup()->OnBackKey(); },
    };
    for (const auto& close : closings) {
        // Starts each pass with an empty list, so that {true, false} means one pause and one
        // release in this pass alone.
        node.pauses.clear();
        dungeon::PlayerCorpsePopup* popup = node.OpenPopup();
        ASSERT_NE(popup, nullptr) << log.Text();
        EXPECT_EQ(node.pauses, std::vector<bool>{true});
        const int frame = node.BattleFrame();
        // Game frames go on running while the battle's own counter must not move, which tells a
        // paused battle from a stopped game.
        node.Frames(10);
        EXPECT_EQ(node.BattleFrame(), frame) << "the battle stands still";
        close(node);
        node.Frames(2);
        // The popup is read through the pointer taken before it closed, so closing has to switch
        // the object off and not destroy it.
        EXPECT_FALSE(popup->Owner().ActiveInHierarchy());
        EXPECT_EQ(node.pauses, (std::vector<bool>{true, false}));
        node.Frames(10);
        EXPECT_GT(node.BattleFrame(), frame) << "the battle goes on";
        EXPECT_NE(node.Tombs()->Tomb(), nullptr) << "closing leaves the tomb";
    }
}

TEST(CorpseOnNodeOneTest, PrayingGivesTheSharesOfTheFallenHerosStatsAndTakesTheTomb) {
    test_support::LogCapture log;
    CorpseOnNodeOne node;
    ASSERT_NE(node.OpenTombPopup(), nullptr) << log.Text();
    const auto fallen = node.Popup()->Data()->MainCharacterData();
    const auto stats = node.FallenStats(*fallen);
    // The bonuses keep their fractions while the description cuts them off: a final attack of 57
    // shows "+5" but adds 5.7. The heal is cut in both places, so 123 health gives 24.6 and heals
    // 24.
    const auto attackBonus = static_cast<float>(0.1 * stats->FinalAttack());
    const auto defenceBonus = static_cast<float>(0.1 * stats->FinalDef());
    const int64_t heal = static_cast<int64_t>(std::trunc(0.2 * stats->FinalHp()));
    EXPECT_EQ(node.Text(node.PopupPath("Panel/PrayDescription")),
              fmt::format("For 30s: attack +{0}, defence +{1}, health +{2}",
                          static_cast<int64_t>(std::trunc(0.1 * stats->FinalAttack())),
                          static_cast<int64_t>(std::trunc(0.1 * stats->FinalDef())), heal));
    EXPECT_EQ(node.Text(node.PopupPath("Panel/Name")), fallen->GetDisplayName());
    EXPECT_EQ(node.Text(node.PopupPath("Panel/Title")), "The tomb of " + fallen->GetDisplayName());
    EXPECT_EQ(node.Text(node.PopupPath("Panel/CurseDescription")), "The fallen hero rises at your side, beyond harm");

    core::Entity& hero = *node.Hero();
    auto* health = hero.GetComponent<battle::HealthComponent>();
    auto* attack = hero.GetComponent<battle::AttackComponent>();
    // Leaves nearly all of the health bar empty, so that a limit at full health does not swallow
    // part of the heal. The expected result is then 1 plus the whole heal.
    health->SetCurHealth(1.0f);
    const float attackBefore = attack->CurAttackDamage();
    const float defenceBefore = health->CurDef();
    ASSERT_TRUE(node.Tap(node.PopupPath("Panel/Pray")));
    node.Frames(3);
    EXPECT_FLOAT_EQ(health->CurHealth(), 1.0f + static_cast<float>(heal));
    EXPECT_FLOAT_EQ(attack->CurAttackDamage(), attackBefore + attackBonus);
    EXPECT_FLOAT_EQ(health->CurDef(), defenceBefore + defenceBonus);
    EXPECT_EQ(node.Tombs()->Tomb(), nullptr) << "the tomb goes";
    EXPECT_EQ(node.Tombs()->TombTouchArea(), nullptr) << "and the place it was tapped";
    EXPECT_EQ(CountNamed(node.battle.Scene(), "PlayerCorpseTomb"), 0);
    EXPECT_EQ(CountNamed(node.battle.Scene(), "PlayerCorpseTombCurse"), 1) << "with the curse effect";
    // A second destroy finds no tomb and must not add another effect, so the count stays at one.
    node.Tombs()->DestroyTomb();
    node.Frames(2);
    EXPECT_EQ(CountNamed(node.battle.Scene(), "PlayerCorpseTombCurse"), 1) << "a tomb goes once";
}

TEST(CorpseOnNodeOneTest, ACursedCorpseFightsTheMonstersAtThePlayersSideUnharmed) {
    test_support::LogCapture log;
    CorpseOnNodeOne node;
    ASSERT_NE(node.OpenTombPopup(), nullptr) << log.Text();
    ASSERT_TRUE(node.Tap(node.PopupPath("Panel/Curse")));
    EXPECT_EQ(node.Tombs()->Tomb(), nullptr);

    core::Entity& hero = *node.Hero();
    core::Entity* corpse = nullptr;
    // The corpse is known by what it is: a valid entity of the hero's own group that is not the
    // hero and is run by the monster AI. It may take some frames to rise, so each frame is
    // searched anew.
    for (int i = 0; i < kLoadFrames && corpse == nullptr; ++i) {
        node.Frames(1);
        for (core::Entity* entity : node.World().EntityManager().ActiveEntities())
            if (battle::BattleUtils::IsValidEntity(entity) && entity != &hero &&
                entity->Group() == battle::BattleUtils::ALLIANCE_GROUP && entity->GetComponent<battle::NewMonsterAIComponent>())
                corpse = entity;
    }
    ASSERT_NE(corpse, nullptr) << log.Text();
    // Kept as a number, to be compared with the targets of the monsters during the fight.
    const int32_t corpseId = corpse->Id();
    EXPECT_EQ(corpse->GetComponent<battle::NewMonsterAIComponent>()->mobType, "MAIN_CHARACTER_CORPSE_1");
    EXPECT_EQ(corpse->GetComponent<battle::CharacterMediatorComponent>()->LayerMask(), "Corpse");
    auto* corpseHealth = corpse->GetComponent<battle::HealthComponent>();
    EXPECT_FALSE(corpseHealth->IsBeatable());
    // The corpse strikes with half of the hero's original attack: 40 would give 20. The original
    // value is compared because the current one can be changed, as this test does to the hero
    // below.
    EXPECT_FLOAT_EQ(corpse->GetComponent<battle::AttackComponent>()->originalAttackDamage,
                    hero.GetComponent<battle::AttackComponent>()->originalAttackDamage * 0.5f);
    const float corpseFullHealth = corpseHealth->CurHealth();

    // The hero walks to the first monsters and stands there harmless and
    // kept alive: whatever hurts a monster is the corpse.
    auto* input = node.World().SystemManager().GetSystem<battle::UniversalInputSystem>();
    auto* heroAttack = hero.GetComponent<battle::AttackComponent>();
    auto* heroHealth = hero.GetComponent<battle::HealthComponent>();
    heroAttack->SetCurAttackDamage(0.0f);
    input->CallBack(battle::ActionType::JOYSTICK_MOVE, battle::JoyStickMoveParameter(hero.Id(), {1.0f, 0.0f}));
    bool walking = true;
    bool monsterHurt = false;
    bool corpseTargeted = false;
    for (int i = 0; i < kFightFrames && !monsterHurt; ++i) {
        // Set again in every frame, before it runs: full health keeps the hero alive among the
        // monsters, and zero attack undoes anything that gave its damage back.
        heroHealth->SetCurHealth(heroHealth->MaxHealth());
        heroAttack->SetCurAttackDamage(0.0f);
        node.Frames(1);
        for (core::Entity* entity : node.World().EntityManager().ActiveEntities()) {
            if (!battle::BattleUtils::IsValidEntity(entity) || entity->Group() != battle::BattleUtils::ENEMY_GROUP)
                continue;
            // The joystick is let go once, at the first valid enemy seen. The flag keeps later
            // enemies and frames from sending the end again.
            if (walking) {
                input->CallBack(battle::ActionType::JOYSTICK_END, battle::EmptyParameter(hero.Id()));
                walking = false;
            }
            const auto* health = entity->GetComponent<battle::HealthComponent>();
            // The hero deals no damage, so health below the maximum is taken as the corpse's work.
            // The outer loop ends after this frame, and so does the watch on whom the monsters aim
            // at.
            if (health && health->CurHealth() < health->MaxHealth()) monsterHurt = true;
            const auto* ai = entity->GetComponent<battle::NewMonsterAIComponent>();
            if (ai && ai->currentTarget && ai->currentTarget->Id() == corpseId) corpseTargeted = true;
        }
    }
    EXPECT_TRUE(monsterHurt) << "the corpse fights the monsters\n" << log.Text();
    EXPECT_FALSE(corpseTargeted) << "no monster ever aims at the corpse";
    EXPECT_FLOAT_EQ(corpseHealth->CurHealth(), corpseFullHealth) << "nothing harms the corpse";
}

}  // namespace GAME_FILE_LOCAL

#endif
