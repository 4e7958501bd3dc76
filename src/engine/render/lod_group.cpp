/*
 * Shows one level of a group by setting hiddenByDetail on the renderers of the others. Enabling a
 * group puts it on a running list; ChooseFor picks a level and Show applies it only if it differs
 * from the last.
 */
#include "engine/render/lod_group.hpp"

#include "engine/render/running_list.hpp"

namespace engine {

void LodGroup::Level::Describe(Class<Level>& c) {
    c.Field("object", &Level::object);
    c.Field("distance", &Level::distance);
}

void LodGroup::Describe(Class<LodGroup>& c) { c.Field("levels", &LodGroup::levels); }

void LodGroup::ChooseFor(Vec3 cameraPosition) {
    const float distance = glm::distance(cameraPosition, object().position());
    const auto fitting =
        std::find_if(levels.begin(), levels.end(), [&](const Level& level) { return distance <= level.distance; });
    // The first fit wins, so distances must ascend. With 10 and 30, a camera 20 away gets level 1;
    // at 50 the index is 2, which matches no level and hides both.
    Show(m_forcedLevel >= 0 ? m_forcedLevel : static_cast<int>(fitting - levels.begin()));
}

void LodGroup::OnEnable() { RunningList<LodGroup>::Get().Add(*this); }

void LodGroup::Show(int level) {
    if (std::exchange(m_shownLevel, level) == level) return;
    for (int i = 0; i < std::ssize(levels); ++i) {
        if (!levels[i].object) continue;
        // Inactive renderers are set too, as an unchanged level would not set them again once they
        // become active.
        for (const auto& renderer : levels[i].object->GetAllInTree<Renderer>(Search::InactiveToo)) {
            renderer->hiddenByDetail = i != level;
        }
    }
}

}  // namespace engine
