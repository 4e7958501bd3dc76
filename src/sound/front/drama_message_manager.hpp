#pragma once

namespace kx {

class mgCMemory;

/// The voice streams of voiced messages.
class CDramaMessageManager {
public:
    void Initialize();
    bool CreateStream(mgCMemory& stack, int count);
    void DeleteStream();
    void SetStrmMasterVol(int slot, float volume);
    void Step();
    /// 0 to 32767.
    int GetNowVoiceLevel() const;
};

}  // namespace kx
