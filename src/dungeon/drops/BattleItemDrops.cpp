/*
 * Binds the battle's loot services through two holders that are private to this file. The holders
 * are bound as singletons, and the types other code asks for come from factories that return
 * shared pointers into them, so keeping a part also keeps its holder and what the holder uses.
 * Asking for the drops or the presentation leads to SceneItemDrops, which asks for the souls and
 * so reaches SceneSouls.
 */
#include "dungeon/drops/BattleItemDrops.h"

#include <memory>

#include "av/sound/SoundManager.h"
#include "av/sound/UISfx.h"
#include "battle/BattleSouls.h"
#include "battle/damage/ItemDropPorts.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/drops/BattleItemDropPresentation.h"
#include "dungeon/drops/DungeonItemDrops.h"
#include "dungeon/ports/DungeonEquipmentDropLogic.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleFighterParts.h"
#include "platform/engine/scene/Scene.h"
#include "platform/inject/InjectionBinder.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace dungeon {

namespace {

// The battle's soul orbs, made at the first ask once the fighters' effects
// exist, with what they use kept alive.
class SceneSouls {
public:
    // Builds the souls on the first call that finds everything and returns the same object
    // afterwards. A failed call stores nothing, so a later one tries again.
    battle::BattleSouls* Souls(const platform::inject::InjectionBinder& binder) {
        if (souls) return souls.get();
        const auto battleField = binder.TryGet<BattleField>();
        const auto scene = binder.TryGet<platform::engine::Scene>();
        const auto loader = binder.TryGet<core::ResourcesLoader>();
        const auto paths = binder.TryGet<skills::HackToolsForEffector>();
        // The fighter parts are tested along with the field because their effects are read below.
        // The sound manager is left out of the test, since souls work without it.
        if (!battleField || !battleField->fighterParts || !scene || !loader || !paths) return nullptr;
        field = battleField;
        resources = loader;
        effectPaths = paths;
        sceneHeld = scene;
        sounds = binder.TryGet<av::SoundManager>();
        souls = std::make_unique<battle::BattleSouls>(*sceneHeld, *resources, field->fighterParts->Effects(),
                                                      *effectPaths, field->random, field->Seed());
        if (sounds) {
            // The callback holds a bare pointer, which stays valid because this holder owns the
            // sound manager and destroys the souls first.
            souls->SetOnSoulObtained([sounds = sounds.get()] { sounds->PlaySfx(av::UISfx::DUNGEON_SOUL_OBTAIN, false, false); });
        }
        return souls.get();
    }

private:
    // Members are destroyed in reverse order, so souls stays last: it was built from references to
    // the objects held above it.
    std::shared_ptr<BattleField> field;
    std::shared_ptr<platform::engine::Scene> sceneHeld;
    std::shared_ptr<core::ResourcesLoader> resources;
    std::shared_ptr<skills::HackToolsForEffector> effectPaths;
    std::shared_ptr<av::SoundManager> sounds;
    std::unique_ptr<battle::BattleSouls> souls;
};

// The presentation and the drops over it, with what they read kept alive.
class SceneItemDrops {
public:
    // Members are initialized in the order they are declared, not the order written here, so the
    // held services must stay declared before presentation, and presentation before drops, which
    // takes it by reference. Souls and sounds may be null, and the presentation accepts that.
    explicit SceneItemDrops(const platform::inject::InjectionBinder& binder)
        : board(binder.Get<DungeonService>()),
          resources(binder.Get<core::ResourcesLoader>()),
          sounds(binder.TryGet<av::SoundManager>()),
          equipmentDrops(binder.Get<DungeonEquipmentDrops>()),
          soulLinks(binder.Get<SoulLinkDropRates>()),
          field(binder.Get<BattleField>()),
          effectPaths(binder.Get<skills::HackToolsForEffector>()),
          souls(binder.TryGet<battle::BattleSouls>()),
          presentation(*board, *resources, souls.get(), sounds.get()),
          drops(*board, {*equipmentDrops, *soulLinks, field->random}, *effectPaths, presentation) {}

    std::shared_ptr<DungeonService> board;
    std::shared_ptr<core::ResourcesLoader> resources;
    std::shared_ptr<av::SoundManager> sounds;
    std::shared_ptr<DungeonEquipmentDrops> equipmentDrops;
    std::shared_ptr<SoulLinkDropRates> soulLinks;
    std::shared_ptr<BattleField> field;
    std::shared_ptr<skills::HackToolsForEffector> effectPaths;
    // Asked for only once, at construction. If the fighters' parts are not there yet, this stays
    // null and these drops show no souls, so the first ask for the drops belongs after the
    // fighters' parts are set.
    std::shared_ptr<battle::BattleSouls> souls;
    BattleItemDropPresentation presentation;
    DungeonItemDrops drops;
};

}  // namespace

void BindBattleItemDrops(platform::inject::InjectionBinder& injection) {
    injection.Bind<SceneSouls>().ToSingleton();
    injection.Bind<battle::BattleSouls>().ToFactory([](const platform::inject::InjectionBinder& binder) {
        const auto holder = binder.Get<SceneSouls>();
        battle::BattleSouls* souls = holder->Souls(binder);
        // With no souls the result is a plain null pointer; a shared pointer built from the holder
        // and null would test as empty and still keep the holder alive.
        return souls ? std::shared_ptr<battle::BattleSouls>(holder, souls) : nullptr;
    });
    injection.Bind<SceneItemDrops>().ToSingleton();
    // This factory and the next use the same SceneItemDrops, so the presentation handed out is the
    // one the drops work with.
    injection.Bind<ItemDropPresentation>().ToFactory([](const platform::inject::InjectionBinder& binder) {
        const auto made = binder.Get<SceneItemDrops>();
        return std::shared_ptr<ItemDropPresentation>(made, &made->presentation);
    });
    injection.Bind<battle::ItemDropPorts>().ToFactory([](const platform::inject::InjectionBinder& binder) {
        const auto made = binder.Get<SceneItemDrops>();
        return std::shared_ptr<battle::ItemDropPorts>(made, &made->drops);
    });
}

}  // namespace dungeon
