#pragma once

#include <array>

#include "port/types.hpp"

namespace kx {

class CCharacter;
class mgCCamera;
class mgCMemory;

/// Asks for torches for some scene characters.
struct TORCH_CTRL_INFO {
    int num = 0;  // of `scene_id`
    int level = 0;
    std::array<int, 8> scene_id{};
    int plight_id = -1;
    Link<mgCMemory> stack;  // for the fires' data
    int option = 0;

    void CopyFrom(const TORCH_CTRL_INFO& source) { *this = source; }
};

/// The flame of one torch, shown by the character of the torch effect. Without that effect it does nothing.
class CFireTorch {
public:
    CFireTorch() { Initialize(); }

    void Initialize();
    /// Hides the flame and lets go of it.
    void ReInit();
    void Step();
    void Draw(const mgCCamera* camera, const mgCMemory* work);

    void Enable() { SetEnable(true); }
    void Disable() { SetEnable(false); }
    void SetOption(int option) { draw_option = option; }
    Vec3 GetPosition() const { return old_fire_pos; }

    bool init_flag = false;
    bool enable_flag = true;
    Vec3 old_fire_pos;
    int draw_option = 0;
    Ref<CCharacter> m_fire_chr;

private:
    void SetEnable(bool enable);
};

}  // namespace kx
