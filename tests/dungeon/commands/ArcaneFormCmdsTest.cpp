/*
 * Checks the commands that put the arcane form's icon on the hero, take it off again and show the
 * time a hit costs. The fixture builds a hero with a status icon cache and a recording HUD, and
 * puts the hero's world on the board the commands read. The icon commands take effect at once and
 * are checked on the cache's list. The deduction text is delayed, so those tests advance a routine
 * runner by hand, one Tick per frame, and look at the HUD's log in between.
 */
#include "dungeon/commands/ArcaneFormCmds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/templates/BaseHeroTemplateArgs.h"
#include "battle/view/HUDConfig.h"
#include "battle/view/HUDMediatorComponent.h"
#include "battle/view/ModifierCacheComponent.h"
#include "battle/view/ModifierVisualInfo.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/scene/DungeonService.h"
#include "support/battle/RecordingFighterHUD.h"
#include "support/core/SteppedRoutineRunner.h"

namespace GAME_FILE_LOCAL {

using battle::ModifierVisualType;
using ::testing::ElementsAre;

// A special status that is not the arcane form.
class OtherSpecialStatus final : public battle::IModifierVisualInfo {
public:
    float TimeRemaining() const override { return 0.0f; }
    ModifierVisualType Type() const override { return ModifierVisualType::InnateFighter; }
    bool IsPassive() const override { return false; }
    bool HasCustomIcon() const override { return false; }
    std::string Icon() const override { return {}; }
    bool HasCustomText() const override { return false; }
    std::string Text() const override { return {}; }
};

// The hero with its status icons and its HUD in a battle's world.
struct ArcaneHero {
    ArcaneHero() {
        hero.AddComponent(battle::ModifierCacheComponent());
        hero.AddComponent(battle::HUDMediatorComponent(100.0f, 100.0f, nullptr, battle::HpBarType::SMALL, true));
        // AttachTo is given the mediator itself, so the component has to be on the hero before
        // this line. The log it returns is shared with the HUD and fills up as texts are shown.
        shown = battle::testing::RecordingFighterHUD::AttachTo(*hero.GetComponent<battle::HUDMediatorComponent>());
        board.SetEntry<core::EntityWorld*>(dungeon::DungeonService::Keys::ENTITY_WORLD, &world);
    }
    // The types come back in list order, so the ElementsAre checks cover the order as well as the
    // content.
    std::vector<ModifierVisualType> Specials() const {
        std::vector<ModifierVisualType> types;
        for (const auto& info : hero.GetComponent<battle::ModifierCacheComponent>()->GetListSpecialModifierVisualInfos())
            types.push_back(info->Type());
        return types;
    }
    const std::vector<battle::testing::RecordingFighterHUD::Log::EffectText>& Shown() const {
        return shown->effectTexts;
    }
    void AddOther() {
        hero.GetComponent<battle::ModifierCacheComponent>()->ForceAddSpecialModifier(
            std::make_shared<OtherSpecialStatus>());
    }

