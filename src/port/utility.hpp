#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.hpp"
#include "port/c_runtime.hpp"
#include "port/types.hpp"

namespace engine {
class Camera;
class Material;
class Mesh;
class Renderer;
struct RaycastHit;
}  // namespace engine

/// What the game does with engine objects; everything here is in engine units. A missing node, mesh or renderer gives
/// null, -1, false or nothing. (`GetRandom` and `SetRandomSeed` come from c_runtime.hpp.)
namespace kx::Utility {

// The scene graph

/// Puts the child at its new parent's origin, unturned.
void SetParent(engine::Object& child, engine::Object* parent);
void SetParentKeepLocal(engine::Object& child, engine::Object* parent);

/// The first node, depth first and `parent` included, whose name passes the test.
Link<engine::Object> FindTransformIf(engine::Object* parent, const std::function<bool(std::string_view)>& test);
/// An empty name finds nothing.
Link<engine::Object> FindTransform(engine::Object* parent, std::string_view name);
Link<engine::Object> FindTransformStartsWith(engine::Object* parent, std::string_view name);
Link<engine::Object> FindTransformEndsWith(engine::Object* parent, std::string_view name);

/// The node and all below it, active or not, in pre-order.
std::vector<Link<engine::Object>> EnumerateTransform(engine::Object* node);
int CreateTransformList(engine::Object* parent, std::vector<Link<engine::Object>>& list);
template <class T>
std::vector<Link<T>> EnumerateComponent(const engine::Object* node) {
    return node ? node->GetAllInTree<T>(engine::Search::InactiveToo) : std::vector<Link<T>>();
}
template <class T>
Link<T> GetComponentAddIfNotHave(engine::Object& object) {
    return object.GetOrAdd<T>();
}

// Meshes and rays

/// The local bounds of the node's mesh; without one, a unit cube and false.
bool TryGetMeshBounds(Bounds& bounds, const engine::Object* node);
int TriangleToSubMesh(const Ref<engine::Mesh>& mesh, int triangleIndex);
/// The shared material that draws the triangle.
Ref<engine::Material> TriangleToMaterial(const Ref<engine::Mesh>& mesh, const engine::Renderer* renderer,
                                         int triangleIndex);

/// Every crossing of a collider, up to 11 for each. After a collider's first hit, distances run 0.001 long.
std::vector<engine::RaycastHit> RaycastAllPoly(const engine::Ray& ray, float distance, int layerMask, bool sort);
std::vector<engine::RaycastHit> RaycastAllPoly(Vec3 origin, Vec3 direction, float distance, int layerMask, bool sort);
/// -1 when `a` is nearer, 1 when `b` is.
int CompareRaycastHit(const engine::RaycastHit& a, const engine::RaycastHit& b);

// The part of the screen that shows the game: a 2:3 column of a wider screen, or else all of it.

/// Works the area out from the screen's size. The four values below keep it until the next call.
void CalcUseScreenRect();
/// In pixels.
Rect useScreenRect();
/// The area that a screen of this size would have, in pixels, without keeping it.
Rect UseScreenRectOf(Vec2 screen);
/// How much taller than 2:3 the area is.
float aspectAdjust();
Rect viewportForBlackBelt();
Rect viewportUIForBlackBelt();
Rect CalcViewportForBlackBelt();
Rect CalcViewportUIForBlackBelt();
void SetViewportForBlackBelt(engine::Camera& camera);
inline void SetViewportBGForBackBelt(engine::Camera& camera) { SetViewportForBlackBelt(camera); }
/// Also makes the camera's view as tall as the base screen.
void SetViewportUIForBlackBelt(engine::Camera& camera);
/// Puts the camera on the interface's part of the used area and leaves its view as it is (a camera that sees in
/// perspective, or one of a view of its own size).
void PlaceOnViewportUIForBlackBelt(engine::Camera& camera);
/// Works the area out again for a screen of a new size, and puts each camera that the three calls above put on the
/// used area or the interface's part of it, and that still stands there, on the same part of the new area. Cameras
/// that they never placed, or that were given another place since, keep theirs.
void FitCamerasToScreenSize();

/// A point of the screen, for a camera that draws into the image effects' render target.
Vec3 WorldToScreenPointForDownResolution(const engine::Camera& camera, Vec3 world);
/// With the active camera.
Vec3 WorldToScreenPointForDownResolution(Vec3 world);
/// In pixels from the centre of the screen.
Vec3 WorldToTouchGUI(const engine::Camera& camera, Vec3 world);
Vec3 WorldToTouchGUIForDownResolution(const engine::Camera& camera, Vec3 world);

// Small conversions

/// The number in full-width characters.
std::u16string ToZenkaku(int number);
template <class T>
void Swap(T& a, T& b) {
    std::swap(a, b);
}
/// Wraps `a` into the range from 0 up to `b`.
float Round(float a, float b);
inline Vec3 Round(Vec3 a, float b) { return {Round(a.x, b), Round(a.y, b), Round(a.z, b)}; }
constexpr bool IsLowMemoryDevice() { return false; }

/// The order in which materials are drawn: the queue of their shader plus an offset.
namespace ForRenderQueue {

enum class BasicRenderQueue {
    Background = 1000,
    Geometry = 2000,
    AlphaTest = 2450,
    Transparent = 3000,
    Overlay = 4000
};
enum class RenderQueueOffset {
    BeforeShadow = 4000,
    Shadow = 8000,
    Character = 12000,
    AfterCharacter = 16000,
    TranslucentCharacter = 20000,
    Effect = 24000,
};

struct Param {
    engine::Renderer& renderer;
    engine::Material& material;
    int render_queue;
};
using OnFoundRenderQueue = std::function<void(const Param&)>;

/// Calls back for each of the renderers' OWN materials, which this makes if need be.
void EnumerateRenderQueue(std::span<const Link<engine::Renderer>> renderers, const OnFoundRenderQueue& callback);
/// The same for the renderers of a node and of all below it.
void EnumerateRenderQueue(const engine::Object* node, const OnFoundRenderQueue& callback);

/// Puts those materials at their shader's queue plus the offset.
void SetOffset(const engine::Object* node, RenderQueueOffset offset);

BasicRenderQueue BasicRenderQueueOf(int queue);
constexpr int RenderQueueOf(BasicRenderQueue queue) { return static_cast<int>(queue); }
constexpr int RenderQueueOffsetOf(RenderQueueOffset offset) { return static_cast<int>(offset); }

}  // namespace ForRenderQueue
}  // namespace kx::Utility
