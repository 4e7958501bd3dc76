#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/class.hpp"
#include "engine/scene/component.hpp"
#include "online/cloud/cloud_drive.hpp"

namespace kx {

/// Backs the seven save files up to the cloud drive as one file, "backup.bin", and restores them from it.
///
/// One request at a time: a caller starts one, polls `isBusy()` once a frame and then reads `result()`. A request
/// that the present state does not allow is ignored and changes neither the state nor the result. The component
/// makes its drive client when it starts; a running request ends with the component.
///
/// The backup file (docs/formats/cloud-backup.md): a 32-bit version, a count of 7, then per save file its id, its
/// length and its bytes as stored. All integers are signed, least significant byte first.
class CloudWrapper : public engine::Component {
public:
    enum class eState { IDLE = 0, SIGNIN = 1, SIGNOUT = 2, LOAD = 3, SAVE = 4 };
    enum class eResult { SUCCESS = 0, ERROR = 1, ERROR_VERSION = 2, ERROR_SAVE_BROKE = 3, ERROR_LOAD_BROKE = 4 };
    enum class eFileId {
        SAVEDATA_BIN = 0,
        SAVEDATA0_BIN = 1,
        SAVEDATA1_BIN = 2,
        SAVEDATA2_BIN = 3,
        SAVEDATA3_BIN = 4,
        SAVEDATA4_BIN = 5,
        SAVEDATA5_BIN = 6,
        FILE_MAX = 7,
    };

    static constexpr std::string_view BACKUP_NAME = "backup.bin";
    static constexpr std::string_view MIME = "application/octet-stream";
    static constexpr int INT_SIZE = 4;
    static constexpr int FILES_HEADER_VERSION_OFFSET = 0;
    static constexpr int FILES_HEADER_VERSION_SIZE = 4;
    static constexpr int FILES_HEADER_COUNT_OFFSET = 4;
    static constexpr int FILES_HEADER_COUNT_SIZE = 4;
    static constexpr int FILES_HEADER_SIZE = 8;
    static constexpr int FILES_DATA_OFFSET = 8;
    static constexpr int FILE_HEADER_ID_OFFSET = 0;
    static constexpr int FILE_HEADER_ID_SIZE = 4;
    static constexpr int FILE_HEADER_LENGTH_OFFSET = 4;
    static constexpr int FILE_HEADER_LENGTH_SIZE = 4;
    static constexpr int FILE_HEADER_SIZE = 8;
    static constexpr int FILE_DATA_OFFSET = 8;

    using Bytes = std::vector<std::uint8_t>;
    /// The files of a backup, by id, as parts of its bytes; none where the backup carried no such entry.
    using Entries = std::array<std::optional<std::span<const std::uint8_t>>, static_cast<int>(eFileId::FILE_MAX)>;
    /// Makes the drive client. Null gives a component whose sign-in fails.
    using DriveFactory = std::function<std::unique_ptr<CloudDrive>()>;

    static void Describe(engine::Class<CloudWrapper>& c);

    void SignIn();
    void SignOut();
    void Save();
    void Load();

    /// Whether the drive client holds a sign-in.
    bool authenticated() const;
    bool isBusy() const { return mState != eState::IDLE; }
    eResult result() const { return mResult; }
    eState state() const { return mState; }

    /// The drive of the services settings' address when no factory is set; tests set one. An empty function puts the
    /// default back.
    static void SetDriveFactory(DriveFactory factory);

    // The backup file. These run to their end at once; none of them throws.

    /// The backup of the seven local files; none when one cannot be read or the version cannot be told.
    static std::optional<Bytes> MakeSaveArray();
    /// Checks a downloaded backup whole, and only then puts all seven files in place together. `SUCCESS` when all seven
    /// are the backup's, even where a failing disk leaves one to be put in place at the next start: the game reads the
    /// backup's from then on. Otherwise all seven are as they were, also after a kill at any moment. Bytes cut short,
    /// or whose offsets or lengths run past their end, give `ERROR` whatever version they claim, since a download cut
    /// short is worth trying again; entries that lie within the bytes but with one missing or not a sound save file
    /// give `ERROR_LOAD_BROKE`, also whatever version they claim; `ERROR_VERSION` is told only of a backup;
    /// `ERROR_LOAD_BROKE` also when a file of it does not load as the game loads that file; `ERROR` when the files
    /// could not be written.
    static eResult MakeLoadArray(std::span<const std::uint8_t> bytes);
    /// The entries of a backup, each bounded by the bytes left; none for a backup that runs past its end or has a
    /// negative length. A count below 1 gives no entries. Ids outside 0 to 6 are stepped over, and a later entry of
    /// an id wins.
    static std::optional<Entries> ReadEntries(std::span<const std::uint8_t> bytes);
    /// True when all seven local files exist and load as the game loads each: the system file as the system record,
    /// the others as a slot's.
    static bool CheckFile();
    /// The same for the files of a backup, which a restore holds in memory until they are put in place.
    static bool CheckEntries(const Entries& entries);
    /// The app's version number: each part of its version name times 1000, added up. None when a part is not a
    /// decimal number or the sum passes the largest int32.
    static std::optional<std::int32_t> GetVersion();
    static std::optional<std::int32_t> GetVersion(std::string_view versionName);
    /// The persistent path of a save file; none for an id outside 0 to 6.
    static std::optional<std::string> Id2Name(eFileId id);
    static void SetArray(std::int32_t value, std::span<std::uint8_t> array, std::size_t offset);
    static std::int32_t GetInt(std::span<const std::uint8_t> array, std::size_t offset);

private:
    void OnStart() override;

    engine::Routine SignInRequest();
    engine::Routine SignOutRequest();
    engine::Routine SaveRequest();
    engine::Routine LoadRequest();
    void RequestError(eResult result = eResult::ERROR);
    void RequestEnd(eResult result);

    eState mState = eState::IDLE;
    eResult mResult = eResult::SUCCESS;
    std::unique_ptr<CloudDrive> mDrive;
};

}  // namespace kx
