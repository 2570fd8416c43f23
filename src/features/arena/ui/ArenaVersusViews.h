#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "userdata/records/ArenaAndRaidRecords.h"

namespace battle {
struct ArenaModeParameter;
}
namespace platform::engine {
class AssetStore;
class ComponentRegistry;
}  // namespace platform::engine

namespace features {

// The popup shown as a duel starts: both fighters side by side. The back
// key does not close it; the duel's set-up removes it.
class ArenaVersusPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Popups/ArenaVersusPopup";

    std::string_view TypeName() const override { return "ArenaVersusPopup"; }
    bool EnableBack() const override { return false; }
    void Show() { Owner().SetActive(true); }
};

// A fighter's frame, its pieces' textures by tier. A tier without a set
// (a player without stars) leaves the frame as it is.
class ArenaRankBorder final : public platform::inject::View {
public:
    static constexpr std::size_t kTextures = 7;
    using TextureSet = std::vector<std::string>;

    platform::engine::ObjectHandle botLeft, rightLeft, bot1, bot2, topLeft, topRight, top, left1, left2, left3, right1,
        right2, right3;
    TextureSet bronze, silver, gold, platinum, diamond, champion;
    dungeon::ControlLinks links;

    void ShowRank(userdata::ArenaTier arenaTier);
    // The tier's set; null for a tier outside BRONZE to CHAMPION.
    const TextureSet* GetTierTextures(userdata::ArenaTier arenaTier) const;
    void SetBorder(const TextureSet& textures);

private:
    void OnViewAwake() override;

    platform::engine::AssetStore* assets = nullptr;
};

// A fighter's large picture, placed and scaled by hero group; the
// opponent's is mirrored onto the right side.
class ArenaCharacterSplashView final : public platform::inject::View {
public:
    static constexpr const char* kTextureFolder = "GUITextures/Loading/";

    platform::engine::ObjectHandle _texture;
    // One entry per hero group, groups 1 to 4 in order.
    std::vector<platform::engine::Vector2> _characterPos;
    std::vector<platform::engine::Vector3> _characterSize;
    dungeon::ControlLinks links;

    void ShowCharacter(int32_t groupId, bool isRival);
    // The picture of the group; empty outside groups 1 to 4.
    static std::string PictureName(int32_t groupId);

private:
    void OnViewAwake() override;

    platform::engine::AssetStore* assets = nullptr;
};

// One side of the versus popup: name, hero, level, power, division, frame
// and picture.
class ArenaPlayerInfoContainer final : public platform::inject::View {
public:
    platform::engine::ObjectHandle _playerName, _characterName, _playerLevel, _playerPower, _division, _rankBorder,
        _characterSplash;
    dungeon::ControlLinks links;

    void Show(const battle::ArenaModeParameter& parameter, bool isRival);
    // The hero's name by group; empty outside groups 1 to 4.
    static std::string GetHeroName(int32_t groupId);

private:
    void OnViewAwake() override { links.Resolve(Owner()); }
};

// The two sides of the versus popup, shown as it starts, and its animation a
// second later.
class ArenaVersusContainer final : public platform::inject::View {
public:
    static constexpr float kAnimationDelay = 1.0f;

    platform::engine::ObjectHandle _playerLeft, _playerRight, _animation;
    dungeon::ControlLinks links;

private:
    void OnViewAwake() override { links.Resolve(Owner()); }
    void Start() override;
    void Update(float deltaTime) override;

    float animationIn = -1.0f;
};

// The player's banner while an opponent is searched for: the hero's card and
// a searching text whose dots count up every half second.
class ArenaFlagContainer final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Arena/ArenaFlagContainer";
    static constexpr float kDotSeconds = 0.5f;
    static constexpr const char* kSearching = "SEARCHING FOR PLAYER";
    static constexpr const char* kIconFolder = "GUITextures/Loading/Arena/";

    platform::engine::ObjectHandle _playerName, _playerLevel, _playerPower, _loading, _playerIcon;
    int32_t _currentCount = 0;
    dungeon::ControlLinks links;

private:
    void OnViewAwake() override { links.Resolve(Owner()); }
    void Start() override;
    void Update(float deltaTime) override;

    float nextDot = kDotSeconds;
};

// The badge of claimable rank rewards: the promotion rewards', or the last
// season's; checked each time it is enabled.
class ArenaPromotionRewardNotification final : public platform::inject::View {
public:
    bool isPromotionReward = true;
    platform::engine::ObjectHandle sprite_Go;
    dungeon::ControlLinks links;

    void CheckForNotification(bool promotion);

private:
    void OnViewAwake() override { links.Resolve(Owner()); }
    void OnEnable() override;
};

void RegisterArenaVersusComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
