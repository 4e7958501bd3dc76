/*
 * Shows recipes as a scrolling list, each row naming the materials still to add and the result,
 * and leaves the player's press in pressBtn. A fixed ring of row objects serves a list of any
 * length: SetDraggablePanel lays the rows out, RecycleRows moves a row that left one end to the
 * other, and candidateRecipeTable holds the list entry that each row stands for. The texts come
 * from the caller, through SetCandidateRecipe. Touches, borders and row places are all compared in
 * the window's own axes.
 */
#include "alchemy/alchemy_pot_candidate_window.hpp"

#include "app/input/game_input_manager.hpp"
#include "app/input/touch_input_event_base.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_draggable_panel.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "sound/front/system_se_call.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ui_button_invoke.hpp"

namespace kx {
namespace {

using Press = AlchemyPotCandidateWindow::CandidatePressBtn;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};
constexpr float kHalfRow = AlchemyPotCandidateWindow::kRowPitch * 0.5f;
constexpr float kHalfWidth = AlchemyPotCandidateWindow::kRowWidth * 0.5f;
constexpr int kDecideInvoke = 0;
constexpr int kHeaderTween = 0;  // the header's layouts for one thing in the pot and for two

// Keeps an index on the ring of rows, also when it steps back from row 0. In C++ -1 % 5 is -1, so
// with five rows -1 becomes (-1 + 5) % 5 = 4, and 5 becomes 0.
int Wrap(int index) {
    constexpr int n = AlchemyPotCandidateWindow::INIT_LIST_ITEM_NUM;
    return ((index % n) + n) % n;
}

/// The first sprite on or under the object.
Link<engine::UIWidget> FirstSprite(const engine::Object* object) {
    if (!object) return nullptr;
    const auto sprite = object->GetInTree<engine::UISprite>(engine::Search::InactiveToo);
    return sprite ? Link<engine::UIWidget>(sprite.get()) : nullptr;
}

}  // namespace

void AlchemyPotCandidateCollision::Describe(engine::Class<AlchemyPotCandidateCollision>& c) {
    c.Field("Enable", &AlchemyPotCandidateCollision::enable);
}

// Works the row's rectangle out anew on each call, since dragging and recycling move the row. The
// point must be in the window's axes, as ToWindowAxes gives it. A disabled row refuses every
// point.
bool AlchemyPotCandidateCollision::IsPress(float x, float y) {
    if (!enable) return false;
    // Measured in the axes of the window that holds the row.
    const engine::Object* root = &object();
    while (root->parent() && !root->Get<PrefabTag>()) root = root->parent().get();
    const Vec3 p = root->ToLocal(object().position());
    left = p.x - kHalfWidth;
    right = left + AlchemyPotCandidateWindow::kRowWidth;
    top = p.y - kHalfRow;
    bottom = top + AlchemyPotCandidateWindow::kRowPitch;
    return top <= y && y <= bottom && left <= x && x <= right;
}

void AlchemyPotCandidateWindow::Describe(engine::Class<AlchemyPotCandidateWindow>& c) {
    c.Base<AlchemyWindowBase>();
    // PostCreate hands the decide button this same name; the two strings must stay equal for the
    // press to arrive.
    c.Operation("PressDecideBtn", &AlchemyPotCandidateWindow::PressDecideBtn);
}

void AlchemyPotCandidateWindow::PostCreate() {
    AlchemyWindowBase::PostCreate();
    if (const auto decide = GetInvoke(kDecideInvoke))
        UIButtonInvoke::SetInvokeParameter(decide.get(), this, "PressDecideBtn", 0.0f);
    Init();
}

// Finds the pieces by their place in the prefab: child 0 is the list, whose own child 0 holds the
// rows, and child 1 is the scroll bar. A piece that is not there leaves a null link, which the
// other methods test before use.
void AlchemyPotCandidateWindow::Init() {
    inputManager = GameInputManager::Get();
    const Link<PrefabChildTag> list = engine::HasIndex(GetPrefabChildList(), 0) ? GetPrefabChildList()[0] : nullptr;
    draggablePanel = list ? list->object().Get<engine::UIDraggablePanel>() : nullptr;
    areaPanel = list && engine::HasIndex(list->prefabChildList, 0) ? list->prefabChildList[0] : nullptr;
    scrollBar = engine::HasIndex(GetPrefabChildList(), 1) ? GetPrefabChildList()[1] : nullptr;
    for (int row = 0; row < INIT_LIST_ITEM_NUM; ++row) {
        const Link<engine::Object> item = areaPanel ? areaPanel->object().child(row) : nullptr;
        colider[row] = nullptr;
        if (!item) continue;
        colider[row] = item->Get<AlchemyPotCandidateCollision>();
        // A row that comes without a hit area gets one here, so ReadTouches can ask each row that
        // exists.
        if (!colider[row]) colider[row] = item->Add<AlchemyPotCandidateCollision>();
    }
    // Taken once areaPanel is known and before any layout has moved the rows. SetDraggablePanel
    // places the rows and the clip from this point, whatever the scroll was before.
    initPos = RowPosition(0);
    oldCandidateNum = INIT_LIST_ITEM_NUM;
    selectCandidateRecipeIndex = -1;
}

