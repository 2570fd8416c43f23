/*
 * Runs a panel that spawns and removes a pair of effect objects, and the toggle that opens or
 * closes it. A click on spawn starts two asynchronous loads, each answer stores its template on
 * the panel, and the pair is made as soon as both templates are held. The pair and the marker are
 * separate scene objects known by handle, so the panel destroys them itself when it goes. The
 * toggle hands over the services and the marker after creating the panel, before a click can use
 * them.
 */
#include "dungeon/memoryshard/MemoryShardEffectConfig.h"

#include <fmt/format.h>

#include <exception>
#include <string>
#include <utility>

#include "battle/DungeonBlackBoardName.h"
#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace dungeon {

namespace {

using platform::engine::SceneObject;
using platform::engine::SceneTemplate;

// Accepts a handle whose object is already gone, and clears it either way, so calling it twice
// does no harm.
void DestroyIfAlive(platform::engine::ObjectHandle& handle) {
    if (SceneObject* made = handle.Get()) SceneObject::Destroy(*made);
    handle = {};
}

// The panel as a popup of the battle's HUD camera.
class ShowMemoryShardEffectConfigCmd final : public BaseShowPopupCmd<> {
public:
    using BaseShowPopupCmd::BaseShowPopupCmd;
    std::string_view GetAssetPath() const override { return MemoryShardEffectConfig::kTemplatePath; }
    std::string GetInjectName() const override { return {}; }
    // Has nothing to do, because the toggle calls GetInstance directly to reach the panel.
    void Execute() override {}
};

}  // namespace

void MemoryShardEffectConfig::Awake() {
    // The links must be resolved first: that is what fills the two button handles used below.
    links.Resolve(Owner());
    platform::ui::parts::OnClick(btnSpawn, [this] { SpawnEffects(); });
    platform::ui::parts::OnClick(btnDestroy, [this] { DestroyEffects(); });
}

void MemoryShardEffectConfig::OnDestroy() {
    // Neither the pair nor the marker is made as a child of the panel, so each has to be destroyed
    // explicitly.
    DestroyEffects();
    DestroyIfAlive(deathPosition);
}

void MemoryShardEffectConfig::SpawnEffects() {
    if (services.resources == nullptr || services.effectPaths == nullptr) {
        core::DLog::LogError("The memory shard panel has no loader or effect paths");
        return;
    }
    // Cleared before either load starts, so that an appear effect arriving first waits for the new
    // piece instead of pairing with the old one. The appear template is kept: if the new piece
    // arrives first on a second press, a pair is made with the old appear effect and replaced once
    // the new one is in.
    shardTemplate.reset();
    Load(true);
    Load(false);
}

void MemoryShardEffectConfig::DestroyEffects() {
    DestroyIfAlive(appearObject);
    DestroyIfAlive(shardObject);
}

void MemoryShardEffectConfig::Load(bool appear) {
    using skills::EffectPathIndex;
    const std::string path =
        services.effectPaths->GetEffectPath(appear ? EffectPathIndex::MemoryShardAppear : EffectPathIndex::MemoryShardPiece);
    // The callback keeps a handle, not this, because the panel may be closed before the load
    // answers. The lookup below then finds no panel and the asset is dropped.
    const platform::engine::ObjectHandle panel = Owner().Handle();
    services.resources->Load(core::LoadAssetRequest(
        path,
        [panel, appear](std::shared_ptr<const platform::engine::Asset> asset) {
            SceneObject* owner = panel.Get();
            auto* config = owner != nullptr ? owner->GetComponent<MemoryShardEffectConfig>() : nullptr;
            if (config == nullptr) return;
            auto loaded = std::static_pointer_cast<const SceneTemplate>(std::move(asset));
            (appear ? config->appearTemplate : config->shardTemplate) = std::move(loaded);
            config->MakeWhenLoaded();
        },
        [path](const std::string& error) {
            core::DLog::LogError(fmt::format("The memory shard panel could not load '{0}': {1}", path, error));
        }));
}

void MemoryShardEffectConfig::MakeWhenLoaded() {
    if (!appearTemplate || !shardTemplate) return;
    // The former pair goes before the new one is made; if making fails, no pair is left.
    DestroyEffects();
    const SceneObject* marker = deathPosition.Get();
    // Without a living marker the pair is placed at the default position.
    const platform::engine::Vector3 at = marker != nullptr ? marker->GetTransform().Position() : platform::engine::Vector3{};
    platform::engine::Scene& scene = Owner().OwnerScene();
    auto appear = scene.Instantiate(*appearTemplate);
    auto shard = scene.Instantiate(*shardTemplate);
    // It is both or neither: when one of the two fails, the other is destroyed again and the
    // handles stay empty. If both fail, the appear effect's error is the one logged.
    if (!appear.Ok() || !shard.Ok()) {
        core::DLog::LogError(appear.Ok() ? shard.ErrorMessage() : appear.ErrorMessage());
        if (appear.Ok()) SceneObject::Destroy(*appear.Value());
        if (shard.Ok()) SceneObject::Destroy(*shard.Value());
        return;
    }
    appear.Value()->GetTransform().SetPosition(at);
    shard.Value()->GetTransform().SetPosition(at);
    appearObject = appear.Value()->Handle();
    shardObject = shard.Value()->Handle();
}

// Errors thrown on the way are logged and not passed on, so a panel that cannot open leaves the
// caller undisturbed.
void ToggleMemoryShardEffectConfig(platform::inject::InjectionBinder& battleBinder) {
    try {
        const auto board = battleBinder.TryGet<DungeonService>();
        if (!board) return;
        const PopupServices popups = PopupServices::Of(battleBinder);
        using Open = PopupBinding<MemoryShardEffectConfig>;
        // A binding alone does not mean the panel is open: its component must still be there. If
        // it is, the panel is destroyed, and its OnDestroy takes the pair and the marker along.
        if (const auto open = popups.binder != nullptr ? popups.binder->TryGet<Open>() : nullptr)
            if (open->Get() != nullptr) {
                SceneObject::Destroy(*open->object.Get());
                return;
            }
        MemoryShardEffectConfig& panel = ShowMemoryShardEffectConfigCmd(popups).GetInstance<MemoryShardEffectConfig>();
        // Either service may be null here; SpawnEffects checks both before it loads.
        panel.services = {popups.resources, battleBinder.TryGet<skills::HackToolsForEffector>().get()};
        const auto* run = board->GetEntry<DungeonDataManager*>(battle::DungeonBlackBoardName::DUNGEON_DATA_MANAGER);
        SceneObject& marker = popups.scene->CreateObject("MemoryShardDeathPosition");
        // Without a run record the marker stands at the default position, and the panel still
        // opens.
        marker.GetTransform().SetPosition(run != nullptr ? run->DeathPositionOfLastMonster() : platform::engine::Vector3{});
        panel.deathPosition = marker.Handle();
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The memory shard panel cannot open: {0}", error.what()));
    }
}

void RegisterMemoryShardEffectConfigComponent(platform::engine::ComponentRegistry& registry) {
    registry.Register("MemoryShardEffectConfig",
                      [](SceneObject& object, const platform::engine::ComponentFields& fields) {
                          auto& panel = object.AddComponent<MemoryShardEffectConfig>();
                          // Ties the template's field names to the two handles, which stay
                          // unresolved until Awake.
                          LinkAll(panel.links, fields, {{"btnSpawn", &panel.btnSpawn}, {"btnDestroy", &panel.btnDestroy}});
                      });
}

}  // namespace dungeon
