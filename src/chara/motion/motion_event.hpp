#pragma once

#include <string_view>

#include "chara/motion_defs.hpp"
#include "port/handle.hpp"

namespace kx {

namespace mevent {

inline constexpr std::string_view mevET_STR_SE = "SE";
inline constexpr std::string_view mevET_STR_FOOT = "足音";
inline constexpr std::string_view mevET_STR_TEXA = "TEXA";
inline constexpr std::string_view mevET_STR_EFF = "EFF";

/// The values of `CMotionEvent::GetClassID`.
enum Kind : int { kNone = 0, kSe = 1, kFootSe = 2, kTexAnime = 3, kEffect = 4 };

constexpr float LimitRate(float rate) { return engine::Clamp01(rate); }

}  // namespace mevent

class CMotionEvent;

/// What events act through. Each operation says whether it did anything.
class MotionEvent : public engine::Linkable {
public:
    virtual ~MotionEvent() = default;
    /// A one-shot event was passed.
    virtual bool ExecEvent(CMotionEvent&) { return true; }
    /// A step inside a continuous event, or any step of a forever event.
    virtual bool ExecLoopEvent(CMotionEvent&) { return true; }
    /// A step outside a continuous event, or a reset.
    virtual bool ExecLoopOffEvent(CMotionEvent&) { return true; }
    /// The character removes what its events started.
    virtual bool ExecDeleteEvent(CMotionEvent&) { return true; }
};

/// An action at a point of a motion, over a stretch of it, or for ever.
class CMotionEvent {
public:
    Link<MotionEvent> m_pEvent;
    std::string m_name;
    /// The absolute keys of the start and the end.
    float m_Key = 0.0f, m_Key2 = 0.0f;
    bool m_blForever = false;
    Ref<MOTION_KEY> m_pMotionKey;
    int m_stop_flag = 0;
    /// The same as shares of the motion. A negative end makes a one-shot event.
    float m_Rate = -1.0f, m_Rate2 = -1.0f;

    virtual ~CMotionEvent() = default;
    virtual int GetClassID() const { return mevent::kNone; }
    virtual std::string_view GetTypeStr() const { return ""; }
    /// `dest` must be of the same kind. What changes while an event plays is not copied.
    virtual void Copy(CMotionEvent& dest) const;

    void SetRate(float rate);
    void SetRate2(float rate);
    float GetRate() const { return m_Rate; }
    float GetRate2() const { return m_Rate2; }
    float Rate2Key(float rate) const;
    void Update() { SetRate(m_Rate), SetRate2(m_Rate2); }
    void SetMotionKey(Ref<MOTION_KEY> key) { m_pMotionKey = std::move(key), Update(); }
    void SetName(std::string_view name) { m_name = name; }
    const std::string& GetName() const { return m_name; }
    std::optional<std::string> GetMotionName() const;

    bool CntinuationEvent() const { return m_Rate2 >= 0.0f; }
    void SetCntinuationEvent() { m_Rate2 = CntinuationEvent() ? m_Rate2 : 1.0f; }
    void ResetCntinuationEvent() { m_Rate2 = CntinuationEvent() ? -1.0f : m_Rate2; }

    /// Calls the handler as a step from the key `previous` to the key `now` of the playing motion requires.
    int ExecMotionEvent(const MOTION_KEY* playing, float now, float previous);
    int ResetMotionEvent();
    int ExecDeleteEvent();
};

class CMEventSE : public CMotionEvent {
public:
    static constexpr int PORT_LEN = 8;

    int m_SeID = 0;
    int m_VoiceID = -1;
    std::string m_PortName;

    int GetClassID() const override { return mevent::kSe; }
    std::string_view GetTypeStr() const override { return mevent::mevET_STR_SE; }
    void Copy(CMotionEvent& dest) const override;
    /// A name of PORT_LEN characters or more is ignored.
    void CopyPortName(std::string_view name);
};

class CMEventFootSE : public CMotionEvent {
public:
    /// Which foot.
    int m_SeOffset = 0;
    /// The kind of ground; below 1, the one that the character stands on.
    int m_FootSeID = -1;

    int GetClassID() const override { return mevent::kFootSe; }
    std::string_view GetTypeStr() const override { return mevent::mevET_STR_FOOT; }
    void Copy(CMotionEvent& dest) const override;
};

class CMEventTexAnime : public CMotionEvent {
public:
    std::optional<std::string> m_TexAnimeName;
    bool m_OnOffFlag = true;
    /// A continuous event has made its switch.
    bool m_ExecFlag = true;

    int GetClassID() const override { return mevent::kTexAnime; }
    std::string_view GetTypeStr() const override { return mevent::mevET_STR_TEXA; }
    void Copy(CMotionEvent& dest) const override;
};

class CMEventEffect : public CMotionEvent {
public:
    std::string m_EffName, m_FrameName;
    Handle m_hEffect;
    bool m_blScaleOff = false, m_blRotOff = false;

    int GetClassID() const override { return mevent::kEffect; }
    std::string_view GetTypeStr() const override { return mevent::mevET_STR_EFF; }
    void Copy(CMotionEvent& dest) const override;

    const std::string& GetEffectName() const { return m_EffName; }
    void SetEffectName(std::string_view name) { m_EffName = name; }
    const std::string& GetFrameName() const { return m_FrameName; }
    void SetFrameName(std::string_view name) { m_FrameName = name; }
};

}  // namespace kx
