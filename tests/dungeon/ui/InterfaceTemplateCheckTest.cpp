/*
 * Checks the validation of interface templates by writing small JSON templates into a temporary
 * content folder and comparing the findings with the expected messages. The helpers assemble the
 * template text from parts, so that a case differs from a correct template in one detail. One
 * group covers the parts, components and sprites a view names, and another the extra demands on
 * templates that the fighters' HUD takes by name. The last test looks for HUD templates that are
 * absent, in the temporary folder and in the shipped data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dungeon/ui/InterfaceTemplateCheck.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "support/platform/GameLayers.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

// A content folder holding one interface template (named Probe unless told)
// and a small atlas.
class InterfaceTemplateFolder {
public:
    // Writes the whole folder up front, so Findings can be called straight after construction. The
    // template's file name comes from `name`, and the HUD checks go by that name.
    explicit InterfaceTemplateFolder(const std::string& templateText, std::string name = "Probe")
        : name_(std::move(name)) {
        test_support::LoadGameLayers();
        // The two atlases differ on purpose: both have skill_frame, but small_hp_bar_fg is in
        // AtlasElement alone. The case of a bar drawn from Icons depends on that gap.
        folder.Write("ui/atlases/AtlasElement.json",
              R"({"sprites": {"skill_frame": {"size": [96, 96]}, "small_hp_bar_fg": {"size": [60, 6]}}})");
        folder.Write("ui/atlases/Icons.json", R"({"sprites": {"skill_frame": {"size": [96, 96]}}})");
        folder.Write("templates/GUIPrefabs/Dungeon/" + name_ + ".json", templateText);
    }

    const std::filesystem::path& Path() const { return folder.Path(); }

    // Runs the check over the folder and returns the messages in the order they were reported. The
    // source is checked here for each finding, so the cases compare messages only; it is the
    // template's path without the .json ending.
    std::vector<std::string> Findings() {
        platform::engine::DirectoryAssetStore assets(folder.Path(), queue);
        std::vector<std::string> lines;
        for (const auto& finding : dungeon::CheckInterfaceTemplates(folder.Path(), assets)) {
            EXPECT_EQ(finding.source, "templates/GUIPrefabs/Dungeon/" + name_);
            lines.push_back(finding.message);
        }
        return lines;
    }

private:
    std::string name_;
    test_support::TempFolder folder;
    platform::engine::MainThreadQueue queue;
};

// A skill button whose template names its parts: the parts it lists, with
// the components on them given by `parts`.
std::string SkillButton(const std::string& parts) {
    // The view's three fields hold names of child objects, so `parts` has to supply Icon,
    // Countdown and Cooldown for a clean result. It is pasted into a JSON array and must be a
    // comma-separated list of objects.
    return R"({"name": "Probe", "layer": "UI", "components": [{"type": "ButtonSkillView", "sp_bg": "Icon",
               "lb_cooldown": "Countdown", "wg_cooldown": "Cooldown"}], "children": [)" +
           parts + "]}";
}

TEST(InterfaceTemplateCheckTest, ATemplateIsCleanOnlyWithEveryPartItsViewsTieAndEverySpriteItDraws) {
    // This sprite names no atlas and still passes, whereas the case further down names
    // AtlasElement and a sprite it lacks, and is reported.
    const std::string icon = R"({"name": "Icon", "components": [{"type": "Sprite", "sprite": "skill_frame"}]})";
    const std::string countdown = R"({"name": "Countdown", "components": [{"type": "Label"}]})";
    const std::string cooldown = R"({"name": "Cooldown"})";
    // `findings` holds one piece of text for each finding expected, in order. An empty list means
    // that the template has to pass.
    struct Case {
        const char* label;
        std::string text;
        std::vector<std::string> findings;
    };
    const Case cases[] = {
        {"every part there", SkillButton(icon + "," + countdown + "," + cooldown), {}},
        {"a part missing",
         SkillButton(icon + "," + countdown),
         {"the control 'Probe' has no object 'Cooldown'"}},
        {"a part without the component its view needs",
         SkillButton(icon + "," + R"({"name": "Countdown"})" + "," + cooldown),
         {"the control 'Probe' needs a Label on 'Countdown'"}},
        {"a sprite the atlas lacks",
         SkillButton(R"({"name": "Icon", "components": [{"type": "Sprite", "atlas": "AtlasElement",
                        "sprite": "skill_frame_old"}]})" +
                     std::string(",") + countdown + "," + cooldown),
         {"'Probe/Icon' draws the sprite 'skill_frame_old', which the atlas 'AtlasElement' lacks"}},
        {"a sprite filled in at run time", SkillButton(R"({"name": "Icon", "components": [{"type": "Sprite",
                        "atlas": "AtlasElement"}]})" + std::string(",") + countdown + "," + cooldown),
         {}},
        {"a component nothing registers", R"({"name": "Probe", "components": [{"type": "NoSuchView"}]})",
         {"Unknown component type 'NoSuchView' in template 'GUIPrefabs/Dungeon/Probe' at node 'Probe'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new folder for each case keeps the previous case's template from being checked again.
        InterfaceTemplateFolder folder(c.text);
        const std::vector<std::string> findings = folder.Findings();
        // The sizes have to match before the loop, which indexes both lists. On a mismatch the
        // first finding is printed, to show what was reported.
        ASSERT_EQ(findings.size(), c.findings.size()) << (findings.empty() ? "" : findings.front());
        // Each expected text need only occur within the message, so wording around it may change
        // without breaking the case.
        for (std::size_t i = 0; i < findings.size(); ++i) EXPECT_NE(findings[i].find(c.findings[i]), std::string::npos) << findings[i];
    }
}

// A health bar of the fighters' HUD: its fill the sprite `fill` of the
// atlas, and the trailing bar's parts given by `trail`.
std::string HealthBar(const std::string& name, const std::string& atlas, const std::string& fill,
                      const std::string& trail) {
    // `trail` is followed by a comma in the children array, so it has to be one complete object;
    // an empty string would leave invalid JSON. The bar's ProgressBar refers to its fill by the
    // name Fg, the child written last.
    return R"({"name": ")" + name + R"(", "components": [{"type": "Widget", "width": 60, "height": 6},
               {"type": "ProgressBar", "foreground": "Fg"}], "children": [)" +
           trail + R"(, {"name": "Fg", "components": [{"type": "Sprite", "atlas": ")" + atlas + R"(", "sprite": ")" + fill +
           R"(", "spriteType": "Filled"}]}]})";
}

// A correct trailing bar. Its fill comes from AtlasElement whatever atlas the outer bar uses, so a
// wrong outer atlas gives a single finding, for the outer bar.
const std::string kTrail = R"({"name": "Trail", "components": [{"type": "ProgressBar", "foreground": "Fill"},
    {"type": "SubHpBarView"}], "children": [{"name": "Fill", "components": [{"type": "Sprite", "atlas": "AtlasElement",
    "sprite": "small_hp_bar_fg"}]}]})";

TEST(InterfaceTemplateCheckTest, TheFightersHUDTemplatesCarryWhatTheHUDTakesFromThem) {
    // `name` is both the file name and what selects the HUD's demands. The last case shows this: a
    // bare template named Probe passes, while a bare SpawnDamageText is reported.
    struct Case {
        const char* label;
        const char* name;
        std::string text;
        std::vector<std::string> findings;
    };
    // The MidHpBar case draws skill_frame from Icons, which exists, so the template is sound by
    // itself. It is reported because the HUD fills the bar with small_hp_bar_fg, which Icons
    // lacks.
    const Case cases[] = {
        {"a complete HUD parent", "HUDParent",
         R"({"name": "HUDParent", "components": [{"type": "HUDView"}, {"type": "UIFollowTarget"}]})", {}},
        {"a HUD parent that cannot follow its fighter", "HUDParent",
         R"({"name": "HUDParent", "components": [{"type": "HUDView"}]})",
         {"'HUDParent' has no UIFollowTarget, which the fighters' HUD needs"}},
        {"a damage text without its emitter", "SpawnDamageText", R"({"name": "SpawnDamageText"})",
         {"'SpawnDamageText' has no HUDText, which the fighters' HUD needs"}},
        {"a complete bar", "SmallHpBar", HealthBar("SmallHpBar", "AtlasElement", "small_hp_bar_fg", kTrail), {}},
        {"a bar whose fill's atlas lacks the HUD's fill", "MidHpBar", HealthBar("MidHpBar", "Icons", "skill_frame", kTrail),
         {"the bar 'MidHpBar' fills with 'small_hp_bar_fg', which its atlas lacks"}},
        {"a trailing bar without a fill", "SmallHpBar",
         HealthBar("SmallHpBar", "AtlasElement", "small_hp_bar_fg",
                   R"({"name": "Trail", "components": [{"type": "ProgressBar"}, {"type": "SubHpBarView"}]})"),
         {"the bar 'SmallHpBar/Trail' has no sprite to fill"}},
        {"a bar that is no bar", "SmallHpBar", R"({"name": "SmallHpBar", "components": [{"type": "Widget"}]})",
         {"'SmallHpBar' has no ProgressBar, which the fighters' HUD needs"}},
        {"a name without a label", "CharacterName", R"({"name": "CharacterName", "children": [{"name": "lb_name"}]})",
         {"'CharacterName' has no Label for the fighter's name"}},
        {"a template the HUD does not use", "Probe", R"({"name": "Probe"})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        InterfaceTemplateFolder folder(c.text, c.name);
        const std::vector<std::string> findings = folder.Findings();
        ASSERT_EQ(findings.size(), c.findings.size()) << (findings.empty() ? "" : findings.front());
        for (std::size_t i = 0; i < findings.size(); ++i) EXPECT_NE(findings[i].find(c.findings[i]), std::string::npos) << findings[i];
    }
}

TEST(InterfaceTemplateCheckTest, EveryTemplateOfTheFightersHUDMustBeThere) {
    // HUDParent is the one template written, so it is absent from the expected list while the
    // other seven are reported. The vectors are compared whole, which pins the order too.
    InterfaceTemplateFolder folder(R"({"name": "HUDParent", "components": [{"type": "HUDView"}, {"type": "UIFollowTarget"}]})",
                                   "HUDParent");
    std::vector<std::string> missing;
    for (const auto& finding : dungeon::MissingHUDTemplates(folder.Path())) missing.push_back(finding.source);
    EXPECT_EQ(missing, (std::vector<std::string>{
                           "templates/GUIPrefabs/Dungeon/HUDContainerRoot", "templates/GUIPrefabs/Dungeon/SpawnDamageText",
                           "templates/GUIPrefabs/Dungeon/SpawnEffectText", "templates/GUIPrefabs/Dungeon/SmallHpBar",
                           "templates/GUIPrefabs/Dungeon/MidHpBar", "templates/GUIPrefabs/Dungeon/CharacterName",
                           "templates/GUIPrefabs/Dungeon/NotifyObtainEquipmentText"}));
    // The same check on the shipped data, so removing or renaming one of these templates there
    // fails this test.
    EXPECT_TRUE(dungeon::MissingHUDTemplates(std::filesystem::path(GAME_SOURCE_DIR) / "data").empty());
}

}  // namespace GAME_FILE_LOCAL
