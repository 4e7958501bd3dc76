#pragma once

#include <array>
#include <string>

#include "port/byte_ptr.hpp"
#include "port/cpp_class.hpp"
#include "sound/se/se_message_command.hpp"

namespace engine {
class AudioClip;
}

namespace kx {

class AssetAccessor;

enum class SE_TYPE : std::int8_t { NOT, NORMAL, SEQ, SE_SEQ, EXTERN };

/// One line of an effect list or of the music, jingle or movie table, and the sound that plays from it.
struct AudioCfgInfo : CppClass {
    virtual ~AudioCfgInfo() = default;
    virtual void Initialize();

    std::string name;          // the sound's file name; empty for a number that is not assigned
    std::int16_t prog_no = 0;  // of an EXTERN entry: the effect's number in the target port
    SE_TYPE type = SE_TYPE::NOT;
    std::int8_t key_no = 0;
    std::int8_t def_vol = 0;  // 0..127
    std::int8_t data_id = -1;
    std::int8_t extern_port = -1;
    bool loop = false;
    float vol = 0.0f;  // 0..1; each play request overwrites it
    bool randomPitch = false;
    float pitchUpper = 0.0f;  // semitones
    float pitchLower = 0.0f;
    int soundID = -1;  // of the native library
    int bankID = 0;
};

/// One effect of a loaded bank.
struct sndSeInfo : AudioCfgInfo {
    static constexpr int BACKUP_SOUND_ID_NUM = 6;

    void Initialize() override;

    Ref<engine::AudioClip> m_Clip;  // with engine audio only
    Ref<AssetAccessor> m_Accessor;  // with sounds from bundles only
    FileBytePtr m_BytePtr;
    SeMessageCommand m_MesCommand;
    int use_audio_index = -1;
    int stationedBankID = 0;
    int useStationedSeBankIndex = -1;
    /// Earlier instances that may still sound.
    std::array<int, BACKUP_SOUND_ID_NUM> backupSoundID{-1, -1, -1, -1, -1, -1};
    float fadeOutTime = 0.0f;  // seconds
    int waitFrame = 0;
};

}  // namespace kx
