#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ListenerHandle.h"
#include "features/tutorial/NpcRequest.h"
#include "features/tutorial/view/TutorialPopup.h"
#include "platform/engine/Vector3.h"

namespace av {
class SoundManager;
}
namespace dungeon {
struct ShowBlackMaskPopupSignal;
}
namespace platform::engine {
class AssetStore;
class SceneObject;
}  // namespace platform::engine

namespace features {

class DialogTutParameter;

// One line of a tutorial conversation: the speaker's name, the line typed
// out with the looping typing sound, and the characters standing in front of
// the darkened screen (the speaker lit and animated, the others dimmed and
// frozen). The next button, a mask panel or the back key finish the typing
// and then complete the line; the skip button fast-forwards the run.
class TutorialDialogView final : public TutorialPopup {
public:
    // One character's model on screen, placed in percent of the character
    // area's width and turned to face left or right.
    class ShowNpcController {
    public:
        static constexpr float TWEEN_POSITION_DURATION = 0.3f;
        static constexpr int kLitTint = 255;
        static constexpr int kDimmedTint = 120;

        ShowNpcController(platform::engine::SceneObject* area, platform::engine::SceneObject* pivot,
                          NpcRequest request);
        ~ShowNpcController();
        ShowNpcController(const ShowNpcController&) = delete;
        ShowNpcController& operator=(const ShowNpcController&) = delete;

        // Makes the character's model from its template when the store has
        // it; a character without a model is still tracked.
        void LoadNpc(platform::engine::AssetStore* assets);
        void InitPosition();
        void UpdateFaceStart();
        void UpdateNpcRequest(const NpcRequest& request);
        void Active();
        void UpdateAlpha(bool main);
        void CompleteDialog();
        // Destroys the model.
        void Clear();
        // The world position of a place, at the model's height.
        platform::engine::Vector3 GetPosition(Position p) const;
        void Move(platform::engine::Vector3 startPos, platform::engine::Vector3 targetPos,
                  std::function<void()> onfinish);
        void UpdateNpcFace(NpcFace face);

        const NpcRequest& Request() const { return npcRequest; }
        bool isMain = false;
        bool enableMoveWhenStart = false;
        int Tint() const { return isMain ? kLitTint : kDimmedTint; }
        // Where the character stands (or is heading to) and which way it faces.
        platform::engine::Vector3 Where() const { return where; }
        NpcFace Facing() const { return facing; }
        platform::engine::SceneObject* Model() const { return model.Get(); }

    private:
        void Place(platform::engine::Vector3 position);

        platform::engine::ObjectHandle model;
        platform::engine::ObjectHandle area;
        platform::engine::ObjectHandle pivot;
        NpcRequest npcRequest;
        platform::engine::Vector3 where{};
        NpcFace facing = NpcFace::Right;
    };

    // What the view reaches outside its template; each may be null.
    struct Services {
        av::SoundManager* sounds = nullptr;
        std::shared_ptr<dungeon::ShowBlackMaskPopupSignal> blackMask;
        float blackMaskAlpha = 0.8f;
        platform::engine::AssetStore* models = nullptr;
    };

    platform::engine::ObjectHandle name;
    platform::engine::ObjectHandle text;
    platform::engine::ObjectHandle dot;
    platform::engine::ObjectHandle btn_skip;
    platform::engine::ObjectHandle btn_next;
    // The area the characters stand in; its width is the 100 % of a place.
    platform::engine::ObjectHandle npcArea;
    platform::engine::ObjectHandle leftPivot;
    bool finishTextEffect = false;
    TutorialNpc mainNpc = TutorialNpc::None;

    void SetServices(Services services) { services_ = std::move(services); }

    void OnShow() override;
    void OnClick(platform::engine::SceneObject& o) override;
    // The device back key: a click on the next button.
    void BackButton();
    void Text();
    void ActiveNpc(const DialogTutParameter& parameter);

    static bool SameNpc(TutorialNpc a, TutorialNpc b);
    // The speaker name's key: "TUT_NPC_" + the character's upper-case name + "_NAME".
    static std::string NpcNameKey(TutorialNpc npc);
    // The line's key: "CHARACTER_<hero>_TUT_DIALOG_<group>_<step>".
    static std::string LineKey(const DialogTutParameter& parameter);
    ShowNpcController* GetController(TutorialNpc npc) const;
    std::size_t ControllerCount() const { return npcControllers.size(); }
    const DialogTutParameter* Parameter() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnTypedOut();
    void StopTyping() const;

    Services services_;
    std::vector<std::pair<TutorialNpc, std::unique_ptr<ShowNpcController>>> npcControllers;
    core::ListenerHandle backListener{};
    uint64_t typedOutToken = 0;
};

}  // namespace features
