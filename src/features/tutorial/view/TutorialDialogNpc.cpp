/*
 * Places, turns, tints and moves one speaking character's model in a dialog. The controller keeps
 * the position, the facing and whether the character is the main speaker apart from the model, so
 * they can be set before LoadNpc has made one and are applied when it does. Positions are shares
 * of the stage area's width, worked out in world space. Clear destroys the model, and the
 * destructor calls it too.
 */
#include <utility>

#include "features/tutorial/view/TutorialDialogView.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Widget.h"

namespace features {

namespace {

// A character's model: the hero model of (group, id), its scale and the
// height it stands at above the pivot.
struct NpcModel {
    int32_t group = 0;
    int32_t id = 0;
    float scale = 1.0f;
    float yOffset = 0.0f;
    float z = 0.0f;
};

// Fills model and returns true only for characters listed here; for others it leaves model
// untouched, and LoadNpc then creates nothing. A new character needs a case.
bool NpcModelOf(TutorialNpc npc, NpcModel& model) {
    switch (npc) {
        case TutorialNpc::Daz: model = {999999999, 1, 0.4f, -46.0f, 0.0f}; return true;
        // Shares the next case: both forms of this character look the same.
        case TutorialNpc::Mina_Unk:
        case TutorialNpc::Mina: model = {999999999, 6, 0.4f, 0.0f, 0.0f}; return true;
        case TutorialNpc::Qirathna: model = {1001, 1, 0.3f, 0.0f, 0.0f}; return true;
        case TutorialNpc::Dorav: model = {999999999, 3, 0.33f, 0.0f, 0.0f}; return true;
        case TutorialNpc::Ruzoz: model = {999999999, 2, 0.4f, 0.0f, 0.0f}; return true;
        case TutorialNpc::Hellmag: model = {9100, 2, 1.1f, -20.0f, 3.0f}; return true;
        default: return false;
    }
}

constexpr platform::engine::Vector3 kFacingLeft{0.0f, 180.0f, 0.0f};

}  // namespace

using Controller = TutorialDialogView::ShowNpcController;

Controller::ShowNpcController(platform::engine::SceneObject* area, platform::engine::SceneObject* pivot,
                              NpcRequest request)
    : area(area != nullptr ? area->Handle() : platform::engine::ObjectHandle()),
      pivot(pivot != nullptr ? pivot->Handle() : platform::engine::ObjectHandle()),
      npcRequest(request) {
    NpcModel look;
    const float height = NpcModelOf(npcRequest.npc, look) ? look.yOffset : 0.0f;
    // The constructor's parameter hides the member of the same name, hence this->. Only the height
    // of this position lasts: z is replaced by the model's own, and x by the placement below.
    if (platform::engine::SceneObject* under = this->pivot.Get())
        where = under->GetTransform().Position() + platform::engine::Vector3{0.0f, height, 0.0f};
    where.z = look.z;
    // No model exists yet, so this only records where the character stands, and a Move inside it
    // finishes at once.
    InitPosition();
    // Comes after InitPosition, because a Move there sets the facing from its direction and this
    // choice has to win.
    UpdateFaceStart();
}

Controller::~ShowNpcController() { Clear(); }

void Controller::LoadNpc(platform::engine::AssetStore* assets) {
    NpcModel look;
    platform::engine::SceneObject* under = pivot.Get();
    // Without a store, a pivot or a listed model the controller goes on without one; the other
    // methods cope with an empty handle.
    if (assets == nullptr || under == nullptr || !NpcModelOf(npcRequest.npc, look)) return;
    const std::string path = helpers::Utils::GetCharacterTemplatePath(look.group, look.id);
    // A character without a model template stays without a model.
    auto made = platform::engine::InstantiateTemplate(*assets, under->OwnerScene(), path, under);
    if (!made.Ok()) return;
    platform::engine::SceneObject& object = *made.Value();
    // The new object takes the layer of its pivot.
    object.SetLayer(under->Layer(), true);
    object.GetTransform().SetLocalScale({look.scale, look.scale, look.scale});
    model = object.Handle();
    // Applies what was recorded before the model existed: position, facing and tint.
    Place(where);
    UpdateNpcFace(facing);
    UpdateAlpha(isMain);
}

platform::engine::Vector3 Controller::GetPosition(Position p) const {
    float left = 0.0f;
    float width = 0.0f;
    if (platform::engine::SceneObject* stageArea = area.Get())
        if (const auto* widget = stageArea->GetComponent<platform::ui::Widget>()) {
            const platform::engine::Rect rect = widget->WorldRect();
            left = rect.x;
            width = rect.width;
        }
    // The enum's value is a percentage of the area's width. With the left edge at -2 and a width
    // of 4, a value of 25 gives -2 + 4 * 25 / 100 = -1. Without an area widget x is 0.
    return {left + width * static_cast<float>(static_cast<int32_t>(p)) / 100.0f, where.y, where.z};
}

void Controller::InitPosition() {
    // With no place to come from, the character stands at its start position right away.
    if (npcRequest.initPosition == Position::None) {
        Place(GetPosition(npcRequest.startPosition));
        return;
    }
    Place(GetPosition(npcRequest.initPosition));
    Move(where, GetPosition(npcRequest.startPosition), {});
}

void Controller::UpdateFaceStart() {
    float middle = 0.0f;
    if (platform::engine::SceneObject* stageArea = area.Get())
        if (const auto* widget = stageArea->GetComponent<platform::ui::Widget>()) {
            const platform::engine::Rect rect = widget->WorldRect();
            middle = rect.x + rect.width / 2.0f;
        }
    // The place the first move ends at decides: right of the middle faces left.
    const float x = GetPosition(npcRequest.startPosition).x;
    // With an area from -2 to 2 the middle is 0: a character at 1 faces left, one at -1 or exactly
    // at 0 faces right.
    UpdateNpcFace(x > middle ? NpcFace::Left : NpcFace::Right);
}

void Controller::UpdateNpcFace(NpcFace face) {
    // None means keep the present facing.
    if (face == NpcFace::None) return;
    facing = face;
    if (platform::engine::SceneObject* shown = model.Get())
        shown->GetTransform().SetLocalEulerAngles(face == NpcFace::Left ? kFacingLeft : platform::engine::Vector3{});
}

void Controller::UpdateNpcRequest(const NpcRequest& request) {
    npcRequest.startPosition = request.startPosition;
    npcRequest.endPosition = request.endPosition;
    npcRequest.startFace = request.startFace;
    npcRequest.faceAfterFinishMoveWhenStart = request.faceAfterFinishMoveWhenStart;
    // The character is already on stage, so a later line must not send it back to where it first
    // came in.
    npcRequest.initPosition = Position::None;
}

void Controller::Active() {
    // The dialog view raises this flag after each line is set up, so from the character's second
    // line on the check lets it move.
    if (!enableMoveWhenStart) return;
    // Lasts only when there is no start position; otherwise Move turns the character towards its
    // target.
    UpdateNpcFace(npcRequest.startFace);
    if (npcRequest.startPosition == Position::None) return;
    // Copied because a later request may overwrite the field before the move ends.
    const NpcFace after = npcRequest.faceAfterFinishMoveWhenStart;
    Move(where, GetPosition(npcRequest.startPosition), [this, after] { UpdateNpcFace(after); });
}

void Controller::UpdateAlpha(bool main) {
    isMain = main;
    platform::engine::SceneObject* shown = model.Get();
    if (shown == nullptr) return;
    // Scales 0 to 255 down to 0 to 1, so 255 leaves the colours as they are. Alpha stays 1: the
    // character gets darker, not transparent.
    const float tint = static_cast<float>(Tint()) / 255.0f;
    for (platform::ui::Widget* widget : shown->GetComponents<platform::ui::Widget>())
        widget->color = {tint, tint, tint, 1.0f};
}

void Controller::CompleteDialog() {
    if (npcRequest.endPosition == Position::None) return;
    Move(where, GetPosition(npcRequest.endPosition), {});
}

void Controller::Move(platform::engine::Vector3 startPos, platform::engine::Vector3 targetPos,
                      std::function<void()> onfinish) {
    // A move without a change in x counts as leftward.
    UpdateNpcFace(startPos.x < targetPos.x ? NpcFace::Right : NpcFace::Left);
    Place(startPos);
    where = targetPos;
    // From here where holds the target, even while the model is still travelling, so the next move
    // starts from that target.
    platform::engine::SceneObject* shown = model.Get();
    if (shown == nullptr) {
        // With nothing to animate the move counts as finished, so the callback still runs.
        if (onfinish) onfinish();
        return;
    }
    auto* tween = shown->GetComponent<platform::tween::TweenPosition>();
    if (tween == nullptr) tween = &shown->AddComponent<platform::tween::TweenPosition>();
    // The positions come from world rectangles and transforms, not from the parent's space.
    tween->worldSpace = true;
    tween->from = startPos;
    tween->to = targetPos;
    tween->duration = TWEEN_POSITION_DURATION;
    // The tween is reused between moves; a callback left from the last one would run again.
    tween->ClearOnFinished();
    if (onfinish) tween->AddOnFinished(std::move(onfinish));
    tween->ResetToBeginning();
    tween->PlayForward();
}

void Controller::Place(platform::engine::Vector3 position) {
    where = position;
    if (platform::engine::SceneObject* shown = model.Get()) shown->GetTransform().SetPosition(position);
}

void Controller::Clear() {
    if (platform::engine::SceneObject* shown = model.Get()) platform::engine::SceneObject::Destroy(*shown);
    // The emptied handle makes a second Clear do nothing, as when OnDisable clears and the
    // destructor follows.
    model = {};
}

}  // namespace features
