#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/scene/xscene.hpp"
#include "effect/script/eff_script.hpp"
#include "port/byte_ptr.hpp"
#include "port/mg_memory.hpp"

namespace engine {
class Object;
}

namespace kx {

class CScene;

/// An effect that is built and can be started.
struct BASE_EFF_SCRIPT {
    int base_index = -1;
    Ref<CCharacter2> chara;
    BytePtr spt_file;
    int level = 0;
};

/// Builds effects from their files and runs any number of copies of each (docs/effects.md);
/// `kx_main::GetKxFootEffect()` is the one. A script that fails is reported and deleted.
///
/// A running script is addressed by a character and its table number there. A negative table number means the script
/// that was created last, until the end of the next Step. What takes an address returns 1, or 0 when nothing is there.
class CEffectScriptMan : public CppClass, public engine::Linkable {
public:
    static constexpr int ESM_BASE_MAX = 64;
    static constexpr int ESM_DATA_PTR_NUM = 8;
    /// A script starts with PROC.
    static constexpr int ESM_SCRIPT_PROG_INIT = 100, ESM_SCRIPT_PROG_PROC = 200, ESM_SCRIPT_PROG_FINISH = 300;
    static constexpr int RENDER_QUEUE_NONE = -1;
    // Limits that keep a faulty script from filling the memory.
    static constexpr int kMostSprites = 4096, kMostScripts = 4096;

    /// 1 is the map's, and 5 the battle's.
    enum BUILD_LEVEL : int {
        BUILD_LEVEL_DEFAULT,
        BUILD_LEVEL1,
        BUILD_LEVEL2,
        BUILD_LEVEL3,
        BUILD_LEVEL4,
        BUILD_LEVEL5,
        BUILD_LEVEL_MAX
    };
    /// What is held: the script alone, everything, all but the drawing, or the drawing.
    enum PAUSE_TYPE : int {
        PAUSE_TYPE_NON,
        PAUSE_TYPE_SCRIPT,
        PAUSE_TYPE_ALL,
        PAUSE_TYPE_STEP,
        PAUSE_TYPE_DRAW,
        PAUSE_TYPE_MAX
    };

    /// An effect's two files, between reading and building.
    struct ParamsOfLoadBaseEffSpt {
        int index = -1;
        Link<mgCStack> stack;
        int texb = 0;
        FileBytePtr buf1, buf2;
        int fsize1 = 0, fsize2 = 0;
        /// 1 read, 0 already built, -1 failed.
        int ret = -1;
    };

    /// Forgets every base and script.
    void Initialize(Link<mgCStack> stack, int texb, int tb_num, Link<CScene> scene);
    /// Nothing can be started without one. Null is ignored.
    void SetWorkBuffer(Link<mgCStack> stack);
    Link<mgCStack> GetWorkBuffer() const { return work_stack; }
    void SetReadBuffer(BytePtr buff) { read_buff = std::move(buff); }
    void ChengeBuildLevel(BUILD_LEVEL level) { now_build_level = level; }

    // Bases. A null stack stands for the one given to Initialize. A build gives 1, 0 for an effect that is built
    // already or whose image does not fit, and -1 for any other failure.
    /// -1 for an unknown name.
    static int SearchBaseNo(std::string_view name);
    /// Appends the paths of the model or image and of the script. 0 for an unknown effect.
    static int GetNeedFilePath(int index, std::string& fname1, std::string& fname2);
    /// Let the model's bundle load before building. A missing model or image is no failure: the effect is built, and
    /// the file reported. A missing script is reported, and the read fails.
    ParamsOfLoadBaseEffSpt ReadBaseEffSpt(int index, Link<mgCStack> stack, int texb) const;
    int BuildBaseEffSpt(const ParamsOfLoadBaseEffSpt& load_params);
    int LoadBaseEffSpt(int index, Link<mgCStack> stack, int texb);
    int BuildBase(int index, const FileBytePtr& file1, int fsize1, const BytePtr& file2, int fsize2,
                  Link<mgCStack> stack, int texb);
    /// From the two files as members of a pack.
    int BuildPack(int index, const FileBytePtr& pack, Link<mgCStack> stack, int texb);
    /// The character of the first base with that effect's model, or null.
    Ref<CCharacter2> GetBaseChara(int index) const;
    /// With their running scripts.
    void ClearBaseFromLevel(BUILD_LEVEL level);

    // The same by name.
    static int GetNeedFilePath(std::string_view name, std::string& fname1, std::string& fname2) {
        return GetNeedFilePath(SearchBaseNo(name), fname1, fname2);
    }
    ParamsOfLoadBaseEffSpt ReadBaseEffSpt(std::string_view name, Link<mgCStack> stack, int texb) const {
        return ReadBaseEffSpt(SearchBaseNo(name), stack, texb);
    }
    int LoadBaseEffSpt(std::string_view name, Link<mgCStack> stack, int texb) {
        return LoadBaseEffSpt(SearchBaseNo(name), stack, texb);
    }
    int BuildBase(std::string_view name, const FileBytePtr& file1, int fsize1, const BytePtr& file2, int fsize2,
                  Link<mgCStack> stack, int texb) {
        return BuildBase(SearchBaseNo(name), file1, fsize1, file2, fsize2, stack, texb);
    }
    int BuildPack(std::string_view name, const FileBytePtr& pack, Link<mgCStack> stack, int texb) {
        return BuildPack(SearchBaseNo(name), pack, stack, texb);
    }
    Ref<CCharacter2> GetBaseChara(std::string_view name) const { return GetBaseChara(SearchBaseNo(name)); }

