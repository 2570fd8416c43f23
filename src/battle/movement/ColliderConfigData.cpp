#include "battle/movement/ColliderConfigData.h"

#include <algorithm>

namespace battle {

bool ColliderConfigData::HasFeetSphere() const {
    return std::any_of(spheres.begin(), spheres.end(), [](const CollisionSphere& sphere) { return sphere.isFeet; });
}

bool ColliderConfigData::HasHeadSphere() const {
    return std::any_of(spheres.begin(), spheres.end(), [](const CollisionSphere& sphere) { return sphere.isHead; });
}

void ColliderConfigData::Awake() {
    for (const CollisionSphere& sphere : spheres) {
        if (sphere.isFeet) feet = sphere;
        if (sphere.isHead) head = sphere;
        if (!sphere.isFeet && !sphere.isHead) body = sphere;
    }
    debugSpheres = false;
}

}  // namespace battle
