#include "mapscreen/gui_map_town_and_dungeon.hpp"

#include <limits>

#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "engine/core/text.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/tweens.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "mapscreen/guide/guidmap.hpp"
#include "menu/field/field_small_types.hpp"
#include "port/debug.hpp"
#include "ui/framework/back_ground_ui.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ux_resource.hpp"
#include "ui/framework/widget_fades.hpp"

namespace kx {
namespace {

/// Frames that the screen waits for a read or an atlas that nothing else asked for, before it shows no picture.
constexpr int kReadPatience = 90;
constexpr float kRadToDeg = 57.29578f;
/// A dungeon picture's 448 rows stand one screen unit each, as its markers and the cursor are placed; a town's are
/// stretched to the height of the stored sprite, as its marks are (×1.13).
constexpr float kDungeonPictureHeight = 448.0f;

float Heading(float radians) { return radians * kRadToDeg - 180.0f; }

void Turn(engine::Object& marker, float radians) { marker.set_localEuler(Vec3(0.0f, 0.0f, Heading(radians))); }

/// Places an object at a point of the UI's own space, keeping its depth.
void PlaceAbsolute(engine::Object& object, float x, float y) {
    const Vec3 at = object.position();
    object.set_position(Vec3(x, y, at.z));
}

std::string AtlasPath(const std::string& texture) { return UxResource::ReplacePath(texture + "Atlas"); }

/// The box in the UI's space that a rectangle of an object's own space covers.
Rect SpaceOf(const engine::Object& object, const Rect& local) {
    const Vec3 a = object.ToWorld({local.x, local.y, 0.0f}), b = object.ToWorld({local.xMax(), local.yMax(), 0.0f});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Meet(const Rect& a, const Rect& b) { return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax(); }

/// The box in the UI's space round what a widget draws, turned as its object is.
Rect DrawnBox(const engine::UIWidget& widget) {
    const Rect own = widget.localRect();
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 4; ++corner) {
        const Vec3 at =
            widget.object().ToWorld({corner & 1 ? own.xMax() : own.x, corner & 2 ? own.yMax() : own.y, 0.0f});
        low = glm::min(low, Vec2(at));
        high = glm::max(high, Vec2(at));
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

Link<PrefabChildTag> GUIMapTownAndDungeonWindow::child_map() const {
    return windowPrefabTag && engine::HasIndex(windowPrefabTag->prefabChildList, Child_map)
               ? windowPrefabTag->prefabChildList[Child_map]
               : nullptr;
}

void GUIMapTownAndDungeonWindow::SetTitle(int tween, MaybeTextView title) {
    const Link<PrefabChildTag> part = child_map();
    if (!part) return;
    if (engine::HasIndex(part->tweenList, tween) && part->tweenList[tween]) part->tweenList[tween]->PlayImmediate(true);
    if (!engine::HasIndex(part->textList, LabelName) || !part->textList[LabelName]) return;
    engine::UILabel* const label = part->textList[LabelName].get();
    SetLabelText(label, kTitleMessage);
    SetTagString(label, 0, title, true);
}

void GUIMapTownAndDungeon::Describe(engine::Class<GUIMapTownAndDungeon>& c) {
    c.Base<GUIMapDetailBase>();
    c.Field("windowControl", &GUIMapTownAndDungeon::windowControl);
}

GUIDelayWindow* GUIMapTownAndDungeon::OwnWindow() const { return windowControl.get(); }

void GUIMapTownAndDungeon::OnInit(GUIMapWindow* mapTopWindow, FieldCloseButtonWindow* closeBtn) {
    GUIMapDetailBase::OnInit(mapTopWindow, closeBtn);
    readPatience = 0;
}

void GUIMapTownAndDungeon::ToggleCurrentStatus(Status a, Status b) {
    if (status == static_cast<int>(a)) {
        status = static_cast<int>(b);
    } else if (status == static_cast<int>(b)) {
        status = static_cast<int>(a);
    }
}

// The town's camera is one of the scene's, placed and aimed as the town's text says: it looks along its own +z, with
// +x to the right of the picture, and draws at 4:3 whatever the screen. The point is taken in game units as it stands.
Vec2 GUIMapTownAndDungeon::ProjectTownPoint(Vec3 point, engine::Camera* camera) {
    const TOWNMAP_INFO& town = guidmap::GetTownMapInfo();
    if (town.TownDebugFov <= 0.0f || town.TownCamPos == town.TownCamRef) return Vec2(0.0f);
    const Vec3 eye = town.TownCamPos * 20.0f, target = town.TownCamRef * 20.0f;
    Quat facing = engine::LookRotation(target - eye);
    if (camera) {
        camera->fieldOfView = town.TownDebugFov;
        camera->nearClip = 1.0f;
        camera->farClip = 5000.0f;
        camera->object().set_position(eye);
        camera->object().LookAt(target);
        facing = camera->object().rotation();
    }
    const Vec3 local = glm::conjugate(facing) * (point - eye);
    const float halfHeight = local.z * std::tan(glm::radians(town.TownDebugFov) * 0.5f);
    if (halfHeight == 0.0f) return Vec2(0.0f);
    return Vec2(local.x / (halfHeight * 1.3333334f), local.y / halfHeight);
}

Link<engine::Camera> GUIMapTownAndDungeon::FindConvCamera() {
    const Link<engine::Object> holder = engine::scene::Find(kConvCameraPath.substr(1));
    return holder ? holder->Get<engine::Camera>() : nullptr;
}

// Reads what the mini map would have read, when it has not, and asks for the picture.
bool GUIMapTownAndDungeon::LoadStep() {
    const KXMAP mode = guidmap::GetKXMapMode();
    if (mode != KXMAP_TOWN && mode != KXMAP_DUNGEON) return true;
    const bool patient = ++readPatience < kReadPatience;
    std::string texture, pack, picture;
    guidmap::GetLoadFileName(texture, pack, guidmap::GetGuidMapInfo());
    const Ref<CCharacter2> player = mloop::GetMainScene().GetControlChara();
    const bool read = mode == KXMAP_DUNGEON
                          ? guidmap::ReadNaviInfo(pack, player ? player->GetPosition() : Vec3(0.0f), texture, picture)
                          : guidmap::ReadTownInfo(pack);
    if (!read) {
        if (patient) return false;
        engine::ReportError(pack, "the map's navigation text could not be read; the map shows no picture");
        return true;
    }
    const Link<UxResource> resources = UxResource::Instance;
    if (!resources) return true;
    const std::string atlas = AtlasPath(texture);
    if (!resources->IsExistFile(atlas)) {
        resources->Load(atlas);
        ownAtlas = atlas;
    }
    if (resources->IsLoaded(atlas) || resources->IsFailed(atlas)) return true;
    return !patient;
}

Link<engine::Object> GUIMapTownAndDungeon::Icon(std::string_view name) const {
    const Link<engine::Object> icons = map ? map->Find("icon") : nullptr;
    return icons ? icons->Find(name) : nullptr;
}

void GUIMapTownAndDungeon::PostCreateStep() {
    FindMapTop();
    townAndDungeonMap = WindowPart(windowControl ? windowControl->windowInstance : nullptr, "T&D_Map(Clone)");
    map = townAndDungeonMap ? townAndDungeonMap->Find("Clip/map") : nullptr;
    mapSprite = map ? map->Find("Sprite_map") : nullptr;

    kxCScene& scene = mloop::GetMainScene();
    const Ref<CCharacter2> player = scene.GetControlChara();
    Debug::AssertMsg(player != nullptr, "player not exist!");
    playerPos = player ? player->GetPosition() : Vec3(0.0f);
    playerRot = player ? player->GetRotation() : Vec3(0.0f);

    guidmap::GetLoadFileName(textureName, iconFileName, guidmap::GetGuidMapInfo());
    guidmap::InitGuidMapReadBg(iconFileName);
    const KXMAP mode = guidmap::GetKXMapMode();
    const Link<GUIMap> screen = Screen();
    if (mode == KXMAP_DUNGEON) {
        std::string picture;
        guidmap::ReadNaviInfo(iconFileName, playerPos, textureName, picture);
        if (screen) screen->FieldOff();
        PlaceDungeonMarkers();
    } else if (mode == KXMAP_TOWN) {
        guidmap::ReadTownInfo(iconFileName);
        if (screen) screen->FieldOff();
        PlaceTownMarks();
    }
    guidmap::ReadTitleInfo();
    const std::optional<std::string>& title = guidmap::DngTitleInfo().DisplayName;
    const MaybeText shown = title ? MaybeText(engine::ToUtf16(*title)) : std::nullopt;
    if (windowControl) {
        if (mode == KXMAP_DUNGEON) windowControl->SetDungeonMapTitle(shown);
        if (mode == KXMAP_TOWN) windowControl->SetTownMapTitle(shown);
    }

    textureName += "Atlas";
    const std::string atlasPath = UxResource::ReplacePath(textureName);
    const Link<UxResource> resources = UxResource::Instance;
    if (map && resources && resources->IsLoaded(atlasPath)) {
        const Link<engine::Object> atlas = GUIUtility::CreatePrefabUI(map.get(), atlasPath);
        const Link<engine::UIAtlas> sheet = atlas ? atlas->Get<engine::UIAtlas>() : nullptr;
        // The stored sprite names the map's picture in the atlas.
        if (const Link<engine::UISprite> sprite = mapSprite ? mapSprite->Get<engine::UISprite>() : nullptr)
            sprite->atlas = sheet;
    }
    if (mode == KXMAP_DUNGEON && mapSprite) {
        const Vec3 size = mapSprite->localScale();
        mapSprite->set_localScale(Vec3(size.x, kDungeonPictureHeight, size.z));
    }

    if (mode == KXMAP_DUNGEON) PlaceDungeonCursor();
    if (mode == KXMAP_TOWN) {
        PlaceTownCursor();
        LayOutNames();
    }
    SetActive(plusButton, true);
    SetActive(minusButton, true);
    SetActive(switchButton, false);
    // The menus' background, where the scene has one.
    if (BackGroundUI::Instance()) {
        BackGroundUI::DispStart(true, BackGroundUI::DEFAULT_PREFAB_PATH);
        BackGroundUI::SetSolidColor(0.0f, 0.0f, 0.0f, 1.0f);
    }
    if (pCloseBtn) {
        const Vec3 at = pCloseBtn->object().localPosition();
        pCloseBtn->object().set_localPosition(Vec3(at.x, at.y, -10.0f));
    }
}

void GUIMapTownAndDungeon::PlaceDungeonMarkers() {
    const DNGMAP_BASEINFO* image = guidmap::GetNowActiveDngBaseInfo(playerPos);
    const Link<engine::Object> icons = map ? map->Find("icon") : nullptr;
    if (!image || !image->tex_name || !icons) return;
    const int count = static_cast<int>(guidmap::DngMapjumpInfoNum());
    for (int i = 0; i < count; ++i) {
        const DNG_MAPJUMP_INFO* marker = guidmap::GetDngMapjumpInfo(i);
        if (!marker || marker->tex_name != *image->tex_name) continue;
        const std::optional<std::string> kind = guidmap::GetDngMapjumpCurStr(marker->id);
        const Link<engine::Object> shape = kind ? icons->Find(*kind) : nullptr;
        if (!shape) continue;
        const float w = static_cast<float>(guidmap::GetDngMapjumpCursor(marker->id, 4));
        const float h = static_cast<float>(guidmap::GetDngMapjumpCursor(marker->id, 5));
        const Link<engine::Object> copy = shape->Instantiate(icons.get());
        copy->set_active(true);
        copy->set_localPosition(Vec3((w * 0.5f + static_cast<float>(marker->pos[0] - 256)) * 1.25f,
                                     MAP_ORIGIN_OFFSET_Y - (h * 0.5f + static_cast<float>(marker->pos[1] - 224)),
                                     shape->localPosition().z));
    }
}

void GUIMapTownAndDungeon::PlaceTownMarks() {
    const Link<engine::Object> icons = map ? map->Find("icon") : nullptr;
    if (!icons) return;
    for (int i = 0; i < guidmap::GetTownMarkNum(); ++i) {
        const TOWN_MARK_INFO* mark = guidmap::GetTownMarkInfo(i);
        const TOWN_NAVI_MARKINFO* kind = mark ? guidmap::GetTownNaviMarkInfo(mark->id) : nullptr;
        const Link<engine::Object> shape = kind && kind->name ? icons->Find(*kind->name) : nullptr;
        if (!shape) continue;
        const Link<engine::Object> copy = shape->Instantiate(icons.get());
        copy->set_active(true);
        copy->set_localPosition(Vec3(
            (static_cast<float>(kind->tex[2]) * 0.5f + static_cast<float>(mark->xy[0])) * 1.25f,
            (static_cast<float>(kind->tex[3]) * 0.5f + static_cast<float>(mark->xy[1])) * -1.13f + MAP_ORIGIN_OFFSET_Y,
            shape->localPosition().z));
        const Vec3 scale = shape->localScale();
        copy->set_localScale(Vec3(scale.x * 1.2f, scale.y * 1.2f, scale.z));
        if (mark->name.empty()) continue;
        const Link<engine::Object> name = copy->Find("Name");
        if (const Link<engine::UILabel> label = name ? name->Get<engine::UILabel>() : nullptr) {
            label->set_text(engine::ToUtf16(mark->name));
            name->set_active(true);
        }
    }
}

void GUIMapTownAndDungeon::PlaceDungeonCursor() {
    const DNGMAP_BASEINFO* image = guidmap::GetNowActiveDngBaseInfo(playerPos);
    const Link<engine::Object> cursor = Icon("icon_cursor");
    if (!image || !cursor) return;
    guidmap::SetActiveHosei(playerPos, playerRot);
    const float a = (playerPos.x - image->center_offset[0]) * image->scale[0];
    const float c = (playerPos.z - image->center_offset[1]) * image->scale[1];
    const float r = guidmap::DngCurRotOffset();
    // Each axis turns with itself only, as the pictures were drawn for.
    PlaceAbsolute(*cursor, (a * std::cos(r) - a * std::sin(r)) * 1.25f,
                  (MAP_ORIGIN_OFFSET_Y - (c * std::sin(r) + c * std::cos(r))) * 0.99609375f);
    Turn(*cursor, playerRot.y + r);
}

void GUIMapTownAndDungeon::PlaceTownCursor() {
    const TOWNMAP_INFO& town = guidmap::GetTownMapInfo();
    const bool interior = town.Interior != 0;
    const Link<engine::Object> star = Icon("icon_star"), arrow = Icon("icon_cursor");
    SetActive(star, interior);
    SetActive(arrow, !interior);
    const Link<engine::Object> marker = interior ? star : arrow;
    if (!marker) return;
    if (!convCamera) convCamera = FindConvCamera();
    const Vec2 ndc = ProjectTownPoint(interior ? guidmap::InteriorPos() : playerPos, convCamera.get());
    PlaceAbsolute(*marker, ndc.x * -320.0f, ndc.y * 255.0f + MAP_ORIGIN_OFFSET_Y);
    if (interior) {
        marker->set_localEuler(Vec3(0.0f));
    } else {
        Turn(*marker, playerRot.y + town.MapNorthRot + town.TownDbgRot.y);
    }
}

void GUIMapTownAndDungeon::LayOutNames() {
    const Link<engine::Object> icons = map ? map->Find("icon") : nullptr;
    if (!icons || !mapSprite) return;
    struct Named {
        engine::UILabel* label;
        size_t mark;
    };
    // The names of the marks placed, whether or not the screen is in the scene yet, and every mark's box.
    std::vector<Named> names;
    std::vector<Rect> marks;
    for (int i = 0; i < icons->childCount(); ++i) {
        const Link<engine::Object> copy = icons->child(i);
        if (!copy || !copy->active() || copy->name.starts_with("icon_")) continue;
        const Link<engine::Object> sprite = copy->Find("Sprite");
        if (!sprite) continue;
        const Rect mark = SpaceOf(*sprite, {-0.5f, -0.5f, 1.0f, 1.0f});
        marks.push_back(mark);
        const Link<engine::Object> name = copy->Find("Name");
        const Link<engine::UILabel> label = name && name->active() ? name->Get<engine::UILabel>() : nullptr;
        if (label) names.push_back({label.get(), marks.size() - 1});
    }
    // A name keeps clear of the picture's edges by this much, and of the other names by a little.
    const Rect picture = SpaceOf(*mapSprite, {-0.5f, -0.5f, 1.0f, 1.0f});
    constexpr float kEdge = 14.0f, kApart = 2.0f;
    const Rect inside{picture.x + kEdge, picture.y + kEdge, picture.width - 2.0f * kEdge,
                      picture.height - 2.0f * kEdge};
    const auto within = [&](const Rect& box) {
        return box.x >= inside.x && box.xMax() <= inside.xMax() && box.y >= inside.y && box.yMax() <= inside.yMax();
    };
    const auto grown = [](const Rect& box, float by) {
        return Rect{box.x - by, box.y - by, box.width + 2.0f * by, box.height + 2.0f * by};
    };
    // Each name takes the first side of its mark where it meets no mark and no name already laid, under it as the
    // template has it, then over it, then beside it. This layout is the town's alone, so a name stands where it stood
    // at every opening, wherever the hero is.
    struct Placed {
        Rect under;  // where the template puts it
        Rect box;    // where it stands
    };
    std::vector<Placed> placed;
    placed.reserve(names.size());
    const auto meetsLaid = [&](const Rect& box, size_t self) {
        for (size_t i = 0; i < placed.size(); ++i)
            if (i != self && Meet(grown(box, kApart), placed[i].box)) return true;
        return false;
    };
    const auto meetsMark = [&](const Rect& box, size_t own) {
        for (size_t i = 0; i < marks.size(); ++i)
            if (i != own && Meet(box, marks[i])) return true;
        return false;
    };
    for (size_t n = 0; n < names.size(); ++n) {
        const Named& named = names[n];
        const Rect under = SpaceOf(named.label->object(), named.label->localRect());
        const float w = under.width, h = under.height;
        const Rect& own = marks[named.mark];
        const Vec2 mid = own.center();
        const float besideX = own.width * 0.5f + kApart + w * 0.5f;
        const Vec2 centres[] = {under.center(),
                                {under.center().x, mid.y + (mid.y - under.center().y)},
                                {mid.x + besideX, mid.y},
                                {mid.x - besideX, mid.y}};
        Rect chosen = under;
        for (const Vec2 centre : centres) {
            const Rect box{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
            if (within(box) && !meetsMark(box, named.mark) && !meetsLaid(box, placed.size())) {
                chosen = box;
                break;
            }
        }
        placed.push_back({under, chosen});
    }
    // The hero's marker is drawn over the names, so that it always shows where he stands. A name that it would lie on
    // gives way instead: it takes the nearest place beside its mark that is clear of the marker, of the other marks and
    // names, and that keeps within what the town's own names reach, so that it never runs out past the fences.
    const Link<engine::Object> marker = Icon(guidmap::GetTownMapInfo().Interior != 0 ? "icon_star" : "icon_cursor");
    std::vector<Rect> hero;
    if (marker && marker->active())
        for (const Link<engine::UIWidget>& widget : marker->GetAllInTree<engine::UIWidget>())
            if (widget && widget->enabled()) hero.push_back(DrawnBox(*widget));
    const auto onHero = [&](const Rect& box) {
        return std::ranges::any_of(hero, [&](const Rect& drawn) { return Meet(box, drawn); });
    };
    for (size_t n = 0; n < placed.size(); ++n) {
        if (!onHero(placed[n].box)) continue;
        // The reach of the other names as the town lays them.
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (size_t i = 0; i < placed.size(); ++i) {
            if (i == n) continue;
            low = glm::min(low, Vec2(placed[i].box.x, placed[i].box.y));
            high = glm::max(high, Vec2(placed[i].box.xMax(), placed[i].box.yMax()));
        }
        const auto inReach = [&](const Rect& box) {
            return within(box) && box.x >= low.x && box.xMax() <= high.x && box.y >= low.y && box.yMax() <= high.y;
        };
        const Rect& own = marks[names[n].mark];
        const float w = placed[n].box.width, h = placed[n].box.height;
        // The places tried lie on a grid of a few units round the mark, off the mark itself and no farther from it
        // than a line's height, so that the name still reads as the mark's. The nearest to the mark is taken, and of
        // those the nearest to where the town puts it.
        constexpr float kGrid = 2.0f;
        const float reachX = own.width * 0.5f + w * 0.5f + h, reachY = own.height * 0.5f + h * 1.5f;
        const Vec2 mid = own.center(), home = placed[n].box.center();
        std::optional<Rect> chosen;
        Vec2 best(std::numeric_limits<float>::max());
        for (float dy = -reachY; dy <= reachY; dy += kGrid) {
            for (float dx = -reachX; dx <= reachX; dx += kGrid) {
                const Rect box{mid.x + dx - w * 0.5f, mid.y + dy - h * 0.5f, w, h};
                if (Meet(box, own)) continue;
                const float gap =
                    std::max({own.x - box.xMax(), box.x - own.xMax(), own.y - box.yMax(), box.y - own.yMax(), 0.0f});
                if (gap > h) continue;
                const Vec2 score(gap, glm::length(box.center() - home));
                if (score.x > best.x || (score.x == best.x && score.y >= best.y)) continue;
                if (!inReach(box) || onHero(box) || meetsMark(box, names[n].mark) || meetsLaid(box, n)) continue;
                best = score;
                chosen = box;
            }
        }
        if (chosen) placed[n].box = *chosen;
    }
    for (size_t n = 0; n < placed.size(); ++n) {
        engine::Object& object = names[n].label->object();
        const Vec2 by = placed[n].box.center() - placed[n].under.center();
        const Vec3 at = object.position();
        object.set_position(Vec3(at.x + by.x, at.y + by.y, at.z));
    }
}

void GUIMapTownAndDungeon::OnSwitchIconVisible() {
    const Link<engine::Object> icons = map ? map->Find("icon") : nullptr;
    if (icons) icons->set_active(!icons->active());
    ToggleLabel(iconButton ? iconButton->Find("Label").get() : nullptr, 61100, 61101);
}

void GUIMapTownAndDungeon::OnClose() {
    const bool interior = guidmap::GetTownMapInfo().Interior != 0;
    const Link<engine::Object> marker = Icon(interior ? "icon_star" : "icon_cursor");
    const Link<engine::Object> glow = marker ? marker->Find(interior ? "map_star" : "map_cursor") : nullptr;
    if (const Link<engine::TweenColor> tween = glow ? glow->Get<engine::TweenColor>() : nullptr)
        tween->set_enabled(false);
    status = CloseFadeOutStatus();
}

void GUIMapTownAndDungeon::ResetMapDrawItem() {
    if (BackGroundUI::Instance()) BackGroundUI::DispEnd();
    DestroyMapTop();
    if (windowControl) {
        windowControl->DestroyImmediateWindow();
        windowControl->IsCreateWindow = false;
    }
    map = mapSprite = townAndDungeonMap = nullptr;
}

void GUIMapTownAndDungeon::EveryStep() { FadeTweenColor::CheckNonUsedObject(); }

void GUIMapTownAndDungeon::OnDestroyInner() {
    windowControl = nullptr;
    map = mapSprite = townAndDungeonMap = nullptr;
    guiMap = guiMapWindow = mapTop = plusButton = minusButton = switchButton = iconButton = slideBar = nullptr;
}

void GUIMapTownAndDungeon::OnDestroy() {
    // An atlas that this screen asked for goes with it; the mini map keeps its own.
    if (!ownAtlas.empty() && UxResource::Instance) UxResource::Instance->Unload(ownAtlas);
    ownAtlas.clear();
    OnDestroyInner();
}

}  // namespace kx
