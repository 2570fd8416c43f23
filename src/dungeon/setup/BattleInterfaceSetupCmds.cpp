/*
 * Puts the battle's screen together in steps that share the blackboard and the scene's binder. The
 * HUD configuration is made and stored on the board, where the interface step finds it when it
 * measures fonts. The interface view is kept in the binder with a handle to its object, so that it
 * is made once and found again by later steps. The boost item step relies on that binding when a
 * potion button has to be added, so the view has to exist by then.
 */
#include "dungeon/setup/BattleInterfaceSetupCmds.h"

#include <fmt/format.h>

#include <array>
#include <memory>

#include "av/sound/SoundManager.h"
#include "battle/view/HUDConfig.h"
#include "config/constants/GameConfigConstant.h"
#include "config/registry/ConfigManager.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/commands/StartBossWarningEffectCmd.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "dungeon/setup/PopupCameraObject.h"
#include "dungeon/ui/death/DungeonLosePopup.h"
#include "dungeon/ui/death/DungeonPickupPopup.h"
#include "dungeon/ui/death/DungeonResurrectionPopup.h"
#include "dungeon/ui/navigation/MonsterNavigatorView.h"
#include "dungeon/ui/popup/ShowBlackMaskPopup.h"
#include "dungeon/ui/screen/BossNamePopup.h"
#include "dungeon/ui/screen/DungeonInterfaceView.h"
#include "dungeon/ui/win/RewardCell.h"
#include "dungeon/ui/HUDConfigInScene.h"
#include "dungeon/ui/HpPotionView.h"
#include "helpers/PopupCamera.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/render/FontMetrics.h"
#include "platform/tween/PlayTween.h"
#include "platform/ui/UiComponents.h"

