#pragma once

namespace kx {

/// The title screen's statuses. The sub-screens' controllers answer with one of them: the one to enter next.
enum class eTitleUIStatus {
    None = -1,
    Init = 0,
    Load = 1,
    Create = 2,
    CheckSaveData = 3,
    InitMsgSaveData = 4,
    UpdateMsgSaveData = 5,
    TermMsgSaveData = 6,
    CheckSaveDataBroken = 7,
    InitMsgSaveDataBroken = 8,
    UpdateMsgSaveDataBroken = 9,
    TermMsgSaveDataBroken = 10,
    InitWarning = 11,
    UpdateWarning = 12,
    TermWarning = 13,
    InitZoltLogo = 14,
    UpdateZoltLogo = 15,
    TermZoltLogo = 16,
    InitStageLogo = 17,
    UpdateStageLogo = 18,
    TermStageLogo = 19,
    TermStageLogo2 = 20,
    InitMovie = 21,
    UpdateMovie = 22,
    TermMovie = 23,
    InitTitle = 24,
    WaitCacheTitle = 25,
    UpdateTitle = 26,
    TermTitle = 27,
    WaitBGMEndFade = 28,
    InitTopMenu = 29,
    UpdateTopMenu = 30,
    TermTopMenu = 31,
    AutoSavedataEraseConfirm = 32,
    InitAdventureCreate = 33,
    InitAdventure = 34,
    UpdateAdventure = 35,
    TermAdventure = 36,
    InitVolumeSettings = 37,
    UpdateVolumeSettings = 38,
    TermVolumeSettings = 39,
    InitCommunication = 40,
    UpdateCommunication = 41,
    TermCommunication = 42,
    InitLicense = 43,
    UpdateLicense = 44,
    TermLicense = 45,
    InitKXPortal = 46,
    UpdateKXPortal = 47,
    TermKXPortal = 48,
    InitAttention = 49,
    UpdateAttention = 50,
    TermAttention = 51,
    InitFin = 52,
    UpdateFin = 53,
    TermFin = 54,
    Close = 55,
    Destroy = 56,
    Term = 57,
};

/// The title's messages: below 100, 300 plus the value in the church set; from 160, 65000 plus the value in the
/// common messages.
enum class eMES_NO {
    SAVING = 0,
    SELECT_START_FILE = 1,
    SELECT_CREATE_FILE = 2,
    SELECT_DELETE_FILE = 3,
    READING = 4,
    DELETING = 6,
    READ_FAILED_BROKEN = 7,
    READ_FAILED = 8,
    CONFIRM_CREATE = 9,
    CONFIRM_UPDATE = 10,
    CONFIRM_UPDATE_BROKEN = 11,
    SAVE_FAILED = 12,
    CREATED = 13,
    CONFIRM_DELETE = 14,
    CONFIRM_DELETE_BROKEN = 15,
    DELETED = 16,
    DELETE_FAILED = 17,
    CONFIRM_AUTO_SAVEDATA_ERASE = 18,
    CONFIRM_INTERRUPT_START = 19,
    CONFIRM_AUTO_SAVEDATA_START = 20,
    PAGE_NOT_OPENED = 21,
    NAME_INPUT = 30,
    NAME_UNUSABLE = 31,
    FREE_SPACE_SHORT_IPHONE = 160,
    FREE_SPACE_SHORT_ANDROID_SD = 161,
    FREE_SPACE_SHORT_ANDROID_MAIN = 162,
    DELETED_BROKEN_DATA_SYSTEM = 170,
    DELETED_BROKEN_DATA_SLOT1 = 171,
    DELETED_BROKEN_DATA_SLOT2 = 172,
    DELETED_BROKEN_DATA_SLOT3 = 173,
    DELETED_BROKEN_DATA_SUSPEND = 174,
    DELETED_BROKEN_DATA_AUTO = 175,
};

/// The message number of a value.
constexpr int TitleMessageNo(eMES_NO message) {
    const int value = static_cast<int>(message);
    return value < 100 ? 300 + value : 65000 + value;
}

/// The sub-step of a state that shows a message.
enum class eTitleStep { Init = 0, Update = 1, Term = 2 };

}  // namespace kx
