#pragma once

#include "sound/se/snd_def.hpp"

namespace kx {

struct sndBankInfo;
struct sndSeInfo;

/// Carries out the requests that wait on the loaded effects.
namespace SeMessageProcess {

/// Once an engine frame: one step of every effect.
void SeMessageLoop();
/// Acts on at most one message, and notices the end of the sound or of its fade.
void ExecSeMessage(SND_PORT port, sndBankInfo& bank, sndSeInfo& se);
/// Makes the first earlier instance that still sounds current. False when there is none.
bool SetBunckupSoundID(sndSeInfo& se);
/// With engine audio: gives the effect one of the bank's sources, sharing the first when all are taken.
void setFreeAudioIndex(sndBankInfo& bank, sndSeInfo& se, SND_PORT port);

}  // namespace SeMessageProcess
}  // namespace kx
