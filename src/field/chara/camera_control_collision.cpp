#include "field/chara/camera_control.hpp"
#include "field/object/collision/collision_attr.hpp"
#include "field/object/collision/move.hpp"
#include "port/conversion.hpp"

// Where the field camera meets the map: walls turn it aside, walls and pillars must not hide the player, doorways are
// passed in a special way, and the ground and ceilings bound its height.
namespace kx {
namespace {

constexpr auto kDoor = COLATR_CAMERA_ATARI::DoorPass, kPillar = COLATR_CAMERA_ATARI::Pillar;
constexpr auto kCameraOnly = COLATR_CHARA_PASS::CTRLCHRONLY;
constexpr auto kEverything = COLATR_CHARA_PASS::NONE;

constexpr float kInFront = 1.0f;  // from a wall, on the look-at side
constexpr float kDoorNear = 8.0f, kDoorWaiting = 20.0f;
constexpr float kDoorKeep = 120.0f;
constexpr float kDoorLeave = 136.0f;
constexpr float kDoorShrink = 1.0f / 20.0f;
constexpr float kDoorMiddle = 12.0f;
constexpr float kDoorRaise = 5.0f, kDoorPull = 10.0f;
constexpr int kDoorLeaveSteps = 10;
constexpr float kPillarJump = 10.0f, kBehindPillar = 12.0f;

constexpr int kFanProbes = 14;
constexpr float kFanTurn = mg_calc::PI / 256.0f;
constexpr float kFanReach = 120.0f, kFanShort = 10.0f, kFanLength = 0.9f;
constexpr int kFanMissed = 128;
constexpr float kCeilingGap = 10.0f;
constexpr float kLiftBehind = 4.0f, kLiftStep = 5.0f;
constexpr float kRisenShare = 0.5f;  // of the nearest distance: a rise that gets so far is kept
// Nor is one kept nearer the look-at point than this, where the room lets the camera come in closer: from there his
// hair fills the picture. While he still walks back into the wall the camera passes such a rise on its way in; once
// he stands, one that stays nearer than the second looks down on the top of his head for as long as he stands there,
// as where he stands with the pad pulled a little against the wall and a rise of 49 has his hair fill the picture.
constexpr float kRisenLeast = 35.0f, kRisenStill = 52.0f;
constexpr float kLeavesClimb = 10.0f;  // up what hangs beside him, the least a rise must climb to be kept
// Nor is one kept, once he stands, that looks down on him more steeply than this, as up the face of a tall round thing
// close behind him, the well under its roof or the mill, which it cannot see over from lower: it hung there over his
// head, looking down on his hair. Where it may turn by itself it goes round the thing instead, at its nearest distance
// and its own slope, which shows him beside it; only where nothing round about does so, it stays risen.
constexpr float kRisenSteepest = mg_calc::PI / 4.0f;
constexpr float kSwingTurn = mg_calc::PI / 9.0f, kSwingPitch = mg_calc::PI / 30.0f;  // 20 and 6 degrees
constexpr int kSwingTurns = 9;                                                       // each way, round to behind
// A turn back with no room behind the player looks round for the nearest yaw with room, each way round to before him.
constexpr float kTurnBackStep = mg_calc::PI / 18.0f;  // 10 degrees
constexpr int kTurnBackSteps = 18;

COLATR_CAMERA_ATARI CameraAtari(const RaycastHit& hit) {
    const CollisionAttrData* data = CollisionAttr::FindData(hit);
    return static_cast<COLATR_CAMERA_ATARI>(data ? data->atari : COLATR_CHARA_ATARI::NONE);
}

bool IsDoor(const CCPoly* poly) { return poly && poly->attr.camAtari() == kDoor; }

Vec3 PointOf(const RaycastHit& hit) { return Conversion::ToKX3Pos(hit.point); }

Vec3 Unit(Vec3 v) { return engine::Normalized(v); }

Vec3 Turned(float angle, Vec3 v) { return mg_calc::mgApplyMatrixW0(mg_calc::mgRotMatrixY(angle), v); }

// The middle of the polygon's longest edge, at the given height.
Vec3 DoorMiddle(const CCPoly& door, float height) {
    const auto& v = door.vert();
    const std::array<std::pair<Vec3, Vec3>, 3> edges{{{v[0], v[1]}, {v[0], v[2]}, {v[1], v[2]}}};
    const auto length = [](const std::pair<Vec3, Vec3>& e) { return glm::distance(e.first, e.second); };
    const auto& [a, b] = edges[CCameraControl::CHECK_POLYSIDES(length(edges[0]), length(edges[1]), length(edges[2]))];
    const Vec3 middle = (a + b) * 0.5f;
    return {middle.x, height, middle.z};
}

}  // namespace

int CCameraControl::CHECK_POLYSIDES(float a, float b, float c) {
    if (a > b && a > c) return 0;
    return b > c ? 1 : 2;
}

bool CCameraControl::StageCheckHit_PillarSkip(COL_SELECT select, STAGE_COL_FLAG flag, Vec3 p0, Vec3 p1,
                                              COLATR_CHARA_PASS pass, bool sort, Ref<CCPoly>& poly, Vec3& point) {
    for (const RaycastHit& hit : move::StageCheckHits(select, flag, p0, p1, sort, pass)) {
        if (CameraAtari(hit) == kPillar) continue;
        point = PointOf(hit);
        poly = MakeRef<CCPoly>(hit);
        return true;
    }
    poly = nullptr;
    point = Vec3(0.0f);
    return false;
}

int CCameraControl::CheckCollision(COL_SELECT select, STAGE_COL_FLAG flag) {
    const Vec3 ref = TestRef();
    const Vec3 probe = NextPos + Unit(NextPos - ref) * kInFront;
    Ref<CCPoly> first;
    Vec3 contact;
    StageCheckHit_PillarSkip(select, flag, ref, probe, kCameraOnly, true, first, contact);

    // A doorway that the look-at point went through since the last test.
    bool crossed = false;
    for (const RaycastHit& hit : move::StageCheckHits(select, flag, old_camera_ref, ref, false, kCameraOnly)) {
        if (CameraAtari(hit) != kDoor) continue;
        contact = PointOf(hit);
        crossed = true;
        break;
    }
    old_camera_ref = ref;

    switch (DoorPass) {
        case 2:
            PosSpeed = 6.0f, RefSpeed = 1.0f;
            if (++DoorPassCount >= kDoorLeaveSteps) DoorPass = 0;
            break;
        case 1: PassDoor(ref, probe, contact, first.get(), flag, select); return -1;
        case -1:
            if (!IsDoor(first.get())) {
                DoorPass = 0;
                break;
            }
            if (glm::distance(ref, contact) >= kDoorWaiting) break;
            DoorPass = 0;
            crossed = true;
            [[fallthrough]];
        case 0:
            if (!first || !(crossed || IsDoor(first.get()))) break;
            if (!crossed && glm::distance(ref, contact) >= kDoorNear) {
                DoorPass = -1;
                break;
            }
            DoorPass = 1;
            DoorPassOri = DoorMiddle(*first, contact.y);
            DoorPassDist = kDoorKeep;
            PassDoor(ref, probe, contact, first.get(), flag, select);
            return -1;
        default: break;
    }

    if (first) NextPos = contact + Unit(ref - contact) * kInFront;
    AvoidPillars(ref, select, flag);
    return -1;
}

void CCameraControl::AvoidPillars(Vec3 ref, COL_SELECT select, STAGE_COL_FLAG flag) {
    const std::vector<SortRaycastHit> hits = move::StageCheckHitsSort(select, flag, NextRef, NextPos, kEverything);
    if (hits.empty()) return;
    int pillars = 0;
    Vec3 farFace(0.0f), nearerHit(0.0f);
    for (int i = engine::Count(hits) - 1; i >= 0; --i) {
        if (CameraAtari(hits[i].hit) != kPillar) continue;
        if (pillars++ == 0) {
            farFace = PointOf(hits[i].hit);
            nearerHit = i > 0 ? PointOf(hits[i - 1].hit) : Vec3(0.0f);
        }
    }
    if (pillars == 0) {
        old_avoid_param = false;
    } else if (pillars % 2 == 1) {
        // The camera stands inside a pillar.
        NextPos = farFace + Unit(ref - NextPos) * kInFront;
        old_avoid_param = false;
    } else if (glm::distance(NextPos, farFace) < kPillarJump) {
        NextPos = nearerHit + Unit(ref - NextPos) * kInFront;
        old_avoid_param = true;
    } else if (old_avoid_param) {
        NextPos = farFace + Unit(NextPos - ref) * kBehindPillar;
        old_avoid_param = false;
    }
}

// The camera holds a shrinking distance from the doorway's middle, looking through it, until the look-at point is
// well past it. State changes made here show in the next step.
void CCameraControl::PassDoor(Vec3 ref, Vec3 probe, Vec3 contact, const CCPoly* first, STAGE_COL_FLAG flag,
                              COL_SELECT select) {
    PosSpeed = 8.0f, RefSpeed = 1.0f;
    const Vec3 view = Unit(ref - probe);
    const float side = std::atan2(-view.x, -view.z);
    const float fromDoor = glm::distance(ref, DoorPassOri);
    if (fromDoor >= kDoorLeave || !IsDoor(first)) DoorPass = 2, DoorPassCount = 0;
    const float keep = DoorPassDist - fromDoor;
    if (fromDoor >= kDoorWaiting) DoorPassDist -= DoorPassDist * EaseFor(kDoorShrink, FrameShare());
    if (keep < 0.0f) DoorPass = 2, DoorPassCount = 0;

    const Vec3 base = glm::distance(contact, DoorPassOri) < kDoorMiddle ? contact : DoorPassOri;
    Param.height_offset = 0.0f;
    const Vec3 target =
        Vec3(base.x + keep * std::sin(side), ref.y + kDoorRaise, base.z + keep * std::cos(side)) + view * kDoorPull;
    const float reach = glm::distance(DoorPassOri, target);
    const Vec3 away = Unit(target - ref);
    const float back = std::atan2(-away.x, -away.z);
    const Vec3 start = target + Vec3(reach * std::sin(back), 0.0f, reach * std::cos(back));

    for (const RaycastHit& hit : move::StageCheckHits(select, flag, start, target, true, kCameraOnly)) {
        const COLATR_CAMERA_ATARI atari = CameraAtari(hit);
        if (atari == kPillar || atari == kDoor) continue;
        const Vec3 point = PointOf(hit);
        NextPos = point + Unit(start - point) * kInFront;
        return;
    }
    NextPos = target;
}

bool CCameraControl::AutoMove(COL_SELECT select, STAGE_COL_FLAG flag) {
    const Vec3 ref = TestRef();
    const Vec3 toRef = ref - NextPos;
    struct Fan {
        float turn;
        Vec3 vector;
        int step = kFanMissed;
        float dist = kFanReach;
    };
    std::array<Fan, 2> fans{Fan{kFanTurn, toRef}, Fan{-kFanTurn, toRef}};  // left, right
    for (int i = 1; i <= kFanProbes; ++i) {
        for (Fan& fan : fans) {
            if (fan.step != kFanMissed) continue;
            fan.vector = Turned(fan.turn, fan.vector);
            Ref<CCPoly> poly;
            Vec3 contact;
            if (!StageCheckHit_PillarSkip(select, flag, ref, ref - fan.vector * kFanLength, kCameraOnly, true, poly,
                                          contact)) {
                continue;
            }
            fan.step = i;
            if (const float d = glm::distance(contact, ref); d < kFanReach) fan.dist = d - kFanShort;
        }
    }
    const auto give = [](const Fan& fan) { return static_cast<int>((1.0f - fan.dist / kFanReach) * kFanProbes); };
    const int giveL = give(fans[0]), giveR = give(fans[1]);
    const int stepL = fans[0].step, stepR = fans[1].step;
    if (stepL > giveL && stepR > giveR) return false;
    const float turnL = stepL <= giveL ? static_cast<float>(giveL - stepL) * kFanTurn : 0.0f;
    const float turnR = stepR <= giveR ? static_cast<float>(giveR - stepR) * kFanTurn : 0.0f;
    float turn = 0.0f;
    if (turnL > 0.0f && turnR > 0.0f) {
        turn = (turnR - turnL) / 2.0f;
    } else if (turnR > 0.0f) {
        turn = turnR;
    } else if (turnL > 0.0f) {
        turn = -turnL;
    }
    NextPos = ref - Turned(turn * FrameShare(), toRef);
    return true;
}

void CCameraControl::CheckGround(COL_SELECT select, STAGE_COL_FLAG flag) {
    const Vec3 ref = TestRef();
    const auto offsetFor = [&] {
        return NextPos.y - ref.y - sample_height - Param.CalcDistHeight(glm::distance(NextPos, ref));
    };
    RaycastHit hit;
    const Vec3 below = NextPos - Vec3(0.0f, Param.grd_height, 0.0f);
    if (move::StageCheckHit(select, flag, NextPos, below, hit, true, kEverything)) {
        NextPos.y = PointOf(hit).y + Param.grd_height;
        Param.height_offset = offsetFor();
    } else if (NextPos.y - ref.y < Param.min_height) {
        NextPos.y = ref.y + Param.min_height;
    }
    const Vec3 above = NextPos + Vec3(0.0f, kCeilingGap, 0.0f);
    if (move::StageCheckHit(select, flag, NextPos, above, hit, true, kEverything)) {
        NextPos.y = PointOf(hit).y - kCeilingGap;
        Param.height_offset = control_height = offsetFor();
    }
}

void CCameraControl::KeepNearest(COL_SELECT select, STAGE_COL_FLAG flag, bool turn, float firstWay, bool still) {
    const Vec3 ref = TestRef();
    const float least = min_dist_bypass >= 0.0f ? std::min(min_dist_bypass, Param.min_dist) : Param.min_dist;
    const float nearest = kNearestShare * least;
    const Vec3 offset = NextPos - ref;
    const float across = std::sqrt(offset.x * offset.x + offset.z * offset.z);
    if (!(nearest > 0.0f) || glm::dot(offset, offset) >= nearest * nearest || !(across > 0.0f)) return;
    const Vec3 out = Vec3(offset.x, 0.0f, offset.z) / across;

    // Up from where it was pressed to its nearest distance, below any ceiling; no steeper than it may look down.
    float highest = ref.y + std::sqrt(std::max(nearest * nearest - across * across, 0.0f));
    RaycastHit hit;
    if (move::StageCheckHit(select, flag, NextPos, Vec3(NextPos.x, highest + kCeilingGap, NextPos.z), hit, true,
                            kEverything)) {
        highest = std::min(highest, PointOf(hit).y - kCeilingGap);
    }
    const float steepest = ref.y + across * std::tan(kSteepestLook);
    // From the highest place down: the camera rises only while what it was pressed to still stands behind it, so that
    // it never looks down past the top of a rock or a fence, and only while it still sees the look-at point.
    std::optional<Vec3> risen;
    for (float height = std::min(highest, steepest); height > NextPos.y; height -= kLiftStep) {
        const Vec3 lifted(NextPos.x, height, NextPos.z);
        Ref<CCPoly> poly;
        Vec3 contact;
        if (!move::StageCheckHit(select, flag, lifted, lifted + out * kLiftBehind, hit, true, kCameraOnly)) continue;
        if (StageCheckHit_PillarSkip(select, flag, ref, lifted, kCameraOnly, true, poly, contact)) continue;
        risen = lifted;
        break;
    }
    // Risen far enough, as up a post or the face of a rock, it stays there; but not where the player turns or turned it
    // into what stands close beside the hero, where it would look down on the top of his head while his finger drags
    // and until he walked on: there it goes round below, as it does where it cannot rise.
    const bool turnedByPlayer = firstWay != 0.0f;
    const float keptRise = std::max(kRisenShare * nearest, still ? kRisenStill : kRisenLeast);
    // Nor one a little way up the side of what hangs in the air beside him, as a tree's crown that the camera's line
    // met over his shoulder: the leaves above hid him from any higher, and from there, close, he filled the middle of
    // the picture. Beneath the leaves it goes round at its nearest distance instead.
    const Vec3 beneath(NextPos.x, std::min(NextPos.y, ref.y), NextPos.z);
    const bool hanging =
        risen && risen->y - NextPos.y < kLeavesClimb &&
        !move::StageCheckHit(select, flag, beneath, beneath + out * kLiftBehind, hit, true, kCameraOnly);
    const bool keepsRise = risen && !turnedByPlayer && !hanging && glm::distance(*risen, ref) >= keptRise;
    const bool looksRound = keepsRise && still && turn && risen->y - ref.y > across * std::tan(kRisenSteepest);
    if (keepsRise && !looksRound) {
        NextPos = *risen;
        return;
    }
    // Else round about at its nearest distance: first at its own yaw, then turned further each way, unless it may not
    // turn by itself now (an event forbids it); where the player turns it, or has turned it and the hero has not
    // walked on since, further on the way he turns it, round to behind him, and back only where nothing on
    // that way sees him, the least way back first (as when he turned it along a long counter into the air under its
    // awning); and at each yaw from its own slope down, beneath what hangs over its line (a crown of leaves, the eaves
    // of a roof) and away from the walls of a corner, to the first place where it sees the look-at point and keeps its
    // clearance over the ground.
    const float pressed = std::atan2(offset.y, across);
    const auto placeAt = [&](float yaw, bool ownSlope = false, float fromSlope = -mg_calc::PI / 2.0f) {
        const Vec3 side = Turned(yaw, out);
        const float start = std::max(pressed, fromSlope);
        const float lowest = ownSlope ? start - kSwingPitch / 2.0f : -mg_calc::PI / 2.0f;
        for (float pitch = start; pitch > lowest && nearest * std::sin(pitch) >= Param.min_height;
             pitch -= kSwingPitch) {
            const Vec3 place = ref + (side * std::cos(pitch) + Vec3(0.0f, std::sin(pitch), 0.0f)) * nearest;
            if (!SeesFrom(ref, place + side * kInFront, select, flag)) continue;
            if (move::StageCheckHit(select, flag, place, place - Vec3(0.0f, Param.grd_height, 0.0f), hit, true,
                                    kEverything)) {
                break;
            }
            if (move::StageCheckHit(select, flag, place, place + Vec3(0.0f, kCeilingGap, 0.0f), hit, true,
                                    kEverything)) {
                continue;
            }
            NextPos = place;
            return true;
        }
        return false;
    };
    if (looksRound) {
        for (int step = 1; step < 2 * kSwingTurns; ++step) {
            if (placeAt(static_cast<float>((step + 1) / 2) * (step % 2 == 1 ? kSwingTurn : -kSwingTurn), true)) return;
        }
        NextPos = *risen;
        return;
    }
    if (placeAt(0.0f)) return;
    if (turnedByPlayer) {
        const float way = firstWay > 0.0f ? kSwingTurn : -kSwingTurn;
        for (int step = 1; step <= kSwingTurns; ++step) {
            if (placeAt(static_cast<float>(step) * way)) return;
        }
        for (int step = 1; step <= kSwingTurns; ++step) {
            if (placeAt(static_cast<float>(step) * -way)) return;
        }
    } else if (turn) {
        for (int step = 1; step < 2 * kSwingTurns; ++step) {
            if (placeAt(static_cast<float>((step + 1) / 2) * (step % 2 == 1 ? kSwingTurn : -kSwingTurn))) return;
        }
        // Pressed down to its clearance over the floor against a face taller than its slope, as where the hero stands
        // below a ledge with his back to it, it found no place at that height and would climb the face to look down on
        // his hair from close over it: round about at its usual slope it sees him from beside the face instead.
        if (risen && risen->y - ref.y > across * std::tan(kRisenSteepest)) {
            const float usual =
                std::min(std::atan2(Param.CalcDistHeight(nearest) + control_height, nearest), kRisenSteepest);
            for (int step = 0; step < 2 * kSwingTurns; ++step) {
                const float yaw = static_cast<float>((step + 1) / 2) * (step % 2 == 1 ? kSwingTurn : -kSwingTurn);
                if (placeAt(yaw, false, usual)) return;
            }
        }
    }
    if (risen) NextPos = *risen;
}

float CCameraControl::TurnBackYaw(float yaw, COL_SELECT select, STAGE_COL_FLAG flag) const {
    const Vec3 ref = TestRef();
    const float least = min_dist_bypass >= 0.0f ? std::min(min_dist_bypass, Param.min_dist) : Param.min_dist;
    const float nearest = kNearestShare * least;
    const Vec3 offset(0.0f, NextPos.y - NextRef.y,
                      glm::length(glm::vec2(NextPos.x - NextRef.x, NextPos.z - NextRef.z)));
    if (!(nearest > 0.0f) || glm::dot(offset, offset) <= nearest * nearest) return yaw;
    const auto roomAt = [&](float at) {
        const Vec3 place = NextRef + Turned(mg_calc::mgAngleLimit(at), offset);
        Ref<CCPoly> poly;
        Vec3 contact;
        return !StageCheckHit_PillarSkip(select, flag, ref, place + Unit(place - ref) * kInFront, kCameraOnly, true,
                                         poly, contact) ||
               glm::distance(contact, ref) >= nearest;
    };
    if (roomAt(yaw)) return yaw;
    const float side = mg_calc::mgAngleLimit(GetAngleY() - yaw) >= 0.0f ? 1.0f : -1.0f;
    for (int step = 1; step <= kTurnBackSteps; ++step) {
        for (const float way : {side, -side}) {
            const float at = yaw + way * static_cast<float>(step) * kTurnBackStep;
            if (roomAt(at)) return mg_calc::mgAngleLimit(at);
        }
    }
    return yaw;
}

bool CCameraControl::SeesFrom(Vec3 ref, Vec3 point, COL_SELECT select, STAGE_COL_FLAG flag) {
    RaycastHit hit;
    return !move::StageCheckHit(select, flag, ref, point, hit, false, kCameraOnly);
}

}  // namespace kx
