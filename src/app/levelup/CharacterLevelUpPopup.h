#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/levelup/CharacterLevelUpSummary.h"
#include "config/check/ContentCheck.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/notices/AbsPopupNotify.h"
#include "ui/notices/PopupNotifyManager.h"
#include "ui/notices/ShowPopupNotifyParameter.h"

namespace config {
class ConfigManager;
}
namespace dungeon {
class HeroProgress;
}
namespace platform::engine {
class ComponentRegistry;
}

namespace app {

// The level-up popup: the new level, attack, defence and health before and
// after, and the rewards of the levels gained. A tap or the back key closes
// it once its opening has played, and the notices go on.
class CharacterLevelUPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Popups/CharacterLevelUpPopup";

    platform::engine::ObjectHandle lb_level;
    // Attack, defence, health: title, before, after.
    std::vector<platform::engine::ObjectHandle> lb_statTitles;
    std::vector<platform::engine::ObjectHandle> lb_statBefore;
    std::vector<platform::engine::ObjectHandle> lb_statAfter;
    std::vector<platform::engine::ObjectHandle> rewardCells;
    platform::engine::ObjectHandle tbl_rewards;
    platform::engine::ObjectHandle tweenScale;
    platform::engine::ObjectHandle btn_fullScreen;
    platform::engine::ObjectHandle wg_root;
    dungeon::ControlLinks links;

    void Show(const CharacterLevelUpSummary& summary, ui::ShowPopupNotifyParameter parameter);
    // Closes the popup once the opening has played; nothing before.
    void Click();
    bool IsOpened() const { return tweenFinished; }

    bool EnableBack() const override { return true; }
    void ExecuteBack() override { Click(); }

private:
    void OnPopupAwake() override;
    void Fill(const CharacterLevelUpSummary& summary);

    bool tweenFinished = false;
    ui::ShowPopupNotifyParameter parameter{nullptr, nullptr};
};

// The pending level-up's popup, on entering a scene with notices; also
// during a tutorial. Once shown the level-up is no longer pending.
class CharacterLevelNotify final : public ui::AbsPopupNotify {
public:
    explicit CharacterLevelNotify(const ui::NoticeSources& sources) : sources(sources) {}

    void Process(std::function<void()> onContinue, std::function<void()> onBreak) override;
    bool IsNotify(const std::string& sceneName) override;
    std::vector<std::string> SceneActive() const override { return {"Main", "Dungeon", "worldMap", "dungeonWin"}; }
    void OnShow() override;
    bool IsByPassCheckTutorial() const override { return true; }

private:
    ui::NoticeSources sources;
};

// Shows the level-up popup for the pending level-up of the current hero.
class ShowCharacterLevelUpPopupCmd final : public ui::ShellShowPopupCmd<ui::ShowPopupNotifyParameter> {
public:
    explicit ShowCharacterLevelUpPopupCmd(const platform::inject::InjectionBinder& binder);
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return CharacterLevelUPopup::kTemplatePath; }
    void Execute(ui::ShowPopupNotifyParameter parameter) override;

private:
    std::shared_ptr<dungeon::HeroProgress> progress;
    std::shared_ptr<config::ConfigManager> configs;
};

// Lets templates name the level-up popup and its reward cells.
void RegisterLevelUpComponents(platform::engine::ComponentRegistry& registry);
// The level-up popup's template and the texts it and the new-skill
// announcements look up.
void AddLevelUpContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder);

}  // namespace app
