#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "ui/badges/MainSceneBadges.h"

namespace platform::engine {
class ComponentRegistry;
}

// The badges, attention effects and countdowns of the hub's offer buttons.
namespace features {

class ISubscribePackageLogic;

// A badge lit until the offer behind it has been opened once: the offer's
// show command sets the preference. It adds its button's attention effect.
class OfferSeenBadge : public ui::MainSceneBadge {
public:
    OfferSeenBadge(std::string_view seenKey, int effect, bool effectBeforeFirstCheck)
        : seenKey(seenKey), effect(effect), effectBeforeFirstCheck(effectBeforeFirstCheck) {}

    bool IsNotify() override;

protected:
    void OnViewAwake() override;
    void Start() override;

private:
    std::string_view seenKey;
    int effect;
    bool effectBeforeFirstCheck;
};

class ButtonDoubleExpPackageNotify final : public OfferSeenBadge {
public:
    ButtonDoubleExpPackageNotify();
};
class MainSceneBtnAccessoryPackNotify final : public OfferSeenBadge {
public:
    MainSceneBtnAccessoryPackNotify();
};
class MainSceneBtnAncientPackNotify final : public OfferSeenBadge {
public:
    MainSceneBtnAncientPackNotify();
};
class MainSceneBtnFlashSaleOreRuneBundleNotify final : public OfferSeenBadge {
public:
    MainSceneBtnFlashSaleOreRuneBundleNotify();
};
class MainSceneBtnPetPackPackNotify final : public OfferSeenBadge {
public:
    MainSceneBtnPetPackPackNotify();
};
class MainSceneBtnRunePackNotify final : public OfferSeenBadge {
public:
    MainSceneBtnRunePackNotify();
};
class MainSceneBtnUnlockAllCharactersPackNotify final : public OfferSeenBadge {
public:
    MainSceneBtnUnlockAllCharactersPackNotify();
};

// Lit while a level-up package has a reward to claim at the hero's level,
// or, with nothing to claim, while the newest packages offered were not
// seen in the choice yet. The level is the one the hero had when the badge
// was made.
class ButtonLevelUpNotify final : public ui::MainSceneBadge {
public:
    int32_t level = 0;

    bool IsNotify() override;

protected:
    void MakeConditions() override;
};

// Lit while no subscription runs and the choice was never opened, or while
// today's day of the running one waits to be claimed (an earlier day or the
// instant reward left open does not light it).
class SubscribeButtonNotify final : public ui::MainSceneBadge {
public:
    bool IsNotify() override;

protected:
    void MakeConditions() override;

private:
    std::shared_ptr<ISubscribePackageLogic> iSubscribePackageLogic;
};

// Lit while the first top-up has products the player has not seen.
class MainSceneBtnFirstTopUpNotify final : public ui::MainSceneBadge {
public:
    bool IsNotify() override;

protected:
    void Start() override;
};

// The hot deal's button: its attention effect only.
class MainSceneBtnHotDeal final : public platform::inject::View {
protected:
    void Start() override;
};

// The time left of a timed offer, refreshed once a second of game time;
// empty once the offer has ended. "{hours}:{minutes}:{seconds}", or the
// long form, the hours counting whole days too, without leading zeros.
class OfferCountdown : public platform::inject::View {
public:
    static constexpr const char* SHORT_TIME_FORMAT = "{0}:{1}:{2}";

    platform::engine::ObjectHandle lb_endTime;
    bool useLongTimeFormat = false;
    dungeon::ControlLinks links;

    // The label's text with that many seconds left.
    std::string Text(int64_t secondsLeft) const;

protected:
    void OnViewAwake() override { links.Resolve(Owner()); }
    void OnEnable() override;
    void Update(float deltaTime) override;
    // The offer's end, in seconds since 1970 UTC; 0 without a hero.
    virtual int64_t EndTime() const = 0;
    virtual std::string LongFormat() const = 0;

private:
    float untilRefresh = 1.0f;
};

class FlashSaleOreRuneBundleCountdown final : public OfferCountdown {
public:
    static constexpr const char* LONG_TIME_FORMAT = "Offer Ends In: {0} Hours {1} Mins {2} Secs";

protected:
    int64_t EndTime() const override;
    std::string LongFormat() const override { return LONG_TIME_FORMAT; }
};

class MainSceneBtnUnlockAllCharactersPackCountdown final : public OfferCountdown {
protected:
    int64_t EndTime() const override;
    // "UNLOCK_ALL_CHAR_TIME_REMAIN".
    std::string LongFormat() const override;
};

void RegisterShopOfferBadgeComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
