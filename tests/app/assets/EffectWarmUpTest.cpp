#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/assets/ToolAssetData.h"
#include "app/assets/dynamic/AbsLoadAssetControlLogic.h"
#include "core/Service.h"
#include "core/subsystems/DefaultSystem.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"

namespace app {
namespace GAME_FILE_LOCAL {

constexpr std::size_t kFirstTopUp = static_cast<std::size_t>(skills::EffectPathIndex::ButtonFirstTopUp);

// The warm-up's effect table and the assets loader of the service locator
// over a data folder of the test's own.
class EffectWarmUp : public ::testing::Test {
protected:
    EffectWarmUp() {
        std::vector<skills::EffectEditorInfo> entries(kFirstTopUp + 1);
        entries[kFirstTopUp].path = "Effect/Fx/TopUp";
        ToolAssetData::HackToolsForEffector = std::make_shared<skills::HackToolsForEffector>(std::move(entries));
        system->AddSubSystem(std::make_unique<core::ResourcesSubSystem>(
            [this] { return std::make_unique<platform::engine::DirectoryAssetStore>(data.Path(), queue); }));
        core::Service::Set<core::DefaultSystem>(system);
    }
    ~EffectWarmUp() override {
        core::Service::Unset<core::DefaultSystem>();
        ToolAssetData::Clear();
    }

    test_support::TempFolder data;
    platform::engine::MainThreadQueue queue;
    std::shared_ptr<core::DefaultSystem> system = std::make_shared<core::DefaultSystem>();
    std::shared_ptr<BundleLoadAssetsControlLogic> logic = std::make_shared<BundleLoadAssetsControlLogic>(DynamicAssetPorts{});
};

// Every renderer of the effect and of its children that draws with a
// material is logged with the material and whether its main texture is
// missing, in tree order; renderers without one are not.
TEST_F(EffectWarmUp, LogsEachRenderersMaterialAndWhetherItsMainTextureIsMissing) {
    data.Write("templates/Effect/Fx/TopUp.json", R"({"name": "TopUp", "components": [
          {"type": "ShapeRenderer", "material": {"name": "Fx_glow", "textures": {"_MainTex": "GUITextures/Fx/glow"}}},
          {"type": "ParticleSystem"}],
        "children": [
          {"name": "Plain", "components": [{"type": "ShapeRenderer"}]},
          {"name": "Burst", "components": [{"type": "ShapeRenderer", "material": {"name": "Fx_add", "floats": {"_Alpha": 1}}}],
           "children": [{"name": "Spark", "components": [{"type": "ShapeRenderer",
             "material": {"name": "Fx_spark", "textures": {"_MainTex": "GUITextures/Fx/spark"}}}]}]}]})");
    system->StartUp();
    test_support::LogCapture log;
    logic->PreloadFx();
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Fx_glow (Material) False", "Fx_add (Material) True",
                                                     "Fx_spark (Material) False"}));
    system->ShutDown();
}

// A missing effect, an empty table entry or a malformed material is logged
// and the warm-up ends; without the effect table it is skipped.
TEST_F(EffectWarmUp, AMissingEffectOrAMalformedMaterialIsLoggedAndTheWarmUpEnds) {
    struct Case {
        const char* label;
        const char* effect;  // null: no template
        bool table;
        int errors;
    };
    const Case cases[] = {
        {"no template", nullptr, true, 1},
        {"a material without a name", R"({"name": "TopUp", "components": [{"type": "ShapeRenderer", "material": {}}]})", true, 1},
        {"no effect table", R"({"name": "TopUp"})", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        test_support::TempFolder folder;
        if (c.effect) folder.Write("templates/Effect/Fx/TopUp.json", c.effect);
        auto own = std::make_shared<core::DefaultSystem>();
        own->AddSubSystem(std::make_unique<core::ResourcesSubSystem>(
            [&] { return std::make_unique<platform::engine::DirectoryAssetStore>(folder.Path(), queue); }));
        own->StartUp();
        core::Service::Unset<core::DefaultSystem>();
        core::Service::Set<core::DefaultSystem>(own);
        if (!c.table) ToolAssetData::HackToolsForEffector.reset();
        test_support::LogCapture log;
        logic->PreloadFx();
        EXPECT_EQ(log.Errors().size(), static_cast<std::size_t>(c.errors)) << log.Text();
        own->ShutDown();
    }
}

// The shipped effect table and first top-up effect: the warm-up finds one
// renderer, whose material has its texture.
TEST(ShippedEffectWarmUp, TheFirstTopUpEffectDrawsWithATexturedMaterial) {
    const std::filesystem::path shipped = std::filesystem::path(GAME_SOURCE_DIR) / "data";
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore tools(shipped, queue);
    ToolAssetData::Init(tools);
    auto system = std::make_shared<core::DefaultSystem>();
    system->AddSubSystem(std::make_unique<core::ResourcesSubSystem>(
        [&] { return std::make_unique<platform::engine::DirectoryAssetStore>(shipped, queue); }));
    system->StartUp();
    core::Service::Set<core::DefaultSystem>(system);
    test_support::LogCapture log;
    std::make_shared<BundleLoadAssetsControlLogic>(DynamicAssetPorts{})->PreloadFx();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Fx_ButtonFirstTopUp (Material) False"});
    core::Service::Unset<core::DefaultSystem>();
    system->ShutDown();
    ToolAssetData::Clear();
}

}  // namespace GAME_FILE_LOCAL
}  // namespace app
