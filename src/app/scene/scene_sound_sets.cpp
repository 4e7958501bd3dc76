// Loading and resetting the effect sets.
#include "app/scene/scene_sound.hpp"
#include "chara/character2.hpp"
#include "field/map/kx_scene_func.hpp"
#include "port/file.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx {
namespace {

// In stack units.
constexpr int kLoopBuffer = 512, kBattleBuffer = 908, kBaseBuffer = 384;
constexpr int kLoopSlots = 48;
constexpr int kPartySize = 4;

// The base set holds two footsteps for each kind of ground, and from here on an opening and a closing for each door.
constexpr int kFirstDoorSound = 60;
constexpr float kFootstepNear = 160.0f, kFootstepFar = 1200.0f;

// The id is written even when loading fails and then holds the error value. The number is written
// only on success, so after a failure it stays -1 and the same set can be asked for again.
int LoadIntoPort(SND_PORT port, const FileBytePtr& data, int no, SND_ID& id, int& loadedNo) {
    id = snd_mngr::sndLoadSound(port, data);
    if (snd_def::SND_CHK_ERR(id)) return 0;
    loadedNo = no;
    return 1;
}

// Clearing the number matters as much as the port: the CheckLoad methods refuse a set whose number
// is still recorded.
void FreePort(SND_PORT port, SND_ID& id, int& loadedNo) {
    snd_mngr::sndInitPort(port);
    id = snd_def::SND_ERROR;
    loadedNo = -1;
}

}  // namespace

// The number is padded to three digits: prefix bs/BS with 7 gives snd2/bs/BS_007.snd.
std::string kxCSceneSound::SetFile(std::string_view prefix, int no) {
    return fmt::format("snd2/{}_{:03}.snd", prefix, no);
}

void kxCSceneSound::InitSndMemory(mgCMemory* stack) {
    // Without a stack the loop buffer is given up, and InitLooSeMngr then leaves the loop manager
    // without slots.
    loopse_buff = stack ? stack->Alloc64(kLoopBuffer) : BytePtr::Null;
    if (!stack) return;
    // The sets keep their own memory, but the sizes of the stacks that follow count on these shares.
    stack->Alloc64(kBattleBuffer);
    stack->Alloc64(kBaseBuffer);
}

void kxCSceneSound::ResetEffects() {
    // This one call clears the battle, environment and source sets as well; the jingle needs its
    // own reset below.
    InitSeBas();
    InitLooSeMngr();
    NowSndDataID = -1;
    SoundLoadEnable();
    CancelPresetSndID();
    InitSeMe();
    SndCtrl.CtrlInit();
    InitEventCtrlSndVolf();
}

void kxCSceneSound::InitSeBas() {
    FreePort(SND_PORT::BASE, SeBaseID, SeBaseNo);
    InitSeBattle();
}

void kxCSceneSound::InitSeBattle() {
    FreePort(SND_PORT::FG, SeBattleID, SeBattleNo);
    InitSeEnv();
}

void kxCSceneSound::InitSeEnv() {
    FreePort(SND_PORT::ENV, SeEnvID, SeEnvNo);
    NowEnvVol = 0.0f;
    EnvVol = 1.0f;
    // With the port emptied nothing plays any more. Keeping the old number would make PlayEnvBGM
    // take the same sound of a new set for one already running.
    PlayEnvNo = -1;
    SeEnvMode = SeEnvSqOffset = 0;
    InitSeSrc();
}

void kxCSceneSound::InitSeSrc() {
    snd_mngr::sndInitPort(SND_PORT::EVENT);
    snd_mngr::sndInitPort(SND_PORT::OB);
    m_sourceSets.fill({});
    // Stale entries would make check_se_play report a source of the new sets as sounding, and
    // MixSources would then not start it.
    now_play_se.fill(-1);
    now_play_se_flag.fill(false);
    PrePlaySeSrc();
}

void kxCSceneSound::InitSeMe() {
    snd_mngr::sndInitPort(SND_PORT::SP);
    SeMeID = snd_def::SND_ERROR;
    SeMePlayCnt = 0;
}

