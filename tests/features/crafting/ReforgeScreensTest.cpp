/*
 * Puts the ore tab of the rune manager, the reforge preview and the reforge result popup through
 * their states inside a ShellWorld. The fixture gives the hero one weapon and reforge runes, and
 * tests reach the tab through OpenForge, then call the view's click handlers and read labels,
 * visibility and recorded signals. Tests that call RecordRequests cut the tab off from the reforge
 * command, so a click leaves the inventory alone. The last test keeps the commands bound, so its
 * click spends a rune, opens the result and ends in a changed weapon.
 */
#include "features/crafting/ui/RuneManagerPopupEquipmentForge.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "features/crafting/ReforgePreview.h"
#include "features/crafting/ReforgeUtils.h"
#include "features/crafting/RuneDataManager.h"
#include "features/crafting/RuneSignals.h"
#include "features/crafting/ui/ParticleRunAroundFx.h"
#include "features/crafting/ui/ReforgeResultConfirmPopup.h"
#include "features/crafting/ui/RuneManagerPopup.h"
#include "features/equipment/EquipmentInfoContainer.h"
#include "features/equipment/ShownPieces.h"
#include "helpers/utils/TextUtils.h"
#include "platform/ui/UiEventSystem.h"
#include "ui/items/EquipmentUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TestDriver.h"
#include "services/state/PlayState.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using config::ReforgeType;
using config::StatType;
using features::ReforgePreviewRow;
using userdata::RuneRarity;
using userdata::RuneType;

// Scene paths for FindByPath, Tap and IsShown. The result popup hangs under a different root than
// the manager, so the two have to be looked up separately.
constexpr const char* kManager = "UI_Camera2/RuneManagerPopup";
constexpr const char* kResult = "UI_Camera3/ReforgeResultConfirmPopup";
// Collect id of the fixture's weapon: SetUp stores the piece under it, Own() finds it again by it,
// and recorded requests are compared against it.
constexpr int32_t kPiece = 7;

// Asks for activity in the hierarchy, so a part under an inactive parent counts as hidden. A
// handle that yields no object also gives false, so a false result does not tell a hidden part
// from an absent one.
bool Shown(const platform::engine::ObjectHandle& part) {
    const platform::engine::SceneObject* object = part.Get();
    return object != nullptr && object->ActiveInHierarchy();
}

// Builds a loose rune that is not taken from the inventory, so a test can offer the tab a rarity
// the hero does not hold.
userdata::Rune RuneOf(RuneType type, RuneRarity rarity = RuneRarity::COMMON) {
    userdata::Rune rune;
    rune.type = type;
    rune.rarity = rarity;
    rune.SetCount(1);
    return rune;
}

