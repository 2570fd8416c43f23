/*
 * Checks how a quest row turns the answers of its subclass into labels, a bar, icons and visible
 * parts. TestRow returns plain fields as those answers; a test sets the fields, calls Show, and
 * reads the scene objects behind the row's handles. The fixture wires the handles while the row is
 * inactive and activates it afterwards. One row serves all the cases of a test, so a later case
 * also shows that Show replaces what the earlier one left.
 */
#include "features/equipment/iteminfo/AbsQuestRowView.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"

namespace GAME_FILE_LOCAL {

using userdata::ItemInfo;
using userdata::ItemType;

// A row whose answers the test sets.
class TestRow final : public ui::AbsQuestRowView {
public:
    bool claimed = false;
    bool claimable = false;
    int32_t require = 10;
    int32_t progress = 0;
    ItemType rewardType = ItemType::Crystal;
    int32_t rewardValue = 50;
    bool hideRewardWhenComplete = true;
    bool hideProgressWhenComplete = true;
    int claims = 0;
    // Counts the questions put to CanClaim, which lets a test prove that it was skipped, something
    // the visible parts cannot tell.
    int canClaimAsked = 0;

protected:
    // The list fills the row, then the row draws itself.
    void OnShow(const std::any&, int32_t) override { Show(); }
    void ClickClaim(platform::engine::SceneObject*) override { ++claims; }
    bool HasClaimed() override { return claimed; }
    bool CanClaim() override {
        ++canClaimAsked;
        return claimable;
    }
    int32_t QuestRequire() override { return require; }
    int32_t CurProgress() override { return progress; }
    ItemInfo RewardItemInfo() override { return ItemInfo(rewardType, rewardValue, 1); }
    std::string AchivementIcon() override { return "icon_quest_kill"; }
    std::string QuestName() override { return "Hunter"; }
    std::string QuestDesc() override { return "Defeat monsters"; }
    bool DisableRewardWhenComplete() override { return hideRewardWhenComplete; }
    bool DisableProgressWhenComplete() override { return hideProgressWhenComplete; }
};

class AbsQuestRowViewTest : public testing::Test {
protected:
    void SetUp() override {
        platform::engine::SceneObject& object = scene.CreateObject("Row");
        // The row is kept inactive until its handles are filled, so it does not come to life with
        // parts missing.
        object.SetActive(false);
        row = &object.AddComponent<TestRow>();
        const auto part = [&object](const char* name) -> platform::engine::SceneObject& {
            return object.OwnerScene().CreateObject(name, &object);
        };
        // Pairs a child's name with the address of the row's handle, so writing through the
        // pointer wires the row itself. The first element spells out std::pair to fix the list's
        // type; the others are then built from plain braces.
        for (auto [name, handle] : {std::pair{"Name", &row->lb_desc1}, {"Desc", &row->lb_desc2},
                                    {"Progress", &row->lb_progress}, {"Quantity", &row->lb_rewardQuantity}}) {
            platform::engine::SceneObject& label = part(name);
            label.AddComponent<platform::ui::Label>();
            *handle = label.Handle();
        }
        for (auto [name, handle] : {std::pair{"Icon", &row->sp_icon}, {"RewardIcon", &row->sp_rewardIcon}}) {
            platform::engine::SceneObject& sprite = part(name);
            sprite.AddComponent<platform::ui::Sprite>();
            *handle = sprite.Handle();
        }
        platform::engine::SceneObject& bar = part("Bar");
        bar.AddComponent<platform::ui::ProgressBar>();
        row->ProgressBar = bar.Handle();
        // These parts need no component, as the tests look only at whether they are active.
        row->wg_claimed = part("Claimed").Handle();
        row->btn_claim = part("Claim").Handle();
        row->wg_reward = part("Reward").Handle();
        object.SetActive(true);
    }
    // Reads the object's own active flag. The handle must resolve, as it is followed without a
    // check.
    bool Shown(const platform::engine::ObjectHandle& handle) { return handle.Get()->ActiveSelf(); }
    std::string Text(const platform::engine::ObjectHandle& handle) {
        return handle.Get()->GetComponent<platform::ui::Label>()->text;
    }
    float Bar() { return row->ProgressBar.Get()->GetComponent<platform::ui::ProgressBar>()->Value(); }

