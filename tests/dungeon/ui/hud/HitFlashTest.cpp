/*
 * Checks which materials may flash and how a flash changes them over time. A flash is started by
 * type, looks up its row in the config for curve, duration and colour, and is then moved on by
 * Advance, which writes the strength and colour to the materials it is given. Hit flashes and the
 * immune flash use different material keys and also end differently: the first leaves its last
 * strength behind, while the second restores what it saved at the start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/view/HitFlash.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using battle::FlashInfo;
using battle::FlashType;
using battle::HitFlash;
using platform::engine::Color;
using platform::engine::Material;

// With a single renderer the Cape flashes, but with two the name decides. The name is matched
// anywhere and without regard to case, as hero_CHESTARMOR shows. A Blade among two renderers needs
// both the weapon flag and a renderer such as Weapon_R; either one alone is not enough.
TEST(HitFlashTest, FlashableMaterialsByNameRendererAndCount) {
    const struct {
        const char* material;
        const char* renderer;
        bool weapon;
        std::size_t renderers;
        bool flashes;
    } cases[] = {
        {"Cape", "Body", false, 1, true},           {"Cape", "Body", false, 2, false},
        {"ChestArmor_01", "Body", false, 2, true},  {"hero_CHESTARMOR", "Body", false, 2, true},
        {"Helmet", "Body", false, 2, true},         {"Goblin_body", "Body", false, 2, true},
        {"HeadBand", "Body", false, 2, true},       {"Blade", "Weapon_R", true, 2, true},
        {"Blade", "Weapon_R", false, 2, false},     {"Blade", "Shield", true, 2, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(battle::IsFlashableMaterial(c.material, c.renderer, c.weapon, c.renderers), c.flashes)
            << c.material << " on " << c.renderer;
}

// Flash rows whose strength rises linearly to 1 over the flash.
class HitFlashRunTest : public ::testing::Test {
protected:
    HitFlashRunTest() {
        for (FlashType type : {FlashType::Damage_Physical, FlashType::Damage_Magical, FlashType::Immune}) {
            FlashInfo row;
            row.type = type;
            // The curve runs over 0 to 1 and is read at the elapsed share of the duration, so 0.1
            // s into a 0.2 s flash gives a strength of 0.5.
            row.curve = platform::tween::KeyframeCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
            row.duration = 0.2f;
            row.color = type == FlashType::Damage_Magical ? Color{0, 0, 1, 1} : Color{1, 0, 0, 1};
            rows.push_back(row);
        }
        // The alpha of 0.5 differs from the row's alpha of 1, which lets a test tell whether a
        // flash overwrote it.
        material->SetColor(HitFlash::COLOR_KEY, {0, 0, 0, 0.5f});
        material->SetColor(HitFlash::RIM_COLOR_KEY, {0, 1, 0, 1});
        material->SetFloat(HitFlash::RIM_VALUE_KEY, 3.0f);
    }

    std::vector<FlashInfo> rows;
    std::shared_ptr<Material> material = std::make_shared<Material>("body");
    // Members are initialised in declaration order, so this list has to come after the material it
    // copies its pointer from.
    HitFlash::Materials materials{material};
};

TEST_F(HitFlashRunTest, AHitFlashRisesOverItsRowAndEnds) {
    battle::HUDConfig config({}, rows);
    HitFlash run(config);
    run.SetHitFlash(FlashType::Damage_Magical, HitFlash::COLOR_KEY, HitFlash::VALUE_KEY);
    ASSERT_TRUE(run.IsInFlash());
    for (int i = 0; i < 10; ++i) run.Advance(0.01f, materials);
    EXPECT_NEAR(material->GetFloat(HitFlash::VALUE_KEY), 0.5f, 1e-4f);
    EXPECT_EQ(material->GetColor(HitFlash::COLOR_KEY), (Color{0, 0, 1, 0.5f})) << "the material keeps its alpha";
    // Ten steps would land on 0.2 s give or take rounding; the eleventh carries the flash clearly
    // past its end.
    for (int i = 0; i < 11; ++i) run.Advance(0.01f, materials);
    EXPECT_FALSE(run.IsInFlash());
    const float last = material->GetFloat(HitFlash::VALUE_KEY);
    EXPECT_GT(last, 1.0f - 1e-3f) << "the last strength stays on the material";
    run.Advance(0.01f, materials);
    EXPECT_EQ(material->GetFloat(HitFlash::VALUE_KEY), last);
}

TEST_F(HitFlashRunTest, ASecondHitDoesNotRestartARunningFlash) {
    battle::HUDConfig config({}, rows);
    HitFlash run(config);
    run.SetHitFlash(FlashType::Damage_Physical, HitFlash::COLOR_KEY, HitFlash::VALUE_KEY);
    for (int i = 0; i < 5; ++i) run.Advance(0.01f, materials);
    run.SetHitFlash(FlashType::Damage_Magical, HitFlash::COLOR_KEY, HitFlash::VALUE_KEY);
    // Six steps make 0.06 s, and 0.06 / 0.2 is 0.3. A restart at the second hit would give 0.05
    // here, and the flash would end at 0.25 s rather than before the 0.22 s reached below.
    run.Advance(0.01f, materials);
    EXPECT_EQ(run.GetFlashInfo()->type, FlashType::Damage_Physical);
    EXPECT_NEAR(material->GetFloat(HitFlash::VALUE_KEY), 0.3f, 1e-4f) << "0.06 s into the first flash";
    for (int i = 0; i < 16; ++i) run.Advance(0.01f, materials);
    EXPECT_FALSE(run.IsInFlash()) << "ends 0.2 s after the first hit";
}

TEST_F(HitFlashRunTest, ATypeWithoutARowPlaysNothing) {
    battle::HUDConfig config({}, rows);
    HitFlash run(config);
    // The fixture has no row for Spawn, so the request is dropped and no flash info is set. With
    // an empty config the immune flash likewise reports a length of 0.
    run.SetHitFlash(FlashType::Spawn, HitFlash::COLOR_KEY, HitFlash::VALUE_KEY);
    EXPECT_FALSE(run.IsInFlash());
    EXPECT_EQ(run.GetFlashInfo(), nullptr);
    battle::HUDConfig empty;
    HitFlash bare(empty);
    EXPECT_EQ(bare.SetImmuneFlash(materials), 0.0f);
}

TEST_F(HitFlashRunTest, TheImmuneFlashPlaysOnTheRimAndPutsItBack) {
    battle::HUDConfig config({}, rows);
    HitFlash run(config);
    // The return value is the length of the flash, taken from its row; 0 means that none was
    // started.
    EXPECT_FLOAT_EQ(run.SetImmuneFlash(materials), 0.2f);
    run.Advance(0.1f, materials);
    EXPECT_NEAR(material->GetFloat(HitFlash::RIM_VALUE_KEY), 0.5f, 1e-4f);
    EXPECT_EQ(material->GetColor(HitFlash::RIM_COLOR_KEY), (Color{1, 0, 0, 1}));
    run.Advance(0.15f, materials);
    EXPECT_FALSE(run.IsInFlash());
    EXPECT_EQ(material->GetFloat(HitFlash::RIM_VALUE_KEY), 3.0f) << "the saved rim light is back";
    EXPECT_EQ(material->GetColor(HitFlash::RIM_COLOR_KEY), (Color{0, 1, 0, 1}));

    // Once disabled, the immune flash does not start even though its row is still in the config.
    run.DisableImmuneFlash();
    EXPECT_EQ(run.SetImmuneFlash(materials), 0.0f);
    EXPECT_FALSE(run.IsInFlash());
}

TEST_F(HitFlashRunTest, ForceFinishEndsAtNoStrength) {
    battle::HUDConfig config({}, rows);
    HitFlash run(config);
    run.SetHitFlash(FlashType::Damage_Physical, HitFlash::COLOR_KEY, HitFlash::VALUE_KEY);
    run.Advance(0.1f, materials);
    run.ForceFinishFlash(materials);
    EXPECT_FALSE(run.IsInFlash());
    // A flash cut short is set back to zero strength, unlike one that runs out and keeps a
    // strength near 1.
    EXPECT_EQ(material->GetFloat(HitFlash::VALUE_KEY), 0.0f);
    run.SetHitFlash(FlashType::Damage_Physical, HitFlash::COLOR_KEY, HitFlash::VALUE_KEY);
    EXPECT_TRUE(run.IsInFlash()) << "a new hit flashes again";
}

TEST_F(HitFlashRunTest, AMaterialWithoutRimLightIsReportedAndSkipped) {
    test_support::LogCapture log;
    battle::HUDConfig config({}, rows);
    HitFlash run(config);
    auto plain = std::make_shared<Material>("head");
    // The material without rim light comes first, so the one after it is restored only if the
    // flash carries on past the error.
    HitFlash::Materials both{plain, material};
    run.SetImmuneFlash(both);
    EXPECT_TRUE(log.HasError("Material 'head' has no rim light to save"));
    run.ForceFinishFlash(both);
    EXPECT_EQ(material->GetFloat(HitFlash::RIM_VALUE_KEY), 3.0f);
}

}  // namespace GAME_FILE_LOCAL
