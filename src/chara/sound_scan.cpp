// The sound lines of a pack's info text.
#include "chara/chara_snd.hpp"
#include "chara/info_scan.hpp"
#include "chara/stage_character.hpp"
#include "port/file.hpp"
#include "port/pack_file.hpp"
#include "port/tag_args.hpp"

namespace kx::charasnd {
namespace {

// The state of one pass over an info text. MOTION and AMIXER lines select the motion data that
// later lines refer to, so the order of the lines matters. SE_START opens a list, SE and SELP
// lines fill it, and SE_END hands it to the character.
struct SCAN_INFO {
    CCharaSnd& nowChr;
    LoadChrSndInfo& LoadInfo;
    // Negative until a MOTION or AMIXER line has been read; StartList refuses to open a list
    // before that.
    int nowMotionDataID = -1;
    int nowMotionPartsID = 0;
    /// The list being collected, and how much of it is filled.
    CHRINFO::SE_HEADER_LIST seList;
    int nowSeNum = 0;

    void Scan() {
        character::AnalysisInfoConfig(LoadInfo, {
                                                    {"MOTION", [this](TagArgs args) { Motion(args); }},
                                                    {"AMIXER", [this](TagArgs args) { Motion(args); }},
                                                    {"SE_START", [this](TagArgs args) { StartList(args.Int(0)); }},
                                                    {"SE", [this](TagArgs args) { Single(args); }},
                                                    {"SELP", [this](TagArgs args) { Looped(args); }},
                                                    {"SE_END", [this](TagArgs) { EndList(); }},
                                                    {"MOTION_EVENT", [this](TagArgs args) { MotionEvents(args); }},
                                                    {"EFFECT", [this](TagArgs args) { Effects(args); }},
                                                });
    }

    // Searched anew at each call, because a MOTION line can change both ids between two sound
    // lines.
    Ref<CMotionData> NowMotion() const { return nowChr.MotionMngr.SearchMotionData(nowMotionPartsID, nowMotionDataID); }

    std::string CharaName() const {
        // A character without a name goes by the base name of its stage model's file. With
        // neither, the result is empty.
        return nowChr.Name.empty() && nowChr.stageCharacter ? file::GetBaseName(nowChr.stageCharacter->filepath)
                                                            : nowChr.Name;
    }

    /// A position up to 1 is a share of the motion, and one above it a frame. 0 for an unknown motion.
    float FrameOf(std::string_view motion, float position) const {
        const Ref<CMotionData> data = NowMotion();
        const Ref<MOTION_KEY> key = data ? data->GetMotionKey(motion) : nullptr;
        // For a motion from key 100 to 200, a position of 0.5 gives 150 and one of 1 gives 200,
        // while 130 stays 130.
        return !key ? 0.0f : position <= 1.0f ? key->KeyAt(position) : position;
    }

    void Motion(const TagArgs& args) {
        nowMotionDataID = args.Int(0);
        // A line without a third argument keeps the part chosen before.
        nowMotionPartsID = args.Int(2, nowMotionPartsID);
    }

    void StartList(int count) {
        // Cleared before the checks, so that after a refused start Add finds no room and EndList
        // registers nothing.
        seList.InitSE_HEADER_LIST();
        nowSeNum = 0;
        if (!LoadInfo.motion_stack || count <= 0 || nowMotionDataID < 0 || nowMotionPartsID < 0 || !NowMotion()) return;
        // The entries are all made here, and Add only fills them. The count comes from the text,
        // so it is capped.
        seList = {nowMotionPartsID, nowMotionDataID,
                  mg_memory::NEW_TABLE<CHRINFO::SE_HEADER>(std::min(count, kLongestInfoTable))};
    }

    void Add(const CHRINFO::SE_HEADER& entry) {
        // Drops entries at key 0 or below, which includes those of an unknown motion, and entries
        // beyond the announced count.
        if (entry.frame > 0.0f && nowSeNum < seList.num()) *seList.se_header[nowSeNum++] = entry;
    }