void kxCSceneSound::InitLooSeMngr() {
    // Done before the buffer test, so that the manager is emptied even when there is no buffer to
    // rebuild it from.
    LoopSeMngr.Initialize();
    if (loopse_buff.isNull()) return;
    LoopSeStack.SetBuffer(loopse_buff, kLoopBuffer);
    LoopSeMngr.Create(kLoopSlots, &LoopSeStack);
}

void kxCSceneSound::SeAllStop() {
    snd_mngr::sndSeAllStop(SND_PORT::ALL);
    // The manager is rebuilt empty, since the loops it kept have been stopped with everything
    // else.
    InitLooSeMngr();
}

int kxCSceneSound::LoadSound(int data_id) {
    // The skip is used up here, before the preset is touched, so a preset survives a skipped load
    // and applies to the next one.
    if (std::exchange(SoundLoadCancelFlag, false)) return 0;
    // The preset is used up even if no set has its number.
    const int preset = std::exchange(SoundPreset_SoundSetNo, -1);
    const std::optional<SND_FILE> set = kx_sound::SearchSndDataID(preset >= 0 ? preset : data_id);
    if (!set) return 0;

    // A negative number empties the set, NOT_LOAD keeps what is there, and any other number loads.
    // Loading the number that is there already changes nothing.
    const auto change = [this](int no, auto reset, auto load) {
        if (no < 0) {
            (this->*reset)();
        } else if (no != kx_sound::NOT_LOAD) {
            (this->*load)(no);
        }
    };
    // The order must run from base to environment, because each reset or load clears the sets
    // after it. An environment loaded before the base would be wiped again.
    change(set->bs, &kxCSceneSound::InitSeBas, &kxCSceneSound::LoadSeBase);
    change(set->fg, &kxCSceneSound::InitSeBattle, &kxCSceneSound::LoadSeBattle);
    change(set->env, &kxCSceneSound::InitSeEnv, &kxCSceneSound::LoadSeEnv);
    // Source sets are only cleared here, never loaded.
    if (set->ob[0] < 0) InitSeSrc();

    NowSndDataID = data_id;
    PlayEnvBgm();
    // A newly loaded base set has a new id, which the characters must be given or their footsteps
    // keep the old one.
    SetPartyFootSe();
    return 1;
}

void kxCSceneSound::SetPartyFootSe() {
    for (int member = 0; member < kPartySize; ++member) {
        if (const Ref<CCharacter2> chara = GetCharacter(member)) chara->SetFootSeID(GetSeFootID());
    }
}

std::optional<std::string> kxCSceneSound::GetDefEventSeFile(int data_id) {
    const std::optional<SND_FILE> set = kx_sound::SearchSndDataID(data_id);
    if (!set) return std::nullopt;
    // Two numbers make the name: 12 and 3 give snd2/event/EV_012_003.snd.
    return SetFile(fmt::format("event/EV_{:03}", set->event_[0]), set->event_[1]);
}

int kxCSceneSound::LoadSeBase(int no) {
    // The check comes first so that no file is read for a set that is loaded already.
    return CheckLoadSeBase(no) && LoadSeBasePack(no, file::LoadFile2(GetSeBaseFile(no)));
}
int kxCSceneSound::LoadSeBattle(int no) {
    return CheckLoadSeBattle(no) && LoadSeBattlePack(no, file::LoadFile2(GetSeBattleFile(no)));
}
int kxCSceneSound::LoadSeEnv(int no) {
    return CheckLoadSeEnv(no) && LoadSeEnvPack(no, file::LoadFile2(GetSeEnvFile(no)));
}
int kxCSceneSound::LoadSeSrc(int no) {
    return CheckLoadSeSrc(no) && LoadSeSrcPack(no, file::LoadFile2(GetSeSrcFile(no)));
}

int kxCSceneSound::LoadSeBasePack(int no, const FileBytePtr& data) {
    // Checked again because a pack can be handed in directly. It has to precede the reset, so that
    // a refused call leaves the current sets as they are.
    if (!CheckLoadSeBase(no) || data.isNull()) return 0;
    InitSeBas();
    return LoadIntoPort(SND_PORT::BASE, data, no, SeBaseID, SeBaseNo);
}

