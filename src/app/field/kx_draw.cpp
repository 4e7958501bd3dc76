#include "app/field/kx_draw.hpp"

#include <bitset>

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/main_draw_info.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "effect/script/effect_script_man.hpp"
#include "effect/scrn_effect.hpp"
#include "engine/core/clock.hpp"
#include "engine/physics/triangle_tests.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"
#include "event/kx_evboot.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/navigator.hpp"
#include "field/chara/partytalk.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/chara/villager/accompanied_npc.hpp"
#include "field/chara/villager/villager_manager.hpp"
#include "field/chara/worldview_2.hpp"
#include "field/map/kx_scene_func.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/stage/stage_map_parts.hpp"
#include "field/map/world/field_sub.hpp"
#include "field/map/world/field_treasure.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/object/collision/kx_move.hpp"
#include "field/object/collision/move.hpp"
#include "field/object/gimmick/taru.hpp"
#include "port/conversion.hpp"
#include "port/mg_calc.hpp"
#include "port/mglib.hpp"
#include "script/event_script.hpp"
#include "script/script_func.hpp"
#include "sound/se/snd_mngr.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/message.hpp"
#include "ui/message/balloon/talk_balloon_control.hpp"

namespace kx::kx_draw {
namespace {

using DI = MAIN_DRAW_INFO;

constexpr int kMostMaps = 28;
constexpr int kMessageSlots = 9;
constexpr int kEventLight = 12;
constexpr int kRideSlot = 32;
constexpr int kRideEntry = 7;
constexpr int kSurpriseMark = 56;
constexpr float kFlashFrames = 16.0f;
constexpr int kFlashCounterWrap = 60;

struct State {
    CScrnEffect enc_screen_info;
    std::int8_t gMainMessageDrawMode = 0;
    std::array<CHARA_LIGHT_CONTROL_INFO, 2> table_chara_light_control = {
        CHARA_LIGHT_CONTROL_INFO{1, Vec4(200.0f, -20.0f, -98.0f, 128.0f)}, CHARA_LIGHT_CONTROL_INFO{0, Vec4(0.0f)}};
    std::array<CHARA_LIGHT_INFO, 8> chara_light_info{};
    // The scene and the maps of this frame's field pass, whose parts are seen through once the picture is posed.
    kxCScene* sight_scene = nullptr;
    std::vector<Link<CMap>> sight_maps;
    // Where the camera stood for the last picture whose parts were seen through; none after one that saw nobody.
    std::optional<Vec3> sight_eye;
};

State& state() { return engine::Immortal<State>(); }

// Farther than the camera goes in a frame as it follows the hero at a run or swings round him: fifty game units, in
// the world's.
constexpr float kSightCameraCut = 50.0f * Conversion::TOSTAGEPOS.y;

bool Off(int bits) { return kx_main::GetMainDrawInfo().CheckBit(bits); }

bool Active(kxCScene& scene, int slot) { return scene.IsActive(SCNID::CHARA, slot) && scene.GetCharacter(slot); }
SCN_TYPE TypeOf(kxCScene& scene, int slot) { return scene.GetType(SCNID::CHARA, slot); }
bool ShadowOnly(kxCScene& scene, int slot) {
    return (scene.GetStatus(SCNID::CHARA, slot) & SCN_ST::SHADOW_ONLY) != SCN_ST::NONE;
}
bool TypeIn(SCN_TYPE type, std::initializer_list<SCN_TYPE> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

Vec3 ControlledPosition(const kxCScene& scene) {
    const Ref<CCharacter2> chara = scene.GetControlChara();
    return chara ? chara->GetPosition() : Vec3{};
}

void DrawMaps(kxCScene& scene, std::span<Ref<CMap>> maps, bool loadingBG, Vec3 look) {
    field_sub::DrawFieldBackGroundMap();
    kx_fieldmap::kxHorizonDraw(scene);
    scene.DrawSky(ship_ctrl2::IsShipCtrl_2() ? 1 : loadingBG, -1, nullptr, 1.0f);
    for (const Ref<CMap>& map : maps) map->PreDraw(look);
    if (loadingBG) {
        kx_fieldmap::kxFieldMapDraw(scene);
    } else {
        for (const Ref<CMap>& map : maps) map->Draw();
    }
    ship_ctrl2::ShipViewDrawSea_2(scene);
    worldview_2::BirdViewDrawSea_2(scene);
    if (!Off(DI::MAIN_CHARADRAWOFF) && kx_ctrl::HaveTorch()) kx_ctrl::PreDrawTorchFire(scene);
    field_sub::DrawMapPlaceShip();
    field_sub::FieldTreasureDraw(scene);
    worldview_2::BirdLiftOnMark(scene);
}

int Living(int member) { return kx_main::SaveData().UserData.GetHpNowEasy(member); }

void SetControlledAlpha(kxCScene& scene, CCharacter2& chara, bool fade, bool hide) {
    Vec3 camera{};
    if (const Ref<CCameraControl> active = scene.GetActiveCamera()) camera = active->GetPos();
    const Vec3 foot = chara.GetPosition();
    Vec3 nearest;
    const float d = mg_calc::mgDistLinePoint(nearest, camera, foot, foot + Vec3(0.0f, 25.0f, 0.0f));
    chara.SetCharaAlpha(CameraDistanceAlpha(d, ride_obj::IsRideMode(), fade, hide, worldview_2::IsBird_2()));
}

// The box round a body as it is drawn, and as far on as its last move and the next would take it. The box follows
// the body's place as this pass left it, and so stands where this frame's picture shows the body; only its pose is
// the last frame's. A move longer than a stride is a jump, and is not followed.
class BodyBoxes {
public:
    std::optional<engine::Bounds> Of(kxCScene& scene, int slot) {
        const Ref<CCharacter2> chara = Active(scene, slot) ? scene.GetCharacter(slot) : nullptr;
        const auto box = chara && chara->stageCharacter && scene.CheckDrawChara(slot)
                             ? chara->stageCharacter->DrawnBounds()
                             : std::nullopt;
        if (!box || slot < 0 || slot >= CScene::CharaNum) return box;
        // A body looked at again in the same frame, once the camera is placed, keeps the move it made into it.
        const auto at = static_cast<std::size_t>(slot);
        if (std::exchange(m_frame[at], engine::clock::FrameCount()) == m_frame[at]) return box;
        Vec3& before = m_last[at];
        const Vec3 step = glm::length(box->center - before) < kStride ? box->center - before : Vec3(0.0f);
        before = box->center;
        m_step[at] = step;
        return box;
    }
    Vec3 Step(int slot) const { return m_step[static_cast<std::size_t>(slot)]; }

private:
    static constexpr float kStride = 2.0f;
    std::array<Vec3, CScene::CharaNum> m_last{}, m_step{};
    std::array<int, CScene::CharaNum> m_frame{};
};

BodyBoxes& Bodies() {
    static BodyBoxes bodies;
    return bodies;
}

// The boxes round the parts of the body in a slot as drawn; none while it is not drawn.
std::vector<engine::Bounds> PartsOf(kxCScene& scene, int slot) {
    const Ref<CCharacter2> chara = Active(scene, slot) ? scene.GetCharacter(slot) : nullptr;
    return chara && chara->stageCharacter && scene.CheckDrawChara(slot) ? chara->stageCharacter->DrawnParts()
                                                                        : std::vector<engine::Bounds>{};
}

// The lines of sight along which the companions are judged, in the world: from where the camera is placed for this
// frame's picture to the middle of the controlled character's body over his soles, a quarter, a half and three quarters
// up, where he stands and one and two of his last moves on, as the companions are judged where they stand and where
// they go next. The line to his feet finds one close before the camera whose head hides them, as the gatekeeper's
// helmet at the foot of the picture.
// The sides of the box round him are left out, for there his sword or his sleeve may reach out beside one who stands
// at his side and hides none of him; nearer his middle, a quarter of his width either side, one who stands on two of
// those lines hides that side of him, as a villager pressed before his legs. Each line ends where it enters that box
// (`SightLineEnd`): who stands inside it stands beside him, and who stands before it stands before him, as a companion
// pressed up close before him. These are the ends. So are the lines to the others whom the picture keeps in sight, the
// one he talks to, the thing he reads and whoever or whatever shows a balloon, where each stands: one who stands before
// them hides them as much as one before him.
struct SightLines {
    Vec3 eye{};
    std::vector<Vec3> hero;
    std::vector<Vec3> beside;
    struct Other {
        int slot;  // -1 for a thing
        std::vector<Vec3> ends;
    };
    std::vector<Other> others;

    // The lines to a body alone, standing still.
    SightLines(Vec3 from, const engine::Bounds& box) : eye(from) { Toward(box, Vec3(0.0f)); }

    explicit SightLines(kxCScene& scene) {
        const Ref<CCameraControl> camera = scene.GetActiveCamera();
        if (!camera) return;
        eye = Conversion::KX3ToStagePos(camera->GetPosition());
        const int slot = scene.GetControlCharaID();
        const auto box = Bodies().Of(scene, slot);
        if (!box) return;
        Toward(*box, Bodies().Step(slot));
        const std::vector<SightTarget> targets = SightTargets(scene);
        for (std::size_t n = 1; n < targets.size(); ++n) {
            const engine::Bounds& there = targets[n].box;
            Other other{targets[n].slot, {}};
            for (const float up : {kOverSoles, 0.25f, 0.5f, 0.75f}) {
                const Vec3 middle(there.center.x, glm::mix(there.min().y, there.max().y, up), there.center.z);
                other.ends.push_back(SightLineEnd(eye, there, middle));
            }
            others.push_back(std::move(other));
        }
    }

private:
    // The lines to the hero standing in `body`, who moves by `step` a frame.
    void Toward(const engine::Bounds& body, Vec3 step) {
        for (const Vec3 moved : {Vec3(0.0f), step, step * 2.0f}) {
            const engine::Bounds there{body.center + Vec3(moved.x, 0.0f, moved.z), body.size};
            // The middle one of each height's three.
            std::vector<Vec3> middles{
                Vec3(there.center.x, glm::mix(there.min().y, there.max().y, kOverSoles), there.center.z)};
            const std::vector<Vec3> points = SightPoints(there, eye);
            for (std::size_t k = 0; k < points.size(); k += 3) middles.push_back(points[k]);
            for (const Vec3 middle : middles) hero.push_back(SightLineEnd(eye, there, middle));
        }
        // A quarter of his width either side of the middle, a quarter, half and three quarters up, where he stands:
        // one who hides one side of him, as a villager pressed before his legs, stands on two of these.
        const std::vector<Vec3> points = SightPoints(body, eye);
        for (std::size_t k = 0; k < points.size(); k += 3) {
            for (const Vec3 side : {points[k + 1], points[k + 2]})
                beside.push_back(SightLineEnd(eye, body, glm::mix(points[k], side, 0.5f)));
        }
    }
};

// Whether one who stands on the lines of sight that `meets` takes stands before the hero: on a line to his middle, or
// on two of those to one side of him.
template <typename Meets>
bool BeforeHero(const SightLines& lines, Meets meets) {
    return std::ranges::any_of(lines.hero, meets) || std::ranges::count_if(lines.beside, meets) >= 2;
}

// Counts down the frames for which each thing stays faint once it no longer stands between: what the picture shows
// follows a frame behind what the game holds.
template <typename Key>
class Lingering {
public:
    bool Faint(const Key& key, bool between) {
        const auto found = std::ranges::find(m_left, key, &std::pair<Key, int>::first);
        if (between) {
            if (found != m_left.end())
                found->second = kFrames;
            else
                m_left.emplace_back(key, kFrames);
            return true;
        }
        if (found == m_left.end()) return false;
        if (--found->second > 0) return true;
        m_left.erase(found);
        return false;
    }
    // Nothing stays faint for having stood before a picture taken from elsewhere.
    void Forget() { m_left.clear(); }
    void Forget(const Key& key) {
        std::erase_if(m_left, [&](const auto& left) { return left.first == key; });
    }

private:
    static constexpr int kFrames = 8;
    std::vector<std::pair<Key, int>> m_left;
};

// The companions and townsfolk who stand between the camera and the controlled character, or the one he talks to or
// whoever shows a balloon, are drawn faint for this frame's passes, so that those are seen through them, whichever
// camera draws the field: while the player walks, and during a talk or an event too, where a companion who speaks may
// stand in front of him, or one of the town before the one he talks to. They are drawn as they were once the
// passes are done. While he is not drawn there is nobody to see through them to.
// The passes come before the frame's talk or event has had its say, and so before its camera may cut in or give the
// picture back to the field's: once the camera is placed for the picture, they are judged again from there.
class CompanionsOutOfSight {
public:
    CompanionsOutOfSight(kxCScene& scene, const SightLines& lines) {
        Judged& judged = Judgement();
        judged = {&scene, lines.eye, {}};
        if (!Seen(scene)) return;
        FollowCamera(lines.eye);
        const int partner = TalkPartner(scene);
        ForEach(scene, [&](int slot, const Ref<CCharacter2>& chara) {
            if (!(slot == partner ? Speaks(scene, slot, lines)
                                  : Lingers().Faint(slot, DrawnBetween(scene, slot, lines))))
                return;
            judged.faint.set(static_cast<std::size_t>(slot));
            m_faded.push_back({chara, chara->GetCharaAlpha()});
            chara->SetCharaAlpha(std::min(chara->GetCharaAlpha(), kInSightAlpha));
        });
    }
    ~CompanionsOutOfSight() {
        for (const auto& [chara, alpha] : m_faded) chara->SetCharaAlpha(alpha);
    }
    CompanionsOutOfSight(const CompanionsOutOfSight&) = delete;
    CompanionsOutOfSight& operator=(const CompanionsOutOfSight&) = delete;

    // Judges the people drawn in this frame's passes again from where the camera now stands, if it has cut to another
    // place since, as a talk's camera does as it opens, and gives those whom that changes the alpha they are now to be
    // drawn with.
    static void FromPlacedCamera() {
        Judged& judged = Judgement();
        kxCScene* const scene = std::exchange(judged.scene, nullptr);
        if (!scene) return;
        // The passes judged from last frame's camera, which a following camera leaves by a step: only a cut to
        // another place, as a talk's camera makes as it opens or gives the field back, is worth judging again.
        // A talk that a stop or a villager began after them has a partner whom they may have drawn faint: he is
        // drawn whole from that frame on, even while the camera has not moved yet.
        const Ref<CCameraControl> camera = scene->GetActiveCamera();
        if (!camera) return;
        const bool moved = glm::length(Conversion::KX3ToStagePos(camera->GetPosition()) - judged.eye) > kSightCameraCut;
        const int partner = TalkPartner(*scene);
        if (!moved && (partner < 0 || !judged.faint.test(static_cast<std::size_t>(partner)))) return;
        const SightLines lines(*scene);
        const bool seen = Seen(*scene);
        const bool cut = moved && seen && FollowCamera(lines.eye);
        ForEach(*scene, [&](int slot, const Ref<CCharacter2>& chara) {
            if (!moved && slot != partner) return;
            const bool was = judged.faint.test(static_cast<std::size_t>(slot));
            // Who stops standing between still fades back in from what he was, unless the picture cut to elsewhere.
            const bool faint = seen && (slot == partner                     ? Speaks(*scene, slot, lines)
                                        : DrawnBetween(*scene, slot, lines) ? Lingers().Faint(slot, true)
                                                                            : was && !cut);
            if (faint == was) return;
            const float alpha = (faint ? std::min(chara->GetCharaAlpha(), kInSightAlpha) : chara->GetCharaAlpha()) *
                                chara->GetFadeAlpha();
            chara->stageCharacter->RedrawAlpha(alpha);
            // What a member holds is drawn as he is.
            if (slot >= kMembers) return;
            for (int held = kHeldTop + slot * kHeldEach; held < kHeldTop + (slot + 1) * kHeldEach; ++held) {
                const Ref<CCharacter2> thing = Active(*scene, held) ? scene->GetCharacter(held) : nullptr;
                if (thing && thing->stageCharacter && thing->stageCharacter->GetObjActive())
                    thing->stageCharacter->RedrawAlpha(alpha);
            }
        });
    }

private:
    // The frame's people as the passes judged them, and the camera they were judged from.
    struct Judged {
        kxCScene* scene = nullptr;
        Vec3 eye{};
        std::bitset<CScene::CharaNum> faint;
    };
    static Judged& Judgement() {
        static Judged judged;
        return judged;
    }
    static constexpr int kMembers = 4, kHeldTop = 8, kHeldEach = 3;

    // The one the hero talks to is seen whole from the talk's first frame to its last, unless he stands between the
    // camera and the hero himself, as a companion who walks with the party may as he speaks: then he is drawn faint
    // for as long as he hides the hero, and the hero is seen through him. He is never drawn faint for standing before
    // anyone else, nor lingers faint from before the talk. Whether he is drawn faint.
    static bool Speaks(kxCScene& scene, int slot, const SightLines& lines) {
        Lingers().Forget(slot);
        return DrawnBetween(scene, slot, lines, true);
    }
    static bool Seen(kxCScene& scene) {
        return scene.GetActiveCamera() && scene.GetControlChara() && Active(scene, scene.GetControlCharaID()) &&
               scene.CheckDrawChara(scene.GetControlCharaID());
    }
    // Once the camera cuts to another place, as a talk's camera does as it opens, what stood before the hero in the
    // last picture does not linger in this one. Whether it cut.
    static bool FollowCamera(Vec3 eye) {
        static std::optional<Vec3> lastEye;
        const bool cut = lastEye && glm::length(eye - *lastEye) > kCameraCut;
        lastEye = eye;
        if (cut) Lingers().Forget();
        return cut;
    }
    // The companions, the guests who walk with the party and the townsfolk, as one who sweeps the street passes in
    // front of him; each once.
    template <typename Each>
    static void ForEach(kxCScene& scene, Each each) {
        const Ref<CCharacter2> controlled = scene.GetControlChara();
        std::bitset<CScene::CharaNum> tested;
        const auto one = [&](int slot) {
            if (slot < 0 || slot >= CScene::CharaNum || tested.test(static_cast<std::size_t>(slot))) return;
            tested.set(static_cast<std::size_t>(slot));
            const Ref<CCharacter2> chara = scene.GetCharacter(slot);
            if (!chara || chara == controlled || !Active(scene, slot) || !chara->stageCharacter) return;
            each(slot, chara);
        };
        for (int slot = 0; slot < kMembers; ++slot) one(slot);
        for (int no = 0; no < scene.GetPartyNPCNum(); ++no)
            one(scene.GetVillagerMan().GetSceneCharaID(scene.GetPartyNPCID(no)));
        for (int slot = kx_scene::SCN_NPC_TOP_ID; slot < kx_scene::SCN_NPC_TOP_ID + kx_scene::SCN_NPC_NUM; ++slot)
            one(slot);
    }
    // Whether the body as drawn, where it was and one and two of its moves on, stands on a line of sight to the
    // controlled character: one of its parts does, not only the box round them all, as the room under a hat's brim
    // beside the head hides nobody.
    static bool DrawnBetween(kxCScene& scene, int slot, const SightLines& lines, bool heroOnly = false) {
        const auto box = Bodies().Of(scene, slot);
        if (!box) return false;
        const Vec3 step = Bodies().Step(slot);
        std::optional<std::vector<engine::Bounds>> parts;
        return std::ranges::any_of(std::array{Vec3(0.0f), step, step * 2.0f}, [&](Vec3 moved) {
            const engine::Bounds there{box->center + moved, box->size};
            const auto hides = [&](Vec3 end) {
                if (!there.IntersectsSegment(lines.eye, end)) return false;
                if (!parts) parts = PartsOf(scene, slot);
                // The parts stand where the body stood, and the line is moved back to them instead.
                return parts->empty() || std::ranges::any_of(*parts, [&](const engine::Bounds& part) {
                           return part.IntersectsSegment(lines.eye - moved, end - moved);
                       });
            };
            // Nobody stands before himself.
            return BeforeHero(lines, hides) ||
                   (!heroOnly && std::ranges::any_of(lines.others, [&](const SightLines::Other& other) {
                       return other.slot != slot && std::ranges::any_of(other.ends, hides);
                   }));
        });
    }
    // Farther than the camera goes in a frame as it follows the hero at a run or swings round him: fifty game units,
    // in the world's.
    static constexpr float kCameraCut = 50.0f * Conversion::TOSTAGEPOS.y;
    static Lingering<int>& Lingers() {
        static Lingering<int> lingering;
        return lingering;
    }

    std::vector<std::pair<Ref<CCharacter2>, float>> m_faded;
};

// The pyramid from the camera to the rectangle of a look at a body, each of its five sides facing in and set out by a
// good margin, so that only what lies plainly outside it is ruled out.
class LookPyramid {
public:
    LookPyramid(glm::dvec3 eye, const std::array<glm::dvec3, 4>& corner) {
        const glm::dvec3 middle = 0.25 * (corner[0] + corner[1] + corner[2] + corner[3]);
        const double margin = 0.05 * glm::length(corner[2] - corner[0]) + 1e-3;
        for (std::size_t k = 0; k < 4; ++k) {
            m_sides[k] = Side(glm::cross(corner[k] - eye, corner[(k + 1) % 4] - eye), eye, middle, margin);
        }
        m_sides[4] = Side(glm::cross(corner[1] - corner[0], corner[3] - corner[0]), corner[0], eye, margin);
    }

    bool Outside(const std::array<glm::dvec3, 3>& face) const {
        return std::ranges::any_of(m_sides, [&](const Plane& side) {
            return std::ranges::all_of(face, [&](glm::dvec3 point) { return side.Out(point); });
        });
    }
    bool Outside(const engine::Bounds& box) const {
        const glm::dvec3 low(box.min()), high(box.max());
        return std::ranges::any_of(m_sides, [&](const Plane& side) {
            // The box's corner furthest in.
            const glm::dvec3 in(side.normal.x > 0.0 ? high.x : low.x, side.normal.y > 0.0 ? high.y : low.y,
                                side.normal.z > 0.0 ? high.z : low.z);
            return side.Out(in);
        });
    }

private:
    struct Plane {
        glm::dvec3 normal{0.0};
        double offset = -1.0;  // inside where dot(normal, point) >= offset
        bool Out(glm::dvec3 point) const { return glm::dot(normal, point) < offset; }
    };
    static Plane Side(glm::dvec3 normal, glm::dvec3 on, glm::dvec3 inside, double margin) {
        const double length = glm::length(normal);
        if (!(length > 1e-12)) return {};  // a side without breadth rules nothing out
        normal /= length;
        if (glm::dot(normal, inside - on) < 0.0) normal = -normal;
        return {normal, glm::dot(normal, on) - margin};
    }

    std::array<Plane, 5> m_sides;
};

// Whether a part of the map stands between the camera at `eye` and any of the `targets` but itself; `reach` is the box
// round the camera and the targets.
// The renderers of the tree below `node`, into `found`, which is kept from call to call so that a frame's search over
// every part of the maps holds on to its room.
const std::vector<Link<engine::Renderer>>& ShapesBelow(const engine::Object& node,
                                                       std::vector<Link<engine::Renderer>>& found) {
    found.clear();
    node.CollectInTree(found, engine::Search::ActiveOnly);
    return found;
}

// The near halves of the lines up the picture over the hero's head, and the box round them and the camera.
struct CloseLines {
    std::vector<Vec3> ends;
    engine::Bounds reach;
    // The points over his head, to which the lines run whole.
    std::vector<Vec3> over;
};

// The near halves of the lines out to either side of the hero, one fan a side, and the lines down the picture below
// him, and the box round them all and the camera.
struct CloseBeside {
    std::vector<std::vector<Vec3>> sides;
    std::vector<std::vector<Vec3>> below;
    engine::Bounds reach;
};

// The ends of each target's look, worked out in the frame's first need of them and kept for the rest of its search.
struct TargetLooks {
    Vec3 eye;
    std::span<const SightTarget> targets;
    std::vector<std::optional<std::vector<Vec3>>> ends = std::vector<std::optional<std::vector<Vec3>>>(targets.size());

    std::span<const Vec3> Of(std::size_t n) {
        if (!ends[n]) ends[n] = LookEnds(eye, targets[n].box, targets[n].parts);
        return *ends[n];
    }
};

// Whether one of the shapes holds the ground under the feet of one who stands in `body`: a short line down through
// his soles, at the middle of them or a quarter of his width to any side, as over the gap between two planks, meets a
// face of it.
bool HoldsGroundUnder(const engine::Renderer& shape, const engine::Bounds& body) {
    // From as high over his soles as a plank rocks under him or a foot lifts in a stride, to as far under them.
    constexpr float kReach = 0.15f;
    const float high = body.min().y + kReach * body.size.y, low = body.min().y - kReach * body.size.y;
    const Vec3 quarter = 0.25f * body.size;
    for (const Vec2 side : {Vec2(0.0f), Vec2(-1.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(0.0f, -1.0f), Vec2(0.0f, 1.0f)}) {
        const float x = body.center.x + side.x * quarter.x, z = body.center.z + side.y * quarter.z;
        const Vec3 from(x, high, z), to(x, low, z);
        if (shape.bounds().IntersectsSegment(from, to) && SegmentMeetsShape(from, to, shape)) return true;
    }
    return false;
}

bool HoldsGroundUnder(std::span<const Link<engine::Renderer>> shapes, const engine::Bounds& body) {
    return std::ranges::any_of(shapes, [&](const Link<engine::Renderer>& shape) {
        return shape && shape->running() && HoldsGroundUnder(*shape, body);
    });
}

bool StandsBetween(const CMapParts& parts, const engine::Object& node, const engine::Bounds& reach, Vec3 eye,
                   TargetLooks& looks, const CloseLines& close, const CloseBeside& beside,
                   std::vector<Link<engine::Renderer>>& shapes) {
    const std::span<const SightTarget> targets = looks.targets;
    const std::vector<Link<engine::Renderer>>& found = ShapesBelow(node, shapes);
    // What the hero stands on, as the deck of a bridge he crosses, stands before him only where it hides his head:
    // drawn faint for a rail that crosses his feet, it took the ground from under them. Whoever else is kept in sight,
    // as a keeper on her doorstep, is seen through the house whose step she stands on.
    std::optional<bool> standsOn, apart;
    // The piece's shapes drawn in this picture, as it is judged to stand apart from him.
    const auto standsApart = [&] {
        std::vector<Link<engine::Renderer>> drawn;
        std::ranges::copy_if(found, std::back_inserter(drawn),
                             [](const Link<engine::Renderer>& shape) { return shape && shape->running(); });
        return StandsApart(drawn, eye, targets.front().box);
    };
    std::vector<Vec3> overHead;
    for (const Link<engine::Renderer>& renderer : found) {
        if (!renderer || !renderer->running()) continue;
        const engine::Bounds box = renderer->bounds();
        // What fills the picture over the hero's head close before the camera, as the leaves of a tree it stands
        // under, or what he stands under that fills it, as the crown of a tree beside him, or one side of the picture
        // beside him, as the roof of a house it passes.
        if (targets.front().own != &parts &&
            ((!close.ends.empty() && box.Intersects(close.reach) && FanMeetsShape(eye, close.ends, *renderer)) ||
             StandsUnder(eye, targets.front().box, close.over, *renderer) ||
             (box.Intersects(beside.reach) &&
              (FillsPictureBeside(eye, beside.sides, *renderer) ||
               (FillsPictureBelow(eye, beside.below, *renderer) && (apart ? *apart : *(apart = standsApart())))))) &&
            !StandsRound(*renderer, eye, targets.front().box.center)) {
            return true;
        }
        if (!box.Intersects(reach)) continue;
        for (std::size_t n = 0; n < targets.size(); ++n) {
            const SightTarget& target = targets[n];
            if (target.own == &parts) continue;
            if (!LookMeetsShape(eye, target.box, *renderer, [&] { return looks.Of(n); }) ||
                StandsRound(*renderer, eye, target.box.center))
                continue;
            if (n > 0) return true;
            if (!standsOn) standsOn = HoldsGroundUnder(found, target.box);
            if (!*standsOn) return true;
            constexpr float kHead = 0.75f;
            const float head = glm::mix(target.box.min().y, target.box.max().y, kHead);
            overHead.clear();
            std::ranges::copy_if(looks.Of(n), std::back_inserter(overHead), [&](Vec3 end) { return end.y >= head; });
            if (!overHead.empty() && LookMeetsShape(eye, target.box, *renderer, [&] { return std::span(overHead); }))
                return true;
        }
    }
    return false;
}

}  // namespace

bool PartsStandBefore(Vec3 eye, const engine::Bounds& body, std::span<const engine::Bounds> parts) {
    if (parts.empty()) return false;
    const SightLines lines(eye, body);
    return BeforeHero(lines, [&](Vec3 end) {
        return std::ranges::any_of(parts, [&](const engine::Bounds& part) { return part.IntersectsSegment(eye, end); });
    });
}

std::optional<engine::Bounds> PartBox(const CMapParts& parts, std::vector<Link<engine::Renderer>>& shapes) {
    if (!parts.stageMapParts || !parts.stageMapParts->node) return std::nullopt;
    std::optional<std::pair<Vec3, Vec3>> box;
    for (const Link<engine::Renderer>& renderer : ShapesBelow(*parts.stageMapParts->node, shapes)) {
        if (!renderer || !renderer->running()) continue;
        const engine::Bounds b = renderer->bounds();
        box = box ? std::pair(glm::min(box->first, b.min()), glm::max(box->second, b.max()))
                  : std::pair(b.min(), b.max());
    }
    if (!box) return std::nullopt;
    return engine::Bounds::FromMinMax(box->first, box->second);
}

namespace {

// The thing whose point, in game units, a balloon or a reading stands at: the smallest part of the active maps whose
// box holds it, as a sign's board round the point in it, rather than a tree that reaches over the sign.
std::optional<SightTarget> ThingAt(kxCScene& scene, Vec3 point) {
    const Vec3 at = Conversion::KX3ToStagePos(point);
    std::array<Ref<CMap>, kMostMaps> table;
    const int count = scene.GetActiveMap(table);
    std::optional<SightTarget> thing;
    float least = 0.0f;
    std::vector<Link<engine::Renderer>> shapes;
    for (int i = 0; i < count; ++i) {
        for (const Ref<CMapParts>& parts : table[i]->GetPlacePartsTable()) {
            if (!parts || !parts->IsDraw()) continue;
            const auto box = PartBox(*parts, shapes);
            if (!box || !box->Contains(at)) continue;
            const float volume = box->size.x * box->size.y * box->size.z;
            if (!thing || volume < least) thing = SightTarget{*box, parts.get()}, least = volume;
        }
    }
    if (thing) return thing;
    // A point that no part holds is seen as a small thing of its own.
    constexpr float kPointSize = 0.3f;
    return SightTarget{engine::Bounds{at, Vec3(kPointSize)}, nullptr};
}

}  // namespace

bool OutOfTheWay(const engine::Bounds& part, Vec3 eye, const engine::Bounds& seen) {
    const float toCamera = glm::length(glm::clamp(eye, part.min(), part.max()) - eye);
    return toCamera < kOutOfTheWay * glm::length(seen.center - eye);
}

namespace {

// The lines out from the one in `body` along which what he stands by meets him, and the box round them.
struct NearLines {
    std::vector<std::pair<Vec3, Vec3>> lines;
    engine::Bounds around;
};

NearLines LinesNear(const engine::Bounds& body) {
    const float wide = std::max(body.size.x, body.size.z);
    const float reach = 0.5f * wide + wide;
    // Beside him at his feet, his middle and his head, and over his head as far again as he is tall.
    std::vector<std::pair<Vec3, Vec3>> lines;
    for (const float up : {kOverSoles, 0.5f, 0.95f}) {
        const Vec3 from(body.center.x, glm::mix(body.min().y, body.max().y, up), body.center.z);
        for (int k = 0; k < 8; ++k) {
            const float angle = glm::radians(45.0f * static_cast<float>(k));
            lines.emplace_back(from, from + Vec3(std::cos(angle), 0.0f, std::sin(angle)) * reach);
        }
    }
    const Vec3 head(body.center.x, body.max().y, body.center.z);
    lines.emplace_back(head, head + Vec3(0.0f, body.size.y, 0.0f));
    engine::Bounds around = body;
    around.size += Vec3(2.0f * reach, 2.0f * body.size.y, 2.0f * reach);
    return {std::move(lines), around};
}

bool MeetsNear(const NearLines& near, const engine::Renderer& shape) {
    return shape.bounds().Intersects(near.around) && std::ranges::any_of(near.lines, [&](const auto& line) {
               return SegmentMeetsShape(line.first, line.second, shape);
           });
}

}  // namespace

bool ComesNear(std::span<const Link<engine::Renderer>> shapes, const engine::Bounds& body) {
    const NearLines near = LinesNear(body);
    return std::ranges::any_of(shapes, [&](const Link<engine::Renderer>& shape) {
        return shape && shape->running() && MeetsNear(near, *shape);
    });
}

Vec3 SightLineEnd(Vec3 eye, const engine::Bounds& body, Vec3 point) {
    constexpr float kShortOfIt = 0.9f;
    const std::optional<float> enter = body.SegmentEntry(eye, point);
    return eye + (point - eye) * enter.value_or(kShortOfIt);
}

bool SegmentMeetsShape(Vec3 from, Vec3 to, const engine::Renderer& renderer) {
    return FanMeetsShape(from, std::span<const Vec3>(&to, 1), renderer);
}

namespace {

// For each index of the mesh's triangles, whether the sub-mesh it belongs to is drawn only to add light, as the pool of
// a lantern's glow on the ground round it: that hides nobody behind it, however it lies across a look. Empty when no
// sub-mesh is.
std::vector<bool> OnlyLight(const engine::Renderer& renderer, const engine::Mesh& mesh) {
    const engine::Renderer::Materials& materials = renderer.drawnMaterials();
    const std::vector<engine::Mesh::SubMesh>& runs = mesh.subMeshes();
    std::vector<bool> light;
    for (std::size_t k = 0; k < runs.size() && k < materials.size(); ++k) {
        const Ref<engine::Material>& material = materials[k];
        if (!material || !material->shader || material->shader->state.blend != engine::Blend::Add ||
            material->shader->state.depthWrite) {
            continue;
        }
        const std::size_t first = static_cast<std::size_t>(std::max(runs[k].firstIndex, 0));
        const std::size_t end =
            std::min(first + static_cast<std::size_t>(std::max(runs[k].indexCount, 0)), mesh.triangles().size());
        if (first >= end) continue;
        if (light.empty()) light.assign(mesh.triangles().size(), false);
        std::fill(light.begin() + static_cast<std::ptrdiff_t>(first), light.begin() + static_cast<std::ptrdiff_t>(end),
                  true);
    }
    return light;
}

// How many of the lines from `eye` to `ends` cross a face of what the renderer draws, from either side; the count
// stops at `enough`.
int FanLinesMeeting(Vec3 eye, std::span<const Vec3> ends, const engine::Renderer& renderer, int enough) {
    // The box round it first: most shapes of a map stand nowhere near the lines.
    const engine::Bounds box = renderer.bounds();
    std::vector<Vec3> near;
    for (const Vec3 end : ends)
        if (box.IntersectsSegment(eye, end)) near.push_back(end);
    if (near.empty()) return 0;
    const Ref<engine::Mesh> mesh = renderer.mesh();
    if (!mesh) return 0;
    const engine::Mat4 toLocal = renderer.object().inverseWorldMatrix();
    const glm::dvec3 origin(engine::TransformPoint(toLocal, eye));
    std::vector<glm::dvec3> ways;
    ways.reserve(near.size());
    for (const Vec3 end : near) ways.push_back(glm::dvec3(engine::TransformPoint(toLocal, end)) - origin);
    // The lines lie in one plane through the camera: a face wholly to one side of it meets none of them.
    const glm::dvec3 across = glm::cross(glm::dvec3(engine::TransformPoint(toLocal, ends.front())) - origin,
                                         glm::dvec3(engine::TransformPoint(toLocal, ends.back())) - origin);
    const bool flat = ends.size() > 1 && glm::length(across) > 1e-12;
    const int most = std::min(enough, static_cast<int>(ways.size()));
    std::vector<bool> met(ways.size(), false);
    int meeting = 0;
    const std::vector<Vec3>& vertices = mesh->vertices();
    const std::vector<int>& triangles = mesh->triangles();
    const std::vector<bool> light = OnlyLight(renderer, *mesh);
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        if (i < light.size() && light[i]) continue;
        const glm::dvec3 a(vertices[triangles[i]]), b(vertices[triangles[i + 1]]), c(vertices[triangles[i + 2]]);
        if (flat) {
            const double da = glm::dot(across, a - origin), db = glm::dot(across, b - origin),
                         dc = glm::dot(across, c - origin);
            if ((da > 0.0 && db > 0.0 && dc > 0.0) || (da < 0.0 && db < 0.0 && dc < 0.0)) continue;
        }
        engine::FacesFromOrigin faces(engine::Triangle{a, b, c}, origin);
        for (const bool back : {false, true}) {
            for (std::size_t n = 0; n < ways.size(); ++n) {
                if (met[n]) continue;
                const std::optional<double> at = back ? faces.Back(ways[n]) : faces.Front(ways[n]);
                if (at && *at > 0.0 && *at < 1.0) met[n] = true, ++meeting;
            }
            if (meeting >= most) return meeting;
        }
    }
    return meeting;
}

}  // namespace

bool FanMeetsShape(Vec3 eye, std::span<const Vec3> ends, const engine::Renderer& renderer) {
    return FanLinesMeeting(eye, ends, renderer, 1) > 0;
}

bool FillsPictureBelow(Vec3 eye, std::span<const std::vector<Vec3>> columns, const engine::Renderer& renderer) {
    const engine::Bounds box = renderer.bounds();
    const bool met = std::ranges::any_of(columns, [&](const std::vector<Vec3>& ends) {
        return std::ranges::any_of(ends, [&](Vec3 end) { return box.IntersectsSegment(eye, end); }) &&
               FanMeetsShape(eye, ends, renderer);
    });
    return met;
}

bool StandsApart(std::span<const Link<engine::Renderer>> shapes, Vec3 eye, const engine::Bounds& body) {
    // Wholly nearer the camera than he stands: the rock of a wall the camera looks along, a bridge he goes onto or the
    // land beyond a town's wall reach on past him, and are the place he is seen in.
    const float toHim = glm::length(Vec2(body.center.x - eye.x, body.center.z - eye.z));
    std::optional<std::pair<Vec3, Vec3>> round;
    for (const Link<engine::Renderer>& shape : shapes) {
        if (!shape) continue;
        const engine::Bounds box = shape->bounds();
        const Vec2 far(std::max(std::abs(box.min().x - eye.x), std::abs(box.max().x - eye.x)),
                       std::max(std::abs(box.min().z - eye.z), std::abs(box.max().z - eye.z)));
        if (!(glm::length(far) < toHim)) return false;
        round = round ? std::pair(glm::min(round->first, box.min()), glm::max(round->second, box.max()))
                      : std::pair(box.min(), box.max());
    }
    // And a thing that stands up off the ground, as a lamp, a brazier or a post does, no wider than he is tall: not
    // lying along it as a bridge's deck or a ledge does, nor the rock of the place he walks in.
    if (!round) return false;
    const Vec3 size = round->second - round->first;
    const float wide = std::max(size.x, size.z);
    if (!(size.y >= wide && wide <= body.size.y)) return false;
    // What he stands on reaches down the picture to his feet, and is seen there as the ground he walks; what he
    // stands by, as a wall, reaches the picture below him along his side.
    const NearLines near = LinesNear(body);
    return std::ranges::none_of(shapes, [&](const Link<engine::Renderer>& shape) {
        return shape && (HoldsGroundUnder(*shape, body) || MeetsNear(near, *shape));
    });
}

int FanLinesMeetingShape(Vec3 eye, std::span<const Vec3> ends, const engine::Renderer& renderer) {
    return FanLinesMeeting(eye, ends, renderer, static_cast<int>(ends.size()));
}

bool FillsPictureBeside(Vec3 eye, std::span<const std::vector<Vec3>> sides, const engine::Renderer& renderer) {
    // A post or a pole that the camera passes cuts a line or two; what meets half of one side's lines and more fills
    // that side of the picture.
    constexpr int kFewestLines = 2;
    const engine::Bounds box = renderer.bounds();
    return std::ranges::any_of(sides, [&](const std::vector<Vec3>& ends) {
        const int needed = std::max(kFewestLines, (static_cast<int>(ends.size()) + 1) / 2);
        if (static_cast<int>(ends.size()) < needed) return false;
        // The box round it first, against the box round the side's lines and then against each: a shape that too few
        // of them come near meets too few of them.
        Vec3 low = eye, high = eye;
        for (const Vec3 end : ends) low = glm::min(low, end), high = glm::max(high, end);
        if (!box.Intersects(engine::Bounds::FromMinMax(low, high))) return false;
        const auto nearBox = [&](Vec3 end) { return box.IntersectsSegment(eye, end); };
        if (std::ranges::count_if(ends, nearBox) < needed) return false;
        return FanLinesMeeting(eye, ends, renderer, needed) >= needed;
    });
}

std::vector<Vec3> SightPoints(const engine::Bounds& body, Vec3 eye) {
    const float half = 0.5f * std::min(body.size.x, body.size.z);
    std::vector<Vec3> points;
    points.reserve(9);
    for (int i = 1; i <= 3; ++i) {
        const Vec3 middle(body.center.x, glm::mix(body.min().y, body.max().y, static_cast<float>(i) / 4.0f),
                          body.center.z);
        const Vec3 to = middle - eye;
        const Vec3 across = engine::Normalized(Vec3(-to.z, 0.0f, to.x)) * half;
        points.insert(points.end(), {middle, middle - across, middle + across});
    }
    return points;
}

bool StandsRound(const engine::Renderer& shape, Vec3 eye, Vec3 target) {
    const engine::Bounds box = shape.bounds();
    if (!box.Contains(target) || !box.Contains(eye)) return false;
    // The floor of the room, the ground of the passage: what stands round the two lies under both of them. The leaves
    // of a tree that reach over both, or its trunk, do not.
    const float below = box.min().y - 1.0f;
    return std::ranges::all_of(std::array{eye, target}, [&](Vec3 point) {
        return SegmentMeetsShape(point, Vec3(point.x, below, point.z), shape);
    });
}

bool StandsInSight(Vec3 eye, Vec3 target, Vec3 foot, float height, float radius) {
    // Along the line in steps a good deal shorter than the body is wide; the target's own end is left out, so that
    // one who stands close beside or behind the target does not count.
    constexpr int kSteps = 32;
    constexpr float kShortOfTarget = 0.9f;
    for (int i = 0; i <= kSteps; ++i) {
        const Vec3 at = eye + (target - eye) * (kShortOfTarget * static_cast<float>(i) / kSteps);
        const float across = glm::length(glm::vec2(at.x - foot.x, at.z - foot.z));
        if (across <= radius && at.y >= foot.y && at.y <= foot.y + height) return true;
    }
    return false;
}

std::array<Vec3, 4> SightRectangle(const engine::Bounds& body, Vec3 eye) {
    // From his soles, as a bush or a pot close before his feet hides them, up to just short of the top, so that what
    // only touches the box there is not taken to stand before it. The ground he stands on lies under every line: each
    // ends where it enters the box, above its foot.
    constexpr float kLow = 0.0f, kHigh = 0.95f;
    const Vec3 to = body.center - eye;
    const Vec3 side = engine::Normalized(Vec3(-to.z, 0.0f, to.x));
    // Half of the box's width across the line of sight through its middle: seen aslant, or with his arms out as he
    // lifts, he is drawn wider than the narrower of its sides. Every point lies inside the box.
    constexpr float kFlat = 1e-6f;
    const float half = 0.5f * std::min(std::abs(side.x) > kFlat ? body.size.x / std::abs(side.x) : body.size.z,
                                       std::abs(side.z) > kFlat ? body.size.z / std::abs(side.z) : body.size.x);
    const Vec3 across = side * half;
    const float low = glm::mix(body.min().y, body.max().y, kLow), high = glm::mix(body.min().y, body.max().y, kHigh);
    const Vec3 middle(body.center.x, 0.0f, body.center.z);
    return {Vec3(middle.x, low, middle.z) - across, Vec3(middle.x, low, middle.z) + across,
            Vec3(middle.x, high, middle.z) + across, Vec3(middle.x, high, middle.z) - across};
}

std::vector<Vec3> LookPoints(const engine::Bounds& body, Vec3 eye) {
    const std::array<Vec3, 4> corner = SightRectangle(body, eye);
    std::vector<Vec3> points;
    points.reserve(static_cast<std::size_t>(kLookAcross * kLookUp));
    for (int j = 0; j < kLookUp; ++j) {
        const float v = (static_cast<float>(j) + 0.5f) / kLookUp;
        for (int i = 0; i < kLookAcross; ++i) {
            const float u = (static_cast<float>(i) + 0.5f) / kLookAcross;
            points.push_back(glm::mix(glm::mix(corner[0], corner[1], u), glm::mix(corner[3], corner[2], u), v));
        }
    }
    return points;
}

namespace {

// A part's box by its corners, for the many lines of a look tried against it.
struct PartSlab {
    Vec3 low, high;
};

std::vector<PartSlab> PartSlabs(std::span<const engine::Bounds> parts) {
    std::vector<PartSlab> slabs;
    slabs.reserve(parts.size());
    for (const engine::Bounds& part : parts) slabs.push_back({part.min(), part.max()});
    return slabs;
}

// Whether the segment from `from` to `to` meets one of the boxes, by the slabs of each axis as a box's own test has
// it, the segment's way along each axis worked out once for all of them.
bool SegmentMeetsAny(Vec3 from, Vec3 to, std::span<const PartSlab> slabs) {
    constexpr float kAlongAxis = 1e-6f;
    const Vec3 way = to - from;
    std::array<bool, 3> flat{};
    for (int axis = 0; axis < 3; ++axis) flat[axis] = std::abs(way[axis]) < kAlongAxis;
    for (const PartSlab& slab : slabs) {
        float enter = 0.0f, leave = 1.0f;
        bool meets = true;
        for (int axis = 0; axis < 3 && meets; ++axis) {
            const float start = from[axis];
            if (flat[axis]) {
                meets = start >= slab.low[axis] && start <= slab.high[axis];
                continue;
            }
            float a = (slab.low[axis] - start) / way[axis], b = (slab.high[axis] - start) / way[axis];
            if (a > b) std::swap(a, b);
            enter = std::max(enter, a);
            leave = std::min(leave, b);
            meets = enter <= leave;
        }
        if (meets) return true;
    }
    return false;
}

std::optional<Vec3> LookEnd(Vec3 eye, Vec3 point, const engine::Bounds& body, std::span<const PartSlab> slabs,
                            bool anyParts) {
    if (anyParts) {
        const Vec3 way = point - eye;
        const float length = glm::length(way);
        if (!(length > 0.0f)) return std::nullopt;
        // On past the point, out of the far side of the box: a part may stand behind its middle.
        const Vec3 beyond = point + way * (glm::length(body.size) / length);
        if (!SegmentMeetsAny(eye, beyond, slabs)) return std::nullopt;
    }
    return ShortOfBody(eye, point, body);
}

}  // namespace

Vec3 ShortOfBody(Vec3 eye, Vec3 point, const engine::Bounds& body) {
    const std::optional<float> enter = body.SegmentEntry(eye, point);
    return enter ? eye + (point - eye) * *enter : point;
}

std::vector<Vec3> OverHeadPoints(const engine::Bounds& body, const engine::Camera& camera) {
    constexpr int kMostSteps = 16;
    const float step = 0.5f * body.size.y;
    std::vector<Vec3> points;
    if (!(step > 0.0f)) return points;
    // Up from the head as long as the column stays in the picture.
    for (int k = 1; k <= kMostSteps; ++k) {
        const Vec3 point(body.center.x, body.max().y + step * static_cast<float>(k), body.center.z);
        const Vec3 seen = camera.WorldToViewportPoint(point);
        if (seen.z <= 0.0f || seen.y < 0.0f || seen.y > 1.0f) break;
        points.push_back(point);
    }
    return points;
}

std::vector<Vec3> CloseBeforeCamera(Vec3 eye, const engine::Bounds& body, const engine::Camera& camera) {
    std::vector<Vec3> ends = OverHeadPoints(body, camera);
    for (Vec3& end : ends) end = eye + (end - eye) * 0.5f;
    return ends;
}

bool StandsUnder(Vec3 eye, const engine::Bounds& body, std::span<const Vec3> over, const engine::Renderer& renderer) {
    if (over.empty()) return false;
    const engine::Bounds box = renderer.bounds();
    const Vec3 head(body.center.x, body.max().y, body.center.z), above = head + Vec3(0.0f, body.size.y, 0.0f);
    if (!box.IntersectsSegment(head, above) || !SegmentMeetsShape(head, above, renderer)) return false;
    const int half = std::max(2, static_cast<int>((over.size() + 1) / 2));
    return static_cast<int>(over.size()) >= half && FanLinesMeeting(eye, over, renderer, half) >= half;
}

std::vector<Vec3> CloseBesideCamera(Vec3 eye, const engine::Bounds& body, const engine::Camera& camera, float side) {
    constexpr int kMostSteps = 16;
    const float step = 0.5f * body.size.y;
    std::vector<Vec3> ends;
    const Vec3 ahead = body.center - eye;
    const Vec3 right = engine::Normalized(Vec3(-ahead.z, 0.0f, ahead.x));
    if (!(step > 0.0f) || right == Vec3(0.0f)) return ends;
    // Out from the middle of him as long as the row stays in the picture.
    std::vector<Vec3> row;
    for (int k = 1; k <= kMostSteps; ++k) {
        const Vec3 point = body.center + right * (side * step * static_cast<float>(k));
        const Vec3 seen = camera.WorldToViewportPoint(point);
        if (seen.z <= 0.0f || seen.x < 0.0f || seen.x > 1.0f) break;
        row.push_back(point);
    }
    // And no farther than a wall he stands by, as what the camera keeps out of: past it lies the rock behind a cave's
    // wall or the inside of a house, which nothing close before the camera hides from the picture.
    float reach = std::numeric_limits<float>::infinity();
    RaycastHit hit;
    if (!row.empty() && move::StageCheckHit(COL_SELECT::CAMERA, STAGE_COL_FLAG::Map, Conversion::ToKX3Pos(body.center),
                                            Conversion::ToKX3Pos(row.back()), hit, true, COLATR_CHARA_PASS::CTRLCHR))
        reach = glm::length(hit.point - body.center);
    for (const Vec3 point : row) {
        if (glm::length(point - body.center) >= reach) break;
        ends.push_back(eye + (point - eye) * 0.5f);
    }
    return ends;
}

std::vector<Vec3> CloseBelowCamera(Vec3 eye, const engine::Bounds& body, const engine::Camera& camera) {
    constexpr int kMostSteps = 16;
    std::vector<Vec3> ends;
    // The field's own camera looks down over the ground before him, and only a view that an event takes, as a talk's,
    // comes to stand behind what rises before it.
    if (ScriptFunc::Runner().RunningEvent() < 0) return ends;
    const Vec3 foot(body.center.x, body.min().y, body.center.z);
    const Vec3 feet = camera.WorldToViewportPoint(foot);
    const float step = 0.5f * (camera.WorldToViewportPoint(Vec3(foot.x, body.max().y, foot.z)).y - feet.y);
    if (feet.z <= 0.0f || !(step > 0.0f)) return ends;
    // Down from his feet as long as the column stays in the picture.
    for (int k = 1; k <= kMostSteps; ++k) {
        const float y = feet.y - step * static_cast<float>(k);
        if (y < 0.0f) break;
        const Vec3 direction = camera.ViewportToWorldPoint(Vec3(feet.x, y, feet.z)) - eye;
        // Down to the height of his soles: what lies lower, as the ground before him, fills nothing.
        const float down = direction.y < 0.0f ? (eye.y - foot.y) / -direction.y : 0.0f;
        if (!(down > 0.0f)) break;
        ends.push_back(eye + direction * (0.5f * down));
    }
    return ends;
}

std::vector<std::vector<Vec3>> LowBeforeCamera(Vec3 eye, const engine::Bounds& body, const engine::Camera& camera) {
    constexpr int kMostSteps = 16;
    // Short of the height of his soles, so that the ground before him, and a stone or a root in it, fills nothing.
    constexpr float kShortOfGround = 0.85f;
    std::vector<std::vector<Vec3>> columns;
    const Vec3 foot(body.center.x, body.min().y, body.center.z);
    const Vec3 feet = camera.WorldToViewportPoint(foot);
    const float step = 0.5f * (camera.WorldToViewportPoint(Vec3(foot.x, body.max().y, foot.z)).y - feet.y);
    if (feet.z <= 0.0f || !(step > 0.0f)) return columns;
    // Under his feet and as far again to either side as he is tall: the picture below him where the controls lie, which
    // a lamp or a brazier close before the camera stands over however the hero has walked up beside it.
    const Vec3 ahead = foot - eye;
    const Vec3 right = engine::Normalized(Vec3(-ahead.z, 0.0f, ahead.x));
    for (const float side : {0.0f, -0.5f, 0.5f, -1.0f, 1.0f}) {
        const float x = camera.WorldToViewportPoint(foot + right * (side * body.size.y)).x;
        if (side != 0.0f && (x < 0.0f || x > 1.0f)) continue;
        std::vector<Vec3>& ends = columns.emplace_back();
        // Down from his feet as long as the column stays in the picture.
        for (int k = 1; k <= kMostSteps; ++k) {
            const float y = feet.y - step * static_cast<float>(k);
            if (y < 0.0f) break;
            const Vec3 direction = camera.ViewportToWorldPoint(Vec3(x, y, feet.z)) - eye;
            const float down = direction.y < 0.0f ? (eye.y - foot.y) / -direction.y : 0.0f;
            if (!(down > 0.0f)) break;
            ends.push_back(eye + direction * (kShortOfGround * down));
        }
    }
    return columns;
}

std::vector<Vec3> LookEnds(Vec3 eye, const engine::Bounds& body, std::span<const engine::Bounds> parts) {
    std::vector<Vec3> ends;
    const std::vector<PartSlab> slabs = PartSlabs(parts);
    for (const Vec3 point : LookPoints(body, eye))
        if (const std::optional<Vec3> end = LookEnd(eye, point, body, slabs, !parts.empty())) ends.push_back(*end);
    return ends;
}

bool LookMeetsShape(Vec3 eye, const engine::Bounds& body, const engine::Renderer& renderer,
                    std::span<const engine::Bounds> parts) {
    std::optional<std::vector<Vec3>> ends;
    return LookMeetsShape(eye, body, renderer, [&]() -> std::span<const Vec3> {
        if (!ends) ends = LookEnds(eye, body, parts);
        return *ends;
    });
}

bool LookMeetsShape(Vec3 eye, const engine::Bounds& body, const engine::Renderer& renderer,
                    const std::function<std::span<const Vec3>()>& ends) {
    // Every line of the look runs inside the pyramid from the camera to the rectangle: what lies wholly outside it, the
    // box round the shape or a face of it, is met by none of them. Most shapes of a map stand nowhere near it.
    const engine::Bounds box = renderer.bounds();
    const std::array<Vec3, 4> corner = SightRectangle(body, eye);
    Vec3 low = eye, high = eye;
    for (const Vec3 point : corner) low = glm::min(low, point), high = glm::max(high, point);
    if (!box.Intersects(engine::Bounds::FromMinMax(low, high))) return false;
    const LookPyramid world(
        glm::dvec3(eye), {glm::dvec3(corner[0]), glm::dvec3(corner[1]), glm::dvec3(corner[2]), glm::dvec3(corner[3])});
    if (world.Outside(box)) return false;
    const Ref<engine::Mesh> mesh = renderer.mesh();
    if (!mesh) return false;

    // The faces in the shape's own space, against the lines that meet the box round it, found once a face lies in the
    // pyramid.
    const engine::Mat4 toLocal = renderer.object().inverseWorldMatrix();
    const auto local = [&](Vec3 point) { return glm::dvec3(engine::TransformPoint(toLocal, point)); };
    const glm::dvec3 origin = local(eye);
    const LookPyramid pyramid(origin, {local(corner[0]), local(corner[1]), local(corner[2]), local(corner[3])});
    std::optional<std::vector<glm::dvec3>> ways;
    const std::vector<Vec3>& vertices = mesh->vertices();
    const std::vector<int>& triangles = mesh->triangles();
    const std::vector<bool> light = OnlyLight(renderer, *mesh);
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        if (i < light.size() && light[i]) continue;
        const glm::dvec3 a(vertices[triangles[i]]), b(vertices[triangles[i + 1]]), c(vertices[triangles[i + 2]]);
        if (pyramid.Outside({a, b, c})) continue;
        if (!ways) {
            ways.emplace();
            for (const Vec3 end : ends())
                if (box.IntersectsSegment(eye, end)) ways->push_back(local(end) - origin);
            if (ways->empty()) return false;
        }
        engine::FacesFromOrigin faces(engine::Triangle{a, b, c}, origin);
        for (const bool back : {false, true}) {
            for (const glm::dvec3& way : *ways) {
                const std::optional<double> at = back ? faces.Back(way) : faces.Front(way);
                if (at && *at > 0.0 && *at < 1.0) return true;
            }
        }
    }
    return false;
}

int TalkPartner(kxCScene& scene) {
    if (ScriptFunc::Runner().RunningEvent() < 0) return -1;
    const int controlled = scene.GetControlCharaID();
    const int spoken = scene.GetEventData().talk_chara_id;
    if (spoken != controlled && spoken >= 0 && spoken < CScene::CharaNum && Active(scene, spoken)) return spoken;
    const auto& speakers = ScriptFunc::Runner().mScriptData.mTalkSpeakers;
    if (!speakers) return -1;
    // The view is taken for the two where they stand, looked at from a little over their feet.
    constexpr float kStandsThere = 4.0f, kOverFeet = 60.0f;
    int found = -1;
    float nearest = kStandsThere;
    for (int slot = 0; slot < CScene::CharaNum; ++slot) {
        if (slot == controlled || !Active(scene, slot)) continue;
        const Vec3 foot = scene.GetCharacter(slot)->GetPosition();
        for (const Vec3 speaker : *speakers) {
            const float apart = glm::length(glm::vec2(speaker.x - foot.x, speaker.z - foot.z));
            if (apart < nearest && std::abs(speaker.y - foot.y) < kOverFeet) found = slot, nearest = apart;
        }
    }
    return found;
}

std::vector<SightTarget> SightTargets(kxCScene& scene) {
    std::vector<SightTarget> targets;
    const auto body = [&](int slot) {
        const Ref<CCharacter2> chara =
            slot >= 0 && slot < CScene::CharaNum && Active(scene, slot) ? scene.GetCharacter(slot) : nullptr;
        if (!chara || !chara->stageCharacter || !scene.CheckDrawChara(slot)) return false;
        const auto box = chara->stageCharacter->DrawnBounds();
        if (!box) return false;
        // What the hero carries is his own, and stands before nobody in his hands, from the moment he bends to take it
        // up. What he has taken hold of to push or pull stays on the ground beside him, and is drawn faint like
        // anything else there when it hides him from the camera.
        const CMapParts* own = nullptr;
        if (slot == scene.GetControlCharaID()) {
            const Link<CTaru> carried = kx_ctrl::pGetActiveTaru();
            own = carried ? carried->Held() : nullptr;
            if (!own && kx_ctrl::state().chrsts_mos == HAND_OBJMODE_LIFTING)
                own = kx_ctrl::state().chrsts_hand_ptr.get();
        }
        targets.push_back({*box, own, chara->stageCharacter->DrawnParts(), slot});
        return true;
    };
    const int controlled = scene.GetControlCharaID();
    if (!body(controlled)) return targets;
    // What he goes to lift, as he walks up to it once its balloon is gone, and what he lifts and carries over his
    // head, where his own box does not reach, stay in sight as its balloon kept it: what stood before it stays faint
    // through the lift rather than come back solid over the pot in his hands and go faint again as he throws it.
    const CMapParts* lifted = targets.front().own;
    if (!lifted && kx_ctrl_ext::IsThrowControl()) lifted = kx_ctrl_ext::GetThrowCtrlInfo().parts.get();
    if (lifted) {
        std::vector<Link<engine::Renderer>> shapes;
        if (const auto box = PartBox(*lifted, shapes)) targets.push_back({*box, lifted});
    }
    if (ScriptFunc::Runner().RunningEvent() >= 0) {
        const CSceneEventData& event = scene.GetEventData();
        const int partner = TalkPartner(scene);
        // A talk with one of the scene's characters, or else the reading of the thing whose point began it.
        if (!(partner >= 0 && body(partner)) && event.GetFuncPoint()) {
            if (const auto thing = ThingAt(scene, event.matPos())) targets.push_back(*thing);
        }
    }
    // Whoever or whatever offers a balloon now, which the player is to see as he taps it.
    const Link<TalkBalloonControl> balloons = TalkBalloonControl::Instance();
    for (int n = 0; n < cNaviWin::NAVIWIN_MAX; ++n) {
        const cNaviWin::sNaviWinInfo& window = cNaviWin::state().NaviWinInfo[static_cast<std::size_t>(n)];
        if (window.status != cNaviWin::eNaviStatus::BALLOON || !balloons || !balloons->IsDisplay(n)) continue;
        if (window.info.kind == cNaviWin::eNaviKind::NPC) {
            if (window.info.npc_id != controlled) body(window.info.npc_id);
        } else if (window.info.mparts) {
            std::vector<Link<engine::Renderer>> shapes;
            if (const auto box = PartBox(*window.info.mparts, shapes))
                targets.push_back({*box, window.info.mparts.get()});
        } else if (const auto thing = ThingAt(scene, window.info.pos)) {
            targets.push_back(*thing);
        }
    }
    return targets;
}

void FadePartsInSight() {
    CompanionsOutOfSight::FromPlacedCamera();
    kxCScene* const scene = std::exchange(state().sight_scene, nullptr);
    const std::vector<Link<CMap>> maps = std::exchange(state().sight_maps, {});
    // A frame without a field pass draws no map.
    if (!scene) return;
    const Ref<CCameraControl> camera = scene->GetActiveCamera();
    // With nobody to see, nothing is faint, and the next picture that sees somebody is taken afresh.
    std::optional<Vec3> lastEye = std::exchange(state().sight_eye, std::nullopt);
    if (!camera) return;
    // Where the camera is placed for the picture.
    const Vec3 eye = Conversion::KX3ToStagePos(camera->GetPosition());
    const std::vector<SightTarget> targets = SightTargets(*scene);
    if (targets.empty()) return;
    state().sight_eye = eye;
    // Once the camera cuts to another place, as a talk's camera does as it opens, nothing fades in or out from the last
    // picture: each part is drawn as it stands in this one.
    const bool cut = !lastEye || glm::length(eye - *lastEye) > kSightCameraCut;
    const Link<engine::Camera> picture = engine::Camera::Main();
    CloseLines close{picture ? CloseBeforeCamera(eye, targets.front().box, *picture) : std::vector<Vec3>{},
                     {},
                     picture ? OverHeadPoints(targets.front().box, *picture) : std::vector<Vec3>{}};
    Vec3 nearLow = eye, nearHigh = eye;
    for (const Vec3 end : close.ends) nearLow = glm::min(nearLow, end), nearHigh = glm::max(nearHigh, end);
    close.reach = engine::Bounds::FromMinMax(nearLow, nearHigh);
    CloseBeside beside;
    if (picture) {
        Vec3 low = eye, high = eye;
        for (const float side : {-1.0f, 1.0f}) {
            beside.sides.push_back(CloseBesideCamera(eye, targets.front().box, *picture, side));
            for (const Vec3 end : beside.sides.back()) low = glm::min(low, end), high = glm::max(high, end);
        }
        beside.sides.push_back(CloseBelowCamera(eye, targets.front().box, *picture));
        for (const Vec3 end : beside.sides.back()) low = glm::min(low, end), high = glm::max(high, end);
        beside.below = LowBeforeCamera(eye, targets.front().box, *picture);
        for (const std::vector<Vec3>& column : beside.below)
            for (const Vec3 end : column) low = glm::min(low, end), high = glm::max(high, end);
        beside.reach = engine::Bounds::FromMinMax(low, high);
    }
    Vec3 low = eye, high = eye;
    for (const SightTarget& target : targets)
        low = glm::min(low, target.box.min()), high = glm::max(high, target.box.max());
    const engine::Bounds reach = engine::Bounds::FromMinMax(low, high);
    std::vector<Link<engine::Renderer>> shapes, ground;
    TargetLooks looks{eye, targets};
    for (const Link<CMap>& map : maps) {
        if (!map) continue;
        for (const Ref<CMapParts>& parts : map->GetPlacePartsTable()) {
            if (!parts || !parts->IsDraw() || !parts->stageMapParts || !parts->stageMapParts->node) continue;
            const std::vector<StageMapPiece*> between = PiecesInSight(
                *parts,
                [&](const engine::Object& node) {
                    return StandsBetween(*parts, node, reach, eye, looks, close, beside, shapes);
                },
                [&](const engine::Object& node) {
                    return HoldsGroundUnder(ShapesBelow(node, ground), targets.front().box);
                });
            // What the hero takes up, or the thing kept in sight itself, is drawn whole at once.
            const bool own =
                std::ranges::any_of(targets, [&](const SightTarget& target) { return target.own == parts.get(); });
            // What stands close before the camera and away from him goes from the picture as it comes to stand there.
            const auto box = between.empty() ? std::nullopt : PartBox(*parts, shapes);
            const bool away = box && OutOfTheWay(*box, eye, targets.front().box) &&
                              !ComesNear(ShapesBelow(*parts->stageMapParts->node, shapes), targets.front().box);
            for (StageMapPiece& piece : parts->stageMapParts->Pieces()) {
                const bool in = std::ranges::find(between, &piece) != between.end();
                piece.DrawFaint(piece.FaintInSight(in, cut || own || (in && away), away ? 0.0f : kInSightAlpha));
            }
        }
    }
}

std::vector<StageMapPiece*> PiecesInSight(CMapParts& parts, const std::function<bool(const engine::Object&)>& between,
                                          const std::function<bool(const engine::Object&)>& underFoot) {
    std::vector<StageMapPiece*> faint;
    if (!parts.stageMapParts) return faint;
    std::list<StageMapPiece>& pieces = parts.stageMapParts->Pieces();
    const auto body = std::ranges::find_if(
        pieces, [](const StageMapPiece& piece) { return piece.node && piece.node->name == kBodyPiece; });
    if (body != pieces.end() && between(*body->node)) {
        for (StageMapPiece& piece : pieces) {
            if (&piece == &*body || !piece.node || !underFoot || !underFoot(*piece.node)) faint.push_back(&piece);
        }
        return faint;
    }
    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
        if (piece != body && piece->node && between(*piece->node)) faint.push_back(&*piece);
    }
    return faint;
}

