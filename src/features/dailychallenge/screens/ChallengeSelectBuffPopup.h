#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/dailychallenge/DailyChallengeSignals.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "ui/dialogs/DialogCommands.h"

namespace features {

// The card's tweens, by the tween group the card template gives them.
enum class BuffCardTween : int { Entry = 1, Hide = 2, Fade = 3 };

// One offered buff: its icon, name and description. A touch chooses it; a
// chosen card fades and plays the selection effect.
class ChallengeBuffView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Challenge/ChallengeBuffView";
    // The selection effect of the effect table.
    static constexpr int kSelectFxIndex = 95;
    static constexpr int kFxDepthOffset = 3;

    platform::engine::ObjectHandle sp_icon;
    platform::engine::ObjectHandle lb_name;
    platform::engine::ObjectHandle lb_desc;
    platform::engine::ObjectHandle fx;
    dungeon::ControlLinks links;
    std::vector<std::function<void(const config::DailyChallengeConfig::Buff&)>> onSelect;
    // The shown buff; none before the first showing.
    std::optional<config::DailyChallengeConfig::Buff> buffInfo;

    void Show(const config::DailyChallengeConfig::Buff& buff, int32_t playAtFrame, int32_t duration);
    void Select();
    void AddListenerToOnSelect(std::function<void(const config::DailyChallengeConfig::Buff&)> action);
    void PlayHide();
    void Hide() { Owner().SetActive(false); }
    bool ContainBuff(const config::DailyChallengeConfig::Buff& buff) const { return buffInfo && buffInfo->id == buff.id; }
    static float GetDuration(int32_t frame) { return static_cast<float>(frame) / 30.0f; }

    // The localised description format filled with the powers' absolute
    // values; " %" reads "%".
    static std::string Description(const config::DailyChallengeConfig::Buff& buff);

private:
    void OnViewAwake() override;
};

// The buff choice after a level-up round: up to three cards enter one after
// another, the round's delay counts down, and the touched card (or a random
// one at the end of the countdown) is chosen; the others hide, input is
// blocked for the closing, and the completion callback gets the chosen id.
// With no known offer the countdown still ends, with the id 0. The back key
// does nothing here.
class ChallengeSelectBuffPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Challenge/ChallengeSelectBuffPopup";
    // Below it the countdown is over.
    static constexpr float kTimeOut = 0.1f;

    int32_t playAtFrame = 0;
    int32_t tweenBlackMaskDuration = 15;
    int32_t tweenTextDuration = 15;
    int32_t tweenRuneDuration = 30;
    int32_t tweenRune1AtFrame = 10;
    int32_t tweenRune2AtFrame = 60;
    int32_t tweenRune3AtFrame = 90;
    int32_t delayHide = 30;
    platform::engine::ObjectHandle blackMask;
    platform::engine::ObjectHandle tweenText;
    platform::engine::ObjectHandle lb_time;
    platform::engine::ObjectHandle grid;
    std::vector<platform::engine::ObjectHandle> runeContainer;
    dungeon::ControlLinks links;
    std::vector<ChallengeBuffView*> buffViews;
    std::vector<config::DailyChallengeConfig::Buff> buffInfos;
    float duration = 15.0f;
    bool hasSelect = false;
    std::function<void(int32_t)> onFinish = [](int32_t) {};

    std::string_view TypeName() const override { return "ChallengeSelectBuffPopup"; }
    bool EnableBack() const override { return false; }

    void Show(const ChallengeSelectBuffPopupParameters& parameters);
    // The rows of the ids the buff table knows, in the ids' order, as many
    // as there are cards.
    void LoadBuffInfos(const std::vector<int32_t>& buffIds);
    void SelectBuff(const config::DailyChallengeConfig::Buff& buff);
    void AutoSelectBuff();
    void TweenBlackMask();
    void TweenText();
    void TweenRune();
    static float GetDuration(int32_t frame) { return static_cast<float>(frame) / 30.0f; }
    // The countdown's text: one decimal below a second, else whole seconds.
    static std::string TimeText(float secondsLeft);

    // Closes the popup with the chosen id: input free again, the callback.
    void Finish(int32_t buffId);

protected:
    void Update(float deltaTime) override;

private:
    void OnPopupAwake() override;
};

// Shows the buff choice over the battle.
class ShowChallengeSelectBuffPopupCmd final
    : public ui::ShellShowPopupCmd<std::shared_ptr<const ChallengeSelectBuffPopupParameters>> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return ChallengeSelectBuffPopup::kTemplatePath; }
    void Execute(std::shared_ptr<const ChallengeSelectBuffPopupParameters> Parameters) override;
};

}  // namespace features
