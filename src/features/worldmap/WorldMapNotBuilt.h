#pragma once

#include <cstdint>
#include <string_view>

#include "app/context/NotBuilt.h"
#include "core/signals/Signal.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ports/TowerPopupSignals.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "platform/inject/View.h"

// What the application's context binds for this part of the game before it
// is built: signals (with their payloads where the payloads' classes are
// built), commands that say they are not built, views without behaviour,
// mediators and feature bindings that do nothing. Each goes when its part
// is built.
namespace features {

struct OpenStarChestSignal : core::Signal<> {};

struct ShowStarChestRewardPopupSignal : core::Signal<> {};

struct ShowDeathPenaltyWarningPopupSignal : core::Signal<> {};

class WorldmapPopup final : public platform::inject::View {};

class NodeBoostItemContainer final : public platform::inject::View {};

class StarChestProgressContainer final : public platform::inject::View {};

class NodeInfoPopup final : public platform::inject::View {};

class ShowWorldmapPopupCmd final : public app::NotBuiltCommand<ShowWorldmapPopupCmd, dungeon::ShowWorldmapPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowWorldmapPopupCmd";
};

class ShowNodeInfoPopupCmd final : public app::NotBuiltCommand<ShowNodeInfoPopupCmd, dungeon::ShowNodeInfoPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowNodeInfoPopupCmd";
};

class OpenStarChestCmd final : public app::NotBuiltCommand<OpenStarChestCmd, features::OpenStarChestSignal> {
public:
    static constexpr std::string_view kClassName = "OpenStarChestCmd";
};

class ShowStartChestRewardPopupCmd final : public app::NotBuiltCommand<ShowStartChestRewardPopupCmd, features::ShowStarChestRewardPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowStartChestRewardPopupCmd";
};

class ShowDeathPenaltyWarningPopupCmd final : public app::NotBuiltCommand<ShowDeathPenaltyWarningPopupCmd, features::ShowDeathPenaltyWarningPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowDeathPenaltyWarningPopupCmd";
};

class ShowDungeonDeathPenaltyPopupCmd final : public app::NotBuiltCommand<ShowDungeonDeathPenaltyPopupCmd, dungeon::ShowDungeonDeathPenaltyPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowDungeonDeathPenaltyPopupCmd";
};

class ShowBloodyTowerPopupCmd final : public app::NotBuiltCommand<ShowBloodyTowerPopupCmd, dungeon::ShowBloodyTowerPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowBloodyTowerPopupCmd";
};

class WorldMapPopupMediator final : public app::NotBuiltMediator<WorldMapPopupMediator, WorldmapPopup> {
public:
    static constexpr std::string_view kClassName = "WorldMapPopupMediator";
};

class NodeBoostItemContainerMediator final : public app::NotBuiltMediator<NodeBoostItemContainerMediator, NodeBoostItemContainer> {
public:
    static constexpr std::string_view kClassName = "NodeBoostItemContainerMediator";
};

class StarChestProgressContainerMediator final : public app::NotBuiltMediator<StarChestProgressContainerMediator, StarChestProgressContainer> {
public:
    static constexpr std::string_view kClassName = "StarChestProgressContainerMediator";
};

class NodeInfoPopupMediator final : public app::NotBuiltMediator<NodeInfoPopupMediator, NodeInfoPopup> {
public:
    static constexpr std::string_view kClassName = "NodeInfoPopupMediator";
};

class DailyChallengeBindingConfig final : public app::NotBuiltBindingConfig<DailyChallengeBindingConfig> {
public:
    static constexpr std::string_view kClassName = "DailyChallengeBindingConfig";
};

}  // namespace features
