/*
 * Plays pattern animations by drawing rectangles of source textures over a model's base texture.
 * Bind ties the patterns to counted destinations, Step advances the frames by time, and Draw
 * paints them and reads how long the frame lasts, which the next Step needs. Step also clears the
 * flag that limits a destination to one refill, so animations that share a texture add to each
 * other's patterns instead of wiping them. need_draw tells the caller that a Draw is due.
 */
#include "chara/face/tex_pattern_anime.hpp"

#include "app/app.hpp"
#include "chara/tpa_builder.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/immediate.hpp"
#include "engine/render/renderer.hpp"
#include "port/debug_defs.hpp"

namespace kx {
namespace {

using DstObj = DstObjManager::DstObj;

/// A pixel counted from the top left, as a share of the texture from its bottom left.
Vec2 ShareOf(const engine::Texture& texture, int x, int y) {
    // In a texture 256 high, y = 64 becomes 1 - 64 / 256 = 0.75.
    return {static_cast<float>(x) / static_cast<float>(texture.width()),
            1.0f - static_cast<float>(y) / static_cast<float>(texture.height())};
}

// The rectangle starts at its lower left corner, so the height is top minus bottom.
Rect Between(Vec2 topLeft, Vec2 bottomRight) {
    return {topLeft.x, bottomRight.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
}

/// A counted destination for the texture of that name, or null.
Ref<DstObj> Acquire(DstObjManager& manager, std::span<const Link<engine::Renderer>> renderers,
                    const std::string& name) {
    const uint32_t crc = TpaBuilder::GetCRC(name);
    for (const Link<engine::Renderer>& renderer : renderers) {
        if (!renderer) continue;
        // Looked up before the materials, because once replaced, the material shows a render
        // texture to which Add gave no name. The pattern joins the entry with a count of its own.
        if (const Ref<DstObj> dst = manager.Get(crc, renderer); dst && dst->IsValid()) return ++dst->refCount, dst;
        for (const Ref<engine::Material>& material : renderer->materials()) {
            const Ref<engine::Texture> texture = material ? material->mainTexture() : nullptr;
            if (texture && texture->name == name) return manager.Add(crc, *renderer, material, texture);
        }
    }
    DebugDefs::CharaLogWarning(
        "[face anime]dst tex not found : ", name,
        "\n出力先のテクスチャが見つかりませんでした。モデルにテクスチャが設定されているか確認してください");
    return nullptr;
}

}  // namespace

void TexPatternAnime::PatternData::SetDestination(const Ref<DstObj>& dst) {
    if (!srcTex || !dst || !dst->IsValid()) return;
    dstObj = dst;
    CalcTexCoord();
}

void TexPatternAnime::PatternData::CalcTexCoord() {
    tmin = ShareOf(*srcTex, sx, sy);
    tmax = ShareOf(*srcTex, sx + sw, sy + sh);
    pmin = ShareOf(*dstObj->originTex, dx, dy);
    pmax = ShareOf(*dstObj->originTex, dx + dw, dy + dh);
}

void TexPatternAnime::PatternData::Unbind() {
    // The count goes back only while the builder exists, but the reference is dropped either way.
    if (App::tpaBuilder) App::tpaBuilder->dst_obj_mgr.Release(dstObj);
    dstObj = nullptr;
}

void TexPatternAnime::PatternData::Draw() const {
    if (!CanDraw()) return;
    // Drawing changes the active target, so the caller's is put back afterwards.
    const auto previous = engine::graphics::ActiveTarget();
    renderMat->set_mainTexture(srcTex);
    engine::graphics::SetActiveTarget(dstObj->renderTex);
    engine::immediate::DrawQuad(renderMat, Between(pmin, pmax), Between(tmin, tmax));
    engine::graphics::SetActiveTarget(previous);
    dstObj->durty = true;
}

void TexPatternAnime::PatternData::DrawDefaultTexture() const {
    // The exchange marks the destination and tells whether another pattern has refilled it
    // already; a second refill would erase what was drawn since.
    if (!CanDraw() || std::exchange(dstObj->drawing, true)) return;
    const auto previous = engine::graphics::ActiveTarget();
    engine::graphics::Blit(dstObj->originTex, dstObj->renderTex);
    engine::graphics::SetActiveTarget(previous);
}

void TexPatternAnime::PatternData::ResetFlag() const {
    if (dstObj) dstObj->drawing = false;
}

void TexPatternAnime::AnimeData::Copy(AnimeData& dst) const {
    dst = {.crc = crc, .patterns = patterns};
    // The copied reference holds no count of its own, so it is cleared without a Release.
    for (PatternData& pattern : dst.patterns) pattern.dstObj = nullptr;
}

void TexPatternAnime::AnimeData::Unbind() {
    for (PatternData& pattern : patterns) pattern.Unbind();
}

void TexPatternAnime::AnimeData::Reset() {
    currentIndex = 0;
    // A negative wait stops Step until Draw has read the first pattern's real one.
    currentWait = kHold;
    patternStep = 1;
    count = 0.0f;
}

void TexPatternAnime::AnimeData::Step(float step) {
    // Runs for disabled animations too, because their Draw still refills the base texture.
    for (const PatternData& pattern : patterns) pattern.ResetFlag();
    if (!enable || currentWait < 0) return;
    count += step;
    if (count < static_cast<float>(currentWait)) return;

    // Time beyond the wait is dropped: with a wait of 3 and steps of 2, the frame changes at 4 and
    // counting restarts at 0.
    count = 0.0f;
    const int next = currentIndex + patternStep < engine::Count(patterns) ? currentIndex + patternStep : 0;
    // An animation of a single frame has nothing new to show.
    need_draw = std::exchange(currentIndex, next) != next;
}

void TexPatternAnime::AnimeData::Draw() {
    // Comes before the check of enable, so that a disabled animation's last patterns disappear.
    DrawDefaultTexture();
    need_draw = false;
    if (!enable || patterns.empty()) return;
    patternStep = 0;
    // With waits 0, 5, 3 the first frame draws patterns 0 and 1 and leaves patternStep 2 and
    // currentWait 5; Step then goes to index 2, and from there back to 0.
    do {
        const PatternData& pattern = patterns[currentIndex + patternStep++];
        pattern.Draw();
        currentWait = pattern.wait;
    } while (currentWait == 0 && currentIndex + patternStep < engine::Count(patterns));
}

void TexPatternAnime::AnimeData::DrawDefaultTexture() const {
    for (const PatternData& pattern : patterns) pattern.DrawDefaultTexture();
}

void TexPatternAnime::Copy(TexPatternAnime& dst) const {
    if (animations.empty()) return;
    dst.animations.resize(animations.size());
    for (std::size_t i = 0; i < animations.size(); ++i) animations[i].Copy(dst.animations[i]);
}

void TexPatternAnime::Bind(std::span<const Link<engine::Renderer>> renderers) {
    if (renderers.empty()) return DebugDefs::CharaLogWarning("[face anime]model renderers is null");
    if (animations.empty()) return DebugDefs::CharaLogWarning("[face anime]not have animations");
    if (!App::tpaBuilder) return;
    for (AnimeData& anime : animations) {
        if (anime.patterns.empty()) DebugDefs::CharaLogWarning("[face anime]not have patterns");
        for (PatternData& pattern : anime.patterns) {
            if (!pattern.srcTex || pattern.dstTexName.empty()) continue;
            // Each pattern takes its own count, so Unbind must run before binding again:
            // SetDestination replaces dstObj without releasing it.
            pattern.SetDestination(Acquire(App::tpaBuilder->dst_obj_mgr, renderers, pattern.dstTexName));
        }
    }
    need_draw = true;
}

void TexPatternAnime::Unbind() {
    for (AnimeData& anime : animations) anime.Unbind();
    need_draw = true;
}

void TexPatternAnime::Step(float step) {
    for (AnimeData& anime : animations) {
        anime.Step(step);
        // Collected over several steps, until Draw clears it.
        need_draw = need_draw || anime.need_draw;
    }
}

void TexPatternAnime::Draw() {
    for (AnimeData& anime : animations) anime.Draw();
    need_draw = false;
}

void TexPatternAnime::DrawDefaultTexture() {
    for (const AnimeData& anime : animations) anime.DrawDefaultTexture();
    need_draw = true;
}

int TexPatternAnime::SearchGroupName(std::string_view name) const {
    // Names are compared by checksum only, and the first match wins.
    const auto found = std::ranges::find(animations, TpaBuilder::GetCRC(name), &AnimeData::crc);
    return found != animations.end() ? static_cast<int>(found - animations.begin()) : -1;
}

void TexPatternAnime::Enable(int index) {
    AnimeData* anime = GetAnimData(index);
    if (!anime) return;
    need_draw = need_draw || !anime->enable;
    anime->Enable();
}

void TexPatternAnime::Disable(int index) {
    // Check has to look before Disable clears the flag.
    need_draw = need_draw || Check(index);
    if (AnimeData* anime = GetAnimData(index)) anime->Disable();
}

void TexPatternAnime::DisableAll() {
    for (AnimeData& anime : animations) anime.Disable();
    need_draw = true;
}

void TexPatternAnime::Reset(int index) {
    // Only drawing gives the first frame its length; without it the animation would stand still.
    need_draw = need_draw || Check(index);
    if (AnimeData* anime = GetAnimData(index)) anime->Reset();
}

}  // namespace kx