    // Running scripts.
    /// With `tbl_ent` it takes that character's first free table number. Null when it cannot be started.
    Ref<EFF_SCRIPT> CreateEffSpt(int index, int chr_no, bool tbl_ent, int ef_bit);
    /// Gives the table number: -1 without `tbl_ent` too.
    int CreateEffSpt(std::string_view name, int chr_no, bool tbl_ent, int ef_bit);
    void DeleteEffSpt(Ref<EFF_SCRIPT> ptr);
    /// 1 for any cell of the table, also an empty one.
    int DeleteEffSpt(int chr_id, int tbl_no);
    void ClearEffectFromLevel(int level);
    void ClearEffectFromChrid(int chrid);
    void AllClearEffSpt();
    /// In the order in which they run.
    const std::vector<Ref<EFF_SCRIPT>>& scripts() const { return m_scripts; }

    /// These two do not know the script created last.
    int SetScriptProgNo(int prog_no, int chr_id, int tbl_no);
    int Pause(int pause, int chr_id, int tbl_no);
    void PauseFromLevel(int level, int pause);

    int SetScriptVect1(Vec3 vect, int chr_id, int tbl_no);
    int SetScriptVect2(Vec3 vect, int chr_id, int tbl_no);
    int SetScriptTargetId(int tid, int chr_id, int tbl_no);
    /// The script keeps its address.
    int SetScriptUserId(int uid, int chr_id, int tbl_no);
    int SetOrigin(Vec3 ori, int chr_id, int tbl_no);
    int SetValueI(int no, int val, int chr_id, int tbl_no);
    int SetValueF(int no, float val, int chr_id, int tbl_no);
    Ref<CCharacter2> GetCharacter(int chr_id, int tbl_no) const;

    // These only say whether the script exists.
    int SetTexb(int /*texb*/, int chr_id, int tbl_no) const { return Exists(chr_id, tbl_no); }
    int GetScriptVect1(Vec3 /*vect*/, int chr_id, int tbl_no) const { return Exists(chr_id, tbl_no); }
    int GetScriptVect2(Vec3 /*vect*/, int chr_id, int tbl_no) const { return Exists(chr_id, tbl_no); }
    int GetScriptTargetId(int /*tid*/, int chr_id, int tbl_no) const { return Exists(chr_id, tbl_no); }
    int GetScriptUserId(int /*uid*/, int chr_id, int tbl_no) const { return Exists(chr_id, tbl_no); }
    // A script has no other character than its base's.
    int AssignCharacter(const Ref<EFF_SCRIPT>& /*script*/, int /*num*/) const { return 0; }
    int SetCharacter(const Ref<CCharacter2>& /*chr*/, int /*chr_id*/, int /*tbl_no*/) const { return 0; }

    /// None without a work stack, and for a count outside 0 to kMostSprites.
    std::optional<std::vector<ES_SPRITE>> AssignSprite(int num) const;
    void DeleteSprite(std::optional<std::vector<ES_SPRITE>>& del) const { del.reset(); }

    /// Runs each script once, also those that are started meanwhile; `step` is for their characters.
    void Step(float step);
    void Draw();

    // For the mesh renderers of a tree.
    void ChangeRenderQueue(engine::Object& object, int queueVal);
    /// Adds to the last queue that was set, or else to the first that is met.
    void AddRenderQueue(engine::Object& object, int addVal);

private:
    using Row = std::array<Ref<EFF_SCRIPT>, ESM_DATA_PTR_NUM>;

    const BASE_EFF_SCRIPT* FindBase(int index) const;
    Ref<CCharacter2> BuildCharacter(int index, const FileBytePtr& pack, mgCStack& stack) const;
    /// An effect built without its model or picture runs, but shows nothing: that is reported under the file's path.
    static void ReportMissingLook(int index);
    Ref<EFF_SCRIPT> Start(const BASE_EFF_SCRIPT& base) const;
    Ref<EFF_SCRIPT> InCell(int chr_id, int tbl_no) const;
    Ref<EFF_SCRIPT> Addressed(int chr_id, int tbl_no) const {
        return tbl_no < 0 ? last_data_ptr : InCell(chr_id, tbl_no);
    }
    int Exists(int chr_id, int tbl_no) const { return Addressed(chr_id, tbl_no) ? 1 : 0; }
    void DeleteIf(const std::function<bool(const EFF_SCRIPT&)>& test);

    Link<mgCStack> std_stack, work_stack;
    BytePtr read_buff;
    BUILD_LEVEL now_build_level = BUILD_LEVEL_DEFAULT;
    std::array<std::optional<BASE_EFF_SCRIPT>, ESM_BASE_MAX> base_es;
    /// How many were ever built.
    int base_num = 0;
    std::array<Row, xscene::SCN_CHARA_NUM> data_ptr;
    Ref<EFF_SCRIPT> last_data_ptr;
    std::vector<Ref<EFF_SCRIPT>> m_scripts;
    int base_render_queue = RENDER_QUEUE_NONE;
};

}  // namespace kx
