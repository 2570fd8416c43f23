#pragma once

#include <memory>
#include <string>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/screen/ListeningMediator.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace config {
class ConfigManager;
}

namespace ui {

class HeroRosterPort;

// The level and experience a total experience stands for on the hero's
// curve: "LV.<level>", the percent to the next level (or the localised
// "LEVEL_MAX" at the top, with a full bar) and the bar's value.
struct ExpDisplay {
    std::string level;
    std::string percent;
    float progress = 0.0f;
};

// The player-data block of the resource bar: name, level and experience.
class UserDataView : public platform::inject::View {
public:
    platform::engine::ObjectHandle lb_lv;
    platform::engine::ObjectHandle lb_name;
    platform::engine::ObjectHandle lb_expPercent;
    platform::engine::ObjectHandle ProgressBar;
    dungeon::ControlLinks links;

    // Shows the block with the hero's name.
    void Show();
    void Hide();
    void UpdateDisplayName();
    void UpdateData(int32_t totalExp);

    // The display of a fractional level (its whole part the level) whose
    // level is or is not the hero's maximum.
    static ExpDisplay DisplayOf(float fractionalLevel, bool isMaxLevel);

    struct Services {
        std::shared_ptr<HeroRosterPort> roster;
        std::shared_ptr<config::ConfigManager> configs;
    };
    Services services;

private:
    void OnViewAwake() override;
};

// Writes the hero's new name into the block when it changes.
class MainSceneUserDataMediator final : public dungeon::ListeningMediator<UserDataView> {
public:
    void OnRegister() override;

private:
    void Inject(const platform::inject::InjectionBinder& binder) override;
};

// Sets a label's text only when it changes (the bar rewrites its labels
// every frame); nothing when the part is missing.
void SetTextIfChanged(const platform::engine::ObjectHandle& part, const std::string& text);

}  // namespace ui
