#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "chara/motion_defs.hpp"
#include "port/mg_memory.hpp"
#include "port/mg_motion_data.hpp"

namespace kx {

class mgCCamera;
class mgCModel;

struct AMIX_CLIP_INFO2 {};

/// The motions of one motion file. A motion id is an index into its keys; an id without a key gives 0 or nothing.
/// A local key counts from the start of its motion, and a rate is a share of the motion's range.
class CMotionData {
public:
    using Keys = std::vector<Ref<MOTION_KEY>>;

    void InitMotionData() { MotionKey.clear(); }
    /// The keys themselves are shared.
    void CopyFrom(const CMotionData& src) { *this = src; }
    void SetMotionKey(Keys table) { MotionKey = std::move(table); }
    const Keys& GetMotionKeyTable() const { return MotionKey; }
    int MotionKeyNum() const { return engine::Count(MotionKey); }

    bool CheckMotionID(int mid) const { return engine::HasIndex(MotionKey, mid); }
    /// -1 when no key has that name.
    int GetMotionKeyIdx(std::string_view name) const;
    Ref<MOTION_KEY> GetMotionKey(int mid) const { return CheckMotionID(mid) ? MotionKey[mid] : nullptr; }
    Ref<MOTION_KEY> GetMotionKey(std::string_view name) const { return GetMotionKey(GetMotionKeyIdx(name)); }
    std::optional<std::string> GetMotionName(int mid) const;

    float GetStep(int mid) const { return KeyOrEmpty(mid).step; }
    float GetStart(int mid) const { return KeyOrEmpty(mid).start_key; }
    float GetEnd(int mid) const { return KeyOrEmpty(mid).end_key; }
    float GetKeyRange(int mid) const { return KeyOrEmpty(mid).length(); }
    float GetLocalKeyNormalFrame(int mid, float local) const { return KeyOrEmpty(mid).RateOf(local); }
    float GetLocalKeyFrame(int mid, float rate) const { return GetKeyRange(mid) * rate; }
    float GetKeyNormalFrame(int mid, float key) const { return GetLocalKeyNormalFrame(mid, key - GetStart(mid)); }
    float GetKeyFrame(int mid, float rate) const { return KeyOrEmpty(mid).KeyAt(rate); }
    float LocalKeyToKey(int mid, float local) const { return GetStart(mid) + local; }
    float GetStepRate(int mid, float step) const { return GetLocalKeyNormalFrame(mid, step); }
    float GetStepRate(int mid) const { return GetStepRate(mid, GetStep(mid)); }
    float GetKeyStep(int mid, float rate) const { return GetLocalKeyFrame(mid, rate); }

    // The engine holds the poses, so a motion file has neither frames nor a mixer.
    mgCMotionData& GetMotionData() { return MotionData; }
    mgCMotionData* pGetMotionData() { return &MotionData; }
    bool EnableMixerData() const { return false; }
    int GetMixerTrackNum() const { return 0; }
    int GetMotionData(float /*time*/, std::vector<AMIX_CLIP_INFO2>& /*list*/) const { return 0; }
    int CreateMixer(const BytePtr& /*pack*/, std::string_view /*name*/, mgCStack*, bool /*copy*/) { return 0; }

private:
    const MOTION_KEY& KeyOrEmpty(int mid) const;

    mgCMotionData MotionData;
    Keys MotionKey;
};

/// Owns the sample tables of one motion evaluation.
class MotionDataTable {
public:
    MotionDataTable() = default;
    MotionDataTable(int frames, int materials) : m_frames(frames), m_materials(materials) {
        mdata_.SetData(m_frames, frames, m_materials, materials);
    }
    MotionDataTable(const MotionDataTable&) = delete;

    mgGET_MOTION_DATA& GetData() { return mdata_; }

private:
    std::vector<mgMOTION_FRAME_DATA> m_frames;
    std::vector<mgMOTION_MATERIAL_DATA> m_materials;
    mgGET_MOTION_DATA mdata_;
};

/// The engine poses models and cameras. These change nothing, and give 1 when they were given all that they need.
namespace motion {

int DriveMotion(const mgCModel* model, const CMotionData* data, float time);
int DriveMotion(const mgCModel* model, const CMotionData* data1, float time1, const CMotionData* data2, float time2,
                float alpha);
int DriveCameraMotion(int camera_id, const mgCCamera* camera, const CMotionData* data, float time);
inline void SetMotionData(MotionDataTable& /*table*/, mgCModel& /*model*/) {}

}  // namespace motion
}  // namespace kx