// A legendary weapon of hero group 1 (skills 1001 at level 1 and 1002 at
// its maximum, two empty slots) on the shipped tables, and reforge runes.
class ReforgeScreensTest : public testing::Test {
public:
    void SetUp() override {
        // The records have to exist before anything below runs, because Inventory() dereferences
        // the hero's inventory data without a check.
        equipment_test::GiveEmptyRecords(world.Hero());
        world.Hero().SetSoul(100000, "test");
        // The service holds the chosen rune, so a new instance keeps one test's choice from
        // reaching the next.
        core::Service::Unset<features::RuneDataManager>();
        core::Service::Set(std::make_shared<features::RuneDataManager>());
        // TearDown sets this logic back to null, so that it does not stay on the play state after
        // the test.
        app::PlayState()->SetCharacterEquipmentGenerateLogic(
            config::GenerateEquipmentLogic(*world.Binder().Get<config::ConfigManager>(), 1));
        world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](const dungeon::ShowTooltipParameter& tooltip) { tooltips.push_back(tooltip.message); });
        // Without its command the signal opens no popup; the listener keeps the parameters, and a
        // test can then run a button's action itself.
        world.Commands().Unbind<dungeon::ShowConfirmPopupSignal>();
        world.Get<dungeon::ShowConfirmPopupSignal>().AddListener(
            [this](const dungeon::ShowConfirmPopupParameter& p) { confirms.push_back(p); });
        userdata::EquipmentConfigId id;
        id.EquipmentType = config::EquipmentType::WEAPON;
        id.Tier = config::EquipmentTier::TWO;
        id.Rarity = config::Rarity::LEGENDARY;
        id.MainStat = {100.0f, StatType::BONUS_ATK, 0};
        // Percent stats are stored as fractions: 0.01 is written as 1% by the row formatting.
        id.Stats = {{0.01f, StatType::BONUS_ATK_PERCENT, 0}};
        // The two skills cover both cases of a level preview: level 1 can still rise to 2, while
        // level 3 is the top and stays.
        id.AddActiveSkill("1_1_1001", 1);
        id.AddActiveSkill("1_1_1002", 3);
        id.runeSlotCount = 2;
        id.visualId = 1;
        Inventory().AddEquipmentToCollect(id, kPiece);
        // Two runes of each kind let one reforge leave a rune behind, which the last test needs to
        // see the choice survive.
        for (RuneType type : {RuneType::REFORGE_TIER, RuneType::REFORGE_SOCKET, RuneType::REFORGE_SKILL_LEVEL})
            Inventory().AddRune(type, RuneRarity::COMMON, 2, userdata::RewardReason::GiftCode);
    }
    void TearDown() override {
        app::PlayState()->SetCharacterEquipmentGenerateLogic(nullptr);
        core::Service::Unset<features::RuneDataManager>();
    }
    // The tab's requests are recorded instead of carried out.
    void RecordRequests() {
        // Has to run before the click under test. Unbinding removes the command while the signal
        // itself still reaches its listeners, so the piece, its reforge count and the runes stay
        // as they were.
        world.Commands().Unbind<features::ReforgeEquipmentWithRuneSignal>();
        world.Get<features::ReforgeEquipmentWithRuneSignal>().AddListener(
            [this](const userdata::EquipmentCollectData& piece, const userdata::Rune& rune) {
                // Keeping just the id and the rune type lets a request be compared as a plain
                // pair.
                requested.push_back({piece.collectID, rune.type});
            });
    }
    userdata::InventoryData& Inventory() { return *world.Hero().GetInventoryData(); }
    // Returns the owned record itself, not a copy. Tests change the piece through it and then hand
    // it to forge.Refresh so that the tab takes the change in.
    userdata::EquipmentCollectData& Own() { return *Inventory().GetEquipmentCollectData(kPiece); }
    features::ReforgeUtils Rules() { return *features::ReforgeUtils::Of(*world.Binder().Get<config::ConfigManager>()); }

    // The rune manager opened for the piece, on its ore tab.
    features::RuneManagerPopupEquipmentForge& OpenForge() {
        // The popup has to be open before the tap, since the tap finds its target by scene path,
        // and the frames after it let the tab switch take effect before the panel is read.
        world.Get<features::ShowChangeRunePopupSignal>().Dispatch(Own());
        world.Opened();
        world.Driver().Tap(std::string(kManager) + "/MainTabs/Ore");
        world.Frames();
        auto* popup = platform::ui::FindByPath(world.Scene(), kManager)->GetComponent<features::RuneManagerPopup>();
        EXPECT_NE(popup->ForgePanel(), nullptr);
        return *popup->ForgePanel();
    }
    std::string Text(const platform::engine::ObjectHandle& label) { return platform::ui::parts::TextOf(label); }

    // The defaulted comparison lets EXPECT_EQ compare whole vectors, which checks number, order
    // and content in one step.
    struct Request {
        int32_t collectId;
        RuneType type;
        bool operator==(const Request&) const = default;
    };
    ui_test::ShellWorld world;
    std::vector<std::string> tooltips;
    std::vector<Request> requested;
    std::vector<dungeon::ShowConfirmPopupParameter> confirms;
};