CScrnEffect& enc_screen_info() { return state().enc_screen_info; }
const std::array<CHARA_LIGHT_CONTROL_INFO, 2>& table_chara_light_control() { return state().table_chara_light_control; }
std::array<CHARA_LIGHT_INFO, 8>& chara_light_info() { return state().chara_light_info; }

void kxMainDraw(kxCScene& scene) {
    if (Off(DI::MAIN_ALLDRAWOFF)) return;
    scene.UpDateMapInfo(scene.GetTime());
    if (const Ref<CCameraControl> camera = scene.GetActiveCamera()) {
        snd_mngr::sndSetMicPos(camera->GetPos(), camera->GetRef() - camera->GetPos());
    }
    std::array<Ref<CMap>, kMostMaps> table;
    const int count = scene.GetActiveMap(table);
    const std::span<Ref<CMap>> maps(table.data(), count);
    const bool loadingBG = kx_fieldmap::IsFieldLoadBG();
    const Vec3 look = ControlledPosition(scene);

    const SightLines lines(scene);
    if (!Off(DI::MAIN_MAPDRAWOFF)) {
        DrawMaps(scene, maps, loadingBG, look);
        state().sight_scene = &scene;
        state().sight_maps.assign(maps.begin(), maps.end());
    }
    {
        const CompanionsOutOfSight companions(scene, lines);
        kxDrawChara(scene);
        if (!Off(DI::MAIN_CHARADRAWOFF)) {
            kxDrawSubChara(scene, 2);
            kxDrawMainChara(scene, 2);
        }
    }
    worldview_2::DrawAirEffect();
    kxDrawCharaEffect(scene);
    if (!Off(DI::MAIN_MAPDRAWOFF)) {
        if (const Link<CEffectScriptMan> effects = kx_main::GetKxFootEffect()) effects->Draw();
        worldview_2::BirdViewDrawWind_2(scene);
    }
    if (!Off(DI::MAIN_CHARADRAWOFF) && kx_ctrl::HaveTorch()) kx_ctrl::DrawTorchFire(scene);
    main_sub_stepchara();
    scene.DrawWeather();
    ScriptFunc::EdEventDraw();
    kx_evboot::FindItemStep(scene);
    kx_evboot::FindItemDraw(scene);
    kxDrawCharaAfterScreenEffect(scene);
    worldview_2::BirdViewDrawWind_2(scene);
}

