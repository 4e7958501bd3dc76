/*
 * Shows save logs in a sliding window and records which log was pressed. Creation ties the button
 * of each log to a press method, which stores its choice in pressBtn for the owner to poll.
 * Filling a row goes from SetSaveDataToColumn, which loads a slot or copies the live game, to
 * SetSaveDataLabel for the texts and SetFaceIcon for the party. The same path can fill the message
 * window's tags instead. Window parts are looked up by name or index, and a part that is missing
 * is skipped without an error.
 */
#include "facility/church_pray_window.hpp"

#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "field/map/kx_mapjump.hpp"
#include "save/field_save_info.hpp"
#include "save/kx_save_data.hpp"
#include "save/user_param.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ui_button_invoke.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

// Indexed by row, and each name must match an operation registered in Describe, since the buttons
// call these methods by name.
constexpr const char* kSaveMethods[] = {"PressSave1Btn", "PressSave2Btn", "PressSave3Btn"};
constexpr int kLogRows = 3;
/// The level label's number tag by character id.
constexpr int kLevelTag[] = {1, 4, 2, 3};
// The party of a log made on the title before the companion joined shows the hero alone.
constexpr int kFlagJoined = 2, kFlagNewLog = 21;
// Read from the scenario flags of the game in progress, while a stored log is judged by its file
// attribute alone.
constexpr int kFlagCleared = 601;
constexpr int kFileAttrCleared = 1;
constexpr std::u16string_view kClearMark = u"★";

// Turns an absent text into an empty one, so tags can be set without a check.
std::u16string Text(MaybeText text) { return text.value_or(u""); }

}  // namespace

// Registers the press methods under the names that PostCreate hands to the buttons; a method left
// out here could not be found by name.
void ChurchPrayWindow::Describe(engine::Class<ChurchPrayWindow>& c) {
    c.Base<ChurchDelayWindow>();
    c.Operation("PressSave1Btn", &ChurchPrayWindow::PressSave1Btn);
    c.Operation("PressSave2Btn", &ChurchPrayWindow::PressSave2Btn);
    c.Operation("PressSave3Btn", &ChurchPrayWindow::PressSave3Btn);
}

// The base runs first, so the value set here stands whatever the base chose.
void ChurchPrayWindow::PreCreate() {
    ChurchDelayWindow::PreCreate();
    IgnoreRootTrs = false;
}

// The rows belong to the window's instance, so the buttons can be tied only after creation. The
// search takes in inactive objects, so a button that is hidden at this moment still gets its
// method.
void ChurchPrayWindow::PostCreate() {
    ChurchDelayWindow::PostCreate();
    for (int row = 0; row < kLogRows; ++row) {
        const auto rowObject = RowObject(row);
        const auto button = rowObject ? rowObject->Find("btn_02") : nullptr;
        if (const auto invoke = button ? button->GetInTree<UIButtonInvoke>(engine::Search::InactiveToo) : nullptr)
            UIButtonInvoke::SetInvokeParameter(invoke.get(), this, kSaveMethods[row], 0.0f);
    }
}

// Null when there is no tag, the index is out of range or the entry is empty. Callers take null to
// mean that there is nothing to play.
Link<TweenDelayPlay> ChurchPrayWindow::SpecialTween(int index) const {
    if (!windowPrefabTag || !engine::HasIndex(windowPrefabTag->tweenSpecialPlayList, index)) return nullptr;
    const auto player = windowPrefabTag->tweenSpecialPlayList[index];
    return player ? player.As<TweenDelayPlay>() : nullptr;
}

// Replaces the base's opening, because the slide comes from the tag's special tweens. The pressed
// log is cleared even when the window is already open and the result is false.
bool ChurchPrayWindow::Open(int index) {
    pressBtn = PrayPressBtn::None;
    if (openFlg) return false;
    // Raised before the slide starts, so that MoveFinishCallback, whenever it comes, is what
    // lowers it last.
    moveFlg = true;
    if (const auto slide = SpecialTween(index)) {
        slide->PlayForward(TweenDelayPlay::DelayIndex::Max, &object(), "MoveFinishCallback", true);
    } else {
        // Without a slide no callback will come, so the flag is lowered here; otherwise an owner
        // waiting on IsMove would wait forever.
        moveFlg = false;
    }
    openFlg = true;
    return true;
}

// Plays the opening slide backwards. An owner that needs the pressed log must read it before this
// call, which clears it.
bool ChurchPrayWindow::Close(int index) {
    pressBtn = PrayPressBtn::None;
    if (!openFlg) return false;
    moveFlg = true;
    if (const auto slide = SpecialTween(index)) {
        slide->PlayReverse(TweenDelayPlay::DelayIndex::Max, &object(), "MoveFinishCallback");
    } else {
        moveFlg = false;
    }
    openFlg = false;
    return true;
}

