/*
 * Turns the info text of a character pack into calls on one CCharacter, and moves image and motion
 * members out of a pack into a table. A scan makes a SCAN_INFO, which pairs tags with its handlers
 * and has AnalysisInfoConfig run the text against them. The handlers share state from line to line
 * (the motion last built, the open key table, the next free object entry), so the order of lines
 * in the text matters.
 */
#include "chara/info_scan.hpp"

#include "app/app.hpp"
#include "app/stage_main.hpp"
#include "chara/character.hpp"
#include "chara/character_attribute.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "port/pack_file.hpp"
#include "port/tag_args.hpp"

namespace kx::character {
namespace {

/// The reading of one info text onto one character.
struct SCAN_INFO {
    CCharacter& nowChr;
    LoadChrInfo& LoadInfo;
    Ref<CMotionData> nowMotion;
    /// None before the first "KEY_START".
    std::optional<CMotionData::Keys> nowKeyPtr;
    /// The next free entry object.
    int EntryObjNum = 0;

    // Binds a member function to this object. The result holds a bare `this`, so it must not
    // outlive the SCAN_INFO, a temporary that lives until the scan call returns.
    template <class Handler>
    auto Tag(Handler handler) {
        return [this, handler](TagArgs args) { std::invoke(handler, this, args); };
    }

    // The top node name is set first, so it is in place before any handler runs, and even when the
    // text is missing.
    void Scan(CScriptInterpreter::Tags tags) {
        SetTopNodeName(nowChr, LoadInfo);
        AnalysisInfoConfig(LoadInfo, tags);
    }

    void ScanCharacter() {
        Scan({
            {"V2", IgnoreTag},
            {"NAME", IgnoreTag},
            {"IMG", Tag(&SCAN_INFO::Image)},
            {"IMG_END", IgnoreTag},
            {"BODY_SIZE", Tag(&SCAN_INFO::BodySize)},
            {"SCALE", Tag(&SCAN_INFO::Scale)},
            {"MATERIAL_ANIME", IgnoreTag},
            {"POLY_NUM", IgnoreTag},
            {"MODEL", Tag(&SCAN_INFO::Model)},
            {"SHADOW_MODEL", Tag(&SCAN_INFO::Shadow)},
            {"OBJECT_NAME_NUM", Tag(&SCAN_INFO::ObjectCount)},
            {"OBJECT_NAME2", Tag(&SCAN_INFO::ObjectNames)},
            {"OBJECT_NAME3", Tag(&SCAN_INFO::ObjectNames)},
            {"MOTION", Tag(&SCAN_INFO::Motion)},
            {"AMIXER", Tag(&SCAN_INFO::Motion)},
            {"OUTLINE", IgnoreTag},
            {"OUTLINE_LEVEL", IgnoreTag},
            {"KEY_START", Tag(&SCAN_INFO::KeyStart)},
            {"KEY", Tag(&SCAN_INFO::Key)},
            {"KEY_END", Tag(&SCAN_INFO::KeyEnd)},
            {"CLOTH_START", IgnoreTag},
            {"CLOTH", IgnoreTag},
            {"CLOTH_END", IgnoreTag},
        });
    }

    void ScanSkin() {
        Scan({
            {"IMG", Tag(&SCAN_INFO::Image)},
            {"IMG_END", IgnoreTag},
            {"MODEL", Tag(&SCAN_INFO::SkinModel)},
            {"SHADOW_MODEL", Tag(&SCAN_INFO::Shadow)},
        });
    }

    void Image(const TagArgs& args) { nowChr.LoadTexAnime(LoadInfo.pack.filepath, args.Text(1), args.Int(0)); }

    void BodySize(const TagArgs& args) {
        nowChr.Height = args.Float(0);
        nowChr.Width = args.Float(1);
    }

    void Scale(const TagArgs& args) {
        nowChr.ChrScale = {args.Float(0), args.Float(1), args.Float(2)};
        nowChr.SetScale(nowChr.ChrScale);
    }

    void Model(const TagArgs& args) { nowChr.ConstructChrModel(LoadInfo, args.Text(0)); }