namespace dungeon {

namespace {

using userdata::BoostItemType;

DungeonDataManager& RunRecord(const BattleInterfaceServices& services) {
    return Required(Required(services.board, "DungeonService")
                        .GetEntry<DungeonDataManager*>(DungeonService::Keys::DUNGEON_DATA_MANAGER),
                    "DungeonDataManager");
}

// A missing config and a config without its numbers both throw "GameConfig is null". Callers read
// a single value from the reference at once and do not keep it.
const config::GameConfig& GameNumbers(GameStaticData& playState) {
    const auto configManager = playState.GetConfigManager();
    const auto constants = Required(configManager.get(), "ConfigManager").GetConfig<config::GameConfigConstant>();
    if (!constants || !constants->config) ThrowServiceIsNull("GameConfig");
    return *constants->config;
}

// The templates the battle screen makes on their first need in play.
constexpr std::array<std::string_view, 8> kTemplatesMadeInPlay{
    BossNamePopup::kTemplatePath,
    DungeonPickupPopup::kTemplatePath,
    DungeonResurrectionPopup::kTemplatePath,
    DungeonLosePopup::kTemplatePath,
    MonsterNavigatorView::kTemplatePath,
    helpers::GetPopupCameraSetup(helpers::PopupCamera::UI_2).templatePath,
    helpers::GetPopupCameraSetup(helpers::PopupCamera::UI_3).templatePath,
    kBlackMaskPopupTemplatePath,
};

// Measures what the HUD's floating texts show in each style (its labels are
// set in the plain face at the style's size): numbers, names and the
// style's word.
void PrepareHudStyleFonts(const battle::HUDConfig& styles, const platform::render::FontMetrics& fonts) {
    for (const battle::HUDTextInfo& style : styles.Sets()) {
        // A style of size 0 is passed over, while one of size 1 is measured.
        if (style.size < 1) continue;
        platform::render::TextStyle face;
        face.fontSize = style.size;
        platform::ui::PrepareFontsFor(face, fonts);
        // The style's own word is measured separately, because the call above is given only the
        // face and not this text.
        if (!style.text.empty()) fonts.Measure(style.text, face);
    }
}

void PrepareHudTemplateFonts(const HUDConfigInScene& hud, const platform::render::FontMetrics& fonts) {
    // Walks the addresses of the templates, so no handle is copied; an empty one is skipped. A
    // template added to the HUD configuration has to be added here as well to have its fonts
    // prepared.
    for (const HUDConfigInScene::Template* part : {&hud.hudParent, &hud.damageText, &hud.effectText, &hud.smallHpBar,
                                                   &hud.midHpBar, &hud.equipmentNotice, &hud.characterName}) {
        if (*part) platform::ui::PrepareLabelFonts(**part, fonts);
    }
}

}  // namespace

BattleInterfaceServices BattleInterfaceServices::Of(const platform::inject::InjectionBinder& binder) {
    const auto scene = BattleSceneServices::Of(binder);
    // The values are matched to the struct's fields by position, so a field added or moved in the
    // header must be added or moved here too. Fonts and sounds are asked for with TryGet because
    // the steps test them for null before use; the board is read right here and has to exist
    // already.
    return BattleInterfaceServices{
        scene.board,
        scene.battleField,
        scene.battleModeLogic,
        binder.Get<platform::engine::Scene>().get(),
        binder.Get<core::ResourcesLoader>().get(),
        binder.Get<GameStaticData>().get(),
        scene.board->GetEntry<platform::inject::InjectionBinder*>(DungeonService::INJECTION_BINDER),
        scene.sceneLoader,
        binder.TryGet<platform::render::FontMetrics>().get(),
        binder.TryGet<av::SoundManager>().get()};
}

void InitHUDPrefabConfigCmd::Run() {
    BattleField& field = Required(services.battleField, "BattleField");
    platform::engine::SceneObject& camera = PopupCameraObject(
        Required(services.scene, "Scene"), Required(services.resources, "ResourcesLoader"), helpers::PopupCamera::UI_1);
    field.hudConfig = std::make_unique<HUDConfigInScene>();
    field.hudConfig->Init(camera, Required(services.resources, "ResourcesLoader").Assets());
    // Stored only after Init has returned, so a configuration whose Init threw is never found
    // under this key. The board holds a plain pointer, and the field remains the owner.
    Required(services.board, "DungeonService")
        .SetEntry<HUDConfigInScene*>(DungeonService::Keys::HUD_CONFIG_INSCENE, field.hudConfig.get());
}

void InitBattleInterfaceCmd::Run() {
    // Has to come first: the search under the UI_1 camera further down measures the labels of the
    // screen that this call makes.
    Required(services.battleModeLogic, "IBattleModeLogic").GetDungeonInterfaceLogic().Instantiate();
    // The store keeps what it read; a template the content lacks stays
    // missing, and is reported where play asks for it, as before.
    for (const std::string_view path : kTemplatesMadeInPlay) {
        // Without resources the loop ends at its first path, and the font and sound preparation
        // below still runs.
        if (!services.resources) break;
        const auto made = services.resources->Load<platform::engine::SceneTemplate>(path);
        // A template that could not be loaded is skipped here rather than stopping the set-up.
        if (made && services.fonts) platform::ui::PrepareLabelFonts(*made, *services.fonts);
    }
    if (services.fonts && services.board) {
        // Either entry may be absent from the board; its fonts are then simply not prepared in
        // advance.
        if (const auto* styles = services.board->GetEntry<const battle::HUDConfig*>(DungeonService::Keys::HUD_STYLE))
            PrepareHudStyleFonts(*styles, *services.fonts);
        if (const auto* hud = services.board->GetEntry<HUDConfigInScene*>(DungeonService::Keys::HUD_CONFIG_INSCENE))
            PrepareHudTemplateFonts(*hud, *services.fonts);
    }
    // The screen the interface made: its hidden parts (the boss's bar) and
    // the texts play changes (health percentages) are first laid out in play.
    if (services.fonts && services.scene) {
        // Takes the camera only if the lookup finds one; a null result leaves these labels
        // unmeasured.
        if (const auto* screen = FoundPopupCameraObject(*services.scene, helpers::PopupCamera::UI_1))
            platform::ui::PrepareLabelFontsUnder(*screen, *services.fonts);
    }
    if (services.sounds) services.sounds->Prepare(StartBossWarningEffectCmd::kWarningSound);
    // What the pickup banner shows of the pieces the battle drops, and the
    // list its first play takes.
    reward_cell::KeepEquipmentTexts();
    platform::tween::PlayTween::KeepRoomForPlays();
}

// Returns the bound view while its object is alive, and otherwise builds a new one under the UI_1
// camera and binds it. The services needed for building are checked only on that second path, so a
// call that finds a live view needs nothing but the binder.
DungeonInterfaceView& InitDungeonInterfaceCmd::GetInstance(const BattleInterfaceServices& services) {
    platform::inject::InjectionBinder& binder = Required(services.sceneBinder, "InjectionBinder");
    // Two tests, because a binding can outlast its object: Get() then gives null and control falls
    // through to the rebuilding below.
    if (const auto bound = binder.TryGet<DungeonInterfaceViewBinding>(kInjectName))
        if (DungeonInterfaceView* view = bound->Get()) return *view;
    platform::engine::Scene& scene = Required(services.scene, "Scene");
    core::ResourcesLoader& resources = Required(services.resources, "ResourcesLoader");
    platform::engine::SceneObject& camera = PopupCameraObject(scene, resources, helpers::PopupCamera::UI_1);
    ServeBattleViewsUnder(scene, camera);
    platform::engine::SceneObject& instance =
        *platform::engine::InstantiateTemplate(resources.Assets(), scene, DungeonInterfaceView::kTemplatePath, &camera)
             .Value();
    auto* view = instance.GetComponent<DungeonInterfaceView>();
    if (!view) throw platform::Error(fmt::format("'{0}' has no DungeonInterfaceView", DungeonInterfaceView::kTemplatePath));
    // The view makes its parts from the battle's resources, also where no
    // mediator has handed them over yet.
    if (view->services.screen.resources == nullptr) view->services.screen.resources = &resources;
    instance.SetLayer(camera.Layer(), true);
    // Replaces whatever scale the template or its placing under the camera has given the view.
    instance.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // A binding whose object has gone may still sit under this name, so it is removed before the
    // new one takes its place.
    binder.Unbind<DungeonInterfaceViewBinding>(kInjectName);
    // The handle is stored beside the plain pointer so that Get() can tell when the object has
    // died and the pointer must no longer be used.
    binder.Bind<DungeonInterfaceViewBinding>()
        .ToValue(std::make_shared<DungeonInterfaceViewBinding>(DungeonInterfaceViewBinding{instance.Handle(), view}))
        .ToName(kInjectName);
    return *view;
}

void InitDungeonInterfaceCmd::Execute(IDungeonInterfaceLogic* interfaceLogic) {
    // Init runs on each signal, also when the view was already there, so a reused view is handed
    // the new logic.
    GetInstance(services).Init(Required(interfaceLogic, "IDungeonInterfaceLogic"));
}

// The four items are tested independently, so several can count in one battle. The tickets add to
// the run's bonuses rather than set them, so a second run of this step on the same record would
// add them twice.
void InitBoostItemCmd::Run() {
    GameStaticData& playState = Required(services.playState, "GameStaticData");
    const config::BattleMode mode = Required(services.battleModeLogic, "IBattleModeLogic").BattleMode();
    // Fetched before any item is tested, so a missing run record throws even when no item is in
    // use.
    DungeonDataManager& record = RunRecord(services);
    if (playState.IsUsedBoostItem(BoostItemType::HpPotion, mode)) {
        record.SetUseBoostItem(BoostItemType::HpPotion, true);
        AddHpPotionButton();
    }
    if (playState.IsUsedBoostItem(BoostItemType::BonusExpGainTicket, mode)) {
        // With a configured ticket value of 50, for example, 50.0 is added to the run's bonus. The
        // game's numbers are looked up only for a ticket in use, so a battle without tickets does
        // not need them.
        record.AddBonusExpGained(static_cast<float>(GameNumbers(playState).bonusExpGainTicketValue));
        record.SetUseBoostItem(BoostItemType::BonusExpGainTicket, true);
    }
    if (playState.IsUsedBoostItem(BoostItemType::BonusSoulGainTicket, mode)) {
        record.AddBonusSoulGained(static_cast<float>(GameNumbers(playState).bonusSoulGainTicketvalue));
        record.SetUseBoostItem(BoostItemType::BonusSoulGainTicket, true);
    }
    // This item only leaves its mark in the record; nothing is added to the bonuses or the screen
    // here.
    if (playState.IsUsedBoostItem(BoostItemType::AutoTicket, mode)) record.SetUseBoostItem(BoostItemType::AutoTicket, true);
}

void InitBoostItemCmd::AddHpPotionButton() {
    platform::inject::InjectionBinder& binder = Required(services.sceneBinder, "InjectionBinder");
    const auto bound = binder.TryGet<DungeonInterfaceViewBinding>(InitDungeonInterfaceCmd::kInjectName);
    // Does not make the view as GetInstance would: when none is bound, or its object has gone,
    // this throws "DungeonInterfaceView is null".
    DungeonInterfaceView& view = Required(bound ? bound->Get() : nullptr, "DungeonInterfaceView");
    platform::engine::SceneObject& container = Required(view.InputContainer(), "inputContainer");
    platform::engine::SceneObject& button =
        *platform::engine::InstantiateTemplate(Required(services.resources, "ResourcesLoader").Assets(),
                                               Required(services.scene, "Scene"), HpPotionView::kTemplatePath,
                                               &container)
             .Value();
    // Sets the button at its container's origin, whatever position the template carries.
    button.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

}  // namespace dungeon
