#pragma once

#include <optional>
#include <string>

#include "port/types.hpp"

namespace kx {

class CSuspendData;

/// Which values of a changed map object are recorded: the bits of `CSuspendMapObject::m_type`.
struct MAP_PARTS_MOD_DATA {
    static constexpr int TYPE_NONE = 0;
    static constexpr int TYPE_POS = 1;
    static constexpr int TYPE_ROT = 2;
    static constexpr int TYPE_SCALE = 4;
    static constexpr int TYPE_ENABLE = 8;
};

/// The history of what events have changed on the current map, so that a suspend or auto save can bring it back.
///
/// A map object is named by its part id (-1: by the place name `name0`) and a piece `name1` (empty: the part itself),
/// or by the number of the event-object handle bound to it. A handle number outside 0..31 records nothing.
namespace ResumeExtensionData {

/// Forgets the changes and handles of the last map; keeps the party-talk file and the encounter switch.
void InitResumeData();
/// Forgets those two as well. Run when the field game starts, so that one adventure's do not reach another's saves.
void InitAdventure();

void SetEoh(int num, int id, const std::string& name0, const std::string& name1);
/// Has the object's state taken at each save, whoever changes it.
void RegistMapObj(int id, const std::string& name0, const std::string& name1);
/// The object's place in the history; it is appended when missing.
int GetEohHistoryIdx(int id, const std::string& name0, const std::string& name1);

void SetEohPos(int num, const Vec3& pos);
void SetEohPos(int id, const std::string& name0, const std::string& name1, const Vec3& pos);
void SetEohRot(int num, const Vec3& rot);
void SetEohRot(int id, const std::string& name0, const std::string& name1, const Vec3& rot);
void SetEohScale(int num, const Vec3& scale);
void SetEohScale(int id, const std::string& name0, const std::string& name1, const Vec3& scale);
void SetEohEnable(int num, bool enable);
void SetEohEnable(int id, const std::string& name0, const std::string& name1, bool enable);

/// `name1` is the point's name; `field` says that it lies on the world field's light map.
void SetFuncPointShow(int id, const std::string& name0, const std::string& name1, bool field, bool enable);
void SetDestroyTaru(const std::string& id);
void SetPttFname(std::optional<std::string> fname);
void SetEncountFlag(bool flag);

/// Refreshes the history from the live map.
void UpdateResumeData();
/// Fills the snapshot's resume part.
void SetSaveData(CSuspendData& data);
/// Applies the snapshot's resume part to the freshly built map; what cannot be found there is skipped.
void Resume(const CSuspendData& data);
/// Restores only party talk, the encounter state and the warp switch.
void ResumeForMapJump(const CSuspendData& data);

bool IsResumeDestroyTaru(const CSuspendData& data, const std::string& id);
/// The saved position, whether or not one was recorded. False without an active map.
bool GetResumeEohPos(const CSuspendData& data, int id, const std::string& name0, const std::string& name1, Vec3& pos);
bool GetResumeFuncPoint(const CSuspendData& data, int id, const std::string& name0, const std::string& name1,
                        bool field, bool& enable);

}  // namespace ResumeExtensionData
}  // namespace kx
