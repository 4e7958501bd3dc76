#pragma once

#include <string_view>

#include "port/types.hpp"
#include "sound/se/snd_def.hpp"
#include "sound/se/snd_mngr_inert.hpp"
#include "sound/se/snd_setting_info.hpp"

namespace kx {

class FileBytePtr;
class sndCSeSeq;
class sndCSoundMemory;
struct sndBankInfo;
struct sndCSeSeqData;
struct sndPortInfo;
struct sndSeInfo;

/// The sound-effect manager: banks in numbered ports, and the requests to play their effects.
///
/// A request only queues a message, which `SeMessageProcess::SeMessageLoop` carries out later in the frame. One
/// with the error id, or with a port, bank or number that holds nothing, does nothing. Volumes are 0..127 or factors
/// of the effect's default volume. Pan, pitch, velocity and the voice id `vid` take no part in playback.
/// Pointers to records are good until their bank or port is next loaded or deleted.
namespace snd_mngr {

inline constexpr int SND_BANK_NUM = 7;
inline constexpr int SND_MAX_VOL = 127;
inline constexpr int SND_MAX_PAN = 127;
inline constexpr int IOP_ALIGN = 4;
inline constexpr int SND_SE_SEQ_NUM = 32;
inline constexpr int IOP_WORK_SIZE = 1024;
/// The name of an entry that stands for silence.
inline constexpr std::string_view SND_DUMMY_SE_NAME = "soundless";
inline constexpr int kCentrePan = 64;

// Ids.

constexpr SND_ID CreateID(SND_PORT port, int bank) {
    return static_cast<std::uint32_t>(port) << 24 | (static_cast<std::uint32_t>(bank) & 0xFF) << 16;
}
constexpr SND_PORT GetPortNo(SND_ID id) { return static_cast<SND_PORT>(id.val >> 24); }
constexpr int GetBankNo(SND_ID id) { return static_cast<int>(id.val >> 16 & 0xFF); }
constexpr SND_ID sndCreateID(SND_ID id, int se_no) {
    return (id.val & 0xFFFF0000) | (static_cast<std::uint32_t>(se_no) & 0xFFFF);
}
constexpr int sndGetSeNo(SND_ID id) { return static_cast<int>(id.val & 0xFFFF); }
/// The port of "FG", "BS", "EV", "SY" or "SP", else NONE.
SND_PORT SearchPortName(std::string_view name);
/// Bank 0 of such a port, else the error id.
SND_ID sndCreateSndID(std::string_view port_name);

// Each call gives the next id of its range.
int sndGetVoiceID();
int sndGetLoopVoiceID();
int sndGetSeSqVoiceID();

// Set-up.

/// Frees every bank first when the manager is set up already.
void sndInitMngr(sndSettingMacro configuration);
void sndMngrSetting(sndSettingMacro configuration);
void sndFinalizeMngr();
/// While off, every load fails.
void sndMngrEnable(bool enable);
sndSettingInfo& sndGetSettingInfo();
Ref<sndCSoundMemory> sndGetSoundMemory();

// Banks.

/// Loads an effect list into the first free bank of the port. The error id when the port is full or takes no banks.
/// The effects become playable over the next two frames; earlier requests wait for that.
SND_ID sndLoadSound(SND_PORT port, const FileBytePtr& pack);
SND_ID sndLoadSound(SND_PORT port, std::string_view path);
/// By a name such as "FG_003", whose prefix gives the port and the folder.
SND_ID sndLoadSound(std::string_view name);
/// Also stops the effects of the port's other banks.
void sndDeleteBank(SND_ID id);
/// Frees every bank of the port.
void sndDeletePort(SND_PORT port);
inline void sndInitPort(SND_PORT port) { sndDeletePort(port); }
/// Stops the bank's effects and releases their sound data.
void FreeBankInfo(SND_PORT port, sndBankInfo& bank, bool addr_only);

// Look-ups; null or false for what does not exist.

struct SeLocation {
    sndPortInfo* port = nullptr;
    sndBankInfo* bank = nullptr;
    sndSeInfo* se = nullptr;
    int se_no = -1;
};

sndPortInfo* GetPortInfo(SND_PORT port);
SeLocation GetPortBankSeInfo(SND_ID id, int se_no);
inline sndSeInfo* GetSeInfo(SND_ID id, int se_no) { return GetPortBankSeInfo(id, se_no).se; }
bool GetPortBankNo(SND_ID id, int& driver_port, int& bank);
/// Fills in the record's driver channels and memory.
bool GetCSndPortNo(SND_PORT port, sndPortInfo& info);
/// Follows an entry that redirects to bank 0 of another port.
void ExternSndID(SND_ID& id, int& se_no);

// Playing and stopping. A negative volume is the effect's default.

void sndSePlaySeID(SND_ID id, int se_no, int velocity, int vol, int pan, int pitch, int vid);
void sndSePlay(SND_ID id, int se_no, int vid = 0);
void sndSePlayV(SND_ID id, int se_no, int vol, int vid = 0);
void sndSePlayVP(SND_ID id, int se_no, int vol, int pan, int vid = 0);
void sndSePlayVf(SND_ID id, int se_no, float volf, int vid = 0);
void sndSePlayVPf(SND_ID id, int se_no, float volf, float panf, int vid = 0);

/// Stops the newest instance of every effect in the bank that has this one's program number.
void sndSeStop(SND_ID id, int se_no, int vid = 0);
inline void sndSeStopNoVoiceOff(SND_ID id, int se_no, int vid = 0) { sndSeStop(id, se_no, vid); }
/// A negative port means all but the music ports.
void sndSeAllStop(SND_PORT port);
void SeAllStop_Sub(SND_PORT port);
void sndSeStopPrKr(SND_ID id, int prog, int key, int vid);
void sndSeStopPBPrKr(int driver_port, int bank, int prog, int key, int vid);

void SeFadeOutSeID(SND_ID id, int se_no, float seconds);
/// Whether a requested fade-out has still to reach silence.
bool IsSeFadeOutSeID(SND_ID id, int se_no);
/// Holds back the effect's later requests for that many engine frames.
void SeWaitSeID(SND_ID id, int se_no, int frames);

// Volumes.

constexpr int sndVolLimit(int vol) { return std::clamp(vol, 0, SND_MAX_VOL); }
/// 0..127 as 0..1.
constexpr float VolumeFactor(int vol) { return static_cast<float>(vol) / SND_MAX_VOL; }
constexpr bool IsBgmPort(SND_PORT port) { return port == SND_PORT::BGM || port == SND_PORT::BGM2; }

int sndGetSeDefVol(SND_ID id, int se_no);
/// Reaches sequences only: a plain effect keeps the volume that it started with.
void sndSetSeVol(SND_ID id, int se_no, int vol, int vid = 0);
void sndSetSeVolf(SND_ID id, int se_no, float volf, int vid = 0);

/// The factor, 0..1, with which the port's effects start from now on. The player's option sets it.
void sndSetDefPortVol(SND_PORT port, float vol);
float sndGetDefPortVol(SND_PORT port);
// These two are kept, but no playback reads them.
void sndSetMasterVol(float vol);
float sndGetMasterVol();
void sndSetPortVol(SND_PORT port, float vol);
float sndGetPortVol(SND_PORT port);

// The listener, in game units.

struct VolPan {
    float vol;  // 0..1.28: a sound to the side is louder than one ahead
    float pan;  // -0.7..0.7
};

void sndSetMicPos(Vec3 position, Vec3 direction);
/// Full volume up to `near_dist` from the listener, none beyond `far_dist`.
VolPan sndGetVolPan(Vec3 point, float near_dist, float far_dist);
/// For the point of the segment that is nearest to the listener.
VolPan sndGetVolPan(Vec3 from, Vec3 to, float near_dist, float far_dist);

// The sequencer.

void sndStep(float frameRate);
/// The slot that plays the sequence, or -1.
int PlaySeSeq(SND_ID id, Ref<sndCSeSeqData> data, int vol);
sndCSeSeq* GetEmptySeSeq(int& slot);
int GetEmptySeSeqNum();
sndCSeSeq* GetSeSeq(int slot);
void SetVolSeSeq(int slot, int vol);
void StopSeSeq(int slot);
void sndStopSeSeq(SND_PORT port);
void sndInitSeSeq(SND_PORT port);
void sndPortSqPause(SND_PORT port);
void sndPortSqReplay(SND_PORT port);

/// `value` rounded up to a multiple of `step`; 0 for a step of 0.
constexpr int bound(int value, int step) { return step == 0 ? 0 : engine::Divide(value + step - 1, step) * step; }

}  // namespace snd_mngr
}  // namespace kx
