#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "port/mg_def.hpp"
#include "port/mg_picture.hpp"
#include "port/vu0_vector.hpp"

namespace kx {

namespace mg_dprim {

/// `uidata[0]` holds r, g, b and a as bytes from the lowest up; `fdata[0]` is the primitive's `Q`.
inline constexpr int CMD_COLOR = 1;
/// `uidata[0]` holds u and v as unsigned halves, in sixteenths of a texel.
inline constexpr int CMD_ITEXCOORD = 3;
/// `uidata[0]` holds x and y as signed halves and `uidata[1]` holds z, all in sixteenths.
inline constexpr int CMD_IVERTEX = 5;
/// `fdata` is u, v, q.
inline constexpr int CMD_FTEXCOORD = 128;
/// `fdata` is x, y, z.
inline constexpr int CMD_FVERTEX = 129;

/// One recorded command.
struct sPrimList {
    int cmd = 0;
    std::array<uint32_t, 2> uidata{};
    Vec3 fdata;
};

/// From the engine's unit square to an integer vertex of `MG_COORD_PRIM`.
void CoordStageToPrim(sceVu0IVECTOR& dst, Vec4 src);

}  // namespace mg_dprim

/// Records one primitive, to be drawn after the scene once it is handed to `gl::AddPrim`. It needs a material, which
/// alone decides blending, depth and filtering.
class mgCDrawPrim {
public:
    /// What was set since the last `Init`.
    struct sSetFlg {
        bool alpha_blend = false, alpha_test = false, begin = false, material = false, matrix = false, d2 = false,
             viewport = false;
    };

    uint8_t prim_PRIM = 0;
    float Q = 0.0f;
    int draw_coord = 0;
    int scr_ofx = 0, scr_ofy = 0, scr_w = 0, scr_h = 0;
    Ref<engine::Material> material;
    Mat4 matrix{0.0f};
    sSetFlg setflg;
    std::vector<mg_dprim::sPrimList> pdata;
    Rect viewPortRect;

    /// Forgets the commands and the flags.
    void Init();
    /// One of the `mg_def` kinds. Only lines, triangles, strips and sprites (quads of four vertices) are drawn.
    void Begin(int prim);
    void End() {}
    /// One of the `MG_COORD_` modes makes the primitive flat on the screen; without one it lies in the world.
    void Coord(int coord);
    void Material(Ref<engine::Material> m) { material = std::move(m), setflg.material = true; }
    void Picture(const mgCPicture& pic) { Material(pic.material()); }
    void Matrix(const Mat4& m) { matrix = m, setflg.matrix = true; }
    /// In pixels.
    void ViewPort(Rect rect) { viewPortRect = rect, setflg.viewport = true; }

    /// 128 is full intensity.
    void Color(int r, int g, int b, int a);
    /// 1 is full intensity.
    void Color(engine::Color color);
    /// In texels, from the top left.
    void TextureCrd(int u, int v);
    /// From 0 to `q`, from the top left.
    void TextureCrd(float u, float v, float q);
    void TextureCrd(Vec2 uv) { TextureCrd(uv.x, uv.y, 1.0f); }
    /// Integer vertices count sixteenths.
    void Vertex4(int x, int y, int z);
    void Vertex4(const sceVu0IVECTOR& v) { Vertex4(v.x, v.y, v.z); }
    void Vertex4(float x, float y, float z);
    void Vertex4(Vec3 v) { Vertex4(v.x, v.y, v.z); }
    void Vertex(float x, float y) { Vertex4(x, y, 0.0f); }
    /// What is added to the x and y of every vertex.
    void getCoordCenterPos(int& tx, int& ty) const;

    // Render states that the material decides.
    void AlphaBlendEnable(int /*flag*/) { setflg.alpha_blend = true; }
    void AlphaBlend(int /*alpha*/) { setflg.alpha_blend = true; }
    void AlphaTestEnable(int /*flag*/) { setflg.alpha_test = true; }
    void AlphaTest(int /*alpha*/, int /*aref*/) { setflg.alpha_test = true; }
    void Texture(const auto& /*texture*/) {}
    void DefaultParam() {}
    void DepthTestEnable(int /*flag*/) {}
    void DepthTest(int /*test*/) {}
    void ZMask(int /*mask*/) {}
    void TextureMapEnable(int /*flag*/) {}
    void Shading(int /*shading*/) {}
    void Bilinear(int /*flag*/) {}
};

}  // namespace kx
