#pragma once

#include <span>

#include "port/byte_ptr.hpp"
#include "port/cpp_class.hpp"
#include "port/vu0_vector.hpp"

// Motion samples. A `_flag_` is not 0 when the sample carries that channel; a `_wgt_` is the channel's blend factor.
namespace kx {

struct mgMOTION_FRAME_DATA {
    int quat_flag_ = 0;
    float quat_wgt_ = 0.0f;
    int rot_flag_ = 0;
    float rot_wgt_ = 0.0f;
    int pos_flag_ = 0;
    float pos_wgt_ = 0.0f;
    int scale_flag_ = 0;
    float scale_wgt_ = 0.0f;
    int visible_flag_ = 0;
    float visible_wgt_ = 0.0f;
    int visible = 0;
    sceVu0FVECTOR pos, rot, scale;

    /// Unlike the other samples, this one keeps its flags.
    void ResetFlag() {}
};

struct mgMOTION_MATERIAL_DATA {
    int alpha_flag_ = 0;
    float alpha_wgt_ = 0.0f;
    int diff_flag_ = 0;
    float diff_wgt_ = 0.0f;
    sceVu0FVECTOR alpha, diffuse;

    void ResetFlag() { diff_flag_ = alpha_flag_ = 0; }
};

struct mgMOTION_CAMERA_DATA {
    int pose_flag = 0, ref_flag = 0, pos_flag = 0, fov_flag = 0, roll_flag = 0;
    float fov = 0.0f, roll = 0.0f;
    sceVu0FVECTOR pose_quat, pos, _ref;

    void ResetFlag() { pose_flag = ref_flag = pos_flag = fov_flag = roll_flag = 0; }
};

/// The sample tables lent to one motion evaluation.
struct mgGET_MOTION_DATA {
    int fNum = 0;
    std::span<mgMOTION_FRAME_DATA> fData;
    int mNum = 0;
    std::span<mgMOTION_MATERIAL_DATA> mData;

    void SetData(std::span<mgMOTION_FRAME_DATA> f, int fn, std::span<mgMOTION_MATERIAL_DATA> m, int mn) {
        *this = {fn, f, mn, m};
    }
};

/// The base of a character's motion data. The engine holds the animation itself, so there is nothing to build here.
class mgCMotionData : public CppClass {
public:
    mgCMotionData Clone() const { return *this; }
    void Copy(mgCMotionData*& reference) { reference = this; }
    int AssignData(const mgCMotionData& /*motion*/) { return 0; }
    int CreateMotion(const BytePtr& /*data*/, int /*size*/) { return 0; }
    int RebuildMot() { return 0; }
};

}  // namespace kx
