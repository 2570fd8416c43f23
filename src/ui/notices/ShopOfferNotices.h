#pragma once

#include <functional>
#include <string>

#include "ui/notices/MainSceneNotify.h"

namespace ui {

// The shop's time-limited offers opened by themselves on entering the main
// scene. Each asks first whether its popup was shown already and only then
// whether its offer is open (asking may open a new offer window). Its popup
// goes on with the next notice when it closes.

// The unlock-all-characters offer, shown once per hero.
class UnlockAllCharactersPackageNotify final : public MainSceneNotify {
public:
    using MainSceneNotify::MainSceneNotify;

    bool IsNotify(const std::string& sceneName) override;
    void Process(std::function<void()> onContinue, std::function<void()> onBreak) override;
    // Marks the hero's offer shown and saves.
    void OnShow() override;
};

// The ore-rune flash bundle, shown once per offer window.
class FlashSaleOreRuneBundleNotify final : public MainSceneNotify {
public:
    using MainSceneNotify::MainSceneNotify;

    bool IsNotify(const std::string& sceneName) override;
    void Process(std::function<void()> onContinue, std::function<void()> onBreak) override;
    // Marks the window's bundle shown and saves.
    void OnShow() override;
};

// The seasonal sale on its items tab, shown at most once a day.
class ShopBlackFridayNotify final : public MainSceneNotify {
public:
    using MainSceneNotify::MainSceneNotify;

    bool IsNotify(const std::string& sceneName) override;
    void Process(std::function<void()> onContinue, std::function<void()> onBreak) override;
    // Remembers the showing's time in whole seconds.
    void OnShow() override;
};

}  // namespace ui
