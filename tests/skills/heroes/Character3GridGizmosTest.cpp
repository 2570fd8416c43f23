/*
 * Checks what the skill editor draws for a skill's grid. The hero skills' drawers are registered
 * in a drawer table, a record editor is built over that table, and each case hands the editor a
 * record set and a skill whose extras JSON describes the grid. The one shape that comes back is
 * compared by place, size, colour and hitbox id, and a malformed grid has to throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/camera/DebugShapes.h"
#include "core/Errors.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/assembly/authoring/SkillGizmoDrawers.h"
#include "skills/assembly/authoring/SkillRecordEditor.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/heroes/RegisterHeroSkills.h"

namespace skills {
namespace GAME_FILE_LOCAL {

// The skill editor draws the grid of hero 3's skills 2 and 5 as a green
// wire box of the grid's size, its lower-left corner at the records'
// object plus originOffset.
TEST(Character3GridGizmosTest, TheGridIsDrawnAsAGreenWireBoxFromTheRecordsObjectPlusItsOffset) {
    SkillGizmoDrawers drawers;
    RegisterHeroSkillGizmos(drawers);
    const SkillRecordEditor editor(drawers);
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::engine::SceneObject& holder = scene.CreateObject("Hero 3 records");
    holder.GetTransform().SetPosition({2.0f, 1.0f, 0.0f});
    auto& records = holder.AddComponent<ActiveSkillEventFrameConfig>();
    // This record set is not a component of any scene object, so no position is added and the grid
    // is measured from the world origin.
    const ActiveSkillEventFrameConfig loose;
    struct Case {
        const char* className;
        const SkillEventFrameConfig* records;
        platform::engine::Vector3 centre;
    };
    // The expected centre is the object's position plus the offset plus half the size: x = 2 + 1 +
    // 4/2 = 5 and y = 1 + 0.5 + 3/2 = 3. Without an object it is (3, 2).
    const std::vector<Case> cases = {
        {"Character3Skill2", &records, {2.0f + 1.0f + 2.0f, 1.0f + 0.5f + 1.5f, 0.0f}},
        {"Character3Skill5", &records, {5.0f, 3.0f, 0.0f}},
        {"Character3Skill5", &loose, {3.0f, 2.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + (c.records == &loose ? " on no object" : ""));
        SkillConfig skill;
        skill.skillClassName = c.className;
        skill.extras = R"({"gridsInfo": {"originOffset": {"x": 1, "y": 0.5}, "size": {"x": 4, "y": 3}}})";
        const auto shapes = editor.DrawSkillSpecificGizmos(*c.records, skill);
        ASSERT_EQ(shapes.size(), 1u);
        // Casting to a reference throws std::bad_cast for another kind of shape, so a wrong type
        // fails the test here.
        const auto& box = dynamic_cast<const battle::CubeShape&>(*shapes[0]);
        EXPECT_EQ(box.GetPos(), c.centre);
        EXPECT_EQ(box.size, (platform::engine::Vector3{4.0f, 3.0f, 0.0f}));
        EXPECT_EQ(box.GetColor(), battle::kGizmoGreen);
        EXPECT_EQ(box.HitboxId(), -1) << "a wire frame, not a hit box";
    }
    SkillConfig broken;
    broken.skillClassName = "Character3Skill2";
    broken.extras = R"({"gridsInfo": 3})";
    EXPECT_THROW(editor.DrawSkillSpecificGizmos(records, broken), core::ArgumentError);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
