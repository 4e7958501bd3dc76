/*
 * Plays a bank's effects through audio sources that hang on one engine object per bank. An effect
 * claims a source when it starts, keeps its place in use_audio_index, and gives it back when it is
 * stopped or found silent. The bank's useAudioSource flags and the effect's index must change
 * together, since the flags alone decide which place is free.
 */
#include "sound/se/engine_audio_se.hpp"

#include "app/app.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/object.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "sound/se/port_table.hpp"
#include "sound/se/se_message_process.hpp"
#include "sound/sound_bundle.hpp"

namespace kx {
namespace {

using engine::AudioSource;

// Makes the source on first use. False when there is neither a source nor an object to carry one.
bool MakeSource(sndBankInfo& bank, int index) {
    Link<AudioSource>& source = bank.m_Source[index];
    if (!source && bank.m_AudioObject) {
        source = bank.m_AudioObject->Add<AudioSource>();
        source->playOnAwake = false;
    }
    return source;
}

Link<AudioSource> SourceOf(const EngineAudioSe& effect) {
    return engine::HasIndex(effect.bank.m_Source, effect.se.use_audio_index)
               ? effect.bank.m_Source[effect.se.use_audio_index]
               : nullptr;
}

}  // namespace

void SeMessageProcess::setFreeAudioIndex(sndBankInfo& bank, sndSeInfo& se, SND_PORT port) {
    for (int index = 0; index < sndBankInfo::AUDIO_SOURCE_NUM; ++index) {
        if (!MakeSource(bank, index)) DebugDefs::SoundLogWarning("m_Source[", index, "]がnullのまま");
        // The exchange tests and claims a place in one step: with places 0 and 1 taken, it marks 2
        // and the effect gets 2.
        if (std::exchange(bank.useAudioSource[index], true)) continue;
        se.use_audio_index = index;
        return;
    }
    DebugDefs::SoundLogWarning(engine::At(kSndPorts, port).name,
                               "のAuidoSourceに空きがありません。0番目を使用します。");
    se.use_audio_index = 0;
}

void EngineAudioSe::ResetSources(sndBankInfo& bank) {
    if (!bank.m_AudioObject) bank.m_AudioObject = engine::Object::Create("BankObject", App::soundPlace);
    for (Link<AudioSource>& source : bank.m_Source) {
        if (source) source->DestroyNow();
    }
    bank.useAudioSource.fill(false);
}

void EngineAudioSe::Load() const {
    if (!se.m_Accessor) {
        se.m_Clip = nullptr;
        // MES_OPEN stays queued, so the effect passes through FOPEN again and retries.
        se.m_MesCommand.SetStatus(SndStatus::READY);
        return;
    }
    // Status and message are left alone, so the next step calls Load again.
    if (!sound_bundle::IsLoaded(se.m_Accessor)) return;
    se.m_Clip = sound_bundle::Find(se.m_Accessor, file::GetBaseName(se.name)).As<engine::AudioClip>();
    bank.m_AudioObject->name = fmt::format("{}_BankObject", engine::At(kSndPorts, port).name);
    Debug::AssertMsg(MakeSource(bank, 0), "m_Sourceを取得できませんでした。");
    se.m_MesCommand.FinishOpen(SndStatus::STOP);
}

void EngineAudioSe::Start() const {
    SeMessageProcess::setFreeAudioIndex(bank, se, port);
    StartAgain();
}

void EngineAudioSe::StartAgain() const {
    const Link<AudioSource> source = SourceOf(*this);
    if (!source) return;
    source->clip = se.m_Clip;
    source->set_loop(se.loop);
    source->set_volume(se.vol);
    source->Play();
}

bool EngineAudioSe::Stop() const {
    if (const Link<AudioSource> source = SourceOf(*this)) {
        source->Stop();
        bank.useAudioSource[se.use_audio_index] = false;
    }
    // The index is cleared last, because both the look-up and the flag need it.
    se.use_audio_index = -1;
    return false;
}

bool EngineAudioSe::KeepSounding() const {
    const Link<AudioSource> source = SourceOf(*this);
    // Stop gives the source back and returns false, which is also the answer here.
    return (source && source->isPlaying()) || Stop();
}

}  // namespace kx
