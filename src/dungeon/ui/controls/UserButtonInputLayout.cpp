/*
 * Turns touches on the pad into actions queued on the battle's input system. Start hooks up the
 * joystick and buttons and then connects to the battle; from there a press handler queues its
 * action through Queue and, for taps, leaves a release timer behind. OnUpdateSync, called by the
 * input system's frame listener, counts those timers down and queues the releases. The handlers
 * that queue actions first check Target, so touches come to nothing before a hero is known or
 * after the view is destroyed.
 */
#include "dungeon/ui/controls/UserButtonInputLayout.h"

#include <algorithm>
#include <string_view>

#include "battle/DungeonBlackBoardName.h"
#include "battle/input/InputMappingDataManager.h"
#include "battle/input/UniversalInputSystem.h"
#include "battle/view/CachingComponent.h"
#include "battle/view/CharacterObjectCaching.h"
#include "core/BlackBoard.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/signals/DungeonSignalManager.h"
#include "dungeon/ui/controls/ButtonAutoPlayView.h"
#include "dungeon/ui/controls/ButtonSkillView.h"
#include "dungeon/ui/controls/JoyStick.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"

namespace dungeon {

using battle::ActionType;
using battle::EmptyParameter;
using platform::engine::SceneObject;
using platform::engine::Vector2;

namespace {

constexpr std::string_view kArcaneHeroPrefix = "3_2";

// Relies on ActionType listing each release directly after its press; an enumerator inserted
// between the two would make this return the wrong action.
ActionType ReleaseOf(ActionType press) { return static_cast<ActionType>(static_cast<int32_t>(press) + 1); }

// The slot must be 0 to 5, as the index is not checked; slots 4 and 5 are the ancient skills.
ActionType DefaultSkillAction(int32_t slot) {
    constexpr std::array<ActionType, 6> defaults{ActionType::CAST_SKILL1,          ActionType::CAST_SKILL2,
                                                 ActionType::CAST_SKILL3,          ActionType::CAST_SKILL4,
                                                 ActionType::CAST_SKILL_ANCIENT_1, ActionType::CAST_SKILL_ANCIENT_2};
    return defaults[static_cast<std::size_t>(slot)];
}

}  // namespace

void UserButtonInputLayout::OnViewAwake() {
    // The handles have to be resolved first, since the steps after this read them.
    links.Resolve(Owner());
    KeepJoyStickInTheCorner();
    InitButtonSkillView();
    LoadButtonTemplate();
}

void UserButtonInputLayout::KeepJoyStickInTheCorner() {
    SceneObject* stick = joyStickObject.Get();
    auto* area = stick != nullptr ? stick->GetComponent<platform::ui::Widget>() : nullptr;
    // Both the joystick and the pad need a widget to be anchored; without either, the joystick
    // stays where its template has it.
    if (area == nullptr || Owner().GetComponent<platform::ui::Widget>() == nullptr) return;
    area->SetEdgeAnchor(platform::ui::Widget::Edge::Left, {Owner().Handle(), 0.0f, joyStickMargin.x});
    area->SetEdgeAnchor(platform::ui::Widget::Edge::Bottom, {Owner().Handle(), 0.0f, joyStickMargin.y});
}

void UserButtonInputLayout::ConnectToBattle(const core::BlackBoard& battleBoard) {
    using Keys = battle::DungeonBlackBoardName;
    auto* world = battleBoard.GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD);
    auto* input = world != nullptr ? world->SystemManager().GetSystem<battle::UniversalInputSystem>() : nullptr;
    auto* signals = battleBoard.GetEntry<DungeonSignalManager*>(Keys::DUNGEON_SIGNAL_MANAGER);
    SceneObject* autoPlay = btn_autoPlay.Get();
    auto* autoPlaySwitch = autoPlay != nullptr ? autoPlay->GetComponent<ButtonAutoPlayView>() : nullptr;
    // The auto-play switch is connected on its own terms, before the input check, so it works even
    // when the input system is not there.
    if (autoPlaySwitch != nullptr && services.device != nullptr && signals != nullptr && signals->SetEnableAiSignal) {
        autoPlaySwitch->Connect(battleBoard, *signals->SetEnableAiSignal, *services.device);
    }
    if (input == nullptr) return;
    Connect(*input, battleBoard.GetEntry<battle::InputMappingDataManager*>(Keys::INPUT_MAPPING_DATA),
            battleBoard.GetEntry<DungeonSignalManager*>(Keys::DUNGEON_SIGNAL_MANAGER));
}

