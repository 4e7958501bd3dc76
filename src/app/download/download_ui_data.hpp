#pragma once

#include <string_view>

/// The texts of the download screen, which runs before any message table is there.
namespace kx::DownloadUIData {

enum class eMES_TABLE_INDEX {
    CHECKING = 0,
    CONFIRM_DOWNLOAD_START = 1,
    DOWNLOADING = 2,
    DOWNLOADED = 3,
    CONFIRM_RETRY = 4,
    ERROR_NETWORK = 5,
    ERROR_SDCARD_SPACE_SHORT = 6,
    ERROR_SDCARD_NOT_KNOWABLE = 7,
    ERROR_SDCARD_CANNOT_WRITE = 8,
    ERROR_MAIN_SPACE_SHORT = 9,
    BUTTON_YES = 10,
    BUTTON_NO = 11,
    BUTTON_OK = 12,
    NOWLOADING = 13,
};

/// In the current language; in Japanese for one that has no table.
std::u16string_view GetMsgText(eMES_TABLE_INDEX index);

}  // namespace kx::DownloadUIData
