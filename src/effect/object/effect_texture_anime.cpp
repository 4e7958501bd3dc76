/*
 * Animates the texture offsets of the materials below an object. OnStart reads the settings once
 * and sorts the layers into scrolling ones and sprite sheets. OnUpdate derives each offset from
 * the total time, so uneven frame times do not change the speed.
 */
#include "effect/object/effect_texture_anime.hpp"

#include "effect/object/materials_of.hpp"

namespace kx {
namespace {

constexpr int kLayers = 5;
constexpr float kSheet = 1.0f, kScroll = 2.0f;
constexpr float kTimeUnit = 20.0f;

}  // namespace

void EffectTextureAnime::OnStart() {
    for (const auto& material : MaterialsOf(object())) {
        for (int layer = 0; layer < kLayers; ++layer) AddLayer(material, layer);
    }
}

void EffectTextureAnime::AddLayer(const Ref<engine::Material>& material, int layer) {
    const Vec4 setting = material->GetVector(fmt::format("_TexAnim{}", layer));
    const engine::PropertyId texture = fmt::format("_Layer{}", layer);
    if (setting.x == kScroll) scrollSettings.push_back({material, texture, {setting.y, setting.z}});
    if (setting.x != kSheet) return;

    const Vec4 sheet = material->GetVector(fmt::format("_TexAnim{}a", layer));
    material->SetTextureScale(texture, Vec2(sheet));
    const int across = engine::ToInt(sheet.z), down = engine::ToInt(sheet.w);
    // Both counts are divisors in OnUpdate, so a sheet with a count of zero or less is not
    // animated.
    if (across > 0 && down > 0)
        spriteSettings.push_back({material, texture, setting.y, sheet.x, sheet.y, across, down});
}

void EffectTextureAnime::OnUpdate() {
    timeCount += engine::clock::DeltaTime();
    const float time = timeCount / kTimeUnit;
    for (const auto& [mat, tex, speed] : scrollSettings) mat->SetTextureOffset(tex, speed * time);
    for (const auto& [mat, tex, speed, scaleU, scaleV, divU, divV] : spriteSettings) {
        const int frame = engine::ToInt(time * speed);
        // With 4 across and 2 down, frame 6 is column 2 of row 1, and frame 8 is back at the first
        // cell.
        const Vec2 cell(frame % divU, frame / divU % divV);
        mat->SetTextureOffset(tex, {scaleU * cell.x, 1.0f - scaleV * cell.y});
    }
}

}  // namespace kx
