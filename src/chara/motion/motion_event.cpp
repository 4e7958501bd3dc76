/*
 * Decides, at each step of a playing motion, which handler call an event makes, and keeps the
 * event's start and end both as shares of the motion and as absolute keys. The shares are the
 * source: the setters derive the keys through Rate2Key, which gives 0 while no motion key is set,
 * so setting a motion key runs both setters again.
 */
#include "chara/motion/motion_event.hpp"

namespace kx {

void CMotionEvent::Copy(CMotionEvent& dest) const { dest = *this; }

void CMotionEvent::SetRate(float rate) {
    m_Rate = mevent::LimitRate(rate);
    m_Key = Rate2Key(m_Rate);
}

void CMotionEvent::SetRate2(float rate) {
    // Only the upper end is limited, because a negative value marks a one-shot event. LimitRate
    // would turn -1 into 0 and so make the event continuous.
    m_Rate2 = std::min(rate, 1.0f);
    m_Key2 = Rate2Key(m_Rate2);
}

float CMotionEvent::Rate2Key(float rate) const {
    if (!m_pMotionKey) return 0.0f;
    // A position between two key frames is moved on a little, so that rounding cannot put it before its step.
    constexpr float kWholeTolerance = 0.0001f, kNudge = 0.001f;
    const float key = m_pMotionKey->KeyAt(rate);
    return std::fabs(key - std::trunc(key)) > kWholeTolerance ? key + kNudge : key;
}

std::optional<std::string> CMotionEvent::GetMotionName() const {
    return m_pMotionKey ? std::optional(m_pMotionKey->name) : std::nullopt;
}

int CMotionEvent::ExecMotionEvent(const MOTION_KEY* playing, float now, float previous) {
    if (!m_pEvent) return 0;
    // This comes before the check of the motion key because forever events are loaded without one.
    if (m_blForever) return m_pEvent->ExecLoopEvent(*this), 1;
    if (!m_pMotionKey) return 0;

    const bool inRange = playing == m_pMotionKey.get() && now >= playing->start_key && now <= playing->end_key;
    if (CntinuationEvent()) {
        // A start at or past the end makes the whole motion count as inside.
        const bool inside = inRange && (m_Key >= m_Key2 || (m_Key <= now && now <= m_Key2));
        inside ? m_pEvent->ExecLoopEvent(*this) : m_pEvent->ExecLoopOffEvent(*this);
        return 1;
    }
    if (!inRange || now == previous) return 0;
    const bool wrapped = now < previous;
    // A step from 3 to 5 leaves an event at key 5 to the step from 5 to 7. After a wrap from 28 to
    // 2, keys from 28 up and from 2 down fire.
    if (wrapped ? m_Key <= now || m_Key >= previous : previous <= m_Key && m_Key < now) m_pEvent->ExecEvent(*this);
    return 1;
}

int CMotionEvent::ResetMotionEvent() {
    if (!m_pMotionKey || !m_pEvent) return 0;
    m_pEvent->ExecLoopOffEvent(*this);
    return 1;
}

int CMotionEvent::ExecDeleteEvent() {
    if (!m_pEvent) return 0;
    m_pEvent->ExecDeleteEvent(*this);
    return 1;
}

void CMEventSE::Copy(CMotionEvent& dest) const {
    CMotionEvent::Copy(dest);
    auto& sound = dynamic_cast<CMEventSE&>(dest);
    sound.m_SeID = m_SeID;
    sound.CopyPortName(m_PortName);
}

void CMEventSE::CopyPortName(std::string_view name) {
    if (engine::Count(engine::ToUtf16(name)) < PORT_LEN) m_PortName = name;
}

void CMEventFootSE::Copy(CMotionEvent& dest) const { dynamic_cast<CMEventFootSE&>(dest) = *this; }

void CMEventTexAnime::Copy(CMotionEvent& dest) const {
    CMotionEvent::Copy(dest);
    auto& face = dynamic_cast<CMEventTexAnime&>(dest);
    face.m_TexAnimeName = m_TexAnimeName;
    face.m_OnOffFlag = m_OnOffFlag;
}

void CMEventEffect::Copy(CMotionEvent& dest) const {
    CMotionEvent::Copy(dest);
    auto& effect = dynamic_cast<CMEventEffect&>(dest);
    effect.m_EffName = m_EffName;
    effect.m_FrameName = m_FrameName;
}

}  // namespace kx
