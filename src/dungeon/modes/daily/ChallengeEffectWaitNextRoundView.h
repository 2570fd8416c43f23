#pragma once

#include <string>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace dungeon {

// The banner between two daily-challenge rounds, counting down to the next:
// its show animation and its label, both set in the template.
class ChallengeEffectWaitNextRoundView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Challenge/ChallengeEffectWaitNextRoundView";

    platform::engine::ObjectHandle playTween;
    platform::engine::ObjectHandle label;
    ControlLinks links;

    // Activates the banner and plays its show animation forward.
    void Show();
    void Hide();
    void SetActive(bool show);
    void SetText(const std::string& content);
    // The label's text; empty without a label.
    std::string Text() const;

protected:
    void OnViewAwake() override { links.Resolve(Owner()); }
};

}  // namespace dungeon