int kxCSceneSound::LoadSeBattlePack(int no, const FileBytePtr& data) {
    if (!CheckLoadSeBattle(no) || data.isNull()) return 0;
    InitSeBattle();
    return LoadIntoPort(SND_PORT::FG, data, no, SeBattleID, SeBattleNo);
}

int kxCSceneSound::LoadSeEnvPack(int no, const FileBytePtr& data) {
    if (!CheckLoadSeEnv(no) || data.isNull()) return 0;
    InitSeEnv();
    return LoadIntoPort(SND_PORT::ENV, data, no, SeEnvID, SeEnvNo);
}

// Unlike the other packs this adds to what is loaded: nothing is reset, and up to 16 sets share
// the port, each under its own number.
int kxCSceneSound::LoadSeSrcPack(int no, const FileBytePtr& data) {
    const int slot = GetEmptySeSrc();
    if (!CheckLoadSeSrc(no) || data.isNull() || slot < 0) return 0;
    m_sourceSets[slot] = {no, snd_mngr::sndLoadSound(SND_PORT::OB, data)};
    return 1;
}

bool kxCSceneSound::CheckLoadSeSrc(int no) const {
    return no >= 0 && std::ranges::count(m_sourceSets, no, &SourceSet::no) == 0;
}

int kxCSceneSound::GetEmptySeSrc() const {
    const auto free = std::ranges::find(m_sourceSets, -1, &SourceSet::no);
    return free == m_sourceSets.end() ? -1 : static_cast<int>(free - m_sourceSets.begin());
}

// An unknown number gives the error id. So does -1, since it matches a free slot, whose id is the
// error value.
SND_ID kxCSceneSound::GetSeSrcID(int no) const {
    const auto found = std::ranges::find(m_sourceSets, no, &SourceSet::no);
    return found == m_sourceSets.end() ? snd_def::SND_ERROR : found->id;
}

void kxCSceneSound::SePlayOpenDoor(int door, Vec3 /*position*/) {
    // Each door takes two sounds: door 3 opens with 66 and closes with 67.
    snd_mngr::sndSePlay(GetSeDoorID(), kFirstDoorSound + door * 2);
}
void kxCSceneSound::SePlayCloseDoor(int door, Vec3 /*position*/) {
    snd_mngr::sndSePlay(GetSeDoorID(), kFirstDoorSound + door * 2 + 1);
}

void kxCSceneSound::SePlayFoot(int foot, int right, Vec3 position) {
    const snd_mngr::VolPan heard = snd_mngr::sndGetVolPan(position, kFootstepNear, kFootstepFar);
    // Left and right alternate: ground 4 uses sound 8 for the left foot and 9 for the right.
    snd_mngr::sndSePlayVPf(GetSeFootID(), foot * 2 + right, heard.vol, heard.pan);
}

int kxCSceneSound::LoadSeMePack(const FileBytePtr& data, const mgCMemory* stack, SND_PORT port) {
    // The stack is only tested for presence; nothing is allocated from it.
    if (data.isNull() || !stack) return 0;
    SeMePort = port;
    // The port's default volume is set to the music's and passed on to the sound control before
    // the bank is loaded.
    kx_sound::SoundPortVolDefCtrlSet(port, kx_sound::GetSystemConfigVolume(KXSND_MCRPORT::BGM));
    SoundDefVolUpdate();
    snd_mngr::sndInitPort(port);
    SeMeID = snd_mngr::sndLoadSound(port, data);
    return !snd_def::SND_CHK_ERR(SeMeID);
}

// The count is scaled by the scene's rate: at a rate of 2, 30 frames become 60 calls of StepSeMe.
void kxCSceneSound::SetSeMePlayCnt(int frames) { SeMePlayCnt = frames * kx_scene::getSceneFadeRate(); }

void kxCSceneSound::StepSeMe() {
    if (CheckNowMePlay()) --SeMePlayCnt;
}

}  // namespace kx