void kxMainWakeupCollision(kxCScene& scene) {
    scene.UpDateMapInfo(scene.GetTime());
    field_sub::DrawFieldBackGroundMap();
    std::array<Ref<CMap>, kMostMaps> table;
    const int count = scene.GetActiveMap(table);
    const Vec3 look = ControlledPosition(scene);
    for (int i = 0; i < count; ++i) table[i]->PreDraw(look);
    if (kx_fieldmap::IsFieldLoadBG()) {
        kx_fieldmap::kxFieldMapDraw(scene);
    } else {
        for (int i = 0; i < count; ++i) table[i]->Draw();
    }
    field_sub::FieldTreasureDraw(scene);
}

void kxDrawChara(kxCScene& scene) {
    if (Off(DI::MAIN_CHARADRAWOFF)) return;
    if (!Off(DI::MAIN_NPCDRAWOFF)) {
        for (int slot = 96; slot < 128; ++slot) {
            if (Active(scene, slot) && TypeOf(scene, slot) == SCN_TYPE::BEFORE_CHARASHADOW) {
                scene.DrawChara(slot, CScene::LV_LOWEST, 0);
            }
        }
    }
    partytalk::DrawPartyChara(scene);
    kxDrawSubChara(scene, 1);
    worldview_2::WorldPlaceShipDraw(scene);
    check_mainchara_light(scene);
    kxDrawMainChara(scene, 1);
}