// Takes one view through a row of states, each building on the one before: nothing chosen, chosen,
// cleared, refused and at the limit.
TEST_F(ReforgeScreensTest, TheTabChoosesARuneTheRulesAllowAndShowsItsPriceAndPreview) {
    RecordRequests();
    features::RuneManagerPopupEquipmentForge& forge = OpenForge();
    EXPECT_TRUE(Shown(forge.Owner().Handle()));
    EXPECT_EQ(Text(forge.lbReforeTime), "Reforges: 0/4");
    // With no rune chosen there is no price to show, so the free button stands in for the price
    // button and the preview is hidden.
    EXPECT_FALSE(forge.runeData.has_value());
    EXPECT_TRUE(Shown(forge.btnReforgeFree));
    EXPECT_FALSE(Shown(forge.btnReforgePrice));
    EXPECT_FALSE(Shown(forge.Preview()->Owner().Handle()));

    // No rune: the reforge button says so.
    forge.OnClickReforgeBtn();
    // Comparing the whole vector also fails on a second tooltip, not just on a wrong text.
    EXPECT_EQ(tooltips, std::vector<std::string>{"Choose an ore rune to reforge with"});

    // A tier rune: its price on the price button and the tier preview.
    forge.SetRune(RuneOf(RuneType::REFORGE_TIER));
    ASSERT_TRUE(forge.runeData.has_value());
    // The price is asked from the rules instead of written as a number, so the check follows the
    // shipped tables.
    const int32_t price = Rules().GetReforgePrice(Own(), RuneType::REFORGE_TIER);
    ASSERT_GT(price, 0);
    EXPECT_TRUE(Shown(forge.btnReforgePrice));
    EXPECT_FALSE(Shown(forge.btnReforgeFree));
    EXPECT_EQ(Text(forge.lbReforePrice), helpers::Utils::NumberQuantityFormat(price));
    ASSERT_TRUE(Shown(forge.Preview()->Owner().Handle()));
    // A tier reforge has a single row on the left, so the first row view is filled and the second
    // has to be hidden.
    EXPECT_TRUE(Shown(forge.Preview()->leftStatRowViews[0]->Owner().Handle()));
    EXPECT_FALSE(Shown(forge.Preview()->leftStatRowViews[1]->Owner().Handle()));
    // The choice is also written to the shared service, not just kept in the view.
    EXPECT_EQ(core::Service::Get<features::RuneDataManager>()->Rune->type, RuneType::REFORGE_TIER);

    // The same kind again, of any rarity, clears the choice.
    forge.SetRune(RuneOf(RuneType::REFORGE_TIER, RuneRarity::RARE));
    // The first rune was common and this one rare, so the toggle compares the type alone.
    EXPECT_FALSE(forge.runeData.has_value());
    EXPECT_FALSE(Shown(forge.Preview()->Owner().Handle()));
    EXPECT_TRUE(Shown(forge.btnReforgeFree));

    // A refused rune changes nothing and says why.
    tooltips.clear();
    forge.SetRune(RuneOf(RuneType::REFORGE_TIER));
    // The second argument is the new level, not a step. With the first skill at 3 both skills are
    // at their top, and a skill level rune has nothing left to raise.
    Own().configId.AdjustActiveSkillLevel(0, 3);
    forge.Refresh(Own());
    forge.SetRune(RuneOf(RuneType::REFORGE_SKILL_LEVEL));
    EXPECT_EQ(tooltips, std::vector<std::string>{"Every skill of this weapon is at its highest level"});
    // The refused rune does not replace the earlier choice, and the refresh before it did not
    // clear that choice either.
    EXPECT_EQ(forge.runeData->type, RuneType::REFORGE_TIER);

    // At the limit the kept rune is dropped on refresh, silently.
    tooltips.clear();
    // Writes the count straight to the limit instead of reforging four times.
    Own().reforgeCount = 4;
    forge.Refresh(Own());
    EXPECT_FALSE(forge.runeData.has_value());
    EXPECT_TRUE(tooltips.empty());
    EXPECT_EQ(Text(forge.lbReforeTime), "Reforges: 4/4");
}

