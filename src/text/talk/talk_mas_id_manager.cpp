/*
 * Fills two sets of records from configuration texts and answers lookups in them. The interpreter
 * calls one handler for each kind of line: a count line sizes a list with free slots, marked by
 * -1, and the data lines then fill these in file order. Counts must therefore come before the data
 * that they cover, and a repeated count empties its list again. After the run, slots that are
 * still free show that the text held less than it declared.
 */
#include "text/talk/talk_mas_id_manager.hpp"

#include "engine/core/errors.hpp"
#include "port/debug.hpp"
#include "port/script_interpreter.hpp"

namespace kx {
namespace {

using strinput::spiGetStackInt;

// Further codes on a line are dropped without a report.
constexpr int kMostCodes = 88;
constexpr int kLineHeadArgs = 4;  // village, progress, chapter, time
// One argument for each field of VILLTALK_STAT, in the order of its members.
constexpr int kStateArgs = 8;

// Far above what a map needs; they keep a broken count from taking all memory.
constexpr int kMostVillagers = 4096;
constexpr int kMostLinesOfOne = 1024;
constexpr int kMostStates = 65536;

// The lower bound matters as well: a count of -1 would become a huge unsigned size in assign, and
// here gives an empty list.
int ReadCount(const SPI_STACK& stack, int most) { return std::clamp(spiGetStackInt(stack), 0, most); }

// A float gives the default code 0 but still takes its place in the list, so the codes after it
// keep their turn. Whatever is neither an integer nor a float is read as text, and its number
// stays 0.
MES_CODE ReadCode(const SPI_STACK& stack) {
    if (stack.type() == SPI::INT) return {.code = spiGetStackInt(stack)};
    if (stack.type() == SPI::FLOAT) return {};
    return {.str = std::string(stack.s()), .type = MES_CODE::CODE_STRING};
}

}  // namespace

void CTalkMasIdManager::Load(const FileBytePtr& file, int size) {
    // Comes before the check of the file, so that a missing file does not leave the earlier lines
    // in use.
    Initialize();
    if (!file) return;
    CScriptInterpreter::Analysis(file, size,
                                 {{"VILL_NUM", std::bind_front(&CTalkMasIdManager::_VILL_NUM, this)},
                                  {"MES_NUM", std::bind_front(&CTalkMasIdManager::_MES_NUM, this)},
                                  {"MES_DATA", std::bind_front(&CTalkMasIdManager::_MES_DATA, this)}});
    if (file.filepath.empty()) return;
    // A text cut at a line end reads cleanly to its cut: only the counts that it declared show what is lost.
    const auto villages = std::ranges::count_if(mData, [](const VILLAGE_MES& v) { return v.v_id >= 0; });
    // With 3 villages declared and 2 MES_NUM lines read, one record keeps the id -1 and the report
    // says 3 and 2. Past this check every record has a real id for the reports below, which stop
    // at the first village that is short.
    if (villages < std::ssize(mData)) {
        return engine::ReportError(file.filepath, fmt::format("it declares lines of {} villages and holds those of {}",
                                                              mData.size(), villages));
    }
    for (const VILLAGE_MES& village : mData) {
        const auto lines = std::ranges::count_if(village.mes, [](const MES_DATA& line) { return line.prog >= 0; });
        if (lines < std::ssize(village.mes)) {
            return engine::ReportError(file.filepath, fmt::format("it declares {} lines of village {} and holds {}",
                                                                  village.mes.size(), village.v_id, lines));
        }
    }
}

void CTalkMasIdManager::LoadExCfg(const FileBytePtr& file, int size) {
    InitializeEx();
    if (!file) return;
    CScriptInterpreter::Analysis(file, size,
                                 {{"LINE_NUM", std::bind_front(&CTalkMasIdManager::_LINE_NUM, this)},
                                  {"VILL_CFG", std::bind_front(&CTalkMasIdManager::_VILL_CFG, this)}});
    if (file.filepath.empty()) return;
    // Unlike the village check, this one takes any id but -1 as filled, because -1 alone marks a
    // free state.
    const auto states = std::ranges::count_if(mStatData, [](const VILLTALK_STAT& s) { return s.v_unq != -1; });
    if (states < std::ssize(mStatData)) {
        engine::ReportError(file.filepath,
                            fmt::format("it declares {} villager states and holds {}", mStatData.size(), states));
    }
}

/// The record of that id, or else the first free one.
VILLAGE_MES* CTalkMasIdManager::GetEmptyDataPtr(int villageId) {
    // The search by id has to come first, or a second line for the same village would take up
    // another record.
    auto village = std::ranges::find(mData, villageId, &VILLAGE_MES::v_id);
    if (village == mData.end()) village = std::ranges::find(mData, -1, &VILLAGE_MES::v_id);
    return village == mData.end() ? nullptr : &*village;
}

void CTalkMasIdManager::_VILL_NUM(SPI_STACK stack, int argc) {
    if (argc >= 1) mData.assign(ReadCount(stack, kMostVillagers), {});
}

void CTalkMasIdManager::_MES_NUM(SPI_STACK stack, int argc) {
    const int villageId = spiGetStackInt(stack);
    VILLAGE_MES* const village = argc >= 2 ? GetEmptyDataPtr(villageId) : nullptr;
    if (!village) return CScriptInterpreter::RefuseLine("no village record is left for it");
    village->v_id = static_cast<std::int16_t>(villageId);
    // Sizes the list anew, so a second MES_NUM for a village drops the lines that it had.
    village->mes.assign(ReadCount(stack + 1, kMostLinesOfOne), {});
}

void CTalkMasIdManager::_MES_DATA(SPI_STACK stack, int argc) {
    VILLAGE_MES* const village = argc >= kLineHeadArgs ? GetEmptyDataPtr(spiGetStackInt(stack)) : nullptr;
    if (!village) return CScriptInterpreter::RefuseLine("its village has no record");
    // A record that no MES_NUM has sized has an empty list, so a line for an undeclared village is
    // refused here even when a free record was found for it.
    const auto line = std::ranges::find_if(village->mes, [](const MES_DATA& slot) { return slot.prog < 0; });
    if (line == village->mes.end()) return CScriptInterpreter::RefuseLine("its village has no free line left");
    *line = {spiGetStackInt(stack + 1), spiGetStackInt(stack + 2), spiGetStackInt(stack + 3)};
    // The codes follow the four head arguments: an argc of 7 gives 3 codes, and an argc of 4 gives
    // a line that says nothing.
    for (int i = 0; i < std::min(argc - kLineHeadArgs, kMostCodes); ++i)
        line->code.push_back(ReadCode(stack + kLineHeadArgs + i));
}

void CTalkMasIdManager::_LINE_NUM(SPI_STACK stack, int argc) {
    if (argc >= 1) mStatData.assign(ReadCount(stack, kMostStates), {});
}

void CTalkMasIdManager::_VILL_CFG(SPI_STACK stack, int argc) {
    // A short line is skipped without a refusal of its own. The slot that it would have filled
    // stays free, which LoadExCfg counts as missing.
    if (argc < kStateArgs) return;
    const auto state = std::ranges::find(mStatData, -1, &VILLTALK_STAT::v_unq);
    if (state == mStatData.end()) {
        Debug::Log("Data wrong ex.cfg mStatDataNum=", mStatData.size(), " : f_index=", -1);
        return CScriptInterpreter::RefuseLine("no villager state is left for it");
    }
    const auto arg = [&](int index) { return spiGetStackInt(stack + index); };
    *state = {arg(0), arg(1), arg(2), arg(3), arg(4), arg(5), arg(6), arg(7)};
}

int CTalkMasIdManager::GetMessageCode(int villageId, int chapter, int time, int count) const {
    const MES_CODE* const code = pGetMessageCode(villageId, chapter, time, count);
    return code ? code->code : -1;
}

const MES_CODE* CTalkMasIdManager::pGetMessageCode(int villageId, int chapter, int time, int count) const {
    const auto village = std::ranges::find(mData, villageId, &VILLAGE_MES::v_id);
    if (village == mData.end()) return nullptr;
    // The first line with this chapter and time decides. If its codes run out, no later line with
    // the same pair is tried.
    const auto line =
        std::ranges::find_if(village->mes, [&](const MES_DATA& l) { return l.chpt == chapter && l.time == time; });
    // A negative count reads as the first code. With 3 codes, counts 0 to 2 find one and 3 finds
    // none; it does not start over.
    const int index = std::max(count, 0);
    return line != village->mes.end() && engine::HasIndex(line->code, index) ? &line->code[index] : nullptr;
}

const VILLTALK_STAT* CTalkMasIdManager::GetVillTalkStat(int uniqueId, int chapter, int time, bool timeOff,
                                                        bool& talkEnabled) const {
    auto state = std::ranges::find(mStatData, uniqueId, &VILLTALK_STAT::v_unq);
    talkEnabled = state != mStatData.end();
    // Stops at the first other id, so all states of a villager must stand together in the file:
    // with the ids 5, 5, 7, 5 the last is never reached. With `timeOff`, the first state of the
    // chapter is taken at any time of day.
    for (; state != mStatData.end() && state->v_unq == uniqueId; ++state) {
        if (state->chpt == chapter && (timeOff || state->time == time)) return &*state;
    }
    Debug::Log("not found talk_exData unq_id=", uniqueId, " : chap=", chapter, " : time=", time);
    return nullptr;
}

}  // namespace kx
