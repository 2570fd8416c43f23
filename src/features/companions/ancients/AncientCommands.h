#pragma once

#include <memory>
#include <vector>

#include "features/companions/ancients/AncientSignals.h"
#include "features/equipment/IItem.h"
#include "features/equipment/commands/EquipmentCommandServices.h"
#include "platform/inject/Command.h"
#include "ui/dialogs/DialogCommands.h"

namespace services {
class Metric;
}
namespace ui {
struct ShowBackgroundPopupSignal;
}

namespace features {

class AncientEnhanceMaterialData;
struct CheckAndConsumeResourcesToPurchaseSignal;

// Opens the enhancement screen on a relic: the selection starts afresh with
// the relic as its main one, over the inventory background. A request for
// no relic opens nothing, logged.
class ShowEnhanceAncientPopupCmd final : public ui::ShellShowPopupCmd<std::shared_ptr<const IItem>> {
public:
    explicit ShowEnhanceAncientPopupCmd(const platform::inject::InjectionBinder& binder);
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override;
    void Execute(std::shared_ptr<const IItem> item) override;

private:
    std::shared_ptr<ui::ShowBackgroundPopupSignal> background;
};

// One piece more in the selection, then announced (also when it was chosen
// already).
class AddEnhanceAncientMaterialCmd final : public platform::inject::Command<userdata::EquipmentCollectData> {
public:
    explicit AddEnhanceAncientMaterialCmd(const platform::inject::InjectionBinder& binder);
    void Execute(userdata::EquipmentCollectData piece) override;

private:
    std::shared_ptr<OnAddEnhanceAncientMaterialSignal> onAdded;
};

// One piece out of the selection, then announced (also when it was not
// chosen).
class RemoveEnhanceAncientMaterialCmd final : public platform::inject::Command<userdata::EquipmentCollectData> {
public:
    explicit RemoveEnhanceAncientMaterialCmd(const platform::inject::InjectionBinder& binder);
    void Execute(userdata::EquipmentCollectData piece) override;

private:
    std::shared_ptr<OnRemoveEnhanceAncientMaterialSignal> onRemoved;
};

// Feeds the materials of the request into the relic for their count times
// the souls of the level they reach, paid through the purchase signal. Only
// what the hero still owns counts: the relic, and the materials other than
// it that are neither worn nor locked. Without a material the player is
// told to pick one; a level without a price row is refused, logged, before
// paying. Once paid, the relic's experience grows by the materials' (held
// at the 32-bit ceiling), the materials are deleted, the selection is
// emptied and the relic is announced as it now is; the analytics hear of a
// relic with a skill.
class EnhanceAncientCmd final : public platform::inject::Command<EnhanceAncientParams> {
public:
    explicit EnhanceAncientCmd(const platform::inject::InjectionBinder& binder);
    void Execute(EnhanceAncientParams Params) override;

private:
    void Enhance(userdata::MainCharacterData& hero, int32_t mainId,
                 const std::vector<userdata::EquipmentCollectData>& materials, int32_t targetLevel);

    EquipmentCommandServices services;
    std::shared_ptr<CheckAndConsumeResourcesToPurchaseSignal> purchase;
    std::shared_ptr<OnEnhanceAncientSuccessSignal> SuccessSignal;
    std::shared_ptr<services::Metric> metric;
};

class ShowEnhanceAncientSuccessPopupCmd final : public ui::ShellShowPopupCmd<userdata::EquipmentCollectData> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override;
    void Execute(userdata::EquipmentCollectData piece) override;
};

// The enhancement screen's selection of the service locator; null, logged,
// without one.
std::shared_ptr<AncientEnhanceMaterialData> AncientSelection();

}  // namespace features
