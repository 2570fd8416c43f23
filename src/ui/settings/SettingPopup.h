#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "platform/json/FieldTable.h"

namespace userdata {
class UserData;
}

namespace ui {

struct HideSettingPopupSIgnal;

// The settings screen: five device switches kept in the preferences (music,
// sound effects, the frame-rate meter, local notifications, floating damage
// numbers), the language, the application's and the tables' versions, the
// account's cloud id, a copy of the account's heroes for the clipboard, and
// the ways to the gift-code, control-layout, language, contact, cloud-save
// and cloud-load screens.
class SettingPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabsLocal/Popups/SettingPopup";
    // Seconds between two refreshes of the load button's label.
    static constexpr float DELAY_UIPATE = 60.0f;
    static constexpr std::string_view kNoUserId = "N/A";

    // One hero as the copy names it: display name, group, creation time,
    // the cloud id kept with it and the device that last saved it.
    struct CharacterInfo {
        std::string n;
        int32_t gid = 0;
        int32_t t = 0;
        std::string f;
        std::string d;
        static const platform::json::FieldTable<CharacterInfo>& JsonFields();
    };
    // What the copy button puts on the clipboard.
    struct UID {
        std::vector<CharacterInfo> c;
        static const platform::json::FieldTable<UID>& JsonFields();
    };

    platform::engine::ObjectHandle lb_music, lb_sound, lb_language, lb_fps, lb_version, lb_configVersion, lb_userId,
        lb_cooldown, lb_buttonLoad, lb_noti, lb_damage;
    platform::engine::ObjectHandle btn_load, btn_save, btn_music, btn_sound, btn_language, btn_close, btn_fps,
        btn_copyUID, btn_giftCode, btn_control, btn_noti, btn_damage, btn_contact;
    dungeon::ControlLinks links;

    float time = 0.0f;
    // Run once when the player closes the popup.
    std::function<void()> onHide;

    void Show(std::function<void()> onClose);
    // The close button: hides the popup, then runs onHide.
    using dungeon::BasePopup::Hide;
    void Hide(platform::engine::SceneObject* clicked);
    void UpdateData();

    void ClickMusic();
    void ClickSound();
    void ClickFps();
    void Notification();
    void ClickDamage();
    void ClickLanguage();
    void GiftCode();
    void Control();
    void ContactUs();
    void Load();
    void Save();
    void CopyUID();

    // The account's heroes as the copy writes them, keys in declaration order.
    static std::string CopyText(const userdata::UserData& account);

    std::string_view TypeName() const override { return "SettingPopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override { Hide(nullptr); }

protected:
    void OnPopupAwake() override;
    void Update(float deltaTime) override;

private:
    // Reads the switch, stores its negation and answers the new value.
    static bool Flip(std::string_view key);
    // Whether the signal is bound.
    template <class S, class... Args>
    bool Dispatch(Args&&... args) const;

    platform::inject::InjectionBinder* Binder() const;
};

// Lets the settings popup be closed from elsewhere (HideSettingPopupSIgnal),
// without its callback.
class SettingPopupMediator final : public platform::inject::Mediator<SettingPopup> {
public:
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::shared_ptr<HideSettingPopupSIgnal> hideSettingPopupSIgnal;
    core::ListenerHandle hideHandle{};
};

}  // namespace ui
