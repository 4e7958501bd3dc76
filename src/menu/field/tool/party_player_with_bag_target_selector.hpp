#pragma once

#include <array>
#include <string_view>

#include "engine/core/delegate.hpp"
#include "ui/framework/cursor_record.hpp"
#include "ui/framework/ui_area_item_panel_utility.hpp"
#include "ui/framework/ui_radio_button.hpp"

namespace kx {

class PrefabTagBase;

/// Runs with the chosen face: a party order 0 to 3, or 4 for the bag.
using SelectCharacterSelector = engine::Delegate<void(int)>;

/// The row of four member faces and the bag face of the pass window and of the shop's character choice. The faces are
/// the tag part's invokes 0 to 4: party orders 0 to 3, then the bag. It remembers the last chosen face in the cursor
/// record that its owner gives it.
class PartyPlayerWithBagTargetSelector final : public IUICursorRecordList {
public:
    enum ListIndex { BtnInvoke1 = 0, BtnInvoke2 = 1, BtnInvoke3 = 2, BtnInvoke4 = 3, BtnInvoke5 = 4 };
    static constexpr int kBagFace = 4;
    /// By character id; the last is the bag.
    static constexpr std::array<std::string_view, 5> FACE_SPRITE_NAME{"_tabCorinFace", "_tabBrumoFace", "_tabTansyFace",
                                                                      "_tabOrvelFace", "_tabBagFace"};
    static constexpr std::array<std::string_view, 5> FACE_A_SPRITE_NAME = FACE_SPRITE_NAME;

    explicit PartyPlayerWithBagTargetSelector(PrefabTagBase* tag) : prefabTag(tag) {}

    /// Builds the faces of the members present and the bag, has the panel call `callTarget`'s "ActiveItemChar" and
    /// "TwiceTapChar" (which the owner forwards here), and activates the first face.
    void InitPartySelectAreaItem(UIAreaItemPanelRadioButton* panel, engine::Component* callTarget,
                                 SelectCharacterSelector selectFunc, SelectCharacterSelector decideFunc,
                                 OnHoldDelegate holdFunc);
    /// Runs the select callback with the current face and records it.
    void ActiveItemChar();
    /// Runs the decide callback with the current face.
    void TwiceTapChar();
    /// The current face, or -1.
    int GetToCharIndex() const;
    void SetPartySelectAreaIndex(int index);
    /// Also marks the face as the touched one.
    void SetPartySelectAreaNowTouchButton(int index);
    /// Enables the faces that are shown and disables the others; `clear` also forgets the touched face.
    void ResetPartySelectArea(bool clear);
    void EnableHoldDelegate(bool on);

    void InitCusrorRecord() override;
    /// The owner passes its own record; the pass window gives the tools screen's.
    Ref<CursorRecordData> SetCursorRecordData(Ref<CursorRecordData> dat) override {
        return cursorRecordSelector.SetCursorRecordData(dat);
    }
    Ref<CursorRecordData> GetLastCursorRecordData() const override {
        return cursorRecordSelector.GetLastCursorRecordData();
    }
    void BackupCursor(int lastPage, int lastCursor) override {
        cursorRecordSelector.BackupCursor(lastPage, lastCursor);
    }
    void RestorePage(int lastPage) override { cursorRecordSelector.RestorePage(lastPage); }
    void RestoreCursor(int lastCursor) override { cursorRecordSelector.RestoreCursor(lastCursor); }

    Link<PrefabTagBase> prefabTag;
    Link<UIAreaItemPanelRadioButton> partySelectPanel;
    UIAreaItemPanelUtility partySelectAreaItem;
    SelectCharacterSelector partySelectSelectFunc;
    SelectCharacterSelector partySelectDecideFunc;
    OnHoldDelegate iconHoldDelegate;
    std::array<Link<UIRadioButton>, 5> faceRadioButton{};  ///< null for an absent member
    int targetPartyPlayer = -1;                            ///< the last cursor that the record gave back
    CursorRecordSelector cursorRecordSelector;

private:
    void SetFaceButton();
    void BackupCursorOnSelector(int page, int cursor);
    void RestoreCursorOnSelector(int cursor);
};

/// A window with that face row.
class IPartyPlayerWithBagTargetSelector {
public:
    virtual Ref<PartyPlayerWithBagTargetSelector> partyPlayerWithBagTargetSelector() const = 0;
    virtual void set_partyPlayerWithBagTargetSelector(Ref<PartyPlayerWithBagTargetSelector> selector) = 0;
    /// A second call keeps the first one.
    virtual void CreatePartyPlayerWithBagTargetSelector() = 0;
    virtual void DestroyPartyPlayerWithBagTargetSelector() = 0;
    virtual void InitPartySelectAreaItem() = 0;
    virtual void ActiveItemChar() = 0;
    virtual void TwiceTapChar() = 0;
    virtual void InitSettingPassList() = 0;
    virtual int GetToCharIndex() = 0;
    virtual void ResetPartySelectArea(bool clear) = 0;
    virtual void SetPartySelectAreaIndex(int index) = 0;
    virtual void EnablePartySelectHoldDelegate(bool on) = 0;

protected:
    ~IPartyPlayerWithBagTargetSelector() = default;
};

}  // namespace kx
