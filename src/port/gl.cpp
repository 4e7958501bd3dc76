/*
 * Keeps a shared list of recorded primitives and replays them through the engine's immediate mode.
 * `AddPrim` fills the list, `Draw` walks it in the order of adding, and `Clear` empties it. One
 * shared flag switches `Draw` and `Clear` off together. Texture coordinates and 2D vertices have
 * their y flipped on the way.
 */
#include "port/gl.hpp"

#include "engine/render/graphics.hpp"
#include "engine/render/immediate.hpp"

namespace kx::gl {
namespace {

namespace immediate = engine::immediate;

/// The span of the screen in `MG_COORD_PRIM`.
constexpr float kPrimSpan = 256.0f;

struct State {
    std::vector<Ref<mgCDrawPrim>> glPrimList;
    bool glEnable = true;
};

State& state() { return engine::Immortal<State>(); }

/// The two 16-bit halves of a word, as numbers with four fraction bits.
template <class Half>
Vec2 Sixteenths(uint32_t word) {
    // The type of the half decides the sign: 0xFFF0 gives -1 as `int16_t` for vertices, but 4095
    // as `uint16_t` for texture coordinates.
    return Vec2(static_cast<Half>(word), static_cast<Half>(word >> 16)) / 16.0f;
}

void EmitTexCoord(Vec2 uv) {
    uvConsoleToStage(uv);
    immediate::TexCoord(uv);
}

void EmitVertex(const mgCDrawPrim& prim, Vec3 position) {
    if (prim.setflg.d2) vtxConsoleToStage(position, prim.draw_coord);
    immediate::Vertex(position);
}

void Replay(const mgCDrawPrim& prim) {
    const Ref<engine::Texture> texture = prim.material->mainTexture();
    // Integer texture coordinates count texels: a stored 256 is 16 texels, so u = 0.25 on a
    // texture 64 wide. Without a texture the divisor of 1 changes nothing.
    const Vec2 textureSize = texture ? Vec2(texture->width(), texture->height()) : Vec2(1.0f);
    for (const auto& [cmd, words, floats] : prim.pdata) {
        switch (cmd) {
            case mg_dprim::CMD_COLOR: immediate::Color(Color::FromVector(glm::unpackUnorm4x8(words[0]))); break;
            case mg_dprim::CMD_ITEXCOORD: EmitTexCoord(Sixteenths<uint16_t>(words[0]) / textureSize); break;
            case mg_dprim::CMD_FTEXCOORD: EmitTexCoord(Vec2(floats) / floats.z); break;
            case mg_dprim::CMD_IVERTEX:
                EmitVertex(prim, Vec3(Sixteenths<int16_t>(words[0]), Sixteenths<int16_t>(words[1]).x));
                break;
            case mg_dprim::CMD_FVERTEX: EmitVertex(prim, floats); break;
        }
    }
}

void DrawPrim(mgCDrawPrim& prim) {
    if (prim.setflg.material) immediate::SetMaterial(prim.material);
    immediate::PushMatrix();
    // The orthographic view matches the unit square that `EmitVertex` produces for 2D, so a 2D
    // primitive's own matrix is ignored.
    if (prim.setflg.d2) {
        immediate::LoadOrtho();
    } else if (prim.setflg.matrix) {
        immediate::MultMatrix(prim.matrix);
    }
    if (prim.setflg.viewport) engine::graphics::SetViewport(prim.viewPortRect);
    // A primitive that was not begun, or whose kind has no mode, is neither replayed nor reset.
    if (const int mode = getGlPrimTypeFromDprim(prim.prim_PRIM); prim.setflg.begin && mode >= 0) {
        immediate::Begin(static_cast<immediate::Mode>(mode));
        Replay(prim);
        immediate::End();
        prim.Init();
    }
    immediate::PopMatrix();
}

}  // namespace

int AddPrim(Ref<mgCDrawPrim> prim) {
    state().glPrimList.push_back(std::move(prim));
    return 1;
}

int Clear() {
    if (!state().glEnable) return 0;
    state().glPrimList.clear();
    return 1;
}

int Draw() {
    if (!state().glEnable) return 1;
    // Entries stay listed after drawing, until `Clear`. `Replay` dereferences the material, so
    // primitives without one are skipped.
    for (const Ref<mgCDrawPrim>& prim : state().glPrimList) {
        if (prim && prim->material) DrawPrim(*prim);
    }
    return 1;
}

bool Enable(bool enb) { return std::exchange(state().glEnable, enb); }

int getGlPrimTypeFromDprim(int kind) {
    switch (kind) {
        case mg_def::MG_LINE: return static_cast<int>(immediate::Mode::Lines);
        case mg_def::MG_TRIANGLE: return static_cast<int>(immediate::Mode::Triangles);
        case mg_def::MG_TRIANGLE_STRIP: return static_cast<int>(immediate::Mode::TriangleStrip);
        case mg_def::MG_SPRITE: return static_cast<int>(immediate::Mode::Quads);
        default: return -1;
    }
}

void vtxConsoleToStage(Vec3& v, int coord) {
    const Vec2 screen(CONSOLE_WIDTH, CONSOLE_HEIGHT);
    // In `MG_COORD_SCREEN`, (320, 120) becomes (0.5, 0.25), then (0.5, 0.75) after the flip.
    // `MG_COORD_SCREEN_C` has its origin at the centre, so x = -320 gives 0. An unknown mode
    // leaves `v` untouched, y included.
    Vec2 fromTopLeft(v);
    switch (coord) {
        case mg_def::MG_COORD_SCREEN: fromTopLeft /= screen; break;
        case mg_def::MG_COORD_PRIM: fromTopLeft /= kPrimSpan; break;
        case mg_def::MG_COORD_SCREEN_C: fromTopLeft = fromTopLeft / screen + 0.5f; break;
        case mg_def::MG_COORD_SCREEN_U: break;
        default: return;
    }
    v = {fromTopLeft.x, 1.0f - fromTopLeft.y, v.z};
}

}  // namespace kx::gl
