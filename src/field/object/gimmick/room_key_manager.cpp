/*
 * Answers how a numbered door behaves when it is tried, from a table of records read out of a
 * configuration text. InitRoomKeyManager fills the one shared manager, and Check then finds the
 * door's record and weighs its terms against the time band, the chapter steps and the key flags in
 * the save. Check leaves the table alone, but for some terms it writes the door's key flag to the
 * save, so asking about a door can change later answers.
 */
#include "field/object/gimmick/room_key_manager.hpp"

#include "app/field/kx_main_save.hpp"
#include "app/scene/scene.hpp"
#include "port/file.hpp"
#include "port/script_interpreter.hpp"

namespace kx {
namespace {

using enum CRoomKeyManager::CHECK_RET_CODE;
using KeyData = CRoomKeyManager::KEY_DATA;

constexpr std::string_view kKeyFile = "event/system/key_data.cfg";

/// What locks a door. Any other value is a door that opens for good when it is first tried.
enum Terms {
    kNever = 1,
    kThiefKey,
    kMagicKey,
    kFinalKey,
    kByDay,
    kInTheEvening,
    kLateAtNight,
    kAllNight,
    kWhileKeyFlagSet,
    kWhileKeyFlagClear,
    kBeforeChapterStep,
    kFromChapterStep,
    kAtChapterStep,
    kExceptAtChapterStep,
};
enum TimeBand { kDay, kEvening, kLateNight };

// init_condition is the index into this list, so 1 gives CRC_LOCKED and 2 gives CRC_LOCKED_INSIDE.
// A value outside 0 to 4 counts as open.
CRoomKeyManager::CHECK_RET_CODE LockedAnswer(const KeyData& key) {
    constexpr std::array kAnswers = {CRC_OPEN, CRC_LOCKED, CRC_LOCKED_INSIDE, CRC_LOCKED_OUTSIDE, CRC_OFF};
    return engine::HasIndex(kAnswers, key.init_condition) ? kAnswers[key.init_condition] : CRC_OPEN;
}

/// A door of condition 0 is the other way round: it is open while its terms hold.
CRoomKeyManager::CHECK_RET_CODE Answer(const KeyData& key, bool termsHold) {
    // With kByDay and condition 1 a door is locked by day and open in the other bands. With
    // condition 0 it is open by day and CRC_LOCKED otherwise.
    if (termsHold) return LockedAnswer(key);
    return key.init_condition == 0 ? CRC_LOCKED : CRC_OPEN;
}

}  // namespace

CRoomKeyManager& CRoomKeyManager::GetRoomKeyManager() { return engine::Immortal<CRoomKeyManager>(); }

void CRoomKeyManager::InitRoomKeyManager(CScene& scene) {
    if (!scene.GetReadMemory()) return;
    const FileBytePtr text = file::LoadFile2(kKeyFile);
    if (!text.isNull()) GetRoomKeyManager().Load(text, text.filesize);
}

void CRoomKeyManager::Load(const FileBytePtr& text, int size) {
    Initialize();
    const auto addDoor = [this](SPI_STACK stack, int argc) {
        // The values are no, init_condition, terms and the two params, in that order. Arguments
        // left out stay 0, and those past the fifth are ignored.
        std::array<int, 5> values{};
        for (int i = 0; i < std::min(argc, engine::Count(values)); ++i) values[i] = strinput::spiGetStackInt(stack + i);
        if (engine::Count(data) < DATA_NUM) data.push_back({values[0], values[1], values[2], {values[3], values[4]}});
    };
    CScriptInterpreter::Analysis(text, size, {{"KEY_DATA", addDoor}});
}

CRoomKeyManager::CHECK_RET_CODE CRoomKeyManager::Check(CScene& scene, int door) const {
    CScenario& story = kx_main::SaveData().Scenario;
    // If two records carry the same number, the first one counts.
    const auto key = std::ranges::find(data, door, &KEY_DATA::no);
    if (key == data.end() || story.GetProgress() == 0) return CRC_OPEN;

    const int band = scene.GetNowTimeBand();
    // param[0] is a chapter number for the chapter terms, but the number of another key flag for
    // the two flag terms.
    const int chapterStep = story.GetChapter(key->param[0]);
    const bool opened = story.GetKeyFlag(door);
    switch (key->terms) {
        case kNever: return CRC_OPEN;
        case kThiefKey:
        case kMagicKey:
        case kFinalKey: return CRC_UNLOCK;
        case kByDay: return Answer(*key, band == kDay);
        case kInTheEvening: return Answer(*key, band == kEvening);
        case kLateAtNight: return Answer(*key, band == kLateNight);
        case kAllNight: return Answer(*key, band == kEvening || band == kLateNight);
        case kWhileKeyFlagSet:
        case kWhileKeyFlagClear:
            // Once the door's own flag is set, the other flag no longer matters, so the door stays
            // open even if that flag changes back.
            if (!opened && story.GetKeyFlag(key->param[0]) == (key->terms == kWhileKeyFlagSet)) {
                return LockedAnswer(*key);
            }
            story.SetKeyFlag(door, true);
            return CRC_OPEN;
        case kBeforeChapterStep: return Answer(*key, chapterStep < key->param[1]);
        case kFromChapterStep: return Answer(*key, chapterStep >= key->param[1]);
        case kAtChapterStep: return Answer(*key, chapterStep == key->param[1]);
        case kExceptAtChapterStep: return Answer(*key, chapterStep != key->param[1]);
        default:
            story.SetKeyFlag(door, true);
            // opened was read before the flag was set, so the first try of a door with condition 1
            // to 3 gives CRC_UNLOCK and later tries give CRC_OPEN.
            return !opened && key->init_condition >= 1 && key->init_condition <= 3 ? CRC_UNLOCK : CRC_OPEN;
    }
}

}  // namespace kx
