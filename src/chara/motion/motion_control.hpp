#pragma once

#include "chara/motion/list_cursor.hpp"
#include "chara/motion/motion_data.hpp"

namespace kx {

/// The motions of one model part and the time line of the one that plays. A motion is requested, and the next step
/// takes the last request. Requests for what the part does not hold are ignored. Steps count game frames.
class CMotionControl {
public:
    using Node = Ref<CList<CMotionData>>;

    /// What to pose with. Keys are absolute.
    struct MotionInfo {
        bool change_motion = false;
        /// The next motion's share of the blend.
        float change_alpha = 0.0f;
        Ref<CMotionData> now_motion;
        float now_key = 0.0f;
        Ref<CMotionData> next_motion;
        float next_key = 0.0f;
    };

    /// What the last step did. Keys are absolute. During a change nothing moves.
    struct MotionKeyInfo {
        int data_id = -1;
        Ref<MOTION_KEY> motion;
        float motion_key = 0.0f, old_motion_key = 0.0f, motion_step = 0.0f;
        float motion_rate = 0.0f, old_motion_rate = 0.0f, motion_step_rate = 0.0f;
        MTN_ST motion_statue = MTN_ST_NOT;
        MTN motion_type = MTN::PLAY;
        bool change_flag = false;
        float change_rate = 0.0f;
    };

    // The motion data

    void InitMotionControl() { *this = {}; }
    int DeleteAllMotion() { return InitMotionControl(), 0; }
    /// Null when the part already has that data id.
    Ref<CMotionData> NewMotion(int data_id, DELETE_KEY del_key);
    void AddList(Node node) { Append(MotionList, std::move(node)); }
    void RemoveList(Node node) { Unlink(MotionList, std::move(node)); }
    /// Both return how many were removed.
    int DeleteMotion(DELETE_KEY del_key);
    int DeleteMotionAtDataID(int data_id);
    /// 0 for an absent id.
    DELETE_KEY GetDeleteKey(int data_id) const;
    /// With a stack `dst` gets nodes of its own; without one it shares this list.
    void CopyMotionData(CMotionControl& dst, const mgCStack* stack) const;

    const Node& GetMotionList() const { return MotionList; }
    Node SearchMotionList(int data_id) const { return FindNode(MotionList, data_id); }
    Ref<CMotionData> SearchMotion(int data_id) const;
    /// The motion id in the first data that has the name; -1 and data id 0 without one.
    int SearchMotionName(std::string_view name, int& data_id) const;
    /// In the first data.
    std::optional<std::string> GetMotionName(int motion_id) const;
    std::optional<std::string> GetMotionName(int data_id, int motion_id) const;

    void GetStart() { m_pGetNow = MotionList; }
    Ref<CMotionData> Get(int& data_id) { return TakeNext(m_pGetNow, data_id); }
    void GetEnd() { m_pGetNow = nullptr; }

    // Requests

    void SetMotion(const Node& node, int motion_id, MTN type);
    void SetMotion(int data_id, std::string_view name, MTN type);
    void SetMotion(int data_id, int motion_id, MTN type) { SetMotion(SearchMotionList(data_id), motion_id, type); }
    void SetMotion(std::string_view name, MTN type);
    /// In the first data.
    void SetMotionID(int motion_id, MTN type) { SetMotion(MotionList, motion_id, type); }

    // The time line

    void StepMotion(float step);
    /// Back to idle; the data stay.
    void ResetMotion();
    void Reset_setMotion();
    /// Cancels a change.
    void ResetNextMotion();
    void ResetExchgStep() { ExchgStepFlag = motion::MTN_STEP_DEF; }

    /// The share of a change that one game frame makes.
    void SetChangeStep(float s) { ChangeStep = s; }
    float GetChangeStep() const { return ChangeStep; }
    /// `mode` is one of `motion::MTN_STEP_`. It holds until another motion starts.
    void ExchgStep(float value, int mode) { ExchgStepVal = value, ExchgStepFlag = mode; }
    /// Key frames for each game frame, the exchange included.
    float GetStepRate() const;
    /// A rate outside 0 to 1 is ignored.
    void SetMotionRate(float rate);
    float GetMotionRate() const { return LocalKeyToRate(NowMotion, NowMotionID, NowMotionKey); }

    MTN_ST GetNowMotionStatus() const { return NowMotionStatus; }
    bool CheckMotionEnd() const { return NowMotionStatus == MTN_ST_END; }
    bool CheckMotionNot() const { return NowMotionStatus == MTN_ST_NOT; }
    /// False while idle.
    bool GetNowMotion(MotionKeyInfo& info) const;
    void GetNowMotionInfo(MotionInfo& info) const;
    /// The motion asked for that the next step takes; none without a request.
    std::optional<std::string> GetRequestedMotionName() const;

    // Each is 0 without the node or the motion.
    static float LocalKeyToRate(const Node& node, int mid, float key);
    static float RateToLocalKey(const Node& node, int mid, float rate) { return GetLoaclEndKey(node, mid) * rate; }
    static float GetLoaclEndKey(const Node& node, int mid) { return node ? node->data->GetKeyRange(mid) : 0.0f; }

private:
    void TakeRequest(const Node& node, int motion_id, MTN type);
    void SwitchTo(Node node, int motion_id, float key);
    void Advance(float keys);

    // The request.
    Node setMotion;
    int setMotionID = -1;
    MTN setMotionType = MTN::PLAY;

    // Keys are local here.
    Node NowMotion, NextMotion;
    int NowMotionID = -1;
    float NowMotionKey = 0.0f, OldMotionKey = 0.0f;
    MTN NowMotionType = MTN::PLAY;
    MTN_ST NowMotionStatus = MTN_ST_NOT;
    bool ChangeMotion = false;
    int NextMotionID = -1;
    float NextMotionKey = 0.0f;
    float NowChangeRate = 0.0f;
    float ChangeStep = 0.2f;
    int ExchgStepFlag = motion::MTN_STEP_DEF;
    float ExchgStepVal = 0.0f;
    float NowStepKey = 0.0f;

    Node MotionList, m_pGetNow;
};

}  // namespace kx
