#pragma once

#include <memory>
#include <vector>

#include "core/routines/KRELCoroutiner.h"
#include "features/tutorial/TutorialStage.h"
#include "features/tutorial/TutorialTools.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "services/state/PlayState.h"

namespace test_support {

// A tutorial container that records what stages ask of it; with
// completeOnShow set it completes a shown stage as the player would.
class TutorialStageScreenRecorder final : public features::TutorialStageScreen {
public:
    void Show(features::TutorialStage& stage) override {
        shown.push_back(&stage);
        if (completeOnShow || stage.parameter->type() == features::TutType::NONE) stage.OnComplete();
    }
    void Hide(const features::TutorialStage& stage) override { hiddenViews.push_back(&stage); }
    void Hide() override { ++layerHides; }
    void Clear() {
        completeOnShow = false;
        shown.clear();
        hiddenViews.clear();
        layerHides = 0;
    }

    bool completeOnShow = false;
    std::vector<const features::TutorialStage*> shown;
    std::vector<const features::TutorialStage*> hiddenViews;
    int layerHides = 0;
};

// Stages on a hand-driven routine host with the recorder as their container.
class TutorialStageWorld {
public:
    TutorialStageWorld() {
        app::PlayState()->SetIsInTutorial(false);
        core::KRELCoroutiner::UseTime(time);
        features::TutorialTools::AttachContainer([this] { return &screen; });
    }
    ~TutorialStageWorld() {
        core::KRELCoroutiner::DestroyHost();
        features::TutorialTools::AttachContainer({});
        app::PlayState()->SetIsInTutorial(false);
    }
    TutorialStageWorld(const TutorialStageWorld&) = delete;
    TutorialStageWorld& operator=(const TutorialStageWorld&) = delete;

    // One 20 ms frame of the main loop.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            time.Advance(0.02);
            core::KRELCoroutiner::Host().ResumeFrame();
        }
    }
    static bool StageOnScreen() { return app::PlayState()->IsInTutorial(); }

    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    TutorialStageScreenRecorder screen;
};

}  // namespace test_support
