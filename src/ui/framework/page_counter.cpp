/*
 * Shows the position in a paged list, either by lighting one of a row of points or by writing a
 * number, and works the two page changers. Init lays out the points and sizes the frame, decides
 * which parts are active, draws the first page and then gathers the changers' tweeners and
 * buttons. The link fields have to be filled before it runs. Later calls to SetCurrentPageIndex
 * choose between points and number by the style and the total that Init stored.
 */
#include "ui/framework/page_counter.hpp"

#include "engine/ui/active_animation.hpp"
#include "ui/framework/typography.hpp"

namespace kx {
namespace {

// Indexed by PointDraw, so the order must stay False, True, Disable.
constexpr std::string_view pointTextName[] = {"_page_off", "_page_on", "_air"};
constexpr int kFrameMargin = 10;

}  // namespace

void PageCounter::Init(int total, int pointNum, ControlOtherDelegate codfunc, IsEnableDispDelegate iedfunc,
                       PageCounterActiveObjectDelegate pcaodFunc) {
    controlOtherFunc = std::move(codfunc);
    isEnableDispFunc = std::move(iedfunc);
    checkPageCounterActiveObjectFunc = std::move(pcaodFunc);
    TotalPageCount = total;
    // With 5 points linked, a pointNum of 3 stays 3, while -1 or 8 becomes 5, so MaxPointNum never
    // exceeds the number of links.
    MaxPointNum = pointNum < 0 || lacksPointsFor(pointNum) ? engine::Count(dispPagePoint) : pointNum;
    InitPointPos(MaxPointNum);
    InitFrame(MaxPointNum);
    SetActiveObject(total, firstIndex);
    // Has to be set before the next call, which returns at once while it is false.
    enablePageCounter = true;
    SetCurrentPageIndex(firstIndex);

    const bool show = isEnableDispFunc ? isEnableDispFunc() : total > 1;
    SetPageChanger(show);
    pauseSwitch = false;
    pauseTarget.clear();
    for (int i = 0; i < kChangerCount; ++i) {
        const auto& changer = dispPageChanger[i];
        // A missing changer still adds a null entry, so pauseTarget is not empty after Init, and
        // EnablePause can take an empty list to mean that Init has not run.
        pauseTarget.push_back(changer ? changer->Get<engine::UITweener>() : nullptr);
        pageChangerImageButton[i] = changer ? changer->Get<engine::UIImageButton>() : nullptr;
    }
    if (show) ResetPageChanger();
}

void PageCounter::Term() {
    controlOtherFunc = {};
    isEnableDispFunc = {};
}

void PageCounter::InitPointPos(int pointNum) {
    // Stays false if one of the returns below is taken, and SetPointDraw then leaves the points
    // alone.
    enablePointDraw = false;
    if (!pointOriginPos) return UIDebug::Log("pointOriginPos is null.");
    if (dispPagePoint.empty()) return UIDebug::Log("dispPagePoint is null.");

    std::vector<float> edges(std::max(pointNum, 0));
    const float length = Typography::CalcPlacementCoordinate(edges, pointNum, PointWidth, PointBetweenWidth);
    std::array<float, 3> row{};
    Typography::CalcTypographicAlignment(row, length, Typography::Alignment::Center, pointOriginPos->position().x);
    for (int i = 0; i < engine::Count(dispPagePoint); ++i) {
        // Points beyond the pages get the _air sprite here, and SetPointDraw does not touch them
        // later.
        SetPointDrawTexture(i, i < pointNum ? PointDraw::False : PointDraw::Disable);
        if (i >= pointNum || !dispPagePoint[i]) continue;
        Vec3 position = dispPagePoint[i]->object().position();
        position.x = row[0] + edges[i] + PointWidth / 2;
        dispPagePoint[i]->object().set_position(position);
    }
    enablePointDraw = true;
}

void PageCounter::InitFrame(int pointNum) {
    if (!dispPageFrame) return;
    Vec3 size = dispPageFrame->object().localScale();
    // Each point takes 20, its width of 12 and a gap of 8, and the margin adds 10, so 5 points
    // give 110. Two points give 50, the same as the minimum for fewer.
    size.x = pointNum < 2 ? MinBGWidth : lacksPointsFor(pointNum) ? MaxBGWidth : pointNum * AddBGWidth + kFrameMargin;
    dispPageFrame->object().set_localScale(size);
}

void PageCounter::SetActiveObject(int totalIndex, int initIndex) {
    bool isText = false, isMark = false, isOther = false;
    // With 5 points, Auto shows the marks for 3 pages, the number for 8 and neither for 1.
    if (dispPageStyle != PageNumberDisp::Text) {
        isText = lacksPointsFor(totalIndex);
        isMark = !isText && totalIndex > 1;
        isOther = isText || isMark;
    } else if (checkPageCounterActiveObjectFunc) {
        // All three flags are still false here, so the delegate has to set just those it wants
        // shown.
        checkPageCounterActiveObjectFunc(dispPageStyle, totalIndex, isText, isMark, isOther);
    } else {
        // Text shows the number from 2 pages on but keeps the extra parts for a single page as
        // well; an empty list has neither.
        isText = totalIndex > 1;
        isOther = totalIndex >= 1;
    }
    if (dispPageNumLabel) dispPageNumLabel->object().set_active(isText);
    if (dispPagePointParent) dispPagePointParent->set_active(isMark);
    // The frame holds the number or the marks: with neither, as on a list without pages, it would be an empty box.
    if (dispPageFrame) dispPageFrame->object().set_active(isText || isMark);
    controlOtherFunc(isOther, totalIndex, initIndex);
}

void PageCounter::SetCurrentPageIndex(int currentIndex) {
    if (!enablePageCounter) return;
    if (dispPageStyle == PageNumberDisp::Text || lacksPointsFor(TotalPageCount)) {
        SetPageNumberDraw(currentIndex, TotalPageCount);
    } else {
        SetPointDraw(currentIndex);
    }
}

void PageCounter::SetPageNumberDraw(int current, int total) {
    if (dispPageNumLabel) dispPageNumLabel->set_text(SetPageNumString(current, total));
}

void PageCounter::SetPointDraw(int index) {
    if (!enablePointDraw) return;
    // Every point in use is rewritten, so the old page goes off without being remembered, and an
    // index outside the range leaves them all off.
    for (int i = 0; i < MaxPointNum; ++i) SetPointDrawTexture(i, i == index ? PointDraw::True : PointDraw::False);
}

void PageCounter::SetPointDrawTexture(int index, PointDraw drawType) {
    if (!engine::HasIndex(dispPagePoint, index) || !dispPagePoint[index]) return;
    dispPagePoint[index]->spriteName = engine::At(pointTextName, drawType);
}

void PageCounter::SetPageChanger(bool sw) {
    for (const auto& changer : dispPageChanger) {
        if (changer) changer->set_active(sw);
    }
}

void PageCounter::ResetPageChanger() {
    for (const auto& button : pageChangerImageButton) {
        if (button) button->StartOnPress(false);
    }
}

void PageCounter::ActPageChanger(int index, int mode, engine::Object* target, std::string_view finishFunc) {
    if (!engine::HasIndex(dispPageChanger, index) || !dispPageChanger[index]) return;
    const engine::Object& changer = *dispPageChanger[index];
    const bool start = mode != kActStop;
    if (const auto button = pageChangerImageButton[index]) button->StartOnPress(start);
    if (const auto animation = changer.Get<engine::UIButtonPlayAnimation>()) {
        // Both are set before StartPlay so that the end of the play finds its receiver; a stop
        // clears them.
        animation->eventReceiver = start ? target : nullptr;
        animation->callWhenFinished = start ? finishFunc : "";
        if (start) animation->StartPlay(true);
    }
    if (const auto sound = changer.Get<engine::UIButtonSound>(); sound && start) sound->StartPlay();
}

void PageCounter::EnablePause(bool sw) {
    // A repeated call with the same value does nothing, so two pauses in a row are undone by one
    // resume.
    if (sw == pauseSwitch || pauseTarget.empty()) return;
    sw ? tweenPauser.SetPause(pauseTarget, true) : tweenPauser.Revert(pauseTarget);
    pauseSwitch = sw;
}

}  // namespace kx
