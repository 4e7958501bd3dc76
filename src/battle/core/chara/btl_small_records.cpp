/*
 * Resets and releases temporary team attack objects.
 */
#include "battle/core/chara/btl_small_records.hpp"

#include "app/scene/scene.hpp"
#include "port/mglib.hpp"

namespace kx {

void BTL_TMP_OBJ::Init(CScene& /*scene*/) {
    scene_id = -1;
    tex_no = -1;
    scene_type = kFree;
    filename.clear();
}

void BTL_TMP_OBJ::Delete(CScene& scene) {
    // Negative ids mean nothing is held, so a freshly initialised record releases nothing.
    if (tex_no >= 0) mglib::mgGetTextureManager().DeleteBlock(tex_no);
    if (scene_id >= 0) scene.DeleteChara(scene_id);
}

}  // namespace kx