// Covers both ways out of the reforge button: straight to the request, or through a question whose
// answer sends it.
TEST_F(ReforgeScreensTest, AFilledSocketAsksFirstAndEveryOtherReforgeIsSentAtOnce) {
    RecordRequests();
    features::RuneManagerPopupEquipmentForge& forge = OpenForge();
    forge.SetRune(RuneOf(RuneType::REFORGE_SOCKET));
    forge.OnClickReforgeBtn();
    EXPECT_EQ(requested, (std::vector<Request>{{kPiece, RuneType::REFORGE_SOCKET}})) << "empty slots: no question";

    // Emptied so that the next check sees the second click alone.
    requested.clear();
    // One filled slot out of two is enough to bring up the question.
    Own().runeSlots[1].Equip(RuneType::OFFENSE, RuneRarity::RARE);
    forge.Refresh(Own());
    // No rune is chosen again here: the socket rune has to survive the refresh for this click to
    // ask anything.
    forge.OnClickReforgeBtn();
    // The request has to wait for the answer; sending it together with the question would make the
    // question pointless.
    EXPECT_TRUE(requested.empty());
    ASSERT_EQ(confirms.size(), 1u);
    EXPECT_FALSE(confirms[0].enableClose);
    EXPECT_TRUE(confirms[0].enableBack);
    EXPECT_EQ(confirms[0].btnLefttext, "No");
    // The left button carries no action, so declining sends nothing.
    EXPECT_FALSE(confirms[0].btnLeftAction);
    // Runs the recorded action in place of a press on the right button, and the request held back
    // above goes out.
    confirms[0].btnRightAction();
    EXPECT_EQ(requested, (std::vector<Request>{{kPiece, RuneType::REFORGE_SOCKET}}));
}

// Works on ReforgePreview directly, without opening a screen, and checks the kinds of rows first
// and then some of their values.
TEST_F(ReforgeScreensTest, TheRowsOfEachKindTellTheCurrentStateAndThePrediction) {
    const features::ReforgeUtils rules = Rules();
    // The preview is given the raw pointer, so this local has to hold the config for as long as
    // the preview is used.
    const auto heroes = world.Binder().Get<config::ConfigManager>()->GetConfig<config::HeroConfig>();
    const features::ReforgePreview preview(rules, heroes.get());
    const userdata::EquipmentCollectData piece = Own();
    using Form = ReforgePreviewRow::Form;
    // Holds just the form of each expected row, so the table checks the layout of both columns
    // without depending on names or numbers.
    struct Case {
        ReforgeType kind;
        std::vector<Form> left, right;
    };
    // Left is the present state, right the outcome. A new stat or skill type cannot be told
    // beforehand, so those kinds show titles on the right, while value, tier and level show
    // figures. Undefined gives two empty columns.
    const Case cases[] = {
        {ReforgeType::REFORGE_SOCKET, {Form::Text}, {Form::Text}},
        {ReforgeType::REFORGE_STAT_TYPE, {Form::Stat}, {Form::Title, Form::Title, Form::Title, Form::Title}},
        {ReforgeType::REFORGE_STAT_VALUE, {Form::Stat}, {Form::Stat}},
        {ReforgeType::REFORGE_TIER, {Form::Stat}, {Form::Stat}},
        {ReforgeType::REFORGE_SKILL_TYPE, {Form::Text, Form::Text}, {Form::Title, Form::Title, Form::Title}},
        {ReforgeType::REFORGE_SKILL_LEVEL, {Form::Text, Form::Text}, {Form::Text, Form::Text}},
        {ReforgeType::Undefined, {}, {}},
    };
    const auto forms = [](const std::vector<ReforgePreviewRow>& rows) {
        std::vector<Form> out;
        for (const auto& row : rows) out.push_back(row.form);
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(helpers::EnumToString(c.kind));
        const features::ReforgePreviewRows rows = preview.Rows(piece, c.kind);
        EXPECT_EQ(forms(rows.left), c.left);
        EXPECT_EQ(forms(rows.right), c.right);
    }
    // The skill below its maximum shows its next level; the one at it, its own.
    const auto levels = preview.DipslaySkillLevelPredition(piece);
    // Two entries make a range, from the present level 1 to the next level 2.
    EXPECT_EQ(levels[0].textValues, (std::vector<std::string>{"Lv 1", "Lv 2"}));
    // A skill at its top gives one entry, so no range is drawn for it.
    EXPECT_EQ(levels[1].textValues, std::vector<std::string>{"Lv 3"});
    // The socket range runs from none to the most of the type and rarity.
    EXPECT_EQ(preview.DisplaySocketPredition(piece)[0].textValues.front(), "0");
    // The tier range runs from tier one's lowest to tier three's highest.
    const auto tier = preview.DisplayTierPredition(piece);
    // Stops the test here if a bound is absent, because both are indexed below.
    ASSERT_EQ(tier[0].values.size(), 2u);
    EXPECT_LT(tier[0].values[0], tier[0].values[1]);
    // This flag decides the colour: FormatReforgeRow paints a stat range differently when the
    // values are the piece's own.
    EXPECT_FALSE(tier[0].isOriginalValue);
}

