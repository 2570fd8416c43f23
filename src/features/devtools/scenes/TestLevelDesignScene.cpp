/*
 * Prepares a level-design battle from typed level pieces and an edited hero. `Start` makes the
 * test account, wires the controls and fills them from the tool record; hero edits go back into
 * that record as they are reported, the inputs only when `Enter` runs. `Enter` then puts the
 * edited hero into the account, builds a dungeon row and hands both to the battle loader. The load
 * buttons tidy a typed path in place, and the spawner's also derives the stage ids from the
 * layout.
 */
#include "features/devtools/scenes/TestLevelDesignScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <memory>

#include "config/dungeon/Dungeon.h"
#include "config/dungeon/leveldesign/TestLevelDesignConfigs.h"
#include "config/dungeon/level/DungeonConfigInspector.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/subsystems/ResourcesLoader.h"
#include "features/devtools/DevInputFields.h"
#include "features/devtools/TestLevelDesignTool.h"
#include "features/devtools/battle/TestLevelDesignModeLogic.h"
#include "features/devtools/scenes/PvpTestCharacterContainer.h"
#include "features/devtools/scenes/TestSceneServices.h"
#include "features/equipment/UserDataUtils.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Mapper.h"
#include "platform/ui/Parts.h"
#include "platform/ui/PopupList.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace features {
namespace {

using platform::ui::parts::OnClick;

constexpr std::string_view kContentFolder = "templates/";
constexpr const char* kDefaultDifficulty = "NORMAL";

}  // namespace

std::string TestLevelDesignScene::ResourcePathOf(std::string_view typed) {
    std::string path(typed);
    // Slashes are turned first because the folder name searched for next ends in a forward slash.
    // "assets\templates\stage\cave.json" becomes "assets/templates/stage/cave.json", then
    // "stage/cave.json", and finally "stage/cave".
    std::replace(path.begin(), path.end(), '\\', '/');
    if (const auto folder = path.find(kContentFolder); folder != std::string::npos)
        path.erase(0, folder + kContentFolder.size());
    // The folder prefix is gone by now, so dots ahead of it do no harm: "../templates/cave.json"
    // still gives "cave". A path without the content folder is cut at its first dot.
    if (const auto ending = path.find('.'); ending != std::string::npos) path.erase(ending);
    return path;
}

std::string TestLevelDesignScene::DefaultStageIds(std::size_t stageCount) {
    std::string ids;
    // Every id is followed by a comma, the last one too: 3 stages give "0,0,0," and 0 stages give
    // an empty text.
    for (std::size_t i = 0; i < stageCount; ++i) ids += "0,";
    return ids;
}

void TestLevelDesignScene::Start() {
    links.Resolve(Owner());
    services_ = core::Service::Get<TestSceneServices>().get();
    // Returning here leaves every button unwired, which is why the back handler, `ShowTool` and
    // `ShowHero` use `services_` without checking it again.
    if (services_ == nullptr || services_->testLevelDesignTool == nullptr || !services_->configs) {
        core::DLog::LogError("The level-design test scene was opened without the test scenes' services");
        return;
    }
    // A fresh test account with one free hero, validated as after a sign-in.
    if (services_->useTestAccount) services_->useTestAccount(app::UserDataUtils::InitDataTest(1, 1, *services_->configs));
    // The listener is added before `ShowHero` hands the editor its hero, so a change reported from
    // then on is caught.
    if (PvpTestCharacterContainer* editor = Editor()) {
        TestLevelDesignTool& tool = *services_->testLevelDesignTool;
        editor->OnEditData.Add([this, &tool](const std::shared_ptr<userdata::MainCharacterData>& record) {
            mainCharacterData_ = record;
            // The record is kept twice: the pointer serves `Enter` in this scene, and the JSON
            // text outlives the scene in the tool record, where `ShowHero` reads it back.
            tool.mainCharacterData = platform::json::Write(*record);
        });
    }
    if (auto* list = platform::ui::parts::ComponentOf<platform::ui::PopupList>(PopupList))
        list->onChange.Add([this, list] { platform::ui::parts::SetText(lb_difficulty, list->Value()); });
    OnClick(btn_start, [this] { Enter(); });
    OnClick(btn_back, [this] {
        if (services_->loadAIPrepareScene) services_->loadAIPrepareScene();
    });
    OnClick(btn_loadSpawner, [this] { LoadSpawner(); });
    OnClick(btn_loadTerrain, [this] { LoadTerrain(); });
    OnClick(btn_loadTerrainCollider, [this] { LoadTerrainCollider(); });
    OnClick(btn_loadStageCamera, [this] { LoadStageCamera(); });
    ShowTool();
    ShowHero();
}

