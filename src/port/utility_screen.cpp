/*
 * Fits the game and UI views to the screen, leaving belts where its shape differs from 2:3, and
 * converts world points to screen or centred coordinates. CalcUseScreenRect derives the areas and
 * keeps them in one shared ScreenArea, which the getters read. Putting a camera on an area copies
 * the viewport and records the camera, so that FitCamerasToScreenSize can move it when the screen
 * changes. Until the first calculation the areas hold the base size and full viewports.
 */
#include "app/scene/active_camera.hpp"
#include "effect/image_effect_manager.hpp"
#include "engine/render/camera.hpp"
#include "port/const_def.hpp"
#include "port/utility.hpp"

namespace kx::Utility {
namespace {

/// On a screen taller than 16:9, the share of the spare height's half that goes below the UI.
constexpr float kUiLift = 0.55f;

/// Which of the two areas a camera was put on.
enum class Belt { Game, UI };

struct BeltCamera {
    Link<engine::Camera> camera;
    Belt belt = Belt::Game;
};

struct ScreenArea {
    Rect useScreenRect{0.0f, 0.0f, ConstDef::BaseScreenWidth, ConstDef::BaseScreenHeight};
    float aspectAdjust = 1.0f;
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
    Rect viewportUI{0.0f, 0.0f, 1.0f, 1.0f};
    /// The cameras put on an area, the last put last, so that a screen of a new size can put them on it again.
    std::vector<BeltCamera> beltCameras;
};

ScreenArea& area() { return engine::Immortal<ScreenArea>(); }

Vec2 ScreenSize() { return {ConstDef::GetFixedScreenWidth(), ConstDef::GetFixedScreenHeight()}; }

/// At least as wide as 2:3.
bool IsWide(Vec2 screen) { return screen.y / 3.0f <= screen.x * 0.5f; }

Vec3 FromScreenCentre(Vec3 point) { return point - Vec3(ScreenSize() * 0.5f, 0.0f); }

void PutOn(engine::Camera& camera, Belt belt) {
    std::vector<BeltCamera>& cameras = area().beltCameras;
    // Drops the camera's earlier entry along with those whose camera is gone, so a camera is
    // listed once, under its latest belt.
    std::erase_if(cameras, [&](const BeltCamera& each) { return !each.camera || each.camera.get() == &camera; });
    cameras.push_back({Link<engine::Camera>(&camera), belt});
}

}  // namespace

Rect UseScreenRectOf(Vec2 screen) {
    // A 1920x1200 screen is wide and gets a width of 800 with x at 560; 720x1280 keeps its full
    // width. The minimum of 1 matters for heights of 0 or 1, because CalcUseScreenRect divides by
    // this width.
    const float width = IsWide(screen) ? std::max(std::floor(2.0f * screen.y / 3.0f), 1.0f) : screen.x;
    return {(screen.x - width) * 0.5f, 0.0f, width, screen.y};
}

void CalcUseScreenRect() {
    const Vec2 screen = ScreenSize();
    // Has to be stored before the lines below, which read it back from the shared area.
    area().useScreenRect = UseScreenRectOf(screen);
    // About 1 on a wide screen and more on a narrow one: 720x1280 gives 853.3 / 720, or about
    // 1.185.
    area().aspectAdjust = screen.y * 0.6666667f / area().useScreenRect.width;
    area().viewport = CalcViewportForBlackBelt();
    area().viewportUI = CalcViewportUIForBlackBelt();
}

Rect useScreenRect() { return area().useScreenRect; }
float aspectAdjust() { return area().aspectAdjust; }
Rect viewportForBlackBelt() { return area().viewport; }
Rect viewportUIForBlackBelt() { return area().viewportUI; }

Rect CalcViewportForBlackBelt() {
    const Vec2 screen = ScreenSize();
    const Rect used = useScreenRect();
    return {used.x / screen.x, used.y / screen.y, used.width / screen.x, used.height / screen.y};
}

Rect CalcViewportUIForBlackBelt() {
    const Vec2 screen = ScreenSize();
    const Rect game = CalcViewportForBlackBelt();
    if (IsWide(screen)) return {game.x, 0.0f, game.width, 1.0f};
    const float height = screen.x * 3.0f * 0.5f / screen.y;
    const bool tallerThan16By9 = screen.y / 16.0f > screen.x / 9.0f;
    // The UI keeps a 2:3 box. At 720x1440 its height is 0.75 and its bottom 0.25 x 0.5 x 0.55 =
    // 0.06875; at 720x1280, exactly 16:9, it sits at the bottom with a height of 0.84375.
    return {game.x, tallerThan16By9 ? (1.0f - height) * 0.5f * kUiLift : 0.0f, game.width, height};
}

void SetViewportForBlackBelt(engine::Camera& camera) {
    camera.viewport = viewportForBlackBelt();
    PutOn(camera, Belt::Game);
}

void SetViewportUIForBlackBelt(engine::Camera& camera) {
    PlaceOnViewportUIForBlackBelt(camera);
    camera.orthographicSize = ConstDef::BaseScreenHeight * 0.5f;
}

void PlaceOnViewportUIForBlackBelt(engine::Camera& camera) {
    camera.viewport = viewportUIForBlackBelt();
    PutOn(camera, Belt::UI);
}

void FitCamerasToScreenSize() {
    // The old viewports must be read before the recalculation overwrites them, since they tell
    // which cameras still stand where they were put.
    const Rect game = viewportForBlackBelt(), ui = viewportUIForBlackBelt();
    CalcUseScreenRect();
    for (const BeltCamera& each : area().beltCameras) {
        // A camera given another place since keeps it; one given a view of another size (the bingo's) keeps that.
        if (!each.camera || each.camera->viewport != (each.belt == Belt::Game ? game : ui)) continue;
        // Assigned directly, because PutOn would change the list during this loop.
        each.camera->viewport = each.belt == Belt::Game ? viewportForBlackBelt() : viewportUIForBlackBelt();
    }
}

Vec3 WorldToScreenPointForDownResolution(const engine::Camera& camera, Vec3 world) {
    const Vec3 point = camera.WorldToScreenPoint(world);
    const Link<ImageEffectManager> effects = ImageEffectManager::GetInstance();
    if (!effects || !effects->renderTarget) return point;
    const Vec2 target(effects->renderTarget->width(), effects->renderTarget->height());
    // Scales from render target pixels to screen pixels and leaves the depth alone: with a target
    // half as wide as the screen, x = 100 becomes 200.
    return point * Vec3(ScreenSize() / target, 1.0f);
}

Vec3 WorldToScreenPointForDownResolution(Vec3 world) {
    const Link<engine::Camera> camera = active_camera::StageCamera();
    return camera ? WorldToScreenPointForDownResolution(*camera, world) : Vec3();
}

Vec3 WorldToTouchGUI(const engine::Camera& camera, Vec3 world) {
    return FromScreenCentre(camera.WorldToScreenPoint(world));
}

Vec3 WorldToTouchGUIForDownResolution(const engine::Camera& camera, Vec3 world) {
    return FromScreenCentre(WorldToScreenPointForDownResolution(camera, world));
}

}  // namespace kx::Utility
