/*
 * Holds the current target and matrices for immediate drawing, and decides for each draw or clear
 * whether it happens now, later or not at all. `Draw` and `Clear` ask `Prepare`, which replays
 * kept steps, binds the target and says whether to go on. If it refuses and the target is a render
 * texture, the step may be stored as a closure under that texture, to run at the next `Prepare` of
 * a rasterised frame. Steps for the screen are dropped.
 */
#include "engine/render/canvas.hpp"

#include "engine/host/screen.hpp"

namespace engine::canvas {
namespace {

// A texture that is drawn into for ever and never covered must not fill the memory.
constexpr std::size_t kMostKeptSteps = 256;

struct KeptStep {
    Rect viewport;
    std::function<void()> draw;
};

struct KeptDrawing {
    // Weak, so that kept steps do not hold a texture alive; `DrawKept` skips those that are gone.
    std::weak_ptr<RenderTexture> texture;
    std::deque<KeptStep> steps;
};

struct State {
    std::optional<gpu::Target> target;
    gpu::Matrices matrices;
    gpu::Geometry stream;
    std::vector<KeptDrawing> kept;
    std::optional<Rect> hidden;  // of the screen, in pixels
};

// All immediate drawing shares one geometry, whose vertices are replaced on each call. It has no
// indices, so the range counts vertices.
void DrawNow(std::span<const Vertex> vertices, bool lines, const gpu::Matrices& matrices, const Material& material) {
    gpu::Geometry& stream = Immortal<State>().stream;
    gpu::UploadVertices(stream, vertices);
    gpu::Draw({&stream, 0, static_cast<int>(vertices.size()), lines}, matrices, material);
}

// The contents of a render texture may have changed by the time a kept step runs, so drawing that
// samples one is not kept.
bool ReadsRenderTexture(const Material& material) {
    return std::any_of(material.textures().begin(), material.textures().end(),
                       [](const auto& entry) { return dynamic_cast<RenderTexture*>(entry.second.get()); });
}

void Keep(const gpu::Target& target, std::function<void()> draw) {
    auto& kept = Immortal<State>().kept;
    auto drawing = std::find_if(kept.begin(), kept.end(), [&](const KeptDrawing& other) {
        return other.texture.lock() == target.texture.shared();
    });
    if (drawing == kept.end()) drawing = kept.insert(drawing, {target.texture.shared(), {}});
    // At the limit the oldest step gives way: the 257th pushes out the first.
    if (drawing->steps.size() == kMostKeptSteps) drawing->steps.pop_front();
    drawing->steps.push_back({target.viewport, std::move(draw)});
}

void DrawKept() {
    // The list is emptied before the replay, so each step runs once. The steps call `gpu` directly
    // and do not come back through `Prepare`.
    for (const KeptDrawing& drawing : std::exchange(Immortal<State>().kept, {})) {
        const Ref<RenderTexture> texture = drawing.texture.lock();
        if (!texture) continue;
        for (const KeptStep& step : drawing.steps) {
            gpu::Bind({texture, step.viewport});
            step.draw();
        }
    }
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() && inner.yMax() <= outer.yMax();
}

bool IsHidden(const gpu::Target& target) {
    const std::optional<Rect>& hidden = Immortal<State>().hidden;
    // Only a viewport wholly inside the area is hidden, shared edges included. If the area spans x
    // from 0 to 800, a viewport from 700 to 900 is drawn in full.
    return hidden && !target.texture && Inside(target.viewport, *hidden);
}

}  // namespace

gpu::Target CurrentTarget() {
    const auto& target = Immortal<State>().target;
    return target ? *target : gpu::Target::Whole(nullptr);
}

void SetTarget(gpu::Target target) {
    if (target.texture) target.texture->Create();
    Immortal<State>().target = std::move(target);
}

void Reset() {
    Immortal<State>().target.reset();
    CurrentMatrices() = {};
}

gpu::Matrices& CurrentMatrices() { return Immortal<State>().matrices; }

gpu::Matrices UnitSquare() { return {glm::orthoLH_NO(0.0f, 1.0f, 0.0f, 1.0f, -1.0f, 100.0f)}; }

bool Prepare() {
    if (!screen::IsRasterising()) return false;
    // The replay binds targets of its own, so it must come before the current one is bound. It
    // also comes before the hidden test, so that kept steps run even when this call is refused.
    DrawKept();
    const gpu::Target target = CurrentTarget();
    if (IsHidden(target)) return false;
    gpu::Bind(target);
    return true;
}

void HideScreen(std::optional<Rect> area) { Immortal<State>().hidden = area; }

void Draw(std::span<const Vertex> vertices, bool lines, const gpu::Matrices& matrices, const Material& material) {
    if (Prepare()) {
        DrawNow(vertices, lines, matrices, material);
    } else if (const gpu::Target target = CurrentTarget(); target.texture && !ReadsRenderTexture(material)) {
        // The closure owns copies of the vertices, matrices and material, because the span and
        // references need not outlive this call.
        Keep(target,
             [=, copy = std::vector(vertices.begin(), vertices.end())] { DrawNow(copy, lines, matrices, material); });
    }
}

void Clear(bool depth, std::optional<Color> color) {
    if (Prepare()) {
        gpu::Clear(depth, color);
    } else if (const gpu::Target target = CurrentTarget(); target.texture && color) {
        // A colour clear of the whole texture paints over all earlier steps, so they are dropped.
        // A clear of only a part is added after them.
        if (target.viewport == gpu::Target::Whole(target.texture).viewport) Forget(*target.texture);
        Keep(target, [=] { gpu::Clear(depth, color); });
    }
}

void Forget(const RenderTexture& texture) {
    std::erase_if(Immortal<State>().kept, [&](const KeptDrawing& drawing) {
        // Entries whose texture no longer exists are removed on the same occasion.
        return drawing.texture.expired() || drawing.texture.lock().get() == &texture;
    });
}

}  // namespace engine::canvas
