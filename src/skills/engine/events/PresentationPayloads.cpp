/*
 * Keeps the list of candidate effect templates, picks one at random when the payload is built, and
 * hands the list's storage back on destruction.
 */
#include "skills/engine/events/PresentationPayloads.h"

#include "platform/engine/Random.h"

namespace skills {

Vfx::Vfx(std::vector<TemplateRef> vfxTemplates, bool followCasterPosition, bool ignoreCasterPositionOnYAxis,
         bool ignoreCasterDirection, skills::CoordinateOrigin coordinateOrigin, Vector2 offset)
    : followCasterPosition(followCasterPosition),
      ignoreCasterPositionOnYAxis(ignoreCasterPositionOnYAxis),
      ignoreCasterDirection(ignoreCasterDirection),
      vfxTemplates(std::move(vfxTemplates)),
      coordinateOrigin(coordinateOrigin),
      offset(offset) {
    // this-> matters here: the bare name is the constructor parameter, which has already been
    // moved from.
    if (!this->vfxTemplates.empty()) vfxTemplate = RandomTemplate();
}

Vfx::~Vfx() { platform::memory::GiveBackList(vfxTemplates); }

TemplateRef Vfx::RandomTemplate() const {
    if (vfxTemplates.empty()) return nullptr;
    const int count = static_cast<int>(vfxTemplates.size());
    // Range must exclude count, since the index has to stay below it.
    return vfxTemplates[static_cast<std::size_t>(platform::engine::EngineRandom().Range(0, count))];
}

}  // namespace skills
