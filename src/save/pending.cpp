/*
 * Gives `RecordScene` and the resume members bodies that consist of `KX_PENDING` alone, so that
 * their callers can be built and linked; the arguments are not read.
 */
#include "engine/core/pending.hpp"
#include "save/resume_extension_data.hpp"
#include "save/suspend_data.hpp"

namespace kx {

// clang-format off
void CSuspendData::RecordScene() { KX_PENDING(); }
// The result is false for every name, including one passed to `SetDestroyTaru` before.
bool ResumeExtensionData::IsResumeDestroyTaru(const CSuspendData&, const std::string&) { KX_PENDING(); return false; }
void ResumeExtensionData::Resume(const CSuspendData&) { KX_PENDING(); }
void ResumeExtensionData::SetDestroyTaru(const std::string&) { KX_PENDING(); }
void ResumeExtensionData::SetEncountFlag(bool) { KX_PENDING(); }
void ResumeExtensionData::SetEohEnable(int, bool) { KX_PENDING(); }
void ResumeExtensionData::SetEohPos(int, const Vec3&) { KX_PENDING(); }
void ResumeExtensionData::SetEohRot(int, const Vec3&) { KX_PENDING(); }
void ResumeExtensionData::SetEohScale(int, const Vec3&) { KX_PENDING(); }
void ResumeExtensionData::SetPttFname(std::optional<std::string>) { KX_PENDING(); }
// clang-format on

}  // namespace kx
