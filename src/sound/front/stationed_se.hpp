#pragma once

#include "engine/scene/component.hpp"
#include "port/byte_ptr.hpp"
#include "sound/se/se_message_command.hpp"

namespace kx {

class AssetAccessor;

/// An effect list whose sounds, read from one pack, stay registered for the whole run.
struct StationedSe {
    struct SeInfo {
        int bankID = 0;    // of the native library
        std::string name;  // empty for a number that is not assigned
    };

    std::vector<SeInfo> seInfo;
    Ref<AssetAccessor> m_Accessor;  // with sounds from bundles only
    FileBytePtr m_BytePtr;
    SeMessageCommand m_MesCommand;
    /// At least one of the sounds is registered.
    bool seLoaded = false;
    std::string packFileName;
    /// The effect list that names the sounds, for what is reported.
    std::string listPath;
};

/// The stationed banks. The one instance is `kx_sound::stationedSeBank()`.
class StationedSeBank : public engine::Component {
public:
    static constexpr int STATIONED_SE_BANK_MAX = 5;

    void Initialize() { ClearSeBank(); }
    /// Releases every bank's sounds.
    void ClearSeBank();
    int bankNum() const { return engine::Count(bank); }

    /// Those in use.
    std::vector<StationedSe> bank;
};

/// `banks` may be null, and then holds none.
namespace StationedSeProcess {

/// Adds a bank, which loads over the next two frames.
void LoadStationedSE(const FileBytePtr& list, StationedSeBank& banks);
/// Once an engine frame, before the loop of the effects.
void StationdSeMessageLoop(StationedSeBank* banks);
void ExecStationdSeMessage(StationedSe& bank);

/// -1 when no bank has that name.
int GetBankIndex(const StationedSeBank* banks, std::string_view name);
/// Finds an effect by its name in the list. When there is none, the id is 0 and the index -1.
bool GetBankID(const StationedSe& bank, std::string_view se_name, int& bankID);
bool GetBankID(const StationedSeBank* banks, std::string_view se_name, int& bankID, int& index);
bool IsLoadedBank(const StationedSeBank* banks, int index);

}  // namespace StationedSeProcess
}  // namespace kx