void AlchemyPotCandidateWindow::Dispose() {
    inputManager = nullptr;
    draggablePanel = nullptr;
    areaPanel = nullptr;
    scrollBar = nullptr;
    colider = {};
    candidateRecipeTable = {};
    AlchemyWindowBase::Dispose();
}

bool AlchemyPotCandidateWindow::Open(int move_no) {
    const bool opened = AlchemyWindowBase::Open(move_no);
    isPressedCandidate = false;
    selectCandidateRecipeIndex = -1;
    is_first_click = false;
    // Nothing to decide until a row is tapped.
    if (const auto decide = GetInvoke(kDecideInvoke)) EnableObject(decide->object(), false);
    return opened;
}

// Reached from the button and also from ReadTouches, on the second tap of a selected row. The lock
// it takes is not given back here: it stays until someone releases it under kLockName.
void AlchemyPotCandidateWindow::PressDecideBtn() {
    pressBtn = Press::Decide;
    engine::UICamera::LockInput(kLockName);
}

// The row's present centre in the window's axes, so it moves with the drag. Gives the zero vector
// when the row or the window is missing.
Vec3 AlchemyPotCandidateWindow::RowPosition(int row) const {
    const Link<engine::Object> item =
        areaPanel && engine::HasIndex(colider, row) ? areaPanel->object().child(row) : nullptr;
    if (!item || !windowInstance) return {};
    return windowInstance->ToLocal(item->position());
}

// Starts the list afresh for n candidates: the rows go back in order, the scroll goes to the top,
// and the clip and the borders are worked out again. It fills in no texts, and clears them when n
// is 0. A negative n counts as 0.
void AlchemyPotCandidateWindow::SetDraggablePanel(int n) {
    n = std::max(n, 0);
    scrollItemNum = 0;
    allCandidateNum = n;
    drawCandidateNum = INIT_LIST_ITEM_NUM;
    for (int row = 0; row < INIT_LIST_ITEM_NUM; ++row) candidateRecipeTable[row] = row;
    clipTop = initPos.y + kHalfRow;
    // The touch area ends with the last candidate and is at most CLIP_NUM rows tall, so a tap on
    // the empty space under a short list is ignored.
    clipBottom = clipTop - static_cast<float>(std::min(n, CLIP_NUM)) * kRowPitch;

    if (draggablePanel) draggablePanel->SetDragAmount(0.0f, 0.0f);
    const int old = oldCandidateNum;
    oldCandidateNum = n;
    for (int row = 0; row < INIT_LIST_ITEM_NUM; ++row) {
        const Link<engine::Object> item = areaPanel ? areaPanel->object().child(row) : nullptr;
        if (!item || !windowInstance) continue;
        item->set_active(n != 0 && row < n);
        // The rows shift by half a pitch for each candidate more or less than last time: from 5 to
        // 3 that is (3 - 5) / 2 = -1, one pitch lower. Init sets the old number to the number of
        // rows, so a first list of that length shifts by nothing.
        const Vec3 at{initPos.x,
                      initPos.y - static_cast<float>(row) * kRowPitch + static_cast<float>(n - old) * kHalfRow,
                      initPos.z};
        item->set_position(windowInstance->ToWorld(at));
    }
    // The contents are n rows tall and begin at row 0's top, which the reset brings back to the top of the view.
    if (draggablePanel && areaPanel && windowInstance) {
        engine::Object& panel = draggablePanel->object();
        const Vec3 rowTop = windowInstance->ToWorld(RowPosition(0) + Vec3(0.0f, kHalfRow, 0.0f));
        const float top = panel.ToLocal(rowTop).y;
        engine::Bounds bounds = draggablePanel->bounds();
        bounds.size.y = static_cast<float>(n) * kRowPitch;
        // For 8 candidates the box is 8 pitches tall and its centre lies 4 pitches under the top
        // of row 0.
        bounds.center.y = top - bounds.size.y * 0.5f;
        draggablePanel->set_bounds(bounds);
        draggablePanel->SetDragAmount(0.0f, 0.0f);
    }
    // Read after the last drag reset, from the rows at rest. With row 0 at 0 the upper border is
    // at +1.5 pitches and the lower at -2 - 1.5 = -3.5. Row 4 rests at -4, past the lower one, so
    // the first RecycleRows puts it above row 0 with entry -1. Code that reads
    // candidateRecipeTable must therefore expect entries outside the list.
    upMoveBorder = RowPosition(0).y + kRowPitch + kHalfRow;
    downMoveBorder = RowPosition(2).y - kRowPitch - kHalfRow;
    upItemIndex = 0;
    downItemIndex = INIT_LIST_ITEM_NUM - 1;

    if (n == 0) ResetCandidateRecipe();
    if (draggablePanel) draggablePanel->object().set_active(n != 0);
    if (scrollBar) scrollBar->object().set_active(n != 0);
}

