/*
 * Runs one showing of a mirror's story, from opening to the return of the earlier music. Show
 * resets the clock, rebuilds the picture, fills in the text and starts two tweens, one fading the
 * story in and one scrolling it. Update then advances the clock, which both OnBack and EnableBack
 * compare with delayCanClose, and checks how far the text has risen. Disabling the popup replays
 * the music that Show had cached.
 */
#include "features/companions/memoryshards/ViewMemoryShardStoryPopup.h"

#include "av/localization/LocalizationText.h"
#include "av/sound/MusicScene.h"
#include "av/sound/SoundManager.h"
#include "config/economy/collection/MemoryShardConfig.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/companions/memoryshards/MirrorEffectView.h"
#include "features/companions/memoryshards/MirrorHolder.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PanelDepth.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Widget.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "ui/effects/UIFx.h"
#include "ui/items/CurrentHero.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace parts = platform::ui::parts;
using platform::engine::ObjectHandle;
using platform::engine::SceneObject;

MirrorEffectView* ViewMemoryShardStoryPopup::EffectView() const { return parts::ComponentOf<MirrorEffectView>(effectView); }

void ViewMemoryShardStoryPopup::OnPopupAwake() {
    // The handles used below and in Show come from these links, so they are resolved before
    // anything reads them.
    links.Resolve(Owner());
    if (const platform::inject::InjectionBinder* binder = RegisteredBinder(); binder != nullptr && wg_bgFx.Get() != nullptr)
        if (SceneObject* made = ui::InstantiateUIFx(*binder, static_cast<int>(skills::EffectPathIndex::MemoryShardBg),
                                                    *wg_bgFx.Get(), 0, true))
            made->GetTransform().SetLocalPosition({0.0f, 0.0f, 7.0f});
    // The click goes through OnBack and not straight to Hide, so the button obeys the closing
    // delay.
    parts::OnClick(btn_back, [this] { OnBack(); });
    if (auto* fade = parts::ComponentOf<platform::tween::TweenAlpha>(tweenWidget)) {
        fade->delay = delayShowWidgetStory;
        fade->duration = durationShowWidgetStory;
    }
}

// A click that comes too early is dropped, not remembered: with a delay of 2.0, one at 1.9 seconds
// does nothing and one at 2.0 hides the popup.
void ViewMemoryShardStoryPopup::OnBack() {
    if (time >= delayCanClose) Hide();
}

void ViewMemoryShardStoryPopup::Show(std::shared_ptr<const config::MirrorInfo> info) {
    Owner().SetActive(true);
    mirrorInfo = std::move(info);
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto sounds = binder ? binder->TryGet<av::SoundManager>() : nullptr;
    if (sounds) {
        // Caching must come before the mirror's music starts, because OnPopupDisable replays what
        // was cached here.
        sounds->CacheBgmAndAmbience();
        sounds->playMusic(av::MusicScene::MENU_MEMORYSHARD, 0.0f);
    }
    // Every showing starts its own wait, so a popup shown again cannot be closed on the time of
    // the last one.
    time = 0.0f;
    // Without mirror info the binder is passed as null: the previous picture is still removed, the
    // handle comes back empty, and the steps on view below are skipped.
    effectView = ShowMirrorIn(mirrorInfo ? binder : nullptr, wg_shard, mirrorInfo ? mirrorInfo->mirror : 0);
    MirrorEffectView* view = EffectView();
    if (view != nullptr) {
        view->SetPicturesShown(false);
        view->SetShardEffectsShown(false);
    }
    PlayFirstParticles(wg_bgFx.Get());
    const userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
    const std::string key = mirrorInfo && hero ? mirrorInfo->GetStoryLocalize(hero->groupId, hero->subId) : std::string();
    parts::SetText(lb_text, av::LocalizationText::GetString(key, true));
    if (auto* scroll = parts::ComponentOf<platform::tween::TweenPosition>(tweenPosition)) {
        const auto* label = parts::ComponentOf<platform::ui::Widget>(lb_text);
        // The height is read after the text is set, so it belongs to this story. A label 600 high
        // scrolls from 0 to 610; without a label the distance is just 10.
        const float height = label != nullptr ? label->NativeSize().y : 0.0f;
        scroll->from = {0.0f, 0.0f, 0.0f};
        scroll->to = {0.0f, height + 10.0f, 0.0f};
        scroll->ResetToBeginning();
        scroll->delay = delayReadStory;
        scroll->duration = readStoryDuration;
        // WatchScroll switches this tween off when a story reaches its end, so a later showing has
        // to enable it again.
        scroll->SetEnabled(true);
        scroll->PlayForward();
        enableCheckTextPosition = true;
    }
    // The story is made transparent at once, since the fade waits for its delay before it changes
    // the alpha.
    if (auto* story = parts::ComponentOf<platform::ui::Widget>(tweenWidget)) story->alpha = 0.0f;
    if (auto* fade = parts::ComponentOf<platform::tween::TweenAlpha>(tweenWidget)) {
        fade->ResetToBeginning();
        fade->PlayForward();
    }
    if (view != nullptr) {
        view->SetFullEffectShown(true);
        PlayFirstParticles(view->fxShardFull.Get());
    }
    if (sounds) sounds->PlaySfx(av::UISfx::MEMORYSHARD_PICUTRE_APPEAR_OUT_COMBAT);
    if (auto* own = parts::ComponentOf<platform::ui::Panel>(panel)) platform::ui::ShowPanelWithNextDepth(*own);
}