    // Declared before the scene, which is constructed from it; members are built in order and
    // destroyed in reverse, so the registry outlives the scene.
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    TestRow* row = nullptr;
};

TEST_F(AbsQuestRowViewTest, ShowsTheClaimStateByTheRowsAnswers) {
    struct Case {
        const char* name;
        bool claimed, claimable, hideReward, hideProgress;
        bool claimButton, claimedMark, bar, reward;
        int canClaimAsked;
    };
    // The first four flags are the row's answers, the next four the parts expected to be visible,
    // and the number is how often CanClaim is asked. In the third case claimable is true as well,
    // yet the button stays hidden: having been claimed wins. The last two cases switch off one
    // hiding rule each, and just the matching part, reward or bar, remains.
    const Case cases[] = {
        {"claimable", false, true, true, true, true, false, true, true, 1},
        {"not yet claimable", false, false, true, true, false, false, true, true, 1},
        {"claimed", true, true, true, true, false, true, false, false, 0},
        {"claimed, keeping its reward", true, false, false, true, false, true, false, true, 0},
        {"claimed, keeping its bar", true, false, true, false, false, true, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        row->claimed = c.claimed;
        row->claimable = c.claimable;
        row->hideRewardWhenComplete = c.hideReward;
        row->hideProgressWhenComplete = c.hideProgress;
        // Reset for each case, since the counter adds up over the row's life and activating or
        // showing the row may already have raised it.
        row->canClaimAsked = 0;
        row->Show();
        EXPECT_EQ(Shown(row->btn_claim), c.claimButton);
        EXPECT_EQ(Shown(row->wg_claimed), c.claimedMark);
        EXPECT_EQ(Shown(row->ProgressBar), c.bar);
        EXPECT_EQ(Shown(row->wg_reward), c.reward);
        EXPECT_EQ(row->canClaimAsked, c.canClaimAsked) << "a claimed quest is not asked whether it can be claimed";
    }
}

TEST_F(AbsQuestRowViewTest, ShowsTheProgressAsItIs) {
    struct Case {
        int32_t progress, require;
        const char* text;
        float bar;
    };
    // The text keeps the raw numbers, while the bar stops at full: 12 of 10 reads 12/10 with the
    // bar at 1. A requirement of 0 gives a full bar and no division by zero, and 1500 of 2000
    // gives 0.75 with thousands separators in the text.
    const Case cases[] = {{3, 10, "[b]3/10[/b]", 0.3f},
                          {12, 10, "[b]12/10[/b]", 1.0f},
                          {0, 0, "[b]0/0[/b]", 1.0f},
                          {1500, 2000, "[b]1,500/2,000[/b]", 0.75f}};
    for (const Case& c : cases) {
        row->progress = c.progress;
        row->require = c.require;
        row->Show();
        EXPECT_EQ(Text(row->lb_progress), c.text);
        EXPECT_FLOAT_EQ(Bar(), std::min(c.bar, 1.0f)) << c.text;
    }
    EXPECT_EQ(Text(row->lb_desc1), "Hunter");
    EXPECT_EQ(Text(row->lb_desc2), "Defeat monsters");
    EXPECT_EQ(row->sp_icon.Get()->GetComponent<platform::ui::Sprite>()->spriteName, "icon_quest_kill");
}

// A skill-point reward is drawn higher and smaller; the others stay centred.
TEST_F(AbsQuestRowViewTest, PlacesTheRewardIconByItsKind) {
    struct Case {
        ItemType type;
        float y, height;
        const char* quantity;
    };
    // The order matters: the crystal follows the skill point on the same row, so its 0 and 82 show
    // that the offset and the smaller height are set back, not left over from the case before.
    for (const Case& c : {Case{ItemType::SkillPoint, 5.0f, 40.0f, "2"}, Case{ItemType::Crystal, 0.0f, 82.0f, "2"}}) {
        row->rewardType = c.type;
        row->rewardValue = 2;
        row->Show();
        platform::engine::SceneObject& icon = *row->sp_rewardIcon.Get();
        EXPECT_FLOAT_EQ(icon.GetTransform().LocalPosition().y, c.y);
        EXPECT_FLOAT_EQ(icon.GetComponent<platform::ui::Sprite>()->height, c.height);
        EXPECT_EQ(Text(row->lb_rewardQuantity), c.quantity);
    }
}

}  // namespace GAME_FILE_LOCAL
