/*
 * Drives a timed flash onto material properties and puts the rim light back afterwards.
 * SetHitFlash picks the row and starts the clock but writes nothing to the materials; Advance,
 * called with each time step, does the drawing through Show. The chosen row outlives its flash, so
 * ResetFlash can still set its strength to 0 later.
 */
#include "battle/view/HitFlash.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "core/DLog.h"

namespace battle {

namespace {

bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
    // The cast matters: std::tolower is undefined for negative char values other than EOF.
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return std::search(text.begin(), text.end(), word.begin(), word.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

}  // namespace

bool IsFlashableMaterial(std::string_view materialName, std::string_view rendererObjectName, bool updateWeapon,
                         std::size_t rendererCount) {
    // With three renderers, "Hero_CHESTARMOR" passes by its material name, while a weapon is
    // recognised by its object's name and only if updateWeapon is set.
    if (rendererCount == 1) return true;
    for (std::string_view part : {"helmet", "chestArmor", "body", "head"}) {
        if (ContainsIgnoringCase(materialName, part)) return true;
    }
    return updateWeapon && ContainsIgnoringCase(rendererObjectName, "weapon");
}

void HitFlash::SetHitFlash(FlashType type, std::string_view colorKey, std::string_view valueKey) {
    if (isInFlash) return;
    // A row already held for this type is reused together with the property keys it was first
    // given, until ForgetRow drops it.
    if (!flash || flash->type != type) {
        const FlashInfo* row = styles->GetFlashInfoByType(type);
        if (row == nullptr) {
            flash.reset();
            return;
        }
        flash = *row;
        flash->colorKey = colorKey;
        flash->powerKey = valueKey;
    }
    isInFlash = true;
    flashTime = 0.0f;
}

float HitFlash::SetImmuneFlash(const Materials& materials) {
    if (!immuneFlashAvailable) return 0.0f;
    // Saved once, before the immune flash first writes to the rim light; saving again during a
    // flash would keep flash values as the originals.
    if (!cacheRimInfos) {
        cacheRimInfos.emplace();
        for (const auto& material : materials) {
            if (!material->HasProperty(RIM_COLOR_KEY) || !material->HasProperty(RIM_VALUE_KEY)) {
                core::DLog::LogError(fmt::format("Material '{0}' has no rim light to save", material->Name()));
                continue;
            }
            cacheRimInfos->push_back({material, material->GetColor(RIM_COLOR_KEY), material->GetFloat(RIM_VALUE_KEY)});
        }
    }
    SetHitFlash(FlashType::Immune, RIM_COLOR_KEY, RIM_VALUE_KEY);
    return flash ? flash->duration : 0.0f;
}

void HitFlash::Show(const Materials& materials, float strength) const {
    for (const auto& material : materials) {
        material->SetFloat(flash->powerKey, strength);
        platform::engine::Color color = flash->color;
        // Only the row's red, green and blue are applied where the property exists; the material
        // keeps its own alpha.
        if (material->HasProperty(flash->colorKey)) color.a = material->GetColor(flash->colorKey).a;
        material->SetColor(flash->colorKey, color);
    }
}

void HitFlash::Advance(float deltaTime, const Materials& materials) {
    if (!isInFlash || !flash || flashTime > flash->duration) return;
    flashTime += deltaTime;
    Show(materials, flash->curve.Evaluate(flashTime / flash->duration));
    // The last step may overshoot: with a duration of 0.2, going from 0.18 by 0.05 gives 0.23, so
    // the curve is read at 1.15 before the flash ends. Landing exactly on 0.2 leaves it running
    // for one more call.
    if (flashTime > flash->duration) {
        isInFlash = false;
        RestoreRimLight();
    }
}

void HitFlash::ResetFlash(const Materials& materials) {
    if (flash) Show(materials, 0.0f);
    // Must follow Show, which may just have zeroed the rim light scale.
    RestoreRimLight();
}

void HitFlash::ForceFinishFlash(const Materials& materials) {
    isInFlash = false;
    ResetFlash(materials);
}

void HitFlash::RestoreRimLight() const {
    if (!cacheRimInfos) return;
    for (const Rim& rim : *cacheRimInfos) {
        rim.material->SetFloat(RIM_VALUE_KEY, rim.scale);
        rim.material->SetColor(RIM_COLOR_KEY, rim.color);
    }
}

}  // namespace battle
