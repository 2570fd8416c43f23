/*
 * Fills the component registry with one factory per component name, so that scene data can name a
 * developer component and get it built. Each factory adds the component to the scene object and
 * then pairs field names from the data with the component's members, mostly through its links. The
 * links are only declared here; the component resolves them itself when it wakes or starts, as
 * DevSceneView::Start does. RegisterDevToolComponents is the entry point and passes the same
 * registry on to the helpers that register the rest.
 */
#include "features/devtools/scenes/DevToolComponents.h"

#include "dungeon/ui/TemplateFields.h"
#include "features/devtools/behaviours/DevBehaviourComponents.h"
#include "features/devtools/battle/RaidBossTestPanels.h"
#include "features/devtools/battle/TestAIInterface.h"
#include "features/devtools/scenes/DevSceneView.h"
#include "features/devtools/scenes/PvPTestCreateEquipment.h"
#include "features/devtools/scenes/PvPTestScene.h"
#include "features/devtools/scenes/PvpTestCharacterContainer.h"
#include "features/devtools/scenes/PvpTestEquipmentView.h"
#include "features/devtools/scenes/PvpTestSkillContainer.h"
#include "features/devtools/scenes/RaidApiTest.h"
#include "features/devtools/scenes/TestDailyChallengeScene.h"
#include "features/devtools/scenes/WorldMapTest.h"
#include "features/devtools/scenes/TestAIPrepareScene.h"
#include "features/devtools/scenes/TestDungeonScene.h"
#include "features/devtools/scenes/TestDungeonSkillRows.h"
#include "features/devtools/scenes/TestInfoInput.h"
#include "features/devtools/scenes/TestLevelDesignScene.h"
#include "features/devtools/scenes/TestRaidScene.h"
#include "features/devtools/scenes/TestRaidScene2.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace features {
namespace {

// Serves four row types that need no common base: the template only asks for a links member and
// six handles with these names. Renaming one of them in a single row type stops the build here.
// Signature and passive rows of both the PvP editor and the dungeon test go through it.
template <class Row>
void LinkSignatureRow(Row& row, const platform::engine::ComponentFields& fields) {
    // Each pair is a field name in the scene data and the address of the member it fills. The two
    // match by convention only: the compiler checks the member, but a changed string simply no
    // longer meets its field.
    dungeon::LinkAll(row.links, fields,
                     {{"lb_name", &row.lb_name},
                      {"lb_lock", &row.lb_lock},
                      {"wg_lock", &row.wg_lock},
                      {"wg_rune", &row.wg_rune},
                      {"sp_icon", &row.sp_icon},
                      {"level", &row.level}});
}

// The developer hero editor, its slots, its item maker, its skill rows and
// the PvP test scene that holds two of them.
void RegisterHeroEditorComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    // The passive icons are one array in the component but three separate fields in the data,
    // numbered from zero: "sp_passiveSkill2" fills sp_passiveSkill[2], the last one listed. A
    // fourth icon needs both a larger array and another pair here.
    registry.Register("PvpTestEquipmentView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<PvpTestEquipmentView>();
        dungeon::LinkAll(view.links, fields,
                         {{"lb_tier", &view.lb_tier},     {"lb_rarity", &view.lb_rarity}, {"lb_enhance", &view.lb_enhance},
                          {"sp_rarity", &view.sp_rarity}, {"sp_icon", &view.sp_icon},     {"wg_tier", &view.wg_tier},
                          {"btn_add", &view.btn_add},     {"btn_remove", &view.btn_remove},
                          {"tableRune", &view.tableRune},  {"sp_passiveSkill0", &view.sp_passiveSkill[0]},
                          {"sp_passiveSkill1", &view.sp_passiveSkill[1]}, {"sp_passiveSkill2", &view.sp_passiveSkill[2]}});
    });
    // The field "PvpTestEquipmentView" fills the member preview, so here the key is a component's
    // name and not the member's. PvPTestCreateEquipment::Preview later looks for that component on
    // the linked object. The key "lb_equipmnentType" has to keep its spelling for as long as the
    // scene data uses it.
    registry.Register("PvPTestCreateEquipment", [](SceneObject& object, const ComponentFields& fields) {
        auto& panel = object.AddComponent<PvPTestCreateEquipment>();
        dungeon::LinkAll(panel.links, fields,
                         {{"PopupList", &panel.PopupList},   {"lb_text", &panel.lb_text},
                          {"lb_equipmnentType", &panel.lb_equipmnentType}, {"btn_close", &panel.btn_close},
                          {"btn_create", &panel.btn_create}, {"btn_ok", &panel.btn_ok},
                          {"PvpTestEquipmentView", &panel.preview}});
    });
    // The last two keys are component names as well: "PvPTestCreateEquipment" fills
    // createEquipment and "PvpTestSkillContainer" fills skillContainer. Both components have
    // factories of their own in this function, so the editor reaches them through handles and does
    // not create them.
    registry.Register("PvpTestCharacterContainer", [](SceneObject& object, const ComponentFields& fields) {
        auto& panel = object.AddComponent<PvpTestCharacterContainer>();
        dungeon::LinkAll(panel.links, fields,
                         {{"input_level", &panel.input_level},   {"lb_attack", &panel.lb_attack},
                          {"lb_def", &panel.lb_def},             {"lb_hp", &panel.lb_hp},
                          {"lb_power", &panel.lb_power},         {"btn_detail", &panel.btn_detail},
                          {"next", &panel.next},                 {"previous", &panel.previous},
                          {"btn_selectEquipment", &panel.btn_selectEquipment},
                          {"btn_selectCosmetic", &panel.btn_selectCosmetic},
                          {"btn_close", &panel.btn_close},       {"btn_update", &panel.btn_update},
                          {"lb_update", &panel.lb_update},       {"btn_load", &panel.btn_load},
                          {"input_path", &panel.input_path},     {"equipmentGroup", &panel.equipmentGroup},
                          {"cosmeticGroup", &panel.cosmeticGroup}, {"petSlot", &panel.petSlot},
                          {"wg_info", &panel.wg_info},           {"model_container", &panel.model_container},
                          {"CharacterStatDetail", &panel.CharacterStatDetail},
                          {"PvPTestCreateEquipment", &panel.createEquipment},
                          {"PvpTestSkillContainer", &panel.skillContainer}});
    });
    // Only the container's own objects are linked, among them one table for each kind of skill.
    // The rows are separate components with the three factories that follow.
    registry.Register("PvpTestSkillContainer", [](SceneObject& object, const ComponentFields& fields) {
        auto& panel = object.AddComponent<PvpTestSkillContainer>();
        dungeon::LinkAll(panel.links, fields,
                         {{"wg_more", &panel.wg_more},             {"btn_more", &panel.btn_more},
                          {"btn_closeMore", &panel.btn_closeMore}, {"table_active", &panel.table_active},
                          {"table_signature", &panel.table_signature}, {"table_passive", &panel.table_passive}});
    });
    // An active row has three level fields and an order where the other rows have a single level,
    // so LinkSignatureRow cannot serve it and the list is written out.
    registry.Register("PvpTestActiveSkill", [](SceneObject& object, const ComponentFields& fields) {
        auto& row = object.AddComponent<PvpTestActiveSkill>();
        dungeon::LinkAll(row.links, fields,
                         {{"lb_name", &row.lb_name},         {"lb_lock", &row.lb_lock},
                          {"wg_lock", &row.wg_lock},         {"wg_rune", &row.wg_rune},
                          {"sp_icon", &row.sp_icon},         {"powerLevel", &row.powerLevel},
                          {"arcaneLevel", &row.arcaneLevel}, {"tacticLevel", &row.tacticLevel},
                          {"order", &row.order}});
    });
    // AddComponent returns a reference to the new component, from which the helper's Row type is
    // deduced.
    registry.Register("PvpTestSignatureSkill", [](SceneObject& object, const ComponentFields& fields) {
        LinkSignatureRow(object.AddComponent<PvpTestSignatureSkill>(), fields);
    });
    // Links the same six fields as the signature row but stays a type of its own, so code that
    // looks up one kind of row does not find the other.
    registry.Register("PvpTestPassiveSkill", [](SceneObject& object, const ComponentFields& fields) {
        LinkSignatureRow(object.AddComponent<PvpTestPassiveSkill>(), fields);
    });
    // From here on the function also registers scenes and panels besides the hero editor: the
    // daily challenge, the world map, the second raid scene and the raid API test. Look for their
    // names here, not in RegisterDevToolComponents.
    registry.Register("TestDailyChallengeScene", [](SceneObject& object, const ComponentFields& fields) {
        auto& scene = object.AddComponent<TestDailyChallengeScene>();
        dungeon::LinkAll(scene.links, fields,
                         {{"mainCharacter", &scene.mainCharacter}, {"lb_difficulty", &scene.lb_difficulty},
                          {"PopupList", &scene.PopupList},         {"roundIdContainer", &scene.roundIdContainer},
                          {"seedInput", &scene.seedInput},         {"btn_start", &scene.btn_start},
                          {"btn_back", &scene.btn_back},           {"btn_generate", &scene.btn_generate},
                          {"btn_random", &scene.btn_random}});
    });
    // "PopupList" is also a field of several other components here. That causes no clash, because
    // each factory reads the fields of its own component.
    registry.Register("WorldMapTest", [](SceneObject& object, const ComponentFields& fields) {
        auto& panel = object.AddComponent<WorldMapTest>();
        dungeon::LinkAll(panel.links, fields,
                         {{"PopupList", &panel.PopupList},     {"lb_star", &panel.lb_star},
                          {"input_nodeId", &panel.input_nodeId}, {"btn_unlockAll", &panel.btn_unlockAll},
                          {"btn_starAll", &panel.btn_starAll}, {"btn_starNode", &panel.btn_starNode}});
    });
    // A type apart from TestRaidScene, which is registered under its own name further down; the
    // two share some field names but no linking code.
    registry.Register("TestRaidScene2", [](SceneObject& object, const ComponentFields& fields) {
        auto& scene = object.AddComponent<TestRaidScene2>();
        dungeon::LinkAll(scene.links, fields,
                         {{"mainCharacter", &scene.mainCharacter}, {"lab", &scene.lab},
                          {"node", &scene.node},                   {"lb_difficulty", &scene.lb_difficulty},
                          {"PopupList", &scene.PopupList},         {"btn_start", &scene.btn_start},
                          {"btn_startDungeon", &scene.btn_startDungeon}, {"btn_back", &scene.btn_back},
                          {"btn_panel", &scene.btn_panel}});
        // These two members hold several handles under one field name, unlike the numbered passive
        // icons above, so the number of entries comes from the data and not from this code. The
        // calls add to the same links object that LinkAll has just used.
        dungeon::LinkList(scene.links, fields, "companionCharacters", scene.companionCharacters);
        dungeon::LinkList(scene.links, fields, "Toggles", scene.Toggles);
    });
    // The address is a plain string and not a scene object, so it is copied from the fields as
    // soon as the component is added. Nothing is left to resolve later, and no links are involved.
    registry.Register("RaidApiTest", [](SceneObject& object, const ComponentFields& fields) {
        object.AddComponent<RaidApiTest>().databaseUrl = fields.String("databaseUrl", "");
    });
    // Both heroes are handles to objects elsewhere in the scene, so the scene component itself
    // holds no editor fields.
    registry.Register("PvPTestScene", [](SceneObject& object, const ComponentFields& fields) {
        auto& scene = object.AddComponent<PvPTestScene>();
        dungeon::LinkAll(scene.links, fields,
                         {{"character1", &scene.character1}, {"character2", &scene.character2},
                          {"btn_start", &scene.btn_start},   {"lb_division", &scene.lb_division},
                          {"PopupList", &scene.PopupList},   {"btn_back", &scene.btn_back}});
    });
}

}  // namespace

