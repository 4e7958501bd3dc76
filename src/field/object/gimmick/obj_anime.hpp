#pragma once

#include <optional>

#include "field/object/gimmick/func_point.hpp"

namespace kx {

class CMapParts;
class CMapPiece;

/// What all of a frame's object animations share.
struct CObjAnimeEnv {
    Vec3 look_pos;      // what FP_AMOVE::LOOK_AT turns towards
    float time = 0.0f;  // of day, in hours
    Mat4 imat{0.0f};

    void Init() { *this = {}; }
};

/// Moves, turns, scales or fades a placed part, one of its pieces or a node within that, as an animation point says.
class CObjAnime {
public:
    /// An animated node with its local pose at the time of binding.
    struct FrameParam {
        Link<engine::Object> tf;
        Vec3 pos;
        Quat rot;
        Vec3 scl;
    };

    void Initialize() { *this = {}; }
    /// Binds and applies the start value. False unless the point is an animation point and there is a part.
    bool AssignFuncAnime(const Ref<CFuncPoint>& point, CMapParts* placed);
    /// `env` may be null.
    void Step(const CObjAnimeEnv* env);

    Vec3 GetParam() const;
    /// Stores the value and applies it.
    void SetParam(Vec3 value);
    /// The value that follows `value`. Notes the turns of the there-and-back motions.
    Vec3 ChangeInTheValue(const CFuncAnimeData& data, const CObjAnimeEnv* env, Vec3 value, Vec3 add);

    Ref<CFuncPoint> func;
    std::optional<FrameParam> frame;
    Link<CMapPiece> piece;
    Link<CMapParts> parts;
    bool stop = false;      // it has ended for good
    bool ret_flag = false;  // it is on its way back
    Vec3 now;
    Vec3 now_add;  // the last step, before any reversal

private:
    Vec3 NextStep(const CFuncAnimeData& data) const;
    Vec3 AnglesTowards(Vec3 target) const;
    void ApplyToNode(const CFuncAnimeData& data, engine::Object& node) const;
    void ApplyToFrame(const CFuncAnimeData& data, CObjectFrame& target) const;
};

}  // namespace kx
