/*
 * Common behaviour of a challenge map button: its lock look, its effect and what a tap does.
 * Awakening gathers the services and makes the effect; CheckUnLock later paints the state, and
 * ClickObject asks IsUnlock again at the tap. The lock type decides whether the requirement text
 * speaks of a level or a map. The helpers at the end give fixed answers when a port is not bound.
 */
#include "app/hub/challengemap/ChallengeMapButton.h"

#include "app/hub/challengemap/ChallengeMapLockTypes.h"
#include "dungeon/ports/ChallengePopupSignals.h"
#include "helpers/FeatureUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Parts.h"
#include "ui/effects/UIFx.h"
#include "ui/ports/FeatureUnlocksPort.h"
#include "ui/widgets/LockLook.h"

namespace ui {

// The order matters: the click handler and Fx both use btnClick from the resolved links, and Fx
// also needs the binder in screens.
void ChallengeMapButton::OnViewAwake() {
    links.Resolve(Owner());
    screens = features::WorldMapScreenServices::Of(*this);
    if (platform::inject::Context* context = RegisteredContext()) {
        const platform::inject::InjectionBinder& binder = context->Injection();
        unlocks = binder.TryGet<FeatureUnlocksPort>();
        liveEvents = binder.TryGet<dungeon::LiveEventAvailability>();
        lockTypes = binder.TryGet<ChallengeMapLockTypes>();
    }
    platform::ui::parts::OnClick(btnClick, [this] { ClickObject(); });
    Fx();
}

void ChallengeMapButton::Fx() {
    platform::engine::SceneObject* area = btnClick.Get();
    if (disableFx || area == nullptr || screens.binder == nullptr) return;
    platform::engine::SceneObject* made = InstantiateUIFx(*screens.binder, EffectIndex(), *area, kFxDepthOffset, true);
    if (made == nullptr) return;
    // A handle is kept instead of the pointer, so CheckUnLock can tell whether the effect still
    // exists.
    fx = made->Handle();
    // Only the depth is replaced; x and y stay as the effect was placed.
    platform::engine::Vector3 at = made->GetTransform().LocalPosition();
    at.z = kFxZ;
    made->GetTransform().SetLocalPosition(at);
}

// The look takes the short requirement text, while the tooltip of a locked tap takes the long one.
// The effect shows only on an unlocked button.
void ChallengeMapButton::CheckUnLock() {
    const bool unlocked = IsUnlock();
    ShowLockLook(wg_active, wg_lock, unlocked, colorUnlock, colorLock, GetUnlockRequirementDesc(true));
    if (fx.Get() != nullptr) platform::ui::parts::SetShown(fx, unlocked);
}

void ChallengeMapButton::ClickObject() {
    if (IsUnlock())
        ShowPopup();
    else
        screens.TooltipText(GetUnlockRequirementDesc(false));
}

std::string ChallengeMapButton::GetUnlockRequirementDesc(bool shorted) {
    // Any lock type but the level's names a map node.
    const bool mapLock = GetLockType() != LockType::Level;
    // Only the requirement that applies is passed on. With lock type Level and a required level of
    // 20, the call gets false, 20 and an empty map name; with any other type it gets true, 0 and
    // the map's name.
    return UnlockRequirementText(mapLock, shorted, mapLock ? 0 : LevelRequireUnlock(),
                                 mapLock ? MapRequireUnlock() : std::string());
}

bool ChallengeMapButton::IsFeatureUnlocked(helpers::FeatureName feature) const {
    return unlocks && unlocks->IsUnlockFeature(feature);
}

int32_t ChallengeMapButton::FeatureLevel(helpers::FeatureName feature) const {
    // Without the port the level is the one FeatureUtils keeps for locked features, in line with
    // IsFeatureUnlocked answering false.
    return unlocks ? unlocks->GetLevelUnlock(feature) : helpers::FeatureUtils::kLevelWhenLocked;
}

std::string ChallengeMapButton::FeatureMapName(helpers::FeatureName feature) const {
    return unlocks ? unlocks->GetMapUnlockName(feature) : std::string();
}

ChallengeMapButton::LockType ChallengeMapButton::RemoteLockType(Mode mode) const {
    // Map is the fallback, so without lockTypes the requirement names a map node.
    return lockTypes ? lockTypes->GetChallengeMapLockType(mode) : LockType::Map;
}

}  // namespace ui
