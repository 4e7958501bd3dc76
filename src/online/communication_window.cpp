#include "online/communication_window.hpp"

#include "ui/framework/tween_players.hpp"

namespace kx {
namespace {

constexpr float kClosedFactor = 0.01f;

struct Button {
    const char* method;
    void (CommunicationWindow::*press)();
};

constexpr Button kButtons[] = {
    {"PressInputDecide", &CommunicationWindow::PressInputDecide},
    {"PressCommonOK", &CommunicationWindow::PressCommonOK},
    {"PressCommonYes", &CommunicationWindow::PressCommonYes},
    {"PressCommonNo", &CommunicationWindow::PressCommonNo},
    {"PressCommonTopInput", &CommunicationWindow::PressCommonTopInput},
    {"PressCommonTopGet", &CommunicationWindow::PressCommonTopGet},
    {"PressCommonTopGameInfo", &CommunicationWindow::PressCommonTopGameInfo},
    {"PressCommonTopCloud", &CommunicationWindow::PressCommonTopCloud},
    {"PressCommonCloudSave", &CommunicationWindow::PressCommonCloudSave},
    {"PressCommonCloudLoad", &CommunicationWindow::PressCommonCloudLoad},
    {"PressSelectDecide", &CommunicationWindow::PressSelectDecide},
};

// The common sub-window's buttons, by their place in its invoke list.
constexpr std::pair<int, const char*> kCommonButtons[] = {
    {CommunicationWindow::Invoke_BtnOK, "PressCommonOK"},
    {CommunicationWindow::Invoke_BtnYes, "PressCommonYes"},
    {CommunicationWindow::Invoke_BtnNo, "PressCommonNo"},
    {CommunicationWindow::Invoke_BtnTopInput, "PressCommonTopInput"},
    {CommunicationWindow::Invoke_BtnTopGet, "PressCommonTopGet"},
    {CommunicationWindow::Invoke_BtnTopGameInfo, "PressCommonTopGameInfo"},
    {CommunicationWindow::Invoke_BtnTopCloud, "PressCommonTopCloud"},
    {CommunicationWindow::Invoke_BtnCloudSave, "PressCommonCloudSave"},
    {CommunicationWindow::Invoke_BtnCloudLoad, "PressCommonCloudLoad"},
};

// The code entry's: decide, then the four fields.
constexpr int kInvokeInputDecide = 0;
constexpr int kInvokeInputBase1 = 1;
constexpr int kInvokeSelectDecide = 0;

template <class List>
auto Entry(const List& list, int index) -> typename List::value_type {
    return engine::HasIndex(list, index) ? engine::At(list, index) : nullptr;
}

}  // namespace

void CommunicationWindow::Describe(engine::Class<CommunicationWindow>& c) {
    c.Base<ShopDelayWindow>();
    for (const Button& button : kButtons) {
        c.Operation(button.method, [press = button.press](CommunicationWindow& window) { (window.*press)(); });
    }
    for (int field = 0; field < 4; ++field) {
        c.Operation(fmt::format("PressInputBase{}", field),
                    [field](CommunicationWindow& w) { w.PressInputBase(field); });
    }
}

void CommunicationWindow::Init() {
    const auto common = GetTagCommonWindow();
    if (const auto cloud = Entry(common->textList, Text_BtnTopCloud)) SetLabelText(cloud.get(), 65308);
    if (const auto input = GetTagCodeInputWindow()) {
        for (int field = 0; field < 4; ++field)
            Bind(*input, kInvokeInputBase1 + field, fmt::format("PressInputBase{}", field));
        Bind(*input, kInvokeInputDecide, "PressInputDecide");
    }
    for (const auto& [index, method] : kCommonButtons) Bind(*common, index, method);
    if (const auto select = GetTagSelectDataWindow()) Bind(*select, kInvokeSelectDecide, "PressSelectDecide");
}

void CommunicationWindow::Bind(const PrefabTagBase& tag, int index, std::string_view method) {
    if (const auto button = Entry(tag.setInvokeList, index))
        UIButtonInvoke::SetInvokeParameter(button.get(), this, method, 0.0f);
}

void CommunicationWindow::PressInputBase(int index) {
    m_pressBtn = ePressBtn::InputBase;
    m_lastTappedInputBase = std::clamp(index, 0, 3);
}

void CommunicationWindow::PlayTween(engine::UITweener* tween, bool forward) const {
    if (tween) tween->Play(forward);
}

void CommunicationWindow::PlayWindowTween(int index, bool forward) const {
    PlayTween(Entry(GetTweenList(), index).get(), forward);
}

void CommunicationWindow::MoveOutWindowAll() {
    for (int index = Tween_In_CodeDisplayWindow; index <= Tween_In_SelectDataWindow; ++index)
        PlayWindowTween(index, false);
}

bool CommunicationWindow::IsClosedWindowAll() const {
    for (int index = Tween_In_CodeDisplayWindow; index <= Tween_In_SelectDataWindow; ++index) {
        const auto tween = Entry(GetTweenList(), index);
        if (tween && tween->tweenFactor > kClosedFactor) return false;
    }
    return true;
}

void CommunicationWindow::SetTypeCommonWindow(eCommonWindowType type) {
    const auto common = GetTagCommonWindow();
    for (int index = Tween_In_BtnOK; index <= Tween_In_BtnTop; ++index) {
        PlayTween(Entry(common->tweenList, index).get(), index == static_cast<int>(type));
    }
    if (type != eCommonWindowType::Top) SetScaleCommonWindow(false);
}

void CommunicationWindow::SetScaleCommonWindow(bool small) {
    PlayTween(Entry(GetTagCommonWindow()->tweenList, Tween_Scale_Window).get(), small);
}

void CommunicationWindow::SetTopButtonCommonWindow(bool serverReachable) {
    if (const auto player = Entry(windowPrefabTag->tweenSpecialPlayList, TweenSpecial_CommonTopToEazy)) {
        serverReachable ? player->PlayReverse() : player->PlayForward();
    }
}

void CommunicationWindow::SetCloudMenuCommonWindow(bool forward, bool serverReachable) {
    const int index = serverReachable ? TweenSpecial_CommonTopToCloud : TweenSpecial_CommonEazyToCloud;
    if (const auto player = Entry(windowPrefabTag->tweenSpecialPlayList, index)) {
        forward ? player->PlayForward() : player->PlayReverse();
    }
}

}  // namespace kx
