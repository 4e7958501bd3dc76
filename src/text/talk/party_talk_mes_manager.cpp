/*
 * Picks the message code for a companion from one of two talk tables, and lets an interrupt code
 * replace the chapter until it ends. MapInit clears the tables, so the new map's files must be
 * loaded after it. InterruptModeStep then measures the walk that ends an INTER_MODE_STEPS
 * interrupt.
 */
#include "text/talk/party_talk_mes_manager.hpp"

#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"

namespace kx {

void CPartyTalkMesManager::MapInit() {
    ClearMessageData();
    mTalkCount = {};
    if (mInterruptMode == INTER_MODE_FLOOR || mInterruptMode == INTER_MODE_STEPS) ClearInterrupt();
}

void CPartyTalkMesManager::CreateMessageData(const FileBytePtr& file, int size) {
    if (file) mMesData.Load(file, size);
}

void CPartyTalkMesManager::CreateOutlineMesData(const FileBytePtr& file, int size) {
    if (file) mOutlineMesData.Load(file, size);
}

void CPartyTalkMesManager::ClearMessageData() {
    mMesData.Initialize();
    mOutlineMesData.Initialize();
}

int CPartyTalkMesManager::GetMessageCode(int character, int chapter, int time, int count) const {
    if (mOutlineMesFlag) return mOutlineMesData.GetMessageCode(character, chapter, time, count);
    // The outline table above ignores the interrupt. Here any code from 0 up replaces the chapter,
    // whatever the mode; -1 lets the chapter through.
    return mMesData.GetMessageCode(character, mInterruptCode >= 0 ? mInterruptCode : chapter, time, count);
}

void CPartyTalkMesManager::SetTalkCount(int character, int count) {
    // Scripts add 1 to the count, so it starts over before it could wrap.
    if (engine::HasIndex(mTalkCount, character)) mTalkCount[character] = count == INT32_MAX ? 0 : count;
}

int CPartyTalkMesManager::GetTalkCount(int character) const {
    return engine::HasIndex(mTalkCount, character) ? mTalkCount[character] : -1;
}

void CPartyTalkMesManager::SetInterCode(int code, INTER_MODE mode, Vec3 origin, float distance) {
    SetInterCode(code, mode);
    mOrigin = origin;
    // Without this, the distance walked under an earlier interrupt would count towards the new
    // one.
    mRunDist = 0.0f;
    mDist = distance;
}

bool CPartyTalkMesManager::GetInterInfo(int& code, INTER_MODE& mode, Vec3& origin, float& distance) const {
    code = mInterruptCode;
    mode = mInterruptMode;
    origin = mOrigin;
    distance = mDist;
    return mode != INTER_MODE_NONE;
}

void CPartyTalkMesManager::InterruptModeStep() {
    if (mInterruptMode != INTER_MODE_STEPS) return;
    const auto walker = mloop::GetMainScene().GetControlChara();
    if (!walker) return ClearInterrupt();
    const Vec3 position = walker->GetPosition();
    // Adds the stretch since the last step and moves the origin along, so the length of the path
    // counts: 3 units forth and 3 back make 6, not 0.
    mRunDist += glm::distance(std::exchange(mOrigin, position), position);
    if (mRunDist >= mDist) ClearInterrupt();
}

}  // namespace kx
