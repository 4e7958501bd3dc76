#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/camera_id.hpp"
#include "chara/motion_defs.hpp"
#include "port/types.hpp"
#include "script/ed_event_info.hpp"
#include "script/script_event_object_handle.hpp"
#include "script/script_function.hpp"

namespace kx {

class CBoneAnime;
class CCameraControl;
class CDramaMessageManager;
class CEventBootCtrl;
class CFindItemControl;
class CMapObjAnimeManager;
class CMessage;
class CPartyTalkMesManager;
class CScene;
class CSceneCmrSeq;
class CSceneObjSeq;
class Cspot;
class CTalkMasIdManager;
class CTreasureManager;
class CTurnHead;
class kxCScene;
class mgCMemory;
struct SEN_CMR_SEQ;
struct SEN_OBJ_SEQ;

/// The state that the event commands share. The field event runner holds the only one.
class ScriptFunctionData {
    /// Never null; a pointer so that this header need not include every class.
    template <class T>
    using Owned = const std::unique_ptr<T>;

    // The pools from which the sequence players take their steps.
    std::vector<SEN_CMR_SEQ> mCmrSeqTbl;
    std::vector<SEN_OBJ_SEQ> mObjSeqTbl;

public:
    static constexpr int OBJ_SEQ_NUM = 32;
    static constexpr int EVT_SPRITE_NUM = 4;
    static constexpr int EVENT_LOCAL_FLAG_NUM = 32;  // words of 32 flags
    static constexpr int EVENT_LOCAL_CNT_NUM = 32;
    static constexpr int BUF_EVENT_SND_SIZE = 2049;  // units of a memory stack
    static constexpr int BUF_EVENT_SND2_SIZE = 321;
    /// The scene character of `mEvCharaTurnHead[0]`.
    static constexpr int kFirstTurnHeadCharacter = 64;

    ED_EVENT_INFO mEvInfo;
    const Ref<const ScriptFunction> mExtFunc;
    Owned<CSceneCmrSeq> mCameraSeq;
    Owned<CTalkMasIdManager> mTalkMesIdMan;
    ScriptEventObjectHandleMother mObjHandle;
    std::vector<CSceneObjSeq> mObjectSeq;
    std::vector<CEventSprite2> mEventSprite2;
    Owned<Cspot> mSpot;
    Owned<CBoneAnime> mBoneAnime;
    Owned<CDramaMessageManager> mEventStreamMan;
    Owned<CFindItemControl> mFindItemCtrl;
    Owned<CEventBootCtrl> mEventBootCtrl;
    std::array<Ref<CTurnHead>, 64> mEvCharaTurnHead;
    Owned<CPartyTalkMesManager> mPartyTalkMgr;
    Owned<CMapObjAnimeManager> mMapObjAnimMgr;
    Owned<mgCMemory> mBuffEventSnd, mBuffEventSnd2;
    Owned<CTreasureManager> mCTreasureManager;
    Owned<CTreasureManager> mBookManager;
    Owned<CTalkMasIdManager> mBookMesManager;
    /// Whether the event's coordinate frame is in force.
    bool mSetWorldCoordFlg = false;
    /// Where the two speakers stand whom the running event's last conversation view was taken for, in game units;
    /// none until it takes one. The picture keeps both in sight whether or not the camera went there.
    std::optional<std::array<Vec3, 2>> mTalkSpeakers;

    // Lip sync: the speaker's handle or -1, and what to play in speech and in silence.
    int mPakuAnimEohNo = 0;
    std::string mPakuAnimName, mPakuAnimName2;
    int mPakuMotionEohNo = 0;
    std::string mPakuMotionName, mPakuMotionName2;
    MTN mPakuMotionType = MTN::PLAY, mPakuMotionType2 = MTN::PLAY;
    /// A voice above this level counts as speech.
    int mPakuShikiiLevel = 0;

    /// The main scene's memory stack that holds the voice streams, or -1.
    int mEventStreamStackID = 0;
    Link<CScene> mEventScene;
    /// The character that was controlled before a change that is still under way.
    int mPrev_ch_id = 0;

    ScriptFunctionData();
    ~ScriptFunctionData();

    // Local flags and counters last for one stay on a map. A number out of range changes nothing.
    bool GetLocalFlag(int no) const;
    /// Whether the flag is set now.
    bool SetLocalFlag(int no, bool flag);
    void InitLocalFlag() { mEventLocalFlag.reset(); }
    /// -1 out of range.
    int GetLocalCnt(int no) const;
    bool SetLocalCnt(int no, int count);
    /// The first counter that holds `value`, or -1.
    int GetLocalCnt2(int value) const;
    void InitLocalCnt() { mEventLocalCnt.fill(0); }

    // From the event's coordinates to the world's, and back ("Gyaku"). A null camera is ignored.
    void InitWorldCoord();
    Vec3 CalcPosWorldCoord(Vec3 position) const;
    Vec3 CalcPosWorldCoordGyaku(Vec3 position) const;
    Vec3 CalcRotWorldCoord(Vec3 rotation) const;
    Vec3 CalcRotWorldCoordGyaku(Vec3 rotation) const;
    void SetCamWorldCoord(CCameraControl* camera) const;
    void SetCamWorldCoordGyaku(CCameraControl* camera) const;
    static Vec3 VectMatMul(Vec3 direction, const Mat4& matrix) { return engine::TransformVector(matrix, direction); }

    void EdEventInit();
    void EdEventInfoCommandInitialize();
    /// 1, or 0 when there is no active camera; then only the sequences and sprites are reset.
    int EdEventFinish();
    void StepEvChrTurnHead();

    void CreateEventStream(int count);
    void ReleaseEventStream();

    CPartyTalkMesManager& GetPartyTalkMesMan() const { return *mPartyTalkMgr; }
    CMapObjAnimeManager& GetMapObjAnimeManager() const { return *mMapObjAnimMgr; }
    /// Null out of range.
    CSceneObjSeq* GetObjSeq(int id);

    // Each is null while there is no event scene, or no such thing in it.
    kxCScene* GameScene() const;
    CMessage* GetEventMessage(int id) const;
    CCameraControl* GetCamera(CameraID id) const;
    CCameraControl* GetActiveCamera() const;
    CCharacter2* GetCharacter(int id) const;
    /// EVENT while there is no event scene.
    CameraID GetActiveCameraID() const;

private:
    void InitLipSync();
    void InitCutScene();

    std::bitset<EVENT_LOCAL_FLAG_NUM * 32> mEventLocalFlag;
    std::array<int, EVENT_LOCAL_CNT_NUM> mEventLocalCnt{};
};

}  // namespace kx
