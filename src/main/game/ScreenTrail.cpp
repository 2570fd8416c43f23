#include "main/game/ScreenTrail.h"

#include "core/DLog.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/Widget.h"

namespace app_main {
namespace {

// The hub's place in the screens.
constexpr std::size_t kHubScreen = 1;

}  // namespace

const std::vector<ScreenTrail::Screen>& ScreenTrail::Screens() {
    static const std::vector<Screen> screens{
        {"Title", "UI_Camera/TitleSceneView/ClickArea"},
        {"Hub", "UI_Camera1/MainScenePopup"},
        {"Name popup", "UI_Camera2/ChangeDisplayNamePopup"},
        {"Settings", "UI_Camera2/SettingPopup"},
        {"World map", "UI_Camera2/WorldmapPopup"},
        {"Node info", "UI_Camera2/NodeInfoPopup"},
        {"Battle", "DungeonContext"},
        {"Win popup", "UI_Camera2/DungeonWinPopup"},
        {"Lose popup", "UI_Camera2/DungeonLosePopup"},
        {"Quit dialog", "UI_Camera3/ConfirmPopup"},
        {"Tower", "UI_Camera2/BloodyTowerPopup"},
        {"Equipment", "UI_Camera1/EquipmentPopup"},
        {"Chest", "UI_Camera2/ChestPopup"},
        {"Skills", "UI_Camera2/SkillManagerPopup"},
        {"Arena", "UI_Camera2/ArenaPreparationPopup"},
        {"Gallery", "UI_Camera1/CosmeticGalleryPopup"},
        {"Crafting", "UI_Camera2/CraftingPopup"},
        {"Raid", "UI_Camera2/RaidPreparationPopup"},
        {"Pets", "UI_Camera2/PetListPopup"},
        {"Mastery", "UI_Camera2/MasteryPopup"},
        {"Selection", "UI_Camera1/CharacterSelectionPopup"},
        {"Soul link", "UI_Camera2/SoulLinkPopup"},
        {"Memory shards", "UI_Camera2/MemoryShardPopup"},
    };
    return screens;
}

ScreenTrail::ScreenTrail(std::ostream& out, std::function<std::string()> hubNumbers)
    : out_(out), hubNumbers_(std::move(hubNumbers)), shown_(Screens().size(), false) {}

void ScreenTrail::AfterFrame(const platform::engine::Scene& scene) {
    const std::vector<Screen>& screens = Screens();
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const platform::engine::SceneObject* object = platform::ui::FindByPath(scene, screens[i].path);
        const bool shown = object != nullptr && object->ActiveInHierarchy() && platform::ui::AlphaOfChain(*object) > 0.0f;
        if (shown && !shown_[i]) {
            out_ << "Screen: " << screens[i].name << "\n";
            core::DLog::Log(std::string("Screen: ") + screens[i].name);
            if (i == kHubScreen && hubNumbers_) out_ << "Hub: " << hubNumbers_() << "\n";
        }
        shown_[i] = shown;
    }
}

bool ScreenTrail::Shows(std::string_view name) const {
    const std::vector<Screen>& screens = Screens();
    for (std::size_t i = 0; i < screens.size(); ++i)
        if (screens[i].name == name) return shown_[i];
    return false;
}

}  // namespace app_main
