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
        TweenPos_btn_02LR_pos_1 = 25,
        Child_save_data01 = 0,
        Child_save_data02 = 1,
        Child_save_data03 = 2,
        Child_save_data05 = 3,  // the suspend save
        Child_save_data06 = 4,  // the auto save
        Child_save_data04 = 5,  // the update line
        Child_save_data_MAX = 6,
        TweenSpecial_Update1 = 0,
        TweenSpecial_SaveLoad = 3,
        TweenSpecial_SaveChurch = 4,
        TweenSpecial_Interrupt = 5,
        TweenSpecial_AutoSavedata = 6,
        Invoke_btn_02L = 3,
        Invoke_btn_02R = 4,
    };
    /// The parts of a line.
    enum eChildSaveDataListIndex {
        Text_Label_1Name = 0,
        Text_Label_2Time = 1,
        Text_Label_3Place = 2,
        Child_FaceIcon = 0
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
