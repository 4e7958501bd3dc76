#pragma once

#include <array>

#include "menu/field/field_menu_cursor_record_buffer.hpp"
#include "text/desc/description_tag.hpp"
#include "ui/framework/abstract_get_set_list_page.hpp"
#include "ui/framework/list_party_select_window_base.hpp"
#include "ui/framework/prefab_tag.hpp"

namespace kx {

/// Only the what-prompt shows; the description, the member row and the buttons are hidden.
inline void ShowDefaultPanels(ListPartySelectWindowBase& window) {
    window.ShowWhat(true);
    window.ShowHow(false);
    window.ShowWho(false);
    window.ShowDescriptionWindow(false);
    window.ShowCharacterWindow(false);
    window.ShowButtonsWindow(false);
}

/// The what-prompt shows, the member row is hidden, and the description and the buttons show with `details`.
inline void ShowFirstPanels(ListPartySelectWindowBase& window, bool details) {
    window.ShowWhat(true);
    window.ShowHow(false);
    window.ShowWho(false);
    window.ShowCharacterWindow(false);
    window.ShowDescriptionWindow(details);
    window.ShowButtonsWindow(details);
}

/// Fits a remembered cursor to a list just made: a set record that no longer fits is moved onto the list, or cleared
/// when it cannot be; an unset one takes the page's first position. Returns the page to show, 0 without a record.
inline int SettleCursorRecord(AbstractGetSetListPage& page, const ListPageData& list, CursorRecordData* record) {
    if (!record) return 0;
    if (record->IsSet()) {
        const int check = page.CheckCursorPosition(list, *record);
        if (check != AbstractGetSetListPage::SUCCESS && !page.CorrectCursorPosition(check, list, *record))
            record->Reset();
    } else {
        page.DecideInitialCursorPosition(list, *record);
    }
    return record->GetPage() >= 0 ? record->GetPage() : 0;
}

/// A window that lists what one party member has: a cursor record for each member, the what, how and who prompts,
/// and the row of faces whose touches go to the party target selector.
template <class Base>
class MemberListWindow : public Base {
public:
    void ActivateTargetPlayerInvoke() {
        if (const Ref<PartyPlayerTargetSelector> selector = this->partyPlayerTargetSelector())
            selector->ActivateTargetPlayerInvoke();
    }
    void TwiceTapTargetPlayerInvoke() {
        if (const Ref<PartyPlayerTargetSelector> selector = this->partyPlayerTargetSelector())
            selector->TwiceTapTargetPlayerInvoke();
    }

    std::array<Ref<CursorRecordData>, 4> recordLastCursor{};

protected:
    /// Binds the cursor records and takes the field menu's records of party positions 0 to 3, from `firstSlot` on,
    /// marked with `type`.
    void InitMemberCursorRecords(int firstSlot, int type) {
        this->InitCusrorRecord();
        const FieldMenuCursorRecordBuffer* const buffer = FieldMenuCursorRecordBuffer::Get();
        if (!buffer) return;
        for (int order = 0; order < 4; ++order) {
            const Ref<CursorRecordData> record = buffer->GetCursorRecordData(firstSlot + order);
            if (!record) continue;
            record->id = order;
            record->type = type;
            recordLastCursor[static_cast<size_t>(order)] = record;
        }
    }

    /// The prompts' tweens in the window's tag, those that it has, and the description's button tween.
    void InitPromptTweens(int what, int who, int which, int buttons) {
        const int tweens = this->windowPrefabTag ? engine::Count(this->windowPrefabTag->tweenList) : 0;
        this->whatTweenIndex = tweens > what ? what : Base::INVALID_INDEX;
        this->whoTweenIndex = tweens > who ? who : Base::INVALID_INDEX;
        this->whichTweenIndex = tweens > which ? which : Base::INVALID_INDEX;
        this->descButtonTweener = this->descTag ? engine::EntryOr(this->descTag->tweenList, buttons) : nullptr;
    }
};

}  // namespace kx
