#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dungeon/ui/InterfaceTemplateCheck.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "support/platform/GameLayers.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

// A content folder holding one interface template and a small atlas.
class InterfaceTemplateFolder {
public:
    explicit InterfaceTemplateFolder(const std::string& templateText) {
        test_support::LoadGameLayers();
        Write("ui/atlases/AtlasElement.json", R"({"sprites": {"skill_frame": {"size": [96, 96]}}})");
        Write("templates/GUIPrefabs/Dungeon/Probe.json", templateText);
    }

    std::vector<std::string> Findings() {
        platform::engine::DirectoryAssetStore assets(folder.Path(), queue);
        std::vector<std::string> lines;
        for (const auto& finding : dungeon::CheckInterfaceTemplates(folder.Path(), assets)) {
            EXPECT_EQ(finding.source, "templates/GUIPrefabs/Dungeon/Probe");
            lines.push_back(finding.message);
        }
        return lines;
    }

private:
    void Write(const std::string& relative, const std::string& text) {
        const auto file = folder.Path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    test_support::TempFolder folder;
    platform::engine::MainThreadQueue queue;
};

// A skill button whose template names its parts: the parts it lists, with
// the components on them given by `parts`.
std::string SkillButton(const std::string& parts) {
    return R"({"name": "Probe", "layer": "UI", "components": [{"type": "ButtonSkillView", "sp_bg": "Icon",
               "lb_cooldown": "Countdown", "wg_cooldown": "Cooldown"}], "children": [)" +
           parts + "]}";
}

TEST(InterfaceTemplateCheckTest, ATemplateIsCleanOnlyWithEveryPartItsViewsTieAndEverySpriteItDraws) {
    const std::string icon = R"({"name": "Icon", "components": [{"type": "Sprite", "sprite": "skill_frame"}]})";
    const std::string countdown = R"({"name": "Countdown", "components": [{"type": "Label"}]})";
    const std::string cooldown = R"({"name": "Cooldown"})";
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
        InterfaceTemplateFolder folder(c.text);
        const std::vector<std::string> findings = folder.Findings();
        ASSERT_EQ(findings.size(), c.findings.size()) << (findings.empty() ? "" : findings.front());
        for (std::size_t i = 0; i < findings.size(); ++i) EXPECT_NE(findings[i].find(c.findings[i]), std::string::npos) << findings[i];
    }
}

// The shipped interface templates all build with their parts.
TEST(InterfaceTemplateCheckTest, TheShippedTemplatesAreClean) {
    test_support::LoadGameLayers();
    const std::filesystem::path data = std::filesystem::path(GAME_SOURCE_DIR) / "data";
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets(data, queue);
    for (const auto& finding : dungeon::CheckInterfaceTemplates(data, assets))
        ADD_FAILURE() << finding.source << ": " << finding.message;
}

}  // namespace GAME_FILE_LOCAL
