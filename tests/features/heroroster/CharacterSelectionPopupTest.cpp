/*
 * Opens the hero selection popup in a shell world and checks that its tabs, panels and skill list
 * follow the account's heroes and the config tables. The fixture publishes one account as a
 * service, the tests fill it through Own, and Open then runs the same command that shows the
 * screen and hands back the popup. Tooltips are collected by a listener, so refusals can be
 * checked by their text. The later tests leave the popup out: they check how a skill's description
 * is cut and filled in, first on made-up texts, then on the shipped content.
 */
#include "features/heroroster/CharacterSelectionPopup.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "av/localization/TermTable.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillRows.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "features/companions/SoulLinkDataManager.h"
#include "features/equipment/UserDataUtils.h"
#include "features/heroroster/CharacterInfo.h"
#include "features/heroroster/CharacterModelView.h"
#include "features/heroroster/CharacterSelectionWidgets.h"
#include "features/heroroster/LoadCharacterSelectionScreenCmd.h"
#include "helpers/CharacterCreationContext.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TestDriver.h"
#include "services/startup/StartUpSignals.h"
#include "services/state/PlayState.h"
#include "support/config/ContentCopy.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace GAME_FILE_LOCAL {

using config::CharacterCode;
using features::CharacterSelectionPopup;
using platform::ui::parts::TextOf;

constexpr const char* kPopup = "UI_Camera1/CharacterSelectionPopup";
// Level 15 on every hero's curve.
constexpr int32_t kLevel15Exp = 30000;

// False for a handle that leads to no object as well as for a hidden one, and a part under an
// inactive parent counts as hidden too.
bool Shown(const platform::engine::ObjectHandle& part) { return part.Get() != nullptr && part.Get()->ActiveInHierarchy(); }

// Shell world plus an account that the popup and the test share, so a hero added by the test is
// there when the screen opens.
class CharacterSelectionPopupTest : public testing::Test {
protected:
    void SetUp() override {
        core::Service::Set(std::make_shared<features::SoulLinkDataManager>());
        core::Service::Set<userdata::UserData>(account);
        // The listener writes into this fixture's list, so a test can tell both what was said and
        // how many times.
        world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](const dungeon::ShowTooltipParameter& tooltip) { tooltips.push_back(tooltip.message); });
    }
    void TearDown() override {
        core::Service::Unset<userdata::UserData>();
        core::Service::Unset<features::SoulLinkDataManager>();
        // The play state outlives the fixture; a flag left on by one test would change how the
        // popup opens in the next.
        app::PlayState()->hasEnterMainScene = false;
    }
    // A hero as the roster creates one (its starting skills equipped), then
    // named and at that experience.
    userdata::MainCharacterData& Own(int32_t group, const std::string& name, int32_t exp = 0) {
        userdata::MainCharacterData* hero = app::UserDataUtils::CreateCharacter(
            *account, group, 1, helpers::CharacterCreationContext::Free, *world.Binder().Get<config::ConfigManager>());
        hero->SetDisplayName(name);
        hero->UpdateNewExpFormala(exp);
        // The newest hero becomes the selected one, so a test that owns two has to select the
        // first again if it needs it.
        account->SetSelectCharacter(hero->id);
        return *hero;
    }
    // Fill the account before this call, since the popup picks its first tab and panel while
    // opening.
    CharacterSelectionPopup& Open() {
        features::LoadCharacterSelectionScreenCmd::OpenSelectionScreen(world.Binder());
        world.Opened();
        EXPECT_TRUE(world.IsShown(kPopup));
        platform::engine::SceneObject* object = world.Driver().Find(kPopup);
        return *object->GetComponent<CharacterSelectionPopup>();
    }
    static std::vector<CharacterCode> TabOrder(const CharacterSelectionPopup& popup) {
        std::vector<CharacterCode> order;
        for (const auto* tab : popup.Tabs()) order.push_back(tab->TabType());
        return order;
    }
    static std::vector<std::string> TabLabels(const features::CharacterSelectionTabView& tab) {
        std::vector<std::string> texts;
        // Keeps the labels whose object name contains Name, in scene order, which gives a tab's
        // title and the line under it. An empty text is kept, so the list still has two entries
        // for a tab without a second line.
        for (const auto& label : platform::engine::ComponentsInChildren<platform::ui::Label>(tab.Owner()))
            if (label->Owner().Name().find("Name") != std::string::npos) texts.push_back(label->text);
        return texts;
    }

    ui_test::ShellWorld world;
    std::shared_ptr<userdata::UserData> account = std::make_shared<userdata::UserData>();
    std::vector<std::string> tooltips;
};

