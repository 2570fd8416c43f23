#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/view/HUDConfig.h"
#include "platform/engine/scene/Material.h"

namespace battle {

// Whether a flash shows on a material: its name holds "helmet",
// "chestArmor", "body" or "head" in any case, or the weapon counts and the
// renderer's object is named for a weapon, or the model has one renderer.
bool IsFlashableMaterial(std::string_view materialName, std::string_view rendererObjectName, bool updateWeapon,
                         std::size_t rendererCount);

// The flash of a fighter's body when it is hit or shielded: the flash row of
// its type drives a strength and a colour onto material properties over the
// row's duration. A flash that is running is not restarted by another. The
// immune flash plays on the rim light, which is saved on its first use and
// put back whenever a flash ends. It follows the scaled frame time.
class HitFlash {
public:
    using Materials = std::vector<std::shared_ptr<platform::engine::Material>>;

    static constexpr const char* COLOR_KEY = "_flashColor";
    static constexpr const char* VALUE_KEY = "_flashValue";
    static constexpr const char* RIM_COLOR_KEY = "_rimlightcolor";
    static constexpr const char* RIM_VALUE_KEY = "_rimlightscale";

    explicit HitFlash(const HUDConfig& styles) : styles(&styles) {}

    // Starts a flash of the type on those properties unless one is running;
    // a type without a row plays nothing.
    void SetHitFlash(FlashType type, std::string_view colorKey, std::string_view valueKey);
    // The immune flash on the rim light: how long it lasts, 0 when it is
    // turned off or has no row.
    float SetImmuneFlash(const Materials& materials);
    void DisableImmuneFlash() { immuneFlashAvailable = false; }

    // Moves the running flash on and shows it on the materials.
    void Advance(float deltaTime, const Materials& materials);
    // Ends the flash at strength 0 and puts the rim light back.
    void ForceFinishFlash(const Materials& materials);
    // The same, leaving the flash state as it is.
    void ResetFlash(const Materials& materials);
    // The next flash looks its row up again (the materials were replaced).
    void ForgetRow() { flash.reset(); }

    bool IsInFlash() const { return isInFlash; }
    const FlashInfo* GetFlashInfo() const { return flash ? &*flash : nullptr; }

private:
    struct Rim {
        std::shared_ptr<platform::engine::Material> material;
        platform::engine::Color color;
        float scale = 0.0f;
    };

    void Show(const Materials& materials, float strength) const;
    void RestoreRimLight() const;

    const HUDConfig* styles;
    std::optional<FlashInfo> flash;
    float flashTime = 0.0f;
    bool isInFlash = false;
    bool immuneFlashAvailable = true;
    std::optional<std::vector<Rim>> cacheRimInfos;
};

}  // namespace battle
