/*
 * Shows the hero's memory shard mirrors and leads from an uncollected shard to the place that
 * drops it. The container makes a fixed set of mirror views on awake, and its Refresh hands each
 * one a mirror row or hides it. A mirror view builds the mirror picture, tints each shard by what
 * the hero's inventory holds and offers the story once the mirror is unlocked. A question button
 * runs from its position in the list to a shard, its dungeon and a confirm dialog, whose right
 * button opens the world map. Table, hero and inventory are looked up anew at each use, so a
 * refresh shows their present state.
 */
#include "features/companions/memoryshards/MemoryShardMirrorView.h"

#include <fmt/format.h>

#include <algorithm>

#include "av/localization/LocalizationText.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/economy/collection/MemoryShardConfig.h"
#include "config/economy/roster/CharacterSelectionUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/mode/interface/AdventureBattleInterfaceLogic.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/companions/MemoryShardSignals.h"
#include "features/companions/memoryshards/MemoryShardUtils.h"
#include "features/companions/memoryshards/MirrorEffectView.h"
#include "features/companions/memoryshards/MirrorHolder.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/TemplateUnder.h"
#include "platform/engine/resources/Asset.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "skills/engine/modifiers/MaterialConfig.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/items/CurrentHero.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"
#include "userdata/records/WorldMapRecords.h"

