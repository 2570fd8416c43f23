/*
 * Brings the game's assets to a usable state and then calls the caller's finish callback. The
 * resources variant has nothing to fetch and finishes at once. The bundle variant goes through
 * ConfirmPopup, CheckSize, CheckInternet and DoAction, where an obstacle shows a popup whose retry
 * repeats the step that failed. Its routes to completion meet in Finish, which loads icons and
 * warms up bundles before reporting. The steps are joined by callbacks holding weak references, so
 * the object must be owned by a shared_ptr, and destroying it ends the chain silently.
 */
#include "app/assets/dynamic/AbsLoadAssetControlLogic.h"

#include <fmt/format.h>

#include <utility>

#include "app/assets/ToolAssetData.h"
#include "app/assets/bundles/AssetBundleManager.h"
#include "app/assets/dynamic/LoadEquipmenetIconFromBundleLogic.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/subsystems/DefaultSystem.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "platform/Error.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/render/RenderComponents.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace app {
namespace {

// The localised text with the value in place of "{0}"; a text that is not a
// valid format is shown as it is.
std::string WithLocalisedValue(const std::string& text, uint64_t value) {
    try {
        // The text is known only at run time, so fmt checks it here and not at compile time. "Need
        // {0}" with 42 gives "Need 42"; a text with a stray "{" throws and is returned unchanged.
        return fmt::format(fmt::runtime(text), value);
    } catch (const fmt::format_error&) {
        return text;
    }
}

}  // namespace

void ResourcesLoadAssetControlLogic::LoadAssets(std::function<void()> onFinish) {
    // Runs before LoadAssets returns, so the caller must be ready for the callback by then.
    if (onFinish) onFinish();
}

BundleLoadAssetsControlLogic::BundleLoadAssetsControlLogic(DynamicAssetPorts ports) : ports_(std::move(ports)) {}

// Looked up anew at each step, so a manager registered or removed in between is noticed. It may be
// null, and the callers check for that.
std::shared_ptr<AssetBundleManager> BundleLoadAssetsControlLogic::Manager() const { return core::Service::Get<AssetBundleManager>(); }

void BundleLoadAssetsControlLogic::ShowThrough(decltype(DynamicAssetPorts::showErrorPopup) showErrorPopup,
                                               decltype(DynamicAssetPorts::progress) progress) {
    // An empty argument keeps the port already in place, so one can be replaced without the other.
    if (showErrorPopup) ports_.showErrorPopup = std::move(showErrorPopup);
    if (progress) ports_.progress = std::move(progress);
}

void BundleLoadAssetsControlLogic::LoadAssets(std::function<void()> onFinish) {
    // Stored for Finish, which calls it without a check.
    onFinish_ = onFinish ? std::move(onFinish) : std::function<void()>([] {});
    ConfirmPopup();
}

void BundleLoadAssetsControlLogic::ConfirmPopup() {
    const auto manager = Manager();
    const std::vector<config::AssetsBundleData> required =
        manager ? manager->AssetBundleRequireDownload() : std::vector<config::AssetsBundleData>{};
    // Nothing to download, or no manager, skips the space and network checks but still does the
    // warm-up in Finish.
    if (required.empty()) {
        Finish();
        return;
    }
    // Summed in 64 bits: two bundles of 2,000,000,000 bytes make 4,000,000,000, more than a signed
    // 32-bit value holds. Negative sizes count as 0.
    uint64_t size = 0;
    for (const config::AssetsBundleData& bundle : required) size += static_cast<uint64_t>(std::max(bundle.size, 0));
    // The callbacks below may wait in an open popup; a weak reference keeps them from holding this
    // object alive.
    std::weak_ptr<BundleLoadAssetsControlLogic> self = weak_from_this();
    CheckSize(size, [self] {
        if (auto logic = self.lock()) {
            logic->CheckInternet([self] {
                if (auto again = self.lock()) again->DoAction();
            });
        }
    });
}

void BundleLoadAssetsControlLogic::CheckSize(uint64_t size, std::function<void()> confirm) {
    // An exact fit passes. The retry asks for the free space again but keeps the same size, so
    // space freed while the popup is open counts.
    if (ports_.freeBytes() >= size) {
        confirm();
        return;
    }
    std::weak_ptr<BundleLoadAssetsControlLogic> self = weak_from_this();
    ports_.showErrorPopup(WithLocalisedValue(ports_.localize("NOT_ENOUGH_SPACE"), size),
                          ports_.localize("BTN_RETRY"), [self, size, confirm] {
                              if (auto logic = self.lock()) logic->CheckSize(size, confirm);
                          });
}