// The factories capture nothing, so they keep no reference to this call and can run at any later
// time. Every name registered in this function and its helper above is the component's type name;
// keep to that when adding one, since scene data finds the component by this string alone.
void RegisterDevToolComponents(platform::engine::ComponentRegistry& registry) {
    // A new button takes three changes: a handle in DevSceneView, a pair here, and a click handler
    // in DevSceneView::Start. Start resolves the links before it attaches the handlers, so a
    // button without a pair here would still be an unset handle at that point.
    registry.Register("DevSceneView", [](platform::engine::SceneObject& object, const platform::engine::ComponentFields& fields) {
        auto& view = object.AddComponent<DevSceneView>();
        dungeon::LinkAll(view.links, fields,
                         {{"btn_main", &view.btn_main},
                          {"btn_dungeon", &view.btn_dungeon},
                          {"btn_AI", &view.btn_AI},
                          {"btn_pvp", &view.btn_pvp},
                          {"btn_raid", &view.btn_raid},
                          {"btn_daily", &view.btn_daily},
                          {"btn_preview", &view.btn_preview},
                          {"btn_movement", &view.btn_movement},
                          {"btn_cloud", &view.btn_cloud},
                          {"btn_restart", &view.btn_restart}});
    });
    // One input field stands beside twelve buttons, so the handlers have a single place to read a
    // typed value from.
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
    // The spelling is mixed: "btn_bloody" is lower case, "btn_Normal" has a capital and "btnLevel"
    // has no underscore. Each string repeats its member's name exactly; tidying one up means
    // changing the scene data as well.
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
    // These three register the components of the behaviours and battle folders in the same
    // registry. Their names are not repeated here, so a name must be looked for there too before
    // it is used for something new.
    RegisterTestAIComponents(registry);
    RegisterDevBehaviourComponents(registry);
    RegisterRaidBossTestComponents(registry);
    // Four of the inputs pair with a load button each: spawner, terrain, terrain collider and
    // stage camera. stageIdsInput has no such button.
    registry.Register("TestLevelDesignScene", [](platform::engine::SceneObject& object,
                                                 const platform::engine::ComponentFields& fields) {
        auto& scene = object.AddComponent<TestLevelDesignScene>();
        dungeon::LinkAll(scene.links, fields,
                         {{"mainCharacter", &scene.mainCharacter},
                          {"lb_difficulty", &scene.lb_difficulty},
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
    // Without this call the names in the helper above, from the equipment view to PvPTestScene,
    // would not be registered at all.
    RegisterHeroEditorComponents(registry);
    registry.Register("TestDungeonScene", [](platform::engine::SceneObject& object,
                                             const platform::engine::ComponentFields& fields) {
        auto& scene = object.AddComponent<TestDungeonScene>();
        // The hero fields are common to this scene and TestRaidScene, so TestHeroPanel links them
        // for both. The list below holds just what the dungeon test adds; a new hero field belongs
        // in LinkHeroFields.
        TestHeroPanel::LinkHeroFields(scene, fields);
        dungeon::LinkAll(scene.links, fields,
                         {{"ancientId1", &scene.ancientId1}, {"ancientLv1", &scene.ancientLv1},
                          {"ancientId2", &scene.ancientId2}, {"ancientLv2", &scene.ancientLv2},
                          {"map", &scene.map},               {"nodeOrder", &scene.nodeOrder},
                          {"floor", &scene.floor},           {"btn_dungeon", &scene.btn_dungeon},
                          {"btn_tower", &scene.btn_tower}});
    });
    // Needs only two fields of its own after the shared hero fields.
    registry.Register("TestRaidScene", [](platform::engine::SceneObject& object,
                                          const platform::engine::ComponentFields& fields) {
        auto& scene = object.AddComponent<TestRaidScene>();
        TestHeroPanel::LinkHeroFields(scene, fields);
        dungeon::LinkAll(scene.links, fields, {{"lab", &scene.lab}, {"btn_raid", &scene.btn_raid}});
    });
    // The same nine fields as PvpTestActiveSkill plus "lb_order". That one and "order" are two
    // different handles, so neither pair is a duplicate of the other.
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
    // The registered name ends in "View", unlike the passive row's below, and scene data has to
    // use it in full.
    registry.Register("TestDungeonSignatureSkillView", [](platform::engine::SceneObject& object,
                                                          const platform::engine::ComponentFields& fields) {
        LinkSignatureRow(object.AddComponent<TestDungeonSignatureSkillView>(), fields);
    });
    // Reuses the six-field list, so a field added to LinkSignatureRow must exist in this type as
    // well as in the other three.
    registry.Register("TestDungeonPassiveSkill", [](platform::engine::SceneObject& object,
                                                    const platform::engine::ComponentFields& fields) {
        LinkSignatureRow(object.AddComponent<TestDungeonPassiveSkill>(), fields);
    });
}

}  // namespace features
