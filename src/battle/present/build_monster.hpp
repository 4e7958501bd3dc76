#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/core/ref.hpp"
#include "event/scene_status.hpp"
#include "port/byte_ptr.hpp"
#include "port/mg_memory.hpp"

namespace kx {
class CBattleCharaMan;
class CCharacter2;
class kxCScene;
struct BTL_CHARA_INFO;
}  // namespace kx

namespace kx {

/// Builds the models of a battle's monsters. A model file is read once into an origin model, which is never shown;
/// every monster on the field is a copy of the origin model of its file, so monsters of one kind, and unit ids that
/// share a file, cost one read. Blur models are built and copied alongside.
///
/// The memory areas only size the models' bookkeeping: they are taken from the builder's memory and handed back as
/// the models go, while the models themselves live on stacks of their own.
class CBuildMonster {
public:
    static constexpr int kCharaMax = 32;
    static constexpr int kOriginMax = 6;
    static constexpr int kCopyMax = 32;
    /// Units of 16 bytes that `Load` takes from the monster stack.
    static constexpr int kStackUnits = 137'625;
    /// The width check refuses more called monsters than this.
    static constexpr int kMostCalled = 11;

    enum class BUILD_STAT : int {
        NODATA = 0,
        INIT = 1,
        LOAD = 2,
        BUILD = 3,
        LOAD_WENDREL = 4,
        BUILD_WENDREL = 5,
        DONE = 6
    };

    CBuildMonster();

    void Init();
    /// `Init`, then lists the battle's monsters and takes the builder's memory from `monster_stack`.
    void Load(CBattleCharaMan& btl_chr_man, mgCStack& monster_stack);
    /// One step of the build: a model file read, or a model built and placed into its monster's scene slot.
    int Step(kxCScene& scene, mgCStack& read_stack);
    bool IsDone() const { return stat == BUILD_STAT::DONE; }
    /// The first model is being read, built, or all are done.
    bool IsLoad() const { return stat == BUILD_STAT::LOAD || stat == BUILD_STAT::BUILD || stat == BUILD_STAT::DONE; }

    /// Queues the background reads of a monster unit's model and blur files into `read_stack`; nothing for a unit
    /// outside 100 to 999, without a monster record, or whose file already has an origin model.
    void LoadBG(int unit_id, mgCStack& read_stack);
    /// Builds and registers a model of the unit: the origin model and its first copy when the file has none yet, else
    /// one more copy. 0 when `copy` is set and there is no origin model, else 1 (also when the build failed).
    int Build(kxCScene& scene, int unit_id, mgCStack& read_stack, bool direct, bool copy);
    /// Hands out the first copy of the unit not handed out yet; 1, or 0 with both null.
    int GetChara(int unit_id, Ref<CCharacter2>& chr, Ref<CCharacter2>& blur);
    /// The origin model of the unit's model file, and that origin's unit id through `origin_unit_id`; null when none.
    Ref<CCharacter2> GetOriginChara(int unit_id, int* origin_unit_id = nullptr) const;
    Ref<CCharacter2> GetOriginBlur(int unit_id) const;
    /// Registers built models as a copy, or as the origin model when the unit's file has none; 1.
    int Regist(int unit_id, Ref<CCharacter2> chr, Ref<CCharacter2> blur, BytePtr area);
    /// A copy of the origin model, or the model loaded from the unit's file; null when it cannot be built.
    Ref<CCharacter2> BuildChara(int unit_id, mgCStack& stack, bool direct);
    Ref<CCharacter2> BuildBlur(int unit_id, mgCStack& stack, bool direct);
    /// Loads one model file that was read in the background (or, with `direct`, now); null when it is not there.
    Ref<CCharacter2> Build(int unit_id, mgCStack& stack, std::string_view filename, int tex_b, bool direct);

    /// A copy goes with its blur model and area; an origin model only stops being in use.
    void Delete(const Ref<CCharacter2>& chr);
    /// An origin model or a copy goes, with its blur model and area.
    void DeleteOrigin(const Ref<CCharacter2>& chr);
    /// Every model goes and the builder gives up its memory.
    void DeleteOriginAll();

    /// How many of the first `count` listed units fit the builder's memory, by the reservations they would need.
    int MemoryCheck(std::span<const int> unit_ids, int count);
    /// How many of the first `count` listed monster units can have their models loaded: all of them.
    int MemoryCheck2(std::span<const int> unit_ids, int count) const;
    void BeginMemoryCheck();
    void EndMemoryCheck();
    /// Bracket a round, so that monsters called during it are checked for room on the field.
    void BeginPartyWidthCheck();
    void EndPartyWidthCheck();
    /// How many of the first `count` listed units, in list order, still fit into the monster formation beside the
    /// caller; 0 for a count below 1 or above 11.
    int PartyWidthCheck(int caller_id, int caller_group_id, std::span<const int> unit_ids, int count);
    void DebugDraw() const {}

    int chr_num = 0;
    int chr_cnt = 0;
    int origin_num = 0;
    std::array<int, kOriginMax> origin_unit_id{};
    std::array<Ref<CCharacter2>, kOriginMax> origin_chr{}, origin_blur{};
    std::array<bool, kOriginMax> origin_used{};
    std::array<BytePtr, kOriginMax> origin_addr{};
    /// Counts registrations; it never goes down.
    int cpy_num = 0;
    std::array<int, kCopyMax> cpy_unit_id{};
    std::array<Ref<CCharacter2>, kCopyMax> cpy_chr{}, cpy_blur{};
    std::array<bool, kCopyMax> cpy_used{};
    std::array<BytePtr, kCopyMax> cpy_addr{};
    int chk_addr_num = 0;
    std::array<int, kCharaMax> chk_unit_id{};
    std::array<BytePtr, kCharaMax> chk_addr{};
    int chk_party_num = 0;
    float chk_party_width = 0.0f;
    BUILD_STAT stat = BUILD_STAT::NODATA;
    /// The listed monsters' unit and scene ids.
    struct ListedChara {
        int unit_id = -1;
        int scene_id = -1;
    };
    std::array<ListedChara, kCharaMax> chr_inf{};
    mgCStack stack;

private:
    Ref<CCharacter2> BuildModel(int unit_id, mgCStack& stack, bool direct, bool blur);
    void BuildAndPlace(kxCScene& scene, int unit_id, int scene_id, mgCStack& read_stack, SCN_ST status);
    void ClearOrigin(int i);
    void ClearCopy(int i);
    int FindOrigin(const Ref<CCharacter2>& chr) const;
    int FindCopy(const Ref<CCharacter2>& chr) const;
};

namespace buildMonster {
/// The scene slot of a monster's own death model.
inline constexpr int BTL_DEAD_EFF_SCENE_ID = 189;
inline CBuildMonster& btlBuildMonster() { return engine::Immortal<CBuildMonster>(); }
}  // namespace buildMonster

}  // namespace kx