// Accepts just the tweens that mark a log, so index 3, the window's own slide, cannot be started
// from here without the flags that Open and Close keep.
void ChurchPrayWindow::PlaySpecialTween(int index, bool forward) {
    if (index < 0 || index >= kLogRows) return;
    if (const auto mark = SpecialTween(index)) forward ? mark->PlayForward() : mark->PlayReverse();
}

void ChurchPrayWindow::SetText(MaybeTextView text, int labelIndex) {
    if (!IsCreateWindow || !windowPrefabTag) return;
    if (!engine::HasIndex(windowPrefabTag->textList, labelIndex)) return;
    if (const auto label = windowPrefabTag->textList[labelIndex]) SetLabelText(label.get(), text);
}

// The marker's position is read at each call. IsOpen is already true while the window slides in,
// so a caller wanting the resting place should wait until IsMove is false.
std::optional<engine::Vec3> ChurchPrayWindow::AnswersPlace() const {
    if (!IsOpen() || !IsCreateWindow || !windowInstance) return std::nullopt;
    const auto marker = windowInstance->FindInTree("AnswersPlace");
    return marker ? std::optional(marker->position()) : std::nullopt;
}

// Object names count from 1: row 0 is "save_data01" under "list01_pos", and row 3, the game in
// progress, is "save_data04" under "list04_pos".
Link<engine::Object> ChurchPrayWindow::RowObject(int row) const {
    if (!IsCreateWindow || !windowInstance) return nullptr;
    const auto rows = windowInstance->FindInTree("WritingOfAdventure(Clone)");
    const auto place = rows ? rows->Find(fmt::format("list{:02}_pos", row + 1)) : nullptr;
    return place ? place->Find(fmt::format("save_data{:02}", row + 1)) : nullptr;
}

// Affects touch alone and leaves the look of the rows as it is. The fourth row is not included.
void ChurchPrayWindow::SetSaveButtonEnabled(bool enabled) {
    for (int row = 0; row < kLogRows; ++row) {
        const auto rowObject = RowObject(row);
        if (const auto button = rowObject ? rowObject->Find("btn_02") : nullptr)
            GUIUtility::EnableObjectCollider(*button, enabled);
    }
}

// The last call passes 3 as the row to fill; its data comes from the live game and not from a
// slot.
void ChurchPrayWindow::SetWritingOfAdventure() {
    for (int row = 0; row < kLogRows; ++row) SetSaveDataToColumn(row, false, false);
    SetSaveDataToColumn(kLogRows, true, false);
}

// With `isNowGame` the range check is skipped, since `saveId` then picks a row and not a slot.
bool ChurchPrayWindow::SetSaveDataToColumn(int saveId, bool isNowGame, bool toMessageWindow) {
    if (!isNowGame && (saveId < 0 || saveId >= kLogRows)) return true;
    CKxSaveData data;
    LoadMissType miss = LoadMissType::None;
    if (isNowGame) {
        // Works on a local copy, so putting in the current map number leaves the live save data
        // unchanged.
        kx_main::SaveData().CopyTo(data);
        data.SaveMapNo = kx_mapjump::GetNowMapNo();
    } else if (!data.Load(eSaveCommonProcess{saveId})) {
        miss = LoadMissType::NoUse;
    }
    // Handled before the check for a created window, so the message tags can be filled even when
    // this window does not exist.
    if (toMessageWindow) {
        // Only the message's tags: the rows keep what they show.
        SetSaveDataLabel(object(), data, saveId, isNowGame, true, miss);
        return true;
    }
    if (!IsCreateWindow) return true;
    const auto rowObject = RowObject(saveId);
    if (!rowObject) return true;
    if (const auto button = rowObject->Find("btn_02")) SetSaveDataLabel(*button, data, saveId, isNowGame, false, miss);
    if (miss == LoadMissType::None) {
        if (const auto faces = rowObject->Find("FaceIcon")) SetFaceIcon(*faces, data);
    } else if (const auto faces = rowObject->Find("FaceIcon")) {
        // An empty log shows nobody.
        if (const auto tag = faces->Get<PrefabChildTag>()) {
            // Faces are moved out of the frame and stay active, so SetFaceIcon can bring them back
            // by position alone.
            for (const auto& face : tag->otherGameObjectList) {
                if (face) face->set_localPosition(Vec3(kFaceAwayX, 0.0f, 0.0f));
            }
        }
    }
    return true;
}

