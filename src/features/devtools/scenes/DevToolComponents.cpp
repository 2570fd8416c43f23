#include "features/devtools/scenes/DevToolComponents.h"

#include "dungeon/ui/TemplateFields.h"
#include "features/devtools/battle/TestAIInterface.h"
#include "features/devtools/scenes/DevSceneView.h"
#include "features/devtools/scenes/TestAIPrepareScene.h"
#include "features/devtools/scenes/TestDungeonScene.h"
#include "features/devtools/scenes/TestDungeonSkillRows.h"
#include "features/devtools/scenes/TestInfoInput.h"
#include "features/devtools/scenes/TestLevelDesignScene.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace features {
namespace {

template <class Row>
void LinkSignatureRow(Row& row, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(row.links, fields,
                     {{"lb_name", &row.lb_name},
                      {"lb_lock", &row.lb_lock},
                      {"wg_lock", &row.wg_lock},
                      {"wg_rune", &row.wg_rune},
                      {"sp_icon", &row.sp_icon},
                      {"level", &row.level}});
}

}  // namespace

void RegisterDevToolComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("DevSceneView", [](platform::engine::SceneObject& object, const platform::engine::ComponentFields& fields) {
        auto& view = object.AddComponent<DevSceneView>();
        dungeon::LinkAll(view.links, fields,
                         {{"btn_main", &view.btn_main},
                          {"btn_dungeon", &view.btn_dungeon},
                          {"btn_AI", &view.btn_AI},
                          {"btn_pvp", &view.btn_pvp},
                          {"btn_raid", &view.btn_raid},
                          {"btn_daily", &view.btn_daily}});
    });
    registry.Register("TestInfoInput", [](platform::engine::SceneObject& object, const platform::engine::ComponentFields& fields) {
        auto& panel = object.AddComponent<TestInfoInput>();
        dungeon::LinkAll(panel.links, fields,
                         {{"field", &panel.field},
                          {"btn_stamina", &panel.btn_stamina},
                          {"btn_nextDay", &panel.btn_nextDay},
                          {"btn_unspentSp", &panel.btn_unspentSp},
                          {"btn_vendor", &panel.btn_vendor},
                          {"btn_vod", &panel.btn_vod},
                          {"btn_currentTime", &panel.btn_currentTime},
                          {"btn_releaseTime", &panel.btn_releaseTime},
                          {"btn_dayInMillis", &panel.btn_dayInMillis},
                          {"btn_useTestInfo", &panel.btn_useTestInfo},
                          {"btn_useDefaultInfo", &panel.btn_useDefaultInfo},
                          {"btn_increase", &panel.btn_increase},
                          {"btn_decrease", &panel.btn_decrease}});
    });
    registry.Register("TestAIPrepareScene", [](platform::engine::SceneObject& object,
                                               const platform::engine::ComponentFields& fields) {
        auto& scene = object.AddComponent<TestAIPrepareScene>();
        dungeon::LinkAll(scene.links, fields,
                         {{"btn_back", &scene.btn_back},     {"btn_adventure", &scene.btn_adventure},
                          {"btn_bloody", &scene.btn_bloody}, {"btn_Normal", &scene.btn_Normal},
                          {"btn_Hard", &scene.btn_Hard},     {"btn_Hell", &scene.btn_Hell},
                          {"btn_Insane", &scene.btn_Insane}, {"btnLevel", &scene.btnLevel},
                          {"btn_scene", &scene.btn_scene},
                          {"popupCharacter", &scene.popupCharacter}, {"labelCharacter", &scene.labelCharacter}});
    });
    RegisterTestAIComponents(registry);
    registry.Register("TestLevelDesignScene", [](platform::engine::SceneObject& object,
                                                 const platform::engine::ComponentFields& fields) {
        auto& scene = object.AddComponent<TestLevelDesignScene>();
        dungeon::LinkAll(scene.links, fields,
                         {{"lb_difficulty", &scene.lb_difficulty},
                          {"PopupList", &scene.PopupList},
                          {"spawnerInput", &scene.spawnerInput},
                          {"terrainInput", &scene.terrainInput},
                          {"terrainColliderInput", &scene.terrainColliderInput},
                          {"stageCameraInput", &scene.stageCameraInput},
                          {"stageIdsInput", &scene.stageIdsInput},
                          {"btn_start", &scene.btn_start},
                          {"btn_back", &scene.btn_back},
                          {"btn_loadSpawner", &scene.btn_loadSpawner},
                          {"btn_loadTerrain", &scene.btn_loadTerrain},
                          {"btn_loadTerrainCollider", &scene.btn_loadTerrainCollider},
                          {"btn_loadStageCamera", &scene.btn_loadStageCamera}});
    });
    registry.Register("TestDungeonScene", [](platform::engine::SceneObject& object,
                                             const platform::engine::ComponentFields& fields) {
        auto& scene = object.AddComponent<TestDungeonScene>();
        dungeon::LinkAll(scene.links, fields,
                         {{"groupId", &scene.groupId},         {"subId", &scene.subId},
                          {"level", &scene.level},             {"helmet", &scene.helmet},
                          {"armor", &scene.armor},             {"pant", &scene.pant},
                          {"weapon", &scene.weapon},           {"amulet", &scene.amulet},
                          {"ring", &scene.ring},               {"ancientId1", &scene.ancientId1},
                          {"ancientLv1", &scene.ancientLv1},   {"ancientId2", &scene.ancientId2},
                          {"ancientLv2", &scene.ancientLv2},   {"petGroupId", &scene.petGroupId},
                          {"petSubId", &scene.petSubId},       {"map", &scene.map},
                          {"nodeOrder", &scene.nodeOrder},     {"PopupList", &scene.PopupList},
                          {"lb_difficulty", &scene.lb_difficulty}, {"floor", &scene.floor},
                          {"lb_stat", &scene.lb_stat},         {"btn_dungeon", &scene.btn_dungeon},
                          {"btn_tower", &scene.btn_tower},     {"btn_back", &scene.btn_back},
                          {"table_signature", &scene.table_signature}, {"table_passive", &scene.table_passive}});
    });
    registry.Register("TestDungeonActiveSkill", [](platform::engine::SceneObject& object,
                                                   const platform::engine::ComponentFields& fields) {
        auto& row = object.AddComponent<TestDungeonActiveSkill>();
        dungeon::LinkAll(row.links, fields,
                         {{"lb_name", &row.lb_name},
                          {"lb_lock", &row.lb_lock},
                          {"lb_order", &row.lb_order},
                          {"wg_lock", &row.wg_lock},
                          {"wg_rune", &row.wg_rune},
                          {"sp_icon", &row.sp_icon},
                          {"powerLevel", &row.powerLevel},
                          {"arcaneLevel", &row.arcaneLevel},
                          {"tacticLevel", &row.tacticLevel},
                          {"order", &row.order}});
    });
    registry.Register("TestDungeonSignatureSkillView", [](platform::engine::SceneObject& object,
                                                          const platform::engine::ComponentFields& fields) {
        LinkSignatureRow(object.AddComponent<TestDungeonSignatureSkillView>(), fields);
    });
    registry.Register("TestDungeonPassiveSkill", [](platform::engine::SceneObject& object,
                                                    const platform::engine::ComponentFields& fields) {
        LinkSignatureRow(object.AddComponent<TestDungeonPassiveSkill>(), fields);
    });
}

}  // namespace features
