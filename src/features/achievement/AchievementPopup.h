#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "config/liveops/JsonAchievementConfig.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/equipment/iteminfo/AbsQuestRowView.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "dungeon/ui/screen/ListeningMediator.h"
#include "ui/badges/AbsButtonNofity.h"
#include "ui/dialogs/DialogCommands.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace achievement {

struct UpdateAchievementPopupSignal;

// One achievement of the table, drawn from the current login's record. Its
// claim button shows once the counter reaches the goal, whether or not the
// notice was given.
class AchievementRowView final : public ui::AbsQuestRowView {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Achievement/AchievementRowView";

    const config::AchievementItem* itemConfig = nullptr;
    // Where the claim is sent; set by the screen that makes the row.
    const platform::inject::InjectionBinder* signals = nullptr;

protected:
    void OnShow(const std::any& datum, int32_t at) override;
    void ClickClaim(platform::engine::SceneObject* clicked) override;
    bool HasClaimed() override;
    bool CanClaim() override;
    int32_t QuestRequire() override;
    int32_t CurProgress() override;
    userdata::ItemInfo RewardItemInfo() override;
    std::string AchivementIcon() override;
    std::string QuestName() override;
    std::string QuestDesc() override;
};

// Every achievement: those reached first, then those in progress, then the
// claimed ones, each group by order. The back key closes it.
class AchievementPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Achievement/AchievementPopup";
    static constexpr int32_t kRowCount = 10;

    platform::engine::ObjectHandle table, anchor, ScrollView, resources_container;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "AchievementPopup"; }
    void Show();
    void UpdateData();

protected:
    void OnPopupAwake() override;
    void OnPopupEnable() override;
};

// Redraws the screen after each claim.
class AchievementPopupMediator final : public dungeon::ListeningMediator<AchievementPopup> {
public:
    void OnRegister() override;
};

// Opens the achievements (analytics: the achievement screen shown and
// timed).
class ShowAchievementPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    explicit ShowAchievementPopupCmd(const platform::inject::InjectionBinder& binder);
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return AchievementPopup::kTemplatePath; }
    void Execute() override;

private:
    const platform::inject::InjectionBinder& binder;
};

// The hub's achievement badge: some achievement announced and not claimed.
class MainSceneButtonAchievementNotify final : public ui::AbsButtonNofity {
public:
    bool IsNotify() override;
};

void RegisterAchievementComponents(platform::engine::ComponentRegistry& registry);

}  // namespace achievement
