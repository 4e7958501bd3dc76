#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The developers' keys and the small logs of the menu engine and the interface loader. Production code calls them;
/// their switches are off, so they change nothing.
namespace kx {

enum class DebugKey : int32_t {
    DECIDE = 0,
    CANCEL = 1,
    SHORTCUT = 2,
    ASSETDUMP = 3,
    FILEBGDUMP = 4,
    BATTLE_AUTO_ATTACK = 5,
    BATTLE_AUTO_GUARD = 6,
    BATTLE_AUTO_TENSION = 7,
    DEBUGMENU_OPEN = 8,
    SCREENSHOT = 9,
    NONE = 10,
};

namespace DebugInput {
/// The key code of the letter that stands for the key (its lower-case ASCII code); 0 for none or an unknown key.
int ConvDebugKey(DebugKey key);
/// No developer's key is ever reported pressed or held.
inline bool GetKeyTrig(DebugKey /*key*/) { return false; }
inline bool GetKeyHold(DebugKey /*key*/) { return false; }
}  // namespace DebugInput

/// The menu engine's trace: its log, and a ring of the latest active keys, newest first, kept only in a debug build.
class ConsoleMenuDebug {
public:
    struct RecordActiveKey {
        std::optional<std::string> name;
        void CopyTo(RecordActiveKey& other) const { other.name = name; }
    };

    static void Log(const std::string& /*text*/) {}
    static void LogWarning(const std::string& /*text*/) {}

    /// The size, or -1 when a ring exists already or this is no debug build.
    static int CreateRecordActiveKeyBuffer(int num) { return CreateRecordActiveKeyBuffer(num, kDebugBuild); }
    static void DestroyRecordActiveKeyBuffer() { DestroyRecordActiveKeyBuffer(kDebugBuild); }
    static void SetActiveKey(const std::string& key) { SetActiveKey(key, kDebugBuild); }
    /// Leaves `out` as it was without a ring or for an index outside it.
    static void GetActiveKey(int index, std::string& out) { GetActiveKey(index, out, kDebugBuild); }
    static int GetActiveKeyBufferSize() { return GetActiveKeyBufferSize(kDebugBuild); }

    // The same with the build's kind given, for the tests of a debug build's ring.
    static int CreateRecordActiveKeyBuffer(int num, bool debugBuild);
    static void DestroyRecordActiveKeyBuffer(bool debugBuild);
    static void SetActiveKey(const std::string& key, bool debugBuild);
    static void GetActiveKey(int index, std::string& out, bool debugBuild);
    static int GetActiveKeyBufferSize(bool debugBuild);

private:
    static constexpr bool kDebugBuild = false;
    static std::optional<std::vector<RecordActiveKey>>& buffer();
};

/// The interface loader's log, silent.
namespace UxResourceDebug {
inline void Log(const std::string& /*text*/) {}
}  // namespace UxResourceDebug

/// The interface toolkit's debug switches, off and read by nothing.
namespace UxPakeDebug {
inline constexpr bool InstantiateLog = false;
inline constexpr bool RecreateDrawCallLog_SortByDepth = false;
inline constexpr bool TweenColorDisabled = false;
}  // namespace UxPakeDebug

}  // namespace kx
