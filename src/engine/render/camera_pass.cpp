/*
 * Renders a frame by taking the running cameras in drawing order, culling for each one, and
 * sending its sorted draws to `gpu::Draw`. Culling yields links rather than pointers, because
 * callbacks run between it and the drawing and may destroy renderers; the list of raw pointers is
 * built and used up with no callback of the pass in between. Loose meshes and the draw call count
 * live in one shared state: `Submit` fills the meshes, each camera reads them, and `Run` empties
 * them at its end.
 */
#include "engine/render/camera_pass.hpp"

#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/lod_group.hpp"
#include "engine/render/running_list.hpp"

namespace engine::camera_pass {
namespace {

struct State {
    std::vector<LooseMesh> looseMeshes;
    int drawCalls = 0;
};

/// Its pointers hold only while no callback runs.
struct Draw {
    // Compared from left to right. As false sorts before true, the opaque draws of a queue precede
    // its blended ones.
    std::tuple<int, bool, float> order;  // queue, blended, depth
    gpu::Range range;
    const Mat4* objectToWorld;
    const Material* material;
    const PropertyBlock* overrides;
};

class DrawList {
public:
    explicit DrawList(const Camera& camera)
        : m_camera(camera), m_matrices{camera.projectionMatrix(), camera.worldToCameraMatrix()} {}

    void Add(Renderer& renderer) {
        const Ref<Mesh> mesh = renderer.mesh();
        if (!mesh) return;
        const gpu::Geometry& geometry = renderer.Upload(m_camera);
        const auto& subMeshes = mesh->subMeshes();
        const Vec3 center = renderer.bounds().center;
        const Renderer::Materials& materials = renderer.drawnMaterials();
        for (std::size_t i = 0; i < materials.size() && !subMeshes.empty(); ++i) {
            if (!materials[i]) continue;
            // Materials beyond the last sub-mesh draw that one again: with 2 sub-meshes and 3
            // materials, materials 1 and 2 both draw sub-mesh 1. Sub-meshes beyond the last
            // material are not drawn.
            const auto [first, count] = subMeshes[std::min(i, subMeshes.size() - 1)];
            m_draws.push_back({OrderOf(*materials[i], center),
                               {&geometry, first, count},
                               &renderer.object().worldMatrix(),
                               materials[i].get(),
                               &renderer.propertyBlock});
        }
    }

    void Add(const LooseMesh& loose) {
        // The range spans the whole index list, so one material draws all sub-meshes in a single
        // call.
        const gpu::Range range{&loose.mesh->Uploaded(), 0, static_cast<int>(loose.mesh->triangles().size())};
        m_draws.push_back({OrderOf(*loose.material, Vec3(loose.objectToWorld[3])), range, &loose.objectToWorld,
                           loose.material.get(), nullptr});
    }

    void Execute() {
        // Stable, so that draws with equal keys keep the order in which they were added and do not
        // swap from frame to frame.
        std::stable_sort(m_draws.begin(), m_draws.end(),
                         [](const Draw& a, const Draw& b) { return a.order < b.order; });
        for (const Draw& draw : m_draws) {
            m_matrices.objectToWorld = *draw.objectToWorld;
            gpu::Draw(draw.range, m_matrices, *draw.material, draw.overrides);
        }
        Immortal<State>().drawCalls += static_cast<int>(m_draws.size());
    }

private:
    std::tuple<int, bool, float> OrderOf(const Material& material, Vec3 center) const {
        // A material that writes no depth cannot hide what is drawn after it, so it is sorted with
        // the blended ones even if it does not blend.
        const bool blended =
            material.shader && (material.shader->state.blend != Blend::None || !material.shader->state.depthWrite);
        const float depth = TransformPoint(m_matrices.worldToView, center).z;
        // Smaller keys draw first. At depths 2 and 5, opaque draws get 2 and 5, the nearest first;
        // blended ones get -2 and -5, the farthest first. A NaN would break the strict ordering
        // that the sort requires, so it becomes 0.
        return {material.renderQueue(), blended, std::isnan(depth) ? 0.0f : blended ? -depth : depth};
    }

