#pragma once

#include "port/vu0_vector.hpp"

namespace engine {
class Material;
class Mesh;
class Object;
class Texture;
}  // namespace engine

namespace kx {

class CScene;

/// The picture of a found item, which hops up from where it was found and fades.
class CFindItemControl {
public:
    /// The icon goes through the three jumps and FADEOUT; any other state falls back to STANDBY.
    enum class STAT { STANDBY, ENTRY, JUMP_1, JUMP_2, JUMP_3, REFLECTION, SHOW, AROUND, CATCH, WAIT, BLINK, FADEOUT };

    /// Also removes an icon that still shows.
    void Initialize();
    /// Without a scene the icon stands still.
    void SetScene(Link<CScene> inScene) { scene = std::move(inScene); }

    /// Starts the icon, in place of one that still shows. Always true.
    bool Entry(int item, Vec3 position);
    /// Gives it the rectangle from (u, v) to (w, h) of a texture.
    void Draw(const Ref<engine::Texture>& texture, float u, float v, float w, float h);
    void Step();

    bool IsActive() const { return m_GameObj; }
    void Destroy();

private:
    void ApplyIconObject() const;

    Link<CScene> scene;
    int item_no = -1;
    Vec3 pos;
    sceVu0IVECTOR col;  // 128 is full
    STAT ctrl_mode = STAT::STANDBY;
    int counter = 0;  // steps in this state
    Vec3 spos, npos;  // the ends of the current hop
    Link<engine::Object> m_GameObj;
    Ref<engine::Mesh> m_Mesh;
    Ref<engine::Material> m_Material;
};

}  // namespace kx