void BundleLoadAssetsControlLogic::CheckInternet(std::function<void()> hasNetwork) {
    std::weak_ptr<BundleLoadAssetsControlLogic> self = weak_from_this();
    // The answer may come after this object is gone, in which case it is dropped. When it is
    // negative, the retry makes a new check with the same continuation.
    ports_.checkInternet([self, hasNetwork](bool reachable) {
        auto logic = self.lock();
        if (!logic) return;
        if (reachable) {
            hasNetwork();
            return;
        }
        logic->ports_.showErrorPopup(logic->ports_.localize("NO_INTERNET"), logic->ports_.localize("BTN_RETRY"), [self, hasNetwork] {
            if (auto again = self.lock()) again->CheckInternet(hasNetwork);
        });
    });
}

// Also the retry after a failed download. The manager works out the missing bundles again, so
// those already recorded are not fetched twice.
void BundleLoadAssetsControlLogic::DoAction() {
    const auto manager = Manager();
    // Without a manager there is nothing to download, and loading still completes.
    if (!manager) {
        Finish();
        return;
    }
    std::weak_ptr<BundleLoadAssetsControlLogic> self = weak_from_this();
    manager->DownloadAssetBundles(
        [self] {
            if (auto logic = self.lock()) logic->Finish();
        },
        [self](const std::string& error) {
            auto logic = self.lock();
            if (!logic) return;
            // The manager's message is shown as it is, without localisation. Until the player
            // retries, the finish callback stays uncalled.
            logic->ports_.showErrorPopup(error, logic->ports_.localize("BTN_RETRY"), [self] {
                if (auto again = self.lock()) again->DoAction();
            });
        },
        [self](float progress) {
            if (auto logic = self.lock()) logic->ports_.progress(progress);
        });
}

// Opens the bundle and reads its first entry, whose content is dropped. The gain is the opened
// archive, which the manager keeps for later LoadBundle calls. A bundle that is missing or has no
// entries is passed over silently.
void BundleLoadAssetsControlLogic::PreloadBundle(const std::string& bundleName) {
    const auto manager = Manager();
    platform::engine::BundleArchive* bundle = manager ? manager->LoadBundle(bundleName) : nullptr;
    if (bundle == nullptr || bundle->AssetNames().empty()) return;
    auto first = bundle->ReadEntry(bundle->AssetNames().front());
    if (!first.Ok()) core::DLog::LogError(first.ErrorMessage());
}

// Loads one effect picked by a fixed index from the effect table and logs its materials. Each
// missing piece ends the warm-up without failing the load.
void BundleLoadAssetsControlLogic::PreloadFx() {
    const auto& effects = ToolAssetData::HackToolsForEffector;
    const auto system = core::Service::Get<core::DefaultSystem>();
    if (!effects || !system) {
        core::DLog::LogWarning("The effect warm-up has no effect table or no assets loader: it is skipped");
        return;
    }
    const auto& entries = effects->EffectEditorInfos();
    const auto index = static_cast<std::size_t>(skills::EffectPathIndex::ButtonFirstTopUp);
    // The table is data and may be shorter than the index, so the bound is tested before the entry
    // is read.
    if (index >= entries.size() || entries[index].path.empty()) return;
    const std::string& path = entries[index].path;
    const auto effect = system->GetSubSystem<core::ResourcesSubSystem>().Load<platform::engine::SceneTemplate>(path);
    if (!effect) {
        core::DLog::LogError(fmt::format("The effect '{0}' the warm-up loads is missing", path));
        return;
    }
    LogRendererMaterials(effect->Root());
}

// Walks the node's own components first, then its children, down the whole tree.
void BundleLoadAssetsControlLogic::LogRendererMaterials(const platform::engine::TemplateNode& node) {
    for (const platform::engine::TemplateComponent& component : node.components) {
        // Caught per component, so one malformed material is logged and the rest of the tree is
        // still visited.
        try {
            if (const auto material = platform::render::TemplateRendererMaterial(component)) {
                // "True" in the log line means that the material has no main texture.
                const bool noMainTexture = material->GetTexture(platform::engine::Material::kMainTexture).empty();
                core::DLog::LogError(fmt::format("{0} (Material) {1}", material->Name(), noMainTexture ? "True" : "False"));
            }
        } catch (const platform::Error& error) {
            core::DLog::LogError(fmt::format("A renderer of the warmed effect '{0}' has a malformed material: {1}", node.name,
                                             error.what()));
        }
    }
    for (const platform::engine::TemplateNode& child : node.children) LogRendererMaterials(child);
}

// Reached after a download, when none is needed and when there is no manager. The callback comes
// last, so the icon step and the warm-up have run by the time the caller goes on. LoadAssets must
// have set it before.
void BundleLoadAssetsControlLogic::Finish() {
    // Both ports are optional pointers; without either of them the icon step is left out.
    if (ports_.atlases != nullptr && ports_.scenes != nullptr)
        LoadEquipmenetIconFromBundleLogic(*ports_.atlases, *ports_.scenes).DoAction();
    PreloadBundle("shaders");
    PreloadBundle("effect");
    PreloadFx();
    onFinish_();
}

}  // namespace app