    // The model under the same data id is deleted before a slot is looked for. The character's own
    // body is disabled, and the id recorded, only once the sub body has been created.
    void SkinModel(const TagArgs& args) {
        if (!LoadInfo.model_stack) return;
        nowChr.UnbindTexAnime();
        LoadInfo.stage.SetModel(args.Text(0));
        const Link<StageCharacter> model = App::stageMain().CharaModelLoadModel(nowChr, LoadInfo);

        // A second argument of 3 gives data id 3; without one the request's model_id is used.
        const int data_id = args.Int(1, LoadInfo.model_id);
        nowChr.DeleteModel(data_id);
        const int slot = nowChr.GetEmptySubBody();
        mgCModelBody* body = nowChr.GetSubBody(slot);
        if (!body) return;
        body->InitModelBody();
        CHRINFO_MODEL* entry = nowChr.NewModelInfo(data_id);
        if (!entry) return;
        entry->m_BodyID = slot;
        if (!mgCModel::CreateSubBody(*body, model->filepath)) return;
        nowChr.GetBody().DisableData();
        LoadInfo.AddSkinModelID(data_id);
    }

    void Shadow(const TagArgs&) {
        if (!nowChr.stageCharacter) return;
        nowChr.stageCharacter->ShadowInstantiate();
        nowChr.stageCharacter->SetShadowObjActive(nowChr.GetShadowModelEnable());
    }

    // Only the first call creates the table, so an OBJECT_NAME_NUM line sets the size only when it
    // comes before the names. A table that the character already has is kept.
    void EnsureObjectTable(int count) {
        if (nowChr.IndexObjectNum() > 0) return;
        nowChr.CreateEntryObject(count);
        EntryObjNum = 0;
    }

    void ObjectCount(const TagArgs& args) {
        if (LoadInfo.model_stack) EnsureObjectTable(args.Int(0));
    }

    void ObjectNames(const TagArgs& args) {
        if (!LoadInfo.model_stack) return;
        EnsureObjectTable(INDEX_OBJECT_NUM2);
        if (!nowChr.GetTopFrame()) return;
        const int kind = args.Int(0);
        if (kind >= INDEXOBJ_ID_NECK) return ObjectWithParameters(kind, args);

        // Each name is followed by a number that nothing uses; a single name may stand alone.
        const int names = args.count() > 2 ? (args.count() - 1) / 2 : 1;
        // Names stand at arguments 1, 3, 5 and so on. Five arguments give (5 - 1) / 2 = 2 names,
        // at 1 and 3.
        for (int i = 0; i < names; ++i) {
            const Ref<CHRINFO_INDEXOBJ> entry = nowChr.GetEntryObject(EntryObjNum);
            const std::string name = args.Text(1 + 2 * i);
            // An empty name uses up no entry: EntryObjNum stays, and the next name gets the same
            // one.
            if (!entry || name.empty()) continue;
            nowChr.SetObjectID(kind, name);
            entry->frm_id = name;
            entry->id = kind;
            ++EntryObjNum;
        }
    }

    void ObjectWithParameters(int kind, const TagArgs& args) {
        const Ref<CHRINFO_INDEXOBJ> entry = nowChr.GetEntryObject(EntryObjNum);
        // The frame is searched for under the changed node name, but the entry keeps the name as
        // written. A name without a frame uses up no entry.
        if (!entry || nowChr.SearchFrameID(mgCModel::ChangeNodeName(args.Text(1))) < 0) return;
        *entry = {.frm_id = args.Text(1), .id = kind};
        for (int i = 0; i < CHRINFO_INDEXOBJ::PARAM_NUM; ++i) entry->param[i] = args.Float(2 + i);
        ++EntryObjNum;
    }

    // The motion kept here is the one that KEY_END fills, so its line has to come before the end
    // of the key block.
    void Motion(const TagArgs& args) {
        if (auto motion = nowChr.ConstructChrMotion(LoadInfo, args.Int(0), args.Text(1), args.Int(2)))
            nowMotion = motion;
    }

    // Starts an empty table, dropping the keys of an earlier block. Without a motion stack there
    // is no table, and the KEY and KEY_END lines do nothing.
    void KeyStart(const TagArgs&) {
        if (LoadInfo.motion_stack) nowKeyPtr.emplace();
    }

    // The place of a key in the table becomes its motion id. A line with fewer than four arguments
    // adds no key and so takes no id.
    void Key(const TagArgs& args) {
        if (!args.Has(3) || !nowKeyPtr) return;
        nowKeyPtr->push_back(MakeRef<MOTION_KEY>(
            MOTION_KEY{args.Text(0), static_cast<float>(args.Int(1)), static_cast<float>(args.Int(2)), args.Float(3)}));
    }

