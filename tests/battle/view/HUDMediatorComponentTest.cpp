/*
 * Checks that the HUD mediator keeps a fighter's health and name and passes changes on to the
 * drawn HUD, if there is one. The mediator works without a view: what is set before a HUD is
 * attached is handed over on attaching, and after Remove nothing more is shown. A recording HUD
 * stands in for the drawn one, so the tests read what reached it. The last test covers the lookup
 * of text styles.
 */
#include "battle/view/HUDMediatorComponent.h"

#include <gtest/gtest.h>

#include "battle/view/HUDConfig.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "support/battle/RecordingFighterHUD.h"

namespace battle {

TEST(HUDMediatorComponentTest, ChangeHpTakesTheHealthAndPassesEveryChangeInOrder) {
    HUDMediatorComponent hud(100.0f, 100.0f, nullptr, HpBarType::SMALL, false);
    const auto drawn = testing::RecordingFighterHUD::AttachTo(hud);
    hud.ChangeHp(ChangeHpParameter(config::DamageType::Physical, 30.0f, 70.0f, 100.0f, true, false, false, false, false,
                                   false, 0.0f));
    // A miss takes no health but still carries a new maximum, so the mediator must take both
    // values from each change: 70 stays, and 100 becomes 120.
    hud.ChangeHp(ChangeHpParameter(config::DamageType::Magical, 0.0f, 70.0f, 120.0f, false, false, false, false, true,
                                   true, 0.5f));

    EXPECT_FLOAT_EQ(hud.CurHealth(), 70.0f);
    EXPECT_FLOAT_EQ(hud.MaxHealth(), 120.0f);
    ASSERT_EQ(drawn->hpChanges.size(), 2u);
    EXPECT_TRUE(drawn->hpChanges[0].critFlag);
    EXPECT_TRUE(drawn->hpChanges[1].isMiss);
    EXPECT_TRUE(drawn->hpChanges[1].displayText);
    EXPECT_EQ(hud.Pivot(), nullptr);
}

TEST(HUDMediatorComponentTest, AHudAttachedLateIsToldWhatTheBattleSaidBeforeAndRemovedOnce) {
    HUDMediatorComponent hud(100.0f, 80.0f, nullptr, HpBarType::SMALL, false);
    hud.SetIsAlly(true);
    hud.DisplayName("Corpse of Ann");
    // Replaces the 80 of 100 given at construction. The late HUD gets a single bar update with the
    // latest pair, 40 of 90, not one for each earlier state.
    hud.UpdateHpBar(40.0f, 90.0f);
    // The log is shared with the HUD, which lets the test read it after Remove has dropped the
    // view.
    auto log = std::make_shared<testing::RecordingFighterHUD::Log>();
    hud.Attach(std::make_unique<testing::RecordingFighterHUD>(log));
    ASSERT_EQ(log->barUpdates.size(), 1u);
    EXPECT_EQ(log->barUpdates[0], std::make_pair(40.0f, 90.0f));
    EXPECT_EQ(log->names, std::vector<std::string>{"Corpse of Ann"});

    hud.Remove();
    // The second call finds no view left and must do nothing.
    hud.Remove();
    EXPECT_TRUE(log->removed);
    hud.ShowEffectText("IMMUNE", HUDTextInfo{});
    EXPECT_TRUE(log->effectTexts.empty()) << "a removed fighter shows nothing";
    EXPECT_EQ(hud.View(), nullptr);
}

// The head bubble takes the objects; with no HUD drawn nothing would ever
// free them, so they are destroyed.
TEST(HUDMediatorComponentTest, HeadBubbleObjectsGoToTheHudElseAreDestroyed) {
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::engine::SceneObject& shown = scene.CreateObject("shown");
    platform::engine::SceneObject& orphan = scene.CreateObject("orphan");

    HUDMediatorComponent drawnHud(100.0f, 100.0f, nullptr, HpBarType::SMALL, true);
    const auto drawn = testing::RecordingFighterHUD::AttachTo(drawnHud);
    drawnHud.AddObjectOnHead({&shown}, "Jump");
    ASSERT_EQ(drawn->headBubbles.size(), 1u);
    EXPECT_EQ(drawn->headBubbles[0].objects, std::vector<platform::engine::SceneObject*>{&shown});
    EXPECT_EQ(drawn->headBubbles[0].text, "Jump");
    // The HUD has taken the object over, so the mediator must leave it alive.
    EXPECT_FALSE(shown.IsDestroyed());

    // No HUD is attached here, which makes the mediator itself responsible for the object.
    HUDMediatorComponent bare(100.0f, 100.0f, nullptr, HpBarType::SMALL, true);
    bare.AddObjectOnHead({&orphan}, "Jump");
    EXPECT_TRUE(orphan.IsDestroyed());
}

TEST(HUDMediatorComponentTest, TheConfiguredTextStyleOfATypeElseAPlainOne) {
    HUDTextInfo immune;
    immune.type = HUDTextType::IMMUNE;
    immune.text = "IMMUNE";
    const HUDConfig config({immune});

    EXPECT_EQ(config.GetHUDTextInfo(HUDTextType::IMMUNE).text, "IMMUNE");
    // No row has this type, so the answer is a plain style that carries the requested type and an
    // empty text; a caller needs no check for a missing row.
    const HUDTextInfo dodge = config.GetHUDTextInfo(HUDTextType::DODGE);
    EXPECT_EQ(dodge.type, HUDTextType::DODGE);
    EXPECT_EQ(dodge.text, "");
}

}  // namespace battle
