/*
 * Keeps the menu's part groups in a fixed pool of slots linked into one chain, and finds, shows,
 * moves and draws them by name id. SetUserStack has to make the pools before SetIndexEntry can
 * copy definition rows into slots. UpdateFrameRelation then turns the parent ids into parent,
 * child and brother pointers, which the visibility and drawing code follows. An id that is not in
 * the chain is ignored or answered with false, null or a default. Step and Draw walk the same
 * chain and do nothing while the manager is disabled.
 */
#include "menu/legacy/parts/menu_parts_group_manager.hpp"

#include "engine/core/numbers.hpp"
#include "menu/legacy/menu_draw_info.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "port/debug.hpp"
#include "text/legacy/kx_mes_window.hpp"
#include "ui/message/message_window_manager.hpp"
#include "ui/message/null_message_control.hpp"

namespace kx {
namespace {

using menu_base::MENU_PARTS_GROUP_NUM;
using menu_base::MENU_PARTS_MOVEINFO_NUM;
using menu_base::MPRTS_GRP_ATTR_INACTIVE;
using menu_base::MPRTS_GRP_ATTR_VIS;

constexpr int kDepthForAll = 128;                 // the generations that a framenum of -1 reaches
constexpr int kMostSteps = MENU_PARTS_GROUP_NUM;  // no walk along parents or the chain goes further than this
constexpr float kInactiveColour = 0.7f, kInactiveAlpha = 0.9f;
constexpr float kMessageAlphaScale = 128.0f;  // a message's alpha runs from 0 to 128

// The VIS bit works in reverse: a set bit hides the group, so showing it clears the bit.
void SetHidden(MPARTS_PRIM_GROUP& group, bool visible) {
    if (visible)
        group.m_g_attr &= ~MPRTS_GRP_ATTR_VIS;
    else
        group.m_g_attr |= MPRTS_GRP_ATTR_VIS;
}

template <class List>
auto* ElementOf(List list, int index) {
    // The list is taken by value, so it has to be a view such as a span. A container would be
    // copied, and the returned pointer would dangle.
    return engine::HasIndex(list, index) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

// A negative x means that no ratio is set; only then do the message methods place the window from
// the group's position.
bool HasCentreRatio(const CMessage& mes) { return mes.mKXWinCP.x >= 0.0f; }

}  // namespace

CMenuPartsGroupManager::CMenuPartsGroupManager() = default;

template <class Visit>
void CMenuPartsGroupManager::ForEachInChain(Visit&& visit) const {
    if (prim_group.empty()) return;
    // The walk starts at the first slot of the pool and ends at the first slot without a group, so
    // an empty first slot means that nothing is visited. The step limit ends the walk even if the
    // links form a ring.
    const CMPartsPrimGroupList* slot = &prim_group.front();
    for (int steps = 0; slot && slot->self && steps < MENU_PARTS_GROUP_NUM; ++steps) {
        visit(*slot->self);
        slot = slot->next;
    }
}

const std::array<MPARTS_PARTSDRAW_FUNC, static_cast<int>(eMPRIMTYPE_::MAX)>&
CMenuPartsGroupManager::_mparts_draw_func() {
    // Built once, on first use. Kinds other than MESS and MESS2 keep a null entry, which
    // DrawMenuParts skips.
    static const auto functions = [] {
        std::array<MPARTS_PARTSDRAW_FUNC, static_cast<int>(eMPRIMTYPE_::MAX)> table{};
        table[static_cast<int>(eMPRIMTYPE_::MESS)] = &DrawMPartsMessPrim;
        table[static_cast<int>(eMPRIMTYPE_::MESS2)] = &DrawMPartsMessPrim;
        return table;
    }();
    return functions;
}

// Set-up and entry.

void CMenuPartsGroupManager::Initialize() {
    prim_group.clear();
    pMoveInfoTable.clear();
    regi_tex = nullptr;
}

void CMenuPartsGroupManager::SetUserStack(mgCMemory* stack) {
    if (!stack) return;
    // The stack only decides whether the pools are made; the vectors own their memory. A second
    // call replaces them, so pointers to groups, slots or moves taken before it are no longer
    // valid.
    prim_group = std::vector<CMPartsPrimGroupList>(MENU_PARTS_GROUP_NUM);
    pMoveInfoTable = std::vector<CMPARTS_MOVEINFO>(MENU_PARTS_MOVEINFO_NUM);
}

// Finds the last filled slot of the chain, to which a new one is linked. A next pointer to a slot
// that is still empty does not count. Null means that the first slot is empty and there is nothing
// to link to. Passing the slot filled last as `start` saves walking the chain from its beginning
// for each row.
CMPartsPrimGroupList* CMenuPartsGroupManager::GetNewGroupList(CMPartsPrimGroupList* start) {
    if (prim_group.empty() || !prim_group.front().self) return nullptr;
    CMPartsPrimGroupList* slot = start ? start : &prim_group.front();
    for (int steps = 0; slot->next && slot->next->self && steps < MENU_PARTS_GROUP_NUM; ++steps) slot = slot->next;
    return slot;
}

// Searches upwards from `index` and writes back the place it found. When no slot is free, `index`
// keeps its value.
CMPartsPrimGroupList* CMenuPartsGroupManager::GetEmptySlot(int& index) {
    for (int i = std::max(index, 0); i < engine::Count(prim_group); ++i) {
        if (prim_group[static_cast<std::size_t>(i)].self) continue;
        index = i;
        return &prim_group[static_cast<std::size_t>(i)];
    }
    return nullptr;
}

void CMenuPartsGroupManager::SetIndexEntry(MPARTS_GROUP_TABLE tbl, eMPARTS_LAYER layer, bool /*rename*/,
                                           bool frame_conection) {
    if (tbl.empty()) return;
    int index = 0;
    CMPartsPrimGroupList* previous = nullptr;
    for (const MPARTS_PRIM_GROUP_DEF& row : tbl) {
        // The table ends at the first row without an id. It also ends early, with no report, when
        // the pool is full; the rows entered until then stay.
        if (row.name_id == MUID_NONE) break;
        // This has to come before the new slot is filled. In an empty pool it gives null for the
        // first row, so no link is made; afterwards the search would find the new slot itself and
        // link it to itself.
        CMPartsPrimGroupList* const last = GetNewGroupList(previous);
        CMPartsPrimGroupList* const slot = GetEmptySlot(index);
        if (!slot) break;
        slot->self = &slot->body;
        int following = index + 1;
        // The next free slot is linked in advance. For two rows in an empty pool, slot 0 points to
        // slot 1 and slot 1 to slot 2, which stays empty and so ends the walk.
        slot->next = GetEmptySlot(following);
        if (slot->next) index = following;
        slot->layer = layer;
        if (last) last->next = slot;
        menu_base::CopyMPartsDefData(&row, slot->self);
        previous = slot;
    }
    // Without this the family pointers are not rebuilt for the new rows, so a caller that passes
    // false has to run UpdateFrameRelation itself before it shows, hides or draws by family.
    if (frame_conection) UpdateFrameRelation();
}

void CMenuPartsGroupManager::ReleaseGroupLayer(eMPARTS_LAYER layer, eRELEASE_LAYERMODE_ order) {
    for (CMPartsPrimGroupList& slot : prim_group) {
        if (slot.IsName() == MUID_NONE) continue;
        // The given layer is included in all three orders: OVER with layer 2 releases 2 and above,
        // UNDER releases 2 and below.
        const bool selected = (order == RELEASE_LAYER_EQUAL && slot.layer == layer) ||
                              (order == RELEASE_LAYER_OVER && slot.layer >= layer) ||
                              (order == RELEASE_LAYER_UNDER && slot.layer <= layer);
        if (!selected) continue;
        MPARTS_PRIM_GROUP& group = slot.body;
        MPARTS_PRIM_GROUP* const parent = group.lpParentGroup;
        MPARTS_PRIM_GROUP* const child = group.lpChildGroup;
        if (parent && child) {
            parent->lpChildGroup = child;
            child->lpParentGroup = parent;
        } else if (child) {
            // Only the pointer is cleared. The child keeps its parent_name_id, so a later
            // UpdateFrameRelation joins it again if a group with that id is back in the chain.
            child->lpParentGroup = nullptr;
        } else if (parent) {
            parent->lpChildGroup = nullptr;
        }
        if (group.m_pMoveInfo) {
            group.m_pMoveInfo->MoveDirect(group.x, group.y);  // the move jumps to its end
            group.m_pMoveInfo = nullptr;
        }
        slot.Initialize();
    }
}

// When an id occurs twice, the first group in chain order is found. MUID_NONE finds nothing, which
// is what ends the climbs along parent ids at a top group.
MPARTS_PRIM_GROUP* CMenuPartsGroupManager::SearchGroup(int name_id) const {
    if (name_id == MUID_NONE || prim_group.empty()) return nullptr;
    const CMPartsPrimGroupList* slot = &prim_group.front();
    for (int steps = 0; slot && slot->self && steps < MENU_PARTS_GROUP_NUM; ++steps) {
        if (slot->self->name_id == name_id) return slot->self;
        slot = slot->next;
    }
    return nullptr;
}

// The first group in chain order that names a parent becomes its child, and later ones are hung on
// as brothers. If A, B and C name P, then P points to A, A to B and B to C. The links have to be
// empty beforehand, or the groups are appended to the old family.
bool CMenuPartsGroupManager::PrimGroup_SetParent() {
    ForEachInChain([this](MPARTS_PRIM_GROUP& group) {
        MPARTS_PRIM_GROUP* const parent = SearchGroup(group.parent_name_id);
        group.lpParentGroup = parent;
        if (!parent) return;
        if (!parent->lpChildGroup)
            PrimGroup_SetChainParent(parent, &group);
        else
            PrimGroup_SetChainBrother(parent->lpChildGroup, &group);
    });
    return true;
}

bool CMenuPartsGroupManager::PrimGroup_SetChainParent(MPARTS_PRIM_GROUP* parent, MPARTS_PRIM_GROUP* child) {
    if (!parent || !child) return false;
    parent->lpChildGroup = child;
    return true;
}

bool CMenuPartsGroupManager::PrimGroup_SetChainBrother(MPARTS_PRIM_GROUP* first, MPARTS_PRIM_GROUP* brother) {
    if (!first || !brother) return false;
    MPARTS_PRIM_GROUP* last = first;
    for (int steps = 0; last->lpBrotherGroup && steps < kMostSteps; ++steps) last = last->lpBrotherGroup;
    // A group that is already the last brother is refused, since linking it would make it its own
    // brother.
    if (last == brother) return false;
    last->lpBrotherGroup = brother;
    return true;
}

void CMenuPartsGroupManager::UpdateFrameRelation() {
    // All links are cleared in a pass of their own before the first is set. A group may stand in
    // the chain before its parent, and clearing and linking in one pass would wipe the child link
    // it had just given that parent.
    ForEachInChain([](MPARTS_PRIM_GROUP& group) { group.InitFamily(); });
    PrimGroup_SetParent();
}

// Climbs by parent ids instead of pointers, so the answer is right even when ids have changed and
// the links are not rebuilt yet. The group itself counts as its own descendant.
bool CMenuPartsGroupManager::IsSelfOrDescendant(const MPARTS_PRIM_GROUP* group,
                                                const MPARTS_PRIM_GROUP* ancestor) const {
    for (int steps = 0; group && steps < kMostSteps; ++steps) {
        if (group == ancestor) return true;
        group = SearchGroup(group->parent_name_id);
    }
    return false;
}

// MUID_NONE finds no group and is refused as a parent, so this cannot detach a group. With
// `update` the links are rebuilt even when the change was refused. Several changes in a row can
// pass false and rebuild on the last one.
void CMenuPartsGroupManager::ChangeParent(int name_id, int parent, bool update) {
    if (MPARTS_PRIM_GROUP* const group = SearchGroup(name_id)) {
        const MPARTS_PRIM_GROUP* const newParent = SearchGroup(parent);
        // A parent below the group itself would make a cycle, which is refused like an absent parent.
        if (newParent && !IsSelfOrDescendant(newParent, group))
            group->parent_name_id = parent;
        else
            Debug::LogWarning("Error!!! ", "CMenuPartsGroupManager.ChangeParent", " : ",
                              menu_parts_tbl::GetIdName(parent), " (child:", menu_parts_tbl::GetIdName(name_id), ")");
    }
    if (update) UpdateFrameRelation();
}

// Visibility.

void CMenuPartsGroupManager::SetVisibility(int name_id, bool v, bool parent) {
    // Visits the whole chain, so groups that share an id are all changed. With `parent` the direct
    // children follow as well, but not their children; SetVisibilityEx reaches further down.
    ForEachInChain([&](MPARTS_PRIM_GROUP& group) {
        if (group.name_id == name_id ||
            (parent && group.parent_name_id != MUID_NONE && group.parent_name_id == name_id))
            SetHidden(group, v);
    });
}

// Sets the group, then its brothers with their families, then its own children, one level deeper.
// `depth` counts from 0 at the children of the starting group: a limit of 1 stops after them, and
// a limit of 2 includes the grandchildren.
bool CMenuPartsGroupManager::SetVisibilityChild(MPARTS_PRIM_GROUP* group, bool visible, int limit, int depth) {
    if (!group) return false;
    SetHidden(*group, visible);
    SetVisibilityBrother(group->lpBrotherGroup, visible, limit, depth);
    if (depth + 1 < limit) SetVisibilityChild(group->lpChildGroup, visible, limit, depth + 1);
    return true;
}

bool CMenuPartsGroupManager::SetVisibilityBrother(MPARTS_PRIM_GROUP* group, bool visible, int limit, int depth) {
    if (!group) return false;
    for (int steps = 0; group && steps < kMostSteps; ++steps, group = group->lpBrotherGroup) {
        SetHidden(*group, visible);
        if (depth + 1 < limit) SetVisibilityChild(group->lpChildGroup, visible, limit, depth + 1);
    }
    return true;
}

bool CMenuPartsGroupManager::SetVisibilityEx(int name, bool Visibility, int framenum) {
    MPARTS_PRIM_GROUP* const group = SearchGroup(name);
    if (!group) return false;
    SetHidden(*group, Visibility);
    // A framenum of 0 changes the group alone, 1 adds its children, and -1 stands for the deep
    // limit.
    const int limit = framenum == -1 ? kDepthForAll : framenum;
    if (0 < limit) SetVisibilityChild(group->lpChildGroup, Visibility, limit, 0);
    // The talk frame and its message are separate groups, so hiding the frame has to close the
    // message window explicitly.
    if (!Visibility && IsNeedMesClose(name)) {
        if (CKXMes* const talk = GetAssignMessCls(MUID_FRM_TALKMES)) talk->CloseMesWin();
    }
    return true;
}

bool CMenuPartsGroupManager::IsDraw(int name_id) const {
    const MPARTS_PRIM_GROUP* const group = SearchGroup(name_id);
    return group && group->IsDraw();
}

// Positions and moves.

void CMenuPartsGroupManager::GetPos(int name_id, int& x, int& y) const {
    float fx = 0.0f, fy = 0.0f;
    GetPos(name_id, fx, fy);
    x = engine::ToInt(fx), y = engine::ToInt(fy);
}

// The position is relative to the parent. An absent group gives 0, 0, which cannot be told from a
// group that really is there.
void CMenuPartsGroupManager::GetPos(int name_id, float& x, float& y) const {
    const MPARTS_PRIM_GROUP* const group = SearchGroup(name_id);
    x = group ? group->x : 0.0f;
    y = group ? group->y : 0.0f;
}

void CMenuPartsGroupManager::SetPos(int name_id, int x, int y) {
    SetPos(name_id, static_cast<float>(x), static_cast<float>(y));
}

void CMenuPartsGroupManager::SetPos(int name_id, float x, float y) {
    if (MPARTS_PRIM_GROUP* const group = SearchGroup(name_id)) group->x = x, group->y = y;
}

void CMenuPartsGroupManager::SetPosX(int name_id, int x) {
    if (MPARTS_PRIM_GROUP* const group = SearchGroup(name_id)) group->x = static_cast<float>(x);
}

void CMenuPartsGroupManager::SetPosY(int name_id, int y) {
    if (MPARTS_PRIM_GROUP* const group = SearchGroup(name_id)) group->y = static_cast<float>(y);
}

// Adds up the positions from the group to its topmost parent: a group at (10, 5) under one at
// (100, 50) gives (110, 55). The outputs are 0 when the group is absent.
bool CMenuPartsGroupManager::GetGlobalPosGroup(int name_id, float& x, float& y) const {
    x = y = 0.0f;
    const MPARTS_PRIM_GROUP* group = SearchGroup(name_id);
    if (!group) return false;
    for (int steps = 0; group && steps < kMostSteps; ++steps) {
        x += group->x, y += group->y;
        group = SearchGroup(group->parent_name_id);
    }
    return true;
}

bool CMenuPartsGroupManager::GetGlobalPosGroup(int name_id, int& x, int& y) const {
    float fx = 0.0f, fy = 0.0f;
    const bool found = GetGlobalPosGroup(name_id, fx, fy);
    x = engine::ToInt(fx), y = engine::ToInt(fy);
    return found;
}

// Unlike GetGlobalPosGroup, this also adds the offset of the first primitive on each level,
// ancestors included. A group at (10, 5) whose first primitive is at (3, 2) gives (13, 7) before
// its parents are added. Kinds without a case add their group position only.
bool CMenuPartsGroupManager::GetGlobalPos(int name_id, float& x, float& y) const {
    x = y = 0.0f;
    const MPARTS_PRIM_GROUP* group = SearchGroup(name_id);
    if (!group) return false;
    const auto addFirst = [&x, &y](auto list) {
        if (!list.empty()) x += list.front().x, y += list.front().y;
    };
    for (int steps = 0; group && steps < kMostSteps; ++steps) {
        x += group->x, y += group->y;
        switch (group->m_prim_type) {
            case eMPRIMTYPE_::NORMAL: addFirst(group->GetMPartsPrim()); break;
            case eMPRIMTYPE_::MESS: addFirst(group->GetMPartsMessPrim()); break;
            case eMPRIMTYPE_::MESS2: addFirst(group->GetMPartsMess2Prim()); break;
            case eMPRIMTYPE_::ITEM: addFirst(group->GetMPartsItemPrim()); break;
            case eMPRIMTYPE_::COLNORMAL: addFirst(group->GetMPartsPrimCol()); break;
            case eMPRIMTYPE_::CURSOR_1:
                if (const MPARTS_CURSOR_PRIM* const cursor = group->GetMPartsCursorPrim())
                    x += cursor->x, y += cursor->y;
                break;
            default: break;
        }
        group = SearchGroup(group->parent_name_id);
    }
    return true;
}

bool CMenuPartsGroupManager::GetGlobalPos(int name_id, int& x, int& y) const {
    float fx = 0.0f, fy = 0.0f;
    const bool found = GetGlobalPos(name_id, fx, fy);
    x = engine::ToInt(fx), y = engine::ToInt(fy);
    return found;
}

bool CMenuPartsGroupManager::SyncPosition(int src_id, int target_id, int ofsx, int ofsy) {
    int x = 0, y = 0;
    if (!GetGlobalPos(src_id, x, y)) return false;
    // The global position is stored as the target's own position, which counts from its parent, so
    // the target lands on the source when its own ancestors add up to zero. The result tells
    // whether the source was found; an absent target still gives true.
    if (MPARTS_PRIM_GROUP* const target = SearchGroup(target_id)) {
        target->ReleaseMoveInfo();
        target->x = static_cast<float>(x + ofsx), target->y = static_cast<float>(y + ofsy);
    }
    return true;
}

bool CMenuPartsGroupManager::SyncPositionNext(int src_id, int target_id, int ofsx, int ofsy, float sp, int style) {
    int x = 0, y = 0;
    if (!GetGlobalPos(src_id, x, y)) return false;
    SetNextPos(target_id, x + ofsx, y + ofsy, sp, sp, style, MUID_NONE, 0, 0);
    return true;
}

void CMenuPartsGroupManager::SetNextPos(int n, int x, int y, float sp, int style) {
    SetNextPos(n, x, y, sp, sp, style, MUID_NONE, 0, 0);
}

void CMenuPartsGroupManager::SetNextPos(int n, int x, int y, float sp_x, float sp_y, int style, int parent,
                                        int after_ofx, int after_ofy) {
    MPARTS_PRIM_GROUP* const group = SearchGroup(n);
    if (!group) return;
    // The old move is let go before a free entry is looked for. If the pool has none left, the new
    // move is dropped without a report.
    group->ReleaseMoveInfo();
    CMPARTS_MOVEINFO* const move = SearchEmptyMoveInfo();
    if (!move) return;
    group->m_pMoveInfo = move;
    move->SetNextPos(group->x, group->y, static_cast<float>(x), static_cast<float>(y), sp_x, sp_y, style);
    move->SetMoveAfterParent(parent);
    // The offsets serve Step in two ways: as the distance from a group that the move refers to,
    // and as the group's position once it has been given its new parent.
    move->SetMoveAfterPos(after_ofx, after_ofy);
}

CMPARTS_MOVEINFO* CMenuPartsGroupManager::SearchEmptyMoveInfo() {
    for (CMPARTS_MOVEINFO& move : pMoveInfoTable) {
        if (move.IsUsed()) continue;
        move.Init();
        return &move;
    }
    return nullptr;
}

void CMenuPartsGroupManager::ReleaseMoveInfo(int name_id) {
    if (MPARTS_PRIM_GROUP* const group = SearchGroup(name_id)) group->ReleaseMoveInfo();
}

bool CMenuPartsGroupManager::CheckMoving(int name_id) const {
    const MPARTS_PRIM_GROUP* const group = SearchGroup(name_id);
    return group && group->IsMove();
}

void CMenuPartsGroupManager::Step() {
    if (!m_enable_flag) return;
    ForEachInChain([this](MPARTS_PRIM_GROUP& group) {
        CMPARTS_MOVEINFO* const move = group.m_pMoveInfo;
        if (!move) return;
        float after_x = 0.0f, after_y = 0.0f;
        move->GetMoveAfterPos(after_x, after_y);
        // A move that refers to another group gets a new goal on each step, so it follows that
        // group. With offsets (4, 0) and the other group at (100, 20), the goal is (104, 20).
        if (move->GetReferID() > 0) {
            int x = 0, y = 0;
            GetGlobalPos(move->GetReferID(), x, y);
            move->SetNextOnlyPos(after_x + static_cast<float>(x), after_y + static_cast<float>(y));
        }
        if (move->IsUsed()) return;  // still pending, which is how every move stays
        if (move->GetMoveAfterParent() != MUID_NONE) {
            // The position is replaced along with the parent, because x and y count from the
            // parent and the old values would mean another place. Rebuilding the family links
            // inside the walk does not disturb it, since the walk follows the slots' next
            // pointers.
            group.x = after_x, group.y = after_y;
            ChangeParent(group.name_id, move->GetMoveAfterParent(), true);
        }
        group.ReleaseMoveInfo();
    });
}

// Text anchors.

MPARTS_FONT_PRIM* CMenuPartsGroupManager::GetMPartsFontPrim(int src_id, int ofs) const {
    const MPARTS_PRIM_GROUP* const group = SearchGroup(src_id);
    return group ? ElementOf(group->GetMPartsFontPrim(), ofs) : nullptr;
}

bool CMenuPartsGroupManager::SetFontXY(int src_id, int idx, int _x, int _y) {
    // A coordinate of -999 or less leaves its axis as it is, so SetFontXY(id, 0, -999, 40) changes
    // only y.
    constexpr int kLeaveAxis = -999;
    MPARTS_FONT_PRIM* const font = GetMPartsFontPrim(src_id, idx);
    if (!font) return false;
    if (_x > kLeaveAxis) font->x = static_cast<std::int16_t>(_x);
    if (_y > kLeaveAxis) font->y = static_cast<std::int16_t>(_y);
    return true;
}

bool CMenuPartsGroupManager::GetFontXY(int src_id, int idx, int& x, int& y) const {
    const MPARTS_FONT_PRIM* const font = GetMPartsFontPrim(src_id, idx);
    if (!font) return false;
    x = font->x, y = font->y;
    return true;
}

// The font's own offset is added to the group positions alone. GetGlobalPos would add
// first-primitive offsets as well and shift the result.
bool CMenuPartsGroupManager::GetPositionFontGyou(int src_id, int idx, int& x, int& y) const {
    const MPARTS_FONT_PRIM* const font = GetMPartsFontPrim(src_id, idx);
    if (!font) return false;
    float gx = 0.0f, gy = 0.0f;
    GetGlobalPosGroup(src_id, gx, gy);
    x = font->x + engine::ToInt(gx), y = font->y + engine::ToInt(gy);
    return true;
}

bool CMenuPartsGroupManager::SyncPositionFont(int src_id, int idx, int target_id, int ofsx, int ofsy) {
    int x = 0, y = 0;
    if (!GetPositionFontGyou(src_id, idx, x, y)) return false;
    if (MPARTS_PRIM_GROUP* const target = SearchGroup(target_id)) {
        target->ReleaseMoveInfo();
        target->x = static_cast<float>(x + ofsx), target->y = static_cast<float>(y + ofsy);
    }
    return true;
}

bool CMenuPartsGroupManager::SyncPositionNextFont(int src_id, int idx, int target_id, int ofsx, int ofsy, float sp,
                                                  int style) {
    int x = 0, y = 0;
    if (!GetPositionFontGyou(src_id, idx, x, y)) return false;
    SetNextPos(target_id, x + ofsx, y + ofsy, sp, sp, style, MUID_NONE, 0, 0);
    return true;
}

// Messages.

MPARTS_MESS_PRIM* CMenuPartsGroupManager::GetMPartsMessPrim(int name_id, int ofs) const {
    const MPARTS_PRIM_GROUP* const group = SearchGroup(name_id);
    return group ? ElementOf(group->GetMPartsMessPrim(), ofs) : nullptr;
}

MPARTS_MESS2_PRIM* CMenuPartsGroupManager::GetMPartsMess2Prim(int name_id, int ofs) const {
    const MPARTS_PRIM_GROUP* const group = SearchGroup(name_id);
    return group ? ElementOf(group->GetMPartsMess2Prim(), ofs) : nullptr;
}

// Only the group's first message primitive takes a message. False means that there is none and
// nothing was stored.
bool CMenuPartsGroupManager::AssignMessCls(int name_id, CKXMes* mes) {
    MPARTS_MESS_PRIM* const prim = GetMPartsMessPrim(name_id, 0);
    if (!prim) return false;
    prim->m_mes = mes;
    return true;
}

bool CMenuPartsGroupManager::AssignMessCls2(int name_id, CKXMes* mes) {
    MPARTS_MESS2_PRIM* const prim = GetMPartsMess2Prim(name_id, 0);
    if (!prim) return false;
    prim->m_mes = mes;
    return true;
}

CKXMes* CMenuPartsGroupManager::GetAssignMessCls(int name_id) const {
    const MPARTS_MESS_PRIM* const prim = GetMPartsMessPrim(name_id, 0);
    CKXMes* const mes = prim ? prim->m_mes.get() : nullptr;
    // Fetching the talk message can change it: its control may be replaced here, although the
    // method is const.
    if (IsNeedSetControl(name_id)) SetControlAssignMessCls(mes);
    return mes;
}

CKXMes* CMenuPartsGroupManager::GetAssignMessCls2(int name_id) const {
    const MPARTS_MESS2_PRIM* const prim = GetMPartsMess2Prim(name_id, 0);
    return prim ? prim->m_mes.get() : nullptr;
}

void CMenuPartsGroupManager::SetControlAssignMessCls(CMessage* pMes) {
    // Only a message that still has the null control is changed. Without a window manager or
    // controller nothing happens, and the next fetch tries again. After the exchange this test
    // fails, so later fetches return at once.
    if (!pMes || !pMes->Control().As<NullMessageControl>()) return;
    const engine::Link<MessageWindowManager> manager = MessageWindowManager::Instance();
    if (!manager || !manager->Controller()) return;
    pMes->SetControl(manager->Controller());
    Debug::Log("CMessage:Change NullMessageControl.");
}

bool CMenuPartsGroupManager::MakeMess(int name_id, int mess_no) {
    const MPARTS_PRIM_GROUP* const group = SearchGroup(name_id);
    // MESS is tried before MESS2, while the anchor below is chosen by the group's kind.
    CKXMes* mes = GetAssignMessCls(name_id);
    if (!mes) mes = GetAssignMessCls2(name_id);
    if (!mes || !group) return false;
    int anchor_x = 0, anchor_y = 0;
    if (group->m_prim_type == eMPRIMTYPE_::MESS2) {
        if (const MPARTS_MESS2_PRIM* const anchor = GetMPartsMess2Prim(name_id, 0))
            anchor_x = anchor->x, anchor_y = anchor->y;
    } else if (const MPARTS_MESS_PRIM* const anchor = GetMPartsMessPrim(name_id, 0)) {
        anchor_x = anchor->x, anchor_y = anchor->y;
    }
    // The window is placed before it is made. A message with a centre ratio keeps its own
    // placement and ignores the anchor and the group.
    if (!HasCentreRatio(*mes)) {
        float gx = 0.0f, gy = 0.0f;
        GetGlobalPosGroup(name_id, gx, gy);
        mes->SetAbsWinXY(anchor_x + engine::ToInt(gx), anchor_y + engine::ToInt(gy));
    }
    mes->MakeMesWin(mess_no);
    mes->Step();
    return true;
}

bool CMenuPartsGroupManager::MakeMess(int name_id, std::u16string_view mes_string) {
    constexpr int kMadeFromText = -100;
    CKXMes* mes = nullptr;
    int anchor_x = 0, anchor_y = 0;
    // A MESS primitive without a message does not end the search; the MESS2 one is tried next. The
    // anchor is taken from the primitive that supplied the message, so the two belong together.
    if (const MPARTS_MESS_PRIM* const prim = GetMPartsMessPrim(name_id, 0); prim && prim->m_mes) {
        mes = prim->m_mes.get(), anchor_x = prim->x, anchor_y = prim->y;
    } else if (const MPARTS_MESS2_PRIM* const prim2 = GetMPartsMess2Prim(name_id, 0); prim2 && prim2->m_mes) {
        mes = prim2->m_mes.get(), anchor_x = prim2->x, anchor_y = prim2->y;
    }
    if (!mes) return false;
    if (!HasCentreRatio(*mes)) {
        float gx = 0.0f, gy = 0.0f;
        GetGlobalPosGroup(name_id, gx, gy);
        mes->SetAbsWinXY(anchor_x + engine::ToInt(gx), anchor_y + engine::ToInt(gy));
    }
    // The text has no message number, so this fixed negative value takes the place of one.
    mes->mMakeMesNo = kMadeFromText;
    mes->MakeMesWin(MaybeTextView(mes_string));
    mes->Step();
    return true;
}

bool CMenuPartsGroupManager::GetPositionMesGyou(int src_id, int gyou, int& x, int& y) const {
    const MPARTS_MESS_PRIM* const prim = GetMPartsMessPrim(src_id, 0);
    const CKXMes* const mes = GetAssignMessCls(src_id);
    if (!prim || !mes) return false;
    int ofs_x = 0, ofs_y = 0;
    mes->GetGyouXY_offset(gyou, ofs_x, ofs_y);
    // With this flag the line's coordinates are used as they are. Otherwise they are offsets
    // inside the message: anchor 8, group 100 and line offset 12 give 120.
    if (mes->GetMovePosFlg(gyou)) {
        x = ofs_x, y = ofs_y;
        return true;
    }
    float gx = 0.0f, gy = 0.0f;
    GetGlobalPosGroup(src_id, gx, gy);
    x = prim->x + engine::ToInt(gx) + ofs_x, y = prim->y + engine::ToInt(gy) + ofs_y;
    return true;
}

bool CMenuPartsGroupManager::SyncPositionMes(int src_id, int gyou, int target_id, int ofsx, int ofsy) {
    int x = 0, y = 0;
    if (!GetPositionMesGyou(src_id, gyou, x, y)) return false;
    Debug::Log("SYNC MES [", menu_parts_tbl::GetIdName(src_id), "] : ", x, ",", y);
    if (MPARTS_PRIM_GROUP* const target = SearchGroup(target_id)) {
        target->ReleaseMoveInfo();
        target->x = static_cast<float>(x + ofsx), target->y = static_cast<float>(y + ofsy);
    }
    return true;
}

bool CMenuPartsGroupManager::SyncPositionNextMes(int src_id, int gyou, int target_id, int ofsx, int ofsy, float sp,
                                                 int style) {
    int x = 0, y = 0;
    if (!GetPositionMesGyou(src_id, gyou, x, y)) return false;
    SetNextPos(target_id, x + ofsx, y + ofsy, sp, sp, style, MUID_NONE, 0, 0);
    return true;
}

int CMenuPartsGroupManager::GetMessGyouW(int name_id, int gyou) const {
    const MPARTS_MESS_PRIM* const prim = GetMPartsMessPrim(name_id, 0);
    return prim && prim->m_mes ? prim->m_mes->GetGyouW(gyou) : 0;
}

int CMenuPartsGroupManager::GetMessGyouW2(int name_id, int gyou) const {
    const MPARTS_MESS2_PRIM* const prim = GetMPartsMess2Prim(name_id, 0);
    return prim && prim->m_mes ? prim->m_mes->GetGyouW(gyou) : 0;
}

// The anchor is stored in 16 bits, so values outside -32768 to 32767 do not survive the cast.
void CMenuPartsGroupManager::SetMesAbs(int name_id, int ofx, int ofy) {
    if (MPARTS_MESS_PRIM* const prim = GetMPartsMessPrim(name_id, 0))
        prim->x = static_cast<std::int16_t>(ofx), prim->y = static_cast<std::int16_t>(ofy);
}

void CMenuPartsGroupManager::SetMes2Abs(int name_id, int ofx, int ofy) {
    if (MPARTS_MESS2_PRIM* const prim = GetMPartsMess2Prim(name_id, 0))
        prim->x = static_cast<std::int16_t>(ofx), prim->y = static_cast<std::int16_t>(ofy);
}

void CMenuPartsGroupManager::GetMes2Abs(int name_id, int& ofx, int& ofy) const {
    // Without the primitive both outputs keep what they held, so the caller has to set them
    // beforehand.
    if (const MPARTS_MESS2_PRIM* const prim = GetMPartsMess2Prim(name_id, 0)) ofx = prim->x, ofy = prim->y;
}

bool CMenuPartsGroupManager::IsNeedSetControl(int name_id) { return name_id == MUID_FRM_TALKMES; }

bool CMenuPartsGroupManager::IsNeedMesClose(int name_id) { return name_id == MUID_FRM_TALKFRM; }

// Palette and alpha.

void CMenuPartsGroupManager::SetAlpha(int n, float a) {
    if (MPARTS_PRIM_GROUP* const group = SearchGroup(n)) group->m_pallet.SetAlpha(a);
}

float CMenuPartsGroupManager::GetAlpha(int name_id) const {
    const MPARTS_PRIM_GROUP* const group = SearchGroup(name_id);
    return group ? group->m_pallet.GetAlpha() : 1.0f;
}

// The alpha changes at once, to `now`; `next` and `sp` have no effect. The value -1 stands for the
// current alpha, and other negative values change nothing.
void CMenuPartsGroupManager::SetNextAlpha(int n, float /*next*/, float /*sp*/, float now) {
    MPARTS_PRIM_GROUP* const group = SearchGroup(n);
    if (!group) return;
    if (now == -1.0f) now = group->m_pallet.GetAlpha();
    if (now >= 0.0f) group->m_pallet.SetAlpha(now);
}

void CMenuPartsGroupManager::SetPalletAnime(int name_id, eMPARTS_PALANIME anime_type, int anime_id) {
    if (MPARTS_PRIM_GROUP* const group = SearchGroup(name_id)) group->m_pallet.SetAnimeInfo(anime_id, anime_type);
}

void CMenuPartsGroupManager::InitPalletAnime(int name_id) {
    if (MPARTS_PRIM_GROUP* const group = SearchGroup(name_id)) group->m_pallet.InitAnime();
}

bool CMenuPartsGroupManager::IsPalletChange(int name_id) const {
    const MPARTS_PRIM_GROUP* const group = SearchGroup(name_id);
    return group && group->m_pallet.CheckBit(menu_draw_info::DEF_MVINFO_USE_PALLET);
}

// Drawing.

bool CMenuPartsGroupManager::CheckNeedPrimitive(const MPARTS_PRIM_GROUP* group) {
    // Kinds not listed here count as needing a primitive, so a new kind that needs none has to be
    // added. `group` must not be null.
    switch (group->m_prim_type) {
        case eMPRIMTYPE_::FONT:
        case eMPRIMTYPE_::FONT2:
        case eMPRIMTYPE_::MESS:
        case eMPRIMTYPE_::MESS2:
        case eMPRIMTYPE_::CHARA:
        case eMPRIMTYPE_::CAMERA:
        case eMPRIMTYPE_::ONLY:
        case eMPRIMTYPE_::FUNC_POS: return false;
        default: return true;
    }
}

void CMenuPartsGroupManager::DrawMenuParts(MPARTS_PRIM_GROUP* group, float base_x, float base_y,
                                           const std::array<float, 4>& colour) {
    const auto& functions = _mparts_draw_func();
    const int kind = static_cast<int>(group->m_prim_type);
    // The kind is used as an index, so a value outside the table is turned away before the
    // look-up.
    if (!engine::HasIndex(functions, kind)) return;
    if (const MPARTS_PARTSDRAW_FUNC draw = functions[static_cast<std::size_t>(kind)])
        draw(nullptr, regi_tex, group, base_x, base_y, colour);
}

void CMenuPartsGroupManager::Draw() {
    if (!m_enable_flag) return;
    ForEachInChain([this](MPARTS_PRIM_GROUP& group) {
        if (!group.IsDraw() || group.m_prim_type == eMPRIMTYPE_::NONE) return;
        float base_x = group.x, base_y = group.y;
        // b_alpha is one buffer for all groups. The group's own palette has to overwrite it first,
        // or the colour of the group drawn before would remain in it.
        group.m_pallet.GetPallet(b_alpha, PALET_GET_PURE);
        if (group.parent_name_id != MUID_NONE) {
            const MPARTS_PRIM_GROUP* ancestor = SearchGroup(group.parent_name_id);
            for (int steps = 0; ancestor && steps < kMostSteps; ++steps) {
                base_x += ancestor->x, base_y += ancestor->y;
                // The ancestors' colours are multiplied in, so a group with alpha 0.5 under a
                // parent with 0.5 is drawn at 0.25. The climb goes on by pointer after the first
                // parent, so the family links have to be up to date.
                ancestor->m_pallet.GetPallet(b_alpha, PALET_GET_MUL);
                ancestor = ancestor->lpParentGroup;
            }
        }
        if (b_alpha[MENU_COLID_ALP] <= 0.0f) return;
        // Only the group's own bit dims it; an inactive parent does not. The factors come on top
        // of the ancestors' colours: an alpha of 0.25 becomes 0.225.
        if (group.m_g_attr & MPRTS_GRP_ATTR_INACTIVE) {
            for (int c = MENU_COLID_RED; c <= MENU_COLID_BLU; ++c)
                b_alpha[static_cast<std::size_t>(c)] *= kInactiveColour;
            b_alpha[MENU_COLID_ALP] *= kInactiveAlpha;
        }
        DrawMenuParts(&group, base_x, base_y, b_alpha);
    });
}

int CMenuPartsGroupManager::DrawMPartsMessPrim(const void* /*prim*/, const mgCTexture* /*pTex*/,
                                               MPARTS_PRIM_GROUP* lpParts, float base_x, float base_y,
                                               const std::array<float, 4>& balpha) {
    // A generic lambda, because the MESS and MESS2 primitives are different types that share the
    // members used here.
    const auto drawWith = [&](const auto& anchor) {
        CKXMes* const mes = anchor.m_mes.get();
        if (!mes) return;
        mes->SetActiveMode((lpParts->m_g_attr & MPRTS_GRP_ATTR_INACTIVE) ? font::ACTIVE_MODE::INACTIVE
                                                                         : font::ACTIVE_MODE::NORMAL);
        // Set on each draw, so the window follows its group and the group's parents as they move.
        if (!HasCentreRatio(*mes)) mes->SetAbsWinXY(engine::ToInt(anchor.x + base_x), engine::ToInt(anchor.y + base_y));
        const std::uint8_t saved = mes->mAlpha;
        // An alpha of 0.5 becomes 64. The clamp comes before the narrowing cast, since 2.5 would
        // give 320, which wraps to 64 in 8 bits.
        mes->mAlpha =
            static_cast<std::uint8_t>(std::clamp(engine::ToInt(balpha[MENU_COLID_ALP] * kMessageAlphaScale), 0, 255));
        // Drawing also advances the message, so a message whose group is not drawn is not stepped
        // from here.
        mes->Step();
        mes->Draw();
        // The group's alpha holds for this draw only; the message gets its own value back.
        mes->mAlpha = saved;
    };
    if (lpParts->m_prim_type == eMPRIMTYPE_::MESS2) {
        if (const auto list = lpParts->GetMPartsMess2Prim(); !list.empty()) drawWith(list.front());
    } else if (const auto list = lpParts->GetMPartsMessPrim(); !list.empty()) {
        drawWith(list.front());
    }
    return 0;
}

}  // namespace kx
