#include <set>

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/input/touch_input_event_base.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "engine/host/input.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_camera.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/chara/villager/villager_manager.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/object/collision/collision_attr.hpp"
#include "field/object/collision/kx_move.hpp"
#include "port/conversion.hpp"
#include "port/file.hpp"
#include "save/kx_save_data.hpp"
#include "support/collision.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Vec3 Along(float yaw) { return {std::sin(yaw), 0.0f, std::cos(yaw)}; }
Vec3 Flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

/// The hero in the running field, pushed about with the on-screen pad as a player pushes it: the finger held out at
/// one of the pad's eight arrows, whatever the camera does meanwhile, or auto-run.
class PadWalk : public test::TestField {
public:
    explicit PadWalk(const std::string& map) : TestField(map) { UntilTheHeroIsFree(map); }

    Ref<CCharacter2> Hero() const { return mloop::GetMainScene().GetControlChara(); }

    /// Sets him down at a place, facing `facing`, with the camera behind him, and lets him stand a moment.
    void SetDown(Vec3 at, float facing) {
        const Ref<CCharacter2> hero = Hero();
        hero->SetPosition(at + Vec3(0, 1, 0));
        hero->SetRotation(0.0f, facing, 0.0f);
        hero->SetVelo({});
        kx_ctrl::InitCtrlRotAngle(mloop::GetMainScene());
        if (const auto camera = mloop::GetMainScene().GetActiveCamera())
            camera->PlaceKeepingHeight(at - Along(facing) * 120.0f + Vec3(0, 60, 0), at + Vec3(0, 20, 0));
        Step(6);
    }

    /// Holds the pad's knob out toward `arrow` (radians on the screen, 0 up and on clockwise) for `frames` frames.
    void HoldPad(float arrow, int frames) {
        const auto pad = engine::scene::FindFirst<VirtualPadDir8>();
        ASSERT_TRUE(pad);
        const auto centre = engine::UICamera::ScreenPointOf(pad->object().position(), pad->object().layer);
        ASSERT_TRUE(centre);
        const Vec2 reach = pad->touchAreaSize * 0.5f * TouchInputEventBase::ConvertRatio_GUIBaseToRealScreen();
        // Engine screen points run up from the bottom.
        const Vec2 knob = *centre + Vec2(std::sin(arrow), std::cos(arrow)) * reach * 0.8f;
        engine::input::PressTouch(0, *centre);
        Step();
        for (int frame = 0; frame < frames; ++frame) {
            engine::input::MoveTouch(0, knob);
            Step();
        }
        engine::input::ReleaseTouch(0);
        Step(3);
    }

    /// Runs straight on, away from the camera, for `frames` frames, and stops.
    void AutoRun(int frames) {
        const auto pad = engine::scene::FindFirst<VirtualPadDir8>();
        ASSERT_TRUE(pad);
        pad->PressAutoRun();
        Step(frames);
        pad->PressAutoRun();
        Step(3);
    }
};

constexpr auto kChara = COL_SELECT::CHARA;
constexpr auto kFlags = STAGE_COL_FLAG::Map | STAGE_COL_FLAG::SceneCharaAll | STAGE_COL_FLAG::PartyTalk |
                        STAGE_COL_FLAG::Tree | STAGE_COL_FLAG::PlaceShip | STAGE_COL_FLAG::Treasure;
constexpr auto kWalker = COLATR_CHARA_PASS::CTRLCHR;

using Pressed = test::PressedFace;
using test::FacesAbout;

/// Whether one standing at `at` who pushes toward `heading` and is held there is held aslant: not within 40 degrees
/// of square into a face he presses, nor of the nearest point in his way, nor into two faces at once, as in a corner.
bool HeldAslant(Vec3 at, float heading) {
    const float square = std::cos(40 * kPi / 180);
    const Vec3 ahead = Along(heading);
    std::vector<Vec3> against;
    std::optional<Pressed> nearest;
    float nearestDistance = 1e9f;
    for (const Pressed& face : FacesAbout(at, 10.5f)) {
        const float into = -glm::dot(face.normal, ahead);
        if (into <= 0) continue;
        if (into >= square) return false;
        against.push_back(face.normal);
        const float distance = glm::length(Flat(face.point - at));
        if (glm::dot(Flat(face.point - at), ahead) > 0 && distance < nearestDistance) {
            nearest = face;
            nearestDistance = distance;
        }
    }
    if (against.empty()) return false;
    if (nearest && glm::dot(engine::Normalized(Flat(nearest->point - at)), ahead) >= square) return false;
    for (const Vec3 a : against)
        for (const Vec3 b : against)
            if (glm::dot(a, b) < std::cos(20 * kPi / 180)) return false;
    return true;
}

