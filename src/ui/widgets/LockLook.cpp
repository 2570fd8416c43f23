/*
 * Paints a button as locked or unlocked by walking the objects under its art, then shows or hides
 * the lock block and writes the requirement into it. Each call sets the whole look for the given
 * state, so it can be repeated in either direction and nothing is remembered here.
 */
#include "ui/widgets/LockLook.h"

#include "av/localization/LocalizedFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"

namespace ui {

namespace {

// Visits the object's own components, then each child's subtree. T cannot be deduced from the
// arguments, so callers name it, and one walk serves both sprites and labels.
template <class T, class F>
void ForEachBelow(platform::engine::SceneObject& object, const F& action) {
    for (T* component : object.GetComponents<T>()) action(*component);
    for (int i = 0; i < object.ChildCount(); ++i) ForEachBelow<T>(*object.GetChild(i), action);
}

// Searches the object itself, then all of child 0 before child 1, so the order of children decides
// which label gets the requirement. Null means there is no label.
platform::ui::Label* FirstLabelBelow(platform::engine::SceneObject& object) {
    if (auto* label = object.GetComponent<platform::ui::Label>()) return label;
    for (int i = 0; i < object.ChildCount(); ++i)
        if (auto* label = FirstLabelBelow(*object.GetChild(i))) return label;
    return nullptr;
}

}  // namespace

void ShowLockLook(const platform::engine::ObjectHandle& art, const platform::engine::ObjectHandle& lockBlock,
                  bool unlocked, platform::engine::Color colorUnlock, platform::engine::Color colorLock,
                  const std::string& requirement) {
    if (auto* active = art.Get()) {
        // The grey look of a locked button is its sprites drawn in grey.
        ForEachBelow<platform::ui::Sprite>(*active, [&](platform::ui::Sprite& sprite) { sprite.grey = !unlocked; });
        // Replaces the labels' own colours: a label of another colour in the template takes
        // colorUnlock once unlocked.
        ForEachBelow<platform::ui::Label>(*active, [&](platform::ui::Label& label) {
            label.color = unlocked ? colorUnlock : colorLock;
        });
    }
    platform::ui::parts::SetShown(lockBlock, !unlocked);
    // The text is written even while the block is hidden; a missing block or label is passed over.
    if (auto* lock = lockBlock.Get())
        if (auto* label = FirstLabelBelow(*lock)) label->text = requirement;
}

std::string UnlockRequirementText(bool mapLock, bool shortForm, int level, const std::string& node) {
    // A map lock ignores level, and a level lock ignores both node and shortForm.
    if (mapLock) return av::LocalizedFormat(shortForm ? "REQUIRED_MAP_FORMAT_SHORT" : "REQUIRED_MAP_FORMAT", node);
    return av::LocalizedFormat("REQUIRED_LEVEL_FORMAT", level);
}

}  // namespace ui
