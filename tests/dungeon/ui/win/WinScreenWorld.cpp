/*
 * Builds a world in which the win popup runs on doubles that the tests can set. The constructor
 * loads configuration, fills the hero, binds the doubles and signals into the screen's injection
 * binder and registers the mediators, all before any popup exists. ShowWin turns a WinRun into the
 * parameter the popup displays, and the lookups by path then read the popup's object tree. What
 * the screens ask for comes back through signal listeners that write into counters and lists on
 * the world. The coroutine host is reached through static calls, so it is set up with the world
 * and destroyed with it.
 */
#include "dungeon/ui/win/WinScreenWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "battle/BattleComponents.h"
#include "config/constants/GameConfigConstant.h"
#include "config/heroes/HeroConfig.h"
#include "core/routines/KRELCoroutiner.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/win/DungeonWinBonusRewardPopup.h"
#include "dungeon/ui/win/DungeonWinBonusRewardPopupMediator.h"
#include "dungeon/ui/win/DungeonWinPopup.h"
#include "dungeon/ui/win/DungeonWinPopupMediator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/MediationBinder.h"
#include "platform/ui/Label.h"
#include "platform/ui/TestDriver.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "userdata/records/InventoryData.h"

namespace win_test {

std::string ShippedFile(const std::string& path) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/data/" + path);
    // Throws at once, so that a missing file is reported by its path and not as a parse error of
    // an empty text.
    if (!file) throw std::runtime_error("No shipped file " + path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// In the world's own namespace, not an anonymous one: the world's members
// use this helper, and the file compiles in a batch with others.
template <class T>
std::shared_ptr<T> Unowned(T& value) {
    // The aliasing constructor with an empty owner gives a non-null pointer without a control
    // block. Nothing is deleted through it, so the value has to outlive every use of the copies.
    return std::shared_ptr<T>(std::shared_ptr<void>(), &value);
}

userdata::ItemInfo Equipment(config::EquipmentType type, config::Rarity rarity, float mainStat) {
    userdata::ItemInfo item;
    item.type = userdata::ItemType::Equipment;
    item.EquipmentConfigId = std::make_unique<userdata::EquipmentConfigId>();
    item.EquipmentConfigId->EquipmentType = type;
    item.EquipmentConfigId->Rarity = rarity;
    item.EquipmentConfigId->MainStat.value = mainStat;
    item.quantity = 1;
    return item;
}

userdata::ItemInfo Counted(userdata::ItemType type, int32_t quantity) {
    userdata::ItemInfo item;
    item.type = type;
    // Other types leave Material null, which is why ShowWin tests the pointer before it copies.
    if (type == userdata::ItemType::CraftingMaterial) item.Material = std::make_unique<userdata::CraftingMaterial>();
    item.quantity = quantity;
    item.value = 1;
    return item;
}

// The initialisers follow the order of declaration in the header: screens takes references into
// screen, and mode takes references to both, so those members have to stay in the order screen,
// screens, mode.
WinScreenWorld::WinScreenWorld(const char* rowPath)
    : screens(rowPath, screen.resources, screen.ui.scene), mode(screen.hero, screens) {
    core::KRELCoroutiner::UseTime(time);
    battle::RegisterFighterModelComponents(screen.ui.registry, screen.resources.Assets());
    screen.configs->MapConfig<config::HeroConfig>(ShippedFile("config/HeroConfig.json"));
    // These two rates are written inline while the hero table comes from its file, so editing the
    // data folder does not change them.
    screen.configs->MapConfig<config::GameConfigConstant>(
        R"({"config": {"bonusExpFromWatchVodRate": [1, 0], "bonusSoulFromWatchVodRate": [2]}})");
    screen.hero.groupId = 1;
    screen.hero.subId = 1;
    screen.hero.SetInventoryData(std::make_unique<userdata::InventoryData>());
    screen.hero.SetEquipEquipmentData(std::make_unique<userdata::CharacterEquippedEquipmentData>());
    mode.node.id = 1;
    mode.node.mode = "SCENARIO";
    screen.playState->adventureDungeonEnter = 1;
    // Made here and not in its declaration because it needs the hero; one object then answers both
    // hero ports below.
    account = std::make_shared<HeroAccount>(screen.hero);

    platform::inject::InjectionBinder& binder = screen.context.Injection();
    binder.Bind<dungeon::IBattleModeLogic>().ToValue(Unowned<dungeon::IBattleModeLogic>(mode));
    binder.Bind<dungeon::WorldMapNodes>().ToValue(worldMap);
    binder.Bind<dungeon::TutorialManager>().ToValue(tutorial);
    binder.Bind<dungeon::FeatureUnlocks>().ToValue(features);
    binder.Bind<dungeon::VideoPointPurchases>().ToValue(videos);
    binder.Bind<dungeon::RewardedVideoAvailability>().ToValue(videos);
    binder.Bind<dungeon::HeroInventory>().ToValue(account);
    binder.Bind<dungeon::HeroProgress>().ToValue(account);
    auto effects = skills::HackToolsForEffector::Read(ShippedFile("tools/HackToolsForEffector.json"));
    // A failed read is carried in the result, so it has to be checked before Value() is taken.
    if (!effects.Ok()) throw std::runtime_error(effects.ErrorMessage());
    binder.Bind<skills::HackToolsForEffector>().ToValue(std::make_shared<skills::HackToolsForEffector>(effects.Value()));

    auto load = std::make_shared<dungeon::CheckAndLoadMainSceneSignal>();
    // The continuation runs inside the dispatch, so a popup signal it sends is in opened before
    // the dispatch returns. A load without a continuation is still counted.
    load->AddListener([this](bool, const std::function<void()>& then, bool) {
        ++mainSceneLoads;
        if (then) then();
    });
    binder.Bind<dungeon::CheckAndLoadMainSceneSignal>().ToValue(load);
    // The signal type appears in no argument and cannot be deduced, hence the explicit operator()
    // calls. The listener keeps this and name, a pointer to a literal, but not the reference to
    // the local binder.
    const auto opens = [this, &binder]<class S>(const char* name) {
        auto signal = std::make_shared<S>();
        signal->AddListener([this, name] { opened.push_back(name); });
        binder.Bind<S>().ToValue(signal);
    };
    opens.operator()<dungeon::ShowMainScenePopupSignal>("hub");
    opens.operator()<dungeon::ShowSkillTreePopupSignal>("skills");
    opens.operator()<dungeon::ShowEquipmentPopupSignal>("inventory");
    opens.operator()<dungeon::ShowMasteryPopupSignal>("mastery");
    // Leaves a binding that the screen world already made in place. A singleton is needed so that
    // the sender and the listener share one signal.
    const auto bindOnce = [&binder]<class S>() {
        if (!binder.HasBinding<S>()) binder.Bind<S>().ToSingleton();
    };
    bindOnce.operator()<dungeon::WatchVodGainBonusItemSignal>();
    bindOnce.operator()<dungeon::AddBonusExpFromWatchVodSignal>();
    bindOnce.operator()<dungeon::AddBonusSoulFromWatchVodSignal>();
    bindOnce.operator()<dungeon::AddEquipmentFromWatchVodSignal>();
    bindOnce.operator()<dungeon::ReceiveX2ItemSignal>();
    bindOnce.operator()<dungeon::OnReceiveX2ItemSignal>();
    bindOnce.operator()<dungeon::HideAllButtonAndOnlyShowLobbySignal>();
    bindOnce.operator()<dungeon::ClickBtnLobbySignal>();
    // Follows the bindings above, since the signal has to be bound before it is fetched. Keeping
    // the shared parameter lets a test compare it with the one ShowWin returned.
    screen.Signal<dungeon::WatchVodGainBonusItemSignal>()->AddListener(
        [this](dungeon::BonusItemType type, const std::shared_ptr<dungeon::DungeonWinParameter>& parameter) {
            bonusRequests.emplace_back(type, parameter);
        });

    screen.context.Mediation().Bind<dungeon::DungeonWinPopup, dungeon::DungeonWinPopupMediator>();
    screen.context.Mediation().Bind<dungeon::DungeonWinBonusRewardPopup, dungeon::DungeonWinBonusRewardPopupMediator>();
}

// The host was given this world's time source, which is about to go away with the members.
WinScreenWorld::~WinScreenWorld() { core::KRELCoroutiner::DestroyHost(); }

dungeon::DungeonWinPopup& WinScreenWorld::Popup() {
    // Created on first use, so a test can still change the doubles before the popup and its
    // mediator come to life.
    if (popup == nullptr) popup = &screen.MakeView<dungeon::DungeonWinPopup>(dungeon::DungeonWinPopup::kTemplatePath);
    return *popup;
}

std::shared_ptr<dungeon::DungeonWinParameter> WinScreenWorld::ShowWin(const WinRun& run, int frames) {
    auto rewards = std::make_shared<dungeon::RewardList>();
    for (const userdata::ItemInfo& item : run.rewards) {
        // Items own their details through unique pointers, so they are copied field by field and
        // the run stays usable. A field not named here keeps its default in the popup.
        userdata::ItemInfo copy;
        copy.type = item.type;
        if (item.EquipmentConfigId) copy.EquipmentConfigId = std::make_unique<userdata::EquipmentConfigId>(*item.EquipmentConfigId);
        if (item.Material) copy.Material = std::make_unique<userdata::CraftingMaterial>(*item.Material);
        copy.quantity = item.quantity;
        copy.value = item.value;
        rewards->push_back(std::move(copy));
    }
    auto rule = [&run](int index) {
        // With stars at 2, RULE_1 and RULE_2 are complete and RULE_3 is not; 0 completes none.
        return std::make_unique<FixedStarRule>("RULE_" + std::to_string(index + 1), index < run.stars);
    };
    auto parameter = std::make_shared<dungeon::DungeonWinParameter>(
        "Daz", run.expBefore, 1, run.expCollected, run.expBonus, run.soulCollected, run.soulBonus, run.damageTaken,
        run.battleTime, rule(0), rule(1), rule(2), rewards, std::nullopt);
    Popup().Show(parameter);
    // With the default of 0 frames the popup is left as Show made it.
    screen.Ticks(frames);
    return parameter;
}

void WinScreenWorld::Seconds(float seconds) {
    // Adding a half before the cast rounds to the nearest frame: a quotient of 29.99 runs 30
    // frames, not 29.
    screen.Ticks(static_cast<int>(seconds / screen_test::ScreenTestWorld::kStep + 0.5f));
}

bool WinScreenWorld::Shown(const std::string& path) {
    platform::engine::SceneObject* object = dungeon::FindControlBelow(Popup().Owner(), path);
    // False covers both a path that is not found and an object hidden by itself or by a parent.
    return object != nullptr && object->ActiveInHierarchy();
}

std::string WinScreenWorld::Text(const std::string& path) {
    platform::engine::SceneObject* object = dungeon::FindControlBelow(Popup().Owner(), path);
    auto* label = object ? object->GetComponent<platform::ui::Label>() : nullptr;
    // Records a failure without stopping the test, and the empty string below lets the caller go
    // on without a null label.
    if (label == nullptr) ADD_FAILURE() << "no label at " << path;
    return label ? label->text : std::string();
}

platform::ui::TestDriver& WinScreenWorld::Driver() {
    if (!driver) driver = std::make_unique<platform::ui::TestDriver>(screen.ui.scene, screen.ui.events, [this] { screen.Tick(); });
    return *driver;
}

}  // namespace win_test