void UserButtonInputLayout::Connect(battle::UniversalInputSystem& input, const battle::InputMappingDataManager* mapping,
                                    DungeonSignalManager* signals) {
    // Emptying the old slot silences the listener of an earlier connection. Otherwise connecting
    // twice to the same input system would count each timer down twice per tick.
    if (tickSlot_) *tickSlot_ = nullptr;
    input_ = &input;
    mapping_ = mapping;
    signals_ = signals;
    tickSlot_ = std::make_shared<UserButtonInputLayout*>(this);
    // The listener owns a share of the slot rather than a bare pointer to the view, so it can
    // still look into the slot after the view is gone.
    input.ListenOnEnterFrame([slot = tickSlot_](int32_t tick) {
        if (*slot != nullptr) (*slot)->OnUpdateSync(tick);
    });
}

void UserButtonInputLayout::Start() {
    SetupJoyStick();
    SetupButton();
    if (services.board != nullptr) ConnectToBattle(*services.board);
}

void UserButtonInputLayout::OnViewDestroy() {
    if (tickSlot_) *tickSlot_ = nullptr;
    // With no input system Target returns null, so a touch that arrives late queues nothing.
    input_ = nullptr;
}

JoyStick* UserButtonInputLayout::GetJoyStick() const {
    SceneObject* object = joyStickObject.Get();
    return object != nullptr ? object->GetComponent<JoyStick>() : nullptr;
}

void UserButtonInputLayout::SetupJoyStick() {
    JoyStick* stick = GetJoyStick();
    if (stick == nullptr) return;
    if (services.touches != nullptr) stick->events = services.touches;
    stick->onDragDelegate.Add([this](Vector2 position) { OnJoyStickDrag(position); });
    stick->onFinishDelegate.Add([this] { RunInputRelease(); });
}

void UserButtonInputLayout::SetupButton() {
    // Dash and jump act on the press alone and leave the release to a timer. Attack below forwards
    // both edges, so holding the button lasts as long as the finger does.
    if (SceneObject* dash = btn_dash.Get()) {
        platform::ui::EventListener::Get(*dash).onPress.Add([this](bool down) {
            if (down) DashAndAutoRelease();
        });
    }
    if (SceneObject* attack = btn_attack.Get()) {
        platform::ui::EventListener::Get(*attack).onPress.Add([this](bool down) {
            if (down) {
                Attack();
            } else {
                AttackRelease();
            }
        });
    }
    if (SceneObject* jump = btn_jump.Get()) {
        platform::ui::EventListener::Get(*jump).onPress.Add([this](bool down) {
            if (down) JumpAndAutoRelease();
        });
    }
    for (int32_t slot = 0; slot < static_cast<int32_t>(skillContainers.size()); ++slot) {
        ButtonSkillView* button = SkillButton(slot);
        if (button == nullptr) continue;
        const uint64_t token = button->OnClick.Add([this, slot] { CastSkillSlot(slot); });
        // Kept so that OnSpawnMainCharacter can take this one handler off again.
        if (slot == 0) skill1ClickToken_ = token;
    }
}

// The hero is remembered by id and looked up in the world on each call, so no entity pointer is
// held between ticks.
core::Entity* UserButtonInputLayout::Target() const {
    if (!hasTarget_ || input_ == nullptr) return nullptr;
    return input_->World().GetEntity(targetId_);
}

void UserButtonInputLayout::Queue(ActionType action, const battle::InputParameter& parameter) {
    if (input_ != nullptr) input_->PlayerCallBack(action, parameter);
}

void UserButtonInputLayout::OnSpawnMainCharacter(core::Entity* entity) {
    if (entity == nullptr) return;
    targetId_ = entity->Id();
    hasTarget_ = true;
    for (const auto& container : skillContainers) {
        if (ButtonSkillView* button = ButtonSkillView::In(container.Get()); button != nullptr && !button->isLock) {
            button->OnSpawnCharacter(entity);
        }
    }
    const auto* caching = entity->GetComponent<battle::CachingComponent>();
    const battle::CharacterObjectCaching* model = caching != nullptr ? caching->Cache() : nullptr;
    // The form is recognised by the name of the hero's model object; heroes with another prefix
    // keep the plain click on the first skill.
    if (model == nullptr || !model->Owner().Name().starts_with(kArcaneHeroPrefix)) return;
    isChar3Arcane = true;
    ButtonSkillView* skill1 = SkillButton(0);
    if (skill1 == nullptr) return;
    // The click handler has to go before the press handler takes over, or a single tap would cast
    // the skill twice, once with a timed release and once with a held one.
    skill1->OnClick.Remove(skill1ClickToken_);
    skill1->OnPress.Add([this](bool pressed) { OnArcaneSkill1Press(pressed); });
    skill1->reportsPressAndRelease = true;
}

