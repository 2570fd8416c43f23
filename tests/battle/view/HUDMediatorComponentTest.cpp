#include "battle/view/HUDMediatorComponent.h"

#include <gtest/gtest.h>

#include "battle/view/HUDConfig.h"

namespace battle {

TEST(HUDMediatorComponentTest, ChangeHpTakesTheHealthAndKeepsEveryChangeInOrder) {
    HUDMediatorComponent hud(100.0f, 100.0f, nullptr, HpBarType::SMALL, false);
    hud.ChangeHp(ChangeHpParameter(config::DamageType::Physical, 30.0f, 70.0f, 100.0f, true, false, false, false, false,
                                   "", 0.0f));
    hud.ChangeHp(ChangeHpParameter(config::DamageType::Magical, 0.0f, 70.0f, 120.0f, false, false, false, false, true,
                                   "MISS", 0.5f));

    EXPECT_FLOAT_EQ(hud.CurHealth(), 70.0f);
    EXPECT_FLOAT_EQ(hud.MaxHealth(), 120.0f);
    ASSERT_EQ(hud.HpChanges().size(), 2u);
    EXPECT_TRUE(hud.HpChanges()[0].critFlag);
    EXPECT_TRUE(hud.HpChanges()[1].isMiss);
    EXPECT_EQ(hud.HpChanges()[1].displayText, "MISS");
    EXPECT_EQ(hud.Pivot(), nullptr);
}

TEST(HUDMediatorComponentTest, TheConfiguredTextStyleOfATypeElseAPlainOne) {
    HUDTextInfo immune;
    immune.type = HUDTextType::IMMUNE;
    immune.text = "IMMUNE";
    const HUDConfig config({immune});

    EXPECT_EQ(config.GetHUDTextInfo(HUDTextType::IMMUNE).text, "IMMUNE");
    const HUDTextInfo dodge = config.GetHUDTextInfo(HUDTextType::DODGE);
    EXPECT_EQ(dodge.type, HUDTextType::DODGE);
    EXPECT_EQ(dodge.text, "");
}

}  // namespace battle
