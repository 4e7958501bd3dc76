/*
 * Shows finished pages in whichever control the message has. OpenMessage records the page lengths,
 * takes the wait tags out of the first page and then tries the control types in turn; a label is
 * served before all that and ends the call. The window mode decides only how a
 * MessageWindowControl opens. If mNowCursorGyou is not negative and the first page has two or
 * three lines, a selector takes the control's place.
 */
#include "app/field/kx_main.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/debug.hpp"
#include "text/label/ui_label_message_control.hpp"
#include "text/message.hpp"
#include "ui/message/another_message_control.hpp"
#include "ui/message/message_window.hpp"
#include "ui/message/message_window_control.hpp"
#include "ui/message/money_message_control.hpp"
#include "ui/message/selector_message_control.hpp"
#include "ui/message/sp_selector_message_control.hpp"
#include "ui/message/temp_message_control.hpp"

namespace kx {
namespace {

using namespace text_ops;
using OpenType = MessageWindowControl::OpenType;
using Position = MessageWindow::Position;

struct WaitTag {
    TagFinder finder;
    // The flag that the tag raises in the message; TakeWaitTags sets it but does not clear the
    // others.
    bool CMessage::*flag;
};
constexpr WaitTag kWaitTags[] = {
    {u"<wait_s>", &CMessage::mWait_sTagFlg},
    {u"<wait_m>", &CMessage::mWait_mTagFlg},
    {u"<wait_l>", &CMessage::mWait_lTagFlg},
};

struct Opening {
    OpenType type;
    Position position;
};

std::optional<Opening> OpeningOf(int windowMode) {
    switch (windowMode) {
        case message::MESWIN_NOTHING:
        case message::MESWIN_KX_FUKIDASHI_SHOP:
        case message::MESWIN_CLOSEDCAPTION: return Opening{OpenType::Fixed, Position::Lower};
        case message::MESWIN_KX_FUKIDASHI:
            return Opening{OpenType::Fixed, kx_main::IsBattleMode(false) ? Position::MiddleLower : Position::Upper};
        case message::MESWIN_TOUCH_BALLOON: return Opening{OpenType::Balloon, Position::Lower};
        case message::MESWIN_TOUCH_NORMAL: return Opening{OpenType::Normal, Position::Upper};
        // For another mode OpenMessage opens no window, but still updates the frame and the
        // centring.
        default: return std::nullopt;
    }
}

void OpenMessageWindow(CMessage& mes, MessageWindowControl& control, const CMessage::Pages& pages, Opening opening) {
    control.Reset();
    mes.mKXWinCP = MessageWindow::GetPosRatioFromPosition(opening.position);
    if (opening.type == OpenType::Balloon)
        control.BalloonOpen(pages, MessageWindow::Style::MessageClick, &mes);
    else
        control.Open(pages, MessageWindow::Style::MessageClick, &mes);
    // Comes after the open call, so AutoClose ends as false whatever that call leaves in it.
    control.AutoClose = false;
}

}  // namespace

void CMessage::OpenMessage(int windowMode, Pages pages) {
    // The code below reads pages.front(), which needs at least one page.
    if (pages.empty()) pages.emplace_back();
    mPageLength.clear();
    // Measured before TakeWaitTags, so the first page's length includes its wait tags.
    for (const std::u16string& page : pages) mPageLength.push_back(Length(page));

    const MessageControlHandle control = Control();
    if (auto* const label = control.As<UILabelMessageControl>()) {
        // A label shows the first page only, with its wait tags still in it.
        label->SetMessage(pages.front());
        label->set_Owner(this);
        return;
    }

    TakeWaitTags(pages.front());
    if (CheckGenerateSelector(pages)) {
        const auto pad = FieldGUIManager::GUIPad();
        if (pad && pad->isTalkCancelBlock) pad->SetCenterEnableAtTalkCancelBlock(false, true);
    } else if (auto* const window = control.As<MessageWindowControl>()) {
        if (const auto opening = OpeningOf(windowMode)) OpenMessageWindow(*this, *window, pages, *opening);
        UpdateFrame();
        UpdateCentering();
    } else if (auto* const money = control.As<MoneyMessageControl>()) {
        money->Open();
    } else if (auto* const temp = control.As<TempMessageControl>()) {
        temp->Text = std::move(pages);
    } else if (auto* const panel = control.As<AnotherMessageControl>()) {
        panel->set_Text(pages.front());
    }
}

void CMessage::TakeWaitTags(std::u16string& page) {
    std::u16string shown;
    TagScanner scanner(page, kWaitTags);
    for (int pos = 0; pos < Length(page);) {
        const auto hit = scanner.GetFirstPos(pos);
        shown += Slice(page, pos, hit.pos);
        if (hit.row) {
            this->*hit.row->flag = true;
            // A position in the page as it came in: "Hi<wait_s>!" is shown as "Hi!" and stores 2.
            // With several wait tags the last one's position remains.
            SaveMesMakeX = hit.pos;
        }
        pos = hit.end();
    }
    page = std::move(shown);
}

bool CMessage::CheckGenerateSelector(const Pages& pages) {
    if (mNowCursorGyou < 0 || pages.empty()) return false;
    std::vector<std::u16string> lines = Split(pages.front(), u"\n");
    // Line ends at the close of the text leave empty entries, which must not count as choices.
    std::erase(lines, u"");
    if (lines.size() == 2) {
        // The selector is given the present control, whose place it takes.
        SetControl(engine::MakeRef<SelectorMessageControl>(SelectorMessageControl::SelectorType::Button2, mControl));
        return true;
    }
    if (lines.size() == 3) {
        const auto selector = engine::MakeRef<Select3MessageControl>(mControl);
        SetControl(selector);
        selector->Open(lines, this);
        return true;
    }
    // Another number of lines is reported, and false lets OpenMessage go on to show the text as an
    // ordinary message.
    Debug::AssertMsg(false, "LineNum error: ", lines.size());
    return false;
}

}  // namespace kx
