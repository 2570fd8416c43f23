#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/dungeon/arena/ArenaConfig.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace platform::engine {
class ComponentRegistry;
class Random;
}  // namespace platform::engine

namespace features {

// The card's tweens, by the tween group the card template gives them.
enum class ArenaRuneCardTween : int { ScaleIn = 1, Hide = 2, Alpha = 3 };

// One offered rune: its icon, name and description. A tap picks it: the
// card fades and plays the selection effect.
class ArenaRuneView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/ArenaRuneView";
    // The rune-selection effect of the effect table (SelectArenaRuneFx).
    static constexpr int kSelectFxIndex = 95;
    static constexpr int kFxDepthOffset = 3;

    platform::engine::ObjectHandle sp_icon;
    platform::engine::ObjectHandle lb_name;
    platform::engine::ObjectHandle lb_desc;
    dungeon::ControlLinks links;
    std::function<void(const config::ArenaRuneInfo&)> select = [](const config::ArenaRuneInfo&) {};
    // The shown rune; none before the first showing.
    std::optional<config::ArenaRuneInfo> runeInfo;

    // Shows the rune; its scale-in starts playAtFrame frames (30 a second)
    // from now and lasts `duration` frames.
    void Show(const config::ArenaRuneInfo& rune, int32_t playAtFrame, int32_t duration);
    void Hide();
    // What a tap does.
    void Select();
    bool Shows(const config::ArenaRuneInfo& rune) const;

    // The localised description with {0} the whole part of the power in
    // hundredths and {1} the duration in seconds.
    static std::string Description(const config::ArenaRuneInfo& rune);

private:
    void OnViewAwake() override;

    platform::engine::ObjectHandle fx;
};

// The rune choice before a duel, over the duel's interface: three different
// runes of the arena table enter one after another, the countdown runs, and
// the tapped card (or, when less than a second is left, one of the three at
// random) is picked. The other cards hide, input is blocked for the closing
// (delayHide frames), then the popup goes and onFinish hears the pick, once.
// Offers and the automatic pick draw from the menu generator, never the
// battle's. Developer builds offer again on key A (see OfferAgain).
class SelectArenaRunePopup final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/SelectArenaRunePopup";
    static constexpr int kOfferCount = 3;

    // Designer values; frames count 30 a second.
    int32_t playAtFrame = 0;
    int32_t tweenBlackMaskDuration = 15;
    int32_t tweenTextDuration = 15;
    int32_t tweenRuneDuration = 30;
    int32_t tweenRune1AtFrame = 10;
    int32_t tweenRune2AtFrame = 60;
    int32_t tweenRune3AtFrame = 90;
    int32_t delayHide = 30;
    platform::engine::ObjectHandle tweenBlackMask;
    platform::engine::ObjectHandle tweenText;
    platform::engine::ObjectHandle lb_time;
    std::vector<platform::engine::ObjectHandle> runeAnchors;
    dungeon::ControlLinks links;

    // Set by whoever opens it, before Show: the arena table's runes and the
    // seconds before the automatic pick.
    std::vector<config::ArenaRuneInfo> runeTable;
    double timeToAutoSelectRune = 0;

    std::vector<ArenaRuneView*> arenaRuneViews;
    std::vector<config::ArenaRuneInfo> runeInfos;
    float time = 99.0f;
    bool hasSelect = false;

    // Offers three runes and starts the countdown; onFinish(rune) is called
    // once, after the pick. With fewer than three runes in the table the
    // offer is logged and onFinish is never called.
    void Show(std::function<void(const config::ArenaRuneInfo&)> onFinish);
    // While the shown choice waits for its pick: three runes offered anew and
    // a new countdown, for the same onFinish. Otherwise nothing.
    void OfferAgain();
    void Pick(const config::ArenaRuneInfo& rune);
    void AutoSelect();
    // Closes the popup after a pick: input free again, onFinish.
    void Finish(const config::ArenaRuneInfo& rune);

    // Three different runes of the table, each drawn uniformly from those
    // left. Throws core::InvalidOperationError with fewer than three.
    static std::vector<config::ArenaRuneInfo> Offer(const std::vector<config::ArenaRuneInfo>& table,
                                                    platform::engine::Random& random);
    static float Seconds(int32_t frames) { return static_cast<float>(frames) / 30.0f; }

protected:
    void Update(float deltaTime) override;

private:
    void OnViewAwake() override;
    void PlayOpening();

    std::function<void(const config::ArenaRuneInfo&)> onFinish;
    bool addFrameTime = false;
};

void RegisterSelectArenaRuneComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