void kxDrawSubChara(kxCScene& scene, int alpha_check) {
    using T = SCN_TYPE;
    if (Off(DI::MAIN_NPCDRAWOFF)) return;
    for (int slot = 64; slot < 96; ++slot) {
        if (Active(scene, slot) && !TypeIn(TypeOf(scene, slot), {T::EFFECT, T::EFFECT_REFRECT, T::EFFECT_SHADOW}) &&
            !ShadowOnly(scene, slot)) {
            scene.DrawChara(slot, CScene::LV_NPC, alpha_check);
        }
    }
    for (int slot = 96; slot < 128; ++slot) {
        if (Active(scene, slot) &&
            !TypeIn(TypeOf(scene, slot),
                    {T::EFFECT, T::EFFECT_REFRECT, T::EFFECT_SHADOW, T::AFTER_SCRN_EFECT, T::BEFORE_CHARASHADOW}) &&
            !ShadowOnly(scene, slot)) {
            scene.DrawChara(slot, CScene::LV_NPC, alpha_check);
        }
    }
    for (int slot = 32; slot < 40; ++slot) {
        if (Active(scene, slot) && !TypeIn(TypeOf(scene, slot), {T::EFFECT, T::EFFECT_REFRECT})) {
            scene.DrawCharaKX(slot, kxCScene::KXSCN_CHRDRAW_NRL, CScene::LV_NPC, alpha_check);
        }
    }
    for (int slot = 40; slot < 56; ++slot) {
        if (Active(scene, slot) && TypeOf(scene, slot) != T::EFFECT) scene.DrawChara(slot, CScene::LV_NPC, alpha_check);
    }
    for (int slot = 160; slot < 192; ++slot) {
        if (Active(scene, slot)) scene.DrawChara(slot, CScene::LV_NPC, alpha_check);
    }
}