// Null when the row, its tag or the label is missing, so callers test the result before they
// write.
Link<engine::UILabel> AlchemyPotCandidateWindow::RowText(int row, ItemInPotText text) const {
    const Link<engine::Object> item = areaPanel ? areaPanel->object().child(row) : nullptr;
    const auto tag = item ? item->Get<PrefabChildTag>() : nullptr;
    const int index = static_cast<int>(text);
    return tag && engine::HasIndex(tag->textList, index) ? tag->textList[index] : nullptr;
}

void AlchemyPotCandidateWindow::ResetCandidateRecipe() {
    for (int row = 0; row < INIT_LIST_ITEM_NUM; ++row) {
        for (const ItemInPotText text :
             {ItemInPotText::CandidateMaterial1, ItemInPotText::CandidateMaterial2, ItemInPotText::Finished}) {
            if (const auto label = RowText(row, text)) {
                label->set_text(u"");
                label->color = kWhite;
            }
        }
    }
}

void AlchemyPotCandidateWindow::SetCandidateRecipe(int row, int count, std::span<const std::int16_t> pot, int m0,
                                                   int m1, int m2, const std::array<std::u16string, 3>& names,
                                                   const std::array<Color, 3>& colors, std::u16string_view result,
                                                   Color resultColor) {
    const Link<engine::Object> item =
        areaPanel && engine::HasIndex(colider, row) ? areaPanel->object().child(row) : nullptr;
    if (!item) return;
    // One material missing lays the row out for one line, two for two.
    if (const auto tag = item->Get<PrefabChildTag>(); tag && engine::HasIndex(tag->tweenSpecialPlayList, 0)) {
        if (const auto player = tag->tweenSpecialPlayList[0]) {
            // An m2 of 0 marks a recipe of two materials: one item in the pot then leaves one to
            // name, just as two items do for a recipe of three.
            if (count == 2 || m2 == 0)
                player->PlayForward();
            else
                player->PlayReverse();
        }
    }
    std::array<bool, 3> matched{};
    int found = 0;
    const std::array<int, 3> wanted{m0, m1, m2};
    for (int j = 0; j < 3; ++j) {
        bool hit = false;
        // Stops at the end of `pot` and at the three places of `matched`, however large `count`
        // is.
        for (int k = 0; k < std::min<int>(count, engine::Count(pot)) && k < 3; ++k) {
            if (!matched[k] && pot[k] == wanted[j]) {
                matched[k] = hit = true;
                ++found;
                break;
            }
        }
        if (hit) continue;
        if (const auto label = RowText(row, static_cast<ItemInPotText>(j - found))) {
            label->color = colors[j];
            label->set_text(names[j]);
        }
    }
    if (const auto label = RowText(row, ItemInPotText::Finished)) {
        label->set_text(result);
        label->color = resultColor;
    }
}

// The look and the hit test change together: once its hit area is off, IsPress refuses the row and
// it cannot be selected.
void AlchemyPotCandidateWindow::SetCandidateRecipeEnable(int row, bool enable) {
    const Link<engine::Object> item =
        areaPanel && engine::HasIndex(colider, row) ? areaPanel->object().child(row) : nullptr;
    if (!item) return;
    EnableObject(*item, enable);
    if (colider[row]) colider[row]->set_Enable(enable);
}

