/*
 * Draws one node of the world map and answers its taps. OnViewAwake comes first: it resolves the
 * links, gathers the services and makes the effect and the badges. Show then stores the dungeon
 * and repaints the parts, mostly by GetNodeStatus and IsDeathLocation, which read the hero's data
 * anew. A change in that data is therefore drawn only at the next Show, while a tap goes by the
 * status of that moment.
 */
#include "features/worldmap/WorldmapNodeView.h"

#include <fmt/format.h>

#include <numeric>

#include "av/localization/LocalizationText.h"
#include "config/dungeon/Dungeon.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "core/DLog.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "features/worldmap/InstantiateView.h"
#include "helpers/EnumNames.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchArea.h"
#include "ui/effects/UIFx.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

using platform::ui::parts::SetSprite;
using platform::ui::parts::SetText;
using platform::ui::parts::ComponentOf;
using platform::ui::parts::SetShown;
using platform::ui::parts::WidgetOf;

// The sprite is set first, so that the widget is made pixel perfect for the new picture and not
// for the one before.
void SetPixelSprite(const platform::engine::ObjectHandle& part, const std::string& name) {
    SetSprite(part, name);
    if (platform::ui::Widget* widget = WidgetOf(part)) widget->MakePixelPerfect();
}

}  // namespace

std::string NodeBonusRewardView::TextKey(config::NodeBonusRewardType type) {
    switch (type) {
        case config::NodeBonusRewardType::Equipment: return "NODE_BONUS_EQUIPMENT";
        case config::NodeBonusRewardType::Exp: return "NODE_BONUS_EXP";
        case config::NodeBonusRewardType::Soul: return "NODE_BONUS_SOUL";
        // None leaves the switch with an empty key, which Show takes as the sign to hide the
        // badge.
        case config::NodeBonusRewardType::None: break;
    }
    return {};
}

void NodeBonusRewardView::Show(config::NodeBonusRewardType type) {
    const std::string key = TextKey(type);
    Owner().SetActive(!key.empty());
    if (!key.empty()) SetText(lb_title, av::LocalizationText::GetString(key, true));
}

void NodeLostSoulView::Show(const userdata::HellModeData& hellMode, int32_t dungeonId) {
    Owner().SetActive(true);
    const std::vector<userdata::DeathLocation> locations = hellMode.FindDeathLocationsOfDungeon(dungeonId);
    if (locations.empty()) {
        Hide();
        return;
    }
    // Adds up the souls of all deaths in the dungeon: deaths with 120 and 80 souls show as one
    // amount of 200, in the short form of NumberQuantityFormat.
    Show(std::accumulate(locations.begin(), locations.end(), 0,
                         [](int32_t sum, const userdata::DeathLocation& location) { return sum + location.soul; }));
}

// Activates the object itself because ForceLostSouls comes straight here, possibly while the badge
// is hidden.
void NodeLostSoulView::Show(int32_t souls) {
    Owner().SetActive(true);
    SetText(lb_soul, helpers::Utils::NumberQuantityFormat(souls));
}

void NodeLostSoulView::Hide() { Owner().SetActive(false); }

void NodeDeathLocationView::Show(const userdata::HellModeData* hellMode, int32_t dungeonId) {
    Owner().SetActive(true);
    const auto count = hellMode ? static_cast<int32_t>(hellMode->FindDeathLocationsOfDungeon(dungeonId).size()) : 0;
    // Three deaths show tomb_3. A forced death location may have no recorded death, or no
    // hell-mode data at all, and then shows tomb_1.
    ShowTomb(count > 0 ? count : 1);
}

void NodeDeathLocationView::ShowTomb(int32_t count) { SetPixelSprite(icon, fmt::format("tomb_{0}", count)); }

void NodeDeathLocationView::Hide() { Owner().SetActive(false); }

void WorldmapNodeView::OnViewAwake() {
    links.Resolve(Owner());
    platform::inject::Context* context = RegisteredContext();
    // Without a context only the links are resolved: no services, effect, badges or click handler
    // are set up.
    if (context == nullptr) return;
    const platform::inject::InjectionBinder& binder = context->Injection();
    services = WorldMapScreenServices::Of(binder);
    if (platform::engine::SceneObject* made =
            ui::InstantiateUIFx(binder, kInsaneFxIndex, Owner(), kFxDepthOffset, true)) {
        fx = made->Handle();
        // Hidden from the start; UpdateFxInsane decides at each Show whether it appears.
        made->SetActive(false);
    }
    if (auto* label = ComponentOf<platform::ui::Label>(lb_name)) {
        label->fontSize = kNameFontSize;
        lb_name.Get()->GetTransform().SetLocalPosition({0.0f, -2.0f, 0.0f});
    }
    // Each pointer is set as soon as its badge is made, so when one template fails the badges made
    // before it stay in use. The update methods skip a badge whose pointer is null.
    try {
        auto& bonus = InstantiateViewUnder<NodeBonusRewardView>(binder, NodeBonusRewardView::kTemplatePath, Owner());
        bonus.Owner().GetTransform().SetLocalPosition({0.0f, kBadgeHeight, 0.0f});
        nodeBonusRewardView = &bonus;
        auto& souls = InstantiateViewUnder<NodeLostSoulView>(binder, NodeLostSoulView::kTemplatePath, Owner());
        // Shares its place with the bonus badge. Show leaves at most one of the two visible, as
        // the bonus is hidden at a death location and the souls are hidden elsewhere.
        souls.Owner().GetTransform().SetLocalPosition({0.0f, kBadgeHeight, 0.0f});
        nodeLostSoulView = &souls;
        nodeDeathLocationView =
            &InstantiateViewUnder<NodeDeathLocationView>(binder, NodeDeathLocationView::kTemplatePath, Owner());
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("A world-map node lacks its badges: {0}", failure.what()));
    }
    // Bound outside the try block, so a node that lacks its badges still answers taps.
    platform::ui::parts::OnClick(objectClick, [this] { ClickObject(); });
}