void kxDrawMainChara(kxCScene& scene, int alpha_check) {
    const bool event = kx_main::GetMainCtrlMode() == CM::CM_EVENT;
    const bool fade = !event;
    const bool hide = event && kx_mainchara::GetMainCharaDrawAttrSet(0) != 0;
    const bool coffins = check_kanoke_draw();
    const int controlled = scene.GetControlCharaID();
    int j = 0;
    for (int slot = 0; slot < 20; ++slot) {
        if (!Active(scene, slot)) continue;
        const Ref<CCharacter2> chara = scene.GetCharacter(slot);
        if (slot >= 8) {
            const int member = (slot - 8) / 3;
            const Ref<CCharacter2> owner = scene.GetCharacter(member);
            if ((coffins && Living(member) < 1) || ShadowOnly(scene, member) || !owner ||
                !scene.IsActive(SCNID::CHARA, member)) {
                continue;
            }
            chara->SetCharaAlpha(owner->GetCharaAlpha() * owner->GetFadeAlpha());
            scene.DrawChara(slot, CScene::LV_NPC, alpha_check);
            continue;
        }
        if (ShadowOnly(scene, slot)) continue;
        if (slot == controlled) {
            SetControlledAlpha(scene, *chara, fade, hide);
            if (slot >= 4) {
                scene.DrawChara(slot, CScene::LV_MAIN, alpha_check);
                continue;
            }
        } else if (slot >= 4) {
            scene.DrawChara(slot, CScene::LV_NPC, alpha_check);
            continue;
        } else if (coffins && Living(slot) < 1) {
            const int coffin = cofiin_id[j];
            scene.CopyCharaPosition(coffin, slot);
            scene.SetActive(SCNID::CHARA, coffin);
            scene.DrawChara(coffin, CScene::LV_NPC, alpha_check);
            scene.ResetActive(SCNID::CHARA, coffin);
            if (j < 2) ++j;
            continue;
        }
        const Color ambient = mglib::mgGetAmbient();
        scene.DrawCharaKX(slot, kxCScene::KXSCN_CHRDRAW_NRL, CScene::LV_MAIN, alpha_check);
        mglib::mgSetAmbient(ambient);
    }
}

