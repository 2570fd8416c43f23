/*
 * Fills an account summary from the hero the account has selected. The level is not read from the
 * account but worked out from the hero's experience, group and sub id with the hero config. The
 * object is activated first and the labels follow in one pass, which is skipped when the selected
 * hero is not found.
 */
#include "ui/views/UserDataPreview.h"

#include <string>

#include "av/localization/LocalizationText.h"
#include "config/heroes/HeroConfig.h"
#include "dungeon/ui/win/ExpProgress.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "services/state/PlayState.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace ui {

void UserDataPreview::Show(const userdata::UserData& userData) {
    using platform::ui::parts::SetText;
    Owner().SetActive(true);
    const userdata::MainCharacterData* hero = userData.GetMainCharacterData(userData.currentSelectCharacter);
    if (hero == nullptr) return;
    // Level 1 stands when there is no config manager, as experience alone does not give a level.
    int32_t level = 1;
    if (const auto configs = app::PlayState()->GetConfigManager())
        level = static_cast<int32_t>(dungeon::GetExpProgress(hero->GetExp(), hero->groupId, hero->subId,
                                                             *configs->GetConfig<config::HeroConfig>()));
    // For level 12 the text is the localized level word followed by " 12.".
    SetText(lb_lv, av::LocalizationText::LV() + " " + std::to_string(level) + ".");
    SetText(lb_name, hero->GetDisplayName());
    SetText(lb_soul, helpers::Utils::NumberQuantityFormat(hero->GetSoul()));
    SetText(lb_crystal, helpers::Utils::NumberQuantityFormat(hero->GetCrystal()));
    platform::ui::parts::SetSprite(sp_avatar, "Avatar_Max");
}

void UserDataPreview::Hide() { Owner().SetActive(false); }

}  // namespace ui