PvpTestCharacterContainer* TestLevelDesignScene::Editor() const {
    // Looked up on each call instead of being stored; null when the handle has no object or the
    // object has no editor component.
    platform::engine::SceneObject* object = mainCharacter.Get();
    return object ? object->GetComponent<PvpTestCharacterContainer>() : nullptr;
}

void TestLevelDesignScene::ShowHero() {
    const std::string& stored = services_->testLevelDesignTool->mainCharacterData;
    // A stored hero wins over the account's. When its text does not read, the return skips the
    // account's hero too, so `mainCharacterData_` stays unset and `Enter` fights with the
    // account's first hero.
    if (!stored.empty()) {
        auto read = platform::json::Read<userdata::MainCharacterData>(stored);
        if (!read.Ok()) {
            core::DLog::LogError(fmt::format("The level-design test's stored hero does not read: {0}", read.ErrorMessage()));
            return;
        }
        mainCharacterData_ = std::make_shared<userdata::MainCharacterData>(std::move(read).Value());
    }
    if (!mainCharacterData_) {
        // The account's own record: the editor edits the hero it selects.
        const auto account = core::Service::Get<userdata::UserData>();
        userdata::MainCharacterData* hero = account ? account->GetCurrentCharacterData() : nullptr;
        // This pointer shares ownership of the account while pointing at the hero inside it.
        // Releasing it never deletes the hero on its own, and the account stays alive as long as
        // the editor's record is held.
        if (hero != nullptr) mainCharacterData_ = std::shared_ptr<userdata::MainCharacterData>(account, hero);
    }
    PvpTestCharacterContainer* editor = Editor();
    if (editor == nullptr || !mainCharacterData_) return;
    editor->Init(mainCharacterData_, true);
}

void TestLevelDesignScene::ShowTool() {
    const TestLevelDesignTool& tool = *services_->testLevelDesignTool;
    SetFieldText(spawnerInput, tool.nodeSpawner);
    SetFieldText(terrainInput, tool.terrainId);
    SetFieldText(terrainColliderInput, tool.terrainCollideId);
    SetFieldText(stageCameraInput, tool.stageCamera);
    SetFieldText(stageIdsInput, tool.stageIds);
    const std::string difficulty = tool.difficulty.empty() ? kDefaultDifficulty : tool.difficulty;
    if (auto* list = platform::ui::parts::ComponentOf<platform::ui::PopupList>(PopupList)) list->SetValue(difficulty);
    // The label is set directly as well, so it is right even if setting the list raises no change.
    // `Enter` takes the battle's difficulty from this label.
    platform::ui::parts::SetText(lb_difficulty, difficulty);
}