float CameraDistanceAlpha(float d, bool riding, bool fade, bool hide, bool flying) {
    const float near = riding ? 40.0f : 20.0f;
    const float far = riding ? 47.0f : 22.0f;
    const float hideBelow = riding ? 25.0f : 15.0f;
    constexpr float kFloor = 0.3f;
    float alpha = 1.0f;
    if (fade) {
        const float f = d > far ? 1.0f : d < near ? kFloor : kFloor + (d - near) * 0.7f / (far - near);
        alpha = std::max(f, kFloor);
        if (d < hideBelow && !riding) alpha = 0.0f;
    }
    if (flying) alpha = 1.0f;
    if (hide && d < near && !riding) alpha = 0.0f;
    return alpha;
}

void kxDrawCharaEffect(kxCScene& scene) {
    using T = SCN_TYPE;
    if (Off(DI::MAIN_CHARADRAWOFF)) return;
    if (!Off(DI::MAIN_NPCDRAWOFF)) {
        for (int slot = 64; slot < 128; ++slot) {
            if (Active(scene, slot) && !ShadowOnly(scene, slot) &&
                TypeIn(TypeOf(scene, slot), {T::EFFECT, T::EFFECT_SHADOW})) {
                scene.DrawChara(slot, CScene::LV_LOWEST, 0);
            }
        }
    }
    for (int slot = 32; slot < 40; ++slot) {
        if (Active(scene, slot) && TypeOf(scene, slot) == T::EFFECT) scene.DrawChara(slot, CScene::LV_NPC, 0);
    }
    for (int slot = 40; slot < 56; ++slot) {
        const bool shadowOff = (scene.GetStatus(SCNID::CHARA, slot) & SCN_ST::SHADOW_OFF) != SCN_ST::NONE;
        if (Active(scene, slot) && !shadowOff && TypeOf(scene, slot) == T::EFFECT) {
            scene.DrawChara(slot, CScene::LV_NPC, 0);
        }
    }
    if (Active(scene, kSurpriseMark)) {
        const Ref<CCharacter2> mark = scene.GetCharacter(kSurpriseMark);
        mark->DrawStep(1.0f);
        mark->Draw();
    }
}

