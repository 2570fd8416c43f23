#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/tabs/AbsTabView.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

class CharacterMirrorContainer;
class ClipStoryContainer;

enum class MemoryShardPopupTabType : int32_t { Shard = 0, Clip = 1 };

// One tab of the memory shard screen.
class MemoryShardPopupTabView final : public ui::AbsTabView<MemoryShardPopupTabType> {
public:
    // The text of "MEMORY_SHARD_TAB_" and the tab's name.
    std::string GetTabName(MemoryShardPopupTabType type) override;
};

// The memory shard screen: the current hero's mirrors and the story clips,
// under two tabs; it always opens on the mirrors, refreshed.
class MemoryShardPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/MemoryShard/MemoryShardPopup";
    static constexpr const char* kTitleKey = "MEMORY_SHARD_POPUP_TITLE";
    static constexpr MemoryShardPopupTabType kTabOrder[] = {MemoryShardPopupTabType::Shard, MemoryShardPopupTabType::Clip};

    platform::engine::ObjectHandle characterMirrorContainer, clipStoryContainer, resourcesContaine;
    std::vector<platform::engine::ObjectHandle> TabViews;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "MemoryShardPopup"; }
    bool EnableBack() const override { return true; }

    // Shows the screen on its mirrors' tab, refreshed.
    void Show();
    void ChangeTab(MemoryShardPopupTabType tabType);

    CharacterMirrorContainer* Mirrors() const;
    ClipStoryContainer* Clips() const;

private:
    void OnPopupAwake() override;
    void OnPopupEnable() override;
};

class ShowMemoryShardPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return MemoryShardPopup::kTemplatePath; }
    void Execute() override { GetInstance<MemoryShardPopup>().Show(); }
};

void RegisterMemoryShardPopupComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
