/*
 * Fills one status icon of a health bar from a modifier's visual info. Show activates the object,
 * then picks a sprite name and a text; SetIcon and SetText write them to the linked widgets and
 * skip a widget that is absent.
 */
#include "dungeon/ui/screen/ModifierStatusView.h"

#include <cmath>

#include "helpers/EnumNames.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace dungeon {

using battle::ModifierVisualType;

// The default branch builds on the enum value's own name, so renaming a kind changes the sprite it
// asks for.
std::string ModifierIconName(ModifierVisualType type) {
    switch (type) {
        case ModifierVisualType::BonusSoul: return "icon_bonusSoulGain";
        case ModifierVisualType::BonusExp: return "icon_bonusExpGain";
        case ModifierVisualType::ArenaRuneAttack: return "icon_rune_arena_atk";
        case ModifierVisualType::ArenaRuneArcane: return "icon_rune_arena_arcane";
        case ModifierVisualType::ArenaRuneHealth: return "icon_rune_arena_hp";
        case ModifierVisualType::ArenaRuneHaste: return "icon_rune_arena_movSpd";
        case ModifierVisualType::ArcaneForm: return "icon_activeSkill_3_1_1008";
        default: return "icon_passive_" + helpers::EnumToString(type);
    }
}

void ModifierStatusView::Show(const battle::IModifierVisualInfo& info) {
    Owner().SetActive(true);
    SetIcon(info.HasCustomIcon() ? info.Icon() : ModifierIconName(info.Type()));
    // Custom text wins even for a passive status.
    if (info.HasCustomText()) {
        SetText(info.Text());
    } else if (info.IsPassive()) {
        SetText("");
    } else {
        // Rounding down and adding one keeps a running status from reading "0s": 0.3 gives "1s",
        // 4.2 gives "5s", and 59.0 gives 60, shown as "1m".
        SetText(TimeToStringMsFormat(static_cast<int>(std::floor(info.TimeRemaining())) + 1));
    }
}

void ModifierStatusView::Hide() { Owner().SetActive(false); }

void ModifierStatusView::SetText(const std::string& text) {
    if (platform::engine::SceneObject* object = lb_duration.Get())
        if (auto* label = object->GetComponent<platform::ui::Label>()) label->text = text;
}

std::string ModifierStatusView::TimeToStringMsFormat(int seconds) {
    // Integer division drops the rest, so 125 reads "2m".
    if (seconds > 59) return std::to_string(seconds / 60) + "m";
    return std::to_string(seconds) + "s";
}

void ModifierStatusView::SetIcon(const std::string& spriteName) {
    platform::engine::SceneObject* object = sp_icon.Get();
    auto* sprite = object != nullptr ? object->GetComponent<platform::ui::Sprite>() : nullptr;
    if (sprite == nullptr) return;
    sprite->spriteName = spriteName;
    if (atlases == nullptr) return;
    // When no atlas holds the name, the sprite keeps the atlas it already has.
    if (auto holder = atlases->FindHolding(spriteName)) sprite->atlas = std::move(holder);
}

}  // namespace dungeon