void kxDrawCharaAfterScreenEffect(kxCScene& scene) {
    for (int slot = 96; slot < 128; ++slot) {
        if (Active(scene, slot) && TypeOf(scene, slot) == SCN_TYPE::AFTER_SCRN_EFECT) {
            scene.DrawChara(slot, CScene::LV_NPC, 0);
        }
    }
}

void SetCharaMapColLight(kxCScene& scene, int slot, int lightNo, bool interpolate) {
    scene.SetMapCharaLighting(slot, lightNo, interpolate);
    if (slot < 0 || slot > 3) return;
    for (int part = 0; part < 3; ++part) scene.SetMapCharaLighting(8 + 3 * slot + part, lightNo, interpolate);
}

void ResetCharaMapColLight(kxCScene& scene, int lightNo) {
    for (int member = 0; member < 4; ++member) SetCharaMapColLight(scene, member, lightNo, false);
}

int kxCharaLightDark(kxCScene* scene, int slot, const CCPoly* floor, int bits) {
    if (!scene) return 0;
    const Ref<CCharacter2> chara = scene->GetCharacter(slot);
    if (!chara) return 0;
    if (chara->GetNowIntLightNo() == kEventLight) return kEventLight;
    if (bits & CHRLIGHT_AVOID) return -1;
    int lightNo = scene->IsActive(SCNID::CHARA, slot) && floor ? kx_move::GetAttrLightNo(floor) : 0;
    if (bits & CHRLIGHT_OFF) lightNo = 0;
    SetCharaMapColLight(*scene, slot, lightNo, (bits & CHRLIGHT_BINT) != 0);
    return lightNo;
}

