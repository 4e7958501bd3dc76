#pragma once

#include <array>

#include "text/talk/talk_mas_id_manager.hpp"

namespace kx {

/// What the companions say: the map's talk table or the story outline's, how often each has spoken, and an interrupt
/// code that stands in for the chapter for a while.
class CPartyTalkMesManager {
public:
    enum INTER_MODE : int {
        INTER_MODE_NONE,
        INTER_MODE_FLOOR,  // until the next map
        INTER_MODE_STEPS,  // until the next map, or a distance is walked
        INTER_MODE_MAX,
    };

    void Initialize() { *this = {}; }
    /// Drops the tables and the counts, and ends an interrupt.
    void MapInit();

    /// Neither does anything without the file.
    void CreateMessageData(const FileBytePtr& file, int size);
    void CreateOutlineMesData(const FileBytePtr& file, int size);
    void ClearMessageData();
    /// -1 when there is nothing to say.
    int GetMessageCode(int character, int chapter, int time, int count) const;

    /// For characters 0 to 5; any other reads -1.
    void SetTalkCount(int character, int count);
    int GetTalkCount(int character) const;

    void SetInterCode(int code, INTER_MODE mode) { mInterruptCode = code, mInterruptMode = mode; }
    void SetInterCode(int code, INTER_MODE mode, Vec3 origin, float distance);
    int GetInterCode() const { return mInterruptCode; }
    /// Returns whether there is an interrupt.
    bool GetInterInfo(int& code, INTER_MODE& mode, Vec3& origin, float& distance) const;
    /// Once a field step: follows the controlled character along the interrupt's distance.
    void InterruptModeStep();

    void SetOutlineFlag(bool on) { mOutlineMesFlag = on; }
    bool GetOutlineFlag() const { return mOutlineMesFlag; }
    /// The base name of the current map's party talk files.
    void SetActiveFileName(std::string_view name) { mLoadMapName = name; }
    const std::string& GetActiveFileName() const { return mLoadMapName; }

private:
    void ClearInterrupt() { SetInterCode(-1, INTER_MODE_NONE); }

    bool mOutlineMesFlag = false;
    CTalkMasIdManager mMesData, mOutlineMesData;
    int mInterruptCode = -1;
    INTER_MODE mInterruptMode = INTER_MODE_NONE;
    Vec3 mOrigin;  // where the distance was last measured
    float mRunDist = 0.0f, mDist = 0.0f;
    std::array<int, 6> mTalkCount{};
    std::string mLoadMapName;
};

}  // namespace kx
