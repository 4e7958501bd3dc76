/*
 * Keeps the scene's tables of slots and its memory stacks. Slot calls go through GetData, which
 * yields null for a bad id, so setters then do nothing and getters return NONE. Stacks work as a
 * chain: SetMainStackBuff makes the main one active, SetFixStack carves fixed areas from it, and
 * GetChildStack then lends the rest to one child after another. StackIDHistory records the open
 * children in order, and releasing walks it backwards.
 */
#include "app/scene/scene.hpp"

#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "port/debug.hpp"

namespace kx {

using namespace xscene;

// SceneCharaStep is not among the fields reset here, so a step rate set earlier outlasts the call.
void CScene::InitObject() {
    StackStatus.fill(SCN_STACK_EMPTY);
    StackIDHistory.fill(-1);
    for (mgCStack& stack : Stack) stack.Init();
    HistoryNum = 0;
    ReadStack = WorkStack = nullptr;
    ActiveStackID = -1;

    for (CSceneData& slot : Character) slot.InitSceneData();
    InitCharaLighting();
    for (CSceneData& slot : Camera) slot.InitSceneData();
    for (CSceneData& slot : Map) slot.InitSceneData();
    for (CSceneData& slot : Sky) slot.InitSceneData();

    DefaultWindParam();
    SceneDrawAttr = 0;
    ControlCharaID = MainMapID = -1;
    ActiveCameraID = BeforeCameraID = CameraID::None;
    DefaultShadowY();
}

void CScene::SetMainStackBuff(BytePtr buffer, int size) {
    Stack[SCN_STACK_ID_MAIN].stSetBuffer(std::move(buffer), size);
    Stack[SCN_STACK_ID_MAIN].RegisterUser();
    StackStatus[SCN_STACK_ID_MAIN] = SCN_STACK_FIX;
    ActiveStackID = SCN_STACK_ID_MAIN;
}

Link<mgCStack> CScene::GetStack(int id) { return SlotOf(Stack, id); }

int CScene::SetFixStack(int id, int size) {
    mgCStack& mainStack = Stack[SCN_STACK_ID_MAIN];
    if (ActiveStackID != SCN_STACK_ID_MAIN || !GetStack(id) || size < 0 || size > mainStack.GetRemain()) return -1;
    const BytePtr area = mainStack.Alloc(size);
    if (area.isNull()) return -1;
    Stack[id].stSetBuffer(area, size);
    // Marked as fixed, the stack is passed over by GetEmptyStack. It is not entered in the history
    // either, so ReleaseChildStack refuses it.
    StackStatus[id] = SCN_STACK_FIX;
    return 0;
}

int CScene::GetEmptyStack() const {
    for (int id = SCN_STACK_ID_MAIN + 1; id < SCN_STACK_NUM; ++id) {
        if (StackStatus[id] == SCN_STACK_EMPTY) return id;
    }
    return -1;
}

int CScene::GetChildStack(std::string_view name) {
    const int id = GetEmptyStack();
    const Link<mgCStack> parent = GetStack(ActiveStackID);
    if (id < 0 || !parent) return -1;
    // The lender is the active stack, so each new child hangs from the one opened before it.
    Stack[id].InheritMemory(*parent);
    if (!name.empty()) Stack[id].SetName(name);
    StackStatus[id] = SCN_STACK_USED;
    StackIDHistory[HistoryNum++] = id;
    return ActiveStackID = id;
}

int CScene::HistoryPosition(int id) const {
    // Only the first HistoryNum entries count; closed ids are left behind them in the array.
    return FindSlot(std::span(StackIDHistory).first(HistoryNum), [id](int opened) { return opened == id; });
}

int CScene::ReleaseChildStack(int id) {
    const int position = HistoryPosition(id);
    if (position < 0) return -1;
    // It is the borrower's InheritClear that gives the lender its memory back.
    if (Stack[id].child) Stack[id].child->InheritClear();
    Stack[id].DeleteChild();
    // With A, B and C open, releasing A closes C, then B, and makes A active. If `id` is the
    // newest child, nothing is closed.
    while (HistoryNum > position + 1) {
        const int closed = StackIDHistory[--HistoryNum];
        Stack[closed].Init();
        StackStatus[closed] = SCN_STACK_EMPTY;
        ActiveStackID = id;
    }
    return 0;
}

int CScene::ReleaseStack(int id) {
    const int position = HistoryPosition(id);
    // Releases from the child opened just before, which closes `id` too. Position 0 has no such
    // child, and -1 means `id` is not open; both give -1.
    return position > 0 ? ReleaseChildStack(StackIDHistory[position - 1]) : -1;
}

int CScene::ClearStack(int id) {
    if (!GetStack(id)) return -1;
    ReleaseChildStack(id);
    Stack[id].stClear();
    return 0;
}

CSceneData* CScene::GetData(SCNID kind, int id) {
    switch (kind) {
        case SCNID::CHARA: return SlotOf(Character, id);
        case SCNID::MAP: return SlotOf(Map, id);
        case SCNID::CAMERA: return SlotOf(Camera, id);
    }
    // Skies have no SCNID, so they cannot be reached by kind.
    return nullptr;
}

// Needs every bit of DRAW_OK, whereas SetActive sets just ACTIVE.
bool CScene::IsActive(SCNID kind, int id) { return HasAll(GetStatus(kind, id), SCN_ST::DRAW_OK); }

void CScene::Activate(SCNID kind, int id, bool active) {
    if (active) {
        SetStatus(kind, id, SCN_ST::ACTIVE);
    } else {
        ResetStatus(kind, id, SCN_ST::ACTIVE);
    }
    const CSceneCharacter* slot = kind == SCNID::CHARA ? SlotOf(Character, id) : nullptr;
    // The model follows only if it is already there; a stage character attached later is not
    // switched by this call.
    if (slot && slot->Chara && slot->Chara->stageCharacter) slot->Chara->stageCharacter->SetActive(active);
}

void CScene::SetStatus(SCNID kind, int id, SCN_ST bits) {
    if (CSceneData* slot = GetData(kind, id)) slot->SetStatus(bits);
}

void CScene::ResetStatus(SCNID kind, int id, SCN_ST bits) {
    if (CSceneData* slot = GetData(kind, id)) slot->ResetStatus(bits);
}

SCN_ST CScene::GetStatus(SCNID kind, int id) {
    const CSceneData* slot = GetData(kind, id);
    return slot ? slot->GetStatus() : SCN_ST::NONE;
}

void CScene::SetType(SCNID kind, int id, SCN_TYPE type) {
    if (CSceneData* slot = GetData(kind, id)) slot->SetType(type);
}

SCN_TYPE CScene::GetType(SCNID kind, int id) {
    const CSceneData* slot = GetData(kind, id);
    return slot ? slot->GetType() : SCN_TYPE::NONE;
}

void CScene::SetLayer(SCNID kind, int id, int layer) {
    const Ref<CCharacter2> chara = kind == SCNID::CHARA ? GetCharacter(id) : nullptr;
    if (chara && chara->stageCharacter && chara->stageCharacter->modelObject) {
        SetLayerChild(*chara->stageCharacter->modelObject, layer);
    }
}

void CScene::SetLayerChild(engine::Object& node, int layer) { node.SetLayerOfTree(layer); }

void CScene::SetWindParam(const CCHARA_WINDPARAM* param) {
    // A null argument is logged and the previous wind stays in force.
    if (!param) return Debug::LogError("not arg wind paramater!!!");
    WindParam = *param;
}

}  // namespace kx