// The names take labels 0 to count - 1, the question takes label `count`, and the labels after it
// are emptied. With one thing in the pot, label 0 is its name, label 1 the question, and label 2
// onwards is blank, which wipes what a fuller pot left there.
void AlchemyPotCandidateWindow::SetAlchemyPotInWindow(std::span<const std::u16string> names, int count) {
    if (!windowPrefabTag) return;
    const auto& header = windowPrefabTag->tweenSpecialPlayList;
    if (engine::HasIndex(header, kHeaderTween) && header[kHeaderTween]) {
        if (count == 2)
            header[kHeaderTween]->PlayForward();
        else
            header[kHeaderTween]->PlayReverse();
    }
    const auto& labels = GetTextList();
    for (int i = 0; i < count && i < engine::Count(names); ++i) {
        if (engine::HasIndex(labels, i) && labels[i]) labels[i]->set_text(names[i]);
    }
    for (int i = std::max(count, 0) + 1; i < engine::Count(labels); ++i) {
        if (labels[i]) labels[i]->set_text(u"");
    }
    if (!engine::HasIndex(labels, count) || !labels[count]) return;
    std::u16string question = MessageManager::GetCommonMsgBody(kCandidateHeaderText).value_or(u"");
    // Drops a single closing line break, which the label would otherwise carry as an empty last
    // line.
    if (!question.empty() && question.back() == u'\n') question.pop_back();
    labels[count]->messageId = kCandidateHeaderText;
    SetTagString(labels[count].get(), 0, question, true);
}

// Puts `row` next to `toRow`, below it for step 1 and above it for step -1, and gives it the
// neighbouring entry. With entries 0 to 4 and step 1, row 0 goes one pitch under row 4 and takes
// entry 5. The table and the indices advance even if the row objects are missing.
void AlchemyPotCandidateWindow::MoveItem(int row, int toRow, int step) {
    const Link<engine::Object> item = areaPanel ? areaPanel->object().child(Wrap(row)) : nullptr;
    const Link<engine::Object> other = areaPanel ? areaPanel->object().child(Wrap(toRow)) : nullptr;
    if (item && other) {
        // Siblings: their parent's axes are the window's, moved by the drag.
        item->set_localPosition(other->localPosition() + Vec3(0.0f, static_cast<float>(step) * -kRowPitch, 0.0f));
    }
    candidateRecipeTable[Wrap(row)] = candidateRecipeTable[Wrap(toRow)] + step;
    scrollItemNum += step;
    UpdateIndex(step);
}

// Both ends turn by the same step, so the lowest row stays just behind the topmost one on the
// ring: 0 and 4 become 1 and 0.
void AlchemyPotCandidateWindow::UpdateIndex(int step) {
    upItemIndex = Wrap(upItemIndex + step);
    downItemIndex = Wrap(downItemIndex + step);
}

void AlchemyPotCandidateWindow::RecycleRows(const ScrollCallBack& onUpScroll, const ScrollCallBack& onDownScroll) {
    // The borders lie exactly five rows apart, so a row on the upper one would land on the lower one and come back
    // for ever if both tests took the border itself: the lower one does not, and a frame moves five rows at most.
    for (int moves = 0; moves < kMostMovesPerUpdate;) {
        if (RowPosition(upItemIndex).y >= upMoveBorder) {
            // The callback runs before the move and still sees the old ends and table. The row
            // about to move is upItemIndex, and its new entry will be the one after
            // downItemIndex's; on the other branch the roles are swapped.
            if (onDownScroll) onDownScroll();
            MoveItem(upItemIndex, downItemIndex, 1);
            ++moves;
        } else if (RowPosition(downItemIndex).y < downMoveBorder) {
            if (onUpScroll) onUpScroll();
            MoveItem(downItemIndex, upItemIndex, -1);
            ++moves;
        } else {
            break;
        }
    }
}

// Brings a raw touch into the axes that RowPosition, the clip and IsPress use; without this the
// comparisons in ReadTouches would mix two scales.
Vec2 AlchemyPotCandidateWindow::ToWindowAxes(Vec2 real) const {
    const Vec2 gui = TouchInputEventBase::ConvertAxisStageToGUI(TouchInputEventBase::ConvertRealToBasePos(real));
    return windowInstance ? Vec2(windowInstance->ToLocal(Vec3(gui, 0.0f))) : gui;
}

// The first sprite under child 0 speaks for the whole row; a row without one counts as white.
Color AlchemyPotCandidateWindow::RowFrameColor(int row) const {
    const Link<engine::Object> item = areaPanel ? areaPanel->object().child(row) : nullptr;
    const auto frame = item ? FirstSprite(item->child(0).get()) : nullptr;
    return frame ? frame->color : kWhite;
}

