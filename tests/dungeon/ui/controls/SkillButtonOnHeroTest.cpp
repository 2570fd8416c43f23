/*
 * Drives a skill button against a skill component on a hero entity and checks what the player
 * would see and be able to press. The fixture wires the button's children by hand and gives the
 * hero two cooldowns that the tests keep pointers to. A test points the button at a skill with
 * Init, hands it the hero with OnSpawnCharacter, then starts or advances a cooldown and runs a
 * scene frame. Results are read back from the active flags, label text and fill amounts of the
 * child objects, and from the count of clicks let through.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/input/CharacterInputComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "config/heroes/SkillRows.h"
#include "core/BlackBoard.h"
#include "core/ecs/Entity.h"
#include "dungeon/ui/controls/ButtonSkillView.h"
#include "dungeon/ui/controls/SkillChargeView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TestDriver.h"
#include "skills/assembly/DefaultSkillCharacter.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/engine/casting/ChargeCooldown.h"
#include "skills/engine/casting/CooldownsCollection.h"
#include "skills/engine/casting/SkillCastingRequirement.h"
#include "skills/engine/casting/TimeCooldown.h"
#include "support/battle/MovementTestWorld.h"
#include "support/battle/RecordingAnimation.h"
#include "support/platform/ui/UiTestScene.h"
#include "support/skills/SkillTestWorld.h"

namespace dungeon {
namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;

// Fills the renderer slot that the skill character takes ownership of. The empty overrides let the
// character switch its visuals on and off with nothing to draw.
class NoRenderer final : public skills::DefaultSkillCharacter::Renderer {
public:
    void TurnOn() override {}
    void TurnOff() override {}
    void TurnOnParticles() override {}
    void TurnOffParticles() override {}
};

// A skill button over a hero with a skill component: skill "1_1_1001" on a
// 3 s cooldown and "1_1_1002" with 3 charges refilling in 2 s, each with
// its casting requirement sharing the cooldown.
class SkillButtonOnHeroTest : public ::testing::Test {
protected:
    SkillButtonOnHeroTest() {
        // The child names matter: Shown, Countdown and Pips find these objects again by the same
        // strings.
        SceneObject& object = ui.AddButton("Skill", {0.0f, 0.0f}, {96.0f, 96.0f});
        for (const char* part : {"Icon", "Silent", "Cooldown", "Countdown", "Fx", "Pips"}) {
            SceneObject& child = ui.scene.CreateObject(part, &object);
            // Countdown() reads this label without a null check, so the label must exist before a
            // test asks for the text.
            if (std::string_view(part) == "Countdown") child.AddComponent<platform::ui::Label>();
            if (std::string_view(part) == "Icon") child.AddComponent<platform::ui::Sprite>();
        }
        SceneObject& pips = *object.FindChild("Pips");
        auto& charges = pips.AddComponent<SkillChargeView>();
        // Three pips match the three charges of the charge cooldown below. They are pushed in
        // index order, the order in which Pips() reads them back.
        for (int i = 0; i < 3; ++i) {
            SceneObject& pip = ui.scene.CreateObject("Pip" + std::to_string(i), &pips);
            pip.AddComponent<platform::ui::Sprite>();
            charges.charge.push_back(pip.Handle());
        }
        button = &object.AddComponent<ButtonSkillView>();
        button->sp_bg = object.FindChild("Icon")->Handle();
        button->widgetSilent = object.FindChild("Silent")->Handle();
        button->wg_cooldown = object.FindChild("Cooldown")->Handle();
        button->lb_cooldown = object.FindChild("Countdown")->Handle();
        button->fx = object.FindChild("Fx")->Handle();
        button->skillCharge = pips.Handle();
        // Counts the presses that the button lets through, so a refused press shows as an
        // unchanged count.
        button->OnClick.Add([this] { ++clicks; });

        core::Entity& fighter = world.AddFighter({0.0f, 0.0f, 0.0f});
        auto& input = *fighter.AddComponent(battle::CharacterInputComponent()).characterInput;
        // The movement and mediator components are dereferenced straight from the fighter, so
        // AddFighter has to have attached them. The input component is added just above because
        // the character needs its input too.
        auto character = std::make_unique<skills::DefaultSkillCharacter>(
            skills.factory, animation, *fighter.GetComponent<battle::MovementComponent>(),
            *fighter.GetComponent<battle::CharacterMediatorComponent>(), nullptr, "a", fighter.Id(), input,
            std::make_unique<NoRenderer>());
        auto cooldowns = std::make_unique<skills::CooldownsCollection>();
        // Both cooldowns stay shared with the fixture, so that a test can advance them by hand
        // after the skill component has taken the collection.
        timed = std::make_shared<skills::TimeCooldown>(3.0f);
        charged = std::make_shared<skills::ChargeCooldown>(2.0f, 3);
        // The first entry spells out the pair type, which lets the second be a plain braced list
        // and brings both kinds of cooldown under one base pointer.
        for (const auto& [id, cooldown] : {std::pair<std::string, std::shared_ptr<skills::Cooldown>>{"1_1_1001", timed},
                                           {"1_1_1002", charged}}) {
            // The collection and the requirement get the same cooldown object under the same id.
            // Separate copies would let a cooldown started through the requirement go unseen in
            // the collection.
            cooldowns->AddCooldown(id, cooldown);
            character->AddSkillCastingRequirement(
                id, std::make_shared<skills::SkillCastingRequirement>(cooldown,
                                                                      skills::SkillCastingRequirement::Conditions{}));
        }
        // The character and the cooldown collection are moved away here, so from now on the
        // requirements are reached through the component.
        component = &fighter.AddComponent(skills::SkillComponent(fighter, std::move(character),
                                                                 std::make_unique<skills::EquippedSkills>(), nullptr,
                                                                 std::move(cooldowns), nullptr, {}, board));
        hero = &fighter;
    }

    // Moves the UI scene by 0.02 s but does not itself call Update on the cooldowns. A test has to
    // advance timed or charged first and then run a frame to see the change.
    void Frame() { ui.scene.Update(0.02f); }
    // Reads the child's own active flag, so a hidden parent makes no difference to the answer.
    bool Shown(const char* part) const { return button->Owner().FindChild(part)->ActiveSelf(); }
    std::string Countdown() const {
        return button->Owner().FindChild("Countdown")->GetComponent<platform::ui::Label>()->text;
    }
    std::vector<float> Pips() const {
        std::vector<float> fills;
        for (int i = 0; i < 3; ++i) {
            const SceneObject& pip = *button->Owner().FindChild("Pips")->FindChild("Pip" + std::to_string(i));
            // A hidden pip is reported as -1, which cannot be mistaken for a visible pip with an
            // empty fill of 0.
            fills.push_back(pip.ActiveSelf() ? pip.GetComponent<platform::ui::Sprite>()->fillAmount : -1.0f);
        }
        return fills;
    }
    // Dereferences the lookup unchecked, so pass just the ids that the constructor registered;
    // "1_1_4242" in the silence test has no requirement.
    skills::SkillCastingRequirement& Requirement(const std::string& id) {
        return *component->Character().GetSkillCastingRequirement(id);
    }

    test_support::UiTestScene ui;
    skills::testing::SkillTestWorld skills;
    battle::testing::MovementTestWorld world;
    battle::testing::RecordingAnimation animation;
    core::BlackBoard board;
    std::shared_ptr<skills::TimeCooldown> timed;
    std::shared_ptr<skills::ChargeCooldown> charged;
    // These three pointers own nothing: the component and the hero live in the movement world, the
    // button in the UI scene.
    skills::SkillComponent* component = nullptr;
    core::Entity* hero = nullptr;
    ButtonSkillView* button = nullptr;
    config::CharacterActiveSkillStat stat;
    int clicks = 0;
};

// The silence overlay shows exactly while the hero may not cast the skill:
// before the hero is known and while a silence has its requirement off; a
// skill without a requirement of its own may be cast.
TEST_F(SkillButtonOnHeroTest, TheSilenceOverlayShowsWhileTheSkillCannotBeCast) {
    button->Init(stat, "1_1_1001");
    Frame();
    EXPECT_TRUE(Shown("Silent")) << "no hero yet";
    button->OnSpawnCharacter(hero);
    struct Case {
        const char* what;
        const char* skill;
        bool enabled;
        bool silent;
    };
    // The cases share one button and one hero and depend on their order: "silence over" has to
    // undo the requirement that "silenced" switched off.
    for (const Case c : {Case{"castable", "1_1_1001", true, false}, Case{"silenced", "1_1_1001", false, true},
                         Case{"silence over", "1_1_1001", true, false},
                         Case{"no requirement of its own", "1_1_4242", true, false}}) {
        SCOPED_TRACE(c.what);
        // Init runs again for each case while OnSpawnCharacter ran just once, so the button must
        // keep its hero when it changes skill.
        button->Init(stat, c.skill);
        Requirement("1_1_1001").SetEnable(c.enabled);
        Frame();
        EXPECT_EQ(Shown("Silent"), c.silent);
        EXPECT_EQ(button->IsSkillEnabled(), !c.silent);
    }
}

// The hero's cooldown counts down on the button in whole seconds, then
// tenths; at its end the shade and the count go and the effect plays once;
// a touch while it cools is refused.
TEST_F(SkillButtonOnHeroTest, TheHerosCooldownCountsDownOnTheButton) {
    button->Init(stat, "1_1_1001");
    button->OnSpawnCharacter(hero);
    // The cooldown is started on the hero's side, so the button has to learn of it from the shared
    // cooldown and not from a press of its own.
    Requirement("1_1_1001").StartCooldown();
    struct Step {
        float elapse;
        const char* shown;
    };
    // The elapsed times add up: of 3 s there remain 3, 2.5, 1.5, 0.7 and 0.2. Whole seconds are
    // cut down, so 2.5 shows "2" and 1.5 shows "1"; below one second the tenths appear.
    for (const Step step : {Step{0.0f, "3"}, Step{0.5f, "2"}, Step{1.0f, "1"}, Step{0.8f, "0.7"}, Step{0.5f, "0.2"}}) {
        SCOPED_TRACE(step.shown);
        timed->Update(step.elapse);
        Frame();
        EXPECT_EQ(Countdown(), step.shown);
        EXPECT_TRUE(Shown("Cooldown"));
        EXPECT_TRUE(Shown("Countdown"));
    }
    // About 0.2 s still remain here, so even the last moment of a cooldown has to refuse the
    // press.
    button->OnUiPress(true);
    EXPECT_EQ(clicks, 0);
    // Overshoots the remaining 0.2 s. The second frame checks that the end is noticed once: an
    // effect started on each idle frame would give a play count of 2.
    timed->Update(0.5f);
    Frame();
    Frame();
    EXPECT_FALSE(Shown("Cooldown"));
    EXPECT_FALSE(Shown("Countdown"));
    EXPECT_EQ(button->FxPlayCount(), 1);
    EXPECT_TRUE(Shown("Fx"));
    button->OnUiPress(true);
    EXPECT_EQ(clicks, 1);
    // The effect is seen for a moment.
    for (int frame = 0; frame < 25; ++frame) Frame();
    // 25 frames of 0.02 s make 0.5 s, by which time the effect has to have hidden itself.
    EXPECT_FALSE(Shown("Fx"));
}

// With 2 of 3 charges the button stays usable, two pips are full and the
// third fills as its charge comes back.
TEST_F(SkillButtonOnHeroTest, AChargeSkillShowsItsChargesAndStaysUsableWhileOneIsLeft) {
    button->Init(stat, "1_1_1002");
    button->OnSpawnCharacter(hero);
    // Read before any frame has run, so Init and OnSpawnCharacter must already have filled the
    // pips.
    EXPECT_EQ(Pips(), (std::vector<float>{1.0f, 1.0f, 1.0f}));
    Requirement("1_1_1002").StartCooldown();
    // A quarter of the 2 s refill, hence the fill of 0.25 on the third pip.
    charged->Update(0.5f);
    Frame();
    EXPECT_EQ(button->GetCharge(), 2);
    // The refill still has 1.5 s to go, yet the button reports no cooldown because charges are
    // left. That is also why the shade stays hidden and the press below counts.
    EXPECT_EQ(button->GetCooldown(), 0.0f);
    EXPECT_EQ(Pips(), (std::vector<float>{1.0f, 1.0f, 0.25f}));
    EXPECT_FALSE(Shown("Cooldown"));
    button->OnUiPress(true);
    EXPECT_EQ(clicks, 1);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace dungeon
