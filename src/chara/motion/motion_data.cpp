/*
 * Finds motions by name or id within one motion file, and answers the pose calls by checking what
 * they were given.
 */
#include "chara/motion/motion_data.hpp"

#include "port/frame/mg_model.hpp"

namespace kx {

// Gives the first of several keys with the same name.
int CMotionData::GetMotionKeyIdx(std::string_view name) const {
    const auto found = std::ranges::find_if(MotionKey, [&](const Ref<MOTION_KEY>& key) { return key->name == name; });
    return found != MotionKey.end() ? static_cast<int>(found - MotionKey.begin()) : -1;
}

std::optional<std::string> CMotionData::GetMotionName(int mid) const {
    return CheckMotionID(mid) ? std::optional(MotionKey[mid]->name) : std::nullopt;
}

// Lets the getters do their sums without a check of their own. The shared empty key outlives the
// call, so returning a reference is valid.
const MOTION_KEY& CMotionData::KeyOrEmpty(int mid) const {
    return CheckMotionID(mid) ? *MotionKey[mid] : engine::Immortal<MOTION_KEY>();
}

int motion::DriveMotion(const mgCModel* model, const CMotionData* data, float) {
    return model && data && model->GetFrameSet();
}

int motion::DriveMotion(const mgCModel* model, const CMotionData* data1, float, const CMotionData* data2, float,
                        float) {
    return model && data1 && data2;
}

int motion::DriveCameraMotion(int, const mgCCamera* camera, const CMotionData* data, float) { return camera && data; }

}  // namespace kx