std::optional<float> FloorAt(float x, float z, float top) {
    for (const RaycastHit& hit :
         move::StageCheckHits(kChara, kFlags, Vec3(x, top, z), Vec3(x, -400, z), true, kWalker)) {
        const Vec3 normal = Conversion::ToKX3Dir(hit.normal);
        if (std::abs(normal.y) > 0.7f) return Conversion::ToKX3Pos(hit.point).y;
    }
    return std::nullopt;
}

struct Region {
    const char* name;
    const char* map;
    float x0, x1, z0, z1, top;
    float step = 8;
    int stage = 0;  // the time of the story whose townsfolk stand about, or none
};

/// Where one of the townsfolk stands, and which way he is turned.
struct Standing {
    Vec3 at;
    float yaw;
};

/// Whether the middle of one at `at` lies where no walker can stand, inside the body of one of them or on its face.
bool InsideABody(const std::vector<Standing>& folk, Vec3 at) {
    constexpr float kNoCloser = 19;  // the body's half width, and most of a walker's
    return std::ranges::any_of(folk, [&](const Standing& one) {
        const Vec3 d = Flat(at - one.at);
        const float across = glm::dot(d, Along(one.yaw + kPi / 2)), along = glm::dot(d, Along(one.yaw));
        return std::abs(across) < kNoCloser && std::abs(along) < kNoCloser;
    });
}

/// The townsfolk of the town's disposition at a time of the story, each standing in the body that one who keeps to
/// his place stands in, 24 square and turned as he stands: the field of a game that has not begun has nobody in it.
std::vector<Standing> StandTownsfolk(const std::string& town, int stage) {
    kxCScene& scene = mloop::GetMainScene();
    CKxSaveData& save = kx_main::SaveData();
    const int progress = save.Scenario.GetProgress();
    save.Scenario.SetProgress(1);
    mgCStack unused;
    npcload::AssignVillagerStack(scene, unused);
    npcload::InitVillagerSceneData(scene);
    npcload::LoadVillagerSceneData(file::LoadFile2(npcload::DispositionPath(town)), scene, 1, stage, 0);
    test::Terrain bodies;
    std::vector<Standing> folk;
    for (const auto& villager : scene.GetVillagerMan().Villagers()) {
        const Vec3 c = villager->init_pos;
        folk.push_back({c, villager->init_rot});
        const Vec3 u = Along(villager->init_rot + kPi / 2) * 12.0f, v = Along(villager->init_rot) * 12.0f;
        const Vec3 corners[] = {c + u + v, c - u + v, c - u - v, c + u - v};
        for (int i = 0; i < 4; ++i) {
            const Vec3 a = corners[i], b = corners[(i + 1) % 4];
            bodies.Quad(a, b, b + Vec3(0, 40, 0), a + Vec3(0, 40, 0), {.mask = COL_SELECT::CHARA});
        }
    }
    npcload::InitVillagerSceneData(scene);
    save.Scenario.SetProgress(progress);
    bodies.Build(move::kCharaLayer);
    return folk;
}

void PrintTo(const Region& region, std::ostream* out) { *out << region.name; }

class PadPockets : public testing::TestWithParam<Region> {};