void UserButtonInputLayout::OnArcaneSkill1Press(bool pressed) {
    if (Target() == nullptr) return;
    if (pressed) {
        // A second press before the release is dropped, so one hold queues one cast.
        if (!released) return;
        released = false;
        Queue(ActionType::CAST_SKILL1, EmptyParameter(targetId_));
    } else {
        released = true;
        Queue(ActionType::CAST_SKILL1_RELEASE, EmptyParameter(targetId_));
    }
}

void UserButtonInputLayout::Attack() {
    if (Target() == nullptr) return;
    Queue(mapping_ != nullptr ? mapping_->GetInputAttack() : ActionType::ATTACK, EmptyParameter(targetId_));
}

void UserButtonInputLayout::AttackRelease() {
    if (Target() == nullptr) return;
    // The release is derived from the same mapping lookup as the press, so the two match whichever
    // attack the mapping names.
    Queue(ReleaseOf(mapping_ != nullptr ? mapping_->GetInputAttack() : ActionType::ATTACK), EmptyParameter(targetId_));
}

void UserButtonInputLayout::Jump() {
    if (Target() == nullptr) return;
    Queue(ActionType::JUMP, battle::JumpParameter(targetId_));
}

void UserButtonInputLayout::JumpRelease() {
    if (Target() == nullptr) return;
    Queue(ActionType::JUMP_RELEASE, battle::JumpParameter(targetId_));
}

void UserButtonInputLayout::JumpAndAutoRelease() {
    if (Target() == nullptr) return;
    Jump();
    // With kJumpReleaseFrames at 1 the timer starts at 2, so the release is queued on the second
    // update after the press.
    AddReleaseTimer(kJumpReleaseFrames, ActionType::JUMP_RELEASE);
}

void UserButtonInputLayout::Dash(int32_t bufferCount) {
    if (Target() == nullptr) return;
    Queue(mapping_ != nullptr ? mapping_->GetInputDash() : ActionType::DASH,
          battle::DashParameter(targetId_, bufferCount));
}

void UserButtonInputLayout::DashRelease() {
    if (Target() == nullptr) return;
    Queue(ReleaseOf(mapping_ != nullptr ? mapping_->GetInputDash() : ActionType::DASH),
          battle::DashParameter(targetId_));
}

void UserButtonInputLayout::DashAndAutoRelease() {
    if (Target() == nullptr) return;
    Dash(kDashBufferFrames);
    AddReleaseTimer(kDashReleaseFrames, ReleaseOf(mapping_ != nullptr ? mapping_->GetInputDash() : ActionType::DASH));
}

void UserButtonInputLayout::CastSkillSlot(int32_t slot) {
    // The per-run mapping decides which action a slot casts; the fixed table serves only when
    // there is no mapping.
    const ActionType action = mapping_ != nullptr ? mapping_->GetInputSkill(slot) : DefaultSkillAction(slot);
    CastSkillAndAutoRelase(action, ReleaseOf(action));
}

void UserButtonInputLayout::CastSkill(ActionType actionType, ActionType castSkillRelease) {
    CastSkillAndAutoRelase(actionType, castSkillRelease);
}

void UserButtonInputLayout::CastSkillAndAutoRelase(ActionType actionType, ActionType castSkillRelease) {
    if (Target() == nullptr) return;
    Queue(actionType, EmptyParameter(targetId_));
    AddReleaseTimer(kSkillReleaseFrames, castSkillRelease);
    // Dispatched only after the target check, so a touch that was ignored does not announce a
    // skill.
    if (signals_ != nullptr && signals_->ButtonSkillSignal) signals_->ButtonSkillSignal->Dispatch();
}

// A timer of n frames fires on its (n+1)-th update.
void UserButtonInputLayout::AddReleaseTimer(int32_t frames, ActionType release) {
    // Each press adds its own timer and replaces none. For a skill, 2 frames are stored as 3 and
    // count down 2, 1, 0, firing on the third update.
    timerActions.push_back({frames + 1, release});
}

