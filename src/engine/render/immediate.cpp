/*
 * Collects vertices between Begin and End and hands them to the canvas as separate lines or
 * triangles. All calls share one State: Color and TexCoord change the vertex being built and
 * Vertex stores a copy of it, so they must come before the Vertex they are meant for. The matrices
 * in force belong to the canvas and are read at End, so they apply to the whole batch. DrawQuad
 * bypasses the State and leaves a batch in progress alone.
 */
#include "engine/render/immediate.hpp"

#include "engine/render/canvas.hpp"

namespace engine::immediate {
namespace {

// Callbacks that throw between a push and its pop must not grow the stack for ever.
constexpr std::size_t kDeepestStack = 64;

struct State {
    Ref<Material> material;
    std::deque<gpu::Matrices> stack;
    Mode mode = Mode::Triangles;
    // Keeps its colour and uv from one Vertex call to the next, until Begin resets it.
    engine::Vertex next;
    std::vector<engine::Vertex> vertices;
};

/// The vertices as separate lines or triangles.
std::vector<engine::Vertex> Unrolled(Mode mode, const std::vector<engine::Vertex>& given) {
    std::vector<engine::Vertex> list;
    const auto take = [&](std::size_t first, std::initializer_list<std::size_t> corners) {
        for (std::size_t corner : corners) list.push_back(given[first + corner]);
    };
    // `count` is how many vertices have been seen; a primitive is added when its last one arrives,
    // so an unfinished tail adds nothing.
    for (std::size_t count = 1; count <= given.size(); ++count) {
        if (mode == Mode::Lines && count % 2 == 0) take(count - 2, {0, 1});
        if (mode == Mode::Triangles && count % 3 == 0) take(count - 3, {0, 1, 2});
        if (mode == Mode::Quads && count % 4 == 0) take(count - 4, {0, 1, 2, 0, 2, 3});
        if (mode == Mode::TriangleStrip && count >= 3) {
            // Every second triangle swaps its first two corners so that all wind the same way:
            // vertices 0 to 3 give 0 1 2 and then 2 1 3.
            count % 2 == 1 ? take(count - 3, {0, 1, 2}) : take(count - 3, {1, 0, 2});
        }
    }
    return list;
}

}  // namespace

void SetMaterial(Ref<Material> material) { Immortal<State>().material = std::move(material); }

void PushMatrix() {
    auto& stack = Immortal<State>().stack;
    // The oldest entry goes, so the pops of the innermost pushes still find their own matrices.
    if (stack.size() == kDeepestStack) stack.pop_front();
    stack.push_back(canvas::CurrentMatrices());
}

void PopMatrix() {
    auto& stack = Immortal<State>().stack;
    if (stack.empty()) return;
    canvas::CurrentMatrices() = stack.back();
    stack.pop_back();
}

void LoadOrtho() { canvas::CurrentMatrices() = canvas::UnitSquare(); }

void MultMatrix(const Mat4& matrix) { canvas::CurrentMatrices().objectToWorld *= matrix; }

void Begin(Mode mode) {
    State& state = Immortal<State>();
    state.mode = mode;
    state.next = {};
    state.vertices.clear();
}

void Color(engine::Color color) { Immortal<State>().next.color = Pixel::From(color); }

void TexCoord(Vec2 uv) { Immortal<State>().next.uv = uv; }

void Vertex(Vec3 position) {
    State& state = Immortal<State>();
    state.next.position = position;
    state.vertices.push_back(state.next);
}

void End() {
    State& state = Immortal<State>();
    // Without a material the batch is dropped, not kept for a later End.
    if (state.material) {
        canvas::Draw(Unrolled(state.mode, state.vertices), state.mode == Mode::Lines, canvas::CurrentMatrices(),
                     *state.material);
    }
    state.vertices.clear();
}

void DrawQuad(const Ref<Material>& material, Rect area, Rect uv, engine::Color color) {
    if (!material) return;
    const auto corner = [&](float x, float y) {
        return engine::Vertex{.position = {area.x + x * area.width, area.y + y * area.height, 0.0f},
                              .uv = {uv.x + x * uv.width, uv.y + y * uv.height},
                              .color = Pixel::From(color)};
    };
    // Two triangles that share the diagonal from (0, 0) to (1, 1) and wind the same way.
    const std::array vertices{corner(0, 0), corner(0, 1), corner(1, 1), corner(0, 0), corner(1, 1), corner(1, 0)};
    canvas::Draw(vertices, false, canvas::UnitSquare(), *material);
}

}  // namespace engine::immediate