// Switches off only the touch area; the handler stays bound, and a direct call of ClickObject
// still works.
void WorldmapNodeView::DisableClick() {
    if (auto* touch = ComponentOf<platform::ui::TouchArea>(objectClick)) touch->SetEnabled(false);
}

// Null before the first Show, without a hero's map data, or when the hero has no entry for the
// node. GetNodeStatus and GetIcon take each of these as locked.
const userdata::NodeProgress* WorldmapNodeView::GetNodeProgress() const {
    const userdata::WorldMapData* worldMap = services.WorldMap();
    return worldMap && dungeonInfo ? worldMap->FindNodeProgress(dungeonInfo->id) : nullptr;
}

userdata::NodeStatus WorldmapNodeView::GetNodeStatus() const {
    if (dungeonInfo == nullptr) return userdata::NodeStatus::LOCKED;
    const config::GameConfig* constants = services.Constants();
    const auto dungeons = services.Dungeons();
    // The lock set by the constants comes before the saved progress, so a node the hero has
    // already cleared is locked too while the constants close it. Without the constants or the
    // dungeon table, progress alone decides.
    if (constants && dungeons && config::WorldMapUtils::IsLockedByConfigConstant(dungeonInfo->id, *constants, *dungeons))
        return userdata::NodeStatus::LOCKED;
    const userdata::NodeProgress* progress = GetNodeProgress();
    return progress ? progress->status : userdata::NodeStatus::LOCKED;
}

bool WorldmapNodeView::IsDungeonBoss() const { return dungeonInfo && dungeonInfo->nodeOrder == kBossNodeOrder; }

const userdata::HellModeData* WorldmapNodeView::HellMode() const {
    userdata::MainCharacterData* hero = services.Hero();
    return hero ? &hero->GetHellModeData() : nullptr;
}

bool WorldmapNodeView::IsDeathLocation() const {
    // The forced flag answers before the hero is looked at, so a true result does not promise
    // hell-mode data or a recorded death; the badge updates have to allow for both.
    if (isForceDeathLocation) return true;
    const userdata::HellModeData* hellMode = HellMode();
    return hellMode && dungeonInfo && !hellMode->FindDeathLocationsOfDungeon(dungeonInfo->id).empty();
}

// The first match wins. A death location clears even a boss's icon, leaving room for the tomb, and
// a boss keeps its icon while locked: the boss of map 4 has icon_boss_4.
std::string WorldmapNodeView::GetIcon() const {
    if (IsDeathLocation()) return "empty";
    if (IsDungeonBoss()) return fmt::format("icon_boss_{0}", dungeonInfo->mapId);
    const userdata::NodeProgress* progress = GetNodeProgress();
    if (progress == nullptr || progress->status == userdata::NodeStatus::LOCKED) return "icon_lock";
    return "empty";
}

void WorldmapNodeView::ClickObject() {
    if (dungeonInfo == nullptr) return;
    // Asked again at the tap, because the hero's progress may have changed since the node was
    // drawn.
    if (GetNodeStatus() == userdata::NodeStatus::LOCKED) {
        services.Tooltip("CLICK_NODE_LOCK");
        return;
    }
    services.Dispatch<dungeon::ShowNodeInfoPopupSignal>(dungeonInfo->id, true);
}

