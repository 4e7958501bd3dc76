#pragma once

#include "facility/shop_delay_window.hpp"

namespace kx {

class CKxSaveData;

/// The list of the adventure logs on the title: the three logs, the suspend save, the auto save and an update line that
/// previews the new game over a log. Each line shows the hero's name, the play time, the place and the party's faces.
class iTitleWritingOfAdventureWindow : public ShopDelayWindow {
public:
    enum class eDispMode { Load = 0, Delete = 1, SaveTitle = 2, SaveChurch = 3, Interrupt = 4, AutoSavedata = 5 };
    enum class eAdventurePressBtn {
        None = -1,
        Button01 = 0,
        Button02 = 1,
        Button03 = 2,
        SaveSlotNum = 3,
        Create = 4,
        Delete = 5,
        AllBtnNum = 6,
    };
    enum eListIndex {
        // Tweens: the window's and its lines' slides and scale; 25 moves the create and delete buttons.
        TweenPos_WritingOfAdventure1 = 0,
        TweenPos_WritingOfAdventure2 = 1,
        TweenPos_list01_pos_1 = 2,
        TweenPos_list01_pos_2 = 3,
        TweenPos_list01_pos_3 = 4,
        TweenPos_list01_pos_4 = 5,
        TweenPos_list02_pos_1 = 6,
        TweenPos_list02_pos_2 = 7,
        TweenPos_list02_pos_3 = 8,
        TweenPos_list02_pos_4 = 9,
        TweenPos_list03_pos_1 = 10,
        TweenPos_list03_pos_2 = 11,
        TweenPos_list03_pos_3 = 12,
        TweenPos_list03_pos_4 = 13,
        TweenPos_list04_pos_1 = 14,
        TweenPos_list04_pos_2 = 15,
        TweenPos_list04_pos_3 = 16,
        TweenPos_list05_pos_1 = 17,
        TweenPos_win_01 = 18,
        TweenSca_window_normal = 19,
        TweenPos_win_13 = 20,
        TweenPos_WritingOfAdventure3 = 21,
        TweenPos_list01_pos_5 = 22,
        TweenPos_list02_pos_5 = 23,
        TweenPos_list03_pos_5 = 24,
        TweenPos_btn_02LR_pos_1 = 25,
        TweenPos_list06_pos_1 = 26,
        // The lines.
        Child_save_data01 = 0,
        Child_save_data02 = 1,
        Child_save_data03 = 2,
        Child_save_data05 = 3,  // the suspend save
        Child_save_data06 = 4,  // the auto save
        Child_save_data04 = 5,  // the update line
        Child_save_data_MAX = 6,
        // Special players: the update line over log line 1, 2 or 3, and each display mode's opening.
        TweenSpecial_Update1 = 0,
        TweenSpecial_Update2 = 1,
        TweenSpecial_Update3 = 2,
        TweenSpecial_SaveLoad = 3,
        TweenSpecial_SaveChurch = 4,
        TweenSpecial_Interrupt = 5,
        TweenSpecial_AutoSavedata = 6,
        // Buttons: the three log lines, create, delete.
        savedata_01_btn_02 = 0,
        savedata_02_btn_02 = 1,
        savedata_03_btn_02 = 2,
        btn_02L = 3,
        btn_02R = 4,
    };
    /// The parts of a line.
    enum eChildSaveDataListIndex {
        Text_Label_1Name = 0,
        Text_Label_2Time = 1,
        Text_Label_3Place = 2,
        Tween_windowMini_d = 0,
        Tween_Background = 1,
        Child_FaceIcon = 0
    };
    /// The parts of a line's faces: each member's face and level, and the four places of the party line.
    enum eChildFaceIconListIndex {
        Text_Label_Corin = 0,
        Text_Label_Corin_point = 1,
        Text_Label_Tansy = 2,
        Text_Label_Tansy_point = 3,
        Text_Label_Orvel = 4,
        Text_Label_Orvel_point = 5,
        Text_Label_Brumo = 6,
        Text_Label_Brumo_point = 7,
        Position_01_pos = 0,
        Position_02_pos = 1,
        Position_03_pos = 2,
        Position_04_pos = 3,
        Other_Corin = 0,
        Other_Tansy = 1,
        Other_Orvel = 2,
        Other_Brumo = 3,
    };

    static constexpr std::string_view kTypeName = "iTitleWritingOfAdventureWindow";

    static void Describe(engine::Class<iTitleWritingOfAdventureWindow>& c);

    using ShopDelayWindow::Init;
    void Init(eDispMode mode) { meDispMode = mode; }
    /// For the three logs, whether any holds a game; false for the other modes.
    bool SetDispInfo();
    bool SetSaveDataInfo();
    void SetInterruptDataInfo() { SetSlotLine(3, Child_save_data05); }
    void SetAutoSavedataInfo() { SetSlotLine(4, Child_save_data06); }
    /// The update line, numbered after the pressed log.
    void SetUpdateSaveDataInfo(const CKxSaveData& data);
    /// A record or none; a line above 5 is ignored.
    void SetUpdateSaveDataInfoOne(const CKxSaveData* data, int line, int button);

    bool Open(int move_no = 0) override;
    bool Close(int move_no = 0) override;
    void OpenCloseTweenPlay(bool forward);

    void Press01Btn() { Press(eAdventurePressBtn::Button01); }
    void Press02Btn() { Press(eAdventurePressBtn::Button02); }
    void Press03Btn() { Press(eAdventurePressBtn::Button03); }
    void PressCreateAdventureBtn() { Press(eAdventurePressBtn::Create); }
    void PressDeleteAdventureBtn() { Press(eAdventurePressBtn::Delete); }
    eAdventurePressBtn PressBtn() const { return pressBtn; }

    void SaveUpdateTweenPlay(bool forward);
    /// Dims or restores all but the arrow.
    void SetEnable(bool enable) override;
    /// As SetEnable, but the pressed line stays bright.
    void SetEnableCustom(bool enable);
    void MoveCreateDeleteBtn(bool enable);
    void SetEnableDeleteButton(bool enable);

protected:
    void OnDestroyInner() override;

private:
    void Press(eAdventurePressBtn button);
    /// A press holds one input lock until its choice is dealt with: the window closes, opens for a new choice
    /// (a selection started over keeps it open) or goes.
    void GiveBackPressLock();
    void SetSlotLine(int slot, int line);
    Link<PrefabChildTag> Line(int line) const;

    eDispMode meDispMode = eDispMode::Load;
    eAdventurePressBtn pressBtn = eAdventurePressBtn::None;
    bool mHoldsPressLock = false;
};

}  // namespace kx