    const Camera& m_camera;
    gpu::Matrices m_matrices;
    std::vector<Draw> m_draws;
};

/// Without rasterising, only the renderers that want to know of it are tested.
std::vector<Link<Renderer>> Cull(const Camera& camera) {
    // The detail groups choose before the renderers are tested, since that test reads
    // `hiddenByDetail`.
    const Vec3 eye = camera.object().position();
    RunningList<LodGroup>::Get().ForEach([&](LodGroup& group) {
        if (camera.cullingMask & MaskOf(group.object().layer)) group.ChooseFor(eye);
    });

    std::vector<Link<Renderer>> seen;
    const Frustum frustum = camera.frustum();
    const bool all = screen::IsRasterising();
    RunningList<Renderer>::Get().ForEach([&](Renderer& renderer) {
        if (!(all || renderer.onWillRender) || renderer.hiddenByDetail) return;
        if (camera.cullingMask & MaskOf(renderer.object().layer) && frustum.Touches(renderer.bounds())) {
            seen.emplace_back(&renderer);
        }
    });
    return seen;
}

void Aim(const Camera& camera, gpu::Target target) {
    canvas::SetTarget(std::move(target));
    canvas::CurrentMatrices() = {camera.projectionMatrix(), camera.worldToCameraMatrix()};
}

void Aim(const Camera& camera) { Aim(camera, {camera.targetTexture, camera.pixelRect()}); }

// A standard exception ends only the callback that threw it: it is reported under the path of the
// camera's object, and the pass goes on.
void Notify(const Delegate<void(Camera&)>& callbacks, Camera& camera) {
    if (!callbacks) return;
    try {
        callbacks(camera);
    } catch (const std::exception& error) {
        ReportError(camera.object().path(), error.what());
    }
}

// Runs after onWillRender and onPreRender, either of which may have destroyed or stopped a
// renderer since culling, so each link is tested again. Nothing is listed when `canvas::Prepare`
// refuses, which it does without rasterising or for a hidden part of the screen.
void DrawScene(const Camera& camera, const std::vector<Link<Renderer>>& seen) {
    if (!canvas::Prepare()) return;
    DrawList list(camera);
    for (const Link<Renderer>& renderer : seen) {
        if (renderer && renderer->running()) list.Add(*renderer);
    }
    for (const LooseMesh& loose : Immortal<State>().looseMeshes) {
        if (camera.cullingMask & MaskOf(loose.layer)) list.Add(loose);
    }
    list.Execute();
}

// A callback may destroy the camera: its memory stays until the frame ends.
void Render(Camera& camera) {
    // Culling happens once, before any callback. A callback that moves the camera changes the
    // matrices of the later draws, but not which renderers are in the list.
    const std::vector<Link<Renderer>> seen = Cull(camera);
    for (const Link<Renderer>& renderer : seen) {
        if (renderer) Notify(renderer->onWillRender, camera);
    }

    Aim(camera);
    if (camera.clearMode != ClearMode::Nothing) {
        canvas::Clear(true,
                      camera.clearMode == ClearMode::SolidColor ? std::optional(camera.backgroundColor) : std::nullopt);
    }
    // The target and matrices are set again around the callbacks, because a callback may change
    // both through the canvas. onPreRender gets the whole target, so the camera's own viewport has
    // to be restored before the scene is drawn.
    Aim(camera, gpu::Target::Whole(camera.targetTexture));
    Notify(camera.onPreRender, camera);
    Aim(camera);
    DrawScene(camera, seen);
    Notify(Camera::AfterAnyScene(), camera);
    Aim(camera);
    Notify(camera.onPostRender, camera);
}

/// What no camera covers is black, rather than what the last frame left there.
void ClearScreen(const std::vector<Link<Camera>>& cameras) {
    // The first camera that draws to the screen makes a separate clear needless if it fills the
    // full default viewport with a solid colour. Any other viewport or clear mode would let old
    // pixels show.
    const auto first =
        std::find_if(cameras.begin(), cameras.end(), [](const auto& camera) { return !camera->targetTexture; });
    if (first != cameras.end() && (*first)->clearMode == ClearMode::SolidColor &&
        (*first)->viewport == CameraSettings().viewport) {
        return;
    }
    canvas::Reset();
    canvas::Clear(true, kBlack);
}

struct Cover {
    const Camera* camera = nullptr;
    std::optional<Rect> area;
};

/// The last camera that will cover a part of the screen in this frame, and that part.
Cover LastCover(const std::vector<Link<Camera>>& cameras) {
    if (!screen::IsRasterising()) return {};
    // Goes backwards, so the first area found belongs to the camera that draws last. A callback
    // that throws counts as covering nothing, and the search moves on to earlier cameras.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if (!*camera || !(*camera)->running() || (*camera)->targetTexture || !(*camera)->coveredArea) continue;
        std::optional<Rect> area;
        try {
            area = (*camera)->coveredArea(**camera);
        } catch (const std::exception& error) {
            ReportError((*camera)->object().path(), error.what());
        }
        if (area) return {camera->get(), area};
    }
    return {};
}

}  // namespace

// The mesh is drawn by the cameras whose scene is still to come in this pass. One submitted in
// onPreRender still reaches that camera; one submitted in onPostRender reaches only later cameras.
void Submit(LooseMesh mesh) { Immortal<State>().looseMeshes.push_back(std::move(mesh)); }

void Run() {
    State& state = Immortal<State>();
    // Zeroed only when the frame will draw, so the count of the last rasterised frame outlives the
    // frames without drawing.
    if (screen::IsRasterising()) state.drawCalls = 0;
    const std::vector<Link<Camera>> cameras = Camera::All();
    // What a camera covers, the cameras before it leave undrawn: under a fade to black nothing else is rasterised.
    const Cover cover = LastCover(cameras);
    canvas::HideScreen(cover.area);
    ClearScreen(cameras);
    for (const Link<Camera>& camera : cameras) {
        // Hiding ends where the covering camera begins. With cameras A, B and C, of which B
        // covers, A is left out inside the area while B and C draw in full.
        if (camera.get() == cover.camera) canvas::HideScreen(std::nullopt);
        if (camera && camera->running()) Render(*camera);
    }
    // Ends the hiding even if the loop never matched the covering camera, so that it cannot leak
    // into later drawing.
    canvas::HideScreen(std::nullopt);
    state.looseMeshes.clear();
    canvas::Reset();
}

int DrawCallCount() { return Immortal<State>().drawCalls; }

}  // namespace engine::camera_pass
