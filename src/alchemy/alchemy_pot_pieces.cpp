/*
 * Drives the objects of the pot's scene: the pot, its camera, the steam effects and the item
 * picture. Each piece reaches its parts through its window prefab tag and does nothing, or falls
 * back to a default, when a part is absent. Clips are played by number through a shared player,
 * which needs both a name table and an animation before it acts.
 */
#include "alchemy/alchemy_pot_pieces.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "engine/anim/animation.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "save/itemicon.hpp"
#include "ui/framework/prefab_tag.hpp"

namespace kx {

// A number outside the table gives an empty name, which Play, IsPlay and Stop all take as no clip.
std::string_view AlchemyPotAnimationPlayer::Clip(int number) const {
    return engine::HasIndex(animationName, number) ? animationName[number] : std::string_view{};
}

void AlchemyPotAnimationPlayer::Play(int number, bool loop) {
    const std::string_view clip = Clip(number);
    if (!anim || clip.empty()) return;
    // The wrap mode belongs to the whole animation component, so it is set on each Play; otherwise
    // a clip played once after a looping one would loop as well.
    anim->wrapMode = loop ? engine::WrapMode::Loop : engine::WrapMode::Once;
    anim->Play(clip);
}

bool AlchemyPotAnimationPlayer::IsPlay(int number) const {
    const std::string_view clip = Clip(number);
    return anim && !clip.empty() && anim->IsPlaying(clip);
}

void AlchemyPotAnimationPlayer::Stop(int number) {
    const std::string_view clip = Clip(number);
    if (anim && !clip.empty()) anim->Stop(clip);
}

void AlchemyPotPiece::Describe(engine::Class<AlchemyPotPiece>& c) { c.Base<AlchemyWindowBase>(); }

void AlchemyPotPiece::PreCreate() {
    AlchemyWindowBase::PreCreate();
    // Set after the base's PreCreate, so that this value is the one that stands.
    IgnoreRootTrs = false;
}

void AlchemyPotPiece::Dispose() {
    animPlayer = {};
    AlchemyWindowBase::Dispose();
}

// The names are stored even when the tag has no first child; the player's animation then stays as
// it was, and with none bound Play does nothing.
void AlchemyPotPiece::BindChildAnimation(std::span<const std::string_view> names) {
    animPlayer.set_AnimationName(names);
    if (!windowPrefabTag || windowPrefabTag->prefabChildList.empty() || !windowPrefabTag->prefabChildList[0]) return;
    animPlayer.Anim() = windowPrefabTag->prefabChildList[0]->object().Get<engine::Animation>();
}

void AlchemyPot::Describe(engine::Class<AlchemyPot>& c) { c.Base<AlchemyPotPiece>(); }

void AlchemyPot::GetIconPos(Vec3& position) const {
    // The piece's own position is the answer unless the tag's first position entry exists to
    // replace it.
    position = object().position();
    if (!windowPrefabTag || windowPrefabTag->positionList.empty() || !windowPrefabTag->positionList[0]) return;
    position = windowPrefabTag->positionList[0]->position();
}

void AlchemyPot3dCamera::Describe(engine::Class<AlchemyPot3dCamera>& c) { c.Base<AlchemyPotPiece>(); }

float AlchemyPot3dCamera::LookUpFor(float aspect) {
    // Tallness is 0 at kLayoutAspect and 1 at kTallAspect, so the tilt runs from none to
    // kTallLookUp. Halfway between the two aspects it is half of kTallLookUp. A screen on the far
    // side of kLayoutAspect is held at 0, and one beyond kTallAspect tilts further until
    // kMostTallness. The two aspects must differ, or this divides by zero.
    const float tallness = (kLayoutAspect - aspect) / (kLayoutAspect - kTallAspect);
    return kTallLookUp * std::clamp(tallness, 0.0f, kMostTallness);
}

void AlchemyPot3dCamera::Init() {
    animPlayer.set_AnimationName(ANIM_NAME);
    if (!windowPrefabTag) return;
    engine::Object& own = windowPrefabTag->object();
    if (const auto camera = own.Get<engine::Camera>()) {
        // The viewport is set before aspect() is read below, so the tilt follows the shape that
        // the camera really draws in.
        AppCameraManager::SetViewportForBlackBelt(*camera);
        // The clips move the camera only; the tilt that the screen's shape asks for stays through them.
        own.set_localEuler(Vec3(-LookUpFor(camera->aspect()), 0.0f, 0.0f));
    }
    // The camera's animation sits on the tagged object itself, not on its first child as with
    // BindChildAnimation.
    animPlayer.Anim() = own.Get<engine::Animation>();
}

void AlchemyPot3dCamera::SetCameraDepth(float depth) {
    if (!windowPrefabTag) return;
    if (const auto camera = windowPrefabTag->object().Get<engine::Camera>()) camera->depth = depth;
}

float AlchemyPot3dCamera::GetCameraDepth() const {
    if (!windowPrefabTag) return 0.0f;
    const auto camera = windowPrefabTag->object().Get<engine::Camera>();
    // 0 can mean a missing camera as well as a real depth of 0.
    return camera ? camera->depth : 0.0f;
}

void AlchemyPotEffectOpenSteam::Describe(engine::Class<AlchemyPotEffectOpenSteam>& c) { c.Base<AlchemyPotPiece>(); }

void AlchemyPotEffectOpenSteam::Init() {
    BindChildAnimation(ANIM_NAME);
    SetActivity(false);
}

void AlchemyPotEffectRapSteam::Describe(engine::Class<AlchemyPotEffectRapSteam>& c) { c.Base<AlchemyPotPiece>(); }

void AlchemyPotEffectRapSteam::Init() {
    BindChildAnimation(ANIM_NAME);
    SetActivity(false);
}

void AlchemyPotBackGround::Describe(engine::Class<AlchemyPotBackGround>& c) { c.Base<AlchemyPotPiece>(); }

void AlchemyPotItem::Describe(engine::Class<AlchemyPotItem>& c) { c.Base<AlchemyPotPiece>(); }

void AlchemyPotItem::PostCreate() {
    AlchemyPotPiece::PostCreate();
    SetActivity(false);
}

void AlchemyPotItem::UpdatePosition(float x, float y, float z) { object().set_position(Vec3(x, y, z)); }

void AlchemyPotItem::ChangeSprite(int item_no) {
    if (!windowPrefabTag) return;
    engine::Object& own = windowPrefabTag->object();
    const auto sprite = own.Get<engine::UISprite>();
    if (!sprite) return;
    sprite->spriteName = itemicon::GetIconSpriteName(item_no);
    // The picture is looked up under the name just set. Scaling each side by its own size keeps
    // the proportions: a 64 by 32 picture becomes twice as wide as high. If the atlas has no such
    // picture, the former scale stays.
    if (const engine::UIAtlas::Sprite* picture = sprite->sprite())
        own.set_localScale(Vec3(picture->outer.width * kIconScale, picture->outer.height * kIconScale, 1.0f));
}

}  // namespace kx