// Checks FormatReforgeRow on rows built by hand, so each case differs from its neighbour in a
// small, known way.
TEST_F(ReforgeScreensTest, RowsAreWrittenInTheirColours) {
    struct Case {
        const char* name;
        ReforgePreviewRow row;
        features::ReforgeRowTexts texts;
    };
    // The rows are filled by position. With both flags set, name and value come out in the main
    // stat's colour; the range below has neither.
    ReforgePreviewRow main{ReforgePreviewRow::Form::Stat, StatType::BONUS_ATK, {12}, true, true, {}, {}, {}};
    ReforgePreviewRow range{ReforgePreviewRow::Form::Stat, StatType::BONUS_ATK_PERCENT, {0.01f, 0.05f}, false, false,
                            {}, {}, {}};
    // Copying the range and turning one flag means that the value's colour is the sole difference
    // between the two expected results.
    ReforgePreviewRow current = range;
    current.isOriginalValue = true;
    // A stat row without values keeps its coloured name but is reported as not shown.
    ReforgePreviewRow none{ReforgePreviewRow::Form::Stat, StatType::BONUS_ATK, {}, true, false, {}, {}, {}};
    ReforgePreviewRow text{ReforgePreviewRow::Form::Text, {}, {}, true, false, "Sockets", {"2"}, {}};
    // For text rows the number of entries picks the colour: one entry takes the name's colour, two
    // are joined by a dash and take the prediction's, even though the flags are the same.
    ReforgePreviewRow textRange{ReforgePreviewRow::Form::Text, {}, {}, true, false, "Slash", {"Lv 1", "Lv 2"}, {}};
    // A title stays shown with an empty value, unlike the stat row without values, and gets no
    // colour tag.
    ReforgePreviewRow title{ReforgePreviewRow::Form::Title, {}, {}, true, false, "New stat", {}, {}};
    // Names come from the same localisation helper, so the cases fix colours and number format but
    // not the wording of the stats.
    const std::string atk = features::Utils::GetStatTypeLocalize(StatType::BONUS_ATK);
    const std::string pct = features::Utils::GetStatTypeLocalize(StatType::BONUS_ATK_PERCENT);
    // Traced for the range: 0.01 and 0.05 become 1% and 5%, joined as "1% - 5%"; the flat value 12
    // is written without a percent sign.
    const Case cases[] = {
        {"a main stat", main, {"[FFFFFFFF]" + atk, "[FFFFFFFF]12", true}},
        {"a predicted range", range, {"[B8B1A6FF]" + pct, "[A2CB27FF]1% - 5%", true}},
        {"a current range", current, {"[B8B1A6FF]" + pct, "[E3DBB4FF]1% - 5%", true}},
        {"no value", none, {"[B8B1A6FF]" + atk, "", false}},
        {"a text", text, {"[B8B1A6FF]Sockets", "[B8B1A6FF]2", true}},
        {"a text range", textRange, {"[B8B1A6FF]Slash", "[A2CB27FF]Lv 1 - Lv 2", true}},
        {"a title", title, {"New stat", "", true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const features::ReforgeRowTexts texts = features::FormatReforgeRow(c.row);
        EXPECT_EQ(texts.type, c.texts.type);
        EXPECT_EQ(texts.value, c.texts.value);
        EXPECT_EQ(texts.shown, c.texts.shown);
    }
}

// Shows the popup twice, first with keeping forbidden and then with it allowed, and counts the
// take signals over both.
TEST_F(ReforgeScreensTest, TheResultPopupOffersKeepOnlyWhenAllowedAndTakesOnItsButtonsAlone) {
    std::vector<features::ReforgeConfirmTakeNewEquipmentParameter> taken;
    // With the command unbound, taking does not touch the owned weapon, so the second showing
    // starts from the same original.
    world.Commands().Unbind<features::ReforgeConfirmTakeNewEquipmentSignal>();
    world.Get<features::ReforgeConfirmTakeNewEquipmentSignal>().AddListener(
        [&](const features::ReforgeConfirmTakeNewEquipmentParameter& p) { taken.push_back(p); });
    // A copy of the owned piece with the first skill raised from 1 to 2. The original stays at 1,
    // which is where the gain of +1 comes from.
    userdata::EquipmentCollectData candidate = Own();
    candidate.configId.AdjustActiveSkillLevel(0, 2);
    // The last member says whether the original may be kept: false here, true in the second
    // showing.
    world.Get<features::ShowReforgeResultConfirmPopupSignal>().Dispatch(
        features::ShowReforgeResultConfirmParameter{Own(), candidate, ReforgeType::REFORGE_SKILL_LEVEL, false});
    world.Opened();
    ASSERT_TRUE(world.IsShown(kResult));
    auto& popup = *platform::ui::FindByPath(world.Scene(), kResult)->GetComponent<features::ReforgeResultConfirmPopup>();
    // This reference is read again in the second showing without a new lookup, so the popup object
    // has to outlive its closing.
    features::ReforgeComparerContainer& comparer = *popup.Comparer();
    // The button on the original's side is the keep button, the one on the reforged side takes the
    // new piece.
    EXPECT_FALSE(Shown(comparer.Original()->btnClick));
    EXPECT_TRUE(Shown(comparer.Reforged()->btnClick));
    // The candidate's name is marked new; its raised skill shows the gain.
    EXPECT_NE(Text(comparer.Reforged()->equipmentInfoContainer->lb_name).find("New: ["), std::string::npos);
    features::ReforgeSkillDiffView* gain = comparer.Reforged()->skillDiffViews.at(0);
    EXPECT_TRUE(Shown(gain->Owner().Handle()));
    // The level is wrapped in the view's own colour and the gain in a fixed one; both tags have to
    // be closed, or the colour would run on.
    EXPECT_EQ(Text(gain->lb_target), "[" + gain->hexColor + "]Lv 2[-] [63893BFF](+1)[-]");
    // The second skill is equal on both sides and gets no difference view. The original's side
    // shows none even for the raised skill.
    EXPECT_FALSE(Shown(comparer.Reforged()->skillDiffViews.at(1)->Owner().Handle()));
    EXPECT_FALSE(Shown(comparer.Original()->skillDiffViews.at(0)->Owner().Handle()));
    // The highlight goes round the skills.
    ASSERT_NE(comparer.Reforged()->particleRunAroundFx, nullptr);
    EXPECT_TRUE(comparer.Reforged()->particleRunAroundFx->IsPlaying());
    // The skill level kind has highlight index 2, and the effect has to circle that very object,
    // so the pointers are compared.
    EXPECT_EQ(comparer.Reforged()->particleRunAroundFx->Anchor().Get(),
              comparer.Reforged()->equipmentInfoContainer->wgSkill.Get());

    world.PressBack();
    // Gives the key press time to be handled; checking at once could pass before the popup had
    // reacted.
    world.Frames();
    EXPECT_TRUE(world.IsShown(kResult)) << "the back key does not close it";
    // Calls the handler although its button is hidden, so the refusal has to sit in the handler as
    // well as in the button's visibility.
    popup.OnClickKeepOrignal();
    EXPECT_TRUE(world.IsShown(kResult)) << "no keep when it is not allowed";
    popup.OnClickTakeNew();
    // Half a second leaves room for the popup to finish closing.
    world.Seconds(0.5f);
    EXPECT_FALSE(world.IsShown(kResult));
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].reforgeType, ReforgeType::REFORGE_SKILL_LEVEL);
    EXPECT_EQ(taken[0].reforgedEquipment.configId.skillLevel, 2);

    // Shown again with keeping allowed: the keep button, and it just closes.
    world.Get<features::ShowReforgeResultConfirmPopupSignal>().Dispatch(
        features::ShowReforgeResultConfirmParameter{Own(), candidate, ReforgeType::REFORGE_TIER, true});
    world.Opened();
    // The flag now allows keeping, so the same popup object has to bring its button back.
    EXPECT_TRUE(Shown(comparer.Original()->btnClick));
    // The tier kind has index 0, so the highlight has to move from the skills to the first area.
    EXPECT_EQ(comparer.Reforged()->particleRunAroundFx->Anchor().Get(),
              comparer.Reforged()->HighlightAreas().front().Get());
    popup.OnClickKeepOrignal();
    world.Seconds(0.5f);
    EXPECT_FALSE(world.IsShown(kResult));
    // Still the one take from the first showing: keeping the original sends no signal.
    EXPECT_EQ(taken.size(), 1u);
}

