#pragma once

#include <array>
#include <string>
#include <vector>

#include "port/mg_memory.hpp"

namespace kx {

/// A request to load a character pack. Loaders keep one, and reset and fill it for each load:
///
///     info.Init();
///     info.pack = pack;
///     info.info = "info.cfg";
///     info.model_stack = info.motion_stack = &stack;
///     chara.LoadChrFile(info);
struct LoadChrInfo {
    static constexpr int MAX_ID_NUM = 8;

    /// What the engine-side model is built from.
    struct Stage {
        enum Flag { None = 0, Model = 1, Motion = 2 };

        int flags = None;
        std::string model_fname;
        std::vector<std::string> motions;

        void Init() { *this = {}; }
        void SetModel(std::string_view name) { model_fname = name, flags |= Model; }
        void AddMotion(std::string_view name) { motions.emplace_back(name), flags |= Motion; }
        bool IsFlag(int mask) const { return (flags & mask) != 0; }
        const std::string& GetModelName() const { return model_fname; }
        int GetMotionCount() const { return engine::Count(motions); }
        std::string GetMotionName(int n) const { return engine::HasIndex(motions, n) ? motions[n] : std::string(); }
    };

    /// A member that was taken out of a pack.
    struct PresetInfo {
        static constexpr int NAME_LEN = 64;

        std::string fname;
        BytePtr adr;
        int size = 0;
    };

    Stage stage;
    FileBytePtr pack;
    /// The name of the info text in the pack.
    std::string info;
    /// Nothing is taken from these, but no model, or no motion, is built without them.
    Link<mgCStack> model_stack, motion_stack;
    bool ol_flag = false;
    /// The data id of a skin whose text gives none.
    int model_id = 0;

    // The data ids that loads have produced. A reset keeps them, and those beyond the capacity are dropped.
    int mot_num = 0;
    std::array<int, MAX_ID_NUM> mot_data_id{};
    static constexpr int mot_num_max = MAX_ID_NUM;
    int skin_num = 0;
    std::array<int, MAX_ID_NUM> skin_model_id{};
    static constexpr int skin_num_max = MAX_ID_NUM;

    int PresetInfoNum = 0;
    std::vector<PresetInfo> pPresetInfoTbl;

    void InitLoadChrInfo() { stage.Init(); }
    void AddMotDataID(int id) {
        if (engine::HasIndex(mot_data_id, mot_num)) mot_data_id[mot_num++] = id;
    }
    void AddSkinModelID(int id) {
        if (engine::HasIndex(skin_model_id, skin_num)) skin_model_id[skin_num++] = id;
    }
    void CopyOutputData(LoadChrInfo& dest) const { dest.mot_num = mot_num, dest.skin_num = skin_num; }
};

/// The request for a character that makes sounds.
struct LoadChrSndInfo : LoadChrInfo {
    int load_effect = 0;
    int auto_load_effect = 0;

    void Clear() { load_effect = auto_load_effect = 0; }
    void Init() { InitLoadChrInfo(), Clear(); }
};

}  // namespace kx