void TestLevelDesignScene::Enter() {
    if (services_ == nullptr || services_->testLevelDesignTool == nullptr) return;
    TestLevelDesignTool& tool = *services_->testLevelDesignTool;
    // The inputs are recorded before anything below can throw, so a start that fails still leaves
    // them in the tool record.
    tool.nodeSpawner = FieldText(spawnerInput);
    tool.terrainId = FieldText(terrainInput);
    tool.terrainCollideId = FieldText(terrainColliderInput);
    tool.stageCamera = FieldText(stageCameraInput);
    tool.stageIds = FieldText(stageIdsInput);
    if (const auto* list = platform::ui::parts::ComponentOf<platform::ui::PopupList>(PopupList))
        tool.difficulty = list->Value();
    try {
        const auto account = core::Service::Get<userdata::UserData>();
        if (!account || account->MainCharacterCollectDatas.empty() || !account->MainCharacterCollectDatas.front())
            throw std::runtime_error("The test account has no hero");
        std::unique_ptr<userdata::MainCharacterData>& first = account->MainCharacterCollectDatas.front();
        // The edited hero takes the first hero's place (the account's own
        // record is already that hero).
        if (mainCharacterData_ && mainCharacterData_.get() != first.get())
            first = std::make_unique<userdata::MainCharacterData>(platform::json::DeepClone(*mainCharacterData_));
        // Taken only after the replacement, because assigning to `first` destroys the hero it held
        // before.
        userdata::MainCharacterData* hero = first.get();
        // The battle's own copy: the table keeps its dungeon 0 as it was read.
        config::Dungeon row;
        const auto table = services_->configs->GetConfig<config::TestLevelDesignDungeonConfig>();
        const config::Dungeon* fallBack = nullptr;
        // Without the table or its dungeon 0, `row` stays default-made. The assignments below
        // overwrite the same six fields either way; everything else comes from dungeon 0 when it
        // was found.
        if (table && table->FindDungeonById(0, fallBack) && fallBack != nullptr) row = *fallBack;
        row.terrainId = tool.terrainId;
        row.terrainColliderId = tool.terrainCollideId;
        row.stageCameraId = tool.stageCamera;
        row.nodeSpawner = tool.nodeSpawner;
        // An exception from parsing the ids goes to the catch below, ahead of `loadBattle`, so no
        // battle is loaded with a partly filled row.
        row.stageIds = tool.GetStageIds();
        row.difficulty = platform::ui::parts::TextOf(lb_difficulty);
        // The account holds its hero for as long as the battle runs.
        auto mode = std::make_shared<TestLevelDesignModeLogic>(
            row, TestLevelDesignModeLogic::Services{services_->configs, services_->equipmentVisuals,
                                                    std::shared_ptr<userdata::MainCharacterData>(account, hero)});
        if (services_->loadBattle) services_->loadBattle(std::move(mode));
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The level-design battle cannot start: {0}", error.what()));
    }
}

std::string TestLevelDesignScene::TakeResourcePath(const platform::engine::ObjectHandle& input) {
    const std::string path = ResourcePathOf(FieldText(input));
    core::DLog::Log(fmt::format("Level piece: {0}", path));
    // The tidied path is written back because `Enter` reads the field itself, not this function's
    // result.
    SetFieldText(input, path);
    return path;
}

void TestLevelDesignScene::LoadSpawner() {
    const std::string path = TakeResourcePath(spawnerInput);
    if (services_ == nullptr || services_->resources == nullptr) return;
    try {
        const auto layout = services_->resources->Load<platform::engine::SceneTemplate>(path);
        if (!layout) throw std::runtime_error("no such template");
        // The template is instantiated in the current scene just to count its stages; the instance
        // is destroyed again a few lines below.
        auto made = Owner().OwnerScene().Instantiate(*layout);
        if (!made.Ok()) throw std::runtime_error(made.ErrorMessage());
        platform::engine::SceneObject& instance = *made.Value();
        const auto* inspector = instance.GetComponent<config::DungeonConfigInspector>();
        // The count is copied out before the instance goes. Destroying comes ahead of the
        // missing-inspector throw, so a template without a stage layout leaves no object behind in
        // the scene.
        const std::size_t stages = inspector ? inspector->stages.size() : 0;
        platform::engine::SceneObject::Destroy(instance);
        if (inspector == nullptr) throw std::runtime_error("it holds no stage layout");
        SetFieldText(stageIdsInput, DefaultStageIds(stages));
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The stage layout '{0}' cannot be read: {1}", path, error.what()));
    }
}

// These three load nothing: they tidy the path in the field and drop the returned text.
void TestLevelDesignScene::LoadTerrain() { TakeResourcePath(terrainInput); }
void TestLevelDesignScene::LoadTerrainCollider() { TakeResourcePath(terrainColliderInput); }
void TestLevelDesignScene::LoadStageCamera() { TakeResourcePath(stageCameraInput); }

}  // namespace features