void WorldmapNodeView::Show(const config::Dungeon& dungeon) {
    // Kept by address, so the dungeon has to outlive its use here. It is set before anything else
    // because the methods below read it, several without a null check.
    dungeonInfo = &dungeon;
    SetPixelSprite(sp_icon, GetIcon());
    // Position and label are put back first, since an earlier Show may have left them as a death
    // location sets them.
    if (auto* icon = sp_icon.Get()) icon->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (auto* label = ComponentOf<platform::ui::Label>(lb_name)) label->SetEnabled(true);
    // The fixed height comes after SetPixelSprite, which would otherwise size the icon again.
    if (IsDungeonBoss())
        if (platform::ui::Widget* icon = WidgetOf(sp_icon)) icon->ResizeToHeight(kBossIconHeight);
    // Follows the boss step so that its height wins when the hero died at a boss node.
    if (IsDeathLocation()) {
        if (platform::ui::Widget* icon = WidgetOf(sp_icon)) icon->ResizeToHeight(kDeathLocationIconHeight);
        if (auto* icon = sp_icon.Get()) icon->GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
        if (auto* label = ComponentOf<platform::ui::Label>(lb_name)) label->SetEnabled(false);
    }
    UpdateName();
    UpdateBg();
    UpdateStar();
    UpdateNodeBonusReward();
    UpdateFxInsane();
    UpdateLostSoul();
    UpdateDeathLocationView();
}

void WorldmapNodeView::UpdateName() {
    std::string text;
    // Locked and boss nodes keep the text empty, so the label gets only the bold tags and a name
    // from an earlier Show is cleared.
    if (GetNodeStatus() != userdata::NodeStatus::LOCKED && !IsDungeonBoss()) {
        const bool hell = dungeonInfo->GetDifficulty() == config::ScenarioDifficulty::HELL;
        // Map 2 with node order 5 reads 2-5, between a colour tag and the [-] that ends it.
        text = fmt::format("[{0}]{1}-{2}[-]", hell ? kHellNameColor : kNameColor, dungeonInfo->mapId,
                           dungeonInfo->nodeOrder);
    }
    SetText(lb_name, "[b]" + text + "[/b]");
}

void WorldmapNodeView::UpdateBg() {
    // An ordinary node gives bg_node_ and the difficulty's name, a boss node bg_node_boss_ and the
    // name.
    SetSprite(sp_bg, fmt::format("bg_node{0}_{1}", IsDungeonBoss() ? "_boss" : "",
                                 helpers::EnumToString(dungeonInfo->GetDifficulty())));
}

void WorldmapNodeView::UpdateStar() {
    const auto status = static_cast<int32_t>(GetNodeStatus());
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // The status serves as the number of stars won: at 2 the stars 0 and 1 are lit and star 2
        // is dark, at 0 all are dark, and below 0 all are empty.
        const char* name = status < 0 ? "empty" : (static_cast<int32_t>(i) < status ? "icon_star" : "icon_star_dark");
        SetSprite(stars[i], name);
    }
}

void WorldmapNodeView::UpdateNodeBonusReward() {
    if (nodeBonusRewardView == nullptr) return;
    nodeBonusRewardView->Show(IsDeathLocation() ? config::NodeBonusRewardType::None
                                                : dungeonInfo->GetNodeBonusRewardType());
}

void WorldmapNodeView::UpdateFxInsane() {
    // The effect marks an INSANE node until its status reaches 1, the value at which UpdateStar
    // lights the first star.
    SetShown(fx, dungeonInfo->GetDifficulty() == config::ScenarioDifficulty::INSANE &&
                     static_cast<int32_t>(GetNodeStatus()) < 1);
}

void WorldmapNodeView::UpdateLostSoul() {
    if (nodeLostSoulView == nullptr) return;
    const userdata::HellModeData* hellMode = HellMode();
    // A forced death location can lack hell-mode data, and there is then no sum to show, so the
    // badge is hidden.
    if (IsDeathLocation() && hellMode)
        nodeLostSoulView->Show(*hellMode, dungeonInfo->id);
    else
        nodeLostSoulView->Hide();
}

void WorldmapNodeView::UpdateDeathLocationView() {
    if (nodeDeathLocationView == nullptr) return;
    if (IsDeathLocation())
        nodeDeathLocationView->Show(HellMode(), dungeonInfo->id);
    else
        nodeDeathLocationView->Hide();
}

// Shows the given amount whatever the hero's data says. It lasts until the next Show, where
// UpdateLostSoul sets or hides the badge again.
void WorldmapNodeView::ForceLostSouls(int32_t souls) {
    if (nodeLostSoulView) nodeLostSoulView->Show(souls);
}

// This and the getters below read the parts themselves and not the dungeon, so they tell what is
// on screen now.
std::string WorldmapNodeView::NameText() const { return platform::ui::parts::TextOf(lb_name); }
std::string WorldmapNodeView::Background() const { return SpriteNameOf(sp_bg); }
std::string WorldmapNodeView::IconSprite() const { return SpriteNameOf(sp_icon); }

std::vector<std::string> WorldmapNodeView::StarSprites() const {
    std::vector<std::string> names;
    // A star without a sprite adds an empty name, which keeps the positions in step with the
    // stars.
    for (const auto& star : stars) names.push_back(SpriteNameOf(star));
    return names;
}

bool WorldmapNodeView::IsFxShown() const {
    const auto* object = fx.Get();
    return object && object->ActiveSelf();
}

}  // namespace features
