#pragma once

#include "engine/render/renderer.hpp"

namespace engine {

/// Shows one of several forms of a thing, by its distance from the camera.
class LodGroup : public Component {
public:
    struct Level {
        static void Describe(Class<Level>& c);

        Link<Object> object;    // the renderers at and below it are this form
        float distance = 0.0f;  // how far away it is still used; beyond the last level nothing shows
    };

    static void Describe(Class<LodGroup>& c);

    /// Uses one level at any distance; -1 returns to choosing by distance.
    void ForceLevel(int level) { m_forcedLevel = level; }

    /// For the camera pass.
    void ChooseFor(Vec3 cameraPosition);

    /// The most detailed first.
    std::vector<Level> levels;

private:
    void OnEnable() override;
    void OnDisable() override { Show(0); }
    void Show(int level);

    int m_forcedLevel = -1;
    int m_shownLevel = -1;
};

}  // namespace engine
