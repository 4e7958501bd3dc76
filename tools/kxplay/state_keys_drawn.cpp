#include <array>
#include <bitset>
#include <set>

#include "app/app.hpp"
#include "app/field/kx_draw.hpp"
#include "app/field/kx_main.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "engine/core/text.hpp"
#include "engine/host/screen.hpp"
#include "engine/physics/triangle_tests.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_widget.hpp"
#include "field/chara/navi_win.hpp"
#include "field/map/i_stage_map.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/stage/stage_map_parts.hpp"
#include "kxplay/picture_box.hpp"
#include "kxplay/state_keys.hpp"
#include "kxplay/state_values.hpp"
#include "port/conversion.hpp"
#include "script/event_script.hpp"
#include "script/script_func.hpp"
#include "ui/framework/captured_bg_ux.hpp"
#include "ui/message/balloon/balloon_manager.hpp"
#include "ui/message/balloon/talk_balloon_control.hpp"
#include "ui/message/balloon/talk_balloon_window.hpp"

namespace kxplay {
namespace {

using engine::Link;
using engine::Mat4;
using engine::Ref;
using engine::Vec3;

using Drawn = std::bitset<kx::CScene::CharaNum>;

// A box on the screen in pixels from the top left.
struct ScreenBox {
    float left, top, right, bottom;

