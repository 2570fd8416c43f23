#include "features/companions/PetUtilities.h"

#include <gtest/gtest.h>

#include <optional>

#include "config/economy/pets/PetConfig.h"
#include "config/economy/pets/PetVisualConfig.h"

namespace GAME_FILE_LOCAL {

using platform::engine::Vector3;

struct OffsetCase {
    const char* name;
    int32_t group;
    // The kind's basic row keeps it to the ground; none: the kind has no row.
    std::optional<bool> keepsToGround;
    Vector3 offset;
};

// The offset of a pet's preview beside a hero, by the look's group: the
// height counts only for a kind that does not keep to the ground, except the
// flying group 75015, always raised, and 75014, whose extra 0.1 always counts.
TEST(PetUtilitiesPreview, ThePetIsMovedByTheOffsetOfItsLook) {
    const OffsetCase cases[] = {
        {"75002 in the air", 75002, false, {1.0f, 1.73f, -3.0f}},
        {"75002 on the ground", 75002, true, {1.0f, 0.0f, -3.0f}},
        {"75012 in the air", 75012, false, {0.2f, 1.35f, 2.0f}},
        {"75014 in the air", 75014, false, {1.0f, 2.1f, 2.0f}},
        {"75014 on the ground", 75014, true, {1.0f, 0.1f, 2.0f}},
        {"75015 on the ground", 75015, true, {0.6f, 1.6f, 2.0f}},
        {"another group in the air", 1001, false, {1.0f, 2.0f, -3.0f}},
        {"another group on the ground", 1001, true, {1.0f, 0.0f, -3.0f}},
        {"a kind without a basic row", 75002, std::nullopt, {0.0f, 0.0f, 0.0f}},
    };
    for (const OffsetCase& c : cases) {
        config::PetConfig pets;
        if (c.keepsToGround) {
            config::PetBasicStats row;
            row.clampPositionToGround = *c.keepsToGround;
            pets.basic.Set(std::to_string(c.group) + "_1", row);
        }
        config::PetVisualAvailableInfo visual;
        visual.groupId = c.group;
        visual.subId = 1;
        const Vector3 offset = features::PetUtilities::PreviewOffset(visual, pets);
        EXPECT_FLOAT_EQ(offset.x, c.offset.x) << c.name;
        EXPECT_FLOAT_EQ(offset.y, c.offset.y) << c.name;
        EXPECT_FLOAT_EQ(offset.z, c.offset.z) << c.name;
    }
}

}  // namespace GAME_FILE_LOCAL
