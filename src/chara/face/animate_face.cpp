/*
 * Animates a face by putting eye and mouth frames from a sheet onto its texture in each rendered
 * frame. Both components find the face material at start and give it a texture of their own; if
 * something is missing, a reference stays null and the update returns at once. AnimateFace writes
 * pixels into a clone, while AnimateFace2 redraws a render texture from the untouched face.
 */
#include "chara/face/animate_face.hpp"

#include "chara/face/texture_anime.hpp"
#include "engine/asset/bundle.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/immediate.hpp"

namespace kx {
namespace {

constexpr std::string_view kFaceMaterial = "Polygon (Instance)";

/// A feature's frames lie one below the other in the sheet. Its place on the face counts from the bottom left.
struct Feature {
    int sheetX, width, height, faceX, faceY;
};
constexpr Feature kEyes{0, 86, 35, 21, 54};
constexpr Feature kMouth{86, 42, 24, 43, 17};
constexpr int kSheetHeight = 256;

/// The frames run 0, 1, 2, 3, 2, 1.
constexpr int kCycle = 6;
// Position 4 gives 6 - 4 = 2. Positions must lie in 0 to 5, which both callers ensure.
int FrameAt(int position) { return position <= kCycle / 2 ? position : kCycle - position; }

int Advance(float& speed, float& counter) {
    // A negative speed would drive the counter and its remainder below 0, so the field itself is
    // raised to 0. At 0.25 a position lasts 4 rendered frames and the cycle 24.
    speed = std::max(speed, 0.0f);
    counter += speed;
    return FrameAt(engine::ToInt(counter) % kCycle);
}

Ref<engine::Material> LastNamed(const engine::Object& root, std::string_view name) {
    const auto materials = MaterialInstancesNamed(root, name);
    return materials.empty() ? nullptr : materials.back();
}

bool Holds(const engine::Image& image, int x, int y, const Feature& feature) {
    return y >= 0 && x + feature.width <= image.width() && y + feature.height <= image.height();
}

void CopyPixels(const engine::Image& sheet, engine::Image& face, const Feature& feature, int frame) {
    // Frame 0 is the topmost, but rows count from the bottom: the eyes' frame 1 starts at 256 - 35
    // * 2 = 186.
    const int sheetY = kSheetHeight - feature.height * (frame + 1);
    if (!Holds(sheet, feature.sheetX, sheetY, feature) || !Holds(face, feature.faceX, feature.faceY, feature)) return;
    for (int y = 0; y < feature.height; ++y) {
        for (int x = 0; x < feature.width; ++x)
            face.At(feature.faceX + x, feature.faceY + y) = sheet.At(feature.sheetX + x, sheetY + y);
    }
}

Vec2 InverseSize(const engine::Texture& texture) { return 1.0f / Vec2(texture.width(), texture.height()); }

Rect Scaled(Vec2 corner, const Feature& feature, Vec2 scale) {
    const Vec2 low = corner * scale, size = Vec2(feature.width, feature.height) * scale;
    return {low.x, low.y, size.x, size.y};
}

}  // namespace

void AnimateFace::Describe(engine::Class<AnimateFace>& c) {
    c.Field("eye_speed", &AnimateFace::eye_speed);
    c.Field("mouth_speed", &AnimateFace::mouth_speed);
}

void AnimateFace::OnStart() {
    const Ref<engine::Material> face = LastNamed(object(), kFaceMaterial);
    if (!face || !face->mainTexture()) return;
    src_tex = engine::LoadResource<engine::Texture>("face_animation");
    // The clone takes the edits, so the texture that the material came with keeps its pixels.
    dst_tex = face->mainTexture()->Clone();
    face->set_mainTexture(dst_tex);
}

void AnimateFace::OnUpdate() {
    if (!src_tex) return;
    eye_frame = Advance(eye_speed, eyeframef);
    mouth_frame = Advance(mouth_speed, mouthframef);
    engine::Image& pixels = dst_tex->Edit();
    CopyPixels(src_tex->image(), pixels, kEyes, eye_frame);
    CopyPixels(src_tex->image(), pixels, kMouth, mouth_frame);
}

void AnimateFace2::Describe(engine::Class<AnimateFace2>& c) { c.Field("blink_time", &AnimateFace2::blink_time); }

void AnimateFace2::OnStart() {
    const Ref<engine::Material> face = LastNamed(object(), kFaceMaterial);
    src_mat = LastNamed(object(), "FaceAnimateMaterial (Instance)");
    if (!face || !face->mainTexture() || !src_mat || !src_mat->mainTexture()) return;
    // Kept because the material loses it below, and each update starts from it.
    face_tex = face->mainTexture();
    dst_tex = MakeRef<engine::RenderTexture>(face_tex->width(), face_tex->height());
    dst_tex->Create();
    face->set_mainTexture(dst_tex);
    src_tex_size_inv = InverseSize(*src_mat->mainTexture());
    dst_tex_size_inv = InverseSize(*dst_tex);
}

void AnimateFace2::StepBlink() {
    constexpr float kSpeed = 0.25f, kLongestPause = 70.0f, kShortestPause = 5.0f;
    blink_time += kSpeed;
    // At 0.25 a frame, the pause lasts between 20 and 280 rendered frames.
    if (blink_time >= kCycle) blink_time = engine::Random::Shared().Range(-kLongestPause, -kShortestPause);
    eye_frame = blink_time > 0.0f ? FrameAt(engine::ToInt(blink_time)) : 0;
}

void AnimateFace2::OnUpdate() {
    if (!dst_tex) return;
    StepBlink();
    // Wipes the last frame's quads. No target is set before drawing, so the quads rely on this
    // call leaving dst_tex active.
    engine::graphics::Blit(face_tex, dst_tex);
    for (const auto& [feature, frame] : {std::pair(kEyes, eye_frame), std::pair(kMouth, mouth_frame)}) {
        Rect uv = Scaled(Vec2(feature.sheetX, feature.height * frame), feature, src_tex_size_inv);
        // Turns a place counted from the top into one from the bottom: in a sheet 256 high, the
        // eyes' frame 1 ends at 70 / 256, so uv.y is about 0.727.
        uv.y = 1.0f - uv.yMax();
        engine::immediate::DrawQuad(src_mat, Scaled(Vec2(feature.faceX, feature.faceY), feature, dst_tex_size_inv), uv);
    }
    engine::graphics::SetActiveTarget(nullptr);
}

}  // namespace kx
