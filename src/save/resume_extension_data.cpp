/*
 * Remembers what events change on the current map and carries it, with some party-talk and
 * encounter state, into a snapshot and back. The setters write to one shared state that names
 * objects instead of pointing at them, so the live object is looked up again whenever it is
 * needed. SetSaveData refreshes those records from the live map and then copies them out. Resume
 * applies a snapshot to the live map and records its values anew, then ends with ResumeForMapJump,
 * which can also run alone. InitResumeData has to run between maps, or the old map's records would
 * be saved with the new one.
 */
#include "save/resume_extension_data.hpp"

#include "app/scene/kx_scene.hpp"
#include "battle/core/kx_battle.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/map_piece.hpp"
#include "field/map/world/field_sub.hpp"
#include "field/object/gimmick/func_point.hpp"
#include "save/suspend_data.hpp"
#include "script/script_func.hpp"
#include "script/script_function_data.hpp"
#include "text/talk/party_talk_mes_manager.hpp"

namespace kx::ResumeExtensionData {
namespace {

using Mod = MAP_PARTS_MOD_DATA;

constexpr int kHandleCount = 32;

struct MAP_PARTS_ID {
    int mID = -1;
    std::string mName0;
    std::string mName1;
};

// The history is kept in the records that a snapshot stores.
struct MapHistory {
    std::array<MAP_PARTS_ID, kHandleCount> mEohList;
    std::vector<CSuspendMapObject> mEohHistory;
    std::vector<CSuspendFuncPoint> mFuncHistory;
    std::vector<std::string> mTaruDestroy;
};

// What must be forgotten with the map belongs in `map`, which InitResumeData replaces as a whole.
// An empty optional means "never set", which differs from an empty name or a switch that is off.
struct State {
    MapHistory map;
    std::optional<std::string> mPttFname;
    std::optional<bool> mEncountFlag;
};

State& state() { return engine::Immortal<State>(); }

// All three parts have to match. The same part recorded once by number and once by place name
// therefore gets two separate records.
bool IsNamed(const auto& record, int id, const std::string& name0, const std::string& name1) {
    return record.m_id == id && record.m_name0 == name0 && record.m_name1 == name1;
}

auto FindObject(auto& objects, int id, const std::string& name0, const std::string& name1) {
    return std::ranges::find_if(objects,
                                [&](const CSuspendMapObject& object) { return IsNamed(object, id, name0, name1); });
}

// `field` is part of the identity, so points of the same name on the light map and on the main map
// keep separate states.
auto FindPoint(auto& points, int id, const std::string& name0, const std::string& name1, bool field) {
    return std::ranges::find_if(points, [&](const CSuspendFuncPoint& point) {
        return IsNamed(point, id, name0, name1) && point.m_field == field;
    });
}

// The object's entry in the history, marked as having that value.
CSuspendMapObject& Changed(int id, const std::string& name0, const std::string& name1, int type) {
    // May append to the history and so move its storage; the reference is taken after it for that
    // reason. The returned reference is likewise good only until the next append.
    const int index = GetEohHistoryIdx(id, name0, name1);
    CSuspendMapObject& object = state().map.mEohHistory[index];
    // Bits add up over several changes: a position followed by an enable gives 1 | 8 = 9.
    object.m_type |= type;
    return object;
}

const MAP_PARTS_ID* BoundTo(int num) {
    return engine::HasIndex(state().map.mEohList, num) ? &state().map.mEohList[num] : nullptr;
}

// An empty list is stored as no value, so Resume skips that section. Otherwise the snapshot gets a
// copy, which later changes on the map do not touch.
template <class T>
std::optional<std::vector<T>> NullIfEmpty(const std::vector<T>& list) {
    return list.empty() ? std::nullopt : std::optional(list);
}

kxCScene* EventScene() { return ScriptFunc::Data().GameScene(); }

std::vector<Ref<CMap>> ActiveMaps() {
    std::vector<Ref<CMap>> maps(CScene::MapNum);
    // The vector starts with room for the largest number of maps and is then cut to the number
    // reported. Without a scene it ends up empty, and lookups over it find nothing.
    maps.resize(EventScene() ? EventScene()->GetActiveMap(maps) : 0);
    return maps;
}

Ref<CMapParts> PartOf(const CMap& map, int id, const std::string& name) {
    return id == -1 ? map.GetPlaceParts(name) : map.GetPlaceParts(id);
}

// The first map that has the part decides, even when the piece is not in it.
CObjectFrameBase* GetResumeMapObj(std::span<const Ref<CMap>> maps, const CSuspendMapObject& object) {
    for (const Ref<CMap>& map : maps) {
        const Ref<CMapParts> part = PartOf(*map, object.m_id, object.m_name0);
        if (!part) continue;
        // An empty piece name stands for the part itself.
        if (object.m_name1.empty()) return part.get();
        return part->SearchPiece(object.m_name1).get();
    }
    return nullptr;
}

// Where it was recorded or, failing that, anywhere in the scene.
Ref<CFuncPoint> LivePoint(const CSuspendFuncPoint& saved) {
    kxCScene* scene = EventScene();
    if (!scene) return nullptr;
    Ref<CFuncPoint> point;
    if (const Ref<CMap> map = saved.m_field ? field_sub::FldLightMap()[0].pMap : scene->GetMainMap()) {
        // With neither a part number nor a place name, the point belongs to the map itself and is
        // sought in the map's own list.
        if (saved.m_id == -1 && saved.m_name0.empty()) {
            point = map->FuncPointMngr.Search(saved.m_name1);
        } else if (const Ref<CMapParts> part = PartOf(*map, saved.m_id, saved.m_name0)) {
            point = part->FuncPointMngr.Search(saved.m_name1);
        }
    }
    // This fallback goes by the point's name alone and ignores the part and the `field` mark.
    return point ? point : scene->SearchFuncPoint(saved.m_name1);
}

// Recording each value again lets a further save keep it.
void ResumeMapObject(CObjectFrameBase& frame, const CSuspendMapObject& saved) {
    // Values whose bit is not set are left as the map built them, because the record holds nothing
    // meaningful for them.
    if (saved.m_type & Mod::TYPE_POS) {
        frame.SetPosition(saved.GetPos());
        SetEohPos(saved.m_id, saved.m_name0, saved.m_name1, saved.GetPos());
    }
    if (saved.m_type & Mod::TYPE_ROT) {
        frame.SetRotation(saved.GetRot());
        SetEohRot(saved.m_id, saved.m_name0, saved.m_name1, saved.GetRot());
    }
    if (saved.m_type & Mod::TYPE_SCALE) {
        frame.SetScale(saved.GetScale());
        SetEohScale(saved.m_id, saved.m_name0, saved.m_name1, saved.GetScale());
    }
    if (saved.m_type & Mod::TYPE_ENABLE) {
        frame.Show(saved.m_flag);
        SetEohEnable(saved.m_id, saved.m_name0, saved.m_name1, saved.m_flag);
    }
}

std::optional<CSuspendPttInterruptCode> PendingInterrupt() {
    int code = -1;
    CPartyTalkMesManager::INTER_MODE mode{};
    Vec3 origin;
    float distance = 0.0f;
    // Without a pending interrupt there is no record at all, so a later resume leaves the
    // interrupt code alone.
    if (!ScriptFunc::GetPartyTalkMesMan().GetInterInfo(code, mode, origin, distance)) return std::nullopt;
    return CSuspendPttInterruptCode{code, static_cast<int>(mode), origin.x, origin.y, origin.z, distance};
}

}  // namespace

void InitResumeData() { state().map = {}; }

void InitAdventure() { state() = {}; }

void SetEoh(int num, int id, const std::string& name0, const std::string& name1) {
    // Binding stores names only. Binding a number again redirects later changes, while what was
    // recorded for the former object stays in the history.
    if (BoundTo(num)) state().map.mEohList[num] = {id, name0, name1};
}

// The index is not needed here; the call is made because it appends the missing entry.
// UpdateResumeData fills in the values once it finds the object.
void RegistMapObj(int id, const std::string& name0, const std::string& name1) { GetEohHistoryIdx(id, name0, name1); }

int GetEohHistoryIdx(int id, const std::string& name0, const std::string& name1) {
    auto& history = state().map.mEohHistory;
    const auto index = static_cast<int>(FindObject(history, id, name0, name1) - history.begin());
    // A failed search gives the end position, which is just where the new entry lands: with three
    // entries, an unknown object gets index 3. Entries are never removed singly, so an index holds
    // until the map part is reset.
    if (index == engine::Count(history)) history.push_back({.m_id = id, .m_name0 = name0, .m_name1 = name1});
    return index;
}

void SetEohPos(int num, const Vec3& pos) {
    // The overloads that take a number translate it to names and pass on to the overload below.
    // The names passed by reference live in the handle list, not in the history, so an append
    // there cannot invalidate them.
    if (const MAP_PARTS_ID* bound = BoundTo(num)) SetEohPos(bound->mID, bound->mName0, bound->mName1, pos);
}

void SetEohPos(int id, const std::string& name0, const std::string& name1, const Vec3& pos) {
    Changed(id, name0, name1, Mod::TYPE_POS).SetPos(pos);
}

void SetEohRot(int num, const Vec3& rot) {
    if (const MAP_PARTS_ID* bound = BoundTo(num)) SetEohRot(bound->mID, bound->mName0, bound->mName1, rot);
}

void SetEohRot(int id, const std::string& name0, const std::string& name1, const Vec3& rot) {
    Changed(id, name0, name1, Mod::TYPE_ROT).SetRot(rot);
}

void SetEohScale(int num, const Vec3& scale) {
    if (const MAP_PARTS_ID* bound = BoundTo(num)) SetEohScale(bound->mID, bound->mName0, bound->mName1, scale);
}

void SetEohScale(int id, const std::string& name0, const std::string& name1, const Vec3& scale) {
    Changed(id, name0, name1, Mod::TYPE_SCALE).SetScale(scale);
}

void SetEohEnable(int num, bool enable) {
    if (const MAP_PARTS_ID* bound = BoundTo(num)) SetEohEnable(bound->mID, bound->mName0, bound->mName1, enable);
}

void SetEohEnable(int id, const std::string& name0, const std::string& name1, bool enable) {
    // Hiding is recorded as well: the bit says that the flag was set, and the flag says to what.
    Changed(id, name0, name1, Mod::TYPE_ENABLE).m_flag = enable;
}

void SetFuncPointShow(int id, const std::string& name0, const std::string& name1, bool field, bool enable) {
    auto& history = state().map.mFuncHistory;
    // A known point is updated in place, so the snapshot holds one state for it, the latest.
    if (const auto point = FindPoint(history, id, name0, name1, field); point != history.end()) {
        point->m_enable = enable;
    } else {
        history.push_back({id, name0, name1, field, enable});
    }
}

void SetDestroyTaru(const std::string& id) {
    // Adds an id once, however often it is reported.
    if (std::ranges::count(state().map.mTaruDestroy, id) == 0) state().map.mTaruDestroy.push_back(id);
}

// Passing no value clears the name, and the next snapshot then has none.
void SetPttFname(std::optional<std::string> fname) { state().mPttFname = std::move(fname); }

void SetEncountFlag(bool flag) { state().mEncountFlag = flag; }

void UpdateResumeData() {
    const auto maps = ActiveMaps();
    for (CSuspendMapObject& object : state().map.mEohHistory) {
        const CObjectFrameBase* frame = GetResumeMapObj(maps, object);
        // An object that is not on the active maps keeps the values last recorded for it.
        if (!frame) continue;
        // All four values are read from the live object, so all bits are set, even if an event
        // changed just one of them. A resume then restores the whole state.
        object.m_type = Mod::TYPE_POS | Mod::TYPE_ROT | Mod::TYPE_SCALE | Mod::TYPE_ENABLE;
        object.SetPos(frame->GetPosition());
        object.SetRot(frame->GetRotation());
        object.SetScale(frame->GetScale());
        object.m_flag = frame->IsEnable();
    }
    for (CSuspendFuncPoint& saved : state().map.mFuncHistory) {
        if (const Ref<CFuncPoint> point = LivePoint(saved)) saved.m_enable = point->on_flg;
    }
}

void SetSaveData(CSuspendData& data) {
    // Has to come before the copies below, or they would miss changes made since the last
    // recording.
    UpdateResumeData();
    data.ResumeMapObj = NullIfEmpty(state().map.mEohHistory);
    data.ResumeFuncPoint = NullIfEmpty(state().map.mFuncHistory);
    data.ResumeTaruDestroy = NullIfEmpty(state().map.mTaruDestroy);
    data.ResumePttFname = state().mPttFname;
    // A switch that was not set since InitAdventure is not written, so that it does not pass for
    // one that is off.
    if (state().mEncountFlag) data.set_ResumeEncountFlag(*state().mEncountFlag);
    data.set_ResumeEncountLength(kx_battle::EncountMonsters().NextEncountDistance);
    constexpr int kOnlyRead = 1;
    // Mode 1 asks for the current switch; ResumeForMapJump uses mode 0 to set it.
    data.set_ResumeRecallFlag(ScriptFunc::RECALL_FLAG(kOnlyRead, false));
    data.ResumePttInterruptCode = PendingInterrupt();
}

void Resume(const CSuspendData& data) {
    if (data.ResumeMapObj) {
        const auto maps = ActiveMaps();
        // Walks the snapshot's list, not the history, since ResumeMapObject may append to the
        // history during the loop.
        for (const CSuspendMapObject& saved : *data.ResumeMapObj) {
            if (CObjectFrameBase* frame = GetResumeMapObj(maps, saved)) ResumeMapObject(*frame, saved);
        }
    }
    if (data.ResumeFuncPoint) {
        for (const CSuspendFuncPoint& saved : *data.ResumeFuncPoint) {
            const Ref<CFuncPoint> point = LivePoint(saved);
            if (!point) continue;
            point->on_flg = saved.m_enable;
            // Recorded again after the live flag is set, so that the next snapshot includes this
            // point too.
            SetFuncPointShow(saved.m_id, saved.m_name0, saved.m_name1, saved.m_field, saved.m_enable);
        }
    }
    ResumeForMapJump(data);
}

void ResumeForMapJump(const CSuspendData& data) {
    constexpr int kWrite = 0;
    // Here and below, a value that the snapshot lacks leaves the running one unchanged.
    if (data.ResumePttFname) ScriptFunc::PTT_ACTIVE_FNAME(*data.ResumePttFname);
    if (data.IsEnableResumeEncountFlag()) ScriptFunc::ENCOUNT_FLAG(data.ResumeEncountFlag());
    if (data.IsEnableResumeEncountLength())
        kx_battle::EncountMonsters().NextEncountDistance = data.ResumeEncountLength();
    if (data.IsEnableResumeRecallFlag()) ScriptFunc::RECALL_FLAG(kWrite, data.ResumeRecallFlag());
    if (const auto& interrupt = data.ResumePttInterruptCode) {
        ScriptFunc::PTT_INTERRUPT_CODE(interrupt->m_code, interrupt->m_mode,
                                       {interrupt->m_x, interrupt->m_y, interrupt->m_z}, interrupt->m_dist);
    }
}

bool IsResumeDestroyTaru(const CSuspendData& data, const std::string& id) {
    // Looks in the given snapshot, not in the running history. A snapshot without the list gives
    // false.
    return data.ResumeTaruDestroy && std::ranges::count(*data.ResumeTaruDestroy, id) > 0;
}

bool GetResumeEohPos(const CSuspendData& data, int id, const std::string& name0, const std::string& name1, Vec3& pos) {
    // Cleared first, so that after a false result the caller holds the origin and not its old
    // value.
    pos = {};
    if (!data.ResumeMapObj || ActiveMaps().empty()) return false;
    const auto saved = FindObject(*data.ResumeMapObj, id, name0, name1);
    if (saved == data.ResumeMapObj->end()) return false;
    pos = saved->GetPos();
    return true;
}

bool GetResumeFuncPoint(const CSuspendData& data, int id, const std::string& name0, const std::string& name1,
                        bool field, bool& enable) {
    // A saved state can be off too, so the return value, not `enable`, tells whether the point was
    // found.
    enable = false;
    if (!data.ResumeFuncPoint) return false;
    const auto saved = FindPoint(*data.ResumeFuncPoint, id, name0, name1, field);
    if (saved == data.ResumeFuncPoint->end()) return false;
    enable = saved->m_enable;
    return true;
}

}  // namespace kx::ResumeExtensionData
