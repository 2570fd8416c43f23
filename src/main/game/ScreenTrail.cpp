/*
 * Watches the scene frame by frame and writes a line when a screen's object becomes visible. The
 * constructor splits the table of paths once; AfterFrame then looks up the roots, finds each
 * screen's object below them and compares its visibility with shown_, telling only the change from
 * hidden to shown. The table, paths_ and shown_ share one index, while rootNames_ and roots_ share
 * another, which each split path holds.
 */
#include "main/game/ScreenTrail.h"

#include <algorithm>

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
    // The order matters: kHubScreen finds the hub by its position here, and screens that come up
    // in the same frame are told in this order.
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
    : out_(out), hubNumbers_(std::move(hubNumbers)), shown_(Screens().size(), false) {
    for (const Screen& screen : Screens()) {
        // The paths are string literals, so the names can point into them.
        const std::string_view path = screen.path;
        // "UI_Camera2/SettingPopup" splits into the root UI_Camera2 and SettingPopup below it.
        // "DungeonContext" has no slash, so substr takes it whole as the root and `below` stays
        // empty.
        const std::size_t slash = path.find('/');
        const std::string_view root = path.substr(0, slash);
        SplitPath& split = paths_.emplace_back();
        // For a new root the search ends at end(), so the index equals the current size, the very
        // slot the push_back then fills. UI_Camera gets 0, UI_Camera1 gets 1, and later screens
        // under UI_Camera1 get 1 again.
        split.root = static_cast<std::size_t>(std::find(rootNames_.begin(), rootNames_.end(), root) - rootNames_.begin());
        if (split.root == rootNames_.size()) rootNames_.push_back(root);
        if (slash != std::string_view::npos) split.below = path.substr(slash + 1);
    }
    // FindRoots writes by index, so there must be a slot for each name before the first frame.
    roots_.resize(rootNames_.size(), nullptr);
}

void ScreenTrail::FindRoots(const platform::engine::Scene& scene) {
    for (std::size_t i = 0; i < rootNames_.size(); ++i) roots_[i] = scene.FindRoot(rootNames_[i]);
}

const platform::engine::SceneObject* ScreenTrail::Find(const SplitPath& path) const {
    platform::engine::SceneObject* root = roots_[path.root];
    // An empty `below` means the root itself is the screen's object, as with DungeonContext.
    if (root == nullptr || path.below.empty()) return root;
    return platform::ui::FindBelow(*root, path.below);
}

void ScreenTrail::Tell(std::size_t screen) {
    const char* name = Screens()[screen].name;
    out_ << "Screen: " << name << "\n";
    core::DLog::Log(std::string("Screen: ") + name);
    // An empty function is skipped, as calling it would throw std::bad_function_call.
    if (screen == kHubScreen && hubNumbers_) out_ << "Hub: " << hubNumbers_() << "\n";
}

void ScreenTrail::AfterFrame(const platform::engine::Scene& scene) {
    // Between two tellings only reads run, so the roots found stand; a
    // telling runs the log's sinks and the hub's numbers, which may add or
    // destroy objects, so the roots are found again after it.
    FindRoots(scene);
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        const platform::engine::SceneObject* object = Find(paths_[i]);
        // Being in the scene is not enough: an inactive object, or one whose chain of alphas comes
        // to 0, counts as hidden.
        const bool shown = object != nullptr && object->ActiveInHierarchy() && platform::ui::AlphaOfChain(*object) > 0.0f;
        if (shown && !shown_[i]) {
            Tell(i);
            FindRoots(scene);
        }
        // Stored for hidden screens too, so one that closes and opens again is told again.
        shown_[i] = shown;
    }
}

// Names match exactly, case included; an unknown name answers false, just as a hidden screen does.
bool ScreenTrail::Shows(std::string_view name) const {
    const std::vector<Screen>& screens = Screens();
    for (std::size_t i = 0; i < screens.size(); ++i)
        if (screens[i].name == name) return shown_[i];
    return false;
}

}  // namespace app_main
