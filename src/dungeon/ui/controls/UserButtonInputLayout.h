#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/input/ActionType.h"
#include "battle/input/InputParameters.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace platform::cloud {
class RemoteConfig;
}
namespace platform::engine {
class Device;
}

namespace av {
class SoundManager;
}

namespace config {
class AncientEquipmentConfig;
class HeroConfig;
}  // namespace config

namespace core {
class BlackBoard;
class Entity;
class EntityWorld;
class ResourcesLoader;
}  // namespace core

namespace battle {
class HeroRunData;
class InputMappingDataManager;
class UniversalInputSystem;
}  // namespace battle

namespace platform::ui {
class Atlas;
class AtlasLibrary;
class Sprite;
class UiEventSystem;
}  // namespace platform::ui

namespace dungeon {

class ButtonSkillView;
class DungeonSignalManager;
class JoyStick;
class SkillInputLayoutTemplate;
enum class ButtonSkillType : int32_t;

// The battle's touch pad: the joystick, the attack, jump and dash buttons
// and the holders of the four skill and two ancient buttons. Touches become
// input actions for the hero, queued on the battle's universal input
// system, which applies them at its next tick; until the hero spawns every
// touch is ignored. Jump, dash and skills release themselves after a few
// input ticks. They are the player's input: while the player steers, the
// universal input holds the hero's auto-play AI off and gives it back as it
// was when the thumb lifts. The controls take the
// places of the hero's controller layout, and the skill buttons show the
// skills the hero has equipped.
class UserButtonInputLayout final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/UserButtonInputController";
    static constexpr const char* kSkillButtonTemplate = "GUIPrefabs/Dungeon/ButtonSkillView";
    static constexpr const char* kAncientButtonTemplate = "GUIPrefabs/Dungeon/ButtonAncientSkillView";
    static constexpr float changeDirectionThreshold = 0.1f;
    static constexpr int kJumpReleaseFrames = 1;
    static constexpr int kDashReleaseFrames = 10;
    static constexpr int kSkillReleaseFrames = 2;
    static constexpr int kDashBufferFrames = 9;
    // The skill buttons come first, the ancient buttons after them.
    static constexpr int32_t kActiveSkillButtons = 4;
    static constexpr int32_t kAncientSkillButtons = 2;

    // The arcane-form hero's skills: its attack and its channel.
    static constexpr int32_t kArcaneGroupId = 3;
    static constexpr int32_t kArcaneSubId = 2;
    static constexpr int32_t kArcaneAttackSkill = 1001;
    static constexpr int32_t kArcaneChannelSkill = 1002;

    // Designer values: the main buttons, the skill and ancient holders (in
    // the order of ButtonSkillType), the holders the controller layout moves
    // and scales (they may be the buttons themselves), where a layout's
    // template is put while it is measured, the joystick's object and the
    // effect of a change of form.
    platform::engine::ObjectHandle btn_jump;
    platform::engine::ObjectHandle btn_dash;
    platform::engine::ObjectHandle btn_attack;
    std::array<platform::engine::ObjectHandle, 6> skillContainers;
    platform::engine::ObjectHandle container_attack;
    platform::engine::ObjectHandle container_jump;
    platform::engine::ObjectHandle container_dash;
    platform::engine::ObjectHandle controllerContainer;
    platform::engine::ObjectHandle joyStickObject;
    platform::engine::ObjectHandle btn_autoPlay;
    platform::engine::ObjectHandle fxBtnAttack;
    // The joystick's distance from the pad's left and bottom edges. The pad
    // spans the screen and its own point is the bottom right corner, from
    // which the buttons stand; the joystick keeps to the bottom left.
    platform::engine::Vector2 joyStickMargin{30.0f, 10.0f};
    // The atlases of the icons and of the arcane form's locks; none leaves
    // the icons' atlases as they are.
    const platform::ui::AtlasLibrary* atlases = nullptr;

    // Set by the mediator; any may be missing, and then what needs it does
    // nothing. The battle's blackboard, read when the view starts, holds the
    // run's hero data; the resources hold the controller layouts; the touch
    // handling is the one whose fingers the joystick follows, and the device
    // the one whose screen sleep the auto-play switch holds off.
    struct Services {
        const core::BlackBoard* board = nullptr;
        core::ResourcesLoader* resources = nullptr;
        av::SoundManager* sounds = nullptr;
        std::shared_ptr<const config::HeroConfig> heroConfig;
        std::shared_ptr<const config::AncientEquipmentConfig> ancientConfig;
        platform::ui::UiEventSystem* touches = nullptr;
        platform::engine::Device* device = nullptr;
        // Names the layout of a hero that chose none.
        const platform::cloud::RemoteConfig* remoteConfig = nullptr;
    };
    Services services;

