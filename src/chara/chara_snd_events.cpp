// What a sounding character does when its motion events fire. Each handler is bound only to events of its own kind.
#include "chara/chara_snd.hpp"
#include "effect/effect_mngr.hpp"
#include "sound/front/loop_se_mngr.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx {

/// The character owns its handlers.
class CCharaSnd::CharaSndMotionEvent : public MotionEvent {
public:
    explicit CharaSndMotionEvent(CCharaSnd& owner) : m_pChr(&owner) {}

protected:
    // Read without a null check, so a handler must not fire once its character is gone.
    Link<CCharaSnd> m_pChr;
};

class CCharaSnd::SeMotionEvent : public CharaSndMotionEvent {
public:
    using CharaSndMotionEvent::CharaSndMotionEvent;

    bool ExecEvent(CMotionEvent& event) override { return ExecSeEvent(static_cast<CMEventSE&>(event), false); }
    bool ExecLoopEvent(CMotionEvent& event) override { return ExecSeEvent(static_cast<CMEventSE&>(event), true); }
    bool ExecLoopOffEvent(CMotionEvent& event) override {
        // Sends no stop: the loop is left to the hold of kLoopHoldSteps given with its last
        // renewal.
        static_cast<CMEventSE&>(event).m_VoiceID = -1;
        return true;
    }

private:
    static constexpr int kLoopHoldSteps = 3;

    bool ExecSeEvent(CMEventSE& arg, bool loop) {
        if (arg.m_PortName == "-P") return true;
        const SND_ID bank = m_pChr->GetSoundID(arg.m_PortName);
        const int number = arg.m_SeID + m_pChr->m_seid_ofs;
        const CHRINFO::SE_BLOCK& block = m_pChr->SeInfo;
        if (!loop) {
            m_pChr->Play(bank, number, snd_mngr::sndGetVoiceID());
        } else if (block.loop_man) {
            // Made from the number after the offset, so each renewal names the same voice: sound 5
            // with an offset of 100 uses 105 both here and as the sound to play.
            arg.m_VoiceID = snd_def::SND_GET_USER_VID(number);
            block.loop_man->SeLoopPlayStop(bank, number, kLoopHoldSteps, block.vol, block.pan, arg.m_VoiceID);
        }
        return true;
    }
};

class CCharaSnd::FootSeMotionEvent : public CharaSndMotionEvent {
public:
    using CharaSndMotionEvent::CharaSndMotionEvent;

    bool ExecEvent(CMotionEvent& event) override {
        const auto& arg = static_cast<CMEventFootSE&>(event);
        CHRINFO::SE_BLOCK& block = m_pChr->SeInfo;
        // An event that names a ground of 1 or more overrides the character's own; 0 or less falls
        // back to that. Ground 2 with an offset of 1 gives 1 + 2 * 2 = 5.
        const int ground = arg.m_FootSeID >= 1 ? arg.m_FootSeID : block.foot_se_no;
        m_pChr->Play(block.foot_snd_id, arg.m_SeOffset + ground * 2, snd_mngr::sndGetVoiceID());
        // Step has already lowered the count when the events run, so this footfall can be read
        // until the next Step.
        block.foot_sound_count = 1;
        block.foot_sound_l_r = arg.m_SeOffset;
        return true;
    }
};

class CCharaSnd::TexAnimeMotionEvent : public CharaSndMotionEvent {
public:
    using CharaSndMotionEvent::CharaSndMotionEvent;

    bool ExecEvent(CMotionEvent& event) override { return Switch(static_cast<CMEventTexAnime&>(event), true); }
    bool ExecLoopEvent(CMotionEvent& event) override { return SwitchOnce(static_cast<CMEventTexAnime&>(event), true); }
    bool ExecLoopOffEvent(CMotionEvent& event) override {
        return SwitchOnce(static_cast<CMEventTexAnime&>(event), false);
    }

private:
    /// Outside its stretch an event makes the opposite switch.
    bool Switch(const CMEventTexAnime& arg, bool inside) {
        if (!arg.m_TexAnimeName) return false;
        // Inside its stretch the event switches to its flag, outside to the opposite: a flag of
        // false turns the texture off inside and on again outside.
        arg.m_OnOffFlag == inside ? m_pChr->TexAnimeOn(*arg.m_TexAnimeName) : m_pChr->TexAnimeOff(*arg.m_TexAnimeName);
        return true;
    }

    bool SwitchOnce(CMEventTexAnime& arg, bool inside) {
        // The side is stored before the switch is tried. A second call on the same side returns
        // true without switching, so a stretch of many steps touches the face once on the way in
        // and once on the way out.
        return std::exchange(arg.m_ExecFlag, inside) == inside || Switch(arg, inside);
    }
};

/// A one-shot event starts an instance of its pattern. A continuous one plays the pattern's own character.
class CCharaSnd::EffectMotionEvent : public CharaSndMotionEvent {
public:
    using CharaSndMotionEvent::CharaSndMotionEvent;

