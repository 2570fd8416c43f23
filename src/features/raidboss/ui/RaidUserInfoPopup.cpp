#include "features/raidboss/ui/RaidUserInfoPopup.h"

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/ListenerHandle.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/TrialExitSignals.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/win/DungeonRewardView.h"
#include "features/arena/ArenaSignals.h"
#include "features/arena/ArenaUtilities.h"
#include "features/arena/api/CharacterId.h"
#include "features/equipment/CharacterEquipmentView.h"
#include "features/equipment/CharacterStatDetail.h"
#include "features/equipment/EquipmentSlotView.h"
#include "features/raidboss/RaidDataManager.h"
#include "features/raidboss/RaidEntryCommands.h"
#include "features/raidboss/RaidServices.h"
#include "features/equipment/OtherHeroPreview.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Parts.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/models/LoadModelLogic.h"
#include "ui/models/ModelReview.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;

constexpr int kUnknownUserStatus = 110;

// A profile keeps only the hero; the record is the row's.
userdata::RaidProgress RowProgress(const ShowRaidUserInfoParameter& parameter) {
    return userdata::RaidProgress(parameter.battleCount, parameter.bossKill, parameter.totalPlayTime);
}

}  // namespace

// ---- the command ----

ShowRaidUserInfoCmd::ShowRaidUserInfoCmd(RaidServices raid, std::shared_ptr<RaidEntryServices> entry, Signals signals)
    : raid_(std::make_shared<RaidServices>(std::move(raid))), entry_(std::move(entry)), signals_(std::move(signals)) {}

ShowRaidUserInfoCmd::ShowRaidUserInfoCmd(const platform::inject::InjectionBinder& binder)
    : ShowRaidUserInfoCmd(*binder.Get<RaidServices>(), binder.TryGet<RaidEntryServices>(),
                          Signals{binder.TryGet<ShowRaidUserInfoPopupSignal>(), binder.TryGet<dungeon::ShowTooltipPopupSignal>()}) {}

void ShowRaidUserInfoCmd::Execute(ShowRaidUserInfoParameter parameter) {
    const auto state = entry_ && entry_->runState ? entry_->runState() : nullptr;
    if (state)
        if (const RaidUserInfo* cached = state->GetCharacterData(parameter.userId); cached && cached->mainCharacterData) {
            if (signals_.showPopup) signals_.showPopup->Dispatch(cached->mainCharacterData, RowProgress(parameter));
            return;
        }
    const auto tooltip = [signals = signals_](const std::string& message) {
        if (signals.tooltip) signals.tooltip->Dispatch(dungeon::ShowTooltipParameter{message});
    };
    if (!CharacterId::IsValidId(parameter.userId) || !entry_ || !entry_->readCompanion) {
        core::DLog::LogWarning("A raid profile was asked for without a readable player id");
        tooltip(ArenaUtilities::GetArenaErrorMessage(static_cast<StatusCode>(kUnknownUserStatus), ""));
        return;
    }
    const std::string characterId = CharacterId(parameter.userId).Obtain();
    if (raid_->showWaiting) raid_->showWaiting();
    entry_->readCompanion(characterId, [raid = raid_, entry = entry_, signals = signals_, tooltip, parameter](
                                           bool success, const std::string& message, std::shared_ptr<userdata::MainCharacterData> hero) {
        core::DLog::Log(fmt::format("The raid profile of '{0}' was read: {1} {2}", CharacterId::LogName(parameter.userId), success, message));
        if (raid->hideWaiting) raid->hideWaiting();
        if (!success || !hero) {
            tooltip(message);
            return;
        }
        std::shared_ptr<const userdata::MainCharacterData> read = std::move(hero);
        if (const auto state = entry && entry->runState ? entry->runState() : nullptr) state->CacheCharacterData(parameter.userId, {read});
        if (signals.showPopup) signals.showPopup->Dispatch(read, RowProgress(parameter));
    });
}

// ---- the popup ----