    bool Meets(const ScreenBox& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

struct Still {
    Drawn drawn;
    // where each body stood in the still, as BodyInPicture takes it; none as it gives none
    std::array<std::optional<std::array<int, 4>>, kx::CScene::CharaNum> boxes{};
    std::array<int, kx::CScene::CharaNum> turned{};  // as DrawnTurn, in the last frame drawn into the still
    bool taking = false;                             // the capture camera drew into the still in the frame before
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

// Whether a still of the scene stands behind a screen. The party's own talk keeps the field menu's still but hides it,
// drawing the party live over its own background.
bool StillShown() {
    const Link<kx::CapturedBgUx>& capture = kx::App::captureUx;
    return capture && capture->IsEnabled() && capture->Visible();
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
    if (StillShown()) return Text(still().drawn[static_cast<std::size_t>(id)]);
    const Link<engine::Camera> main = engine::Camera::Main();
    return Text(main && DrawnBy(*main, id));
}

// How far the drawn body of scene character N is turned from the way the character faces, in whole degrees from 0
// to 180; 0 without a body. A turn that never reached the body shows here.
int DrawnTurn(int id) {
    const Ref<kx::CCharacter2> chara = kx::mloop::GetMainScene().GetCharacter(id);
    if (!chara || !chara->stageCharacter) return 0;
    const engine::Quat drawn = chara->stageCharacter->object().localRotation();
    const engine::Quat faced = kx::Conversion::KX3ToStageRot(chara->GetRotation());
    const float w = std::min(1.0f, std::abs(glm::dot(drawn, faced)));
    return engine::RoundToInt(2.0f * std::acos(w) * 180.0f / std::numbers::pi_v<float>);
}

// DrawnTurn: while a still of the scene stands behind a screen, as the still was taken; else now.
std::string DrawnTurnKey(std::string_view argument) {
    const int id = Number(argument);
    if (id < 0 || id >= kx::CScene::CharaNum) return Text(0);
    if (StillShown()) return Text(still().turned[static_cast<std::size_t>(id)]);
    return Text(DrawnTurn(id));
}

// The box round the body of scene character N, in the world; none without a body.
std::optional<engine::Bounds> BodyBox(int id) {
    const Ref<kx::CCharacter2> chara = kx::mloop::GetMainScene().GetCharacter(id);
    return chara && chara->stageCharacter ? chara->stageCharacter->DrawnBounds() : std::nullopt;
}

// The middle of the box round the body of scene character N, in the world; none without a body.
std::optional<Vec3> BodyMiddle(int id) {
    const auto box = BodyBox(id);
    if (!box) return std::nullopt;
    return (box->min() + box->max()) * 0.5f;
}

// Where the camera's picture holds the box round the body of scene character N, as BodyOnScreen; a still, drawn
// into a picture of the screen's size, is laid over the screen as it was drawn.
std::optional<ScreenBox> BodyOnScreenOf(const engine::Camera& camera, int id, bool partly) {
    const auto box = id >= 0 && id < kx::CScene::CharaNum ? BodyBox(id) : std::nullopt;
    if (!box) return std::nullopt;
    const engine::Rect picture = camera.pixelRect();
    float left = picture.x + picture.width, right = picture.x, top = picture.y, bottom = picture.y + picture.height;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 world((corner & 1 ? box->max() : box->min()).x, (corner & 2 ? box->max() : box->min()).y,
                         (corner & 4 ? box->max() : box->min()).z);
        const Vec3 point = camera.WorldToScreenPoint(world);
        if (point.z <= 0.0f) return std::nullopt;
        if (!partly && (point.x < picture.x || point.x > picture.x + picture.width)) return std::nullopt;
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        top = std::max(top, point.y);
        bottom = std::min(bottom, point.y);
    }
    const float height = static_cast<float>(engine::screen::Height());
    return ScreenBox{left, height - top, right, height - bottom};
}

// Where the main camera's picture holds the box round the body of scene character N. None without a body or a
// camera, or while a corner of the box is behind the camera; unless `partly`, also while one is beyond a side.
std::optional<ScreenBox> BodyOnScreen(int id, bool partly) {
    const Link<engine::Camera> camera = engine::Camera::Main();
    return camera ? BodyOnScreenOf(*camera, id, partly) : std::nullopt;
}

// The edges of a box on the screen in whole pixels: left, top, right, bottom.
std::optional<std::array<int, 4>> Edges(const std::optional<ScreenBox>& box) {
    if (!box) return std::nullopt;
    return std::array{engine::RoundToInt(box->left), engine::RoundToInt(box->top), engine::RoundToInt(box->right),
                      engine::RoundToInt(box->bottom)};
}

// Where the picture holds the box round the body of scene character N, in whole pixels from the top left: its left,
// top, right and bottom edges. While a still of the scene stands behind a screen, as it was taken; else as the main
// camera sees it now. None as `BodyOnScreen` without `partly`.
std::optional<std::array<int, 4>> BodyInPicture(std::string_view argument) {
    const int id = Number(argument);
    if (StillShown())
        return id >= 0 && id < kx::CScene::CharaNum ? still().boxes[static_cast<std::size_t>(id)] : std::nullopt;
    return Edges(BodyOnScreen(id, false));
}

// The villagers' balloons on show whose middle stands over the body of another villager with a balloon on show, in the
// main camera's picture, and not over its own owner's: as "npc:A>npc:B", joined by ";". A player takes such a
// balloon for B's.
std::string BalloonsAstrayKey(std::string_view) {
    const Link<kx::TalkBalloonControl> balloons = kx::TalkBalloonControl::Instance();
    const Link<kx::BalloonManager> manager = kx::BalloonManager::Get();
    if (!balloons || !manager) return "";
    struct Shown {
        int owner;
        std::optional<Vec2> middle;  // on the screen, in pixels from the top left
        std::optional<ScreenBox> body, bubble;
        std::optional<Vec2> head;  // the top of his drawn box, over its middle
    };
    const float height = static_cast<float>(engine::screen::Height());
    std::vector<Shown> shown;
    for (int n = 0; n < kx::cNaviWin::NAVIWIN_MAX; ++n) {
        const kx::cNaviWin::sNaviWinInfo& slot = kx::cNaviWin::state().NaviWinInfo[n];
        if (slot.status != kx::cNaviWin::eNaviStatus::BALLOON || !balloons->IsDisplay(n) ||
            slot.info.kind != kx::cNaviWin::eNaviKind::NPC)
            continue;
        Shown one{slot.info.npc_id, std::nullopt, BodyOnScreen(slot.info.npc_id, true), std::nullopt, std::nullopt};
        const Link<engine::Camera> camera = engine::Camera::Main();
        if (const auto box = BodyBox(slot.info.npc_id); box && camera) {
            const Vec3 top = camera->WorldToScreenPoint({box->center.x, box->max().y, box->center.z});
            if (top.z > 0.0f) one.head = Vec2(top.x, height - top.y);
        }
        for (int kind = 0; kind < kx::BalloonManager::TEMPLATE_NUM; ++kind) {
            const Link<kx::TalkBalloonWindow> window = manager->Window(n, kind);
            if (!window || !window->object().activeInScene() || !window->balloonCollider) continue;
            const auto middle =
                engine::UICamera::ScreenPointOf(window->balloonCollider->bounds().center, window->object().layer);
            if (middle) one.middle = Vec2(middle->x, height - middle->y);
            const engine::Bounds touch = window->balloonCollider->bounds();
            const auto low = engine::UICamera::ScreenPointOf(touch.min(), window->object().layer);
            const auto high = engine::UICamera::ScreenPointOf(touch.max(), window->object().layer);
            if (low && high) {
                one.bubble = ScreenBox{std::min(low->x, high->x), height - std::max(low->y, high->y),
                                       std::max(low->x, high->x), height - std::min(low->y, high->y)};
            }
        }
        shown.push_back(one);
    }
    const auto over = [](const Shown& balloon, const Shown& owner) {
        return balloon.middle && owner.body && owner.body->left <= balloon.middle->x &&
               balloon.middle->x <= owner.body->right;
    };
    // In a row that runs away from the camera, every balloon stands in every column: one that sits on the body of
    // the villager behind its own, clear above its own's head, seems his.
    const auto on = [&](const Shown& balloon, const Shown& owner) {
        return over(balloon, owner) && owner.body->top <= balloon.middle->y && balloon.middle->y <= owner.body->bottom;
    };
    // A bubble on the head of another, as on the one behind its own in such a row, hides his face: it is taken for
    // his, whatever box round its own it stands in. His face is taken a quarter of the way from the top of his head
    // to his feet.
    const auto hides = [](const Shown& balloon, const Shown& owner) {
        if (!balloon.bubble || !owner.head || !owner.body) return false;
        const Vec2 face(owner.head->x, owner.head->y + 0.25f * std::max(0.0f, owner.body->bottom - owner.head->y));
        return balloon.bubble->left <= face.x && face.x <= balloon.bubble->right && balloon.bubble->top <= face.y &&
               face.y <= balloon.bubble->bottom;
    };
    std::vector<std::string> astray;
    for (const Shown& balloon : shown) {
        const bool own = over(balloon, balloon), onOwn = on(balloon, balloon);
        for (const Shown& other : shown) {
            if (&other == &balloon) continue;
            if ((!onOwn && ((!own && over(balloon, other)) || on(balloon, other))) || hides(balloon, other))
                astray.push_back(fmt::format("npc:{}>npc:{}", balloon.owner, other.owner));
        }
    }
    return fmt::format("{}", fmt::join(astray, ";"));
}

// The navigator's balloons on show whose middle lies inside the box round the body of scene character N in the main
// camera's picture, so that the balloon hides him, each as the thing it offers, joined by ";".
std::string BalloonsOnBodyKey(std::string_view argument) {
    const Link<kx::TalkBalloonControl> balloons = kx::TalkBalloonControl::Instance();
    const Link<kx::BalloonManager> manager = kx::BalloonManager::Get();
    const auto body = BodyOnScreen(Number(argument), true);
    if (!balloons || !manager || !body) return "";
    const float height = static_cast<float>(engine::screen::Height());
    std::vector<std::string> on;
    for (int n = 0; n < kx::cNaviWin::NAVIWIN_MAX; ++n) {
        const kx::cNaviWin::sNaviWinInfo& slot = kx::cNaviWin::state().NaviWinInfo[n];
        if (slot.status != kx::cNaviWin::eNaviStatus::BALLOON || !balloons->IsDisplay(n)) continue;
        for (int kind = 0; kind < kx::BalloonManager::TEMPLATE_NUM; ++kind) {
            const Link<kx::TalkBalloonWindow> window = manager->Window(n, kind);
            if (!window || !window->object().activeInScene() || !window->balloonCollider) continue;
            const auto middle =
                engine::UICamera::ScreenPointOf(window->balloonCollider->bounds().center, window->object().layer);
            if (!middle) continue;
            const float x = middle->x, y = height - middle->y;
            if (body->left <= x && x <= body->right && body->top <= y && y <= body->bottom)
                on.push_back(BalloonOwner(slot.info));
        }
    }
    return fmt::format("{}", fmt::join(on, ";"));
}

// How much of the main camera's picture's width the box round the body of scene character N spans, in whole percent,
// counting only what lies inside the picture: 100 while a corner of the box lies behind the camera, which then stands
// inside the body or against it; -1 without a body or a camera.
std::string BodySpanKey(std::string_view argument) {
    const int id = Number(argument);
    const Link<engine::Camera> camera = engine::Camera::Main();
    if (!camera || id < 0 || id >= kx::CScene::CharaNum || !BodyBox(id)) return Text(-1);
    const auto box = BodyOnScreen(id, true);
    if (!box) return Text(100);
    const engine::Rect picture = camera->pixelRect();
    const float left = std::max(box->left, picture.x), right = std::min(box->right, picture.x + picture.width);
    return Text(engine::RoundToInt(std::max(right - left, 0.0f) * 100.0f / picture.width));
}

// Whether the widget may put anything on the screen: the empty picture draws nothing.
bool Draws(const engine::UIWidget& widget) {
    if (!widget.running() || !widget.visible || widget.alpha() <= 0.0f) return false;
    const auto* sprite = dynamic_cast<const engine::UISprite*>(&widget);
    return !sprite || sprite->spriteName != "_air";
}

// The box round what the widgets of the named object and of its children draw, in pixels from the top left of the
// screen; none when they draw nothing.
std::optional<ScreenBox> WidgetsOnScreen(std::string_view name) {
    const auto object = engine::scene::Find(name);
    if (!object) return std::nullopt;
    std::optional<ScreenBox> all;
    const float height = static_cast<float>(engine::screen::Height());
    for (const Link<engine::UIWidget>& widget : object->GetAllInTree<engine::UIWidget>()) {
        if (!widget || !Draws(*widget)) continue;
        const engine::Rect rect = widget->localRect();
        std::optional<ScreenBox> own;
        for (int corner = 0; corner < 4; ++corner) {
            const Vec3 local{corner & 1 ? rect.x + rect.width : rect.x, corner & 2 ? rect.y + rect.height : rect.y,
                             0.0f};
            const auto point = engine::UICamera::ScreenPointOf(widget->object().ToWorld(local), widget->object().layer);
            if (!point) break;
            const float x = point->x, y = height - point->y;
            own = own ? ScreenBox{std::min(own->left, x), std::min(own->top, y), std::max(own->right, x),
                                  std::max(own->bottom, y)}
                      : ScreenBox{x, y, x, y};
        }
        // A widget scaled to nothing, as a closed tween leaves it, draws nothing.
        if (!own || own->right - own->left < 0.5f || own->bottom - own->top < 0.5f) continue;
        all = all ? ScreenBox{std::min(all->left, own->left), std::min(all->top, own->top),
                              std::max(all->right, own->right), std::max(all->bottom, own->bottom)}
                  : own;
    }
    return all;
}

// The box on the screen, in pixels from the top left, round what one widget draws; none when it draws nothing.
std::optional<ScreenBox> WidgetOnScreen(const engine::UIWidget& widget) {
    if (!Draws(widget)) return std::nullopt;
    const float height = static_cast<float>(engine::screen::Height());
    const engine::Rect rect = widget.localRect();
    std::optional<ScreenBox> own;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec3 local{corner & 1 ? rect.x + rect.width : rect.x, corner & 2 ? rect.y + rect.height : rect.y, 0.0f};
        const auto point = engine::UICamera::ScreenPointOf(widget.object().ToWorld(local), widget.object().layer);
        if (!point) return std::nullopt;
        const float x = point->x, y = height - point->y;
        own = own ? ScreenBox{std::min(own->left, x), std::min(own->top, y), std::max(own->right, x),
                              std::max(own->bottom, y)}
                  : ScreenBox{x, y, x, y};
    }
    if (!own || own->right - own->left < 0.5f || own->bottom - own->top < 0.5f) return std::nullopt;
    return own;
}

// The texts of the labels under a map's icon layer that the player's marker in it (the arrow, or the star) lies over
// where it is drawn in front of them, joined by ";": a name the marker hides in part. Empty when it hides none.
std::string NamesUnderMarker(std::string_view layer) {
    const auto icons = engine::scene::Find(layer);
    if (!icons) return "";
    std::vector<Link<engine::UIWidget>> marker;
    for (const std::string_view name : {"icon_cursor", "icon_star"})
        if (const Link<engine::Object> found = icons->Find(name); found && found->active())
            for (const Link<engine::UIWidget>& widget : found->GetAllInTree<engine::UIWidget>())
                if (widget) marker.push_back(widget);
    const auto inFront = [](const engine::UIWidget& a, const engine::UIWidget& b) {
        const float za = a.object().position().z, zb = b.object().position().z;
        return za < zb || (za == zb && a.depth >= b.depth);
    };
    std::vector<std::string> hidden;
    for (const Link<engine::UILabel>& label : icons->GetAllInTree<engine::UILabel>()) {
        const auto box = label ? WidgetOnScreen(*label) : std::nullopt;
        if (!box || label->text().empty()) continue;
        const bool under = std::ranges::any_of(marker, [&](const Link<engine::UIWidget>& widget) {
            const auto drawn = WidgetOnScreen(*widget);
            return drawn && drawn->Meets(*box) && inFront(*widget, *label);
        });
        if (under) hidden.push_back(engine::ToUtf8(label->text()));
    }
    return fmt::format("{}", fmt::join(hidden, ";"));
}

std::string WidgetEdge(std::string_view name, float ScreenBox::*edge) {
    const auto box = WidgetsOnScreen(name);
    return Text(box ? engine::RoundToInt((*box).*edge) : -1);
}

// The scene numbers of the living monsters of the battle whose bodies the named object's widgets lie over, even in
// part, in their order and joined by ","; empty when they lie over none, or outside a battle.
std::string MonstersUnder(std::string_view name) {
    const auto widgets = kx::kx_main::MainLoopMode() == kx::LM::LM_KX_BATTLE ? WidgetsOnScreen(name) : std::nullopt;
    if (!widgets) return "";
    std::vector<int> under;
    for (const kx::BTL_CHARA_INFO& chara : kx::kx_battle::btlChrMan().battle_chara) {
        if (!kx::CBattleCharaMan::IsValidCharaInfo(&chara) || chara.IsSide() != 1 || chara.GetHp() <= 0) continue;
        const auto body = BodyOnScreen(chara.scene_id, true);
        if (body && body->Meets(*widgets)) under.push_back(chara.scene_id);
    }
    std::ranges::sort(under);
    return fmt::format("{}", fmt::join(under, ","));
}

// Whether a drawn triangle of the renderer's mesh, from either side, crosses the segment.
bool SegmentMeetsMesh(Vec3 from, Vec3 to, const engine::Renderer& renderer) {
    const Ref<engine::Mesh> mesh = renderer.mesh();
    if (!mesh || !renderer.bounds().IntersectsSegment(from, to)) return false;
    const Mat4& toWorld = renderer.object().worldMatrix();
    const std::vector<Vec3>& vertices = mesh->vertices();
    const std::vector<int>& triangles = mesh->triangles();
    const glm::dvec3 origin(from), way(to - from);
    const auto world = [&](int index) { return glm::dvec3(engine::TransformPoint(toWorld, vertices[index])); };
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const glm::dvec3 a = world(triangles[i]), b = world(triangles[i + 1]), c = world(triangles[i + 2]);
        for (const engine::Triangle& side : {engine::Triangle{a, b, c}, engine::Triangle{a, c, b}}) {
            const std::optional<double> at = engine::IntersectRay(side, origin, way);
            if (at && *at > 0.0 && *at < 1.0) return true;
        }
    }
    return false;
}

// Whether the line from the camera to a point of the look at the target meets what the renderer draws, where the
// renderer is no part of the target itself and stands round neither.
bool BeforeTarget(const engine::Renderer& renderer, const kx::CMapParts* parts, Vec3 eye,
                  const kx::kx_draw::SightTarget& target) {
    if (target.own && target.own == parts) return false;
    if (kx::kx_draw::StandsRound(renderer, eye, target.box.center)) return false;
    return kx::kx_draw::LookMeetsShape(eye, target.box, renderer, target.parts);
}

// The renderers of the map's parts that are drawn faint, as those that stand between the camera and the one it looks
// at.
std::set<const engine::Renderer*> FaintRenderers(const kx::CMap& map) {
    std::set<const engine::Renderer*> faint;
    for (const Ref<kx::CMapParts>& parts : map.GetPlacePartsTable()) {
        if (!parts || !parts->stageMapParts) continue;
        for (const kx::StageMapPiece& piece : parts->stageMapParts->Pieces()) {
            if (!piece.node || piece.DrawnAlpha() >= 1.0f) continue;
            for (const Link<engine::Renderer>& renderer : piece.node->GetAllInTree<engine::Renderer>())
                faint.insert(renderer.get());
        }
    }
    return faint;
}

// The path of an object below the map's root, such as "pen/body".
std::string PathBelow(const engine::Object& object, const engine::Object& root) {
    std::string path = object.name;
    for (Link<engine::Object> up = object.parent(); up && up.get() != &root; up = up->parent())
        path = up->name + "/" + path;
    return path;
}

// The main map's drawn objects that stand between the main camera and the middle of the controlled character's body,
// by their paths below the map, and then the other characters drawn whole (not faint) whose bodies stand on a line from
// the camera to his body a quarter, a half or three quarters up, short of its last tenth, as `chara:` and their
// numbers, joined by ";"; empty while he is in plain sight, or without a camera, a body or a map.
std::string SightKey(std::string_view) {
    const Link<engine::Camera> camera = engine::Camera::Main();
    kx::kxCScene& scene = kx::mloop::GetMainScene();
    const Ref<kx::CMap> map = scene.GetMainMap();
    if (!camera || !map || !map->stageMap) return "";
    const int controlled = scene.GetControlCharaID();
    const std::optional<Vec3> middle = BodyMiddle(controlled);
    if (!middle) return "";
    const engine::Object& root = map->stageMap->object();
    const Vec3 eye = camera->object().position();
    std::vector<std::string> between;
    const auto faint = FaintRenderers(*map);
    for (const Link<engine::Renderer>& renderer : root.GetAllInTree<engine::Renderer>()) {
        if (!renderer || faint.contains(renderer.get()) || !Sees(*camera, *renderer) ||
            !SegmentMeetsMesh(eye, *middle, *renderer)) {
            continue;
        }
        between.push_back(PathBelow(renderer->object(), root));
    }
    // His body over his soles, a quarter, a half and three quarters up, each line up to where it enters the box round
    // him.
    const auto hero = BodyBox(controlled);
    std::vector<Vec3> shortOfHim;
    for (const float up : {kx::kx_draw::kOverSoles, 0.25f, 0.5f, 0.75f}) {
        const Vec3 point(middle->x, glm::mix(hero->min().y, hero->max().y, up), middle->z);
        shortOfHim.push_back(kx::kx_draw::SightLineEnd(eye, *hero, point));
    }
    for (int id = 0; id < kx::CScene::CharaNum; ++id) {
        // He and what he carries (the equipment of member m stands in slots 8 + 3m to 10 + 3m).
        const bool his = id == controlled || (id >= 8 && id < 20 && (id - 8) / 3 == controlled);
        if (his || !DrawnBy(*camera, id)) continue;
        const Ref<kx::CCharacter2> chara = scene.GetCharacter(id);
        if (chara->stageCharacter->DrawnAlpha() < 1.0f) continue;
        // By the parts of the body, not the room between them that the box round it takes in.
        const std::vector<engine::Bounds> parts = chara->stageCharacter->DrawnParts();
        if (std::ranges::any_of(shortOfHim, [&](Vec3 end) {
                return std::ranges::any_of(
                    parts, [&](const engine::Bounds& part) { return part.IntersectsSegment(eye, end); });
            })) {
            between.push_back(fmt::format("chara:{}", id));
        }
    }
    return fmt::format("{}", fmt::join(between, ";"));
}

// The main map's objects drawn whole, not faint, that the lines from the main camera to the points meet, by their
// paths below the map and joined by ";". With `around` false, an object is not counted for a point when it stands round
// both that point and the camera, as the passage the two stand in (`kx_draw::StandsRound`).
std::string MapObjectsBefore(const engine::Camera& camera, const kx::CMap& map, std::span<const Vec3> points,
                             bool around = true) {
    const engine::Object& root = map.stageMap->object();
    const Vec3 eye = camera.object().position();
    std::vector<std::string> between;
    const auto faint = FaintRenderers(map);
    for (const Link<engine::Renderer>& renderer : root.GetAllInTree<engine::Renderer>()) {
        if (!renderer || faint.contains(renderer.get()) || !Sees(camera, *renderer)) continue;
        if (std::ranges::any_of(points, [&](Vec3 point) {
                return (around || !kx::kx_draw::StandsRound(*renderer, eye, point)) &&
                       SegmentMeetsMesh(eye, point, *renderer);
            })) {
            between.push_back(PathBelow(renderer->object(), root));
        }
    }
    return fmt::format("{}", fmt::join(between, ";"));
}

// The main map's drawn objects that stand between the main camera and the two speakers of the running talk, the
// controlled character and the one he talks to: on lines to the middle and to both sides of each body a quarter, a half
// and three quarters up, and to the point midway between the two at those heights. By their paths below the map,
// joined by ";"; empty while both stand whole in plain sight with nothing between them, and while no talk runs.
std::string TalkSightKey(std::string_view) {
    const Link<engine::Camera> camera = engine::Camera::Main();
    kx::kxCScene& scene = kx::mloop::GetMainScene();
    const Ref<kx::CMap> map = scene.GetMainMap();
    const int leader = scene.GetControlCharaID(), partner = kx::kx_draw::TalkPartner(scene);
    if (!camera || !map || !map->stageMap || partner < 0) return "";
    const auto first = BodyBox(leader), second = BodyBox(partner);
    if (!first || !second) return "";
    const Vec3 eye = camera->object().position();
    std::vector<Vec3> points = kx::kx_draw::SightPoints(*first, eye);
    const std::vector<Vec3> others = kx::kx_draw::SightPoints(*second, eye);
    points.insert(points.end(), others.begin(), others.end());
    // Midway between their middles, at each height.
    for (int i = 0; i < 3; ++i) points.push_back((points[3 * i] + others[3 * i]) * 0.5f);
    return MapObjectsBefore(*camera, *map, points);
}

// The main map's objects drawn whole that stand between the main camera and any of the points of the look at the
// controlled character's body (`kx_draw::LookPoints`) that run into one of its drawn parts, up to where they enter the
// box round it (what stands inside it stands beside him), but for what stands round both the point and the camera, as
// the passage or the room the two stand in; empty while he is seen whole.
std::string SightWholeKey(std::string_view) {
    const Link<engine::Camera> camera = engine::Camera::Main();
    kx::kxCScene& scene = kx::mloop::GetMainScene();
    const Ref<kx::CMap> map = scene.GetMainMap();
    const auto body = BodyBox(scene.GetControlCharaID());
    if (!camera || !map || !map->stageMap || !body) return "";
    const Vec3 eye = camera->object().position();
    const std::vector<engine::Bounds> parts =
        scene.GetCharacter(scene.GetControlCharaID())->stageCharacter->DrawnParts();
    return MapObjectsBefore(*camera, *map, kx::kx_draw::LookEnds(eye, *body, parts), false);
}

// Whether the renderer drew in this picture: what is taken out of it close before the camera has its shapes switched
// off for the rest of the frame once it is judged.
bool ShapeDrawn(const Link<engine::Renderer>& renderer) {
    return renderer && (renderer->running() || renderer->object().activeInScene());
}

// The main map's parts drawn faint in this picture of which nothing stands between the main camera and the controlled
// character, nor during a talk the one he talks to: none of what they draw meets a line from the camera to the points
// of either body that a look takes in, nor the near halves of the lines up the picture over the hero's head
// (`kx_draw::CloseBeforeCamera`), nor half the lines out to one side of him (`kx_draw::FillsPictureBeside`), nor is it
// what he stands under (`kx_draw::StandsUnder`) or a piece that stands low before the camera in the picture below him
// (`kx_draw::FillsPictureBelow` and `kx_draw::StandsApart`). Each by its place's name, or by its library name and the
// spot it stands on in whole game units (`oak@150,90`), joined by ";"; empty while every part drawn faint stands before
// one of them.
std::string FaintClearKey(std::string_view) {
    const Link<engine::Camera> camera = engine::Camera::Main();
    kx::kxCScene& scene = kx::mloop::GetMainScene();
    const Ref<kx::CMap> map = scene.GetMainMap();
    if (!camera || !map || !map->stageMap) return "";
    const Vec3 eye = camera->object().position();
    const std::vector<kx::kx_draw::SightTarget> targets = kx::kx_draw::SightTargets(scene);
    // What fills the picture over the hero's head close before the camera stands between as well.
    const std::vector<Vec3> close =
        targets.empty() ? std::vector<Vec3>{} : kx::kx_draw::CloseBeforeCamera(eye, targets.front().box, *camera);
    // And what he stands under that fills the picture over his head.
    const std::vector<Vec3> over =
        targets.empty() ? std::vector<Vec3>{} : kx::kx_draw::OverHeadPoints(targets.front().box, *camera);
    // And so does what fills one side of the picture beside him, or stands in the picture below him.
    std::vector<std::vector<Vec3>> sides, below;
    if (!targets.empty()) {
        for (const float side : {-1.0f, 1.0f})
            sides.push_back(kx::kx_draw::CloseBesideCamera(eye, targets.front().box, *camera, side));
        sides.push_back(kx::kx_draw::CloseBelowCamera(eye, targets.front().box, *camera));
        below = kx::kx_draw::LowBeforeCamera(eye, targets.front().box, *camera);
    }
    std::vector<std::string> clear;
    for (const Ref<kx::CMapParts>& parts : map->GetPlacePartsTable()) {
        if (!parts || !parts->stageMapParts || !parts->stageMapParts->node) continue;
        const bool faint = std::ranges::any_of(parts->stageMapParts->Pieces(), [](const kx::StageMapPiece& piece) {
            return piece.node && piece.DrawnAlpha() < 1.0f;
        });
        if (!faint) continue;
        // Whether what a piece draws stands between: the part is drawn faint whole for its body, and a piece of its own
        // by itself.
        const auto before = [&](const engine::Object& node) {
            // Whether what the piece draws stands apart before him, as the picture takes it for the piece: with the
            // shapes it drew, those it has since switched off for being taken out of the picture too.
            std::optional<bool> standsApart;
            const auto apart = [&] {
                if (!standsApart) {
                    std::vector<Link<engine::Renderer>> shapes;
                    std::ranges::copy_if(node.GetAllInTree<engine::Renderer>(), std::back_inserter(shapes),
                                         [](const Link<engine::Renderer>& shape) { return ShapeDrawn(shape); });
                    standsApart = kx::kx_draw::StandsApart(shapes, eye, targets.front().box);
                }
                return *standsApart;
            };
            for (const Link<engine::Renderer>& renderer : node.GetAllInTree<engine::Renderer>()) {
                // What is taken out of the picture close before the camera has its shapes switched off for the frame.
                if (!ShapeDrawn(renderer)) continue;
                if (std::ranges::any_of(targets, [&](const kx::kx_draw::SightTarget& target) {
                        return BeforeTarget(*renderer, parts.get(), eye, target);
                    })) {
                    return true;
                }
                if (targets.front().own != parts.get() &&
                    !kx::kx_draw::StandsRound(*renderer, eye, targets.front().box.center) &&
                    (kx::kx_draw::FanMeetsShape(eye, close, *renderer) ||
                     kx::kx_draw::StandsUnder(eye, targets.front().box, over, *renderer) ||
                     kx::kx_draw::FillsPictureBeside(eye, sides, *renderer) ||
                     (kx::kx_draw::FillsPictureBelow(eye, below, *renderer) && apart()))) {
                    return true;
                }
            }
            return false;
        };
        const std::vector<kx::StageMapPiece*> between =
            targets.empty() ? std::vector<kx::StageMapPiece*>{} : kx::kx_draw::PiecesInSight(*parts, before);
        if (std::ranges::all_of(parts->stageMapParts->Pieces(), [&](const kx::StageMapPiece& piece) {
                return !piece.node || piece.DrawnAlpha() >= 1.0f || piece.FadingBack() ||
                       std::ranges::find(between, &piece) != between.end();
            })) {
            continue;
        }
        const Vec3 at = parts->GetPosition();
        clear.push_back(
            parts->GetName() != parts->GetPartsName() || parts->GetName().empty()
                ? fmt::format("{}@{},{}", parts->GetPartsName(), engine::RoundToInt(at.x), engine::RoundToInt(at.z))
                : parts->GetName());
    }
    return fmt::format("{}", fmt::join(clear, ";"));
}

// A part of the map by its place's name, or as its library's name and the spot it stands on in whole game units.
std::string PartLabel(const kx::CMapParts& parts) {
    const Vec3 at = parts.GetPosition();
    return parts.GetName() != parts.GetPartsName() || parts.GetName().empty()
               ? fmt::format("{}@{},{}", parts.GetPartsName(), engine::RoundToInt(at.x), engine::RoundToInt(at.z))
               : parts.GetName();
}

// Whether any piece of the part is drawn faint in this picture.
bool DrawnFaint(const kx::CMapParts& parts) {
    return parts.stageMapParts &&
           std::ranges::any_of(parts.stageMapParts->Pieces(),
                               [](const kx::StageMapPiece& piece) { return piece.node && piece.DrawnAlpha() < 1.0f; });
}

// The main map's parts drawn faint in this picture, each as `PartLabel` names it, joined by ";".
std::string FaintKey(std::string_view) {
    const Ref<kx::CMap> map = kx::mloop::GetMainScene().GetMainMap();
    if (!map || !map->stageMap) return "";
    std::vector<std::string> faint;
    for (const Ref<kx::CMapParts>& parts : map->GetPlacePartsTable()) {
        if (parts && DrawnFaint(*parts)) faint.push_back(PartLabel(*parts));
    }
    return fmt::format("{}", fmt::join(faint, ";"));
}

// The main map's parts that show in this picture, whole or faint, while they stand close before the camera and fill
// the picture over the controlled character's head, half of one side beside him or the picture below him, away from
// him (`kx_draw::OutOfTheWay`, and nothing of them `ComesNear` him): a slab that belongs to nothing he sees, as a
// lamp's post the camera passes or a stall's roof under a talk's camera. Not those fading back in. As `PartLabel`
// names them, joined by ";".
std::string BeforeCameraKey(std::string_view) {
    const Link<engine::Camera> camera = engine::Camera::Main();
    kx::kxCScene& scene = kx::mloop::GetMainScene();
    const Ref<kx::CMap> map = scene.GetMainMap();
    if (!camera || !map || !map->stageMap) return "";
    const std::vector<kx::kx_draw::SightTarget> targets = kx::kx_draw::SightTargets(scene);
    if (targets.empty()) return "";
    const Vec3 eye = camera->object().position();
    const engine::Bounds& body = targets.front().box;
    const std::vector<Vec3> over = kx::kx_draw::CloseBeforeCamera(eye, body, *camera);
    std::vector<std::vector<Vec3>> sides;
    for (const float side : {-1.0f, 1.0f}) sides.push_back(kx::kx_draw::CloseBesideCamera(eye, body, *camera, side));
    sides.push_back(kx::kx_draw::CloseBelowCamera(eye, body, *camera));
    const std::vector<std::vector<Vec3>> below = kx::kx_draw::LowBeforeCamera(eye, body, *camera);
    std::vector<std::string> slabs;
    std::vector<Link<engine::Renderer>> shapes;
    for (const Ref<kx::CMapParts>& parts : map->GetPlacePartsTable()) {
        if (!parts || !parts->IsDraw() || !parts->stageMapParts || !parts->stageMapParts->node) continue;
        if (targets.front().own == parts.get()) continue;
        const bool shows = std::ranges::any_of(parts->stageMapParts->Pieces(), [](const kx::StageMapPiece& piece) {
            return piece.node && piece.DrawnAlpha() > 0.0f && !piece.FadingBack();
        });
        if (!shows) continue;
        const auto box = kx::kx_draw::PartBox(*parts, shapes);
        if (!box || !kx::kx_draw::OutOfTheWay(*box, eye, body)) continue;
        shapes.clear();
        parts->stageMapParts->node->CollectInTree(shapes, engine::Search::ActiveOnly);
        if (kx::kx_draw::ComesNear(shapes, body)) continue;
        // What stands low before the camera is judged piece by piece, as the picture judges it.
        const bool fills = std::ranges::any_of(parts->stageMapParts->Pieces(), [&](const kx::StageMapPiece& piece) {
            if (!piece.node) return false;
            std::vector<Link<engine::Renderer>> drawn;
            piece.node->CollectInTree(drawn, engine::Search::ActiveOnly);
            std::erase_if(drawn, [](const Link<engine::Renderer>& shape) { return !shape || !shape->running(); });
            std::optional<bool> apart;
            return std::ranges::any_of(drawn, [&](const Link<engine::Renderer>& shape) {
                return !kx::kx_draw::StandsRound(*shape, eye, body.center) &&
                       (kx::kx_draw::FanMeetsShape(eye, over, *shape) ||
                        kx::kx_draw::FillsPictureBeside(eye, sides, *shape) ||
                        (kx::kx_draw::FillsPictureBelow(eye, below, *shape) &&
                         (apart ? *apart : *(apart = kx::kx_draw::StandsApart(drawn, eye, body)))));
            });
        });
        if (fills) slabs.push_back(PartLabel(*parts));
    }
    return fmt::format("{}", fmt::join(slabs, ";"));
}

// How much of the scene's character N the picture shows, in hundredths: 100 drawn whole, 0 not drawn; -1 without him.
std::string AlphaKey(std::string_view argument) {
    const int id = Number(argument);
    const Ref<kx::CCharacter2> chara =
        id >= 0 && id < kx::CScene::CharaNum ? kx::mloop::GetMainScene().GetCharacter(id) : nullptr;
    if (!chara || !chara->stageCharacter) return Text(-1);
    return Text(engine::RoundToInt(100.0f * chara->stageCharacter->DrawnAlpha()));
}

// The main map's objects drawn whole, not faint, that stand between the main camera and anyone or anything the
// picture keeps in sight (`kx_draw::SightTargets`: the hero, the one he talks to or the thing he reads, and whoever
// or whatever shows a balloon), on a line to a point of the look at them close enough to the next that a post or a
// rail does not pass between; not the thing itself, nor what stands round both it and the camera, as the room the two
// stand in. By their paths below the map, joined by ";"; empty while all are seen whole.
std::string SightTargetsKey(std::string_view) {
    const Link<engine::Camera> camera = engine::Camera::Main();
    kx::kxCScene& scene = kx::mloop::GetMainScene();
    const Ref<kx::CMap> map = scene.GetMainMap();
    if (!camera || !map || !map->stageMap) return "";
    const engine::Object& root = map->stageMap->object();
    const Vec3 eye = camera->object().position();
    const std::vector<kx::kx_draw::SightTarget> targets = kx::kx_draw::SightTargets(scene);
    const auto faint = FaintRenderers(*map);
    std::vector<std::string> between;
    for (const Ref<kx::CMapParts>& parts : map->GetPlacePartsTable()) {
        if (!parts || !parts->IsDraw() || !parts->stageMapParts || !parts->stageMapParts->node) continue;
        for (const Link<engine::Renderer>& renderer : parts->stageMapParts->node->GetAllInTree<engine::Renderer>()) {
            if (!renderer || faint.contains(renderer.get()) || !Sees(*camera, *renderer)) continue;
            if (std::ranges::any_of(targets, [&](const kx::kx_draw::SightTarget& target) {
                    return BeforeTarget(*renderer, parts.get(), eye, target);
                })) {
                between.push_back(PathBelow(renderer->object(), root));
            }
        }
    }
    return fmt::format("{}", fmt::join(between, ";"));
}

// The main map's part of a place name, or as "PART@X,Z" the part of that library name that stands nearest to the point
// (X, Z) in game units, for the parts that have no place name.
Ref<kx::CMapParts> NamedPart(const kx::CMap& map, std::string_view name) {
    const std::size_t at = name.find('@');
    if (at == std::string_view::npos) return map.GetPlaceParts(name);
    const std::string_view point = name.substr(at + 1);
    const std::size_t comma = point.find(',');
    if (comma == std::string_view::npos) return nullptr;
    const Vec3 spot(static_cast<float>(Number(point.substr(0, comma))), 0.0f,
                    static_cast<float>(Number(point.substr(comma + 1))));
    Ref<kx::CMapParts> nearest;
    float best = 0.0f;
    for (const Ref<kx::CMapParts>& part : map.GetPlacePartsTable()) {
        if (!part || part->GetPartsName() != name.substr(0, at)) continue;
        const Vec3 there = part->GetPosition();
        const float distance = glm::distance(Vec3(there.x, 0.0f, there.z), spot);
        if (!nearest || distance < best) nearest = part, best = distance;
    }
    return nearest;
}

// Whether the main camera sees a part of the main map (named as `NamedPart` takes it), in plain sight: of the points a
// quarter, half and three quarters across the box round what it draws, each way, one at least lies inside the picture
// with no other drawn object of the map on the line from the camera to it. 0 while it draws nothing; -1 without such a
// part or a camera.
std::string PartSeen(std::string_view name) {
    const Link<engine::Camera> camera = engine::Camera::Main();
    const Ref<kx::CMap> map = kx::mloop::GetMainScene().GetMainMap();
    const Ref<kx::CMapParts> part = map && map->stageMap ? NamedPart(*map, name) : nullptr;
    if (!camera || !part || !part->stageMapParts || !part->stageMapParts->node) return Text(-1);
    const engine::Object& own = *part->stageMapParts->node;
    std::optional<std::pair<Vec3, Vec3>> box;
    for (const Link<engine::Renderer>& renderer : own.GetAllInTree<engine::Renderer>()) {
        if (!renderer || !Sees(*camera, *renderer)) continue;
        const engine::Bounds b = renderer->bounds();
        box = box ? std::pair(glm::min(box->first, b.min()), glm::max(box->second, b.max()))
                  : std::pair(b.min(), b.max());
    }
    if (!box) return Text(0);
    std::vector<Link<engine::Renderer>> others;
    for (const Link<engine::Renderer>& renderer : map->stageMap->object().GetAllInTree<engine::Renderer>()) {
        if (!renderer || !Sees(*camera, *renderer)) continue;
        bool mine = false;
        for (const engine::Object* up = &renderer->object(); up && !mine; up = up->parent().get()) mine = up == &own;
        if (!mine) others.push_back(renderer);
    }
    const engine::Rect picture = camera->pixelRect();
    const Vec3 eye = camera->object().position();
    for (int i = 0; i < 27; ++i) {
        const Vec3 share(0.25f * static_cast<float>(1 + i % 3), 0.25f * static_cast<float>(1 + i / 3 % 3),
                         0.25f * static_cast<float>(1 + i / 9));
        const Vec3 point = glm::mix(box->first, box->second, share);
        const Vec3 on = camera->WorldToScreenPoint(point);
        if (on.z <= 0.0f || on.x < picture.x || on.x > picture.x + picture.width || on.y < picture.y ||
            on.y > picture.y + picture.height)
            continue;
        if (std::ranges::none_of(others, [&](const auto& other) { return SegmentMeetsMesh(eye, point, *other); }))
            return Text(1);
    }
    return Text(0);
}

// Whether the main camera's picture holds the spot "X,Y,Z" of the world, in game units, with no drawn object of the
// main map on the line from the camera to within 3 units short of it (a door's spot lies on the door's face): 1 or 0;
// -1 without a camera, a map or a spot.
std::string SpotSeen(std::string_view spot) {
    const Link<engine::Camera> camera = engine::Camera::Main();
    const Ref<kx::CMap> map = kx::mloop::GetMainScene().GetMainMap();
    Vec3 at(0.0f);
    int read = 0;
    for (std::string_view rest = spot; read < 3 && !rest.empty(); ++read) {
        const std::size_t comma = rest.find(',');
        const std::optional<float> value = engine::ParseFloat(rest.substr(0, comma));
        if (!value) return Text(-1);
        at[read] = static_cast<float>(*value);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    if (!camera || !map || !map->stageMap || read != 3) return Text(-1);
    const Vec3 point = kx::Conversion::KX3ToStagePos(at);
    const engine::Rect picture = camera->pixelRect();
    const Vec3 on = camera->WorldToScreenPoint(point);
    if (on.z <= 0.0f || on.x < picture.x || on.x > picture.x + picture.width || on.y < picture.y ||
        on.y > picture.y + picture.height)
        return Text(0);
    const Vec3 eye = camera->object().position();
    const float length = glm::distance(eye, point);
    const float shortBy = 3.0f * std::abs(kx::Conversion::TOSTAGEPOS.y);
    if (length <= shortBy) return Text(1);
    const Vec3 end = eye + (point - eye) * ((length - shortBy) / length);
    for (const Link<engine::Renderer>& renderer : map->stageMap->object().GetAllInTree<engine::Renderer>()) {
        if (renderer && Sees(*camera, *renderer) && SegmentMeetsMesh(eye, end, *renderer)) return Text(0);
    }
    return Text(1);
}

// Whether the main map's part (named as `NamedPart` takes it) is drawn faint in this picture, 1 or 0, or with
// "/PIECE" after the name that piece of it, such as `shop/body`; -1 without it.
std::string PartFaintKey(std::string_view name) {
    const std::size_t slash = name.find('/');
    const Ref<kx::CMap> map = kx::mloop::GetMainScene().GetMainMap();
    const Ref<kx::CMapParts> parts = map && map->stageMap ? NamedPart(*map, name.substr(0, slash)) : nullptr;
    if (!parts || !parts->stageMapParts) return Text(-1);
    if (slash == std::string_view::npos) return Text(DrawnFaint(*parts));
    const auto& pieces = parts->stageMapParts->Pieces();
    const auto piece = std::ranges::find_if(
        pieces, [&](const kx::StageMapPiece& each) { return each.node && each.node->name == name.substr(slash + 1); });
    return piece == pieces.end() ? Text(-1) : Text(piece->DrawnAlpha() < 1.0f);
}

// How far down the screen the top of the box round what a part of the main map (named as `NamedPart` takes it) draws
// stands in the main camera's picture, in whole pixels from the top; -1 without the part, a camera or anything drawn
// in front of the camera.
std::string PartTop(std::string_view name) {
    const Link<engine::Camera> camera = engine::Camera::Main();
    const Ref<kx::CMap> map = kx::mloop::GetMainScene().GetMainMap();
    const Ref<kx::CMapParts> part = map && map->stageMap ? NamedPart(*map, name) : nullptr;
    const auto box = camera && part ? PictureBoxOf(*camera, *part) : std::nullopt;
    if (!box) return Text(-1);
    return Text(engine::RoundToInt(static_cast<float>(engine::screen::Height()) - box->second.y));
}

constexpr StateKey kKeys[] = {
    {"body_left:",
     [](std::string_view id) {
         const auto edges = BodyInPicture(id);
         return Text(edges ? (*edges)[0] : -1);
     }},
    {"body_right:",
     [](std::string_view id) {
         const auto edges = BodyInPicture(id);
         return Text(edges ? (*edges)[2] : -1);
     }},
    {"body_top:",
     [](std::string_view id) {
         const auto edges = BodyInPicture(id);
         return Text(edges ? (*edges)[1] : -1);
     }},
    {"body_bottom:",
     [](std::string_view id) {
         const auto edges = BodyInPicture(id);
         return Text(edges ? (*edges)[3] : -1);
     }},
    {"balloons_astray", BalloonsAstrayKey},
    {"balloons_on_body:", BalloonsOnBodyKey},
    {"body_span:", BodySpanKey},
    {"alpha:", AlphaKey},
    {"drawn:", DrawnKey},
    {"drawn_turn:", DrawnTurnKey},
    {"faint", FaintKey},
    {"faint:", PartFaintKey},
    {"faint_clear", FaintClearKey},
    {"before_camera", BeforeCameraKey},
    {"monsters_under:", MonstersUnder},
    {"part_seen:", PartSeen},
    {"part_top:", PartTop},
    {"sight", SightKey},
    {"spot_seen:", SpotSeen},
    {"talk_sight", TalkSightKey},
    {"sight_whole", SightWholeKey},
    {"sight_targets", SightTargetsKey},
    {"names_under_marker:", NamesUnderMarker},
    {"widget_bottom:", [](std::string_view name) { return WidgetEdge(name, &ScreenBox::bottom); }},
    {"widget_left:", [](std::string_view name) { return WidgetEdge(name, &ScreenBox::left); }},
    {"widget_right:", [](std::string_view name) { return WidgetEdge(name, &ScreenBox::right); }},
    {"widget_top:", [](std::string_view name) { return WidgetEdge(name, &ScreenBox::top); }},
};

}  // namespace

void NoteStill() {
    const Link<engine::Camera> camera = TakingStill();
    if (camera && !still().taking) {
        for (int id = 0; id < kx::CScene::CharaNum; ++id) {
            still().drawn[static_cast<std::size_t>(id)] = DrawnBy(*camera, id);
            still().boxes[static_cast<std::size_t>(id)] = Edges(BodyOnScreenOf(*camera, id, false));
        }
    }
    if (camera) {
        for (int id = 0; id < kx::CScene::CharaNum; ++id) still().turned[static_cast<std::size_t>(id)] = DrawnTurn(id);
    }
    still().taking = static_cast<bool>(camera);
}

std::span<const StateKey> DrawnKeys() { return kKeys; }

std::optional<std::pair<engine::Vec2, engine::Vec2>> PictureBoxOf(const engine::Camera& camera,
                                                                  const kx::CMapParts& part) {
    if (!part.stageMapParts || !part.stageMapParts->node) return std::nullopt;
    std::optional<std::pair<engine::Vec2, engine::Vec2>> drawn;
    for (const Link<engine::Renderer>& renderer : part.stageMapParts->node->GetAllInTree<engine::Renderer>()) {
        if (!renderer) continue;
        const engine::Bounds box = renderer->bounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 world((corner & 1 ? box.max() : box.min()).x, (corner & 2 ? box.max() : box.min()).y,
                             (corner & 4 ? box.max() : box.min()).z);
            const Vec3 point = camera.WorldToScreenPoint(world);
            if (point.z <= 0.0f) return std::nullopt;
            const engine::Vec2 at(point);
            drawn = drawn ? std::pair(glm::min(drawn->first, at), glm::max(drawn->second, at)) : std::pair(at, at);
        }
    }
    return drawn;
}

}  // namespace kxplay