// The index picks an entry of HighlightAreas. Both stat kinds share one area and both skill kinds
// another, so six kinds need four areas.
TEST_F(ReforgeScreensTest, EachKindHighlightsItsArea) {
    EXPECT_EQ(features::ReforgeComparerContainer::HighlightIndex(ReforgeType::REFORGE_TIER), 0);
    EXPECT_EQ(features::ReforgeComparerContainer::HighlightIndex(ReforgeType::REFORGE_STAT_TYPE), 1);
    EXPECT_EQ(features::ReforgeComparerContainer::HighlightIndex(ReforgeType::REFORGE_STAT_VALUE), 1);
    EXPECT_EQ(features::ReforgeComparerContainer::HighlightIndex(ReforgeType::REFORGE_SKILL_TYPE), 2);
    EXPECT_EQ(features::ReforgeComparerContainer::HighlightIndex(ReforgeType::REFORGE_SKILL_LEVEL), 2);
    EXPECT_EQ(features::ReforgeComparerContainer::HighlightIndex(ReforgeType::REFORGE_SOCKET), 3);
    // -1 is not a position in the list, so a caller has to test for it before indexing.
    EXPECT_EQ(features::ReforgeComparerContainer::HighlightIndex(ReforgeType::Undefined), -1);
    // A stat-type candidate reads as all new.
    config::ComparerItemResult lines;
    // Each line holds type, value and difference. The first goes in with a difference of 0 and
    // comes out with its value, 5; the second already has -1 and keeps it.
    lines.rightSubLines = {{StatType::BONUS_HP, 5, 0}, {StatType::BONUS_ATK, 3, -1}};
    features::ReforgeComparerContainer::FormatNewStatToDiff(lines);
    EXPECT_FLOAT_EQ(lines.rightSubLines[0].comparerDiff, 5);
    EXPECT_FLOAT_EQ(lines.rightSubLines[1].comparerDiff, -1);
}

