/*
 * Runs the timed reveal of a newly dropped memory shard. The command fetches the popup and calls
 * Show, which stores the shard and finish action and sets the clock and step flags back to the
 * start. Update advances the clock and fires each step once when its delay has passed: background,
 * mirror, light on the new shard, info panel. A tap after the closing delay hides the popup and
 * runs the finish action. OnDisable hides the revealed parts again, so that the same object can be
 * shown for another shard.
 */
#include "features/companions/memoryshards/CollectNewShardPopup.h"

#include <algorithm>
#include <string>

#include "av/localization/LocalizationText.h"
#include "av/sound/SoundManager.h"
#include "config/economy/collection/MemoryShardConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/companions/memoryshards/MirrorEffectView.h"
#include "features/companions/memoryshards/MirrorHolder.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Widget.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "ui/dialogs/ShellPopups.h"
#include "ui/effects/UIFx.h"
#include "ui/items/CurrentHero.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace parts = platform::ui::parts;
using platform::engine::ObjectHandle;
using platform::engine::SceneObject;

namespace {

platform::tween::Tweener* NewShardTweenOf(const ObjectHandle& handle) { return parts::ComponentOf<platform::tween::Tweener>(handle); }

}  // namespace

MirrorEffectView* CollectNewShardPopup::EffectView() const { return parts::ComponentOf<MirrorEffectView>(effectView); }

// The flash and background effects are made once here and reused by each showing. The tap is wired
// before the binder test, so the popup can be closed even when no effects could be made.
void CollectNewShardPopup::OnViewAwake() {
    links.Resolve(Owner());
    parts::OnClick(btn_mask, [this] { OnTap(); });
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    if (binder == nullptr) return;
    if (SceneObject* flash = flashFxContainer.Get())
        ui::InstantiateUIFx(*binder, static_cast<int>(skills::EffectPathIndex::MemoryShardFlashFx), *flash, 1, true);
    if (SceneObject* background = container3d.Get())
        if (SceneObject* made =
                ui::InstantiateUIFx(*binder, static_cast<int>(skills::EffectPathIndex::MemoryShardBg), *background, 0, true))
            made->GetTransform().SetLocalPosition({0.0f, 0.0f, 7.0f});
}

void CollectNewShardPopup::Show(std::shared_ptr<const config::MemoryShardInfo> shard, std::function<void()> finish) {
    Owner().SetActive(true);
    time = 0.0f;
    // The flags go back together with the clock. A flag left true would make Update skip that step
    // for the new shard.
    shown3d = built = lit = infoShown = false;
    shardInfo = std::move(shard);
    onFinish = std::move(finish);
    // The mirror of a shard shown before goes now; this shard's comes at its time.
    effectView = ShowMirrorIn(nullptr, wg_shard, 0);
    parts::SetShown(flashFxContainer, true);
    PlayFirstParticles(flashFxContainer.Get());
    if (const platform::inject::InjectionBinder* binder = RegisteredBinder())
        if (const auto sounds = binder->TryGet<av::SoundManager>())
            sounds->PlaySfx(av::UISfx::MEMORYSHARD_PICTURE_APPEAR_IN_COMBAT);
    // The tween is only rewound here and waits for ShowInfo to play it. Its duration is taken from
    // the field at each showing, so a changed value counts from the next one.
    if (auto* info = NewShardTweenOf(tweenInfoContainer)) {
        info->ResetToBeginning();
        info->duration = TWEEN_INFO_CONTAINER_DURATION;
    }
}

void CollectNewShardPopup::Hide() {
    if (HasOwner()) Owner().SetActive(false);
}

void CollectNewShardPopup::OnTap() {
    // The clock starts at zero in Show, so with the default of 0.3 a tap at 0.2 s is ignored and
    // one at 0.3 s closes the popup.
    if (time < DELAY_CAN_CLOSE) return;
    Hide();
    if (onFinish) {
        // The action is moved out and the member cleared before the call. The action may show this
        // popup again and store a new one, which clearing afterwards would wipe out.
        auto finish = std::move(onFinish);
        onFinish = nullptr;
        finish();
    }
}

// Steps compare the total time, not the frame, so a slow frame loses none of them. With the
// default delays, a first frame of 2 s runs all four in order: background, mirror, light, info.
void CollectNewShardPopup::Update(float deltaTime) {
    time += deltaTime;
    if (!shown3d && time >= DELAY_ENABLE_CAMERA3d) {
        shown3d = true;
        parts::SetShown(container3d, true);
    }
    if (!built && time >= DELAY_INSTANTIATE_FX) {
        built = true;
        BuildMirror();
    }
    // Measured from the showing; never before the mirror is built.
    if (built && !lit && time >= std::max(DELAY_PLAY_FX_NEW_SHARD, DELAY_INSTANTIATE_FX)) {
        lit = true;
        LightNewShard();
    }
    if (!infoShown && time >= DELAY_ENABLE_INFO_CONTAINER) {
        infoShown = true;
        ShowInfo();
    }
}

