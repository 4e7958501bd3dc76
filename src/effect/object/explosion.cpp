/*
 * Animates the material layers of an explosion by shifting their texture offsets. OnStart sorts
 * the materials into layers by name, and OnUpdate advances each layer by a fixed step per call, so
 * the speed follows the update rate and not the clock.
 */
#include "effect/object/explosion.hpp"

#include "effect/object/materials_of.hpp"

namespace kx {
namespace {

constexpr float maxsear_w1_anim_speed = 0.2f;
constexpr int kSheetSide = 4;
/// Of the layers after the first, in 30 updates.
constexpr Vec2 kScrollSpeeds[] = {{-2.5f, 8.0f}, {-3.0f, 9.0f}, {-0.5f, 3.0f},
                                  {-1.0f, 5.0f}, {-0.6f, 4.0f}, {0.3f, 0.25f}};

}  // namespace

void Explosion::OnStart() {
    for (const auto& material : MaterialsOf(object())) {
        for (int i = 0; i < engine::Count(m_layers); ++i) {
            if (material->name == fmt::format("maxsear_w{} (Instance)", i + 1))
                m_layers[i].material_list.push_back(material);
        }
    }
    for (const auto& material : m_layers.front().material_list)
        material->SetTextureScale("_MainTex", Vec2(1.0f / kSheetSide));
}

void Explosion::OnUpdate() {
    maxsear_w1_anim += maxsear_w1_anim_speed;
    const int frame = engine::ToInt(maxsear_w1_anim);
    // Frame 6 is column 2 of row 1, an offset of (0.5, 0.25). The last modulo starts the sheet
    // again after 16 frames.
    m_layers.front().offset = Vec2(frame % kSheetSide, frame / kSheetSide % kSheetSide) / float{kSheetSide};
    // Shifted by one, because layer 0 is the sheet.
    for (int i = 0; i < engine::Count(kScrollSpeeds); ++i) m_layers[i + 1].offset += kScrollSpeeds[i] / 30.0f;
    for (const auto& [material_list, offset] : m_layers) {
        for (const auto& material : material_list) material->SetTextureOffset("_MainTex", offset);
    }
}

}  // namespace kx
