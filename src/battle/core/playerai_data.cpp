/*
 * Loads the party-AI file into memory and answers lookups into it. LoadAIFile reads the file's
 * bytes and hands them to LoadAIFile2, which lets CPlayerAIFileHeader::Load parse the action
 * records, the calculations and the flow table in turn. Each table is checked against the file's
 * size before it is read, and the first failure ends the load with a reason. A header reaches the
 * shared manager only once it has loaded in full, and the manager's other members then point into
 * it.
 */
#include "battle/core/playerai_data.hpp"

#include <fmt/format.h>

#include "engine/core/errors.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/ref.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"

namespace kx {
namespace {

// The size checks count this many bytes for one item. If VARIANT_DATA::Load read more, a
// calculation that passed its check could still run past the file.
constexpr int kItemBytes = 8;

/// Whether `count` records of `width` bytes from `offset` lie inside `size` bytes.
bool Fits(int64_t offset, int64_t count, int64_t width, int size) {
    // The 64-bit parameters keep count * width from overflowing for any 32-bit count. Three
    // records of 8 bytes at offset 64 end at 88, so they fit in 88 bytes but not in 87.
    return offset >= 0 && count >= 0 && offset + count * width <= size;
}

bool ReadCalculations(const BytePtr& file, int size, int32_t head, CPlayerAICalcList& list, std::string& why) {
    if (!Fits(head, 1, 4, size)) return why = "its calculation list lies outside it", false;
    BytePtr p = file + head;
    list.num = p.GetInt32();
    // A negative count fails here too, before the casts to size_t below could turn it into a huge
    // one. The head + 4 cannot overflow, since the check above keeps head at or below size - 4.
    if (!Fits(head + 4, list.num, 4, size)) {
        why = fmt::format("its calculation list claims {} calculations, more than it holds", list.num);
        return false;
    }
    list.offset.resize(static_cast<size_t>(list.num));
    p.GetInt32Array(list.offset);
    list.playerAICalc.resize(static_cast<size_t>(list.num));
    // Calculations may share bytes, so each fitting in the file does not bound them all: together they may hold no
    // more items than the file has bytes.
    int64_t items = 0;
    for (int i = 0; i < list.num; ++i) {
        const int64_t start = int64_t{head} + list.offset[i];
        CPlayerAICalc& calc = list.playerAICalc[i];
        if (!Fits(start, 1, 4, size)) return why = fmt::format("calculation {} lies outside it", i), false;
        BytePtr q = file + static_cast<int>(start);
        calc.length = q.GetInt32();
        if (!Fits(start + 4, calc.length, kItemBytes, size)) {
            why = fmt::format("calculation {} claims {} items, more than it holds", i, calc.length);
            return false;
        }
        items += calc.length;
        // Tested before the resize, so a refused total never allocates. In a 100-byte file, eleven
        // overlapping calculations of 10 items reach 110 and are refused at the eleventh.
        if (items > size) return why = "its calculations together hold more items than it has bytes", false;
        calc.data.resize(static_cast<size_t>(calc.length));
        for (VARIANT_DATA& item : calc.data) item.Load(q);
    }
    return true;
}

}  // namespace

// The reads follow the record's layout and add up to kSize: 2 + 1 + 1 + 1 + 1 + 2 = 8 bytes. A
// field added or reordered here shifts all records after the first.
void CPlayerAIAction::Load(BytePtr& p) {
    ID = p.GetInt16();
    action_type = p.GetSByte();
    second_check = p.GetSByte();
    UseMP = p.GetSByte();
    demerit = p.GetSByte();
    AllowScore = p.GetInt16();
}

const CPlayerAICalc* CPlayerAICalcList::GetCalc(int id) const {
    if (!engine::HasIndex(playerAICalc, id)) {
        // Unlike the other lookups, an id outside the list also trips an assertion.
        Debug::Assert(false);
        return nullptr;
    }
    return &playerAICalc[static_cast<size_t>(id)];
}

// The reads must add up to DATA_BYTES, the step that the search for the end record uses: twelve
// bytes up to next_false, four for reserved1 and sixteen for the rest make 32.
void CPlayerAIFlow::Load(BytePtr& p) {
    ID = p.GetInt16();
    calc_judge = p.GetInt16();
    progress = p.GetInt16();
    action = p.GetInt16();
    next_true = p.GetInt16();
    next_false = p.GetInt16();
    reserved1 = p.GetInt32();
    calc_act = p.GetInt16();
    calc_target = p.GetInt16();
    calc_score = p.GetInt16();
    allow_score = p.GetInt16();
    rnd_rate = p.GetInt16();
    rnd_act = p.GetInt16();
    regist_rate = p.GetInt16();
    regist_num = p.GetInt16();
}

// On failure the object may be partly filled, so the caller has to discard it.
bool CPlayerAIFileHeader::Load(const BytePtr& file, int size, std::string& why) {
    if (size < kSize || !file.Has(size)) return why = "it is too short for the header of the party AI", false;
    BytePtr p = file;
    VersionInfo.Load(p);
    ActionSelectOffset = p.GetInt32();
    ActionSelectNum = p.GetInt32();
    CalcListHead = p.GetInt32();
    FlowHead = p.GetInt32();
    p.GetInt32Array(FlowOffset);

    if (!Fits(ActionSelectOffset, ActionSelectNum, CPlayerAIAction::kSize, size)) {
        why = fmt::format("its {} action-select records at {} lie outside it", ActionSelectNum, ActionSelectOffset);
        return false;
    }
    PlayerAIActions.resize(static_cast<size_t>(ActionSelectNum));
    p = file + ActionSelectOffset;
    for (CPlayerAIAction& action : PlayerAIActions) action.Load(p);

    if (!ReadCalculations(file, size, CalcListHead, PlayerAICalcList, why)) return false;

    // The flow table ends at the first record after record 0 whose ID is 0; that record belongs to the table.
    if (!Fits(FlowHead, 1, CPlayerAIFlow::DATA_BYTES, size)) return why = "its flow table lies outside it", false;
    // Record 0 is skipped because its own ID may be 0. With the IDs 0, 5, 7, 0 the loop stops at
    // count 3, and four records are loaded.
    int count = 1;
    for (;; ++count) {
        const int64_t at = int64_t{FlowHead} + int64_t{count} * CPlayerAIFlow::DATA_BYTES;
        if (!Fits(at, 1, CPlayerAIFlow::DATA_BYTES, size)) {
            return why = "its flow table has no end record (a flow ID 0 after the first)", false;
        }
        // The ID is the first field of a record, so a peek at its start is enough.
        if ((file + static_cast<int>(at)).PeekInt16() == 0) break;
    }
    PlayerAIFlows.resize(static_cast<size_t>(count) + 1);
    p = file + FlowHead;
    for (CPlayerAIFlow& flow : PlayerAIFlows) flow.Load(p);
    return true;
}

const CPlayerAIAction* CPlayerAIFileHeader::GetPlayerAIAction(int id) const {
    return engine::HasIndex(PlayerAIActions, id) ? &PlayerAIActions[static_cast<size_t>(id)] : nullptr;
}

int CPlayerAIFileHeader::GetFlowOffset(int tactic) const {
    return engine::HasIndex(FlowOffset, tactic) ? FlowOffset[static_cast<size_t>(tactic)] : 0;
}

const CPlayerAIFlow* CPlayerAIFileHeader::GetFlow(int tactic) const {
    const int index = GetFlowOffset(tactic);
    // Index 0 means no flow, so record 0 can be reached through GetFlowAt but never as a tactic's
    // start. Load does not check these indexes; GetFlowAt does.
    return index == 0 ? nullptr : GetFlowAt(index);
}

const CPlayerAIFlow* CPlayerAIFileHeader::GetFlowAt(int index) const {
    return engine::HasIndex(PlayerAIFlows, index) ? &PlayerAIFlows[static_cast<size_t>(index)] : nullptr;
}

// Frees the header and resets the pointers into it in one step. Pointers that callers took from
// the old header dangle afterwards.
void CPlayerAIFileMngr::Init() { *this = {}; }

namespace playerai_data {

CPlayerAIFileMngr& PlayerAIFile() { return engine::Immortal<CPlayerAIFileMngr>(); }

bool LoadAIFile(FileBytePtr /*buffer*/) {
    // Needed although LoadAIFile2 clears the manager as well: a failed read returns before that
    // call and must not leave the previous file in place.
    PlayerAIFile().Init();
    BytePtr bytes;
    int size = 0;
    if (!file::LoadFileLocal(AI_FILE_NAME, bytes, size)) {
        file::ReportNotLoaded(AI_FILE_NAME, "the party's members choose no actions of their own");
        return false;
    }
    return LoadAIFile2(bytes, 0, size, AI_FILE_NAME) == 1;
}

int LoadAIFile2(const BytePtr& bytes, int start, int size, std::string_view path) {
    CPlayerAIFileMngr& manager = PlayerAIFile();
    manager.Init();
    if (start < 0 || size < 0 || !(bytes + start).Has(size)) {
        engine::ReportError(path, "it is shorter than its stated size");
        return 0;
    }
    auto header = std::make_unique<CPlayerAIFileHeader>();
    std::string why;
    if (!header->Load((bytes + start).PeekBytePtr(size), size, why)) {
        engine::ReportError(path, why);
        return 0;
    }
    // Moving the unique_ptr leaves the header at its address, so the views taken below stay valid
    // until the next Init. The action pointer is null when the file has no action records.
    manager.file = std::move(header);
    manager.action = manager.file->GetPlayerAIAction(0);
    manager.calclist = manager.file->GetCalcListHead();
    manager.flow = manager.file->GetFlowTop();
    return 1;
}

}  // namespace playerai_data
}  // namespace kx
