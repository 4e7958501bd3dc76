#pragma once

#include <array>
#include <string_view>

#include "facility/church_delay_window.hpp"
#include "ui/framework/color_changer.hpp"

namespace kx {

class PrefabChildTag;

/// The treatments' list: a row for each party position with the member's face, what ails him and the price.
class ChurchTreatWindow : public ChurchDelayWindow {
public:
    enum class TreatPressBtn { Char1 = 0, Char2 = 1, Char3 = 2, Char4 = 3, Num = 4, None = 5 };
    /// The treatments, in the order of their message offsets.
    enum class eTreatKind { Death = 0, Poison = 1, Curse = 2 };

    static constexpr int kRows = 4;
    static constexpr std::string_view STATUS_LABEL = "Label_Dead";
    static constexpr std::string_view STATUS_SPRITE = "_statusWindow_Dead";
    static constexpr std::string_view ABNORMAL_SPRITE = "_statusWindow_Abnormale";
    /// The member's name: common message kNameMessage with item tag 0 naming the character.
    static constexpr std::string_view NAME_LABEL = "Label_Name";
    static constexpr int kNameMessage = 65077;
    /// By character id.
    static constexpr std::array<std::string_view, 4> FACE_SPRITE_NAME = {"_tabCorinFace", "_tabBrumoFace",
                                                                         "_tabTansyFace", "_tabOrvelFace"};
    /// The price of row n is common message kPriceMessage + n with number tag n; a member who needs nothing shows
    /// kNoPriceMessage.
    static constexpr int kPriceMessage = 65070, kNoPriceMessage = 65075;
    static constexpr std::int64_t kPoisonBits = 0x600000;
    static constexpr std::int64_t kCurseBit = 0x2000000;

    static void Describe(engine::Class<ChurchTreatWindow>& c);

    void PressChar1Btn() { pressBtn = TreatPressBtn::Char1; }
    void PressChar2Btn() { pressBtn = TreatPressBtn::Char2; }
    void PressChar3Btn() { pressBtn = TreatPressBtn::Char3; }
    void PressChar4Btn() { pressBtn = TreatPressBtn::Char4; }
    TreatPressBtn PressBtn() const { return pressBtn; }
    void SetPressBtn(TreatPressBtn pressed) { pressBtn = pressed; }

    bool Open(int move_no = 0) override;
    bool Close(int move_no = 0) override;

    /// Fills all four rows from the prices by party position.
    void SetTreatList(const std::array<int, 4>& prices, eTreatKind kind);
    void SetListActivity(bool shown, int row);
    /// The row's touch, and its brightness.
    void SetEnabledListWindow(bool enabled, int row);
    /// The row's status frame and touch; true when the member needs this treatment.
    bool CheckStatusAndSetWindow(int chara, eTreatKind kind, int row);
    /// The price, and for a member who needs the treatment whether the party can pay it.
    void SetGoldString(int price, int row, bool needsTreatment);
    void SetStatusWindow(MaybeTextView text, std::string_view sprite, int row);
    void SetStatusWindowActivity(bool shown, int row);

protected:
    void PreCreate() override;
    void PostCreate() override;

private:
    Link<PrefabChildTag> Row(int row) const;
    Link<engine::Object> RowPart(int row, std::string_view name) const;

    TreatPressBtn pressBtn = TreatPressBtn::None;
    ColorChanger colorChanger;
};

}  // namespace kx