    // The battle it queues into: the universal input system of the entity
    // world on the blackboard, the per-run input mapping and the signals.
    void ConnectToBattle(const core::BlackBoard& board);
    void Connect(battle::UniversalInputSystem& input, const battle::InputMappingDataManager* mapping,
                 DungeonSignalManager* signals);

    // Makes the four skill buttons and the two ancient buttons in their
    // holders from their templates (done when the view is made, with the
    // resources at hand), numbered 1 to 6.
    void InitButtonSkillView();
    // Fills the skill and ancient buttons with the hero's equipped skills;
    // a slot without one is locked.
    void Init();
    void InitActiveSkills();
    void InitAncientSkills();
    // Moves and scales the controls as the hero's controller layout says.
    void LoadButtonTemplate();

    void OnSpawnMainCharacter(core::Entity* entity);
    void ChangeToArcaneForm(core::Entity* entity);
    void BackToNormalForm(core::Entity* entity);
    void HideAllButton(bool hide);
    void ShowButtonAttack();
    void ShowButtonJump();
    void ShowButtonDash();
    void ShowJoyStick();
    void ShowButtonSkill(const std::vector<ButtonSkillType>& types);
    void StopMoveJoyStick();

    void Attack();
    void AttackRelease();
    void Jump();
    void JumpRelease();
    void JumpAndAutoRelease();
    void Dash(int32_t bufferCount);
    void DashRelease();
    void DashAndAutoRelease();
    // Slot 0..3 the skills, 4..5 the ancient skills.
    void CastSkillSlot(int32_t slot);
    void CastSkill(battle::ActionType actionType, battle::ActionType castSkillRelease);
    void CastSkillAndAutoRelase(battle::ActionType actionType, battle::ActionType castSkillRelease);
    void Run(platform::engine::Vector2 dir, bool changeFace);
    void RunInputRelease();
    void OnJoyStickDrag(platform::engine::Vector2 position);
    void OnUpdateSync(int32_t tick);

    bool IsChar3Arcane() const { return isChar3Arcane; }
    bool IsLeftDirectionHeld() const { return isLeftDirectionHeld; }
    bool IsRightDirectionHeld() const { return isRightDirectionHeld; }
    std::size_t PendingReleaseCount() const { return timerActions.size(); }
    JoyStick* GetJoyStick() const;
    // Slot 0..3 the skills, 4..5 the ancient skills; null without one.
    ButtonSkillView* SkillButton(int32_t slot) const;

    // Template paths of the handles above.
    ControlLinks links;

private:
    struct ReleaseTimer {
        int32_t updatesLeft;
        battle::ActionType release;
    };
    // A sprite as it was before the arcane form re-skinned it.
    struct CacheSpriteInfo {
        platform::engine::ObjectHandle sprite;
        float width;
        float height;
        std::string icon;
        std::shared_ptr<const platform::ui::Atlas> atlas;
        void Revert() const;
    };

    void OnViewAwake() override;
    void Start() override;
    void Update(float deltaTime) override { fxBtnAttackShowing_.Update(fxBtnAttack, deltaTime); }
    void OnViewDestroy() override;
    void KeepJoyStickInTheCorner();
    void SetupJoyStick();
    void SetupButton();
    core::Entity* Target() const;
    void Queue(battle::ActionType action, const battle::InputParameter& parameter);
    battle::HeroRunData* RunData() const;
    int32_t ControllerLayoutId() const;
    void PlaceControls(SkillInputLayoutTemplate& layout);
    void AddReleaseTimer(int32_t frames, battle::ActionType release);
    void OnArcaneSkill1Press(bool pressed);
    void AddLockObject(platform::engine::SceneObject* parent);
    static void RemoveLockObject(platform::engine::SceneObject* parent);
    static platform::ui::Sprite* IconOf(platform::engine::SceneObject* button);

    battle::UniversalInputSystem* input_ = nullptr;
    const battle::InputMappingDataManager* mapping_ = nullptr;
    DungeonSignalManager* signals_ = nullptr;
    // The input system has no way to drop a listener: the layout's tick
    // listener reaches it through this slot, emptied when the view goes.
    std::shared_ptr<UserButtonInputLayout*> tickSlot_;
    int32_t targetId_ = 0;
    bool hasTarget_ = false;
    bool isChar3Arcane = false;
    bool isLeftDirectionHeld = false;
    bool isRightDirectionHeld = false;
    bool released = true;
    platform::engine::Vector2 joyStickPrepos{};
    std::vector<CacheSpriteInfo> cacheSpriteInfos;
    std::vector<ReleaseTimer> timerActions;
    uint64_t skill1ClickToken_ = 0;
    PlayedEffect fxBtnAttackShowing_;
    // The equipped active skills the buttons show, in slot order.
    std::vector<int32_t> equippedActiveSkills_;
};

}  // namespace dungeon
