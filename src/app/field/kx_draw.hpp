#pragma once

#include <array>
#include <functional>
#include <span>

#include "app/scene/kx_scene.hpp"

namespace engine {
class Camera;
class Object;
class Renderer;
}  // namespace engine

namespace kx {

class CCPoly;
class CMapParts;
class CScrnEffect;
class StageMapPiece;

/// A colour that a flash on a character blends toward; 0 to 255 a component.
struct CHARA_LIGHT_CONTROL_INFO {
    int m_id = 0;
    Vec4 m_ambient{};
};

/// A party member's damage flash.
struct CHARA_LIGHT_INFO {
    float m_poison = 0.0f;  // frames left; 16 at the start
    int cnt = 0;            // 0 to 60, wrapping
};

/// Draws the field scene once per pass: the map, sky and sea, then the characters in a fixed order of slot groups, an
/// opaque and a translucent pass, effects, weather and event drawings. Keeps the party's floor light, the damage flash
/// and the coffins of dead members, and draws the scene's main messages.
namespace kx_draw {

// The bits of kxCharaLightDark.
inline constexpr int CHRLIGHT_BINT = 1;   // blend the change in over frames
inline constexpr int CHRLIGHT_OFF = 2;    // light 0 whatever the floor
inline constexpr int CHRLIGHT_AVOID = 4;  // change nothing

/// The encounter's screen effect, which the loop steps and draws.
CScrnEffect& enc_screen_info();
const std::array<CHARA_LIGHT_CONTROL_INFO, 2>& table_chara_light_control();
std::array<CHARA_LIGHT_INFO, 8>& chara_light_info();
inline constexpr std::array<int, 3> cofiin_id = {7, 190, 191};

void kxMainDraw(kxCScene& scene);
void kxDrawChara(kxCScene& scene);
/// `alpha_check`: 1 only opaque characters, 2 only translucent ones, 0 all.
void kxDrawSubChara(kxCScene& scene, int alpha_check);
void kxDrawMainChara(kxCScene& scene, int alpha_check);
void kxDrawCharaEffect(kxCScene& scene);
void kxDrawCharaAfterScreenEffect(kxCScene& scene);
/// The maps' half of the draw, which wakes up their collision before play starts.
void kxMainWakeupCollision(kxCScene& scene);
inline void kxDrawRefraction(kxCScene& /*scene*/) {}

/// For a party member also its three equipment models.
void SetCharaMapColLight(kxCScene& scene, int slot, int lightNo, bool interpolate);
void ResetCharaMapColLight(kxCScene& scene, int lightNo);
/// Sets a character's light from its floor. Returns the light set, 12 for an event light, -1 with CHRLIGHT_AVOID, and
/// 0 without scene or character.
int kxCharaLightDark(kxCScene* scene, int slot, const CCPoly* floor, int bits);
/// The same, finding the floor under the character. -1 with CHRLIGHT_AVOID or without a scene.
int kxCharaLightDark(kxCScene* scene, int slot, int bits);
void check_mainchara_light(kxCScene& scene);
/// Control 0 starts the damage flash of member 0 to 7; on the ship it flashes the ride creature's entry.
void SetCharaLightCtrl(int member, int control);
/// Once per field draw: the flashes fade by a frame.
void main_sub_stepchara();
/// The scene's extra character-draw function: applies the damage flash.
int main_sub_drawchara(kxCScene::SCENE_DRAWFUNC_ARG& arg);
constexpr int check_rgba_limmit_ctrl(int value) { return value < 0 ? 0 : value > 255 ? 255 : value; }
/// Whether dead party members are drawn as coffins.
bool check_kanoke_draw();

/// 0: the main message is drawn with the field's UI; 1: after the scene's fade.
void SetMainMessageMode(int mode);
int IsMainMessageDrawMode();
bool IsMainMessageNowDraw(kxCScene& scene);
void DrawMainMessage(kxCScene* scene);
inline void kxMainDrawMainMessage(kxCScene& scene) { DrawMainMessage(&scene); }

/// Once the frame's picture is posed, after the field pass that drew the maps: the parts of those maps that stand
/// between the camera and any of the `SightTargets`, on a line to one of its `LookPoints`, are drawn faint in it, a
/// lamp's post or head, a brazier, a sign, a fence, a stall, a tree or a roof that the camera passes behind. Each fades
/// out over a few frames as it comes to stand there and back in a while after it has stood clear
/// (`StageMapPieceBase::FaintInSight`), unless the camera has cut to another place. A shape round both the camera and
/// the one looked at, as the room the two stand in, is never counted. The people whom that pass drew faint, or whole,
/// are judged again from the camera as placed, as a talk's camera that cut in after them.
void FadePartsInSight();
/// The piece of a part that its own shapes make, which carries the rest: the walls and the roof of a house, a lamp's
/// post, lantern and cap.
inline constexpr std::string_view kBodyPiece = "body";
/// The pieces of a part that are drawn faint, given whether what a node of it draws stands `between` the camera and
/// one kept in sight: all of them, as one thing, when its body does; else only the pieces that do, each by itself, as
/// the sign that hangs out over a shop's door, a mill's sails or a chest's lid, so that a sign before the keeper's head
/// leaves the house whole. A part with no body has each of its pieces judged by itself. A piece that holds the ground
/// `underFoot` of the hero, as a bridge's deck, stays whole when the body's posts stand between.
std::vector<StageMapPiece*> PiecesInSight(CMapParts& parts, const std::function<bool(const engine::Object&)>& between,
                                          const std::function<bool(const engine::Object&)>& underFoot = {});

/// One whom the field's picture keeps in sight: the box round his body, or round the thing, in the world, and the part
/// of the map that the thing is, or that the hero holds in his hands, which is never taken to stand before its own.
/// For a body, the boxes round its parts as drawn (`StageCharacter::DrawnParts`): only a line that runs into one of
/// them looks at him, as the room between his arm and his side, or beside him within the box round him, shows what
/// stands behind it. None for a thing, which fills its box.
struct SightTarget {
    engine::Bounds box;
    const CMapParts* own = nullptr;
    std::vector<engine::Bounds> parts;
    /// The scene slot of the one looked at; -1 for a thing.
    int slot = -1;
};
/// The scene slot of the one the controlled character talks to in the running event, or -1: the one he was spoken to
/// by, or else the other of the two speakers whom the event's conversation view was taken for, who stands where that
/// view had him.
int TalkPartner(kxCScene& scene);
/// Whom and what the picture keeps in sight, as this frame poses them: the controlled character; what he walks up to
/// lift, lifts or carries; during a talk or a reading the one he talks to or the thing he reads; and each villager,
/// companion or thing whose balloon shows. None while he is not drawn.
std::vector<SightTarget> SightTargets(kxCScene& scene);
/// The corners of the upright rectangle that a look from `eye` at a body takes in, in the world: through the middle of
/// the box round it, across the line of sight as wide as the box is there, seen aslant too, and from its foot to just
/// short of its top; low on the left, low on the right, high on the right, high on the left.
std::array<Vec3, 4> SightRectangle(const engine::Bounds& body, Vec3 eye);
/// The points of that rectangle to which the lines of the look run: the middles of the cells of a grid over it, close
/// enough together that a lamp's post or a fence's rail before the body meets a line to one of them.
std::vector<Vec3> LookPoints(const engine::Bounds& body, Vec3 eye);
inline constexpr int kLookAcross = 9, kLookUp = 15;
/// Where the line from `eye` to `point` enters the box round `body`: what stands inside that box, as a wall that he
/// walks against or a post he brushes, stands beside him and not before him. The point itself when the line never
/// enters it, and the eye when the eye is inside.
Vec3 ShortOfBody(Vec3 eye, Vec3 point, const engine::Bounds& body);
/// Whether a line of the look from `eye` at `body`, through one of its `LookPoints` up to its end (`LookEnds`, with
/// the body's `parts`), crosses a face of what the renderer draws, from either side: as `SegmentMeetsShape` on each of
/// those lines, judged faster.
bool LookMeetsShape(Vec3 eye, const engine::Bounds& body, const engine::Renderer& renderer,
                    std::span<const engine::Bounds> parts = {});
/// The same with the ends of the look's lines given, `LookEnds`, asked for only once a face of the shape lies where a
/// line may meet it, so that a frame's search over many shapes works them out once.
bool LookMeetsShape(Vec3 eye, const engine::Bounds& body, const engine::Renderer& renderer,
                    const std::function<std::span<const Vec3>()>& ends);
/// The ends of the lines of a look from `eye` at `body`, through its `LookPoints`: a line ends where it enters the box
/// round the body (`ShortOfBody`) when it runs into one of the body's drawn `parts` on its way through that box, and
/// has no end, and is left out, when it runs into none and passes through the room beside him that the box takes in.
/// Every line ends so for a body with no parts given.
std::vector<Vec3> LookEnds(Vec3 eye, const engine::Bounds& body, std::span<const engine::Bounds> parts);

/// The controlled character's alpha at camera distance `d`, in game units.
float CameraDistanceAlpha(float d, bool riding, bool fade, bool hide, bool flying);

/// The near ends of the lines from `eye` up the picture's column through `body`: to points over the head, one half of
/// the body's height apart, as far as the camera's picture shows above him; each line stops halfway. What meets one of
/// them stands close before the camera and fills the picture over him, as the leaves of a tree the camera stands under.
std::vector<Vec3> CloseBeforeCamera(Vec3 eye, const engine::Bounds& body, const engine::Camera& camera);
/// The points over the head of `body`, one half of its height apart, as far as the camera's picture shows above him:
/// the ends of the lines up the picture over him, as `CloseBeforeCamera` takes them, to their whole length.
std::vector<Vec3> OverHeadPoints(const engine::Bounds& body, const engine::Camera& camera);
/// Whether what the renderer draws is the crown of a tree, or an eave, that the one in `body` stands under and that
/// fills the picture over his head: it stands over his head within as far again as he is tall, and from `eye` it hides
/// half the points `over` him (`OverHeadPoints`), two at least, as a crown that reaches out over him towards the camera
/// does. A crown wholly beyond him hides none of them.
bool StandsUnder(Vec3 eye, const engine::Bounds& body, std::span<const Vec3> over, const engine::Renderer& renderer);
/// The near ends of the lines from `eye` along the picture's row through the middle of `body`, out to its `side` (-1
/// left, 1 right): to points one half of the body's height apart, as far as the camera's picture shows beside him and
/// short of what keeps the camera out beside him, as the wall he stands by; each line stops halfway.
std::vector<Vec3> CloseBesideCamera(Vec3 eye, const engine::Bounds& body, const engine::Camera& camera, float side);
/// The near ends of the lines from `eye` down the picture's column under the feet of `body`: to points one half of the
/// body's height apart in the picture, as far as it shows below him; each line stops halfway to where it comes down to
/// the height of his soles, so that the ground before him meets none of them. What meets half of them stands close
/// before the camera and fills the picture below him, as the well's roof that a talk's camera looks over. None while
/// no event runs: the field's own camera looks down over the ground before him.
std::vector<Vec3> CloseBelowCamera(Vec3 eye, const engine::Bounds& body, const engine::Camera& camera);
/// The near ends of the lines from `eye` down the picture below the feet of `body`, whether an event runs or not, in
/// five columns: under his feet and under points half as far and as far to either side of them as he is tall, each
/// while it lies in the picture; each to points one half of the body's height apart in the picture, as far as it shows
/// below him, and stopping short of where it comes down to the height of his soles, so that the ground before him
/// meets none of them. What meets one of them and `StandsApart` stands low before the camera over the controls, as a
/// brazier the hero has walked past.
std::vector<std::vector<Vec3>> LowBeforeCamera(Vec3 eye, const engine::Bounds& body, const engine::Camera& camera);
/// Whether what the renderer draws stands close before the camera and fills one side of the picture beside the hero,
/// as the roof of a house that the camera passes: it meets half the lines of one of the `sides`
/// (`CloseBesideCamera`'s) and two at least, where a post or a pole meets a line or two.
bool FillsPictureBeside(Vec3 eye, std::span<const std::vector<Vec3>> sides, const engine::Renderer& renderer);
/// Whether what the renderer draws stands before the camera in the picture below the hero, over the controls, as a
/// brazier or a lamp he has walked past: it meets a line of one of the `columns` (`LowBeforeCamera`'s). It stands
/// there for him when its part also `StandsApart` from him.
bool FillsPictureBelow(Vec3 eye, std::span<const std::vector<Vec3>> columns, const engine::Renderer& renderer);
/// Whether the shapes of a piece stand apart before the one in `body`, seen from `eye`: a thing that stands up off the
/// ground no wider than he is tall, wholly nearer the camera than he is across the ground, holding no ground under his
/// feet, as the deck of a bridge he crosses, and not `ComesNear` him, as the wall he walks by. Every shape given
/// counts, switched on or not: the caller gives those the picture draws, and one taken out of the picture after it was
/// judged still counts for what it stood as.
bool StandsApart(std::span<const Link<engine::Renderer>> shapes, Vec3 eye, const engine::Bounds& body);
/// Whether a part of the map that stands before one kept in sight stands so close before the camera at `eye` that its
/// faint form would lie over the picture as a slab that belongs to nothing the player sees, as a lamp's post or a
/// house's corner that the camera passes: the box round it comes nearer the camera than `kOutOfTheWay` of the way to
/// the controlled character, whose box is `seen`. Unless it `ComesNear` him, it is taken out of the picture.
bool OutOfTheWay(const engine::Bounds& part, Vec3 eye, const engine::Bounds& seen);
/// Whether what the renderers draw comes near the `body`: within half as far again as he is wide beside him, from his
/// feet to his head, or over his head, as the wall he walks by, a post he brushes or the crown of a tree he stands
/// under, which stay in the picture, faint, so that he is never seen walking against what is not there.
bool ComesNear(std::span<const Link<engine::Renderer>> shapes, const engine::Bounds& body);
inline constexpr float kOutOfTheWay = 0.5f;
/// The box round what a part of the map draws, in the world; none while it draws nothing. `shapes` is room kept from
/// call to call.
std::optional<engine::Bounds> PartBox(const CMapParts& parts, std::vector<Link<engine::Renderer>>& shapes);
/// How far up the controlled character's body, in fractions of its height, the line to his feet along which the others
/// are judged runs: just over his soles, where it enters the box round him above the ground he stands on.
inline constexpr float kOverSoles = 0.05f;
/// How much of a companion shows while he stands between the field camera and the controlled character.
inline constexpr float kInSightAlpha = 0.3f;
/// The points that a look from `eye` at a body takes in, in the world: the middle and both sides of the box round it,
/// across the line of sight and out to its narrower side, a quarter, a half and three quarters up; nine in all.
std::vector<Vec3> SightPoints(const engine::Bounds& body, Vec3 eye);
/// Whether a shape of the map stands round both the camera at `eye` and the `target` it looks at, as the room they
/// stand in or the ground under both: the box round it holds the two, and it lies under each of them. Such a shape is
/// never taken to stand between the two. A roof or an eave over the target alone, with the camera outside its reach,
/// is, and so are the leaves and the trunk of a tree that reach over both.
bool StandsRound(const engine::Renderer& shape, Vec3 eye, Vec3 target);
/// Whether the segment from `from` to `to`, in the world, crosses a face of what the renderer draws, from either side.
/// A face drawn only to add light, as a lantern's glow on the ground, is crossed by nothing.
bool SegmentMeetsShape(Vec3 from, Vec3 to, const engine::Renderer& renderer);
/// Whether any of the lines from `eye` to `ends` crosses a face of what the renderer draws, as `SegmentMeetsShape` on
/// each; the ends lie in one plane with `eye`, as `CloseBeforeCamera` gives them, which rules out the faces wholly to
/// one side of it.
bool FanMeetsShape(Vec3 eye, std::span<const Vec3> ends, const engine::Renderer& renderer);
/// How many of those lines cross a face of what the renderer draws.
int FanLinesMeetingShape(Vec3 eye, std::span<const Vec3> ends, const engine::Renderer& renderer);
/// Whether an upright body, `height` tall and `radius` round from `foot` up, stands on the line from `eye` to `target`
/// (in game units), short of the target itself.
bool StandsInSight(Vec3 eye, Vec3 target, Vec3 foot, float height, float radius);
/// Where a line of sight from the camera at `eye` to `point`, inside the box round a body, ends: where it enters that
/// box, for one who stands before it, however close, stands before the body, and one who stands inside it stands
/// beside it. From inside the box it ends at once, and a line that misses it short of its last tenth.
Vec3 SightLineEnd(Vec3 eye, const engine::Bounds& body, Vec3 point);
/// Whether one whose body is drawn in the boxes `parts` stands between the camera at `eye` and the controlled
/// character standing in `body`, and is drawn faint: one of his parts stands on a line of sight to the middle of that
/// body, or on two of those a quarter of its width to one side of the middle, as one pressed before his legs.
bool PartsStandBefore(Vec3 eye, const engine::Bounds& body, std::span<const engine::Bounds> parts);

}  // namespace kx_draw
}  // namespace kx
