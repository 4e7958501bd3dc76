/*
 * Shows the world map screen as two stacked views in one window: a local view of tiles centred on
 * the player and a view of the whole world. PostCreateStep finds the window's parts, reads the
 * player's state, works out the tile offsets and then has SetMapDrawItem place tiles, markers,
 * names and icons. A press of the switch button reaches OnExchangeWorldLocal, which flips
 * isLocalMap at once but, when a captured picture is available, leaves the swap of the panels to
 * StepCrossFade, run from EveryStep. The depth (z) of the two panels decides which view is in
 * front, so the placing helpers change x and y and keep z. Input is locked during the cross fade,
 * and crossFadeLock pairs each lock with one unlock, also when the screen closes in the middle of
 * a fade.
 */
#include "mapscreen/gui_map_world.hpp"

#include "app/app.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/text.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/class.hpp"
#include "engine/ui/tweens.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/ui_widget.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/world/field_ship.hpp"
#include "mapscreen/guide/guidmap.hpp"
#include "menu/field/field_small_types.hpp"
#include "save/kx_save_data.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/back_ground_ui.hpp"
#include "ui/framework/ux_camera_2d_control.hpp"

namespace kx {
namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kCrossFadeSeconds = 0.5f;
constexpr int kIconMessage = 61100, kIconMessageOff = 61101;
// The switch's first message also serves as the banner text of the world view, in ShowFieldName.
constexpr int kSwitchMessage = 61102, kSwitchMessageLocal = 61103;

// Takes a heading in radians and turns the picture about z in degrees. The half turn taken off
// means that the unrotated picture stands for a heading of pi: heading 0 gives -180 degrees, pi/2
// gives -90 and pi gives 0.
void Turn(engine::Object& marker, float radians) {
    marker.set_localEuler(Vec3(0.0f, 0.0f, radians * kRadToDeg - 180.0f));
}

// Sets x and y in world space whatever the parents' offset and scale, and keeps the world z,
// because depth orders the views and their parts.
void PlaceAbsolute(engine::Object& object, float x, float y) {
    const Vec3 at = object.position();
    object.set_position(Vec3(x, y, at.z));
}

// The same in the parent's space, so the object follows its layer when that is shifted or scaled.
void PlaceLocal(engine::Object& object, float x, float y) {
    const Vec3 at = object.localPosition();
    object.set_localPosition(Vec3(x, y, at.z));
}

// Switches the widgets and not the objects, so a place's point stays active even when nothing of
// it is drawn.
void EnableSprites(engine::Object& marker, bool on) {
    for (const Link<engine::UIWidget>& sprite : marker.GetAllInTree<engine::UIWidget>()) sprite->set_enabled(on);
}

// The box round what a widget draws, in the space of `space`, or in the world's without one.
Rect BoxIn(const engine::Object* space, const engine::UIWidget& widget) {
    // All four corners are taken through the transforms, since the player's arrow is turned and
    // any corner can become the extreme one. A box of 20 by 10 turned by 90 degrees comes out as
    // 10 by 20.
    const Rect own = widget.localRect();
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 4; ++corner) {
        // Bit 0 of the corner number picks left or right, bit 1 picks the low or high y.
        const Vec3 local(corner & 1 ? own.xMax() : own.x, corner & 2 ? own.yMax() : own.y, 0.0f);
        const Vec3 world = widget.object().ToWorld(local);
        const Vec3 at = space ? space->ToLocal(world) : world;
        low = glm::min(low, Vec2(at));
        high = glm::max(high, Vec2(at));
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

// The comparisons are strict, so boxes that only share an edge do not meet.
bool Meet(const Rect& a, const Rect& b) { return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax(); }

// Here shared edges count as inside, so a name flush with the edge of the view is still whole.
bool Holds(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && inner.xMax() <= outer.xMax() && outer.y <= inner.y && inner.yMax() <= outer.yMax();
}

// Whether a box lies across the line of a coast, the ellipse inside `shore`: neither wholly inside it nor wholly
// outside, each by `clear` and more.
bool AcrossShore(const Rect& shore, const Rect& box, float clear) {
    const Vec2 middle = shore.center(), half = Vec2(shore.width, shore.height) * 0.5f;
    const Vec2 from = Vec2(box.x, box.y) - middle, to = Vec2(box.xMax(), box.yMax()) - middle;
    // Gives a point's distance as a share of the ellipse's radius in its direction: 1 on the line,
    // less inside, more outside. The lower bound of 1 keeps the divisor above zero when the
    // ellipse is small or is shrunk by the gap.
    const auto out = [&](Vec2 point, float grow) { return glm::length(point / glm::max(half + grow, Vec2(1.0f))); };
    // Clamping the centre into the box gives the box's point nearest to the centre, which is the
    // centre itself when the box covers it. The farthest point is always a corner, picked axis by
    // axis.
    const Vec2 nearest = glm::clamp(Vec2(0.0f), from, to);
    const Vec2 farthest(std::abs(from.x) > std::abs(to.x) ? from.x : to.x,
                        std::abs(from.y) > std::abs(to.y) ? from.y : to.y);
    // With half sizes 100 and 50, a gap of 2 and a box from (90, -5) to (110, 5), the farthest
    // corner gives about 1.13 against the shrunk ellipse and the nearest point about 0.88 against
    // the grown one, so the box lies across the line.
    return out(farthest, -clear) > 1.0f && out(nearest, clear) < 1.0f;
}

// The places' names of an icon layer give way to the player's marker and to the edges of the map's area: a name that
// the marker would cover, or that an edge would cut while its place's point is in sight, stands on the first side of
// its place where it meets neither the marker, nor another name, nor another place's point, and is seen whole: across
// its place, then on the two sides between. Where the layer draws a coast (its "shore", the box round the land's
// ellipse), no name stands across its line, where the line and the change of colour cut through the letters.
void KeepNamesClearOf(engine::Object& layer, const engine::Object& marker) {
    constexpr float kGap = 2.0f;    // round a name
    constexpr float kPoint = 8.0f;  // round a place's point: half a place's dot and more
    const Link<engine::Object> names = layer.Find("names");
    // The marker must already be in its final place, because its boxes are measured below. Without
    // an active marker no name moves, not even one cut by an edge or the coast.
    if (!names || !marker.active()) return;
    const auto markerWidgets = marker.GetAllInTree<engine::UIWidget>();
    const auto grown = [](const Rect& box, float by) {
        return Rect{box.x - by, box.y - by, box.width + 2.0f * by, box.height + 2.0f * by};
    };
    // Accepts a null place and returns null for a place without a name, so callers test only the
    // result.
    const auto labelOf = [](const Link<engine::Object>& place) {
        const Link<engine::Object> name = place ? place->Find("Name") : nullptr;
        return name ? name->Get<engine::UILabel>() : nullptr;
    };
    // Without a clip area there is no edge to cut a name, and the edge test below is then always
    // false.
    const std::optional<Rect> view = engine::UIPanel::ClipOf(*names);
    const Link<engine::Object> shoreObject = layer.Find("shore");
    const Link<engine::UIWidget> shoreWidget = shoreObject ? shoreObject->Get<engine::UIWidget>() : nullptr;
    const std::optional<Rect> shore = shoreWidget ? std::optional(BoxIn(names.get(), *shoreWidget)) : std::nullopt;
    // Names are settled in child order: a later name is tested against the new positions of the
    // earlier ones, an earlier name against the stored positions of the later ones. Reordering the
    // children can therefore change the layout.
    for (int i = 0; i < names->childCount(); ++i) {
        const Link<engine::Object> place = names->child(i);
        const Link<engine::UILabel> label = labelOf(place);
        if (!label) continue;
        engine::Object& name = label->object();
        // Measured in the place's own space, as are the candidate sides, and computed anew on each
        // call because the name moves between calls. Widgets that are switched off cover nothing.
        const auto underMarker = [&] {
            const Rect box = grown(BoxIn(place.get(), *label), kGap);
            return std::ranges::any_of(markerWidgets, [&](const Link<engine::UIWidget>& widget) {
                return widget && widget->enabled() && Meet(box, BoxIn(place.get(), *widget));
            });
        };
        // Tests against the points of the other places as well as their names, a point being a
        // square of 16 units round the place's position.
        const auto onOthers = [&] {
            const Rect box = grown(BoxIn(place.get(), *label), kGap);
            for (int j = 0; j < names->childCount(); ++j) {
                const Link<engine::Object> other = names->child(j);
                if (!other || other == place) continue;
                const Vec2 point(place->ToLocal(other->position()));
                if (Meet(box, Rect{point.x - kPoint, point.y - kPoint, 2.0f * kPoint, 2.0f * kPoint})) return true;
                if (const Link<engine::UILabel> theirs = labelOf(other);
                    theirs && Meet(box, BoxIn(place.get(), *theirs)))
                    return true;
            }
            return false;
        };
        // The place itself does not move, so this holds for all the sides tried.
        const bool placeInSight = view && view->Contains(Vec2(place->position()));
        // A name wholly outside the view is not cut, only one that straddles the edge. The clip
        // area is compared in world space, so the box is taken there too.
        const auto cut = [&] {
            if (!placeInSight) return false;
            const Rect box = BoxIn(nullptr, *label);
            return Meet(*view, box) && !Holds(*view, box);
        };
        const auto ashore = [&] { return shore && AcrossShore(*shore, BoxIn(names.get(), *label), kGap); };
        // Kept from before any move, since it decides the fallback at the end. Overlap with other
        // names does not start a move; it only rules out sides once a move is needed.
        const bool covered = underMarker();
        if (!covered && !cut() && !ashore()) continue;
        const Vec3 stored = name.localPosition();
        const Rect box = BoxIn(place.get(), *label);
        // The pivot is the step from the label's position to the centre of its box, so placing the
        // label at side - pivot centres the box on that side. With the label at (0, 20) and its
        // centre at (0, 26), the pivot is (0, 6), and the opposite side (0, -26) needs the
        // position (0, -32).
        const Vec2 centre = box.center(), pivot = centre - Vec2(stored);
        // A name above or below its place tries left and right after the opposite side; a name
        // beside its place tries above and below.
        const bool upright = std::abs(centre.y) >= std::abs(centre.x);
        // Half the box plus the point's margin keeps the name off its own place: a box 60 wide
        // gets its centre at 38 and so spans 8 to 68.
        const float beside = box.width * 0.5f + kPoint, over = box.height * 0.5f + kPoint;
        const Vec2 sides[] = {-centre, upright ? Vec2(beside, 0.0f) : Vec2(0.0f, over),
                              upright ? Vec2(-beside, 0.0f) : Vec2(0.0f, -over)};
        bool clear = false;
        for (const Vec2 side : sides) {
            // Every side is tried by really moving the label, because the tests read its present
            // box. When the loop ends without a clear side the label stands on the last one tried,
            // so both fallbacks below put the stored position back.
            name.set_localPosition(Vec3(side - pivot, stored.z));
            if ((clear = !underMarker() && !onOthers() && !cut() && !ashore())) break;
        }
        // A name that only an edge or the coast cuts, with no side clear, stays where it stood.
        if (!clear && !covered) {
            name.set_localPosition(stored);
            continue;
        }
        // With no side clear it stands as stored, level with the marker and of greater depth, so drawn in front of it:
        // the marker then never hides it, and it stays in its own view's layer, behind the other view when that view
        // is in front.
        if (!clear) {
            name.set_localPosition(stored);
            const Vec3 at = name.position();
            name.set_position(Vec3(at.x, at.y, marker.position().z));
            for (const Link<engine::UIWidget>& widget : markerWidgets)
                if (widget) label->depth = std::max(label->depth, widget->depth + 1);
        }
    }
}

}  // namespace

// Ties a map number to the name of its point object. The name is a lookup key used in the icon
// layers of both views, so it has to stay letter for letter as the prefab has it; a name that is
// not found leaves a null icon, which later steps skip.
const std::array<GUIMapWorld::MapIconName, GUIMapWorld::TandD_MAP_ICON_MAX> GUIMapWorld::MapIconNameTBL{{
    {1, "point_mapBlue_01Dunmere"},
    {25, "point_mapBlue_02Calder"},
    {26, "point_mapBlue_03Portlink"},
    {49, "point_mapBlue_04Docks"},
    {56, "point_mapBlue_05HollinMonestary"},
    {54, "point_mapBlue_06Doni"},
    {83, "point_mapBlue_07RiverSideChurch"},
    {57, "point_mapBlue_08Elmora"},
    {58, "point_mapBlue_09Grimsby"},
    {247, "point_mapBlue_10ArenaRoad"},
    {119, "point_mapBlue_11Astrel"},
    {273, "point_mapBlue_12WestChurch"},
    {140, "point_mapBlue_13Luckham"},
    {156, "point_mapBlue_14SeaSideChurch"},
    {164, "point_mapBlue_15MedalQueen"},
    {184, "point_mapBlue_16Heddle'sHouse"},
    {178, "point_mapBlue_17SouthmereC"},
    {207, "point_mapBlue_18Stonespan"},
    {271, "point_mapBlue_19Wintrel'sHouse"},
    {275, "point_mapBlue_20SnowOverChurch"},
    {240, "point_mapBlue_21Frostwick"},
    {274, "point_mapBlue_22DesertChurch"},
    {296, "point_mapBlue_23Highmoor"},
    {295, "point_mapBlue_24PapalManor"},
    {60, "point_mapBlue_25Aviary"},
    {287, "point_mapBlue_26DeltaValley"},
    {166, "point_mapBlue_27Aurum"},
    {5, "point_mapRed_01CascadeCaves"},
    {259, "point_mapRed_02Bridge"},
    {33, "point_mapRed_03CalderTower"},
    {59, "point_mapRed_04OldMonastery"},
    {95, "point_mapRed_05WishingHill"},
    {124, "point_mapRed_06Cavern"},
    {131, "point_mapRed_07MolePit"},
    {397, "point_mapRed_08QMonument"},
    {298, "point_mapRed_09SouthmereV"},
    {161, "point_mapRed_10NoblePeak"},
    {172, "point_mapRed_11RuinsOfDarkness"},
    {219, "point_mapRed_12Mason"},
    {250, "point_mapRed_13HerbgardenCaverns"},
    {154, "point_mapRed_14Dragon'sMausoleum"},
    {276, "point_mapRed_15DivineAerie"},
    {376, "point_mapRed_16LastDungeon"},
}};

// The operation's name is the string that PostCreateStep gives to the switch button, so the two
// have to change together.
void GUIMapWorld::Describe(engine::Class<GUIMapWorld>& c) {
    c.Base<GUIMapDetailBase>();
    c.Field("windowControl", &GUIMapWorld::windowControl);
    c.Operation("OnExchangeWorldLocal", &GUIMapWorld::OnExchangeWorldLocal);
}

// The picture is that of the world view. The result is null until PostCreateStep has found the
// panel, and again once ResetMapDrawItem has dropped it.
engine::Object* GUIMapWorld::ZoomPicture() const {
    return smallMapPanel ? smallMapPanel->Find("Picture").get() : nullptr;
}

GUIDelayWindow* GUIMapWorld::OwnWindow() const { return windowControl.get(); }

bool GUIMapWorld::IsThereCloseButton() {
    return status == static_cast<int>(Status::UpdateSmallMap) || status == static_cast<int>(Status::UpdateBigMap) ||
           status == static_cast<int>(Status::UpdateLocalMap);
}

void GUIMapWorld::OnInit(GUIMapWindow* mapTopWindow, FieldCloseButtonWindow* closeBtn) {
    GUIMapDetailBase::OnInit(mapTopWindow, closeBtn);
    mapAlphaFadeCapturePos = playerRot = localMapSize = Vec3(0.0f);
    isCapturedStart = false;
    interior = 0;
    isLocalMap = guidmap::GetKXActiveMap() == 1;
    // The captured picture hangs beside the application's own capture object. When none can be
    // made, OnExchangeWorldLocal swaps the views without a fade.
    if (App::captureUx && App::captureUx->object().parent()) {
        capturedBgUx = CapturedBgUx::CreateInstance(App::captureUx->object().parent().get(), "CapturedBg");
    }
}

void GUIMapWorld::CallOpenFadeOutDelegate() {
    // The delegate is taken out before it is called, so it runs at most once, and one that it sets
    // during the call is kept for the next time.
    if (FadeFuncion f = std::exchange(openFadeOut, nullptr)) f();
}

void GUIMapWorld::CallCloseFadeOutDelegate() {
    if (FadeFuncion f = std::exchange(closeFadeOut, nullptr)) f();
}

// Any status other than these two is left alone, so a call during opening or closing does not
// disturb the sequence.
void GUIMapWorld::ToggleCurrentStatus(Status a, Status b) {
    if (status == static_cast<int>(a)) {
        status = static_cast<int>(b);
    } else if (status == static_cast<int>(b)) {
        status = static_cast<int>(a);
    }
}

// In both naming schemes "big" is the local view and "small" the world view. The result is null
// when the layer or the named part is missing, so callers have to test it.
Link<engine::Object> GUIMapWorld::Layer(bool local, std::string_view name) const {
    const Link<engine::Object>& icons = local ? bigMapIcon : smallMapIcon;
    return icons ? icons->Find(name) : nullptr;
}

// The banner names what the view in front shows: the local view the field under the player (the sea when sailing
// it, else the world field, also when the map was opened away from it), the world view the whole world, in the words
// of the switch that leads to it.
void GUIMapWorld::ShowFieldName() {
    const Link<engine::Object> banner = worldMap ? worldMap->FindInTree("Banner") : nullptr;
    const Link<engine::Object> text = banner ? banner->FindInTree("Label") : nullptr;
    const Link<engine::UILabel> label = text ? text->Get<engine::UILabel>() : nullptr;
    if (!label) return;
    const int here = kx_mapjump::GetMainMapNo();
    MaybeText name = MessageManager::GetCommonMsgBody(kSwitchMessage);
    if (isLocalMap) {
        const std::optional<std::string> field =
            kx_mapinfo::GetMapTitle(guidmap::CheckOpenFieldMap(here) ? here : kx_mapinfo::FIELD_MAP_NO);
        name = field ? MaybeText(engine::ToUtf16(*field)) : std::nullopt;
    }
    // A field without a title hides the banner and empties the label, so the name of the view
    // shown before does not stay.
    banner->set_active(name.has_value());
    label->set_text(name.value_or(u""));
}

// Runs once the window exists. Each lookup is guarded by the one before it, so a missing part
// leaves its children null and the later steps skip them. The second half depends on its order:
// player, tile size and tile offsets have to be ready before SetMapDrawItem uses them.
void GUIMapWorld::PostCreateStep() {
    FindMapTop();
    worldMap = WindowPart(windowControl ? windowControl->windowInstance : nullptr, "World_Map(Clone)");
    if (worldMap) {
        bigMap = worldMap->Find("Clip/big_wmap");
        smallMap = worldMap->Find("Clip/small_wmap");
        mapAlphaFadeCapture = worldMap->Find("FadeAlpha_pos");
    }
    bigMapPanel = bigMap ? bigMap->Find("change_panel") : nullptr;
    bigMapAll = bigMapPanel ? bigMapPanel->Find("map_all") : nullptr;
    bigMapIcon = bigMapPanel ? bigMapPanel->Find("icon") : nullptr;
    smallMapPanel = smallMap ? smallMap->Find("change_panel") : nullptr;
    smallMapIcon = smallMapPanel ? smallMapPanel->Find("icon") : nullptr;
    const Link<engine::Object> bigPlaces = bigMapIcon ? bigMapIcon->Find("icon_pos_scale") : nullptr;
    const Link<engine::Object> smallPlaces = smallMapIcon ? smallMapIcon->Find("icon_pos_scale") : nullptr;
    // Both icon arrays follow the order of the table, so one index means the same place in the
    // table and in either view.
    for (int i = 0; i < TandD_MAP_ICON_MAX; ++i) {
        const MapIconName& entry = MapIconNameTBL[i];
        mBigMapIcon[i] = {bigPlaces ? bigPlaces->Find(entry.pointName) : nullptr, entry.mapNo};
        mSmallMapIcon[i] = {smallPlaces ? smallPlaces->Find(entry.pointName) : nullptr, entry.mapNo};
    }
    if (switchButton) {
        if (const Link<UIButtonInvoke> invoke = switchButton->Get<UIButtonInvoke>())
            UIButtonInvoke::SetInvokeParameter(invoke.get(), this, "OnExchangeWorldLocal", 0.0f);
    }
    ShowFieldName();

    GetPlayerInfo();
    guidmap::SetSpecificPlayerPos(playerPos, interior);
    const Link<engine::Object> firstTile = bigMapAll ? bigMapAll->Find("Sprite (a00)") : nullptr;
    // Read before SetMapDrawItem writes this size back into the tiles as their scale; reading it
    // afterwards could apply localMapScale twice.
    localMapSize =
        firstTile ? Vec3(firstTile->localScale().x * localMapScale, firstTile->localScale().y * localMapScale, 0.0f)
                  : Vec3(0.0f);
    LocalTileInfo();
    SetMapDrawItem();
    // The panels are taken to start with the local view in front, so opening on the world view
    // needs one swap of label and depth.
    if (!isLocalMap) {
        ToggleLabel(switchButton ? switchButton->Find("Label_blue").get() : nullptr, kSwitchMessage,
                    kSwitchMessageLocal);
        ExchangeMapDrawItem();
    }
}

void GUIMapWorld::GetPlayerInfo() {
    const Ref<CCharacter2> player = mloop::GetMainScene().GetControlChara();
    // Without a controlled character the map is drawn for the world's origin with heading 0.
    playerPos = player ? player->GetPosition() : Vec3(0.0f);
    playerRot = player ? player->GetRotation() : Vec3(0.0f);
}

// Turns the player's position into a tile index, the offset of that tile and the offset of the
// icon layer, such that the player's point falls on 0, 0 of the screen. Tiles are 16000 field
// units wide. A player at the origin gets ax = 58000 and az = 42000, so 3.625 and 2.625, which is
// column 3, row 2.
void GUIMapWorld::LocalTileInfo() {
    const float ax = playerPos.x + 56000.0f + 2000.0f;
    const float az = playerPos.z + 40000.0f + 2000.0f;
    // Truncated toward zero, then one less below 0, so that tiles left of the world are columns −1.
    MapTexPutIndex = {engine::ToInt(ax / 16000.0f) - (ax < 0.0f ? 1 : 0),
                      engine::ToInt(az / 16000.0f) - (az < 0.0f ? 1 : 0)};
    const int ox = engine::ToInt(static_cast<float>(MapTexPutIndex[0]) * 16000.0f * guidmap::MAP_RATE_X);
    const int oz = engine::ToInt(static_cast<float>(MapTexPutIndex[1]) * 16000.0f * guidmap::MAP_RATE_Z);
    const int px = engine::ToInt(ax * guidmap::MAP_RATE_X);
    const int pz = engine::ToInt(az * guidmap::MAP_RATE_Z);
    // The distance from the player back to the tile's origin. The z part is negated because rows
    // grow downward on the screen while y grows upward.
    MapTexPutPos = {engine::ToInt(static_cast<float>(ox - px) * localMapScale),
                    engine::ToInt(static_cast<float>(oz - pz) * -localMapScale)};
    // The same shift measured from the grid's origin, for the icon layer that spans the whole
    // grid.
    calc_offset = Vec2(static_cast<float>(engine::ToInt(static_cast<float>(-px) * localMapScale)),
                       static_cast<float>(engine::ToInt(static_cast<float>(-pz) * -localMapScale)));
}

void GUIMapWorld::SetMapDrawItem() {
    const KXMAP mode = guidmap::GetKXMapMode();
    // 1. The local tiles round the player; outside the grid, copies of the sea.
    if (bigMapAll) {
        const Link<engine::Object> sea = bigMapAll->Find("Sprite (sea)");
        // Walks a square of 2 * AROUND_MAP_NUM + 1 tiles a side, with the player's tile in the
        // middle.
        for (int i = -AROUND_MAP_NUM; i <= AROUND_MAP_NUM; ++i) {
            for (int j = -AROUND_MAP_NUM; j <= AROUND_MAP_NUM; ++j) {
                const int column = MapTexPutIndex[0] + j, row = MapTexPutIndex[1] + i;
                Link<engine::Object> tile;
                // The bounds are checked before the name is built, because a row or column outside
                // them does not give a valid tile name.
                if (column >= 0 && column < MAP_INDEX_NUM && row >= 0 && row < MAP_CODE_NUM)
                    tile =
                        bigMapAll->Find(fmt::format("Sprite ({}{:02})", static_cast<char>(MAP_CODE_MIN + row), column));
                if (!tile && sea) {
                    // Each cell needs its own copy, since one sprite can stand in only one place.
                    // The copy is switched on explicitly, whatever the state of its template.
                    tile = sea->Instantiate(bigMapAll.get());
                    tile->ResetLocalTransform();
                    tile->set_active(true);
                }
                if (!tile) continue;
                // The middle tile lies at MapTexPutPos, the others whole tiles away: j = 1 is one
                // width to the right, i = 1 one height down.
                PlaceAbsolute(*tile, localMapSize.x * static_cast<float>(j) + static_cast<float>(MapTexPutPos[0]),
                              localMapSize.y * static_cast<float>(-i) + static_cast<float>(MapTexPutPos[1]));
                tile->set_localScale(Vec3(localMapSize.x, localMapSize.y, 1.0f));
            }
        }
    }
    if (bigMapIcon) {
        // Shift and scale match those of the tiles, so icons placed in the layer's local space
        // stay on their spot of the map.
        PlaceAbsolute(*bigMapIcon, calc_offset.x, calc_offset.y);
        bigMapIcon->set_localScale(Vec3(localMapScale, localMapScale, 1.0f));
    }
    // 2 and 3. The player: the star for a place's world position, else the arrow turned to the heading.
    for (const bool local : {false, true}) {
        const Link<engine::Object> star = Layer(local, "icon_star"), arrow = Layer(local, "icon_cursor");
        SetActive(star, interior == 1);
        SetActive(arrow, interior != 1);
        const Link<engine::Object> marker = interior == 1 ? star : arrow;
        if (!marker) continue;
        if (local) {
            // The local view is built round the player, so its marker always stands at the centre.
            PlaceAbsolute(*marker, 0.0f, 0.0f);
        } else {
            float x = CONV_FLDtoGUIDMAP_X(playerPos.x) * WORLD_MAP_RATE_X;
            float y = CONV_FLDtoGUIDMAP_Y(playerPos.z) * -WORLD_MAP_RATE_Y;
            // In the field modes a position beyond the picture is pinned to its border: x = 300
            // becomes 282.5. The vertical offset is added after the clamp, so the limits hold for
            // the map before it is shifted.
            if (mode == KXMAP_FIELD || mode == KXMAP_FIELD_TAKA) {
                x = std::clamp(x, -295.0f, 282.5f);
                y = std::clamp(y, -232.23215f, 232.23215f);
            }
            PlaceAbsolute(*marker, x, y + WORLD_MAP_OFFSET_Y);
        }
        if (interior != 1) Turn(*marker, playerRot.y);
    }
    // The places' names keep clear of the marker, wherever the player stands.
    for (const bool local : {false, true}) {
        const Link<engine::Object> icons = local ? bigMapIcon : smallMapIcon;
        const Link<engine::Object> marker = Layer(local, interior == 1 ? "icon_star" : "icon_cursor");
        if (icons && marker) KeepNamesClearOf(*icons, *marker);
    }
    // 4. The ship, once it exists.
    if (field_sub::CheckFieldFlag(0)) {
        Vec3 all, big;
        guidmap::GetShipPos(all, big);
        const Link<engine::Object> small = Layer(false, "icon_ShipSmall"), large = Layer(true, "icon_ShipBig");
        const bool hidden = ship_ctrl2::IsShipCtrl_2() || kx_mapinfo::IsCheckFieldShip(kx_mapjump::GetNowMapNo()) ||
                            kx_mapinfo::IsYamiWorld(kx_mapjump::GetNowMapNo());
        SetActive(small, !hidden);
        SetActive(large, !hidden);
        // The two views use different spaces: the world view takes a scaled position on the whole
        // map, the local view a position inside its icon layer, which already carries shift and
        // scale. In both, y is negated because the map's coordinates grow downward.
        if (!hidden && small)
            PlaceAbsolute(*small, all.x * WORLD_MAP_RATE_X, all.y * -WORLD_MAP_RATE_Y + WORLD_MAP_OFFSET_Y);
        if (!hidden && large) PlaceLocal(*large, big.x, -big.y);
    }
    // 5. Places that are world points show whether they were visited; the others keep their look.
    const CKxSaveData& save = kx_main::SaveData();
    const std::vector<WORLDPOS_INFO_CONV>& points = guidmap::GetSaveWorldPoint();
    // Bounded by both the reported count and the real size of the list, so a count larger than the
    // list does not read past its end.
    for (int p = 0; p < guidmap::GetSaveWorldPointNum() && p < static_cast<int>(points.size()); ++p) {
        const bool visited = save.GetVisitMap(points[p].map_no);
        for (auto* icons : {&mBigMapIcon, &mSmallMapIcon}) {
            for (const MapIcon& icon : *icons)
                if (icon.gameObject && icon.mapNo == points[p].map_no) EnableSprites(*icon.gameObject, visited);
        }
    }
    // 6 to 8. The black dog, the light route and the dark body.
    guidmap::SetBlackDogPos();
    for (const bool local : {false, true}) {
        const Link<engine::Object> route = Layer(local, local ? "icon_lightRouteB" : "icon_lightRouteS");
        SetActive(route, guidmap::IsHikariKouro());
        if (route && guidmap::IsHikariKouro()) {
            // Started only while the route is shown.
            if (const Link<engine::TweenPosition> tween = route->Get<engine::TweenPosition>())
                tween->PlayImmediate(true);
        }
    }
    for (const bool local : {false, true}) {
        const Link<engine::Object> body = Layer(local, local ? "icon_ankokutaizyuB" : "icon_ankokutaizyuS");
        SetActive(body, guidmap::IsAnkokuTaijyu());
        if (!body || !guidmap::IsAnkokuTaijyu()) continue;
        Vec3 all, big;
        guidmap::GetAnkokuTaijyuPos(all, big);
        if (local) {
            PlaceLocal(*body, big.x, -big.y);
        } else {
            PlaceLocal(*body, all.x * WORLD_MAP_RATE_X, all.y * -WORLD_MAP_RATE_Y + WORLD_MAP_OFFSET_Y);
        }
    }
    // 9 to 11.
    SetActive(switchButton, true);
    // These buttons belong to the world view and are hidden in the local one.
    SetActive(plusButton, !isLocalMap);
    SetActive(minusButton, !isLocalMap);
    // The menus' background, where the scene has one.
    if (BackGroundUI::Instance()) {
        BackGroundUI::DispStart(true, BackGroundUI::DEFAULT_PREFAB_PATH);
        BackGroundUI::SetSolidColor(0.0f, 0.0f, 0.0f, 1.0f);
    }
    // Remembered for OnExchangeWorldLocal, which puts the captured picture at this position.
    if (mapAlphaFadeCapture) mapAlphaFadeCapturePos = mapAlphaFadeCapture->localPosition();
    if (pCloseBtn) {
        const Vec3 at = pCloseBtn->object().localPosition();
        pCloseBtn->object().set_localPosition(Vec3(at.x, at.y, -10.0f));
    }
}

// Swaps only the z of the two panels, so a second call restores the first state: depths 0 and 10
// become 10 and 0. Callers flip isLocalMap beforehand, because the buttons and the banner are set
// from its new value.
void GUIMapWorld::ExchangeMapDrawItem() {
    if (bigMapPanel && smallMapPanel) {
        const Vec3 big = bigMapPanel->localPosition(), small = smallMapPanel->localPosition();
        bigMapPanel->set_localPosition(Vec3(big.x, big.y, small.z));
        smallMapPanel->set_localPosition(Vec3(small.x, small.y, big.z));
    }
    SetActive(plusButton, !isLocalMap);
    SetActive(minusButton, !isLocalMap);
    SetActive(slideBar, !isLocalMap);
    ShowFieldName();
}

// Starts a switch between the views. Flag, button label and status change at once; panels and
// banner follow in StepCrossFade when a picture of the old view can fade out over the new one.
void GUIMapWorld::OnExchangeWorldLocal() {
    const Link<engine::Camera> menu = UxCamera2DControl::GetCamera();
    const bool crossFade = capturedBgUx && menu;
    if (crossFade) {
        capturedBgUx->Enable(menu.get(), true);
        capturedBgUx->set_RenderCamera(menu);
        // The menu camera has to draw the picture's layer while the fade runs; StepCrossFade takes
        // the bit out again.
        menu->cullingMask |= capturedBgUx->LayerBit();
        capturedBgUx->SetLocalPosition(mapAlphaFadeCapturePos);
        capturedBgUxFade.Start(capturedBgUx.get(), 1.0f, 0.0f, kCrossFadeSeconds);
        crossFadeFrame = engine::clock::FrameCount();
        // The exchange keeps a press during a running fade from locking a second time, which the
        // single unlock at the end would not undo.
        if (!std::exchange(crossFadeLock, true)) engine::UICamera::LockInput(object().name);
    }
    // Marks that a swap of the panels is still owed; whoever performs the swap clears it.
    isCapturedStart = crossFade;
    isLocalMap = !isLocalMap;
    ToggleLabel(switchButton ? switchButton->Find("Label_blue").get() : nullptr, kSwitchMessage, kSwitchMessageLocal);
    ToggleCurrentStatus(Status::UpdateSmallMap, Status::UpdateLocalMap);
    // Without a captured picture the views swap at once.
    if (!crossFade) ExchangeMapDrawItem();
}

// Runs every frame, also when no fade is under way; the flags taken by exchange make each closing
// action happen once only.
void GUIMapWorld::StepCrossFade() {
    if (!capturedBgUx) return;
    // The press came after this frame's time had passed, so the half second of input held runs from the next frame.
    if (engine::clock::FrameCount() != crossFadeFrame) capturedBgUxFade.Update();
    if (capturedBgUxFade.IsFading()) {
        // The capture is on but its component is off again. Until then the panels stay as they
        // are, so that the picture shows the old view and not the new one.
        const bool stands = capturedBgUx->IsEnabled() && !capturedBgUx->enabled();
        if (stands && std::exchange(isCapturedStart, false)) ExchangeMapDrawItem();
        return;
    }
    // The fade has ended: a swap that never came happens now, and the lock always goes.
    if (std::exchange(isCapturedStart, false)) ExchangeMapDrawItem();
    if (std::exchange(crossFadeLock, false)) engine::UICamera::UnlockInput(object().name);
    // Undoes what the press set up: the render camera, the layer bit in the menu camera and the
    // capture itself.
    if (capturedBgUx->IsEnabled()) {
        capturedBgUx->set_RenderCamera(nullptr);
        if (const Link<engine::Camera> menu = UxCamera2DControl::GetCamera())
            menu->cullingMask &= ~capturedBgUx->LayerBit();
        capturedBgUx->Disable();
    }
}

void GUIMapWorld::EveryStep() { StepCrossFade(); }

void GUIMapWorld::OnSwitchIconVisible() {
    // Both layers are flipped together, so the choice still holds after a switch of views. The
    // player's marker and the ship are parts of these layers and disappear with the places.
    for (const Link<engine::Object>& icons : {smallMapIcon, bigMapIcon})
        if (icons) icons->set_active(!icons->active());
    ToggleLabel(iconButton ? iconButton->Find("Label").get() : nullptr, kIconMessage, kIconMessageOff);
}

void GUIMapWorld::OnClose() {
    for (const Link<engine::Object>& icons : {smallMapIcon, bigMapIcon}) {
        if (!icons) continue;
        // Stops the icons' colour tweens, which would otherwise go on writing colours while the
        // screen fades out.
        for (const Link<engine::TweenColor>& tween : icons->GetAllInTree<engine::TweenColor>())
            tween->set_enabled(false);
    }
    status = CloseFadeOutStatus();
}

// Moves the tiles, copies of the sea included, and the arrow back to their parents' origin; scale
// and depth stay as they are.
void GUIMapWorld::ResetLocalMapPos() {
    if (bigMapAll) {
        for (const Link<engine::Object>& tile : bigMapAll->Children()) PlaceLocal(*tile, 0.0f, 0.0f);
    }
    if (const Link<engine::Object> cursor = Layer(true, "icon_cursor")) PlaceLocal(*cursor, 0.0f, 0.0f);
}

void GUIMapWorld::PostCloseFadeOutStep() {
    // The screen is taken down first, so the delegate runs when the map's window is already gone.
    ResetMapDrawItem();
    CallCloseFadeOutDelegate();
}

void GUIMapWorld::ResetMapDrawItem() {
    if (BackGroundUI::Instance()) BackGroundUI::DispEnd();
    // Shown again before the map top is destroyed, because the local view had hidden them.
    SetActive(plusButton, true);
    SetActive(minusButton, true);
    DestroyMapTop();
    if (windowControl) {
        windowControl->DestroyImmediateWindow();
        windowControl->IsCreateWindow = false;
    }
    // Closing in the middle of a fade means StepCrossFade will not finish it, so the input lock is
    // released here.
    if (std::exchange(crossFadeLock, false)) engine::UICamera::UnlockInput(object().name);
    if (capturedBgUx) {
        if (capturedBgUx->IsEnabled()) capturedBgUx->Disable();
        CapturedBgUx::DestroyInstance(capturedBgUx.get());
        capturedBgUx = nullptr;
    }
    // The objects went with the window; null links make later calls such as ShowFieldName return
    // early.
    worldMap = bigMap = bigMapAll = smallMap = bigMapPanel = bigMapIcon = smallMapPanel = smallMapIcon = nullptr;
}

// Can run with or without ResetMapDrawItem before it: the lock flag and the null capture link keep
// the unlock and the destruction from happening twice.
void GUIMapWorld::OnDestroyInner() {
    if (std::exchange(crossFadeLock, false)) engine::UICamera::UnlockInput(object().name);
    if (capturedBgUx) CapturedBgUx::DestroyInstance(capturedBgUx.get());
    capturedBgUx = nullptr;
    windowControl = nullptr;
    worldMap = bigMap = bigMapAll = smallMap = bigMapPanel = bigMapIcon = smallMapPanel = smallMapIcon = nullptr;
    mapAlphaFadeCapture = nullptr;
    guiMap = guiMapWindow = mapTop = plusButton = minusButton = switchButton = iconButton = slideBar = nullptr;
    mBigMapIcon = {};
    mSmallMapIcon = {};
}

}  // namespace kx
