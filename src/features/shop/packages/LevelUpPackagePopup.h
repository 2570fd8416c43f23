#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ListenerHandle.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/shop/packages/LevelUpPackages.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/rewards/CharacterLevelUpRewardView.h"

namespace platform::engine {
class ComponentFields;
class ComponentRegistry;
}  // namespace platform::engine

namespace features {

struct OnBuyLevelUpPackageSuccessSignal;
struct OnClaimRewardOfLevelUpPackageSuccessSiggnal;

// A reward cell of a level-up row (and of a subscription day): its icon is
// sized by the item's kind after the cell has fitted it.
class LevelUpPackageRewardView final : public ui::CharacterLevelUpRewardView {
public:
    void Show(const userdata::ItemInfo& itemInfo) override;
    // Blanks the cell; it stays in its place.
    void Blank();

    static float IconHeight(const userdata::ItemInfo& itemInfo);
};

// One level of a level-up package: "INSTANTLY" or "REACH_LEVEL" and the
// level, its rewards, and its claim button or claimed mark.
class LevelUpPackageRowView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/LevelUpPackageRowView";

    platform::engine::ObjectHandle lb_tip, btn_claim, wg_claimed;
    std::vector<platform::engine::ObjectHandle> RewardViews;
    dungeon::ControlLinks links;
    int32_t level = 0;

    void Show(int32_t shownLevel, const std::vector<userdata::ItemInfo>& reward,
              std::shared_ptr<const LevelUpPackageRewards> shownFor);
    void UpdateData();
    void Claim();

    static void Link(LevelUpPackageRowView& row, const platform::engine::ComponentFields& fields);

protected:
    void Awake() override;

private:
    std::shared_ptr<const LevelUpPackageRewards> parameter;
};

// The rewards of a level-up package, one row per level in the order the
// table gives them; the popup refreshes after a purchase or a claim.
class LevelUpPackagePopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/LevelUpPackagePopup";

    platform::engine::ObjectHandle btn_close, lb_title, lb_sale, table, wg_sale, btn_skip, wg_activeSkip;
    dungeon::ControlLinks links;
    std::vector<LevelUpPackageRowView*> rowViews;

    std::string_view TypeName() const override { return "LevelUpPackagePopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override { Hide(); }

    void Show(IShowLevelUpPackagePopupParameter shown);
    void UpdateRow();
    void UpdateData();
    const LevelUpPackageRewards* Parameter() const { return parameter.get(); }

    static void Link(LevelUpPackagePopup& popup, const platform::engine::ComponentFields& fields);

private:
    void OnPopupAwake() override;

    std::shared_ptr<const LevelUpPackageRewards> parameter;
};

// Refreshes the popup after a purchase or a claim.
class LevelUpPackagePopupMediator final : public platform::inject::Mediator<LevelUpPackagePopup> {
public:
    ~LevelUpPackagePopupMediator() override { OnRemove(); }

    void OnRegister() override;
    void OnRemove() override;

private:
    void Inject(const platform::inject::InjectionBinder& binder) override;

    std::shared_ptr<OnBuyLevelUpPackageSuccessSignal> bought;
    std::shared_ptr<OnClaimRewardOfLevelUpPackageSuccessSiggnal> claimed;
    core::ListenerHandle boughtHeard{}, claimedHeard{};
};

// Opens a package's rewards over the third popup camera and reports the
// package shown.
class ShowLevelUpPackagePopupCmd final : public ui::ShellShowPopupCmd<IShowLevelUpPackagePopupParameter> {
public:
    explicit ShowLevelUpPackagePopupCmd(const platform::inject::InjectionBinder& binder)
        : ShellShowPopupCmd(binder), binder(binder) {}
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_3; }
    std::string_view GetAssetPath() const override { return LevelUpPackagePopup::kTemplatePath; }
    void Execute(IShowLevelUpPackagePopupParameter parameter) override;

private:
    const platform::inject::InjectionBinder& binder;
};

void RegisterLevelUpPackageComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