    core::EntityWorld world;
    // Members are initialised in the order they are declared, so the world must stay above the
    // hero it creates.
    core::Entity& hero = world.CreateEntity();
    dungeon::DungeonService board;
    std::shared_ptr<battle::testing::RecordingFighterHUD::Log> shown;
};

TEST(ArcaneFormCmdsTest, TheFormShowsOnceAndItsEndRemovesOnlyTheFirstArcaneEntry) {
    ArcaneHero arcane;
    arcane.AddOther();
    dungeon::ChangeToArcaneFormCmd change;
    change.Execute(&arcane.hero);
    // The second change finds the form already shown and must not add a second icon.
    change.Execute(&arcane.hero);
    EXPECT_THAT(arcane.Specials(), ElementsAre(ModifierVisualType::InnateFighter, ModifierVisualType::ArcaneForm));

    dungeon::BackToNormalFormCmd back;
    // The other status was added first, so a command that dropped the front entry or emptied the
    // list would fail the next check. The repeated call further down finds no arcane entry and
    // must leave the list alone.
    back.Execute(&arcane.hero);
    EXPECT_THAT(arcane.Specials(), ElementsAre(ModifierVisualType::InnateFighter));
    back.Execute(&arcane.hero);
    EXPECT_THAT(arcane.Specials(), ElementsAre(ModifierVisualType::InnateFighter));
}

TEST(ArcaneFormCmdsTest, NoEntityOrNoStatusIconsChangesNothing) {
    core::EntityWorld world;
    core::Entity& bare = world.CreateEntity();
    // The cast gives both elements the type Entity*; a bare nullptr beside a pointer would not let
    // the list's type be deduced.
    for (core::Entity* entity : {static_cast<core::Entity*>(nullptr), &bare}) {
        EXPECT_NO_THROW(dungeon::ChangeToArcaneFormCmd().Execute(entity));
        EXPECT_NO_THROW(dungeon::BackToNormalFormCmd().Execute(entity));
    }
}

TEST(ArcaneFormCmdsTest, TheTimeTakenOffIsWrittenInItsShortestForm) {
    // Trailing zeros and a bare decimal point are dropped, so 2.0 becomes -2s. 0.1 has no exact
    // float value, so its case also shows that no rounding digits leak into the text.
    const std::vector<std::pair<float, std::string>> cases{
        {0.5f, "-0.5s"}, {1.25f, "-1.25s"}, {2.0f, "-2s"}, {0.1f, "-0.1s"}, {3.75f, "-3.75s"}};
    for (const auto& [duration, text] : cases)
        EXPECT_EQ(dungeon::ArcaneFormReduceDurationByTakingDamageCmd::DeductionText(duration), text) << duration;
}

TEST(ArcaneFormCmdsTest, AHitShowsTheDeductionOnTheHeroTwoFramesLaterInTheFormsStyle) {
    ArcaneHero arcane;
    test_support::SteppedRoutineRunner routines;
    // The one style has a scale of 1.5, which the checks below look for to see that the text took
    // its look from this config.
    battle::HUDConfig styles({battle::HUDTextInfo(battle::HUDTextType::ARCANE_FORM_DURATION_DEDUCT, "", {}, 1.5f)});
    // The command is a temporary that is gone when this statement ends, so what runs in the later
    // ticks cannot rely on it.
    dungeon::ArcaneFormReduceDurationByTakingDamageCmd({&routines, &arcane.board, &styles})
        .Execute(&arcane.hero, 1.25f);
    EXPECT_TRUE(arcane.Shown().empty());
    routines.Tick();
    EXPECT_TRUE(arcane.Shown().empty());
    routines.Tick();
    ASSERT_EQ(arcane.Shown().size(), 1u);
    EXPECT_EQ(arcane.Shown()[0].effect, "-1.25s");
    EXPECT_EQ(arcane.Shown()[0].hudInfo.type, battle::HUDTextType::ARCANE_FORM_DURATION_DEDUCT);
    EXPECT_FLOAT_EQ(arcane.Shown()[0].hudInfo.scale, 1.5f);
    // One more frame shows that the text is not repeated.
    routines.Tick();
    EXPECT_EQ(arcane.Shown().size(), 1u);
}

TEST(ArcaneFormCmdsTest, ABattleGoneBeforeTheTextIsDueShowsNothing) {
    ArcaneHero arcane;
    test_support::SteppedRoutineRunner routines;
    battle::HUDConfig styles;
    dungeon::ArcaneFormReduceDurationByTakingDamageCmd({&routines, &arcane.board, &styles})
        .Execute(&arcane.hero, 0.5f);
    // The world leaves the board after Execute but before the second tick, so the delayed part has
    // to cope with a missing world at the moment the text is due.
    arcane.board.SetEntry<core::EntityWorld*>(dungeon::DungeonService::Keys::ENTITY_WORLD, nullptr);
    routines.Tick();
    EXPECT_NO_THROW(routines.Tick());
    EXPECT_TRUE(arcane.Shown().empty());
}

}  // namespace GAME_FILE_LOCAL
