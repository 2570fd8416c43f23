#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "dungeon/signals/CorpseSignals.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace userdata {
class MainCharacterData;
}

namespace dungeon {

class GameStaticData;
class HeroProgress;
struct PauseDungeonTimeSignal;

// The popup of a tomb: the fallen hero's name, level, masteries, worn
// equipment and cosmetics and its skills, with Pray and Curse. The
// battle's time stands still while it is open; however it closes (close
// button, back key, Pray or Curse), the time goes on again.
class PlayerCorpsePopup final : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabsLocal/Popups/PlayerCorpsePopup";
    // The slots' equipment types, in slot order; UNDIFINED slots are off.
    static constexpr std::array<config::EquipmentType, 6> kEquipmentSlots{
        config::EquipmentType::HELMET,      config::EquipmentType::WEAPON, config::EquipmentType::CHEST_ARMOR,
        config::EquipmentType::AMULET,      config::EquipmentType::PANT,   config::EquipmentType::RING};
    static constexpr std::array<config::EquipmentType, 6> kCosmeticSlots{
        config::EquipmentType::COSMETIC_HELMET, config::EquipmentType::COSMETIC_WEAPON,
        config::EquipmentType::COSMETIC_CHEST_ARMOR, config::EquipmentType::COSMETIC_WING,
        config::EquipmentType::UNDIFINED, config::EquipmentType::UNDIFINED};

    // Designer values: labels, buttons, the six slots of each panel (each a
    // label) and the skill rows (each a label).
    platform::engine::ObjectHandle lb_name;
    platform::engine::ObjectHandle lb_level;
    platform::engine::ObjectHandle btn_pray_desc;
    platform::engine::ObjectHandle btn_corpse_desc;
    platform::engine::ObjectHandle lb_title;
    platform::engine::ObjectHandle lb_masteryLv;
    platform::engine::ObjectHandle btn_pray;
    platform::engine::ObjectHandle btn_curse;
    platform::engine::ObjectHandle btn_close;
    std::array<platform::engine::ObjectHandle, 6> slot;
    std::array<platform::engine::ObjectHandle, 6> cosmeticSlot;
    platform::engine::ObjectHandle wgEquipmentEquipped;
    platform::engine::ObjectHandle wgCosmeticEquipped;
    std::vector<platform::engine::ObjectHandle> SkillViews;
    ControlLinks links;

    void Show(PlayerCorpse data);
    // Each closes the popup, then raises its signal with the corpse.
    void Pray();
    void Curse();

    bool EnableBack() const override { return true; }

    const PlayerCorpse& Data() const { return playerCorpseData; }

private:
    void OnPopupAwake() override;
    void OnPopupDisable() override { Resume(); }
    void OnPopupDestroy() override { Resume(); }
    void Pause(bool paused);
    void Resume() { Pause(false); }
    void FillInformation(userdata::MainCharacterData& hero);
    void FillSlots(userdata::MainCharacterData& hero);
    void FillSkills(userdata::MainCharacterData& hero);

    PlayerCorpse playerCorpseData;
    // Held, not borrowed: the popup may go after the battle's binder does.
    std::shared_ptr<PauseDungeonTimeSignal> pauseDungeonTimeSignal;
    std::shared_ptr<PrayPlayerCorpseSignal> prayPlayerCorpseSignal;
    std::shared_ptr<CursePlayerCorpseSignal> cursePlayerCorpseSignal;
    std::shared_ptr<HeroProgress> heroProgress;
    std::shared_ptr<GameStaticData> playState;
};

}  // namespace dungeon