    // Replaces the motion's whole key table with a copy of the list; the MOTION_KEY objects are
    // shared.
    void KeyEnd(const TagArgs&) {
        if (nowKeyPtr && nowMotion) nowMotion->SetMotionKey(*nowKeyPtr);
    }
};

bool IsPreset(std::string_view name) {
    const std::string ext = file::GetExt(name);
    return engine::EqualsIgnoringCase(ext, "img") || engine::EqualsIgnoringCase(ext, "mot");
}

// The entry stays in the chain, under a name that nobody asks for.
void BlankEntry(const BytePtr& at, FILE_PACK_HEADER header) {
    // The whole name field is cleared first, so that nothing of a longer old name remains behind
    // the new one.
    std::ranges::fill(at.Span(LoadChrInfo::PresetInfo::NAME_LEN), 0);
    header.fname = " empty header";
    header.size = 0;
    // The header's next_adr is left as it was read, which is what keeps the chain whole.
    header.Store(at);
}

}  // namespace

void ScanInfoFile(CCharacter& chara, LoadChrInfo& info) {
    SCAN_INFO{.nowChr = chara, .LoadInfo = info}.ScanCharacter();
}

void ScanInfoSkinFile(CCharacter& chara, LoadChrInfo& info) { SCAN_INFO{.nowChr = chara, .LoadInfo = info}.ScanSkin(); }

int SetTopNodeName(CCharacter& chara, const LoadChrInfo& info) {
    // A pack outside the data folder leaves the character's name untouched, while a path that the
    // table does not list sets it to empty.
    const std::string path = StageCharacter::GetRelativePath(info.pack.filepath).value_or("");
    if (path.empty()) return 0;
    chara.TopNodeName = App::charaAttr().GetTable(path, CharacterAttribute::TYPE::TOP_NODE).value_or("");
    return 1;
}

void AnalysisInfoConfig(const LoadChrInfo& info, CScriptInterpreter::Tags tags) {
    engine::Guarded(info.pack.filepath, [&] {
        const FileBytePtr text = file::GetPackFile(info.pack, info.info);
        if (text) return CScriptInterpreter::Analysis(text, tags);
        Debug::LogWarning("not found: pack={0}, info={1} \n", info.pack.filepath, info.info);
        // Loaders pass on the null cursor of an optional pack that is not there.
        if (info.pack) engine::ReportError(info.pack.filepath, "the pack has no readable " + info.info);
    });
}

FileBytePtr chrCreatePresetInfo(const FileBytePtr& pack, std::span<LoadChrInfo::PresetInfo> table, int& num) {
    // On entry `num` is the limit, on return the count. With 16 asked for and a table of 10, at
    // most 10 are taken; a negative limit takes none.
    const int capacity = std::min(std::exchange(num, 0), engine::Count(table));
    for (BytePtr at = pack; num < capacity;) {
        const auto header = FILE_PACK_HEADER::LoadCreate(at);
        if (!header.EnableData()) break;
        // The data address counts from this header, not from the start of the pack. A member whose
        // data does not fit is passed over, and the walk goes on.
        if (const BytePtr data = at + header.adr; IsPreset(header.fname) && header.adr >= 0 && data.Has(header.size)) {
            table[num++] = {header.fname, data.PeekBytePtr(header.size), header.size};
            // BlankEntry gets a copy of the header, so next_adr below is still the value read from
            // the pack.
            BlankEntry(at, header);
        }
        // An offset of 0 marks the last entry; following it would read the same header for ever.
        if (header.next_adr == 0 || !at.Has(header.next_adr)) break;
        at += header.next_adr;
    }
    return pack;
}

BytePtr SearchPresetFile(const LoadChrInfo& info, std::string_view name, int& size) {
    // The count is capped by the table's real length, so a PresetInfoNum that is too large reads
    // nothing past the end.
    for (int i = 0; i < std::min(info.PresetInfoNum, engine::Count(info.pPresetInfoTbl)); ++i) {
        const LoadChrInfo::PresetInfo& entry = info.pPresetInfoTbl[i];
        // Set before the comparison, so a match returns with its own size; after a search without
        // one it is put back to 0.
        size = entry.size;
        if (engine::EqualsIgnoringCase(entry.fname, name)) return entry.adr;
    }
    size = 0;
    return {};
}

}  // namespace kx::character
