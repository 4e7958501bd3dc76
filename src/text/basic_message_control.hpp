/*
 * Gives each call of the control interface a harmless answer, so that a derived control overrides
 * just what it supports. The setters store what they get and trigger nothing, and the page number
 * is not checked against GetPageNum, which stays 0 here.
 */
#pragma once

#include "text/i_message_control.hpp"

namespace kx {

/// The base of the controls: it keeps the page, the draw count and the owner, shows nothing and answers no.
class BasicMessageControl : public IMessageControl {
public:
    int NowPage() const override { return m_nowPage; }
    void set_NowPage(int page) override { m_nowPage = page; }
    int DrawCount() const override { return m_drawCount; }
    void set_DrawCount(int count) override { m_drawCount = count; }
    engine::Link<CMessage> Owner() const override { return m_owner; }
    void set_Owner(engine::Link<CMessage> owner) override { m_owner = std::move(owner); }

    bool IsOpened() const override { return false; }
    void Close() override {}
    void Reset() override {}
    void SetDrawType(MessageControlDefs::DrawType) override {}
    void SetPos(engine::Vec3) override {}
    void SetScale(engine::Vec3) override {}
    engine::Vec3 GetSize() const override { return {}; }
    void SetLabelPosOfs(engine::Vec2) override {}
    void SetDispFrame(bool) override {}
    bool IsDispFrame() const override { return false; }
    float GetTextWidth(std::u16string_view) const override { return 0.0f; }

    // The text is dropped and false reports that no page was added, so GetPageNum and GetText stay
    // empty.
    bool AddPage(std::u16string_view) override { return false; }
    void GoNextPage() override {}
    int GetPageNum() const override { return 0; }
    // The one query answered with yes: nothing is ever being drawn here, and a caller that waits
    // for the end of drawing would otherwise wait forever.
    bool IsDrawFinished() const override { return true; }
    std::u16string GetText() const override { return {}; }

    bool UseReplaceTag() const override { return false; }
    bool UseBranchTag() const override { return false; }
    bool HasNameTab() const override { return false; }
    void SetCenteringLabel(bool) override {}
    bool IsCenteringLabel() const override { return false; }

private:
    int m_nowPage = 0;
    int m_drawCount = 0;
    engine::Link<CMessage> m_owner;
};

}  // namespace kx
