#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/ListenerHandle.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "dungeon/ui/popup/ShowBlackMaskPopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/View.h"
#include "platform/tween/KeyframeCurve.h"
#include "ui/dialogs/DialogSignals.h"

namespace core {
class ResourcesLoader;
}
namespace platform::tween {
class TweenAlpha;
}

namespace ui {

// What covers the whole screen: the input blocker, the black mask that fades
// the screen in or out, and the picture behind the menus.

// Swallows every touch while shown; the back key passes it by.
class BlockInputPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabsLocal/Popups/BlockInputPopup";

    void Show() { Owner().SetActive(true); }
    bool EnableBack() const override { return false; }
};

// Holds the blocker's hide signal; the hide command closes the blocker.
class BlockInputPopupMediator final : public platform::inject::Mediator<BlockInputPopup> {
protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::shared_ptr<HideBlockInputPopupSignal> hideBlockInputPopupSignal;
};

// Fades the screen between two opacities of black.
class BlackMaskPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = dungeon::kBlackMaskPopupTemplatePath;

    platform::tween::KeyframeCurve animationCurve = platform::tween::KeyframeCurve::Linear();
    // The object that fades.
    platform::engine::ObjectHandle tween;
    dungeon::ControlLinks links;

    // Plays the fade from the start; when it ends, runs the request's
    // callback and closes the mask when asked.
    void Show(ShowBlackMaskParameter p);
    bool EnableBack() const override { return false; }
    platform::tween::TweenAlpha* AlphaTween() const { return alphaTween; }

private:
    void OnPopupAwake() override;
    void Finished();

    platform::tween::TweenAlpha* alphaTween = nullptr;
    ShowBlackMaskParameter parameter;
};

// Closes the mask on the hide signal while the mask exists.
class BlackMaskPopupMediator final : public platform::inject::Mediator<BlackMaskPopup> {
public:
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::shared_ptr<HideBlackMaskPopupSignal> hideBlackMaskPopupSignal;
    core::ListenerHandle hideHandle{};
};

// The picture behind the menus. It takes no part in the popup stack or the
// back key.
class BackgroundPopup final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Popups/BackgroundPopup";
    static constexpr const char* kDemonInvasionTemplatePath = "GUIPrefabs/Popups/BackgroundPopup_DemonInvasion";

    platform::engine::ObjectHandle texture;
    dungeon::ControlLinks links;

    // Shows the popup; a picture that loads replaces the one shown, an empty
    // path or one that loads nothing keeps it.
    void Show(const std::string& bgPath);
    // The path of the picture shown; empty before the first.
    std::string PicturePath() const;

private:
    void OnViewAwake() override;

    std::shared_ptr<core::ResourcesLoader> resources;
};

// The background's mediator; the background needs nothing from the context
// beyond its picture loader.
class BackgroundPopupMediator final : public platform::inject::Mediator<BackgroundPopup> {};

}  // namespace ui