// Prepares the mirror unlit: its pictures and full effect are switched off and each picture's
// alpha is set to 0. LightNewShard relies on the effect view stored here and lights nothing
// without it.
void CollectNewShardPopup::BuildMirror() {
    if (!shardInfo) return;
    effectView = ShowMirrorIn(RegisteredBinder(), wg_shard, shardInfo->mirror);
    if (MirrorEffectView* view = EffectView()) {
        view->SetPicturesShown(false);
        view->SetFullEffectShown(false);
        for (const ObjectHandle& picture : view->shard)
            if (auto* widget = parts::ComponentOf<platform::ui::Widget>(picture)) widget->alpha = 0.0f;
    }
    parts::SetText(lb_name, av::LocalizationText::GetString("MEMORYSHARD_SHARD_NAME", true));
    const userdata::MainCharacterData* hero = CurrentHero();
    // The group id becomes part of the text key: a hero of group 3 reads MEMORYSHARD_SHARD_3_DESC.
    // Without a hero the key is built with 0.
    const std::string group = std::to_string(hero != nullptr ? hero->groupId : 0);
    parts::SetText(lb_desc, av::LocalizationText::GetString("MEMORYSHARD_SHARD_" + group + "_DESC", true));
    if (auto* shardTween = NewShardTweenOf(tweenShard)) {
        shardTween->ResetToBeginning();
        // The delay is set before the tween starts. It is 0 unless the template gives its own
        // FX_SHARD_DURATION.
        shardTween->delay = FX_SHARD_DURATION;
        shardTween->PlayForward();
    }
}

// The content is shown before the lookups, so it appears even if the mirror, the table or the
// shard is absent.
void CollectNewShardPopup::LightNewShard() {
    parts::SetShown(wgContent, true);
    MirrorEffectView* view = EffectView();
    const auto table = [this]() -> std::shared_ptr<const config::MemoryShardConfig> {
        const platform::inject::InjectionBinder* binder = RegisteredBinder();
        const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
        return configs ? configs->GetConfig<config::MemoryShardConfig>() : nullptr;
    }();
    if (view == nullptr || !table || !shardInfo) return;
    const auto shards = table->GetListShardInfos(shardInfo->mirror);
    // Effects and shard rows are paired by position, and the shorter list ends the loop. If the
    // new shard is the third row, fxShard[2] is shown and played and the effects of the other rows
    // are hidden.
    for (std::size_t i = 0; i < shards.size() && i < view->fxShard.size(); ++i) {
        const bool isNew = shards[i]->shard == shardInfo->shard;
        parts::SetShown(view->fxShard[i], isNew);
        if (isNew) PlayFirstParticles(view->fxShard[i].Get());
    }
}

void CollectNewShardPopup::ShowInfo() {
    if (SceneObject* info = tweenInfoContainer.Get()) info->SetActive(true);
    if (auto* info = NewShardTweenOf(tweenInfoContainer)) info->PlayForward();
}

// Hides what Show and the timed steps turn on. Otherwise the next showing would begin with the
// background, content and info panel already visible instead of revealing them in turn.
void CollectNewShardPopup::OnDisable() {
    parts::SetShown(tweenInfoContainer, false);
    parts::SetShown(flashFxContainer, false);
    parts::SetShown(container3d, false);
    parts::SetShown(wgContent, false);
}

ShowCollectNewShardPopupCmd::ShowCollectNewShardPopupCmd(const platform::inject::InjectionBinder& binder)
    : BaseShowPopupCmd(ui::ShellPopupServices(binder)) {}

void ShowCollectNewShardPopupCmd::Execute(bool isPreload, std::function<void(SceneObject&)> callBack,
                                          std::shared_ptr<const config::MemoryShardInfo> ShardInfo,
                                          std::function<void()> onFinish) {
    CollectNewShardPopup& popup = GetInstance<CollectNewShardPopup>();
    // The callback gets the object before Show runs, on a preload as well as on a real showing. A
    // preload ends there and leaves the shard and finish action unused.
    if (callBack) callBack(popup.Owner());
    if (!isPreload) popup.Show(std::move(ShardInfo), std::move(onFinish));
}

void RegisterCollectNewShardPopupComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("CollectNewShardPopup", [](SceneObject& o, const platform::engine::ComponentFields& f) {
        auto& popup = o.AddComponent<CollectNewShardPopup>();
        // The only timing a template can set here; the field's present value serves as the default
        // when the template gives none.
        popup.FX_SHARD_DURATION = f.Float("FX_SHARD_DURATION", popup.FX_SHARD_DURATION);
        dungeon::LinkAll(popup.links, f,
                         {{"wg_shard", &popup.wg_shard},
                          {"btn_mask", &popup.btn_mask},
                          {"wgContent", &popup.wgContent},
                          {"lb_name", &popup.lb_name},
                          {"lb_desc", &popup.lb_desc},
                          {"container3d", &popup.container3d},
                          {"tweenInfoContainer", &popup.tweenInfoContainer},
                          {"tweenShard", &popup.tweenShard},
                          {"flashFxContainer", &popup.flashFxContainer}});
    });
}

}  // namespace features