// Writes either the message window's tags or the three labels under `button`, which is not touched
// in the first case. Tag indexes count from 0 while the forms count from 1, so string tag 1 fills
// <string_2>.
void ChurchPrayWindow::SetSaveDataLabel(engine::Object& button, const CKxSaveData& data, int saveId, bool isNowGame,
                                        bool toMessageWindow, LoadMissType miss) {
    std::u16string name = data.UserData.PlayerName().value_or(u"");
    if (data.FileAttr == kFileAttrCleared) name += kClearMark;
    std::uint64_t seconds = data.PlayTimeSec;
    if (isNowGame) {
        // The game in progress takes the number of the log it will be written into.
        saveId = static_cast<int>(pressBtn);
        seconds += mloop::GetPlayTimeSec();
        // The attribute test keeps a second mark from being added to a name that got one above.
        if (data.FileAttr != kFileAttrCleared && data.Scenario.GetBitFlag(kFlagCleared)) name += kClearMark;
    }
    const std::u16string time = MsgUtility::GetHourMinString(seconds);
    const std::u16string place = FieldSaveInfo::GetSaveMapName(data.SaveMapNo);
    const int number = saveId + 1;
    const int missMessage = miss == LoadMissType::Break ? kBrokenLogMessage : kEmptyLogMessage;

    if (toMessageWindow) {
        if (miss == LoadMissType::None) {
            MessageWindowUtility::SetTagValue(0, number);
            MessageWindowUtility::SetTagString(0, name);
            MessageWindowUtility::SetTagString(1, time);
        } else {
            // Clears both strings first, so no name or time from an earlier log stays in the
            // message.
            MessageWindowUtility::SetTagString(0, u"");
            MessageWindowUtility::SetTagString(1, u"");
            MessageWindowUtility::SetTagValue(0, number);
            MessageWindowUtility::SetTagString(miss == LoadMissType::Break ? 1 : 0,
                                               Text(MessageManager::GetCommonMsgBody(missMessage, true)));
        }
        return;
    }

    const auto nameLabel = button.FindInTree("Label_1Name");
    const auto timeLabel = button.FindInTree("Label_2Time");
    const auto placeLabel = button.FindInTree("Label_3Place");
    const auto label = [](const Link<engine::Object>& object) {
        return object ? object->Get<engine::UILabel>() : nullptr;
    };
    const auto nameText = label(nameLabel), timeText = label(timeLabel), placeText = label(placeLabel);
    // The row of the game in progress needs no number: the log it goes into is marked.
    const std::u16string_view nameForm = isNowGame ? u"<string_1>" : u"<val_1>：<string_1>";
    if (miss == LoadMissType::None) {
        if (nameText) {
            SetTagValue(nameText.get(), 0, number, false);
            SetTagString(nameText.get(), 0, name, false);
            SetLabelText(nameText.get(), nameForm);
        }
        if (timeText) {
            SetTagString(timeText.get(), 1, time, false);
            SetLabelText(timeText.get(), u"<string_2>");
        }
        if (placeText) {
            SetTagString(placeText.get(), 2, place, false);
            SetLabelText(placeText.get(), u"<string_3>");
        }
        return;
    }
    // Name, time and place are all emptied before the notice goes into the name label. For an
    // empty slot 1 the row then reads "2：" followed by message 65050.
    for (const auto& text : {nameText, timeText, placeText}) {
        if (text) SetLabelText(text.get(), u"");
    }
    if (nameText) {
        SetTagValue(nameText.get(), 0, number, false);
        SetTagString(nameText.get(), 0, Text(MessageManager::GetCommonMsgBody(missMessage, true)), false);
        SetLabelText(nameText.get(), nameForm);
    }
}

// Puts each member's face on the marker of its party position. All faces are first moved away and
// all levels emptied, so a refilled row keeps nothing of the party it showed before.
void ChurchPrayWindow::SetFaceIcon(engine::Object& faceIcon, const CKxSaveData& data) {
    const auto tag = faceIcon.Get<PrefabChildTag>();
    if (!tag) return;
    const int members = std::min(user_param::CheckPartyExistNumOnSaveData(data), PARTY_NUM);
    for (const auto& face : tag->otherGameObjectList) {
        if (face) face->set_localPosition(Vec3(kFaceAwayX, 0.0f, 0.0f));
    }
    for (const auto& level : tag->textList) {
        if (level) level->set_text(std::u16string_view());
    }
    // True while flag 21 is set and flag 2 is not; the loop then stops after the first face it
    // places.
    const bool heroAlone = data.Scenario.GetBitFlag(kFlagNewLog) && !data.Scenario.GetBitFlag(kFlagJoined);
    for (int spot = 1; spot <= members; ++spot) {
        // Markers count from 1 and party positions from 0. If position 0 holds character 2, the
        // face "Tansy" goes to "01_pos" and its level into tag 2.
        const int chara = data.UserData.GetPartyOrder(spot - 1);
        // An id outside the face table is passed over, which also keeps the kLevelTag lookup below
        // in range.
        if (chara < 0 || chara >= static_cast<int>(faceIconName.size())) continue;
        const auto marker = faceIcon.Find(fmt::format("{:02}_pos", spot));
        const std::string_view faceName = faceIconName[static_cast<std::size_t>(chara)];
        const auto face = faceIcon.Find(faceName);
        if (!marker || !face) continue;
        if (const auto level = face->FindInTree(fmt::format("Label_{}_point", faceName))) {
            if (const auto text = level->Get<engine::UILabel>()) {
                SetTagValue(text.get(), kLevelTag[chara], data.UserData.GetLevel(chara, GETUSER_PARAM_NOW), true);
            }
        }
        face->set_localPosition(marker->localPosition());
        if (heroAlone) break;
    }
}

}  // namespace kx