void UserButtonInputLayout::OnUpdateSync(int32_t) {
    std::vector<ActionType> due;
    for (ReleaseTimer& timer : timerActions) {
        if (--timer.updatesLeft == 0) due.push_back(timer.release);
    }
    // Finished timers are erased before any release is queued, so nothing reached through Queue
    // can disturb a loop over this list.
    std::erase_if(timerActions, [](const ReleaseTimer& timer) { return timer.updatesLeft <= 0; });
    for (const ActionType release : due) {
        // A release whose hero is gone is discarded, not kept for a later tick.
        if (Target() == nullptr) continue;
        if (release == ActionType::JUMP_RELEASE) {
            Queue(release, battle::JumpParameter(targetId_));
        } else {
            Queue(release, EmptyParameter(targetId_));
        }
    }
}

void UserButtonInputLayout::OnJoyStickDrag(Vector2 position) {
    const bool hasPrevious = joyStickPrepos.x != 0.0f || joyStickPrepos.y != 0.0f;
    // The first drag is measured from the centre, later ones from the last position that counted.
    // After 0.5 has set the direction to the right, 0.45 changes nothing, but 0.35 gives -0.15 and
    // turns the hero left although the stick is still right of centre.
    const float dx = hasPrevious ? position.x - joyStickPrepos.x : position.x;
    if (dx > changeDirectionThreshold || dx < -changeDirectionThreshold) {
        isRightDirectionHeld = dx > 0.0f;
        isLeftDirectionHeld = dx < 0.0f;
        // Moved on only when the threshold is passed, so a slow slide in small steps still adds up
        // to a turn.
        joyStickPrepos = position;
    }
    // Runs on each drag event once a direction is held, also on those too small to change it. Only
    // the sign is passed on, so the hero's input is the same however far the stick is pushed.
    if (isLeftDirectionHeld != isRightDirectionHeld) Run(Vector2{isRightDirectionHeld ? 1.0f : -1.0f, 0.0f}, true);
}

void UserButtonInputLayout::Run(Vector2 dir, bool changeFace) {
    if (Target() == nullptr) return;
    Queue(ActionType::JOYSTICK_MOVE, battle::JoyStickMoveParameter(targetId_, dir, changeFace));
}

void UserButtonInputLayout::RunInputRelease() {
    if (Target() != nullptr) Queue(ActionType::JOYSTICK_END, battle::JoyStickMoveEndParameter(targetId_));
    // The state is reset even without a target, so the next drag starts from the centre again.
    isLeftDirectionHeld = false;
    isRightDirectionHeld = false;
    joyStickPrepos = {};
}

void UserButtonInputLayout::HideAllButton(bool hide) {
    for (const auto* handle : {&btn_attack, &btn_dash, &btn_jump}) {
        if (SceneObject* object = handle->Get()) object->SetActive(!hide);
    }
    for (const auto& container : skillContainers) {
        if (SceneObject* object = container.Get()) object->SetActive(!hide);
    }
    // The joystick is switched through its own component and its object is not deactivated here.
    if (JoyStick* stick = GetJoyStick()) stick->SetEnableJoystick(!hide);
}

void UserButtonInputLayout::ShowButtonAttack() {
    if (SceneObject* object = btn_attack.Get()) object->SetActive(true);
}

void UserButtonInputLayout::ShowButtonJump() {
    if (SceneObject* object = btn_jump.Get()) object->SetActive(true);
}

void UserButtonInputLayout::ShowButtonDash() {
    if (SceneObject* object = btn_dash.Get()) object->SetActive(true);
}

void UserButtonInputLayout::ShowJoyStick() {
    if (JoyStick* stick = GetJoyStick()) stick->SetEnableJoystick(true);
}

void UserButtonInputLayout::ShowButtonSkill(const std::vector<ButtonSkillType>& types) {
    for (std::size_t i = 0; i < skillContainers.size(); ++i) {
        SceneObject* object = skillContainers[i].Get();
        if (object == nullptr) continue;
        // The container's index doubles as its ButtonSkillType value, so the two orders must stay
        // the same. A holder not listed is hidden, and an empty list hides all six.
        const bool shown = std::find(types.begin(), types.end(), static_cast<ButtonSkillType>(i)) != types.end();
        object->SetActive(shown);
    }
}

void UserButtonInputLayout::StopMoveJoyStick() {
    // Tells the joystick that the thumb has lifted, instead of resetting the direction state here.
    if (JoyStick* stick = GetJoyStick()) stick->OnPress(false);
}

}  // namespace dungeon
