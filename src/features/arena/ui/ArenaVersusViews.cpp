/*
 * Fills the arena's versus popup, the searching banner and the reward badge. ArenaVersusContainer
 * reads the current duel and hands it to the left and right ArenaPlayerInfoContainer, which work
 * out tier, division and hero and pass them on to the rank frame and the splash picture. Services
 * come from the binder of WorldMapScreenServices, and where one is absent the views skip the step
 * or use default values. Handles are linked from template fields at registration and resolved in
 * OnViewAwake, which therefore has to run before a view is filled.
 */
#include "features/arena/ui/ArenaVersusViews.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "battle/templates/HeroRunData.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/arena/ArenaDuelMode.h"
#include "features/arena/ArenaUtilities.h"
#include "features/equipment/UserDataUtils.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Texture.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace parts = platform::ui::parts;
using userdata::ArenaTier;

namespace {

platform::engine::AssetStore* AssetsOfView(const platform::inject::View& view) {
    const auto* binder = WorldMapScreenServices::Of(view).binder;
    const auto resources = binder ? binder->TryGet<core::ResourcesLoader>() : nullptr;
    return resources ? &resources->Assets() : nullptr;
}

// Shows the picture at the path on the texture widget; a missing picture
// leaves the widget empty.
void ShowTexturePicture(platform::engine::AssetStore* assets, const platform::engine::ObjectHandle& part, const std::string& path,
                 bool flipped = false) {
    auto* texture = parts::ComponentOf<platform::ui::Texture>(part);
    if (texture == nullptr) return;
    // An empty path counts as no picture. Assigning nullopt matters when a view is filled again:
    // otherwise the previous fighter's picture would stay.
    texture->mainTexture = assets != nullptr && !path.empty() ? platform::ui::LoadPicture(*assets, path) : std::nullopt;
    texture->flipHorizontally = flipped;
}

std::string UpperCaseName(std::string text) {
    // The lambda takes each char as unsigned char, because std::toupper is undefined for negative
    // values other than EOF and a plain char above 127 can be negative. It works byte by byte, so
    // a letter stored in several bytes isn't treated as one letter.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string VersusLevelText(int32_t level) { return "Lv. " + std::to_string(level); }

// The hero's level and power, as the hero progress port gives them.
struct VersusHeroCard {
    int32_t level = 1;
    int32_t power = 0;
};

// Without a binder or a progress port this gives the default card, shown as "Lv. 1" and "0", so
// callers need no check of their own.
VersusHeroCard VersusCardOf(const platform::inject::View& view, userdata::MainCharacterData& hero) {
    const auto* binder = WorldMapScreenServices::Of(view).binder;
    const auto progress = binder ? binder->TryGet<dungeon::HeroProgress>() : nullptr;
    if (!progress) return {};
    return {progress->Level(hero), app::UserDataUtils::GetCharacterTotalPower(hero, *progress)};
}

}  // namespace

// ---- the frame ----

void ArenaRankBorder::OnViewAwake() {
    links.Resolve(Owner());
    assets = AssetsOfView(*this);
}

const ArenaRankBorder::TextureSet* ArenaRankBorder::GetTierTextures(ArenaTier arenaTier) const {
    switch (arenaTier) {
        case ArenaTier::BRONZE: return &bronze;
        case ArenaTier::SILVER: return &silver;
        case ArenaTier::GOLD: return &gold;
        case ArenaTier::PLATINUM: return &platinum;
        case ArenaTier::DIAMOND: return &diamond;
        case ArenaTier::CHAMPION: return &champion;
        default: return nullptr;
    }
}

void ArenaRankBorder::ShowRank(ArenaTier arenaTier) {
    if (const TextureSet* textures = GetTierTextures(arenaTier)) SetBorder(*textures);
}

// Spreads seven textures over thirteen pieces: left and right partners share one, so index 0 goes
// to left2 and right2, and only top has an index to itself. A set with fewer than kTextures names
// is ignored whole, which covers a tier the template leaves empty and keeps every index below in
// range.
void ArenaRankBorder::SetBorder(const TextureSet& textures) {
    if (textures.size() < kTextures) return;
    const std::pair<const platform::engine::ObjectHandle*, std::size_t> pieces[] = {
        {&left2, 0}, {&right2, 0}, {&left1, 1}, {&right1, 1}, {&left3, 2},    {&right3, 2},   {&botLeft, 3},
        {&rightLeft, 3}, {&bot1, 4}, {&bot2, 4}, {&top, 5},  {&topLeft, 6}, {&topRight, 6},
    };
    for (const auto& [piece, texture] : pieces) ShowTexturePicture(assets, *piece, textures[texture]);
}

// ---- the picture ----

void ArenaCharacterSplashView::OnViewAwake() {
    links.Resolve(Owner());
    assets = AssetsOfView(*this);
}

// The group numbers also drive GetHeroName and the position and size lists, so a fifth group needs
// a case in both switches and a fifth entry in both lists.
std::string ArenaCharacterSplashView::PictureName(int32_t groupId) {
    switch (groupId) {
        case 1: return "loading_screen_max";
        case 2: return "loading_screen_ruzoz";
        case 3: return "loading_screen_dorav";
        case 4: return "loading_screen_mount";
        default: return {};
    }
}

void ArenaCharacterSplashView::ShowCharacter(int32_t groupId, bool isRival) {
    const std::string picture = PictureName(groupId);
    platform::engine::Vector2 position{};
    platform::engine::Vector3 scale{};
    if (!picture.empty()) {
        // A known picture means groupId is 1 to 4, so the subtraction can't go below zero: group 3
        // reads entry 2. A list that is too short leaves the default position or scale.
        const auto entry = static_cast<std::size_t>(groupId - 1);
        if (entry < _characterPos.size()) position = _characterPos[entry];
        if (entry < _characterSize.size()) scale = _characterSize[entry];
    }
    // The folder is added only to a real name; an unknown group would otherwise ask for the bare
    // folder path instead of clearing the picture.
    ShowTexturePicture(assets, _texture, picture.empty() ? std::string() : kTextureFolder + picture, isRival);
    if (isRival) {
        position.x = -position.x;
        scale.x = -scale.x;
    }
    auto& transform = Owner().GetTransform();
    transform.SetLocalPosition({position.x, position.y, 0.0f});
    transform.SetLocalScale(scale);
}

// ---- one side ----

std::string ArenaPlayerInfoContainer::GetHeroName(int32_t groupId) {
    switch (groupId) {
        case 1: return "VUZORIR";
        case 2: return "RUZOZ";
        case 3: return "DORAV";
        case 4: return "MOUNT";
        default: return {};
    }
}

// Fills one side of the popup. The rival's tier and division arrive ready in the parameter, while
// the own hero's are worked out from the raw stars of the season progress. A side without hero
// data is left as it stands.
void ArenaPlayerInfoContainer::Show(const battle::ArenaModeParameter& parameter, bool isRival) {
    const std::shared_ptr<userdata::MainCharacterData>& hero = isRival ? parameter.rightData : parameter.leftData;
    if (!hero) return;
    ArenaTier tier = ArenaTier::UNDIFINED;
    // A player without season progress keeps these starting values: no tier, so ShowRank leaves
    // the frame alone, and the badge of division FIVE.
    int32_t division = isRival ? parameter.ArenaDivision : static_cast<int32_t>(userdata::ArenaDivision::FIVE);
    if (isRival) {
        tier = static_cast<ArenaTier>(parameter.ArenaTier);
    } else if (const userdata::UserSeasonProgress* season = hero->GetDuelArenaData().GetUserSeasonProgress()) {
        int64_t rawTier = static_cast<int64_t>(ArenaTier::UNDIFINED);
        ArenaUtilities::ParseFromRawStars(*season, rawTier, division);
        tier = static_cast<ArenaTier>(rawTier);
    }
    const VersusHeroCard card = VersusCardOf(*this, *hero);
    parts::SetText(_playerName, UpperCaseName(hero->GetDisplayName()));
    parts::SetText(_playerLevel, VersusLevelText(card.level));
    parts::SetText(_playerPower, std::to_string(card.power));
    parts::SetText(_characterName, GetHeroName(hero->groupId));
    parts::SetSprite(_division, ArenaUtilities::DivisionBadgeName(static_cast<userdata::ArenaDivision>(division)));
    if (auto* border = parts::ComponentOf<ArenaRankBorder>(_rankBorder)) border->ShowRank(tier);
    if (auto* splash = parts::ComponentOf<ArenaCharacterSplashView>(_characterSplash))
        splash->ShowCharacter(hero->groupId, isRival);
}

// ---- the popup's content ----

void ArenaVersusContainer::Start() {
    const auto* binder = WorldMapScreenServices::Of(*this).binder;
    const battle::ArenaModeParameter* duel = binder ? CurrentArenaMode(*binder) : nullptr;
    if (duel != nullptr) {
        if (auto* left = parts::ComponentOf<ArenaPlayerInfoContainer>(_playerLeft)) left->Show(*duel, false);
        if (auto* right = parts::ComponentOf<ArenaPlayerInfoContainer>(_playerRight)) right->Show(*duel, true);
    }
    animationIn = kAnimationDelay;
}

void ArenaVersusContainer::Update(float deltaTime) {
    if (animationIn < 0.0f) return;
    animationIn -= deltaTime;
    if (animationIn > 0.0f) return;
    // Needed when the remainder is exactly zero, which would pass the first test and play the
    // animation again in the next frame.
    animationIn = -1.0f;
    parts::PlayForward(_animation);
}

// ---- the searching banner ----

void ArenaFlagContainer::Start() {
    userdata::MainCharacterData* hero = WorldMapScreenServices::Of(*this).Hero();
    if (hero == nullptr) return;
    const VersusHeroCard card = VersusCardOf(*this, *hero);
    parts::SetText(_playerName, UpperCaseName(hero->GetDisplayName()));
    parts::SetText(_playerLevel, VersusLevelText(card.level));
    parts::SetText(_playerPower, std::to_string(card.power));
    ShowTexturePicture(AssetsOfView(*this), _playerIcon, kIconFolder + std::to_string(hero->groupId));
}

void ArenaFlagContainer::Update(float deltaTime) {
    nextDot -= deltaTime;
    // Adding to nextDot instead of resetting it keeps the remainder of a frame, and the loop lets
    // a long frame catch up. From 0.5, a frame of 1.2 s gives -0.7, then -0.2 and 0.3: two steps,
    // so a count of 0 ends at 2, two dots.
    while (nextDot <= 0.0f) {
        nextDot += kDotSeconds;
        _currentCount = (_currentCount + 1) % 3;
        // 0 after 2: three dots, then one and two.
        parts::SetText(_loading, std::string(kSearching) + std::string(_currentCount == 0 ? 3 : _currentCount, '.'));
    }
}

// ---- the reward badge ----

void ArenaPromotionRewardNotification::OnEnable() { CheckForNotification(isPromotionReward); }

// Takes the kind of reward from the caller, not from isPromotionReward. Nothing polls: after a
// claim the badge changes only at the next call or the next enabling. Without a hero it is hidden,
// not left as it was.
void ArenaPromotionRewardNotification::CheckForNotification(bool promotion) {
    userdata::MainCharacterData* hero = WorldMapScreenServices::Of(*this).Hero();
    bool shown = false;
    if (hero != nullptr) {
        const userdata::DuelArenaData& arena = hero->GetDuelArenaData();
        // A season reward needs both a record of the previous season and no claim yet; a player
        // without that record sees no badge.
        shown = promotion ? arena.GetCanClaimPromotionReward()
                          : arena.PreviousRanKdata() != nullptr && !arena.HasClaimEndSeasonReward();
    }
    parts::SetShown(sprite_Go, shown);
}

// ---- templates ----

namespace {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

// A list of [x, y] or [x, y, z] numbers.
template <class V, std::size_t N>
std::vector<V> NumberVectors(const ComponentFields& fields, std::string_view key) {
    // A missing field is no error and gives an empty list, but a field that is present must have
    // the exact shape: with N = 2, [10, 20] passes and [10, 20, 0] throws.
    std::vector<V> vectors;
    const platform::json::Json* value = fields.Value(key);
    if (value == nullptr) return vectors;
    const auto fail = [key] { return platform::Error(fmt::format("Field '{0}' is a list of {1} numbers each", key, N)); };
    if (!value->is_array()) throw fail();
    for (const auto& item : *value) {
        if (!item.is_array() || item.size() != N) throw fail();
        float numbers[N];
        for (std::size_t i = 0; i < N; ++i) {
            if (!item[i].is_number()) throw fail();
            numbers[i] = item[i].template get<float>();
        }
        // The choice is made at compile time because the three-number form reads numbers[2], which
        // doesn't exist when N is 2.
        if constexpr (N == 2)
            vectors.push_back({numbers[0], numbers[1]});
        else
            vectors.push_back({numbers[0], numbers[1], numbers[2]});
    }
    return vectors;
}

}  // namespace

// Ties the component names used in templates to the classes above. Each maker adds its component,
// and all but the popup's pass the addresses of its handles to LinkAll with the component's links.
// The quoted names are keys into template data, so they can't simply follow a renamed member.
void RegisterArenaVersusComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("ArenaVersusPopup", [](SceneObject& o, const ComponentFields&) { o.AddComponent<ArenaVersusPopup>(); });
    registry.Register("ArenaRankBorder", [](SceneObject& o, const ComponentFields& f) {
        auto& border = o.AddComponent<ArenaRankBorder>();
        dungeon::LinkAll(border.links, f,
                         {{"botLeft", &border.botLeft}, {"rightLeft", &border.rightLeft}, {"bot1", &border.bot1},
                          {"bot2", &border.bot2}, {"topLeft", &border.topLeft}, {"topRight", &border.topRight},
                          {"top", &border.top}, {"left1", &border.left1}, {"left2", &border.left2},
                          {"left3", &border.left3}, {"right1", &border.right1}, {"right2", &border.right2},
                          {"right3", &border.right3}});
        const std::pair<const char*, ArenaRankBorder::TextureSet*> sets[] = {
            {"bronze", &border.bronze}, {"silver", &border.silver},     {"gold", &border.gold},
            {"platinum", &border.platinum}, {"diamond", &border.diamond}, {"champion", &border.champion}};
        for (const auto& [key, set] : sets) {
            *set = dungeon::TextListField(f, key);
            // A tier may have no textures or exactly kTextures of them. A set of six is refused
            // here, while the template is read, because SetBorder would pass over it silently and
            // the frame would keep its earlier look.
            if (!set->empty() && set->size() != ArenaRankBorder::kTextures)
                throw platform::Error(fmt::format("Field '{0}' names {1} textures, not {2}", key, set->size(),
                                                  ArenaRankBorder::kTextures));
        }
    });
    registry.Register("ArenaCharacterSplashView", [](SceneObject& o, const ComponentFields& f) {
        auto& splash = o.AddComponent<ArenaCharacterSplashView>();
        dungeon::LinkAll(splash.links, f, {{"_texture", &splash._texture}});
        splash._characterPos = NumberVectors<platform::engine::Vector2, 2>(f, "_characterPos");
        splash._characterSize = NumberVectors<platform::engine::Vector3, 3>(f, "_characterSize");
    });
    registry.Register("ArenaPlayerInfoContainer", [](SceneObject& o, const ComponentFields& f) {
        auto& side = o.AddComponent<ArenaPlayerInfoContainer>();
        dungeon::LinkAll(side.links, f,
                         {{"_playerName", &side._playerName}, {"_characterName", &side._characterName},
                          {"_playerLevel", &side._playerLevel}, {"_playerPower", &side._playerPower},
                          {"_division", &side._division}, {"_rankBorder", &side._rankBorder},
                          {"_characterSplash", &side._characterSplash}});
    });
    registry.Register("ArenaVersusContainer", [](SceneObject& o, const ComponentFields& f) {
        auto& versus = o.AddComponent<ArenaVersusContainer>();
        dungeon::LinkAll(versus.links, f,
                         {{"_playerLeft", &versus._playerLeft}, {"_playerRight", &versus._playerRight},
                          {"_animation", &versus._animation}});
    });
    registry.Register("ArenaFlagContainer", [](SceneObject& o, const ComponentFields& f) {
        auto& flag = o.AddComponent<ArenaFlagContainer>();
        dungeon::LinkAll(flag.links, f,
                         {{"_playerName", &flag._playerName}, {"_playerLevel", &flag._playerLevel},
                          {"_playerPower", &flag._playerPower}, {"_loading", &flag._loading},
                          {"_playerIcon", &flag._playerIcon}});
    });
    registry.Register("ArenaPromotionRewardNotification", [](SceneObject& o, const ComponentFields& f) {
        auto& badge = o.AddComponent<ArenaPromotionRewardNotification>();
        dungeon::LinkAll(badge.links, f, {{"sprite_Go", &badge.sprite_Go}});
        badge.isPromotionReward = f.Bool("isPromotionReward", badge.isPromotionReward);
    });
}

}  // namespace features