// Wherever the hero stands against something, in the running field, a player gets him out as a player does: set down
// there, turned into what he stands against with the camera behind him, a push of the pad down, away from it, takes
// him off; a push of any of the pad's eight arrows, or auto-run with the camera turned aside, either takes him on or
// holds him square into what stops him, never turning him on the spot while he stands aslant against it; and more
// than three of the eight arrows take him somewhere. A brazier 22 from the hollow's edge by the bridge, and a crystal
// as near the foot of the keeper's ledge, once left a lane barely wider than he: one who had walked along the edge or
// the ledge stood squeezed there, and a push back off it only turned him on the spot.
TEST_P(PadPockets, EveryPushOfThePadTakesTheHeroOnOrStandsHimSquare) {
    constexpr int kPush = 14;  // frames: about a second
    const Region& region = GetParam();
    PadWalk walk(region.map);
    const Ref<CCharacter2> hero = walk.Hero();
    ASSERT_TRUE(hero);
    const std::vector<Standing> folk =
        region.stage > 0 ? StandTownsfolk(region.map, region.stage) : std::vector<Standing>{};
    if (region.stage > 0) ASSERT_FALSE(folk.empty());
    std::set<std::pair<int, int>> seen;
    int places = 0;
    std::vector<std::string> held;
    for (float x = region.x0; x <= region.x1; x += region.step) {
        for (float z = region.z0; z <= region.z1; z += region.step) {
            const auto floor = FloorAt(x, z, region.top);
            if (!floor) continue;
            const Vec3 at(x, *floor, z);
            if (FacesAbout(at, 22).empty()) continue;
            walk.SetDown(at, 0);
            const Vec3 rest = hero->GetPosition();
            if (std::abs(rest.y - at.y) > 4 || InsideABody(folk, rest)) continue;
            if (!seen.insert({engine::RoundToInt(rest.x / 4), engine::RoundToInt(rest.z / 4)}).second) continue;
            const auto faces = FacesAbout(rest, 11);
            if (faces.empty()) continue;
            // Away from what he stands against; squeezed between two faces that face each other, away from the
            // nearer, into the other.
            Vec3 away{};
            for (const Pressed& face : faces) away += face.normal;
            if (glm::length(away) < 0.3f) away = std::ranges::min(faces, {}, &Pressed::distance).normal;
            away = engine::Normalized(away);
            const float into = std::atan2(-away.x, -away.z);
            ++places;
            std::string line, why;
            int moving = 0;
            for (int arrow = 0; arrow < 8; ++arrow) {
                walk.SetDown(rest, into);
                const Vec3 from = hero->GetPosition();
                walk.HoldPad(arrow * kPi / 4, kPush);
                const float moved = glm::length(Flat(hero->GetPosition() - from));
                moving += moved > 6;
                if (arrow == 4 && moved < 5) why += " not out by a push away;";
                if (moved < 3 && HeldAslant(hero->GetPosition(), hero->GetRotation().y))
                    why += fmt::format(" turned on the spot by arrow {};", arrow);
                line += fmt::format(" {:.0f}", moved);
            }
            for (const float off : {-kPi / 4, kPi / 4}) {
                walk.SetDown(rest, into + off);
                const Vec3 from = hero->GetPosition();
                walk.AutoRun(kPush);
                const float moved = glm::length(Flat(hero->GetPosition() - from));
                if (moved < 3 && HeldAslant(hero->GetPosition(), hero->GetRotation().y))
                    why += fmt::format(" held running at {:.0f};", off * 180 / kPi);
                line += fmt::format(" auto {:.0f}", moved);
            }
            if (moving <= 3) why += " few ways out;";
            if (!why.empty())
                held.push_back(fmt::format("{} at {:.0f}, {:.0f}, {:.0f} into {:.0f}:{} pad{}", region.map, rest.x,
                                           rest.y, rest.z, into * 180 / kPi, why, line));
        }
    }
    std::printf("searched %d places\n", places);
    EXPECT_GT(places, 10);
    EXPECT_THAT(held, testing::IsEmpty()) << fmt::format("{}", fmt::join(held, "\n"));
}

struct Gateway {
    const char* map;
    float line;          // z of the gate's posts
    float inner, outer;  // x of each post's faces, the gateway's and the wall's, east and west alike
    float stand;         // z a step in front of the posts, where the grid of starts ends
};