void ViewMemoryShardStoryPopup::Update(float deltaTime) {
    BasePopup::Update(deltaTime);
    time += deltaTime;
    WatchScroll();
}

// Compares the text's first corner with the clip's y in world space. With the clip at -1.0, a
// corner at -3.0 lets the scroll go on, and one at -1.0 stops it. While the label or the clip is
// missing the flag stays set, so the next update tries again.
void ViewMemoryShardStoryPopup::WatchScroll() {
    if (!enableCheckTextPosition) return;
    const auto* label = parts::ComponentOf<platform::ui::Widget>(lb_text);
    const auto* clip = parts::ComponentOf<platform::ui::Panel>(ScrollView);
    if (label == nullptr || clip == nullptr) return;
    // The text stops as soon as its end is in view.
    if (label->WorldCorners()[0].y >= clip->WorldClipRect().y) {
        // Disabling the tween freezes the text where it stands, short of its target; clearing the
        // flag then ends the check until the next Show.
        if (auto* scroll = parts::ComponentOf<platform::tween::TweenPosition>(tweenPosition)) scroll->SetEnabled(false);
        enableCheckTextPosition = false;
    }
}

void ViewMemoryShardStoryPopup::OnPopupDisable() {
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    if (const auto sounds = binder ? binder->TryGet<av::SoundManager>() : nullptr) sounds->ReplayBgmAndAmbience();
}

void RegisterViewMemoryShardStoryComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("ViewMemoryShardStoryPopup", [](SceneObject& o, const platform::engine::ComponentFields& f) {
        auto& popup = o.AddComponent<ViewMemoryShardStoryPopup>();
        // Two timings can be set by the template, with the value in the class as fallback. The
        // other three are not read here and keep their defaults.
        popup.delayCanClose = f.Float("delayCanClose", popup.delayCanClose);
        popup.readStoryDuration = f.Float("readStoryDuration", popup.readStoryDuration);
        dungeon::LinkAll(popup.links, f,
                         {{"wg_shard", &popup.wg_shard},
                          {"btn_back", &popup.btn_back},
                          {"lb_text", &popup.lb_text},
                          {"tweenPosition", &popup.tweenPosition},
                          {"tweenWidget", &popup.tweenWidget},
                          {"wg_bgFx", &popup.wg_bgFx},
                          {"ScrollView", &popup.ScrollView},
                          {"panel", &popup.panel}});
    });
}

}  // namespace features