void RaidUserInfoPopup::OnPopupAwake() {
    links.Resolve(Owner());
    platform::inject::Context* context = RegisteredContext();
    binder = context ? &context->Injection() : nullptr;
    if (binder != nullptr) {
        const other_hero::SlotTap preview = [this](const userdata::EquipmentCollectData* piece, config::EquipmentType) {
            other_hero::PreviewPiece(*binder, piece, mainCharacterData.get());
        };
        slotViews = other_hero::MakeSlots(*binder, slot, preview);
        ancientSlotViews = other_hero::MakeAncientSlots(*binder, ancientSlots, preview);
        petSlotView = other_hero::MakePetSlot(*binder, petSlot, true);
        if (petSlotView != nullptr)
            parts::OnClick(petSlotView->Owner().Handle(), [this] { other_hero::PreviewPet(*binder, mainCharacterData.get()); });
    }
    parts::OnClick(btn_back, [this] { BackPopup(nullptr); });
    parts::SetShown(btn_fight, false);
    parts::OnClick(btn_skill, [this] {
        if (const auto show = binder ? binder->TryGet<dungeon::ShowSkillManagerPopupSignal>() : nullptr; show && mainCharacterData)
            show->Dispatch(mainCharacterData.get(), false, userdata::Preset::PVE);
    });
    parts::OnClick(btn_mastery, [this] {
        if (const auto show = binder ? binder->TryGet<ShowUserMasteryInfoPopupSignal>() : nullptr; show && mainCharacterData)
            show->Dispatch(mainCharacterData, false);
    });
}

void RaidUserInfoPopup::Show(const userdata::MainCharacterData& characterData, const userdata::RaidProgress& progress) {
    Owner().SetActive(true);
    mainCharacterData = other_hero::ShownCopy(characterData);
    userdata::MainCharacterData& hero = *mainCharacterData;
    parts::SetText(lbBattleCount, helpers::Utils::NumberQuantityFormat(progress.GetBattleCount()));
    parts::SetText(lbBossKill, helpers::Utils::NumberQuantityFormat(progress.GetBossKilled()));
    parts::SetText(lbPlayTime, helpers::TimeUtils::TimeToHoursFormat(progress.GetTotalPlayTime() / 1000));
    if (binder == nullptr) return;
    if (platform::engine::SceneObject* root = modelRoot.Get()) ui::Utils::ClearModel(*root);
    modelLogic = std::make_shared<ui::DefaultLoadModelLogic>(modelRoot);
    other_hero::LoadModel(*binder, mainCharacterData, modelLogic, Owner().GetTransform().LocalEulerAngles(), nullptr);
    other_hero::FillSlots(*binder, hero, slotViews, ancientSlotViews);
    other_hero::FillPetSlot(petSlotView, hero);
    if (auto* stats = parts::ComponentOf<features::CharacterSimpleStatView>(CharacterSimpleStatView)) stats->UpdateData(hero, *binder);
    if (auto* detail = parts::ComponentOf<features::CharacterStatDetail>(CharacterStatDetail)) detail->UpdateData(&hero);
}

void RaidUserInfoPopup::OnPopupDisable() {
    modelLogic.reset();
    if (platform::engine::SceneObject* root = modelRoot.Get()) ui::Utils::ClearModel(*root);
}

void RaidUserInfoPopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    reshow = binder.TryGet<ReshowRaidUserInfoPopupSignal>();
}

void RaidUserInfoPopupMediator::OnRegister() {
    if (!reshow) return;
    RaidUserInfoPopup& view = GetView();
    const core::ListenerHandle handle = reshow->AddListener([&view] { view.ShowAgain(); });
    removal = [signal = reshow, handle] { signal->RemoveListener(handle); };
}

void RaidUserInfoPopupMediator::OnRemove() {
    if (removal) removal();
    removal = nullptr;
}

void ShowRaidUserInfoPopupCmd::Execute(std::shared_ptr<const userdata::MainCharacterData> hero, userdata::RaidProgress progress) {
    if (!hero) return;
    GetInstance<RaidUserInfoPopup>().Show(*hero, progress);
    if (const auto background = binder.TryGet<ui::ShowBackgroundPopupSignal>()) background->Dispatch(RaidUserInfoPopup::kBackground);
    // No device is a tester's, so no player's ids go to the clipboard.
}

void RegisterRaidUserInfoComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("RaidUserInfoPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<RaidUserInfoPopup>();
        dungeon::LinkAll(popup.links, f,
                         {{"CharacterSimpleStatView", &popup.CharacterSimpleStatView}, {"CharacterStatDetail", &popup.CharacterStatDetail},
                          {"modelRoot", &popup.modelRoot}, {"petSlot", &popup.petSlot}, {"btn_back", &popup.btn_back},
                          {"btn_fight", &popup.btn_fight}, {"btn_skill", &popup.btn_skill}, {"btn_mastery", &popup.btn_mastery},
                          {"lbBattleCount", &popup.lbBattleCount}, {"lbBossKill", &popup.lbBossKill}, {"lbPlayTime", &popup.lbPlayTime}});
        dungeon::LinkList(popup.links, f, "slot", popup.slot);
        dungeon::LinkList(popup.links, f, "ancientSlots", popup.ancientSlots);
    });
}

}  // namespace features