// The whole road: the tab's reforge, the command, the result, the take, and
// the tab again with the piece as it is now.
TEST_F(ReforgeScreensTest, AReforgeFromTheTabEndsInTheResultAndATakeRefreshesTheTab) {
    // RecordRequests is left out on purpose of this path: the click has to reach the real command.
    features::RuneManagerPopupEquipmentForge& forge = OpenForge();
    forge.SetRune(RuneOf(RuneType::REFORGE_TIER));
    forge.OnClickReforgeBtn();
    world.Opened();
    ASSERT_TRUE(world.IsShown(kResult));
    // The reforge counts and the rune is spent as soon as the result exists, before the player
    // takes it: of two runes one is left.
    EXPECT_EQ(Own().reforgeCount, 1);
    EXPECT_EQ(Inventory().GetRuneCount(RuneType::REFORGE_TIER, RuneRarity::COMMON), 1);
    // The test does not call Refresh, so the tab has to update itself after the reforge.
    EXPECT_EQ(Text(forge.lbReforeTime), "Reforges: 1/4");
    EXPECT_EQ(forge.runeData->type, RuneType::REFORGE_TIER) << "one rune left: the choice stays";
    auto& popup = *platform::ui::FindByPath(world.Scene(), kResult)->GetComponent<features::ReforgeResultConfirmPopup>();
    // Copied before the take, so the comparison does not depend on what the popup holds once it
    // has closed.
    const userdata::EquipmentCollectData candidate = popup.parameter->reforgedEquipment;
    popup.OnClickTakeNew();
    world.Seconds(0.5f);
    // Compared with the candidate and not with fixed numbers, since the test does not set the
    // outcome of the reforge.
    EXPECT_EQ(Own().configId.Tier, candidate.configId.Tier);
    EXPECT_FLOAT_EQ(Own().configId.MainStat.value, candidate.configId.MainStat.value);
    // The view holds piece data of its own; this fails if the take reaches the inventory but not
    // the tab.
    EXPECT_FLOAT_EQ(forge.equipmentCollectData->configId.MainStat.value, candidate.configId.MainStat.value);
}

}  // namespace GAME_FILE_LOCAL
