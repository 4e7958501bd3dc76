/*
 * Measures, loads and looks up motion instruction blocks, nested lists of commands, codes and
 * arguments whose length is known only by walking them. A block is measured in full before it is
 * parsed, so one that overruns its bytes is refused early. The manager keeps two arrays under one
 * slot index, the unit ids and the blocks; a negative id marks the slot free even while a block
 * still sits in it. Lookups start at the unit's block and fall back to the party member's and the
 * default one. Init empties those fallback blocks too, so BuildDefMotInfo has to run after it.
 */
#include "battle/present/btl_motion_info.hpp"

#include <fmt/format.h>

#include "battle/ai/action_list.hpp"
#include "battle/core/chara/btl_file.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_motion_param.hpp"
#include "engine/core/errors.hpp"
#include "port/debug.hpp"
#include "port/pack_file.hpp"
#include "text/lang/lang_func.hpp"

namespace kx {
namespace {

// A block that a pack holds, named in reports by the pack, the file on the disk, and its place in it.
FileBytePtr PackEntry(const FileBytePtr& pack, const std::string& name) {
    // Only an entry that was found gets the longer path; "motinfo.bin" in a pack "a.pak" is then
    // reported as "a.pak/motinfo.bin".
    FileBytePtr entry = file::GetPackFile(pack, name);
    if (!entry.isNull()) entry.filepath = fmt::format("{}/{}", pack.filepath, name);
    return entry;
}

using namespace action_list;

// Commands and codes hold the count of their children as an int16 at byte 6, arguments their size
// at byte 2. One command with one code and one 8-byte argument takes 8 + 8 + 8 = 24 bytes after
// the 8-byte block head, so Measure answers 32.
constexpr int kCommandHead = 8, kCodeHead = 8, kArgHead = 4;
constexpr int kNumberedFiles = 8;

/// Moves `p` past `count` records of `head` bytes, each followed by what `inner` skips; false when the bytes end.
template <class Inner>
bool SkipList(BytePtr& p, int count, int head, Inner inner) {
    // Counts are signed 16-bit values in the data, so a negative one is refused rather than taken
    // as an empty list.
    if (count < 0) return false;
    for (int i = 0; i < count; ++i) {
        if (!p.Has(head)) return false;
        // `at` stays on the record's head, where `inner` reads the count or size, while `p` goes
        // on past the head and the nested data.
        BytePtr at = p;
        p += head;
        if (!inner(at, p)) return false;
    }
    return true;
}

bool SkipArgs(BytePtr& p, int count) {
    return SkipList(p, count, kArgHead, [](const BytePtr& at, BytePtr& rest) {
        // The stored size includes the 4-byte head: a size of 12 leaves 8 data bytes to skip, and
        // 4 or less leaves none.
        const int size = (at + 2).PeekInt16();
        if (size <= kArgHead) return true;  // no data bytes
        if (!rest.Has(size - kArgHead)) return false;
        rest += size - kArgHead;
        return true;
    });
}

bool SkipCodes(BytePtr& p, int count) {
    return SkipList(p, count, kCodeHead,
                    [](const BytePtr& at, BytePtr& rest) { return SkipArgs(rest, (at + 6).PeekInt16()); });
}

bool SkipCommands(BytePtr& p, int count) {
    return SkipList(p, count, kCommandHead,
                    [](const BytePtr& at, BytePtr& rest) { return SkipCodes(rest, (at + 6).PeekInt16()); });
}

/// The member's own bytes: a pack member's cursor shares the whole pack.
BytePtr OwnBytes(const FileBytePtr& data) {
    if (data.isNull() || data.pos < 0) return {};
    // A positive file size limits the view to this member, so its counts cannot run on into the
    // pack's next entry. Without one, everything up to the end of the buffer is taken.
    const int size = data.filesize > 0 ? std::min(data.filesize, data.remain()) : data.remain();
    return size > 0 ? data.PeekBytePtr(size) : BytePtr(ByteArray{});
}

/// The party member (0 to 3) a unit id stands for, or -1.
int PartyMember(int unit_id) {
    if (unit_id >= 0 && unit_id <= 3) return unit_id;
    // Ids 10 to 49 hold ten forms per member: 24 gives 24 / 10 - 1 = 1.
    if (unit_id >= 10 && unit_id <= 49) return unit_id / 10 - 1;
    if (unit_id >= 1000 && unit_id <= 1003) return unit_id - 1000;
    return -1;
}

bool IsNormalAttack(int action_id) {
    return action_id == CONFUSE_P || action_id == CONFUSE_M || action_id == ATTACK || action_id == ATTACK_2;
}

/// The weapon form's own normal attack.
int FormAttack(int form_id) {
    switch (form_id) {
        case 13: return ATTACK_BOOMERANG;
        case 24: return ATTACK_TEKKYUU_ALL;
        case 31: return ATTACK_WHIP_ALL;
        default: return ATTACK;
    }
}

}  // namespace

// Works on a copy of the cursor and only adds up lengths, so `p` stays in place and nothing is
// allocated for a block that turns out too long.
std::optional<int> BTL_MOTION_INFO::Measure(const BytePtr& p) {
    if (!p.Has(kHeadSize)) return std::nullopt;
    BytePtr end = p + kHeadSize;
    if (!SkipCommands(end, (p + 6).PeekInt16())) return std::nullopt;
    return end.pos - p.pos;
}

bool BTL_MOTION_INFO::Load(BytePtr& p) {
    const std::optional<int> size = Measure(p);
    if (!size) return false;
    BytePtr block = p.PeekBytePtr(*size);
    // Parsing goes into a local block through a cursor limited to the measured bytes; this object
    // is replaced only at the end.
    BTL_MOTION_INFO loaded;
    loaded.id = block.GetInt32();
    loaded.offset = block.GetInt16();
    loaded.com_num = block.GetInt16();
    // Measure has refused negative counts, so the cast cannot turn one into a huge size.
    loaded.command.resize(static_cast<size_t>(loaded.com_num));
    for (BIC_COMMAND& command : loaded.command) command.Load(block);
    *this = std::move(loaded);
    p += *size;
    return true;
}

const BIC_COMMAND* BTL_MOTION_INFO::Search(int action_id) const {
    for (const BIC_COMMAND& c : command) {
        if (c.id == action_id) return &c;
    }
    return nullptr;
}

void CBattleMotionInfoManager::Init() {
    // Empty blocks are put in place here, so a search that falls back to the default finds a block
    // without commands. After Delete() the same search gives null.
    m_unique_id = MakeFree();
    for (auto& block : m_btl_motinfo) block.emplace();
    for (auto& block : m_pc_motinfo) block.emplace();
    m_def_motinfo.emplace();
}

void CBattleMotionInfoManager::Delete() {
    m_unique_id = MakeFree();
    for (auto& block : m_btl_motinfo) block.reset();
    for (auto& block : m_pc_motinfo) block.reset();
    m_def_motinfo.reset();
}

void CBattleMotionInfoManager::Delete(int unit_id) {
    if (unit_id >= 0 && unit_id <= 3) unit_id = btl_ext_func::CheckPCUnitID(unit_id);
    for (int slot = 0; slot < BTL_MOT_INFO_NUM; ++slot) {
        if (m_unique_id[static_cast<size_t>(slot)] != unit_id) continue;
        m_unique_id[static_cast<size_t>(slot)] = -1;
        // The block's own id is cleared as well, because Search also compares that id and would
        // otherwise still find the freed block.
        if (auto& block = m_btl_motinfo[static_cast<size_t>(slot)]) block->id = -1;
    }
}

const BTL_MOTION_INFO* CBattleMotionInfoManager::Search(int unit_id, bool use_default) const {
    // The first pass compares the ids the slots were filed under with the unit's form. The second
    // compares the ids stored in the blocks with the id as passed, so a block whose file names
    // another unit can be found under that id too. The slot's id wins when both match.
    const int form = btl_ext_func::CheckPCUnitID(unit_id);
    for (int slot = 0; slot < BTL_MOT_INFO_NUM; ++slot) {
        const int id = m_unique_id[static_cast<size_t>(slot)];
        const auto& block = m_btl_motinfo[static_cast<size_t>(slot)];
        if (id >= 0 && id == form && block) return &*block;
    }
    for (const auto& block : m_btl_motinfo) {
        if (block && block->id == unit_id) return &*block;
    }
    return use_default && m_def_motinfo ? &*m_def_motinfo : nullptr;
}

const BIC_COMMAND* CBattleMotionInfoManager::SearchActID(int unit_id, int action_id) const {
    const BTL_MOTION_INFO* block = Search(unit_id, true);
    if (!block) return nullptr;
    // A normal attack is first turned into the unit's own one: from the parameter record for ids
    // 100 to 999, from the weapon form otherwise. Form 13 asks for ATTACK_BOOMERANG instead of
    // ATTACK. Without a parameter record the action id stays as it is.
    if (IsNormalAttack(action_id)) {
        if (unit_id >= 100 && unit_id <= 999) {
            if (const BTL_MOTION_PARAM* param = kx_battle_data::btlActParam().GetBattleActionParam(unit_id)) {
                action_id = param->normal_attack_id;
            }
        } else {
            action_id = FormAttack(btl_ext_func::CheckPCUnitID(unit_id));
        }
    }
    // For a unit without its own block, `block` is already the default one, so a default command
    // is found before the party block is tried.
    if (const BIC_COMMAND* command = block->Search(action_id)) return command;
    if (const int member = PartyMember(unit_id); member >= 0) {
        if (const auto& party = m_pc_motinfo[static_cast<size_t>(member)]) {
            if (const BIC_COMMAND* command = party->Search(action_id)) return command;
        }
    }
    return m_def_motinfo ? m_def_motinfo->Search(action_id) : nullptr;
}

// Gives the lowest free slot without claiming it; the caller claims it by writing the unit id into
// `m_unique_id`.
std::optional<int> CBattleMotionInfoManager::FreeSlot(std::string_view where) const {
    for (int slot = 0; slot < BTL_MOT_INFO_NUM; ++slot) {
        if (m_unique_id[static_cast<size_t>(slot)] < 0) return slot;
    }
    engine::ReportError(where, fmt::format("all {} motion instruction slots are taken", BTL_MOT_INFO_NUM));
    return std::nullopt;
}

const BTL_MOTION_INFO* CBattleMotionInfoManager::Set(int unit_id, const FileBytePtr& data, int /*size*/) {
    const BTL_MOTION_INFO* own = Search(unit_id, true);
    // Search falls back to the default block, so the address tells whether the unit really has its
    // own. The default does not count and must not stop a load.
    if (own && own != DefaultBlock()) return own;
    const std::string where = data.filepath.empty() ? std::string(btl_file::MOTINFO_BIN) : data.filepath;
    BytePtr bytes = OwnBytes(data);
    BTL_MOTION_INFO block;
    if (!block.Load(bytes)) {
        engine::ReportError(where, "motion instruction block: its counts or sizes run past the file's end");
        return nullptr;
    }
    // The slot is looked up only after the block has parsed, so a malformed file takes none.
    const std::optional<int> slot = FreeSlot(where);
    if (!slot) return nullptr;
    m_btl_motinfo[static_cast<size_t>(*slot)] = std::move(block);
    m_unique_id[static_cast<size_t>(*slot)] = unit_id;
    return nullptr;
}

const BTL_MOTION_INFO* CBattleMotionInfoManager::Set(int unit_id, const BTL_MOTION_INFO& source) {
    const BTL_MOTION_INFO* own = Search(unit_id, true);
    if (own && own != DefaultBlock()) return own;
    const std::optional<int> slot = FreeSlot("motion instructions");
    if (!slot) return nullptr;
    // emplace() destroys what the slot held before `source` is read, so `source` must not lie in
    // that slot.
    m_btl_motinfo[static_cast<size_t>(*slot)].emplace().Copy(source);
    m_unique_id[static_cast<size_t>(*slot)] = unit_id;
    return nullptr;
}

void CBattleMotionInfoManager::Set(BTL_MOTION_INFO block) {
    const std::optional<int> slot = FreeSlot("motion instructions");
    if (!slot) return;
    // A block whose id is negative would leave its slot counted as free.
    m_unique_id[static_cast<size_t>(*slot)] = block.id;
    m_btl_motinfo[static_cast<size_t>(*slot)] = std::move(block);
}

void CBattleMotionInfoManager::Copy(int unit_id, int source_unit_id) {
    if (const BTL_MOTION_INFO* source = Search(source_unit_id, true)) {
        const BTL_MOTION_INFO copy = *source;  // the source may sit in the slot that the copy takes
        Set(unit_id, copy);
    }
}

int CBattleMotionInfoManager::SetFromBGInfo(int unit_id, const FileBytePtr& pack) {
    if (pack.isNull()) return 0;
    std::array<FileBytePtr, kNumberedFiles> numbered;
    // When a numbered file starts with this unit's id, "motinfo.bin" is filed under the id it
    // carries itself. For unit 200 with 200 in "motinfo0.bin" and 201 in "motinfo.bin", the latter
    // goes to 201. Filed under 200, it would make the later Set for 200 return without reading the
    // numbered file.
    bool numbered_has_unit = false;
    for (int i = 0; i < kNumberedFiles; ++i) {
        FileBytePtr& file = numbered[static_cast<size_t>(i)];
        file = PackEntry(pack, fmt::format(fmt::runtime(btl_file::MOTINFOX_BIN), i));
        if (file.Has(4) && file.PeekInt32() == unit_id) numbered_has_unit = true;
    }
    int count = 0;
    if (const FileBytePtr own = PackEntry(pack, std::string(btl_file::MOTINFO_BIN)); !own.isNull()) {
        const int id = numbered_has_unit && own.Has(4) ? own.PeekInt32() : unit_id;
        Set(id, own);
        // Counts files handed to Set, including those it refuses or skips because the unit already
        // has a block.
        ++count;
    }
    for (const FileBytePtr& file : numbered) {
        if (file.isNull()) continue;
        btl_motinfo::btlMotInfoMan().Set(file.Has(4) ? file.PeekInt32() : -1, file);
        ++count;
    }
    return count;
}

void CBattleMotionInfoManager::LoadInto(BTL_MOTION_INFO& block, const FileBytePtr& data) {
    BytePtr bytes = OwnBytes(data);
    if (!block.Load(bytes)) {
        engine::ReportError(data.filepath, "motion instruction block: its counts or sizes run past the file's end");
    }
}

void CBattleMotionInfoManager::BuildDefMotInfo(const FileBytePtr& pack) {
    Debug::AssertMsg(!pack.isNull(), "default motion pack not read");
    if (pack.isNull()) return;
    if (const FileBytePtr def = PackEntry(pack, std::string(btl_file::DEF_MOTINFO_BIN)); !def.isNull()) {
        // emplace() drops the earlier block first, so a malformed file leaves an empty one. A file
        // absent from the pack leaves the earlier block as it was.
        LoadInto(m_def_motinfo.emplace(), def);
    }
    for (int member = 0; member < kPartyBlocks; ++member) {
        const FileBytePtr file = PackEntry(pack, std::string(btl_file::MOTINFO_XX_BIN[static_cast<size_t>(member)]));
        if (!file.isNull()) LoadInto(m_pc_motinfo[static_cast<size_t>(member)].emplace(), file);
    }
}

namespace btl_motinfo {

CBattleMotionInfoManager& btlMotInfoMan() { return engine::Immortal<CBattleMotionInfoManager>(); }

std::string GetDefMotInfoPackFilePath() {
    return static_cast<int>(lang_func::GetLanguageCode()) <= 0 ? BTL_DEF_MOTINFO_PACK_FILEPATH
                                                               : BTL_DEF_MOTINFO_PACK_FILEPATH_US;
}

}  // namespace btl_motinfo
}  // namespace kx