int kxCharaLightDark(kxCScene* scene, int slot, int bits) {
    if (!scene) return -1;
    if (bits & CHRLIGHT_AVOID) return -1;
    const Ref<CCharacter2> chara = scene->GetCharacter(slot);
    if (!chara) return 0;
    MoveCheckInfo info;
    if (scene->IsActive(SCNID::CHARA, slot)) {
        constexpr float kWidth = 10.0f;
        info.width = kWidth;
        Vec3 still{};
        Vec3 at = chara->GetPosition();
        move::StageMoveCheck(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, at, still, at, info, COLATR_CHARA_PASS::CTRLCHR);
    }
    int lightNo = info.fpoly ? kx_move::GetAttrLightNo(info.fpoly.get()) : 0;
    if (bits & CHRLIGHT_OFF) lightNo = 0;
    SetCharaMapColLight(*scene, slot, lightNo, (bits & CHRLIGHT_BINT) != 0);
    return lightNo;
}

void check_mainchara_light(kxCScene& scene) {
    if (Off(DI::MAIN_MAINCHR_DARK_LGTOFF)) return;
    const int bits = kx_main::GetMainCtrlMode() == CM::CM_EVENT ? CHRLIGHT_BINT | CHRLIGHT_OFF : CHRLIGHT_BINT;
    const int controlled = scene.GetControlCharaID();
    int controlledLight = 1;
    const Ref<CCPoly> underPlayer = kx_ctrl::main_ctrl_info().GetFootPoly();
    for (int member = 0; member < 4; ++member) {
        Ref<CCPoly> floor = underPlayer;
        if (scene.IsPlacedVillager(member)) floor = scene.GetVillagerMan().GetFootPolyNPC(member);
        const int r = kxCharaLightDark(&scene, member, floor.get(), bits);
        if (member == controlled) controlledLight = r;
    }
    if (kx_ctrl_ext::IsBarrowCtrl(scene)) kxCharaLightDark(&scene, 4, underPlayer.get(), bits);
    if (ride_obj::IsRideMode()) scene.SetMapCharaLighting(kRideSlot, controlledLight, true);
}

void SetCharaLightCtrl(int member, int control) {
    if (control != 0 || member < 0 || member > 7) return;
    const int entry = ship_ctrl2::IsShipCtrl_2() ? kRideEntry : member;
    state().chara_light_info[entry].m_poison = kFlashFrames;
}

void main_sub_stepchara() {
    for (CHARA_LIGHT_INFO& info : state().chara_light_info) {
        if (info.m_poison > 0.0f) info.m_poison -= 1.0f;
        if (++info.cnt > kFlashCounterWrap) info.cnt = 0;
    }
}

int main_sub_drawchara(kxCScene::SCENE_DRAWFUNC_ARG& arg) {
    int entry = -1;
    if (arg.chara_id >= 0 && arg.chara_id <= 3 && kx_main::GetMainCtrlMode() == CM::CM_PAD) entry = arg.chara_id;
    if (arg.chara_id == kRideSlot) entry = kRideEntry;
    if (entry < 0 || !arg.light_info || !arg.chara) return 0;
    const float a = state().chara_light_info[entry].m_poison * 0.0625f;
    const Vec4 tint = state().table_chara_light_control[0].m_ambient;
    // The light record is in the game's scale: 0 to 255, with 128 as full intensity.
    Color& ambient = arg.light_info->ambient;
    const auto shift = [a](float value, float by) { return std::clamp(value + a * by, 0.0f, 255.0f); };
    ambient = Color(shift(ambient.r, tint.x), shift(ambient.g, tint.y), shift(ambient.b, tint.z), 128.0f);
    arg.chara->SetAmbientBlend(a);
    return 0;
}

bool check_kanoke_draw() {
    return kx_main::GetMainCtrlMode() != CM::CM_EVENT || ScriptFunc::IsPartyTalkMode() || kx_ctrl::GetKanokeFlag();
}

void SetMainMessageMode(int mode) { state().gMainMessageDrawMode = static_cast<std::int8_t>(mode); }
int IsMainMessageDrawMode() { return state().gMainMessageDrawMode; }

bool IsMainMessageNowDraw(kxCScene& scene) {
    for (int id = 0; id < kMessageSlots; ++id) {
        const Ref<CMessage> message = scene.GetMessage(id);
        if (message && (message->MakeMesNo() >= 0 || message->MakeMesNo() == -2)) return true;
    }
    return false;
}

void DrawMainMessage(kxCScene* scene) {
    if (!scene) return;
    const bool busy = IsMainMessageNowDraw(*scene) || kx_mes::IsMoneyMesDraw() || kx_mes::IsMessPlayerParam();
    const LM mode = kx_main::MainLoopMode();
    bool allowed = mode != LM::LM_MENU;
    if (!allowed) {
        const Link<AccompaniedNPC> npc = AccompaniedNPC::Get();
        allowed = npc && npc->IsExceptionalTalkMode();
    }
    if (allowed && busy && mode != LM::LM_MENU_EVENT) {
        for (int id = 0; id < kMessageSlots; ++id) {
            if (const Ref<CMessage> message = scene->GetMessage(id)) message->Draw();
        }
        kx_mes::MoneyDraw();
        kx_mes::DrawMessPlayerParam();
    } else if (kx_mes::IsMessPlayerParam()) {
        kx_mes::DrawMessPlayerParam();
    }
}

}  // namespace kx::kx_draw
