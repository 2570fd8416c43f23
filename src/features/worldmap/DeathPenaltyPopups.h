#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/signals/Signal.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/notices/AbsPopupNotify.h"
#include "ui/notices/PopupNotifyManager.h"

namespace features {

class WorldmapNodeView;

// Why the death-penalty warning shows: before entering a death-penalty
// difficulty, or because every tombstone place is taken.
enum class DeathPenaltyWarningType : int32_t { ConfirmWarning = 0, FullWarning = 1 };

struct DeathPenaltyWarningParameter {
    DeathPenaltyWarningParameter() = default;
    DeathPenaltyWarningParameter(std::function<void()> confirmCallBack, DeathPenaltyWarningType type)
        : confirmCallBack(std::move(confirmCallBack)), type(type) {}

    // May be empty.
    std::function<void()> confirmCallBack;
    DeathPenaltyWarningType type = DeathPenaltyWarningType::ConfirmWarning;
};

struct ShowDeathPenaltyWarningPopupSignal : core::Signal<DeathPenaltyWarningParameter> {};

// Whether the full warning may show again: a device preference, true until
// stored otherwise.
struct DeathPenaltyUtils {
    static void SetWarningEnable(bool enable);
    static bool GetWarningEnabled();
};

// The node these popups picture: the example node (map 1, order 10, HELL)
// as a tombstone, or a dungeon's node. It takes no touches.
class DeathPenaltyNodeView final : public platform::inject::View {
public:
    static constexpr const char* kExampleNode = "1_10_HELL";

    platform::engine::ObjectHandle nodeView;
    dungeon::ControlLinks links;

    void ShowDefault();
    void ShowDungeon(int32_t dungeonId);
    void ShowCurrentDungeon();
    // The dungeon of the hero's oldest death location (lowest id); the
    // example node without one.
    void ShowOldestDeathLocation();
    WorldmapNodeView* Node() const;

private:
    void OnViewAwake() override;

    WorldMapScreenServices services;
};

// Asks before the first death-penalty difficulty (confirm or cancel), or
// warns that every tombstone place is taken (OK). The back key does not
// close it.
class DeathPenaltyWarningPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/WorldMap/DeathPenaltyWarningPopup";

    platform::engine::ObjectHandle lbHeadline;
    platform::engine::ObjectHandle lbContent;
    platform::engine::ObjectHandle nodeView;
    platform::engine::ObjectHandle btnOk;
    platform::engine::ObjectHandle btnConfirm;
    platform::engine::ObjectHandle btnCancel;
    dungeon::ControlLinks links;
    DeathPenaltyWarningParameter parameter;

    std::string_view TypeName() const override { return "DeathPenaltyWarningPopup"; }
    bool EnableBack() const override { return false; }
    void Show(DeathPenaltyWarningParameter shown);
    void Confirm();
    bool IsConfirmWarning() const { return parameter.type == DeathPenaltyWarningType::ConfirmWarning; }
    std::string GetHeadline() const;
    std::string GetContent() const;

private:
    void OnPopupAwake() override;
};

// After a death in a death-penalty difficulty: the first death's popup, or
// for souls lost for good a tooltip only.
class DungeonDeathPenaltyPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/WorldMap/DungeonDeathPenaltyPopup";

    platform::engine::ObjectHandle lbTitle;
    platform::engine::ObjectHandle lbHeadline;
    platform::engine::ObjectHandle lbContent;
    platform::engine::ObjectHandle nodeView;
    platform::engine::ObjectHandle btnOk;
    dungeon::ControlLinks links;
    dungeon::DungeonDeathPenaltyPopupParameter parameter;

    std::string_view TypeName() const override { return "DungeonDeathPenaltyPopup"; }
    bool EnableBack() const override { return false; }
    void Show(dungeon::DungeonDeathPenaltyPopupParameter shown);
    void Confirm();
    bool IsFirstDeath() const { return parameter.type == dungeon::DungeonDeathPenaltyType::FirstDeath; }
    void ShowLostSouls();

private:
    void OnPopupAwake() override;

    WorldMapScreenServices services;
};

class ShowDeathPenaltyWarningPopupCmd final : public ui::ShellShowPopupCmd<DeathPenaltyWarningParameter> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return DeathPenaltyWarningPopup::kTemplatePath; }
    void Execute(DeathPenaltyWarningParameter Parameter) override;
};

class ShowDungeonDeathPenaltyPopupCmd final : public ui::ShellShowPopupCmd<dungeon::DungeonDeathPenaltyPopupParameter> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return DungeonDeathPenaltyPopup::kTemplatePath; }
    void Execute(dungeon::DungeonDeathPenaltyPopupParameter Parameter) override;
};

// The world map's warning that every tombstone place is taken: once per
// filling of the places.
class DeathPenaltyWarningNotify final : public ui::AbsPopupNotify {
public:
    explicit DeathPenaltyWarningNotify(const ui::NoticeSources& sources) : sources(sources) {}
    void Process(std::function<void()> onContinue, std::function<void()> onBreak) override;
    bool IsNotify(const std::string& sceneName) override;
    std::vector<std::string> SceneActive() const override { return {"worldMap"}; }
    void OnShow() override { DeathPenaltyUtils::SetWarningEnable(false); }

private:
    ui::NoticeSources sources;
};

}  // namespace features