// A player who heads for either half of a gateway from the grass beside it, east or west, pushes the pad straight at
// it from wherever he stands. The corner of each post stands out of the fence or the wall beside it, and a wedge at
// its foot met such a push almost square in the corner with the fence and held him there: he comes into the gateway,
// or off along the fence, but he is not held.
TEST(PadPockets, PushesAtAGatewayFromBesideItAreNotHeldByItsPosts) {
    constexpr Gateway kGates[] = {{"m01", 520, 47, 69, 505}, {"k_14", 480, 70, 94, 466}};
    for (const Gateway& gate : kGates) {
        // On the Downs the way into the town reaches along the wall beside the posts, and takes in one who comes
        // into it: the walk goes on from a new start in the field.
        std::optional<PadWalk> walk(std::in_place, gate.map);
        const int map = kx_mapjump::GetNowMapNo();
        std::vector<std::string> held;
        int walks = 0;
        for (const float side : {-1.0f, 1.0f}) {
            for (const float out : {0.25f, 0.5f, 1.0f, 2.0f}) {
                for (const float back : {0.0f, 15.0f, 60.0f}) {
                    for (const float aim : {0.1f, 0.5f, 0.85f}) {
                        const Vec2 from(side * (gate.outer + out * gate.inner), gate.stand - back);
                        const Vec2 toward(side * gate.inner * aim, gate.line + 100);
                        const auto floor = FloorAt(from.x, from.y, 200);
                        if (!floor) continue;
                        const Vec2 way = toward - from;
                        ++walks;
                        walk->SetDown({from.x, *floor, from.y}, std::atan2(way.x, way.y));
                        // A second at a time, long enough to reach the gate from the farthest start, and on while he
                        // goes on.
                        Vec3 there = walk->Hero()->GetPosition(), after = there;
                        bool through = false;
                        for (int second = 0; second < 8 && !through; ++second) {
                            there = after;
                            walk->HoldPad(0, 14);
                            through = kx_mapjump::GetNowMapNo() != map;
                            if (!through) after = walk->Hero()->GetPosition();
                            through = through || after.z > gate.line - 2;
                        }
                        if (kx_mapjump::GetNowMapNo() != map) walk.emplace(gate.map);
                        if (!through && glm::length(Flat(after - there)) < 6)
                            held.push_back(
                                fmt::format("from {:.0f}, {:.0f} toward {:.0f}, {:.0f}: held at {:.0f}, {:.0f}", from.x,
                                            from.y, toward.x, toward.y, after.x, after.z));
                    }
                }
            }
        }
        EXPECT_GT(walks, 60) << gate.map;
        EXPECT_THAT(held, testing::IsEmpty()) << gate.map << "\n" << fmt::format("{}", fmt::join(held, "\n"));
    }
}

