#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/bic_command.hpp"
#include "port/byte_ptr.hpp"

namespace kx {

/// One unit's motion instructions: a command per action, each a list of coded steps with arguments.
///
/// The file holds the block head (`id` int32, `offset` int16, `com_num` int16) and then the commands back to back; see
/// docs/formats/motion-instructions.md.
struct BTL_MOTION_INFO {
    static constexpr int kHeadSize = 8;

    /// The unit the block was loaded for; -1 once its slot has been freed.
    int32_t id = -1;
    int16_t offset = 0;  // kept, not used for reading
    int16_t com_num = 0;
    std::vector<BIC_COMMAND> command;

    /// Reads one block and moves `p` past it. A block whose counts or sizes run past the bytes is refused: false,
    /// the block and the cursor as they were.
    bool Load(BytePtr& p);
    /// The size in bytes of the well-formed block at `p`, or none when its counts or sizes run past the bytes.
    static std::optional<int> Measure(const BytePtr& p);
    void Copy(const BTL_MOTION_INFO& source) { *this = source; }
    /// The first command for the action; null when there is none. Valid until the block changes.
    const BIC_COMMAND* Search(int action_id) const;
};

/// The motion instructions of every unit in the battle: 30 unit slots, a block per party member and the default
/// block. Blocks stay in freed slots and are overwritten by the next load.
class CBattleMotionInfoManager {
public:
    static constexpr int BTL_MOT_INFO_NUM = 30;
    static constexpr int kPartyBlocks = 4;

    /// Every slot free, every block empty; called when a battle starts.
    void Init();
    /// Every slot free and every block forgotten; called when the battle loop exits.
    void Delete();
    /// Frees every slot of that unit (a party scene id 0 to 3 counts as its weapon form).
    void Delete(int unit_id);

    /// The unit's block: its slot's, else one made for that id, else the default block when `use_default`; null
    /// when none. Valid until the manager changes.
    const BTL_MOTION_INFO* Search(int unit_id, bool use_default) const;
    /// The unit's command for the action, through its normal attack, its party block and the default block; null
    /// when no block has one. Valid until the manager changes.
    const BIC_COMMAND* SearchActID(int unit_id, int action_id) const;

    /// Loads the block at `data` into the first free slot for the unit, and answers null. When the unit has its own
    /// block already, nothing is read and that block is the answer. A malformed block, or no free slot, is refused
    /// and reported under the file's path; the unit keeps the default block.
    const BTL_MOTION_INFO* Set(int unit_id, const FileBytePtr& data, int size = 0);
    /// The same with a copy of `source` in place of loading.
    const BTL_MOTION_INFO* Set(int unit_id, const BTL_MOTION_INFO& source);
    /// Puts the block itself into the first free slot under its own id, without looking for an existing one.
    void Set(BTL_MOTION_INFO block);
    /// Gives the unit a copy of the source unit's block (the default block when the source has none).
    void Copy(int unit_id, int source_unit_id);
    /// Loads a monster pack's "motinfo.bin" and "motinfo0.bin" to "motinfo7.bin"; the number of files handed on.
    int SetFromBGInfo(int unit_id, const FileBytePtr& pack);
    /// The default block and the four party blocks, from the read default pack.
    void BuildDefMotInfo(const FileBytePtr& pack);
    void DebugOutput() const {}

    int UniqueId(int slot) const { return m_unique_id.at(static_cast<size_t>(slot)); }

private:
    std::optional<int> FreeSlot(std::string_view where) const;
    static void LoadInto(BTL_MOTION_INFO& block, const FileBytePtr& data);
    const BTL_MOTION_INFO* DefaultBlock() const { return m_def_motinfo ? &*m_def_motinfo : nullptr; }

    std::array<int32_t, BTL_MOT_INFO_NUM> m_unique_id = MakeFree();
    std::array<std::optional<BTL_MOTION_INFO>, BTL_MOT_INFO_NUM> m_btl_motinfo;
    std::optional<BTL_MOTION_INFO> m_def_motinfo;
    std::array<std::optional<BTL_MOTION_INFO>, kPartyBlocks> m_pc_motinfo;

    static std::array<int32_t, BTL_MOT_INFO_NUM> MakeFree() {
        std::array<int32_t, BTL_MOT_INFO_NUM> ids;
        ids.fill(-1);
        return ids;
    }
};

/// The battle's motion instruction manager and the default packs.
namespace btl_motinfo {
inline constexpr const char* BTL_DEF_MOTINFO_PACK_FILEPATH = "bin/def_motinfo2_jp.pak";
inline constexpr const char* BTL_DEF_MOTINFO_PACK_FILEPATH_US = "bin/def_motinfo2_us.pak";

CBattleMotionInfoManager& btlMotInfoMan();
/// The Japanese pack for language code 0 or below, else the other.
std::string GetDefMotInfoPackFilePath();
}  // namespace btl_motinfo

}  // namespace kx
