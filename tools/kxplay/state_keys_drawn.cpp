#include <bitset>

#include "app/app.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/renderer.hpp"
#include "kxplay/state_keys.hpp"
#include "kxplay/state_values.hpp"
#include "ui/framework/captured_bg_ux.hpp"

namespace kxplay {
namespace {

using engine::Link;
using engine::Ref;

using Drawn = std::bitset<kx::CScene::CharaNum>;

struct Still {
    Drawn drawn;
    bool taking = false;  // the capture camera drew into the still in the frame before
};

Still& still() {
    static Still state;
    return state;
}

bool Sees(const engine::Camera& camera, const engine::Renderer& renderer) {
    return renderer.running() && !renderer.hiddenByDetail &&
           (camera.cullingMask & engine::ShiftLeft(engine::LayerMask{1}, renderer.object().layer)) &&
           camera.Sees(renderer.bounds());
}

bool DrawnBy(const engine::Camera& camera, int id) {
    const Ref<kx::CCharacter2> chara = kx::mloop::GetMainScene().GetCharacter(id);
    if (!chara || !chara->stageCharacter || !chara->stageCharacter->modelObject) return false;
    for (const Link<engine::Renderer>& renderer :
         chara->stageCharacter->modelObject->GetAllInTree<engine::Renderer>()) {
        if (renderer && Sees(camera, *renderer)) return true;
    }
    return false;
}

// The camera drawing the scene into the still behind a screen in this frame, if one does.
Link<engine::Camera> TakingStill() {
    const Link<kx::CapturedBgUx>& capture = kx::App::captureUx;
    if (!capture || !capture->IsEnabled() || !capture->CapturedBg()) return nullptr;
    for (const Link<engine::Camera>& camera : engine::Camera::All()) {
        if (camera->targetTexture == capture->CapturedBg()) return camera;
    }
    return nullptr;
}

// Whether scene character N's body is in the picture: while a still of the scene stands behind a screen, as the
// still was taken; else as the main camera sees it now. 0 without a body.
std::string DrawnKey(std::string_view argument) {
    const int id = Number(argument);
    if (id < 0 || id >= kx::CScene::CharaNum) return Text(0);
    const Link<kx::CapturedBgUx>& capture = kx::App::captureUx;
    if (capture && capture->IsEnabled()) return Text(still().drawn[static_cast<std::size_t>(id)]);
    const Link<engine::Camera> main = engine::Camera::Main();
    return Text(main && DrawnBy(*main, id));
}

constexpr StateKey kKeys[] = {
    {"drawn:", DrawnKey},
};

}  // namespace

void NoteStill() {
    const Link<engine::Camera> camera = TakingStill();
    if (camera && !still().taking) {
        for (int id = 0; id < kx::CScene::CharaNum; ++id)
            still().drawn[static_cast<std::size_t>(id)] = DrawnBy(*camera, id);
    }
    still().taking = static_cast<bool>(camera);
}

std::span<const StateKey> DrawnKeys() { return kKeys; }

}  // namespace kxplay
