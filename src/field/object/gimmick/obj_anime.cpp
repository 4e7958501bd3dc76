/*
 * Drives a part, a piece or a node from an animation point. AssignFuncAnime must bind first: it
 * looks for the innermost target, loads a base transform into the point and applies the start
 * value. Each Step then chooses an increment, turns it into the next value and passes that to
 * SetParam, which normalises, stores and writes it. The value lives in now, while stop and
 * ret_flag carry the there-and-back motions from one Step to the next.
 */
#include "field/object/gimmick/obj_anime.hpp"

#include "app/game_delta_frame.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/map_piece.hpp"
#include "field/map/mapfunc.hpp"
#include "port/conversion.hpp"
#include "port/utility.hpp"

namespace kx {
namespace {

constexpr float kFullTurn = 360.0f;
constexpr float kHoursOnTheDial = 12.0f;

Vec3 ClampToBox(Vec3 value, Vec3 low, Vec3 high) { return glm::min(glm::max(value, low), high); }

/// From -1 to 1.
float SignedRandom() { return (mg_calc::mgRnd() - 0.5f) * 2.0f; }

Vec3 RandomInBox(Vec3 low, Vec3 high) {
    for (int axis = 0; axis < 3; ++axis) {
        low[axis] += (high[axis] - low[axis]) * (static_cast<float>(Conversion::rand()) / Conversion::RAND_MAX_);
    }
    return low;
}

/// 1 within the hours from `band.x` to `band.y`, falling to 0 over `band.z` hours on either side.
float ShareOfTimeBand(Vec3 band, float time) {
    if (mapfunc::CheckTime(time, band.x, band.y)) return 1.0f;
    float share = 0.0f;
    for (const float away : {mapfunc::SubTime(band.x, time), mapfunc::SubTime(time, band.y)}) {
        // With band.z at 2 and a time one hour outside the band, the share is 0.5. A band.z of 0
        // skips the division and switches abruptly.
        if (band.z > 0.0f && away <= band.z) share = 1.0f - away / band.z;
    }
    return share;
}

}  // namespace

bool CObjAnime::AssignFuncAnime(const Ref<CFuncPoint>& point, CMapParts* placed) {
    if (!point || point->type != FP_TYPE::ANIME || !point->anime_data() || !placed) return false;
    Initialize();
    func = point;
    parts = placed;
    const CFuncAnimeData& data = *func->anime_data();
    if (!data.obj2.empty()) piece = placed->SearchPiece(data.obj2);

    if (const auto node = piece ? Utility::FindTransform(piece->stageNode, data.obj3) : nullptr) {
        // The rest pose is kept because ApplyToNode builds each pose from it instead of from the
        // node's current one, so nothing accumulates.
        frame = {node, node->localPosition(), node->localRotation(), node->localScale()};
        func->SetPosition(Conversion::ToKX3Pos(frame->pos));
        func->SetRotation(Conversion::ToKX3Rot(node->localEuler()));
        func->SetScale(frame->scl);
    } else {
        func->SetPosition(placed->GetPosition());
        func->SetRotation(placed->GetRotation());
        func->SetScale(placed->GetScale());
    }
    // LIMIT starts midway, so limits of 10 and 30 start at 20.
    SetParam(data.chng == FP_AMOVE::LIMIT ? (data.st + data.ed) * 0.5f : data.st);
    return true;
}

void CObjAnime::Step(const CObjAnimeEnv* env) {
    if (stop || !func) return;
    const CFuncAnimeData& data = *func->anime_data();
    now_add = NextStep(data);
    // now_add itself stays unreversed, since the random walks in NextStep continue from it.
    SetParam(ChangeInTheValue(data, env, GetParam(), ret_flag ? -now_add : now_add));
}

Vec3 CObjAnime::NextStep(const CFuncAnimeData& data) const {
    const auto walk = [&](Vec3 low, Vec3 high) { return ClampToBox(now_add + data.ad * SignedRandom(), low, high); };
    switch (data.diff) {
        case FP_ADIFF::GAUSS: return data.ad * mg_calc::mgRnd();
        case FP_ADIFF::PN_GAUSS: return data.ad * SignedRandom();
        // An ad of -2 on an axis keeps this walk between -2 and 0, and the next one between -2 and
        // 2.
        case FP_ADIFF::_1_F: return walk(glm::min(data.ad, 0.0f), glm::max(data.ad, 0.0f));
        case FP_ADIFF::PN_1_F: return walk(-glm::abs(data.ad), glm::abs(data.ad));
        default: return data.ad;
    }
}

Vec3 CObjAnime::ChangeInTheValue(const CFuncAnimeData& data, const CObjAnimeEnv* env, Vec3 value, Vec3 add) {
    const Vec3 next = value + add * GameDeltaFrame::MOTSPEED_ADJUSTRATE();
    const auto withYaw = [&](float hoursPerTurn) {
        // At 3.25 hours the long hand gets -1170 degrees, which SetParam reduces to -90 for a
        // rotation, and the short hand gets -97.5.
        return env ? Vec3(value.x, env->time / hoursPerTurn * -kFullTurn, value.z) : value;
    };
    switch (data.chng) {
        case FP_AMOVE::ADD: return next;
        case FP_AMOVE::ADD_END: return mapfunc::CheckOver(next, add, data.ed) ? data.ed : next;
        case FP_AMOVE::ADD_REP: return mapfunc::CheckOver(next, add, data.ed) ? data.st : next;
        case FP_AMOVE::ADD_RET:
        case FP_AMOVE::ADD_RET_END: {
            const Vec3 goal = ret_flag ? data.st : data.ed;
            if (!mapfunc::CheckOver(next, add, goal)) return next;
            // Has to be read before the flip: only an arrival on the way back ends the motion.
            stop = ret_flag && data.chng == FP_AMOVE::ADD_RET_END;
            ret_flag = !ret_flag;
            return goal;
        }
        case FP_AMOVE::LOOK_AT:
            if (data.type != FP_ATYPE::ROT || !env || !parts) return value;
            return ClampToBox(AnglesTowards(env->look_pos), data.st, data.ed);
        case FP_AMOVE::GAUSS: return RandomInBox(data.st, data.ed);
        case FP_AMOVE::CLOCK_LONG: return withYaw(1.0f);
        case FP_AMOVE::CLOCK_SHORT: return withYaw(kHoursOnTheDial);
        case FP_AMOVE::TIME_CHG:
            // Here ad is a time band, not an increment, and without an environment the value is
            // data.ed.
            return data.st + (data.ed - data.st) * (env ? ShareOfTimeBand(data.ad, env->time) : 1.0f);
        case FP_AMOVE::LIMIT: return ClampToBox(next, data.st, data.ed);
        default: return value;
    }
}

Vec3 CObjAnime::AnglesTowards(Vec3 target) const {
    Vec3 towards = target - parts->GetPosition();
    if (piece) {
        Mat4 toWorld = parts->GetLWMatrix();
        if (frame) toWorld *= mg_calc::mgvu0CreateMatrixSRT(piece->GetScale(), Vec3(), piece->GetPosition());
        towards = mg_calc::mgApplyMatrixW1(mg_calc::mgInverseMatrix(toWorld), target);
    }
    // A target one unit up and one ahead along z gives a pitch of -45 degrees and a yaw of 0.
    const float pitch = -std::atan2(towards.y, mg_calc::mgDistVectorXZ(towards));
    return Vec3(pitch, std::atan2(towards.x, towards.z), 0.0f) * mg_calc::kRadToDeg;
}

Vec3 CObjAnime::GetParam() const { return func && func->anime_data()->x_only ? Vec3(now.x) : now; }

void CObjAnime::SetParam(Vec3 value) {
    now = value;
    if (!func) return;
    const CFuncAnimeData& data = *func->anime_data();
    // With x_only this spreads x over all three axes, so the stored value is already uniform.
    now = GetParam();
    if (data.type == FP_ATYPE::ROT) {
        // fmod keeps the sign: 370 becomes 10 and -370 becomes -10.
        for (int axis = 0; axis < 3; ++axis) now[axis] = std::fmod(now[axis], kFullTurn);
    }

    if (frame) {
        // A bound node that has since gone is not replaced by its piece; the value is then only
        // stored.
        if (frame->tf) ApplyToNode(data, *frame->tf);
    } else if (piece) {
        ApplyToFrame(data, *piece);
    } else if (parts) {
        ApplyToFrame(data, *parts);
    }
}

void CObjAnime::ApplyToNode(const CFuncAnimeData& data, engine::Object& node) const {
    const auto turn = [](float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); };
    switch (data.type) {
        case FP_ATYPE::MOVE:
            return node.set_localPosition(data.local != 0 ? Conversion::KX3ToStagePos(func->GetPosition() + now)
                                                          : Conversion::KX3ToStagePos(now) + frame->pos);
        case FP_ATYPE::ROT:
            // The rest rotation acts first, then the turns about x, y and z.
            return node.set_localRotation(turn(-now.z, {0, 0, 1}) * turn(-now.y, {0, 1, 0}) * turn(now.x, {1, 0, 0}) *
                                          frame->rot);
        // Multiplies the rest scale, so 2 on a node at 1.5 gives 3, whereas ApplyToFrame sets the
        // scale outright.
        case FP_ATYPE::SCALE: return node.set_localScale(now * frame->scl);
        default: return;
    }
}

void CObjAnime::ApplyToFrame(const CFuncAnimeData& data, CObjectFrame& target) const {
    switch (data.type) {
        // With local set, the value is an offset from the point's position, otherwise it is the
        // position itself.
        case FP_ATYPE::MOVE: return target.SetPosition(data.local != 0 ? func->GetPosition() + now : now);
        case FP_ATYPE::ROT: return target.SetRotation(now * mg_calc::kDegToRad);
        case FP_ATYPE::SCALE: return target.SetScale(now);
        case FP_ATYPE::ALPHA: return target.SetObjAlpha(now.x);
        default: return;
    }
}

}  // namespace kx
