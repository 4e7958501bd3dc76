#include "battle/ui/battle_monster_name.hpp"

#include <algorithm>
#include <limits>

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/input/touch_input_event_base.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/present/btl_mess.hpp"
#include "battle/ui/battle_gui_main.hpp"
#include "battle/ui/battle_gui_menu.hpp"
#include "battle/ui/battle_utility.hpp"
#include "chara/character2.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/class.hpp"
#include "port/conversion.hpp"
#include "port/debug.hpp"
#include "text/font/text_utility.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message_grammar.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ux_resource.hpp"

namespace kx {
namespace {

using Status = BattleMonsterNameStatus;
using PartIndex = BattleMonsterNameWindow::PrefabChildListIndex;

constexpr int kFirstMonsterGroup = 2, kLastMonsterGroup = 5, kGroupSlots = 8;
constexpr float kHalfWidth = 320.0f;
constexpr float kCursorRight = 16.0f, kCursorAbove = 32.0f;
// How far above its monster the cursor reaches as it bobs: the names keep clear of it.
constexpr float kCursorReach = 60.0f;
// How far above its middle the cursor reaches: half its height, its bob and a gap before anything over it.
constexpr float kCursorReachAboveMiddle = kCursorReach - kCursorAbove;
// Between the name frames only: the lower z lies on top.
constexpr float kNearerStep = 0.01f;
constexpr char16_t kIdeographicSpace = u'\u3000';

bool Lives(int groupId) { return kx_battle::btlChrMan().GetAliveNumInGroup(groupId) > 0; }

/// Where monsters stand in the window's units. Across, the measure is already taken in the game's column, which the
/// interface shares on a screen wider than the layout; fitting it to the viewport once more would draw it towards the
/// middle. Only the height is fitted to the screen's ratio.
Rect OnScreen(int groupId, int groupListId, TARGET_RANGE range) {
    const Rect rect = BattleGUIMain::GetMonsterScreenRectForGUI(groupId, groupListId, static_cast<int>(range));
    Rect fitted = TouchInputEventBase::AdjustPos(rect, true);
    fitted.x = rect.x;
    return fitted;
}

/// How far the nearest living member of a group stands from the battle camera; as far as can be without a camera or
/// a model.
float Distance(int groupId) {
    const Link<engine::Camera> camera =
        App::cameraManager ? App::cameraManager->GetStageCamera(CameraID::BATTLE) : nullptr;
    float nearest = std::numeric_limits<float>::max();
    if (!camera) return nearest;
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    for (int slot = 0; slot < kGroupSlots; ++slot) {
        const BTL_CHARA_INFO* const chara = slots.GetCharaInfoPtrGroupList(groupId, slot);
        if (!CBattleCharaMan::IsValidCharaInfo(chara) || chara->scene_id < 0) continue;
        const Ref<CCharacter2> model = mloop::GetMainScene().GetCharacter(chara->scene_id);
        if (!model) continue;
        const Vec3 at = Conversion::KX3ToStagePos(model->GetPosition());
        nearest = std::min(nearest, glm::length(at - camera->object().position()));
    }
    return nearest;
}

}  // namespace

// ---- The window ----

PartIndex BattleMonsterNameWindow::GetChildTag(int groupNum, int groupNo) {
    static constexpr PartIndex kTable[4][4] = {
        {PartIndex::NameWindowCenter, PartIndex::Invalid, PartIndex::Invalid, PartIndex::Invalid},
        {PartIndex::NameWindowLeft, PartIndex::NameWindowRight, PartIndex::Invalid, PartIndex::Invalid},
        {PartIndex::NameWindowLeft, PartIndex::NameWindowCenter, PartIndex::NameWindowRight, PartIndex::Invalid},
        {PartIndex::NameWindow41, PartIndex::NameWindow42, PartIndex::NameWindow43, PartIndex::NameWindow44},
    };
    if (groupNum == 0) return PartIndex::Invalid;
    if (groupNum < 1 || groupNum > MonsterWindowGroup) {
        Debug::LogError("invalid groupNum: {0}", groupNum);
        return PartIndex::Invalid;
    }
    if (groupNo < 0 || groupNo >= groupNum) {
        Debug::LogError("invalid groupNo: {0}", groupNo);
        return PartIndex::Invalid;
    }
    return kTable[groupNum - 1][groupNo];
}

std::optional<std::u16string> BattleMonsterNameWindow::GetMonsterGroupDispName(int groupId, int& liveNum) {
    liveNum = 0;
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    const BTL_CHARA_INFO* first = nullptr;
    for (int slot = 0; slot < kGroupSlots && !first; ++slot) first = slots.GetCharaInfoPtrGroupList(groupId, slot);
    if (!first) return std::nullopt;
    std::u16string name;
    btl_mess::GetBtlCharaName(first->unit_id, name, first->IsSide());
    if (lang_func::GetLanguageCode() == LANG_USA) message::CapSyori(name);
    liveNum = slots.GetAliveNumInGroup(groupId);
    return name + BattleUtility::GetMonsterNumString(liveNum);
}

std::vector<int> BattleMonsterNameWindow::NamedGroups() {
    std::vector<int> groups;
    for (int group = kFirstMonsterGroup; group <= kLastMonsterGroup; ++group) {
        int living = 0;
        if (Lives(group) && GetMonsterGroupDispName(group, living)) groups.push_back(group);
    }
    return groups;
}

PrefabChildTag* BattleMonsterNameWindow::Part(int groupNo) const {
    const PartIndex index = GetChildTag(groupNum, groupNo);
    if (index == PartIndex::Invalid || !windowPrefabTag || !engine::HasIndex(windowPrefabTag->prefabChildList, index))
        return nullptr;
    return windowPrefabTag->prefabChildList[static_cast<size_t>(index)].get();
}

void BattleMonsterNameWindow::PostCreate() {
    m_builtZ.clear();
    m_rows = nullptr;
    m_placedGroups.clear();
    if (windowPrefabTag) {
        for (const Link<PrefabChildTag>& part : windowPrefabTag->prefabChildList)
            m_builtZ.push_back(part ? part->object().localPosition().z : 0.0f);
        // The parts hang on one object of their own below the window, which carries both rows up and down.
        const Link<PrefabChildTag>& first =
            windowPrefabTag->prefabChildList.empty() ? Link<PrefabChildTag>() : windowPrefabTag->prefabChildList[0];
        const Link<engine::Object> rows = first ? first->object().parent() : nullptr;
        if (rows && rows.get() != &windowPrefabTag->object()) {
            m_rows = rows;
            m_builtRowsY = rows->localPosition().y;
        }
    }
    HideNames();
}

void BattleMonsterNameWindow::SlideOut() { MoveWindowAndFinished(false, &object(), "HideNames"); }

void BattleMonsterNameWindow::HideNames() {
    if (!windowPrefabTag) return;
    for (const Link<PrefabChildTag>& part : windowPrefabTag->prefabChildList)
        if (part) part->object().set_active(false);
}

void BattleMonsterNameWindow::SetWindowMonsterName() {
    groupNum = kx_battle::btlChrMan().GetEnemyGroup();
    HideNames();
    SetMonsterName();
    UpdatePosition();
}

void BattleMonsterNameWindow::SetMonsterName() {
    int groupNo = 0;
    for (const int group : NamedGroups()) {
        int living = 0;
        const std::optional<std::u16string> name = GetMonsterGroupDispName(group, living);
        PrefabChildTag* part = Part(groupNo);
        if (part && !part->textList.empty() && part->textList[0]) {
            part->object().set_active(true);
            engine::UILabel* label = part->textList[0].get();
            SetTagString(label, groupNo, name, false);
            SetLabelText(label, kFirstNameMessage + groupNo);
            if (!part->spriteList.empty() && part->spriteList[0]) {
                engine::Object& frame = part->spriteList[0]->object();
                const Vec3 scale = frame.localScale();
                const float width = TextUtility::GetTextWidth(*label, label->text() + kIdeographicSpace);
                frame.set_localScale({width, scale.y, scale.z});
            }
        }
        ++groupNo;
    }
}

void BattleMonsterNameWindow::UpdatePosition() {
    struct Placed {
        PrefabChildTag* part;
        Vec3 at;
        float width;
        float distance;  // from the battle camera
        float half;      // the frame's half height
    };
    std::vector<Placed> placed;
    std::vector<XPosIndexPair> order;
    m_placedGroups.clear();
    int groupNo = 0;
    for (const int group : NamedGroups()) {
        const PartIndex index = GetChildTag(groupNum, groupNo);
        PrefabChildTag* part = Part(groupNo++);
        if (!part) continue;
        const float builtZ =
            engine::HasIndex(m_builtZ, index) ? m_builtZ[static_cast<size_t>(index)] : part->object().localPosition().z;
        const float width =
            part->spriteList.empty() || !part->spriteList[0] ? 0.0f : part->spriteList[0]->object().localScale().x;
        const Rect rect = OnScreen(group, -1, TARGET_RANGE::GROUP);
        const float half = part->spriteList.empty() || !part->spriteList[0]
                               ? 0.0f
                               : part->spriteList[0]->object().localScale().y * 0.5f;
        float x = rect.center().x;
        // Keep the frame on the screen.
        if (x - width * 0.5f < -kHalfWidth) {
            x = width * 0.5f - kHalfWidth;
        } else if (x + width * 0.5f >= kHalfWidth) {
            x = kHalfWidth - width * 0.5f;
        }
        order.push_back({engine::Count(placed), x});
        placed.push_back({part, {x, UPPER_Y, builtZ}, width, Distance(group), half});
        m_placedGroups.push_back(group);
    }

    if (groupNum >= 3) {
        // Neighbours across alternate low and high, the leftmost low. Less than a unit apart counts as the same x.
        std::ranges::stable_sort(order, [](const XPosIndexPair& a, const XPosIndexPair& b) {
            return static_cast<int>(a.xPos - b.xPos) < 0;
        });
        for (size_t i = 0; i < order.size(); ++i)
            placed[static_cast<size_t>(order[i].index)].at.y = i % 2 == 0 ? LOWER_Y : UPPER_Y;
    }
    if (placed.size() == 2 && placed[0].at.x + placed[0].width * 0.5f >= placed[1].at.x - placed[1].width * 0.5f)
        placed[0].at.y = LOWER_Y;
    // Frames of one height may still overlap where groups crowd together; the name of the nearer group then lies over
    // the farther one's, so that it reads whole.
    for (Placed& each : placed) {
        const auto nearer =
            std::ranges::count_if(placed, [&](const Placed& other) { return other.distance < each.distance; });
        each.at.z -= kNearerStep * static_cast<float>(engine::Count(placed) - 1 - nearer);
    }
    for (const Placed& each : placed) each.part->object().set_localPosition(each.at);
    m_lowestFoot = UPPER_Y;
    for (const Placed& each : placed) m_lowestFoot = std::min(m_lowestFoot, each.at.y - each.half);
    FollowMonsters();
}

void BattleMonsterNameWindow::LateUpdateInner() { FollowMonsters(); }

void BattleMonsterNameWindow::FollowMonsters() {
    if (!m_rows) return;
    // The rows come down towards the groups, as the camera shows them now: the lowest frame's foot stands as high
    // above the highest group as the cursor over a monster reaches, and never higher than built, which keeps the
    // names clear of the party's tabs.
    float highest = std::numeric_limits<float>::lowest();
    for (const int group : m_placedGroups) {
        if (!Lives(group)) continue;
        // A group that cannot be measured, without a model or a camera, has an empty rectangle on the origin.
        const Rect measured =
            BattleGUIMain::GetMonsterScreenRectForGUI(group, -1, static_cast<int>(TARGET_RANGE::GROUP));
        if (measured.x == 0.0f && measured.y == 0.0f && measured.width == 0.0f && measured.height == 0.0f) continue;
        const Rect rect = OnScreen(group, -1, TARGET_RANGE::GROUP);
        highest = std::max(highest, rect.y + rect.height);
    }
    const Vec3 at = m_rows->localPosition();
    const float y = highest == std::numeric_limits<float>::lowest()
                        ? m_builtRowsY
                        : std::min(m_builtRowsY, highest + kCursorReach - m_lowestFoot);
    if (y != at.y) m_rows->set_localPosition({at.x, y, at.z});
}

PrefabChildTag* BattleMonsterNameWindow::PartOfGroup(int groupId) const {
    if (groupId < kFirstMonsterGroup || groupId > kLastMonsterGroup || !Lives(groupId)) return nullptr;
    int groupNo = 0;
    for (int group = kFirstMonsterGroup; group < groupId; ++group)
        if (Lives(group)) ++groupNo;
    return Part(groupNo);
}

Vec3 BattleMonsterNameWindow::GetPosition(int groupId) const {
    const PrefabChildTag* part = PartOfGroup(groupId);
    return part ? part->object().position() : Vec3{};
}

Vec3 BattleMonsterNameWindow::GetScale(int groupId) const {
    const PrefabChildTag* part = PartOfGroup(groupId);
    return part ? part->object().localScale() : Vec3{1.0f};
}

std::optional<Rect> BattleMonsterNameWindow::FrameOf(int groupId) const {
    const PrefabChildTag* part = PartOfGroup(groupId);
    if (!part || !part->object().activeInScene() || part->spriteList.empty() || !part->spriteList[0])
        return std::nullopt;
    const engine::Object& frame = part->spriteList[0]->object();
    const Vec3 middle = frame.position();
    const Vec3 size = frame.worldScale();
    return Rect{middle.x - size.x * 0.5f, middle.y - size.y * 0.5f, size.x, size.y};
}

void BattleMonsterNameWindow::SetNameWindowActive(int groupNo, bool active) {
    if (PrefabChildTag* part = Part(groupNo)) part->object().set_active(active);
}

// ---- The flow ----

void BattleMonsterName::Describe(engine::Class<BattleMonsterName>& c) {
    c.Base<StateBattleFlowBase>();
    c.Field("windowControl", &BattleMonsterName::windowControl);
}

void BattleMonsterName::OnCreate() {
    InitInstance(this);
    currentStatus = Status::None;
}

void BattleMonsterName::Begin() {
    StateBattleFlowBase::Begin();
    if (windowControl && UxResource::Instance) {
        windowControl->stateFlowBase = this;
        windowControl->Load();
    }
    StartStatusFromInit();
    EnableUIPanel(true);
}

void BattleMonsterName::UpdateStatus() {
    switch (currentStatus) {
        case Status::Init:
            // A window that cannot be read has been reported; the battle then goes on without the names.
            if (!windowControl || !UxResource::Instance || windowControl->IsLoadFailed()) {
                SetNextStatus(Status::Wait);
            } else if (windowControl->IsLoaded()) {
                if (!windowControl->IsCreateWindow) windowControl->CreateStart();
                SetNextStatus(Status::Begin);
            }
            break;
        case Status::Begin:
            if (windowControl->windowInstance) SetNextStatus(Status::Wait);
            break;
        case Status::Wait: updateStatus = false; break;
        default: break;
    }
    ChangeNextStatus();
}

void BattleMonsterName::SetWindowMonsterName() {
    const Link<BattleMonsterName> flow = Get();
    if (flow && flow->windowControl && flow->windowControl->windowInstance) flow->windowControl->SetWindowMonsterName();
}

void BattleMonsterName::MoveWindow(bool sw) {
    const Link<BattleMonsterName> flow = Get();
    if (!flow || !flow->windowControl || !flow->windowControl->windowInstance) return;
    if (sw) {
        flow->windowControl->MoveWindow(true);
    } else {
        flow->windowControl->SlideOut();
    }
}

void BattleMonsterName::OnDestroyInner() {
    StateBattleFlowBase::OnDestroyInner();
    if (UIDebug::IsMeasuresMemoryLeak()) windowControl = nullptr;
}

// ---- The cursor ----

void BattleMonsterSelecter::OnCreate() {
    prefabTag = object().Get<PrefabTag>();
    if (!prefabTag) Debug::LogError("BattleMonsterSelecter: no PrefabTag on ", object().name);
}

void BattleMonsterSelecter::StartMonsterSelect(int groupId, int groupListId) {
    SetCursorPosOnMonster(groupId, groupListId);
}

void BattleMonsterSelecter::SetCursorPosOnMonster(int groupId, int groupListId) {
    const Rect rect = OnScreen(groupId, groupListId, TARGET_RANGE::ONE);
    const float x = rect.center().x + kCursorRight;
    float y = rect.center().y + rect.height * 0.5f + kCursorAbove;
    const float z = object().localPosition().z;

    // The cursor stands below its group's name, bobbing included, however high its monster is drawn: close under the
    // name, or with its head up among the names, it comes down under the name's frame rather than over the words.
    const Link<BattleMonsterName> names = BattleMonsterName::Get();
    if (const std::optional<Rect> frame =
            names && names->windowControl ? names->windowControl->FrameOf(groupId) : std::nullopt) {
        // Measured from the parent's place alone: the window that holds the cursors may still be growing in from
        // nothing, whose scale would carry the name's foot to its own middle.
        const engine::Object* const parent = object().parent();
        const float foot = frame->y - (parent ? parent->position().y : 0.0f);
        y = std::min(y, foot - kCursorReachAboveMiddle);
    }
    object().set_localPosition({x, y, z});

    const BattleMenuProcess* process = BattleGUIMenu::Process();
    const int unit = GUIUtility::GetUnitIDByOrder(process ? process->GetCurrentPlayerOrder() : 0);
    if (prefabTag && engine::HasIndex(prefabTag->tweenList, unit + 1)) {
        if (engine::UITweener* look = prefabTag->tweenList[static_cast<size_t>(unit + 1)].get()) look->SetToEnd();
    }
}

}  // namespace kx