void AlchemyPotCandidateWindow::SetRowColor(int row, Color color) {
    const Link<engine::Object> item = areaPanel ? areaPanel->object().child(row) : nullptr;
    if (!item) return;
    for (int part = 0; part < 3; ++part) {
        if (const auto sprite = FirstSprite(item->child(part).get())) sprite->color = color;
    }
}

// Handles a held touch and a finished tap alike, apart from the steps that test `click`. Without
// either it returns early, and the selection, the colours and the decide button stay as they were.
void AlchemyPotCandidateWindow::ReadTouches() {
    if (!inputManager) inputManager = GameInputManager::Get();
    if (!inputManager || (!inputManager->IsAnywherePress() && !inputManager->IsAnywhereClick())) return;
    const bool click = inputManager->IsAnywhereClick();
    const Vec2 now = ToWindowAxes(click ? inputManager->GetLastTouchPos() : inputManager->GetNowTouchPos());
    const Vec2 begin = ToWindowAxes(inputManager->GetBeginTouchPos());
    // Both the start and the present point must lie in the clip, so a touch that slides in from
    // outside selects nothing, and neither does one on a row waiting beyond the edge of the view.
    if (now.y > clipTop || now.y < clipBottom || begin.y > clipTop || begin.y < clipBottom) return;
    if (std::abs(begin.x - RowPosition(0).x) <= kHalfWidth) {
        for (int row = 0; row < INIT_LIST_ITEM_NUM; ++row) {
            if (!colider[row] || !colider[row]->IsPress(now.x, now.y)) continue;
            if (click) isPressedCandidate = true;
            pressBtn = static_cast<Press>(row);
            // The first tap on a row selects it while held, and its click sets is_first_click. A
            // second click on the same entry finds that flag set and decides, which replaces the
            // row in pressBtn with Decide. Touching another entry clears the flag, so that one
            // needs two taps of its own.
            if (selectCandidateRecipeIndex == candidateRecipeTable[row]) {
                if (click && is_first_click) {
                    PressDecideBtn();
                    SystemSeCall::Play(SystemSeCall::SY_OK);
                }
            } else {
                is_first_click = false;
            }
            if (click && !is_first_click) {
                is_first_click = true;
                SystemSeCall::Play(SystemSeCall::SY_CONSOLE_OK);
            }
            selectCandidateRecipeIndex = candidateRecipeTable[row];
        }
    }
    // Holding a row already selects and colours it, but the decide button waits for a click, which
    // is what sets isPressedCandidate.
    if (const auto decide = GetInvoke(kDecideInvoke)) EnableObject(decide->object(), isPressedCandidate);
    // Matched by entry and not by row, since a recycled row stands for another entry. The others
    // keep their frame's colour, except that cyan from an earlier selection goes back to white.
    for (int row = 0; row < INIT_LIST_ITEM_NUM; ++row) {
        if (candidateRecipeTable[row] == selectCandidateRecipeIndex)
            SetRowColor(row, kCyan);
        else
            SetRowColor(row, RowFrameColor(row) == kCyan ? kWhite : RowFrameColor(row));
    }
}

// Recycling comes first, so the touches meet the rows and entries as they stand after this frame's
// scroll.
void AlchemyPotCandidateWindow::UpdateItem(const ScrollCallBack& onUpScroll, const ScrollCallBack& onDownScroll) {
    RecycleRows(onUpScroll, onDownScroll);
    ReadTouches();
}

// The flag lets a repeated call pass without starting the tween again; CloseDecideWindow plays the
// same tween the other way.
void AlchemyPotCandidateWindow::OpenDecideWindow() {
    if (IsOpenDescription) return;
    IsOpenDescription = true;
    PlayTagTween(kDecideTween, true, nullptr, {});
}

void AlchemyPotCandidateWindow::CloseDecideWindow() {
    if (!IsOpenDescription) return;
    IsOpenDescription = false;
    PlayTagTween(kDecideTween, false, nullptr, {});
}

// Takes the highlight and the click mark off, but leaves selectCandidateRecipeIndex and
// is_first_click as they are; Open is what clears those.
void AlchemyPotCandidateWindow::ResetRadioBtnInfo() {
    for (int row = 0; row < INIT_LIST_ITEM_NUM; ++row) SetRowColor(row, kWhite);
    isPressedCandidate = false;
    // The values up to Item5 are the row presses that ReadTouches stores; a value above them is
    // kept.
    if (static_cast<int>(pressBtn) <= static_cast<int>(Press::Item5)) pressBtn = Press::None;
}

}  // namespace kx