// A first start: no hero, Daz's tab with the create panel, no back button;
// the tabs follow the table's order, and Char5's only says it is coming.
TEST_F(CharacterSelectionPopupTest, AFirstStartOpensOnDazWithTheCreatePanelAndNoBackButton) {
    CharacterSelectionPopup& popup = Open();
    EXPECT_EQ(TabOrder(popup), (std::vector<CharacterCode>{CharacterCode::Daz, CharacterCode::Ruzoz, CharacterCode::Dorav,
                                                            CharacterCode::Mount, CharacterCode::Char5}));
    EXPECT_EQ(popup.CurrentTab(), CharacterCode::Daz);
    EXPECT_TRUE(popup.Tabs().front()->IsOn());
    EXPECT_TRUE(Shown(popup.createPanel));
    EXPECT_FALSE(Shown(popup.selectPanel));
    EXPECT_FALSE(Shown(popup.backContainer));
    EXPECT_EQ(TabLabels(*popup.Tabs()[1]), (std::vector<std::string>{"Ruzoz", "High Battle Sorceress"}));
    EXPECT_EQ(TabLabels(*popup.Tabs()[4]), (std::vector<std::string>{"Coming soon", ""}));

    // The last tab is Char5's, as the order checked above shows. Its tap must be answered by one
    // tooltip and leave the selection alone.
    popup.Tabs()[4]->Tap();
    world.Frames();
    EXPECT_EQ(tooltips, (std::vector<std::string>{"Coming soon"}));
    EXPECT_EQ(popup.CurrentTab(), CharacterCode::Daz) << "the refused tab leaves the chosen one";
    EXPECT_TRUE(popup.Tabs().front()->IsOn());
}