    void Single(const TagArgs& args) {
        if (!args.Has(3)) return;
        // Arguments: motion name, sound type, sound id or texture animation name, position, and
        // for a texture animation the switch.
        CHRINFO::SE_HEADER entry{.frame = FrameOf(args.Text(0), args.Float(3)),
                                 .se_type = static_cast<int16_t>(args.Int(1))};
        if (args.Int(1) == SE_TYPE_ANIME) {
            entry.str = args.Text(2);
            // Anything other than OFF, in upper or lower case, switches the animation on.
            entry.u_s = !engine::EqualsIgnoringCase(args.Text(4), "OFF");
        } else {
            entry.u_s = static_cast<int16_t>(args.Int(2));
        }
        Add(entry);
    }

    void Looped(const TagArgs& args) {
        const float end = FrameOf(args.Text(0), args.Float(4));
        // An end of 0 means that the motion is unknown or the range is empty, and such a loop
        // would have no key to stop at. Written as a negation, the test also refuses a NaN.
        if (!args.Has(5) || !(end > 0.0f)) return;
        Add({.frame = FrameOf(args.Text(0), args.Float(3)),
             .frame2 = end,
             .stop_time = static_cast<int16_t>(args.Int(5)),
             .se_type = static_cast<int16_t>(args.Int(1)),
             .u_s = static_cast<int16_t>(args.Int(2))});
    }

    void EndList() {
        // A filled entry proves that StartList found a motion stack, so the pointer can be
        // followed here. Entries announced but not filled are copied too, with a key of 0.
        if (nowSeNum > 0) nowChr.NewSeList(nowMotionDataID, DELETE_KEY(*LoadInfo.motion_stack))->Memcpy(seList);
    }

    void MotionEvents(const TagArgs& args) {
        if (!LoadInfo.motion_stack) return;
        for (int i = 0; i < args.count(); ++i) {
            // Held in a local, so that the text outlives the LoadData call that reads it.
            const FileBytePtr text = file::GetPackFile(LoadInfo.pack, args.Text(i));
            nowChr.m_MEvent.LoadData({.parts_id = nowMotionPartsID,
                                      .data_id = nowMotionDataID,
                                      .stack = LoadInfo.motion_stack,
                                      .mtnman = &nowChr.MotionMngr,
                                      .text_file_name = args.Text(i),
                                      .text_data = text,
                                      .text_size = text.filesize},
                                     GetDisguisedEfpAssetPrefix(CharaName()));
        }
        // Once, after the files of the whole line are loaded.
        nowChr.SetupMotionEvent();
    }

    void Effects(const TagArgs& args) {
        for (int i = 0; i < args.count(); ++i) {
            const std::string name = GetDisguisedEfpAssetName(CharaName(), file::GetBaseName(args.Text(i)));
            // Unlike the sound lists, effects are loaded even without a motion stack; the null
            // pointer is passed on.
            nowChr.LoadEffect(file::GetPackFile(LoadInfo.pack, args.Text(i)),
                              {.efp_info = {.name = name}, .data_id = nowMotionDataID, .stack = LoadInfo.motion_stack});
        }
    }
};

}  // namespace

void ScanInfoFile(CCharaSnd& chara, LoadChrSndInfo& info) { SCAN_INFO{.nowChr = chara, .LoadInfo = info}.Scan(); }

std::string GetDisguisedEfpAssetPrefix(std::string_view charaName) { return "ts_" + std::string(charaName) + "_"; }

// An effect "hit" of the character "c01" becomes "ts_c01_hit", which keeps equally named effects
// of two characters apart.
std::string GetDisguisedEfpAssetName(std::string_view charaName, std::string_view effectName) {
    return GetDisguisedEfpAssetPrefix(charaName).append(effectName);
}

}  // namespace kx::charasnd
