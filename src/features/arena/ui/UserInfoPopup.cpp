#include "features/arena/ui/UserInfoPopup.h"

#include "core/ListenerHandle.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/TrialExitSignals.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/win/DungeonRewardView.h"
#include "features/arena/duel/ArenaDuelEntry.h"
#include "features/arena/ui/ArenaTexts.h"
#include "features/equipment/CharacterEquipmentView.h"
#include "features/equipment/CharacterStatDetail.h"
#include "features/equipment/EquipmentSlotView.h"
#include "features/equipment/OtherHeroPreview.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Mapper.h"
#include "platform/ui/Parts.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/models/LoadModelLogic.h"
#include "ui/models/ModelReview.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;

}  // namespace

void UserInfoPopup::OnPopupAwake() {
    links.Resolve(Owner());
    if (const platform::inject::InjectionBinder* binder = RegisteredBinder()) {
        const other_hero::SlotTap preview = [this, binder](const userdata::EquipmentCollectData* piece, config::EquipmentType) {
            other_hero::PreviewPiece(*binder, piece, mainCharacterData.get());
        };
        slotViews = other_hero::MakeSlots(*binder, slot, preview);
        ancientSlotViews = other_hero::MakeAncientSlots(*binder, ancientSlots, preview);
        petSlotView = other_hero::MakePetSlot(*binder, petSlot, true);
        if (petSlotView != nullptr)
            parts::OnClick(petSlotView->Owner().Handle(),
                           [this, binder] { other_hero::PreviewPet(*binder, mainCharacterData.get()); });
    }
    parts::OnClick(btn_back, [this] { BackPopup(nullptr); });
    parts::SetShown(btn_fight, false);
    parts::OnClick(btn_skill, [this] {
        const platform::inject::InjectionBinder* binder = RegisteredBinder();
        if (const auto show = binder ? binder->TryGet<dungeon::ShowSkillManagerPopupSignal>() : nullptr; show && mainCharacterData)
            show->Dispatch(mainCharacterData.get(), false, userdata::Preset::PVP);
    });
    parts::OnClick(btn_mastery, [this] {
        const platform::inject::InjectionBinder* binder = RegisteredBinder();
        if (const auto show = binder ? binder->TryGet<ShowUserMasteryInfoPopupSignal>() : nullptr; show && mainCharacterData)
            show->Dispatch(mainCharacterData, false);
    });
}

void UserInfoPopup::Show(std::shared_ptr<userdata::MainCharacterData> hero, const userdata::UserSeasonProgress& progress) {
    Owner().SetActive(true);
    mainCharacterData = std::move(hero);
    if (!mainCharacterData) return;
    userdata::MainCharacterData& shown = *mainCharacterData;
    parts::SetText(lb_participations, ArenaFormatted("ARENA_SEASON_PARTICIPATION_FORMAT", progress.w + progress.l));
    parts::SetText(lb_win, ArenaFormatted("ARENA_SEASON_WIN_FORMAT", progress.w));
    parts::SetText(lb_playTime, helpers::TimeUtils::TimeToHoursFormat(shown.GetDuelArenaData().ReadPlayTimeOfCurrentSeason()));
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    if (binder == nullptr) return;
    if (platform::engine::SceneObject* root = modelRoot.Get()) ui::Utils::ClearModel(*root);
    modelLogic = std::make_shared<ui::DefaultLoadModelLogic>(modelRoot);
    other_hero::LoadModel(*binder, mainCharacterData, modelLogic, Owner().GetTransform().LocalEulerAngles(), nullptr);
    other_hero::FillSlots(*binder, shown, slotViews, ancientSlotViews);
    other_hero::FillPetSlot(petSlotView, shown);
    if (auto* stats = parts::ComponentOf<features::CharacterSimpleStatView>(CharacterSimpleStatView)) stats->UpdateData(shown, *binder);
    if (auto* detail = parts::ComponentOf<features::CharacterStatDetail>(CharacterStatDetail)) detail->UpdateData(&shown);
}

void UserInfoPopup::OnPopupDisable() {
    modelLogic.reset();
    if (platform::engine::SceneObject* root = modelRoot.Get()) ui::Utils::ClearModel(*root);
}

void UserInfoPopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    reshow = binder.TryGet<ReshowArenaUserInfoSignal>();
}

void UserInfoPopupMediator::OnRegister() {
    if (!reshow) return;
    UserInfoPopup& view = GetView();
    const core::ListenerHandle handle = reshow->AddListener([&view] { view.ShowAgain(); });
    removal = [signal = reshow, handle] { signal->RemoveListener(handle); };
}

void UserInfoPopupMediator::OnRemove() {
    if (removal) removal();
    removal = nullptr;
}

void ShowUserInfoPopupCmd::Execute(std::shared_ptr<const userdata::MainCharacterData> hero, userdata::UserSeasonProgress progress) {
    if (!hero) return;
    // What the card shows and hands on is a guarded copy: the snapshot came
    // from another player.
    auto shown = std::make_shared<userdata::MainCharacterData>(platform::json::DeepClone(*hero));
    if (const auto duels = binder.TryGet<ArenaDuelServices>(); duels && duels->guardSnapshot) duels->guardSnapshot(*shown);
    GetInstance<UserInfoPopup>().Show(std::move(shown), progress);
    if (const auto background = binder.TryGet<ui::ShowBackgroundPopupSignal>()) background->Dispatch(UserInfoPopup::kBackground);
    // No device is a tester's, so no player's ids go to the clipboard.
}

void RegisterUserInfoComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("UserInfoPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<UserInfoPopup>();
        dungeon::LinkAll(popup.links, f,
                         {{"CharacterSimpleStatView", &popup.CharacterSimpleStatView}, {"CharacterStatDetail", &popup.CharacterStatDetail},
                          {"modelRoot", &popup.modelRoot}, {"petSlot", &popup.petSlot}, {"btn_back", &popup.btn_back},
                          {"lb_participations", &popup.lb_participations}, {"lb_win", &popup.lb_win},
                          {"lb_playTime", &popup.lb_playTime}, {"btn_fight", &popup.btn_fight}, {"btn_skill", &popup.btn_skill},
                          {"btn_mastery", &popup.btn_mastery}});
        dungeon::LinkList(popup.links, f, "slot", popup.slot);
        dungeon::LinkList(popup.links, f, "ancientSlots", popup.ancientSlots);
    });
}

}  // namespace features