// The create panel by row and account: a bought hero only creates; selling
// and creation by level show their blocks, the buy button only below the
// level; a row with neither creates for free.
TEST_F(CharacterSelectionPopupTest, TheCreatePanelShowsTheBlocksItsRowAndTheAccountAllow) {
    struct Case {
        const char* what;
        CharacterCode code;
        bool bought;
        // Experience of the Keeper, a hero of another group: the level condition looks at the
        // heroes already owned, not at the one to be created.
        int32_t highestExp;
        bool sell, level, buy, create;
    };
    // The first two rows differ only in the Keeper's experience: at 0 the hero can still be
    // bought, at 30000 the level is reached and the buy button goes away. A bought hero loses both
    // blocks and gets the plain create button.
    const Case cases[] = {
        {"sold and by level 15, below it", CharacterCode::Ruzoz, false, 0, true, true, true, false},
        {"sold and by level 15, reached", CharacterCode::Ruzoz, false, kLevel15Exp, true, true, false, false},
        {"bought in the store", CharacterCode::Ruzoz, true, 0, false, false, true, true},
        {"sold only", CharacterCode::Mount, false, 0, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one fixture, so the heroes and free creations of the previous case have
        // to go first.
        account->MainCharacterCollectDatas.clear();
        account->characterCanCreateFree.clear();
        Own(1, "Keeper", c.highestExp);
        if (c.bought) account->characterCanCreateFree.push_back(config::CharacterSelectionUtils::GetCharacterId(c.code));
        CharacterSelectionPopup& popup = Open();
        popup.SelectTab(c.code);
        const features::CreateCharacterWidget& create = *popup.CreatePanel();
        EXPECT_EQ(Shown(create.sellBlock), c.sell);
        EXPECT_EQ(Shown(create.levelBlock), c.level);
        EXPECT_EQ(Shown(create.btn_create), c.create);
        // The buy button is compared only where the sell block is expected, so the buy value of
        // the bought row is not read.
        if (c.sell) {
            EXPECT_EQ(Shown(create.btn_buy), c.buy);
        }
        if (c.level) {
            EXPECT_EQ(TextOf(create.lb_levelRequire), "(Requires level 15)");
        }
        // The old popup must be gone before the next Open, which looks the popup up by the same
        // path.
        platform::engine::SceneObject::Destroy(popup.Owner());
        world.Frames();
    }
}

TEST_F(CharacterSelectionPopupTest, CreatingByLevelBelowTheLevelTellsTheLevelNeeded) {
    Own(1, "Keeper");
    CharacterSelectionPopup& popup = Open();
    popup.SelectTab(CharacterCode::Ruzoz);
    // The Keeper has no experience, so the level condition fails. The call goes straight to the
    // panel's method, and the refusal shows up as a tooltip.
    popup.CreatePanel()->CreateByLevel();
    world.Frames();
    EXPECT_EQ(tooltips, (std::vector<std::string>{"Another hero must reach level 15 first"}));
}

// An owned hero: the select panel with level and name, no delete button,
// its equipped skills first and the rest up to level 99 greyed; a hero
// created on the screen stays on its tab and greets with its victory.
TEST_F(CharacterSelectionPopupTest, AnOwnedHeroShowsTheSelectPanelAndItsSkillsEquippedFirst) {
    // The reference is still used after a second hero is added below, which works because the
    // account holds its heroes by pointer.
    userdata::MainCharacterData& keeper = Own(1, "Keeper");
    app::PlayState()->hasEnterMainScene = true;
    CharacterSelectionPopup& popup = Open();
    EXPECT_TRUE(Shown(popup.backContainer));
    EXPECT_EQ(popup.CurrentTab(), CharacterCode::Daz);
    const features::SelectCharacterWidget& select = *popup.SelectPanel();
    EXPECT_TRUE(Shown(popup.selectPanel));
    EXPECT_FALSE(Shown(popup.createPanel));
    EXPECT_EQ(TextOf(select.lb_name), "Lv.1 Keeper");
    EXPECT_FALSE(Shown(select.btn_delete));
    EXPECT_EQ(TabLabels(*popup.Tabs().front()), (std::vector<std::string>{"Keeper", "Lv 1"}));

    std::vector<bool> greyed;
    // Views without a skill are empty slots and say nothing about the order, so they are left out.
    for (const features::CharacterInfoSkillView* view : popup.Info()->SkillViews())
        if (view->Skill() != nullptr) greyed.push_back(view->IsGrey());
    ASSERT_FALSE(greyed.empty());
    // False sorts before true, so a sorted list has no lit skill after a greyed one: lit, lit,
    // grey passes and lit, grey, lit fails. A list of greyed skills alone would pass as well,
    // hence the check of the first entry.
    EXPECT_TRUE(std::is_sorted(greyed.begin(), greyed.end())) << "the equipped skills come first";
    EXPECT_FALSE(greyed.front());

    userdata::MainCharacterData& ruzoz = Own(2, "Storm");
    // Own left the new hero selected. Selecting the Keeper again means that the popup staying on
    // Ruzoz's tab cannot come from the account's selection.
    account->SetSelectCharacter(keeper.id);
    popup.SelectTab(CharacterCode::Ruzoz);
    // Sent by hand in place of the create command; the hero is already in the account, as the
    // popup's listener would find it.
    world.Get<app::OnCreateCharacterSuccessSignal>().Dispatch(&ruzoz);
    world.Frames(5);
    EXPECT_EQ(popup.CurrentTab(), CharacterCode::Ruzoz);
    EXPECT_TRUE(Shown(popup.selectPanel));
    EXPECT_EQ(TabLabels(*popup.Tabs()[1]), (std::vector<std::string>{"Storm", "Lv 1"}));
    EXPECT_FALSE(Shown(popup.Tabs()[1]->sp_status)) << "no badge once owned";
    ASSERT_NE(popup.ModelView()->Model(), nullptr);
    EXPECT_STREQ(popup.ModelView()->StartAnimation(), features::CharacterModelView::kVictory);
}

TEST(CharacterInfoSkillDescriptionTest, ShowsThePartAfterTheValueTagWithThePowerFilledIn) {
    struct Case {
        std::string description;
        std::string shown;
    };
    // The number of tags decides. With none the text is shown whole and {0} stays as it is; with
    // one the part after it is shown and filled in; with two the part before the first is shown,
    // unfilled.
    const Case cases[] = {
        {"Slashes the ground.", "Slashes the ground."},
        {"Deals {0}% of attack.", "Deals {0}% of attack."},
        {"Slashes. [BDB9B6FF]Deals {0}% damage.", "Deals 159% damage."},
        {"[BDB9B6FF]Deals {0}% damage.", "Deals 159% damage."},
        {"A[BDB9B6FF]B[BDB9B6FF]C", "A"},
    };
    for (const Case& c : cases) {
        config::CharacterActiveSkillStat skill;
        // The first entry is the one used, cut to a whole percent: 1.599 gives 159, not 160. The
        // second would give 300.
        skill.powerRunes = {1.599, 3.0};
        // No term holds the text: it is shown as written.
        skill.localizeDescription = c.description;
        EXPECT_EQ(features::CharacterInfo::SkillDescription(skill), c.shown) << c.description;
    }
}

// Every shipped active skill's description, in every language, holds its
// value part after the one value tag, with the power's place: the hero
// selection shows that part with the power in percent.
TEST(ShippedSkillDescriptions, EachActiveSkillHasOneValuePartWithThePower) {
    const std::filesystem::path content = test_support::ShippedContentFolder();
    const av::TermTable terms = av::TermTable::Load(content / "i18n");
    // With no language, or no skill further down, the loops would check nothing and the test would
    // pass.
    ASSERT_FALSE(terms.Languages().empty());
    std::ifstream in(content / "config/HeroConfig.json");
    std::ostringstream text;
    text << in.rdbuf();
    const platform::json::Json skills = platform::json::Parse(text.str()).at("characterActiveSkillStats");
    ASSERT_FALSE(skills.empty());
    const std::string tag = features::CharacterInfo::kValueTag;
    for (const auto& [id, skill] : skills.items()) {
        // The table's own key goes into the term's name: 1_1_1001 is looked up as
        // SKILL_1_1_1001_DESC.
        const std::string key = fmt::format("SKILL_{0}_DESC", id);
        for (std::size_t language = 0; language < terms.Languages().size(); ++language) {
            SCOPED_TRACE(key + " in " + terms.Languages()[language].name);
            const std::string* description = terms.Text(language, key);
            ASSERT_NE(description, nullptr);
            const std::size_t at = description->find(tag);
            // Has to stop the test here: if the tag is missing, adding its length to npos wraps
            // round to a small offset and the next search would mean nothing.
            ASSERT_NE(at, std::string::npos);
            EXPECT_EQ(description->find(tag, at + tag.size()), std::string::npos) << "one tag";
            // The search starts at the tag, so a {0} standing before it does not count.
            EXPECT_NE(description->find("{0}", at), std::string::npos) << "the power is in the value part";
        }
    }
}

TEST(ShippedSkillDescriptions, TheSelectionShowsTheValuePartWithThePowerInPercent) {
    ui_test::ShellWorld world;
    const auto heroes = world.Binder().Get<config::ConfigManager>()->GetConfig<config::HeroConfig>();
    ASSERT_NE(heroes, nullptr);
    const struct {
        const char* skill;
        const char* shown;
    } cases[] = {
        // A skill with a line of its own before the values; one without.
        {"1_1_1001", "Deals 159% of attack as damage to the enemies it hits."},
        {"2_1_1003", "Deals 212% of attack as damage to the enemies it hits."},
    };
    // These rows pin shipped wording and shipped power together, so a change to either the texts
    // or the skill's numbers has to be followed here.
    for (const auto& c : cases) {
        const config::CharacterActiveSkillStat* skill = heroes->characterActiveSkillStats.Find(c.skill);
        ASSERT_NE(skill, nullptr) << c.skill;
        EXPECT_EQ(features::CharacterInfo::SkillDescription(*skill), c.shown) << c.skill;
    }
}

}  // namespace GAME_FILE_LOCAL
