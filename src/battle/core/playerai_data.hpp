#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "port/byte_ptr.hpp"
#include "port/cpp_class.hpp"
#include "port/variant_data.hpp"
#include "port/version_info.hpp"

// The party-AI file "bin/playerai02.bin": the action-select records, the calculations (postfix expressions) and the
// flows of the six tactics that party members under tactics walk. docs/formats/party-ai.md gives the layout.

namespace kx {

/// Which class of actions a flow node offers, and how.
struct CPlayerAIAction : CppClass {
    static constexpr int kSize = 8;

    int16_t ID = 0;  // a KX_PLAYERAI_ACT class
    int8_t action_type = 0;
    /// Nonzero: a candidate that fails its second check is dropped, unless it is the plain attack.
    int8_t second_check = 0;
    /// Zero: only actions without an MP cost are offered.
    int8_t UseMP = 0;
    int8_t demerit = 0;
    int16_t AllowScore = 0;  // kept; the flow node's own threshold is the one in force

    void Load(BytePtr& p);
};

/// One postfix expression.
struct CPlayerAICalc : CppClass {
    int32_t length = 0;
    std::vector<VARIANT_DATA> data;
};

struct CPlayerAICalcList : CppClass {
    int32_t num = 0;
    /// From the list's own start.
    std::vector<int32_t> offset;
    std::vector<CPlayerAICalc> playerAICalc;

    /// Null for an id outside the list.
    const CPlayerAICalc* GetCalc(int id) const;
};

/// A decision node, chained to its successors by flow index.
struct CPlayerAIFlow : CppClass {
    static constexpr int DATA_BYTES = 32;

    int16_t ID = 0;
    /// Below 1: no judge, the node counts as true.
    int16_t calc_judge = 0;
    /// 0 or less ends the walk; 1 offers actions and ends once one is chosen, 2 offers actions, 3 ends on a good
    /// enough score; any other value only branches.
    int16_t progress = 0;
    int16_t action = 0;  // the action-select record
    /// Below 1: the following record.
    int16_t next_true = 0;
    int16_t next_false = 0;
    int32_t reserved1 = 0;
    int16_t calc_act = 0;
    int16_t calc_target = 0;
    int16_t calc_score = 0;
    /// A candidate needs a score above this.
    int16_t allow_score = 0;
    /// In ten-thousandths: the chance that the node is carried out.
    int16_t rnd_rate = 0;
    int16_t rnd_act = 0;
    int16_t regist_rate = 0;
    int16_t regist_num = 0;

    void Load(BytePtr& p);
};

/// A judge record; the file names its judges' calculations directly, so nothing makes one.
struct CPlayerAIJudge : CppClass {
    int16_t ID = 0;
    int16_t dummy = 0;
    int32_t CalcID = 0;
};

/// The whole file. Every accessor checks its index: an id, index or tactic outside its table answers null (or 0).
class CPlayerAIFileHeader : public CppClass {
public:
    static constexpr int kSize = 72;
    static constexpr int kTactics = 6;

    CVersionInfo VersionInfo;
    int32_t ActionSelectOffset = 0;
    int32_t ActionSelectNum = 0;
    int32_t CalcListHead = 0;
    int32_t FlowHead = 0;
    /// By tactic: the index of its first flow record; 0 for none.
    std::array<int32_t, kTactics> FlowOffset{};
    std::vector<CPlayerAIAction> PlayerAIActions;
    CPlayerAICalcList PlayerAICalcList;
    std::vector<CPlayerAIFlow> PlayerAIFlows;

    /// Reads the file of `size` bytes at `file`. False, with the reason in `why`, when a table, calculation or the flow
    /// table's end record does not lie inside those bytes, or a count is negative.
    bool Load(const BytePtr& file, int size, std::string& why);

    const CPlayerAIAction* GetPlayerAIAction(int id) const;
    const CPlayerAICalcList* GetCalcListHead() const { return &PlayerAICalcList; }
    const CPlayerAICalc* GetCalc(int id) const { return PlayerAICalcList.GetCalc(id); }
    std::span<const CPlayerAIFlow> GetFlowTop() const { return PlayerAIFlows; }
    /// 0 for a tactic outside 0 to 5.
    int GetFlowOffset(int tactic) const;
    /// The tactic's first flow record; null when it has none or its index lies outside the flow table.
    const CPlayerAIFlow* GetFlow(int tactic) const;
    /// Null for an index outside the flow table.
    const CPlayerAIFlow* GetFlowAt(int index) const;
};

/// Keeps the loaded file. Without a header nothing is loaded.
class CPlayerAIFileMngr {
public:
    std::unique_ptr<CPlayerAIFileHeader> file;
    const CPlayerAIAction* action = nullptr;
    int32_t action_num = 0;  // nothing fills it
    const CPlayerAICalcList* calclist = nullptr;
    int32_t dummy1 = 0;
    std::span<const CPlayerAIFlow> flow;

    void Init();
};

/// The party-AI file module.
namespace playerai_data {

inline constexpr const char* AI_FILE_NAME = "bin/playerai02.bin";

CPlayerAIFileMngr& PlayerAIFile();

/// Reads "bin/playerai02.bin"; false, and nothing loaded, when it cannot be read or is refused. The buffer is not
/// used.
bool LoadAIFile(FileBytePtr buffer);
/// Reads the file from `size` bytes at `start` of `bytes`, named `path` in what it refuses; 1 when it loaded, 0
/// (nothing loaded, the reason reported) when it was refused.
int LoadAIFile2(const BytePtr& bytes, int start, int size, std::string_view path);

}  // namespace playerai_data
}  // namespace kx
