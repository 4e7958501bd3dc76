#include "alchemy/alchemy_pot_candidate_window.hpp"

#include "alchemy/alchemy_pot_ui.hpp"
#include "alchemy/kx_renkin.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "ui/framework/ui_button_invoke.hpp"

namespace kx {
namespace {

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kChosen{0.0f, 1.0f, 1.0f, 1.0f};

constexpr std::array<std::string_view, AlchemyPotCandidateWindow::kDrawCandidateNum> kRowMethods = {
    "PressRow0", "PressRow1", "PressRow2", "PressRow3", "PressRow4"};

/// The recipe can be mixed now: the pot is big enough, and every material is known and in the bag.
bool Mixable(const KX_RECIPE_INFO& recipe) {
    if (!AlchemyPotUI::GetAlchemyEnableBelowVersion1(recipe)) return false;
    std::array<Color, 3> colors;
    AlchemyPotUI::GetRecipeMaterialColor(colors, recipe);
    for (int k = 0; k < 3; ++k) {
        if (recipe.material[k] > 0 && colors[k] != kWhite) return false;
    }
    return true;
}

}  // namespace

void AlchemyPotCandidateWindow::Describe(engine::Class<AlchemyPotCandidateWindow>& c) {
    c.Base<AlchemyWindowBase>();
    c.Operation("PressRow0", [](AlchemyPotCandidateWindow& w) { w.PressRow(0); });
    c.Operation("PressRow1", [](AlchemyPotCandidateWindow& w) { w.PressRow(1); });
    c.Operation("PressRow2", [](AlchemyPotCandidateWindow& w) { w.PressRow(2); });
    c.Operation("PressRow3", [](AlchemyPotCandidateWindow& w) { w.PressRow(3); });
    c.Operation("PressRow4", [](AlchemyPotCandidateWindow& w) { w.PressRow(4); });
    c.Operation("PressPageBack", &AlchemyPotCandidateWindow::PressPageBack);
    c.Operation("PressPageForward", &AlchemyPotCandidateWindow::PressPageForward);
}

void AlchemyPotCandidateWindow::PostCreate() {
    AlchemyWindowBase::PostCreate();
    const auto& invokes = GetInvokeList();
    const auto bind = [&](int index, std::string_view method) {
        if (engine::HasIndex(invokes, index))
            UIButtonInvoke::SetInvokeParameter(invokes[index].get(), this, method, 0.0f);
    };
    for (int row = 0; row < kDrawCandidateNum; ++row) bind(InvokeRow + row, kRowMethods[row]);
    bind(InvokePageBack, "PressPageBack");
    bind(InvokePageForward, "PressPageForward");
}

bool AlchemyPotCandidateWindow::Open(int move_no) {
    pressBtn = PressBtnType::None;
    if (windowInstance) EnableObjectCollider(*windowInstance, true);
    return AlchemyWindowBase::Open(move_no);
}

bool AlchemyPotCandidateWindow::Close(int move_no) {
    pressBtn = PressBtnType::None;
    return AlchemyWindowBase::Close(move_no);
}

void AlchemyPotCandidateWindow::SetText(int index, std::u16string_view text, const Color* color) {
    if (!windowPrefabTag || !engine::HasIndex(GetTextList(), index) || !GetTextList()[index]) return;
    GetTextList()[index]->set_text(text);
    if (color) GetTextList()[index]->color = *color;
}

void AlchemyPotCandidateWindow::SetCandidates(std::span<const int> recipe_nos, std::u16string_view pot) {
    candidates.assign(recipe_nos.begin(), recipe_nos.end());
    selected = -1;
    pressBtn = PressBtnType::None;
    SetText(PotText, pot);
    page = 0;
    ShowPage(0);
}

void AlchemyPotCandidateWindow::ShowPage(int wanted) {
    const int rows = engine::Count(candidates);
    const int pages = rows / kDrawCandidateNum + (rows % kDrawCandidateNum != 0 ? 1 : 0);
    page = std::clamp(wanted, 0, std::max(pages - 1, 0));
    const Ref<CRenkinRecipeInfo>& table = kx_renkin::RenkinRecipeInfo();
    for (int row = 0; row < kDrawCandidateNum; ++row) {
        const int index = page * kDrawCandidateNum + row;
        int position = -1;
        const KX_RECIPE_INFO* recipe =
            table && engine::HasIndex(candidates, index) ? table->GetRecipeInfo(candidates[index], position) : nullptr;
        if (const auto invoke = GetInvoke(InvokeRow + row)) {
            invoke->object().set_active(recipe != nullptr);
            EnableObjectCollider(invoke->object(), recipe != nullptr);
        }
        if (!recipe) {
            SetText(RowText + row, u"");
            continue;
        }
        std::u16string result;
        std::array<std::u16string, 3> materials;
        AlchemyPotUI::GetRecipeResultName(result, *recipe);
        AlchemyPotUI::GetRecipeMaterialName(materials, *recipe);
        std::u16string text = result + u" = " + materials[0] + u" + " + materials[1];
        if (recipe->material[2] > 0) text += u" + " + materials[2];
        const Color& color = index == selected ? kChosen : Mixable(*recipe) ? kWhite : kGrey;
        SetText(RowText + row, text, &color);
    }
    SetText(PageText, pages > 1 ? engine::ToUtf16(fmt::format("{}/{}", page + 1, pages)) : std::u16string());
}

void AlchemyPotCandidateWindow::PressRow(int row) {
    const int index = page * kDrawCandidateNum + row;
    if (!engine::HasIndex(candidates, index)) return;
    if (index == selected) {
        pressBtn = PressBtnType::Decide;
        engine::UICamera::LockInput(kLockName);
        return;
    }
    selected = index;
    ShowPage(page);
}

}  // namespace kx
