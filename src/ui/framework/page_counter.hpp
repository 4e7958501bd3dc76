#pragma once

#include "engine/ui/ui_buttons.hpp"
#include "engine/ui/ui_label.hpp"
#include "port/types.hpp"
#include "ui/framework/tween_players.hpp"

namespace kx {

/// The strip under a paged list: a point for each page or else "3/12", and two page changers. Any part may be missing.
class PageCounter {
public:
    enum class PageNumberDisp {
        Auto,  ///< points when there are enough of them
        Text,
    };
    enum class PointDraw { False, True, Disable };
    enum class PageStyle { Default };

    /// Takes whether the screen's own extra parts show, the number of pages and the page.
    using ControlOtherDelegate = engine::Delegate<void(bool, int, int)>;
    /// Whether the page changers show.
    using IsEnableDispDelegate = engine::Delegate<bool()>;
    /// Takes the style and the number of pages, and says whether the label, the points and the extra parts show.
    using PageCounterActiveObjectDelegate = engine::Delegate<void(PageNumberDisp, int, bool&, bool&, bool&)>;

    static constexpr int kChangerCount = 2;
    static constexpr int kActStart = 0, kActStop = 1;
    static constexpr float PointWidth = 12.0f, PointBetweenWidth = 8.0f;
    static constexpr int MinBGWidth = 50, MaxBGWidth = 130, AddBGWidth = 20;

    static std::string SetPageNumString(int current, int total) { return fmt::format("{}/{}", current + 1, total); }

    /// Shows the first page. A negative `pointNum` is all points.
    void Init(int total, int pointNum, ControlOtherDelegate codfunc = {}, IsEnableDispDelegate iedfunc = {},
              PageCounterActiveObjectDelegate pcaodFunc = {});
    void Term();

    void SetCurrentPageIndex(int currentIndex);
    void SetActiveObject(int totalIndex, int initIndex);
    void InitPointPos(int pointNum);
    void InitFrame(int pointNum);
    void SetPointDraw(int index);
    void SetPointDrawTexture(int index, PointDraw drawType);
    void SetPageNumberDraw(int current, int total);

    void SetPageChanger(bool sw);
    void ResetPageChanger();
    /// Shows a changer as pressed, with its animation and sound, or with kActStop as at rest. The animation sends
    /// `finishFunc` to `target` when it ends.
    void ActPageChanger(int index, int mode, engine::Object* target, std::string_view finishFunc);
    void EnablePause(bool sw);

    std::array<Link<engine::Object>, kChangerCount> dispPageChanger;
    Link<engine::UILabel> dispPageNumLabel;
    PageNumberDisp dispPageStyle = PageNumberDisp::Auto;
    PageStyle style = PageStyle::Default;
    Link<engine::Object> dispPagePointParent;
    Link<engine::Object> pointOriginPos;  ///< the points are centred on its x
    std::vector<Link<engine::UISprite>> dispPagePoint;
    Link<engine::UISprite> dispPageFrame;

private:
    static constexpr int firstIndex = 0;

    bool lacksPointsFor(int total) const { return total > engine::Count(dispPagePoint); }

    std::array<Link<engine::UIImageButton>, kChangerCount> pageChangerImageButton;
    int TotalPageCount = 0;
    int MaxPointNum = 0;
    bool enablePointDraw = false;
    bool enablePageCounter = false;
    ControlOtherDelegate controlOtherFunc;
    IsEnableDispDelegate isEnableDispFunc;
    PageCounterActiveObjectDelegate checkPageCounterActiveObjectFunc;
    TweenPauser tweenPauser;
    std::vector<Link<engine::UITweener>> pauseTarget;
    bool pauseSwitch = false;
};

/// A page counter, as lists and tab rows see it.
class IUICommonSpecification09 {
public:
    virtual void InitPageCounter(int total, PageCounter::ControlOtherDelegate dfunc,
                                 PageCounter::PageNumberDisp dispType, PageCounter::IsEnableDispDelegate iedFunc,
                                 PageCounter::PageCounterActiveObjectDelegate pcaodFunc) = 0;
    virtual void SetPageCurrentIndex(int current) = 0;
    virtual void EnablePageChanger(bool sw) = 0;
    /// Shows a press. For a list changer 0 is forward; for tabs it is the previous tab.
    virtual void ActPageChanger(int index, int actmode) = 0;
    virtual void EnablePausePageChanger(bool sw) = 0;

protected:
    ~IUICommonSpecification09() = default;
};

}  // namespace kx
