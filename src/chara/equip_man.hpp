#pragma once

#include <array>

#include "port/mg_memory.hpp"

namespace kx {

class kxCScene;

/// Knows which items' models the four party members wear, and rebuilds those that no longer match their equipment:
/// `LoadCheck` once, then `LoadStep` in every frame while `LoadEndCheck` holds.
/// A place is an `EQUIP_ITEM`. A unit or a place that does not exist is ignored, and reads as 0.
class CEquipMan {
public:
    void Initialize();
    /// Abandons a running load.
    void LoadInit();

    /// In the place where the item is worn.
    void SetItemNo(int unit_id, int item_no);
    void SetItemNo(int unit_id, int eq_type, int item_no);
    void ResetItemNo(int unit_id, int eq_type) { SetItemNo(unit_id, eq_type, 0); }
    int GetItemNo(int unit_id, int eq_no) const;
    void CmdBuildSheildFlg(bool flg) { equip_sheild_ext = flg; }

    /// Takes down the unit's outdated models and reads the new ones into the free rest of `stack`, which must stay
    /// free until the load ends. `need_shield` reads a shield even on a map that shows none.
    void LoadCheck(kxCScene& scene, int unit_id, mgCStack& stack, bool bgload, bool need_shield);
    /// 1 while the models' files are being read, otherwise 0.
    int LoadStep(kxCScene& scene);
    /// True while a load is RUNNING.
    bool LoadEndCheck() const { return loadbg_flag != Load::Idle; }
    void StepScene(kxCScene& /*scene*/) {}

private:
    static constexpr int kUnits = 4, kPlaces = 5;
    enum class Load : int8_t { Idle = 0, Models = 1, Motions = 10 };
    enum MotionFile { kBattleEntry = 0, kBattleExtra = 1, kMotionFiles = 4 };

    static bool HasEntry(int unit_id, int place) {
        return unit_id >= 0 && unit_id < kUnits && place >= 0 && place < kPlaces;
    }
    /// The file that an item's model needs; nothing when the place needs no new one.
    std::optional<std::string> ModelFile(int unit_id, int place, int item_no);
    /// Into the load stack; the null cursor on failure.
    FileBytePtr Read(const std::string& name, bool background, std::string_view syncWarning);
    void TakeDown(kxCScene& scene, int unit_id, std::span<const int> items);
    void BuildModels(kxCScene& scene);
    void BuildDress(kxCScene& scene);
    void ReadMotions(kxCScene& scene);
    void BuildMotions(kxCScene& scene);
    void BuildBattleExtras(kxCScene& scene);

    std::array<std::array<int16_t, kPlaces>, kUnits> equip_list{};
    int load_mode = 0;
    bool loadbg = false;
    /// The steps to wait before the reads are looked at.
    int8_t loadbg_cancel_frm = 0;
    Load loadbg_flag = Load::Idle;
    int8_t loadbg_unit_id = 0;
    mgCStack load_stack;
    BytePtr load_addrress;
    std::array<FileBytePtr, kPlaces> loadbg_buff;
    std::array<FileBytePtr, kMotionFiles> loadbg_mot;
    /// The unit was shown before its dress came down.
    bool active_check = false;
    /// The new weapon needs other motions.
    bool loadbg_chngwep = false;
    bool equip_sheild_ext = false;
};

}  // namespace kx
