#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/economy/roster/RandomDisplayNameConfig.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/prompts/PromptSignals.h"

namespace platform::inject {
class InjectionBinder;
}

namespace ui {

// The rating prompt's vote, as analytics counts it.
enum class VoteResult : int32_t { rate_1_4 = 0, rate_5 = 1, rate_close = 2 };

// A prompt that tweens in when shown and out when closed, and leaves the
// screen (and the popup stack) once its tween out has ended. It calls its
// close callback once per showing, on every way of closing.
class TweenedPrompt : public dungeon::BasePopup {
public:
    platform::engine::ObjectHandle PlayTween;
    platform::engine::ObjectHandle btn_close;
    dungeon::ControlLinks links;
    std::function<void()> onClose;

    bool EnableBack() const override { return true; }

protected:
    void OnPopupAwake() override;
    void TweenIn(std::function<void()> action);
    // Tweens out and runs the close callback of this showing (only the first
    // time it is asked).
    void TweenOutAndClose();
    platform::inject::InjectionBinder* Binder() const;

private:
    bool tweeningOut_ = false;
};

// Asks the player to rate the game: one star says sorry in an error popup,
// five stars marks the account as rated and opens the store's page.
class AskForRatePopup final : public TweenedPrompt {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Popups/AskForRatePopup";

    platform::engine::ObjectHandle button_1, button_5, avatar;

    void Show(std::function<void()> action);
    void Rate1Star(platform::engine::SceneObject* go);
    void Rate5Stars(platform::engine::SceneObject* go);
    void Close(platform::engine::SceneObject* go);
    void CloseWithoutSendMetric(platform::engine::SceneObject* go);
    void SendMetric(VoteResult result);

    void ExecuteBack() override { Close(nullptr); }

protected:
    void OnPopupAwake() override;
};

// Asks the player to save the account to the cloud, for crystals: the
// reward is paid after each successful save started here.
class AskForSavePopup final : public TweenedPrompt {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Popups/AskForSavePopup";

    platform::engine::ObjectHandle btn_remindMeLater, btn_rate5Star, lb_reward;

    void Show(std::function<void()> action);
    void Close(platform::engine::SceneObject* go);
    void Rate(platform::engine::SceneObject* go);

    void ExecuteBack() override { Close(nullptr); }

protected:
    void OnPopupAwake() override;

private:
    void GrantReward();
};

// The display-name popup: offers a random name (the dice), takes a typed
// one, and hands a name of a valid length to its caller. The back key does
// nothing: it is left only with a valid name.
class ChangeDisplayNamePopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Popups/ChangeDisplayNamePopup";

    platform::engine::ObjectHandle input, btn_confirm, btn_dice, nameArray;
    dungeon::ControlLinks links;
    ShowChangeDisplayNameParameter parameter;
    std::vector<config::RandomDisplayFirstNameValue> firstNames;
    std::vector<config::RandomDisplayLastNameValue> lastNames;

    void Show(ShowChangeDisplayNameParameter p);
    void RandomName(platform::engine::SceneObject* o);
    void Click(platform::engine::SceneObject* o);

    bool EnableBack() const override { return false; }

protected:
    void OnPopupAwake() override;
};

// Ways to reach the game's makers: the messenger conversation with the
// game's page and the feedback form.
class ContactUsPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabsLocal/Popups/ContactUsPopup";

    platform::engine::ObjectHandle btn_feedback, btn_fanPage, btn_exit;
    dungeon::ControlLinks links;

    void Show();

protected:
    void OnPopupAwake() override;
};

// The game's community: its page and group on the social network and its
// chat server.
class CommunityPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabsLocal/Popups/CommunityPopup";

    platform::engine::ObjectHandle btn_fanPage, btn_group, btn_discord, btn_exit;
    // Opens the social network's rewards.
    platform::engine::ObjectHandle btn_rewards;
    dungeon::ControlLinks links;

    void Show();

protected:
    void OnPopupAwake() override;
};

}  // namespace ui