// The hollow's rope bridge runs along z over the chasm, its rails at x 22 to 24 either side, to 92 from its middle;
// the chasm's edges lie either side of its two mouths, the hall's at +z and the far one at -z, and reach a little past
// the rails' ends. A player who leaves the deck pushes the pad along it, a little aslant with the camera where it
// happens to be, and walks off onto the floor, wherever across the deck he goes; one who comes at a mouth aslant from
// the floor beside it, with the mouth ahead of him, walks onto the deck rather than into the edge beside it.
TEST(PadPockets, PushesAtTheBridgesMouthsTakeTheHeroOnAndOff) {
    constexpr float kRail = 22;   // the inner face of either rail
    constexpr float kDeck = 92;   // the deck's ends, from its middle
    constexpr float kWidth = 10;  // the walker's half width
    PadWalk walk("d02");
    std::vector<std::string> held;
    int walks = 0;
    for (const float end : {1.0f, -1.0f}) {  // +1 the hall's mouth, -1 the far one
        const float out = end > 0 ? 0.0f : kPi;
        // Off the deck: from its other end, anywhere across it, along the rails' line and aslant, over the whole
        // deck as it sways under him.
        for (const float x : {-10.0f, -5.0f, 0.0f, 5.0f, 10.0f}) {
            for (const float off : {-35.0f, -25.0f, -16.0f, -8.0f, 0.0f, 8.0f, 16.0f, 25.0f, 35.0f}) {
                const auto floor = FloorAt(x, -end * (kDeck - 20), 60);
                if (!floor) continue;
                ++walks;
                walk.SetDown({x, *floor, -end * (kDeck - 20)}, out + off * kPi / 180);
                walk.HoldPad(0, 60);
                const Vec3 at = walk.Hero()->GetPosition();
                if (at.z * end < kDeck + kWidth)
                    held.push_back(fmt::format("{} mouth, off from x {:.0f} at {:.0f} degrees: left at {:.0f}, {:.0f}",
                                               end > 0 ? "hall" : "far", x, off, at.x, at.z));
            }
        }
        // Onto the deck: from the floor before the mouth and beside it, aimed aslant at a point in the mouth.
        for (const float x : {-60.0f, -40.0f, -25.0f, 25.0f, 40.0f, 60.0f}) {
            for (const float aim : {-12.0f, 0.0f, 12.0f}) {
                const Vec2 from(x, end * (kDeck + 30));
                const Vec2 way = Vec2(aim, end * (kDeck - 10)) - from;
                const auto floor = FloorAt(from.x, from.y, 60);
                if (!floor) continue;
                ++walks;
                walk.SetDown({from.x, *floor, from.y}, std::atan2(way.x, way.y));
                walk.HoldPad(0, 30);
                const Vec3 at = walk.Hero()->GetPosition();
                if (std::abs(at.x) > kRail || at.z * end > kDeck - 20)
                    held.push_back(fmt::format("{} mouth, on from {:.0f} toward {:.0f}: left at {:.0f}, {:.0f}",
                                               end > 0 ? "hall" : "far", x, aim, at.x, at.z));
            }
        }
    }
    EXPECT_GT(walks, 100);
    EXPECT_THAT(held, testing::IsEmpty()) << fmt::format("{}", fmt::join(held, "\n"));
}

// Round what stands where players were held, on the grid of the search. The hall's east wall faces in at x 185 and
// has floor behind it: the hollow's regions stop short of it, since one set down behind it stands where nobody walks.
// The lamps along the street north and south of the square stand in the way of one who walks up to the pots under the
// reeve's window and to the well: the southern region stops short of the pots' front, since the gap between the two,
// narrower than a walker, is reached only by being set down in it. On the brook's bank on the night of the
// lanterns the town once stood so near the bank's wall that the lane behind them was barely wider than a walker: set
// against the wall there, a push away from it met them at his first step.
INSTANTIATE_TEST_SUITE_P(Places, PadPockets,
                         testing::Values(Region{"hollow_bridge_north", "d02", -90, 90, 96, 150, 60},
                                         Region{"hollow_bridge_far", "d02", -150, 150, -185, -95, 60},
                                         Region{"hollow_bank_east", "d02", 90, 182, 96, 150, 60},
                                         Region{"hollow_lower_south_east", "d02", 100, 182, 400, 470, 60},
                                         Region{"hollow_ledge_foot", "d02", 60, 185, -346, -280, 60},
                                         Region{"hollow_ledge_top", "d02", -185, 185, -480, -350, 200, 12},
                                         Region{"larkmead_gate", "m01", -200, 200, 440, 540, 60},
                                         Region{"larkmead_gate_watched", "m01", -200, 200, 400, 540, 60, 8, 1},
                                         Region{"larkmead_north_east", "m01", 380, 560, 380, 560, 60},
                                         Region{"larkmead_lamps_south", "m01", -110, 110, -214, -120, 60},
                                         Region{"larkmead_lamps_north", "m01", -110, 110, 110, 210, 60},
                                         Region{"larkmead_plaza_oak", "m01", 100, 200, 40, 140, 60},
                                         Region{"larkmead_lantern_steps", "m01", -478, -440, 118, 142, 60, 6},
                                         Region{"larkmead_brook_fence", "m01", -520, -400, 440, 530, 60},
                                         Region{"larkmead_bank_lanterns", "m01", -456, -380, -90, 340, 60, 8, 3},
                                         Region{"larkmead_bank_by_the_inn", "m01", -400, -350, -100, 90, 60, 8, 3},
                                         Region{"downs_gate", "k_14", -300, 300, 400, 476, 200},
                                         Region{"downs_pine", "k_14", -240, -120, -960, -840, 200}),
                         [](const testing::TestParamInfo<Region>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kx