namespace features {

namespace parts = platform::ui::parts;
using platform::engine::ObjectHandle;
using platform::engine::SceneObject;

namespace {

// A shard material's look: darker by its grey value, faded by its alpha.
std::optional<MemoryShardMirrorView::ShardLook> LoadShardLook(const platform::inject::InjectionBinder* binder, const char* path) {
    // A failure ends in an empty result, which Show draws as plain white. An absent or unreadable
    // material is logged; an absent loader is not.
    const auto resources = binder ? binder->TryGet<core::ResourcesLoader>() : nullptr;
    if (!resources) return std::nullopt;
    const auto text = resources->Load<platform::engine::TextAsset>(path);
    if (!text) {
        core::DLog::LogError(fmt::format("The shard material '{0}' is missing", path));
        return std::nullopt;
    }
    try {
        const platform::engine::Material material = skills::ReadMaterialResource(text->Text());
        // A material without these properties counts as undimmed and opaque: grey 0 and alpha 1.
        const float grey = material.HasProperty("_greyValue") ? material.GetFloat("_greyValue") : 0.0f;
        const float alpha = material.HasProperty("_alpha") ? material.GetFloat("_alpha") : 1.0f;
        // Grey is clamped to 0..1 and takes away at most 70 percent of the light: 0 gives 1.0, 0.5
        // gives 0.65 and 1 gives 0.3, so a shard never turns fully black.
        const float light = 1.0f - 0.7f * std::clamp(grey, 0.0f, 1.0f);
        return MemoryShardMirrorView::ShardLook{{light, light, light, std::clamp(alpha, 0.0f, 1.0f)}};
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The shard material '{0}' cannot be read: {1}", path, error.what()));
        return std::nullopt;
    }
}

}  // namespace

// An uncollected shard gets its own look whatever the state of the mirror. A collected one keeps
// the collected look until the mirror is unlocked, then has none and is drawn plain.
MemoryShardMirrorView::Material MemoryShardMirrorView::MaterialOf(bool collected, bool mirrorUnlocked) {
    if (!collected) return Material::Uncollected;
    return mirrorUnlocked ? Material::None : Material::Collected;
}

MirrorEffectView* MemoryShardMirrorView::EffectView() const { return parts::ComponentOf<MirrorEffectView>(effectView); }

// Null when the binder, the config manager or the table is absent, so callers test the result
// before use.
std::shared_ptr<const config::MemoryShardConfig> MemoryShardMirrorView::Table() const {
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    return configs ? configs->GetConfig<config::MemoryShardConfig>() : nullptr;
}

userdata::MainCharacterData* MemoryShardMirrorView::Hero() const { return CurrentHero(RegisteredContext()); }

void MemoryShardMirrorView::OnViewAwake() {
    links.Resolve(Owner());
    // Both looks are read once, on awake, and reused by each Show.
    material_uncollected = LoadShardLook(RegisteredBinder(), kUncollectedMaterial);
    material_collected = LoadShardLook(RegisteredBinder(), kCollectedMaterial);
    // The handler passes the button's own object because OnQuestion finds the shard by comparing
    // that address with the list. Handles without an object get no handler.
    for (const ObjectHandle& button : btn_question)
        if (SceneObject* object = button.Get()) parts::OnClick(button, [this, object] { OnQuestion(*object); });
    parts::OnClick(btn_view, [this] { ViewStory(); });
}

bool MemoryShardMirrorView::IsAvailable() const { return mirrorInfo && mirrorInfo->available; }

// False also when the mirror, table, hero or inventory is absent, so the story button stays hidden
// until all of them are there.
bool MemoryShardMirrorView::IsUnlocked() const {
    const auto table = Table();
    const userdata::MainCharacterData* hero = Hero();
    const userdata::InventoryData* inventory = hero ? hero->GetInventoryData() : nullptr;
    return mirrorInfo && table && inventory && MemoryShardUtils::IsMirrorUnlocked(*table, *inventory, mirrorInfo->mirror);
}

// Without a mirror the id is 0, which Show passes on when it clears the picture.
int32_t MemoryShardMirrorView::GetMirrorId() const { return mirrorInfo ? mirrorInfo->mirror : 0; }

// Can be called again for another mirror, or with null. The row is stored first because
// IsAvailable, IsUnlocked and GetMirrorId all read it.
void MemoryShardMirrorView::Show(std::shared_ptr<const config::MirrorInfo> info) {
    Owner().SetActive(true);
    mirrorInfo = std::move(info);
    const bool available = IsAvailable();
    const bool unlocked = IsUnlocked();
    // Despite its name, this label is shown when the mirror is not available.
    parts::SetShown(lb_available, !available);
    for (const ObjectHandle& button : btn_question) parts::SetShown(button, available);
    // An unavailable mirror passes no binder, so the old picture goes and no new one is made. The
    // block below relies on this: a picture implies an available mirror, and so a row that is not
    // null.
    effectView = ShowMirrorIn(available ? RegisteredBinder() : nullptr, wg_shard, GetMirrorId());
    if (MirrorEffectView* view = EffectView()) {
        // Puts each question button over the icon of the same index in the mirror picture. Buttons
        // and icons belong to different templates, so the position is copied and not the local
        // position. Pairs with an absent side are skipped.
        for (std::size_t i = 0; i < btn_question.size() && i < view->iconQuestion.size(); ++i)
            if (SceneObject* button = btn_question[i].Get(); button != nullptr && view->iconQuestion[i].Get() != nullptr)
                button->GetTransform().SetPosition(view->iconQuestion[i].Get()->GetTransform().Position());
        view->SetShardEffectsShown(false);
        view->SetFullEffectShown(false);
        const auto table = Table();
        const userdata::MainCharacterData* hero = Hero();
        const userdata::InventoryData* inventory = hero ? hero->GetInventoryData() : nullptr;
        const auto shards = table ? table->GetListShardInfos(mirrorInfo->mirror) : std::vector<const config::MemoryShardInfo*>{};
        // Row i of the mirror's shard list belongs to picture i, so the order of the pictures in
        // the template has to follow the order of the table. The shorter list ends the loop.
        for (std::size_t i = 0; i < shards.size() && i < view->shard.size(); ++i) {
            auto* widget = parts::ComponentOf<platform::ui::Widget>(view->shard[i]);
            if (widget == nullptr) continue;
            // Without an inventory each shard counts as uncollected.
            const bool collected = inventory != nullptr && MemoryShardUtils::IsShardCollected(*inventory, *shards[i]);
            const Material material = MaterialOf(collected, unlocked);
            // The conditional yields a temporary copy, and binding it to a const reference keeps
            // it alive to the end of the loop body. Material::None gives an empty look, which the
            // next line turns into plain white.
            const std::optional<ShardLook>& look = material == Material::Collected     ? material_collected
                                                   : material == Material::Uncollected ? material_uncollected
                                                                                       : std::optional<ShardLook>{};
            // White is set explicitly because a view is reused: a shard dimmed by an earlier Show
            // would otherwise keep its tint after being collected.
            widget->color = look ? look->tint : platform::engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
        }
    }
    parts::SetShown(btn_view, unlocked);
    parts::SetShown(lb_name, available);
    if (mirrorInfo) parts::SetText(lb_name, av::LocalizationText::GetString(mirrorInfo->nameLocalize, true));
}

void MemoryShardMirrorView::Hide() { Owner().SetActive(false); }

// No unlock test is needed here, since Show only reveals the button for an unlocked mirror.
void MemoryShardMirrorView::ViewStory() {
    if (!mirrorInfo) return;
    DispatchFrom<ShowViewMemoryShardStoryPopupSignal>(RegisteredBinder(), mirrorInfo);
}

// Takes a text key, not a finished text; the translation happens here.
void MemoryShardMirrorView::Tooltip(const std::string& key) {
    DispatchFrom<dungeon::ShowTooltipPopupSignal>(RegisteredBinder(),
                                                dungeon::ShowTooltipParameter{av::LocalizationText::GetString(key, true), 0.0f});
}

// Turns the pressed button into an index and the index into a shard row, so the buttons have to be
// listed in the order of the table's shards. The shard's node then gives the dungeon named in the
// dialog.
void MemoryShardMirrorView::OnQuestion(const SceneObject& button) {
    const auto found = std::find_if(btn_question.begin(), btn_question.end(),
                                    [&button](const ObjectHandle& handle) { return handle.Get() == &button; });
    if (found == btn_question.end() || !mirrorInfo) return;
    const auto index = static_cast<std::size_t>(found - btn_question.begin());
    const auto table = Table();
    if (!table) return;
    const auto shards = table->GetListShardInfos(mirrorInfo->mirror);
    // A template may hold more buttons than the mirror has shards; a press on a surplus one does
    // nothing.
    if (index >= shards.size()) return;
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    const auto dungeons = configs ? configs->GetConfig<config::DungeonConfig>() : nullptr;
    int32_t dungeonId = 0;
    // ParseToNodeId fills dungeonId and tells whether it could. A node that does not parse and an
    // id without a dungeon row end in the same tooltip.
    if (!dungeons || !config::WorldMapUtils::ParseToNodeId(shards[index]->node, *dungeons, dungeonId)) {
        Tooltip("DUNGEON_NOT_EXIST");
        return;
    }
    const config::Dungeon* dungeon = dungeons->GetDungeonInfo(dungeonId);
    if (dungeon == nullptr) {
        Tooltip("DUNGEON_NOT_EXIST");
        return;
    }
    // The place is the node's name and its difficulty, each translated and joined by a space.
    const std::string place =
        av::LocalizationText::GetString(dungeon::AdventureBattleInterfaceLogic::NodeNameKey(*dungeon), true) + " " +
        av::LocalizationText::GetString(dungeon::AdventureBattleInterfaceLogic::DifficultyKey(*dungeon), true);
    const std::string format = av::LocalizationText::GetString("DROP_SHARD_FORMAT", true);
    std::string text;
    // The format is a translated text known only at run time, so a bad placeholder throws here
    // instead of failing the build. The raw text is shown in that case, and the dialog still
    // opens. With a text such as "Found in {0}", the place replaces the {0}.
    try {
        text = fmt::format(fmt::runtime(format), place);
    } catch (const fmt::format_error& error) {
        core::DLog::LogError(fmt::format("The text 'DROP_SHARD_FORMAT' is no format: {0}", error.what()));
        text = format;
    }
    ui::ShowConfirmWithTitlePopupParameter confirm;
    confirm.title = av::LocalizationText::GetString("NOTE", true);
    confirm.content = std::move(text);
    confirm.btnLeftText = av::LocalizationText::GetString("BTN_OK", true);
    confirm.btnRightText = av::LocalizationText::GetString("BTN_GOTO_MAP", true);
    // The id is captured by value because the button is pressed after this method has returned.
    confirm.BtnRightAction = [this, dungeonId](SceneObject*) { GoToMap(dungeonId); };
    DispatchFrom<ui::ShowConfirmWithTitlePopupSignal>(binder, std::move(confirm));
}

// Runs when the player confirms, so the node's progress is read at that moment and not when the
// dialog opened. Without a hero or map data the status falls back to LOCKED.
void MemoryShardMirrorView::GoToMap(int32_t dungeonId) {
    userdata::MainCharacterData* hero = Hero();
    userdata::WorldMapData* map = hero ? hero->GetWorldMapData() : nullptr;
    const userdata::NodeStatus status =
        map != nullptr ? map->GetNodeProgress(dungeonId).GetNodeStatus() : userdata::NodeStatus::LOCKED;
    // Any status below zero counts as out of reach and ends in a tooltip instead of the map.
    if (static_cast<int32_t>(status) < 0) {
        Tooltip("GO_TO_NODE_LOCKED");
        return;
    }
    DispatchFrom<dungeon::ShowWorldmapPopupSignal>(
        RegisteredBinder(), dungeon::ShowWorldmapParameter{dungeon::ShowWorldmapType::SpecificNode, true, dungeonId, false});
}

// Null for an index past the views that were made, so Refresh and other callers can ask without a
// range test.
MemoryShardMirrorView* CharacterMirrorContainer::MirrorView(std::size_t index) const {
    return index < memoryShardMirrorViews.size() ? parts::ComponentOf<MemoryShardMirrorView>(memoryShardMirrorViews[index])
                                                 : nullptr;
}

// Makes the views once; Refresh only fills or hides them. The number of slots is therefore the
// most mirrors the list can show, and a template that fails leaves one view fewer.
void CharacterMirrorContainer::OnViewAwake() {
    links.Resolve(Owner());
    if (const userdata::MainCharacterData* hero = CurrentHero(RegisteredContext()))
        parts::SetText(lb_characterName, config::CharacterSelectionUtils::GetCharacterFullName(
                                             config::CharacterSelectionUtils::GetCharacterCode(hero->groupId)));
    SceneObject* grid = table.Get();
    if (grid == nullptr) return;
    for (int i = 0; i < kMirrorSlots; ++i)
        if (SceneObject* made = MakeTemplateUnder(RegisteredBinder(), MemoryShardMirrorView::kTemplatePath, *grid)) memoryShardMirrorViews.push_back(made->Handle());
    parts::Relayout(table);
}

// Returns the list to its start and refreshes at each opening, so shards collected since the last
// one appear.
void CharacterMirrorContainer::Show() {
    Owner().SetActive(true);
    if (auto* scroll = parts::ComponentOf<platform::ui::ScrollView>(ScrollView)) scroll->ResetPosition();
    Refresh();
}

void CharacterMirrorContainer::Hide() { Owner().SetActive(false); }

// Hands out the mirrors in table order and hides the views left over: with three views and two
// mirrors, the first two are shown and the third is hidden.
void CharacterMirrorContainer::Refresh() {
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    const auto table = configs ? configs->GetConfig<config::MemoryShardConfig>() : nullptr;
    const std::vector<const config::MirrorInfo*> mirrors = table ? table->GetMirrorInfos() : std::vector<const config::MirrorInfo*>{};
    for (std::size_t i = 0; i < memoryShardMirrorViews.size(); ++i) {
        MemoryShardMirrorView* view = MirrorView(i);
        if (view == nullptr) continue;
        if (i < mirrors.size())
            // Shares the table's ownership: the row lives as long as the table does.
            view->Show(std::shared_ptr<const config::MirrorInfo>(table, mirrors[i]));
        else
            view->Hide();
    }
    // An absent table gives an empty list too, so the label appears in that case as well.
    parts::SetShown(lb_comingsoon, mirrors.empty());
}

void RegisterMemoryShardMirrorComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("MemoryShardMirrorView", [](SceneObject& o, const platform::engine::ComponentFields& f) {
        auto& view = o.AddComponent<MemoryShardMirrorView>();
        dungeon::LinkAll(view.links, f,
                         {{"lb_name", &view.lb_name}, {"btn_view", &view.btn_view}, {"wg_shard", &view.wg_shard},
                          {"lb_available", &view.lb_available}});
        // The buttons are linked as a list, and its order decides which shard each one asks about.
        dungeon::LinkList(view.links, f, "btn_question", view.btn_question);
    });
    registry.Register("CharacterMirrorContainer", [](SceneObject& o, const platform::engine::ComponentFields& f) {
        auto& view = o.AddComponent<CharacterMirrorContainer>();
        dungeon::LinkAll(view.links, f,
                         {{"lb_characterName", &view.lb_characterName}, {"ScrollView", &view.ScrollView},
                          {"table", &view.table}, {"lb_comingsoon", &view.lb_comingsoon}});
    });
}

}  // namespace features
