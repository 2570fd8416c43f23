/*
 * Checks the small readouts of a fighter's state: the health percentage, the status icons with
 * their durations, and the records that feed them. A status record supplies a kind, a time and
 * optional custom parts; the view's Show turns these into a sprite name, an atlas and a label
 * text, which the tests read from the child objects. The mapping functions from kind to sprite and
 * from passive skill code to kind are tested on their own, without a scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/ui/screen/FighterReadouts.h"
#include "dungeon/ui/screen/ModifierStatusView.h"
#include "battle/view/ModifierVisualInfo.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace GAME_FILE_LOCAL {

using battle::ModifierVisualType;

// A health ratio from 0 to 1 and the text expected for it.
struct PercentCase {
    float ratio;
    const char* shown;
};

TEST(HealthPercentTextTest, ASliverReadsOnePercentAndTheRestIsCutTowardZero) {
    // 0.005 is half a percent and would be cut to 0%, but a fighter with health left must not read
    // as empty, so it shows 1%. Exactly 0 stays 0%. Higher up the fraction is dropped, never
    // rounded: 0.9999 is 99%, and only a full 1.0 gives 100%.
    for (const PercentCase& c : std::vector<PercentCase>{{0.005f, "1%"},
                                                        {0.015f, "1%"},
                                                        {0.0f, "0%"},
                                                        {0.999f, "99%"},
                                                        {0.9999f, "99%"},
                                                        {0.5f, "50%"},
                                                        {0.011f, "1%"},
                                                        {0.25f, "25%"},
                                                        {1.0f, "100%"}}) {
        EXPECT_EQ(dungeon::HealthPercentText(c.ratio), c.shown) << "ratio " << c.ratio;
    }
}

// A status record of the tests: a time, a kind, and optional custom parts.
class StatusRecord final : public battle::IModifierVisualInfo {
public:
    // Sets no custom icon or text; a test fills in those fields afterwards, and the record then
    // reports them as custom.
    StatusRecord(float time, ModifierVisualType type, bool passive = false) : time(time), type(type), passive(passive) {}

    float TimeRemaining() const override { return time; }
    ModifierVisualType Type() const override { return type; }
    bool IsPassive() const override { return passive; }
    bool HasCustomIcon() const override { return !icon.empty(); }
    std::string Icon() const override { return icon; }
    bool HasCustomText() const override { return !text.empty(); }
    std::string Text() const override { return text; }

    float time;
    ModifierVisualType type;
    bool passive;
    std::string icon;
    std::string text;
};

// One status icon with its sprite and duration label.
class StatusIconFixture : public ::testing::Test {
protected:
    StatusIconFixture() {
        auto& root = scene.CreateObject("ModifierStatusView");
        // Kept off while the children, the view and its links are added, so the view is complete
        // by the time the root is switched on.
        root.SetActive(false);
        scene.CreateObject("Icon", &root).AddComponent<platform::ui::Sprite>();
        scene.CreateObject("Duration", &root).AddComponent<platform::ui::Label>();
        view = &root.AddComponent<dungeon::ModifierStatusView>();
        // Ties each handle of the view to a child by name, so the names must match those of the
        // objects created above.
        view->links.Add(view->sp_icon, "Icon");
        view->links.Add(view->lb_duration, "Duration");
        root.SetActive(true);
    }

    std::string Duration() const { return view->lb_duration.Get()->GetComponent<platform::ui::Label>()->text; }
    std::string Icon() const { return view->sp_icon.Get()->GetComponent<platform::ui::Sprite>()->spriteName; }

    platform::engine::ComponentRegistry registry;
    // The scene uses the registry, which is therefore declared first and destroyed last.
    platform::engine::Scene scene{registry};
    dungeon::ModifierStatusView* view = nullptr;
};

// Seconds left and the label text expected for them.
struct DurationCase {
    float left;
    const char* shown;
};

TEST_F(StatusIconFixture, TheDurationIsTheWholeSecondsLeftPlusOneInSecondsOrMinutes) {
    // The time is cut to whole seconds and 1 is added; from 60 on, the sum is divided by 60 and
    // cut again. So 58.9 gives 58 + 1 = 59s, 59.5 gives 59 + 1 = 60 or 1m, 75 gives 76, still 1m,
    // and 119.9 gives 120 or 2m. At 0 seconds the label still reads 1s.
    for (const DurationCase& c : std::vector<DurationCase>{
             {0.2f, "1s"}, {0.3f, "1s"}, {58.9f, "59s"}, {59.5f, "1m"}, {75.0f, "1m"}, {119.9f, "2m"}, {0.0f, "1s"}}) {
        view->Show(StatusRecord(c.left, ModifierVisualType::Attack));
        EXPECT_EQ(Duration(), c.shown) << c.left << " seconds left";
    }
}

TEST_F(StatusIconFixture, APassiveStatusShowsNoTimeAndCustomPartsWin) {
    view->Show(StatusRecord(12.0f, ModifierVisualType::BonusExp, true));
    EXPECT_EQ(Duration(), "");
    EXPECT_EQ(Icon(), "icon_bonusExpGain");

    // Not passive and with 12 seconds left, this record would read 13s by the duration rule; its
    // own text replaces that, as its own icon replaces the one for its kind.
    StatusRecord custom(12.0f, ModifierVisualType::Burn);
    custom.icon = "icon_custom";
    custom.text = "x3";
    view->Show(custom);
    EXPECT_EQ(Duration(), "x3");
    EXPECT_EQ(Icon(), "icon_custom");

    view->Hide();
    // Hiding switches off the view's whole object, so the icon and label go with it.
    EXPECT_FALSE(view->Owner().ActiveSelf());
}

// A custom icon (a daily challenge's buff) is drawn from the shipped atlas
// that holds it, a kind's icon from the interface's element atlas.
TEST_F(StatusIconFixture, EachIconIsDrawnFromTheAtlasThatHoldsIt) {
    platform::ui::AtlasLibrary atlases;
    atlases.LoadFolder(std::filesystem::path(GAME_SOURCE_DIR) / "data" / "ui" / "atlases");
    // The view finds an icon's atlas through this library, so it is set before the first Show.
    view->atlases = &atlases;
    // Reads the sprite's atlas anew at each call, and answers "none" when the sprite has no atlas.
    const auto atlasOfIcon = [this] {
        const auto& atlas = view->sp_icon.Get()->GetComponent<platform::ui::Sprite>()->atlas;
        return atlas ? atlas->Name() : std::string("none");
    };
    StatusRecord buff(12.0f, ModifierVisualType::Attack, true);
    buff.icon = "buff_attack";
    view->Show(buff);
    EXPECT_EQ(atlasOfIcon(), "AtlasSkillIcon");
    view->Show(StatusRecord(12.0f, ModifierVisualType::BonusExp, true));
    EXPECT_EQ(atlasOfIcon(), "AtlasElement");
    // Shown after the BonusExp record on purpose: the sprite holds AtlasElement by then, so a
    // failed lookup that changed or cleared the atlas would be noticed.
    StatusRecord unknown(12.0f, ModifierVisualType::Attack, true);
    unknown.icon = "no_such_icon";
    view->Show(unknown);
    EXPECT_EQ(atlasOfIcon(), "AtlasElement") << "an icon no atlas holds keeps the atlas it had";
}

TEST(ModifierIconNameTest, EachKindHasItsSprite) {
    // The sprite names follow no single pattern: Stun and ChallengeSacrifice repeat the kind's
    // name, while the runes and ArcaneForm have names of their own. A new kind can't rely on its
    // name alone.
    const std::vector<std::pair<ModifierVisualType, std::string>> cases{
        {ModifierVisualType::BonusSoul, "icon_bonusSoulGain"},
        {ModifierVisualType::BonusExp, "icon_bonusExpGain"},
        {ModifierVisualType::ArenaRuneAttack, "icon_rune_arena_atk"},
        {ModifierVisualType::ArenaRuneArcane, "icon_rune_arena_arcane"},
        {ModifierVisualType::ArenaRuneHealth, "icon_rune_arena_hp"},
        {ModifierVisualType::ArenaRuneHaste, "icon_rune_arena_movSpd"},
        {ModifierVisualType::ArcaneForm, "icon_activeSkill_3_1_1008"},
        {ModifierVisualType::Stun, "icon_passive_Stun"},
        {ModifierVisualType::ChallengeSacrifice, "icon_passive_ChallengeSacrifice"},
    };
    for (const auto& [type, sprite] : cases) EXPECT_EQ(dungeon::ModifierIconName(type), sprite);
}

TEST(SpecialModifierVisualInfoTest, OnlyTheThreeBonusCodesHaveAnIcon) {
    using config::PassiveSkillCode;
    // Codes without an icon of their own map to Invalid, shown here by the attack and health
    // increases.
    const std::vector<std::pair<PassiveSkillCode, ModifierVisualType>> cases{
        {PassiveSkillCode::BonusItemDropRate, ModifierVisualType::BonusItemDrop},
        {PassiveSkillCode::BonusExpGain, ModifierVisualType::BonusExp},
        {PassiveSkillCode::BonusSoulGain, ModifierVisualType::BonusSoul},
        {PassiveSkillCode::IncreaseAttack, ModifierVisualType::Invalid},
        {PassiveSkillCode::IncreaseHp, ModifierVisualType::Invalid},
    };
    for (const auto& [code, type] : cases) {
        // The static mapping and the constructor taking a code must agree on the kind.
        EXPECT_EQ(battle::SpecialModifierVisualInfo::Transfer(code), type);
        EXPECT_EQ(battle::SpecialModifierVisualInfo(code).Type(), type);
    }
}

TEST(SpecialModifierVisualInfoTest, TimeNeverGoesBelowZeroAndNoTimeMeansPassive) {
    // Made from a kind directly, with no time set, so it starts out passive.
    battle::SpecialModifierVisualInfo ticket(ModifierVisualType::BonusSoul);
    EXPECT_TRUE(ticket.IsPassive());
    ticket.UpdateRemainingTime(4.5f);
    EXPECT_FLOAT_EQ(ticket.TimeRemaining(), 4.5f);
    EXPECT_FALSE(ticket.IsPassive());
    // The call sets the time instead of adding to it: added to 4.5, -2 would leave 2.5. As a new
    // value it is below zero and is held at 0, which makes the record passive again.
    ticket.UpdateRemainingTime(-2.0f);
    EXPECT_FLOAT_EQ(ticket.TimeRemaining(), 0.0f);
    EXPECT_TRUE(ticket.IsPassive());
    EXPECT_FALSE(ticket.HasCustomIcon());
    EXPECT_FALSE(ticket.HasCustomText());
}

}  // namespace GAME_FILE_LOCAL
