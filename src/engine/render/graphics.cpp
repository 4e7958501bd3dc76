/*
 * Offers drawing calls on top of the canvas, the camera pass and immediate mode, and keeps no
 * state itself. The active target and viewport live in the canvas, so SetActiveTarget,
 * SetViewport, Clear and Blit all act on the same ones. DrawMesh instead hands its mesh to the
 * camera pass.
 */
#include "engine/render/graphics.hpp"

#include "engine/host/screen.hpp"
#include "engine/render/camera_pass.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/immediate.hpp"

namespace engine::graphics {

Ref<RenderTexture> ActiveTarget() { return canvas::CurrentTarget().texture; }

void SetActiveTarget(Ref<RenderTexture> target) { canvas::SetTarget(gpu::Target::Whole(std::move(target))); }

void SetViewport(Rect pixels) { canvas::SetTarget({ActiveTarget(), pixels}); }

void Clear(bool depth, std::optional<Color> color) { canvas::Clear(depth, color); }

void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& target, const Ref<Material>& material) {
    SetActiveTarget(target);
    // GL leaves sampling a texture while drawing into it undefined, so nothing is drawn; the
    // target has still become active.
    if (target && source.get() == target.get()) return;
    const Ref<Material> through = material ? material : MakeRef<Material>(Shader::Find("Hidden/Copy"));
    // This changes the caller's own material, which keeps `source` as its main texture afterwards.
    through->set_mainTexture(source);
    // Blending reads what the target held, so the old contents may be given up only when the
    // shader does not blend.
    if (target && through->shader && through->shader->state.blend == Blend::None) canvas::Forget(*target);
    immediate::DrawQuad(through);
}

void DrawMesh(Ref<Mesh> mesh, const Mat4& objectToWorld, Ref<Material> material, int layer) {
    if (mesh && material) camera_pass::Submit({std::move(mesh), objectToWorld, std::move(material), layer});
}

Image ReadPixels(const Ref<RenderTexture>& target) {
    const int width = target ? target->width() : screen::Width();
    const int height = target ? target->height() : screen::Height();
    if (!canvas::Prepare()) return Image(width, height);
    gpu::Bind(gpu::Target::Whole(target));
    Image image = gpu::ReadPixels(width, height);
    if (!target) {
        for (Pixel& pixel : image.pixels()) pixel.a = 255;
    }
    return image;
}

}  // namespace engine::graphics