    bool ExecEvent(CMotionEvent& event) override {
        auto& arg = static_cast<CMEventEffect&>(event);
        const Handle heff = create_effect(arg);
        if (heff.IsNull()) return true;
        // An effect with a life time of 0 or more is left to delete itself, so the event lets go
        // of the handle. With a negative one the event keeps the handle, for ExecDeleteEvent to
        // use.
        if (manager()->GetLifeTimeMax(manager()->GetEffectPatternHandle(arg.m_EffName)) >= 0.0f) {
            manager()->AutoDeleteEffect(heff);
            arg.m_hEffect.Null();
        } else {
            // The event has room for one lasting instance; without this the earlier one's handle
            // would be overwritten while it still runs.
            if (!arg.m_hEffect.IsNull()) manager()->StopAutoDeleteEffect(arg.m_hEffect);
            arg.m_hEffect = heff;
        }
        return true;
    }

    bool ExecLoopEvent(CMotionEvent& event) override {
        auto& arg = static_cast<CMEventEffect&>(event);
        if (!manager() || !arg.m_pMotionKey) return false;
        // A null handle marks the first step of a stretch. That step starts and places the effect
        // and returns false without DrawDirect; later ones draw it and return true.
        const bool starts = arg.m_hEffect.IsNull();
        if (starts) arg.m_hEffect = manager()->GetEffectPatternHandle(arg.m_EffName);
        const Ref<CCharacter> effect = PatternCharacter(arg);
        if (!effect) return false;

        if (starts) Start(*effect, *arg.m_pMotionKey);
        effect->StepMotion(1.0f);
        effect->DrawStep(1.0f);
        if (!starts) effect->DrawDirect();
        return !starts;
    }

    bool ExecLoopOffEvent(CMotionEvent& event) override {
        auto& arg = static_cast<CMEventEffect&>(event);
        if (arg.m_hEffect.IsNull() || !manager()) return true;
        if (const Ref<CCharacter> effect = PatternCharacter(arg)) {
            effect->Disable();
            effect->SetPosition(kOutOfSight);
            // The engine model takes its placement only at a draw step; without this one it would
            // stay where it was last drawn.
            effect->DrawStep(1.0f);
        }
        arg.m_hEffect = Handle(Handle::HANDLE_TYPE::PATTERN);
        return true;
    }

    bool ExecDeleteEvent(CMotionEvent& event) override {
        auto& arg = static_cast<CMEventEffect&>(event);
        // The handle is emptied in the same move, so a second delete event finds nothing to do.
        if (!arg.m_hEffect.IsNull() && manager()) manager()->DeleteEffect(std::exchange(arg.m_hEffect, {}));
        return true;
    }

private:
    static constexpr Vec3 kOutOfSight{0.0f, -2000.0f, 0.0f};

    geff::CEffectMngr* manager() const { return m_pChr->m_pEffMan; }

    Ref<CCharacter> PatternCharacter(const CMEventEffect& arg) const {
        const auto pattern = manager()->GetEffectPattern(arg.m_hEffect);
        return pattern ? pattern->m_Chr : nullptr;
    }

    void Start(CCharacter& effect, const MOTION_KEY& key) const {
        effect.Enable();
        effect.SetMotion(key.name, MTN::PLAY);
        effect.SetNowMotionRate(key.step);
        effect.ResetMotion();
        // The placement is taken here alone, so a continuous effect stays where it began even if
        // the character walks on.
        effect.SetPosition(m_pChr->GetPosition());
        effect.SetRotation(m_pChr->GetRotation());
    }

    /// A new instance that follows the event's node, or else the whole character.
    Handle create_effect(const CMEventEffect& arg) const {
        if (arg.m_EffName.empty() || !manager()) return {};
        // Made under the character's key, by which DeleteEffectIdleAll picks out the instances of
        // a copy.
        const Handle heff = manager()->CreateEffect(arg.m_EffName, m_pChr->m_eff_key);
        if (const auto instance = heff.IsNull() ? nullptr : manager()->LockEffect(heff)) {
            const Ref<mgCFrame> frame = m_pChr->GetFrame(arg.m_FrameName);
            instance->SetRefFrame(frame ? frame : m_pChr->GetTopFrame());
            instance->SetRefFrameScaleOffFlag(arg.m_blScaleOff);
            instance->SetRefFrameRotOffFlag(arg.m_blRotOff);
            manager()->UnlockEffect(heff);
        }
        return heff;
    }
};

// Each call makes four new handlers bound to this character, puts them in place of the old ones
// and hands them to the event manager. Copy calls it on the target once the events are copied.
void CCharaSnd::SetupMotionEvent() {
    m_SeEvent = MakeRef<SeMotionEvent>(*this);
    m_FootSeEvent = MakeRef<FootSeMotionEvent>(*this);
    m_TexAnimeEvent = MakeRef<TexAnimeMotionEvent>(*this);
    m_EffectEvent = MakeRef<EffectMotionEvent>(*this);
    m_MEvent.UpdateMotionEvent({.SeEvent = m_SeEvent,
                                .FootSeEvent = m_FootSeEvent,
                                .TexAnimeEvent = m_TexAnimeEvent,
                                .EffectEvent = m_EffectEvent});
}

}  // namespace kx
