#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/ListenerHandle.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "ui/dialogs/DialogCommands.h"
#include "userdata/records/ShopRecords.h"

namespace config {
struct PiggyBankItem;
}
namespace platform::engine {
class ComponentFields;
}
namespace ui {
struct OnBuyPiggyBankSuccessSignal;
}

namespace features {

// One bank (souls or crystals): what it holds, its level in stars and the
// price that breaks it open, over its own glow.
class PiggyBankPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/PiggyBankPopup";
    static constexpr const char* kSoulSprite = "PiggySoul";
    static constexpr const char* kCrystalSprite = "PiggyCrystal";

    platform::engine::ObjectHandle lb_quantity, lb_sellPrice, btn_buy, btn_close, lb_title, lb_itemType, sp_soul,
        sp_crystal, sp_piggyBankType, tableStar, bgFxContainer, topFxContainer;
    dungeon::ControlLinks links;
    userdata::PiggyBankType type = userdata::PiggyBankType::SOUL;
    // By bank type.
    std::array<platform::engine::ObjectHandle, 2> bgFx, topFx;

    std::string_view TypeName() const override { return "PiggyBankPopup"; }
    bool EnableBack() const override { return true; }

    void Show(userdata::PiggyBankType piggyBankType);
    // Asks to break the bank shown.
    void Buy();
    void OnBuySuccess() { Hide(); }

    // "PIGGY_TAP_TO_BREAK" for the soul bank, "CRYSTAL_TAP_TO_BREAK" for any
    // other, then the upper-cased level text with the level.
    static std::string TitleText(userdata::PiggyBankType bank, int32_t level);

    static void Link(PiggyBankPopup& popup, const platform::engine::ComponentFields& fields);

private:
    void OnPopupAwake() override;
    void ShowLevel(const config::PiggyBankItem* product);
    void PlayEffects();
};

// Closes the popup once the bank is broken.
class PiggyBankPopupMediator final : public platform::inject::Mediator<PiggyBankPopup> {
public:
    ~PiggyBankPopupMediator() override { OnRemove(); }

    void OnRegister() override;
    void OnRemove() override;

private:
    void Inject(const platform::inject::InjectionBinder& binder) override;

    std::shared_ptr<ui::OnBuyPiggyBankSuccessSignal> bought;
    core::ListenerHandle boughtHeard{};
};

// Opens the bank of that kind over the second popup camera.
class ShowPiggyBankPopupCmd final : public ui::ShellShowPopupCmd<userdata::PiggyBankType> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return PiggyBankPopup::kTemplatePath; }
    void Execute(userdata::PiggyBankType type) override;
};

}  // namespace features
