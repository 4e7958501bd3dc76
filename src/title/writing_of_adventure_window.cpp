/*
 * Fills the list of adventure logs and handles its presses and tweens. SetDispInfo loads the saves
 * that the display mode asks for and hands each record, or null for a failed load, to
 * SetUpdateSaveDataInfoOne, which writes one line and places the party's faces. The mode also
 * picks the opening tween, so Init(mode) has to come before SetDispInfo and Open. A press stores
 * its button and holds an input lock until Open, a successful Close or destruction gives it back.
 * The stored button then selects the line and the player for the update preview.
 */
#include "title/writing_of_adventure_window.hpp"

#include "engine/ui/ui_camera.hpp"
#include "save/field_save_info.hpp"
#include "save/kx_save_data.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/tween_players.hpp"

namespace kx {
namespace {

using eDispMode = iTitleWritingOfAdventureWindow::eDispMode;

/// Where a party member's parts are in a line's face part.
struct FaceParts {
    // These index three different things: face the line's otherGameObjectList, levelLabel its
    // textList, and replaceValue the tag inside that label which receives the level.
    int face, levelLabel, replaceValue;
};
using Window = iTitleWritingOfAdventureWindow;
// By character id: the hero Corin, Brumo, Tansy, Orvel.
constexpr FaceParts kFaceParts[] = {{Window::Other_Corin, Window::Text_Label_Corin_point, 1},
                                    {Window::Other_Brumo, Window::Text_Label_Brumo_point, 4},
                                    {Window::Other_Tansy, Window::Text_Label_Tansy_point, 2},
                                    {Window::Other_Orvel, Window::Text_Label_Orvel_point, 3}};
// Faces are parked at this offset instead of being deactivated; filling a line brings back those
// of its party.
const Vec3 kFaceAway(700.0f, 0.0f, 0.0f);

constexpr int kFlagJoined = 2, kFlagNewLog = 21, kCreatedInTitleFlagSkipPlace = 1;
constexpr int kEmptyLogMessage = 65050;
/// "number：text", which an empty line's name label is built from.
constexpr int kEmptyLineName = 65188;
constexpr int kLevelForDisplay = 1;

}  // namespace

void iTitleWritingOfAdventureWindow::Describe(engine::Class<iTitleWritingOfAdventureWindow>& c) {
    c.Base<ShopDelayWindow>();
    c.Operation("Press01Btn", &iTitleWritingOfAdventureWindow::Press01Btn);
    c.Operation("Press02Btn", &iTitleWritingOfAdventureWindow::Press02Btn);
    c.Operation("Press03Btn", &iTitleWritingOfAdventureWindow::Press03Btn);
    c.Operation("PressCreateAdventureBtn", &iTitleWritingOfAdventureWindow::PressCreateAdventureBtn);
    c.Operation("PressDeleteAdventureBtn", &iTitleWritingOfAdventureWindow::PressDeleteAdventureBtn);
}

Link<PrefabChildTag> iTitleWritingOfAdventureWindow::Line(int line) const {
    return engine::EntryOr(GetPrefabChildList(), line);
}

// The suspend and auto save modes return false even when their line was filled, so the result does
// not tell whether such a save exists.
bool iTitleWritingOfAdventureWindow::SetDispInfo() {
    switch (meDispMode) {
        case eDispMode::Load:
        case eDispMode::Delete:
        case eDispMode::SaveTitle:
        case eDispMode::SaveChurch: return SetSaveDataInfo();
        case eDispMode::Interrupt: SetInterruptDataInfo(); return false;
        case eDispMode::AutoSavedata: SetAutoSavedataInfo(); return false;
    }
    return false;
}

// The slot number doubles as the line number. One record object serves all slots, so each line is
// written before the next load overwrites it.
bool iTitleWritingOfAdventureWindow::SetSaveDataInfo() {
    bool any = false;
    CKxSaveData data;
    for (int slot = 0; slot < static_cast<int>(eSaveCommonProcess::SlotNum); ++slot) {
        const bool read = data.Load(eSaveCommonProcess{slot});
        SetUpdateSaveDataInfoOne(read ? &data : nullptr, slot, -1);
        any |= read;
    }
    return any;
}

void iTitleWritingOfAdventureWindow::SetSlotLine(int slot, int line) {
    CKxSaveData data;
    const bool read = data.Load(eSaveCommonProcess{slot});
    SetUpdateSaveDataInfoOne(read ? &data : nullptr, line, -1);
}

void iTitleWritingOfAdventureWindow::SetUpdateSaveDataInfo(const CKxSaveData& data) {
    SetUpdateSaveDataInfoOne(&data, Child_save_data04, static_cast<int>(pressBtn));
}

// Null data draws an empty line. A button of -1 means the line is numbered by its own position.
void iTitleWritingOfAdventureWindow::SetUpdateSaveDataInfoOne(const CKxSaveData* data, int line, int button) {
    if (line < 0 || line >= Child_save_data_MAX) return;
    const auto tag = Line(line);
    if (!tag) return;
    const auto faces = engine::EntryOr(tag->prefabChildList, Child_FaceIcon);
    if (faces) {
        // Every face and level is cleared first, because the line may still show another party,
        // whose members would otherwise stay visible.
        for (const FaceParts& parts : kFaceParts) {
            if (const auto face = engine::EntryOr(faces->otherGameObjectList, parts.face))
                face->set_localPosition(kFaceAway);
            if (const auto level = engine::EntryOr(faces->textList, parts.levelLabel))
                level->set_text(std::u16string_view());
        }
    }
    const auto name = engine::EntryOr(tag->textList, Text_Label_1Name);
    const auto time = engine::EntryOr(tag->textList, Text_Label_2Time);
    const auto place = engine::EntryOr(tag->textList, Text_Label_3Place);
    bool enable = true;
    if (data) {
        const int number = (button != -1 ? button : line) + 1;
        std::u16string text = number <= 3 ? engine::ToUtf16(fmt::format("{}", number)) + u"：" : u"";
        text += data->UserData.PlayerName().value_or(u"");
        if (data->FileAttr == 1) text += u"★";
        if (name) SetLabelText(name.get(), MaybeTextView(text));
        if (time) SetLabelText(time.get(), MaybeTextView(MsgUtility::GetHourMinString(data->PlayTimeSec)));
        if (place) SetLabelText(place.get(), MaybeTextView(FieldSaveInfo::GetSaveMapName(data->SaveMapNo)));
        std::array<int, kCharaCount> party{};
        data->UserData.GetNowPartyLine(party);
        // With kFlagNewLog set and kFlagJoined not yet set, the second party place is left out
        // below even if the record names a member there; the other places are still drawn.
        const bool onlyHero = data->Scenario.GetBitFlag(kFlagNewLog) && !data->Scenario.GetBitFlag(kFlagJoined);
        for (int place_ = 0; place_ < kCharaCount && faces; ++place_) {
            const int chara = party[place_];
            // A negative id is an empty place, and an id without an entry in kFaceParts has no
            // face to show.
            if (chara < 0 || !engine::HasIndex(kFaceParts, chara)) continue;
            if (place_ == kCreatedInTitleFlagSkipPlace && onlyHero) continue;
            const FaceParts& parts = engine::At(kFaceParts, chara);
            const auto face = engine::EntryOr(faces->otherGameObjectList, parts.face);
            // The place in the party picks the position and the character id picks the face: id 1
            // in the third place moves Brumo's face to Position_03_pos.
            const auto at = engine::EntryOr(faces->positionList, Position_01_pos + place_);
            if (face && at) face->set_localPosition(at->localPosition());
            if (const auto level = engine::EntryOr(faces->textList, parts.levelLabel)) {
                SetTagValue(level.get(), parts.replaceValue, data->UserData.GetLevel(chara, kLevelForDisplay), true);
            }
        }
    } else {
        if (name) {
            name->messageId = kEmptyLineName;
            SetTagValue(name.get(), 0, line + 1, false);
            SetTagString(name.get(), 0, MessageManager::GetCommonMsgBody(kEmptyLogMessage, true), true);
        }
        if (time) time->set_text(std::u16string_view());
        if (place) place->set_text(std::u16string_view());
        // An empty line stays enabled for loading and for saving from the title. In the other
        // modes, such as Delete, it is disabled.
        enable = meDispMode == eDispMode::Load || meDispMode == eDispMode::SaveTitle;
    }
    EnableObject(tag->object(), enable);
}

bool iTitleWritingOfAdventureWindow::Open(int move_no) {
    pressBtn = eAdventurePressBtn::None;
    // Comes before the base call, so a list that is already open, or refuses to open, still drops
    // the old choice and its lock.
    GiveBackPressLock();
    if (!ShopDelayWindow::Open(move_no)) return false;
    OpenCloseTweenPlay(true);
    return true;
}

// The choice is cleared even if the base class refuses to close, but the tween and the release of
// the lock follow only when it agrees.
bool iTitleWritingOfAdventureWindow::Close(int move_no) {
    pressBtn = eAdventurePressBtn::None;
    if (!ShopDelayWindow::Close(move_no)) return false;
    OpenCloseTweenPlay(false);
    GiveBackPressLock();
    return true;
}

// The flag is cleared as it is read, so repeated calls unlock at most once for each lock taken.
void iTitleWritingOfAdventureWindow::GiveBackPressLock() {
    if (std::exchange(mHoldsPressLock, false)) engine::UICamera::UnlockInput(kTypeName);
}

void iTitleWritingOfAdventureWindow::OnDestroyInner() {
    // The lock belongs to the type's name and not to the object, so a window destroyed with a
    // press pending would leave it held.
    GiveBackPressLock();
    ShopDelayWindow::OnDestroyInner();
}

// Load, Delete and SaveTitle share one player. The mode must stay the same from Open to Close, or
// a different player would be reversed than the one that was played.
void iTitleWritingOfAdventureWindow::OpenCloseTweenPlay(bool forward) {
    int index = 0;
    switch (meDispMode) {
        case eDispMode::Load:
        case eDispMode::Delete:
        case eDispMode::SaveTitle: index = TweenSpecial_SaveLoad; break;
        case eDispMode::SaveChurch: index = TweenSpecial_SaveChurch; break;
        case eDispMode::Interrupt: index = TweenSpecial_Interrupt; break;
        case eDispMode::AutoSavedata: index = TweenSpecial_AutoSavedata; break;
    }
    if (const auto player = engine::EntryOr(windowPrefabTag->tweenSpecialPlayList, index)) {
        forward ? player->PlayForward() : player->PlayReverse();
    }
}

void iTitleWritingOfAdventureWindow::Press(eAdventurePressBtn button) {
    // The buttons of a window that slides out still take touches: such a press is no choice, and nothing would be
    // left to give its lock back.
    if (!IsOpen()) return;
    // A second press before the first is dealt with replaces the choice but takes no second lock,
    // which keeps one unlock enough.
    if (!std::exchange(mHoldsPressLock, true)) engine::UICamera::LockInput(kTypeName);
    pressBtn = button;
}

// The button value is used directly as the player index, so Button03, 2, plays
// TweenSpecial_Update3. This fits the three log buttons only: Create is 4, which is the index of
// TweenSpecial_SaveChurch. Close clears the button, so the call has to come before it.
void iTitleWritingOfAdventureWindow::SaveUpdateTweenPlay(bool forward) {
    if (pressBtn == eAdventurePressBtn::None) return;
    if (const auto player = engine::EntryOr(windowPrefabTag->tweenSpecialPlayList, static_cast<int>(pressBtn))) {
        forward ? player->PlayForward() : player->PlayReverse();
    }
}

void iTitleWritingOfAdventureWindow::SetEnable(bool enable) {
    std::vector<Link<engine::UIWidget>> excluded;
    if (windowInstance) {
        if (const auto arrow = windowInstance->FindInTree("_arrowBig")) {
            // Inactive widgets are collected too, so a part of the arrow that is shown later has
            // not been dimmed in the meantime.
            for (engine::UIWidget* widget : arrow->GetAllInTree<engine::UIWidget>(engine::Search::InactiveToo)) {
                excluded.push_back(widget);
            }
        }
    }
    SetEnableExclude(enable, excluded);
}

void iTitleWritingOfAdventureWindow::SetEnableCustom(bool enable) {
    // Everything is dimmed first and the pressed line brightened afterwards; the other way round,
    // the line would be dimmed again. The button value serves as the line index, which matches for
    // the three logs.
    SetEnable(enable);
    if (pressBtn == eAdventurePressBtn::None) return;
    if (const auto line = Line(static_cast<int>(pressBtn))) EnableObjectColor(line->object(), true);
}

void iTitleWritingOfAdventureWindow::MoveCreateDeleteBtn(bool enable) {
    if (const auto tween = engine::EntryOr(GetTweenList(), TweenPos_btn_02LR_pos_1)) tween->Play(enable);
}

void iTitleWritingOfAdventureWindow::SetEnableDeleteButton(bool enable) {
    // The list index btn_02R is 4, while the press value eAdventurePressBtn::Delete is 5; the two
    // numberings are not interchangeable.
    if (const auto button = engine::EntryOr(GetInvokeList(), btn_02R)) EnableObject(button->object(), enable);
}

}  // namespace kx
