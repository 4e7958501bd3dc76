#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "alchemy/alchemy_pot_ui.hpp"
#include "alchemy/kx_renkin.hpp"

namespace kx {

class AlchemyMixSequence;
class AlchemyPotCandidateWindow;
class AlchemyPotFreeWindow;
class AlchemyPotRecipeWindow;
struct AlchemyPotScenePieces;
class CMessage;

namespace alchemy_ctrl {
template <class Ctrl, class St>
bool StepMixPhase(Ctrl& ctrl, St status);
}  // namespace alchemy_ctrl

/// The states from the mix question to the end, which both mixing controllers number alike, from 16 on, and step
/// through one template.
#define KX_ALCHEMY_MIX_STATES                                                                                   \
    InitCheckAlchemy, UpdateCheckAlchemy, TermCheckAlchemy, InitAlchemyAnimation, UpdateAlchemyAnimation,       \
        TermAlchemyAnimation, InitAfterMessage, UpdateAfterMessage, TermAfterMessage, InitAlchemyCameraReverse, \
        UpdateAlchemyCameraReverse, TermAlchemyCameraReverse, InitCheckContinue, UpdateCheckContinue,           \
        TermCheckContinue, Term

/// What a successful mix does to the save, which both mixing controllers share.
namespace alchemy_mix {

enum class AlchemyAfterMessageType { None, FirstGetAndMake, FirstGet, FirstMake, Else };

inline constexpr int kFirstResultFlag = 68;  // a bit flag: the first mix of the whole game has come out
inline constexpr int kMadeScenarioFlag = 237;
inline constexpr int kMostOfOneItem = 999;

/// Which messages follow a mix; decided before the result is given. The first success of the game sets bit flag 68.
AlchemyAfterMessageType DecideMessage(const KX_RECIPE_INFO& recipe);
/// Takes `count` of each material from the bag (twice for one that the recipe needs twice) and gives `count` of the
/// result; only as many mixes as the bag has room for the result of, so that nothing is taken for nothing.
void IncDecItemByAlchemy(const KX_RECIPE_INFO& recipe, int count);
/// The recipe becomes made and known, and the story remembers that a mix was made.
void CompleteRecipe(const KX_RECIPE_INFO& recipe);
/// The messages after a mix of that type, in order.
std::vector<int> AfterMessages(AlchemyAfterMessageType type);
/// How many of `count` mixes the bag has room for once their materials have left it: at most 999 of the result,
/// and a free place for it when the bag has none yet.
int BagRoomFor(const KX_RECIPE_INFO& recipe, int count);

}  // namespace alchemy_mix

/// The recipe note's controller: it browses the known recipes and mixes a chosen one.
class CtrlAlchemyPotRecipe {
public:
    enum class RecipeEntrance { None, Default, Free, RecordOfBattle };
    enum class eAlchemyPotRecipeStatus {
        None,
        InitFirstMessage,
        UpdateFirstMessage,
        TermFirstMessage,
        InitCategorySelect,
        UpdateCategorySelect,
        TermCategorySelect,
        InitRecipeSelect,
        UpdateRecipeSelect,
        TermRecipeSelect,
        InitSort,
        UpdateSort,
        TermSort,
        InitAlchemyNumSelect,
        UpdateAlchemyNumSelect,
        TermAlchemyNumSelect,
        KX_ALCHEMY_MIX_STATES
    };
    static constexpr int ALCHEMY_NUM_MIN = 1;
    static constexpr int MSG_ID_ITEM_CATEGORY_HEAD = 940;
    static constexpr std::string_view kLockName = "kx.CtrlAlchemyPotRecipe";

    CtrlAlchemyPotRecipe();
    CtrlAlchemyPotRecipe(Link<AlchemyPotRecipeWindow> recipe_window, AlchemyPotScenePieces pieces);
    ~CtrlAlchemyPotRecipe();

    void SetEntrance(RecipeEntrance entrance) { recipeEntrance = entrance; }
    void InitCommand();
    /// 0 while it runs; else the screen's next status.
    eAlchemyPotUIStatus UpdateCommand();
    bool IsEndRecipeFromFree() const { return isEndRecipeFromFree; }
    /// The free window, whose telop takes a chosen formula in the note opened from free mixing.
    void SetFreeWindow(Link<AlchemyPotFreeWindow> window) { pFreeWindow = std::move(window); }
    eAlchemyPotRecipeStatus Status() const { return recipeStatus; }

    /// Per material place: -1 empty, 0 not wholly known, else how many the holder has.
    static void GetMaterialNum(std::array<int, 3>& counts, int holder, const KX_RECIPE_INFO& recipe);
    static void GetMaterialNumInBag(std::array<int, 3>& counts, const KX_RECIPE_INFO& recipe);
    /// Folds a repeated material into its first place: `needed` is then how many of it one mix takes, and its bag
    /// count moves with it.
    static void GetMaterialNumEachKind(std::array<int, 3>& needed, std::array<int, 3>& counts,
                                       const KX_RECIPE_INFO& recipe);
    /// The most mixes that the bag allows: 0 when a material is missing or not wholly known, and never more than the
    /// bag can take of the result.
    static int GetAlchemyNumMax(const KX_RECIPE_INFO& recipe);
    /// 2 the pot is too small, 1 a material is not wholly known, 0 the bag lacks materials.
    static int GetCantCreateReason(const KX_RECIPE_INFO& recipe);
    /// The result has been owned and is wholly known.
    static bool IsKnownTargetItem(const KX_RECIPE_INFO& recipe);
    /// Within 1 and the most, for whichever way it moves.
    void AddAlchemyNum(int n);

    int alchemyNum = ALCHEMY_NUM_MIN;
    int alchemyNumMax = 0;
    bool alchemyBtnEnable = false;

private:
    using St = eAlchemyPotRecipeStatus;
    template <class Ctrl, class S>
    friend bool alchemy_ctrl::StepMixPhase(Ctrl&, S);

    /// One step of the state's phase; each phase runs its Init, Update and Term states.
    void Step();
    void Go(St next) { recipeStatus = next; }
    void FirstMessage();
    void CategorySelect();
    void RecipeSelect();
    void Sort();
    void AlchemyNumSelect();
    void CheckAlchemy();
    void AlchemyAnimation();
    void AfterMessage();
    void AlchemyCameraReverse();
    void CheckContinue();
    void UpdateCategorySelect();
    void UpdateRecipeSelect();
    void UpdateAlchemyNumSelect();
    void SelectRecipe();
    void ResetSelectedRecipe();
    void SetNumSelectWindow();
    void SetDescription(const KX_RECIPE_INFO& recipe);
    void DisplayDisabledAlchemyMessage();
    void EndFromFree();
    /// The list window back in use and the recipe list opened again in the order just chosen.
    void ReflectSort();
    /// The menu's backdrop follows the note in and out, so that the pot shows around it only.
    void StartSyncBG();
    void StopSyncBG();
    void ResetMaterialNum() { materialNumInBag = {}; }
    static bool CheckUsedThreeMaterial(const KX_RECIPE_INFO& recipe);
    /// The result, " = ", and the materials joined by " + ".
    std::u16string Formula() const;

    Link<AlchemyPotRecipeWindow> pRecipeWindow;
    Link<AlchemyPotFreeWindow> pFreeWindow;
    std::unique_ptr<AlchemyMixSequence> mix;
    Ref<CMessage> description;
    St recipeStatus = St::None;
    St nextStatus = St::None;
    eAlchemyPotUIStatus termStatus = eAlchemyPotUIStatus::None;
    std::array<int, 3> materialNumInBag{};
    std::u16string alchemyItemName;
    Color alchemyItemColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::array<std::u16string, 3> materialName;
    std::array<Color, 3> materialColor{};
    bool usedThreeMaterial = false;
    RecipeEntrance recipeEntrance = RecipeEntrance::None;
    bool isEndRecipeFromFree = false;
};

/// The free mixing controller: items from the bag into the pot, by touch. The pot's contents are shared with the
/// bag page, which marks what is in it.
class CtrlAlchemyPotFree {
public:
    static constexpr int MATERIAL_NUM_MIN = 0, MATERIAL_NUM_PRE_LVUP = 2, MATERIAL_NUM_POST_LVUP = 3;
    static constexpr int MATERIAL_BUF_SIZE = 3;
    static constexpr int kCandidates = 184;
    static constexpr std::string_view kCheckLock = "UpdateCheckAlchemy";
    enum class eAlchemyPotFreeStatus {
        None,
        InitFreeStartMessage,
        UpdateFreeStartMessage,
        TermFreeStartMessage,
        InitMaterialSelect,
        UpdateMaterialSelect,
        TermMaterialSelect,
        InitCandidateSelect,
        UpdateCandidateSelect,
        TermCandidateSelect,
        InitUnfinishedRecipeNote,
        UpdateUnfinishedRecipeNote,
        TermUnfinishedRecipeNote,
        InitSort,
        UpdateSort,
        TermSort,
        KX_ALCHEMY_MIX_STATES
    };

    CtrlAlchemyPotFree();
    CtrlAlchemyPotFree(Link<AlchemyPotFreeWindow> free_window, Link<AlchemyPotCandidateWindow> candidate_window,
                       CtrlAlchemyPotRecipe* recipe, AlchemyPotScenePieces pieces);
    ~CtrlAlchemyPotFree();

    void InitCommand();
    /// 0 while it runs; else the screen's next status.
    eAlchemyPotUIStatus UpdateCommand();

    /// How many places hold the item: of `buffer` when given, else of the pot within its capacity.
    static int GetExistItemNumInAlchemyPot(int item_no, const std::array<std::int16_t, 3>* buffer = nullptr);
    static bool IsExistItemInAlchemyPot(int item_no) { return GetExistItemNumInAlchemyPot(item_no) > 0; }
    static const std::array<std::int16_t, 3>& MaterialBuf() { return pot().materialBuf; }
    static int MaterialNum() { return pot().materialNum; }
    static int MaterialNumMax() { return pot().materialNumMax; }
    static void SetMaterialNumMax(int max) { pot().materialNumMax = max; }

    bool IsExistFreeSpaceInAlchemyPot() const { return pot().materialNum < pot().materialNumMax; }
    bool IsEmptyInAlchemyPot() const { return pot().materialNum == 0; }
    /// Room in the pot, and fewer of the item in it than the bag holds.
    bool CanPutIn(int item_no) const;
    void PutInMaterial(int item_no);
    bool CanRemoveAt(int slot) const;
    /// The items behind the slot move up.
    void RemoveMaterialAt(int slot);
    void Resetmaterial();
    /// The known recipes that the pot's items could still become, kept in table order: none whose every part is
    /// unknown, nor one with an item of the pot in a place that the player does not wholly know.
    int GetCandidateRecipe(std::array<int, kCandidates>& list) const;
    /// The pot's names, what they would make, and the mix button: on with two things or more, unless the bag could
    /// not take the one result.
    void SetLabelAlchemyPotInWindow();
    /// Each place's item name into `materialNameBuf`; an empty place has the empty text.
    void GetMaterialBufString();
    /// The text of what the pot's things make; false and the empty text with fewer than two or no recipe.
    bool GetAlchemyItemString(std::u16string& name) const;
    eAlchemyPotFreeStatus Status() const { return freeStatus; }
    int MissCount() const;
    /// Row `row` of the candidate window shows candidate `index`; nothing for an index that the list lacks.
    void SetCandidateRecipe(int row, int index);
    /// The candidate window's callbacks: the row that comes in at the bottom or at the top is refilled.
    void OnUpScrollCandidate();
    void OnDownScrollCandidate();

private:
    using St = eAlchemyPotFreeStatus;
    template <class Ctrl, class S>
    friend bool alchemy_ctrl::StepMixPhase(Ctrl&, S);

    /// One step of the state's phase; each phase runs its Init, Update and Term states.
    void Step();
    void Go(St next) { freeStatus = next; }
    void FreeStartMessage();
    void MaterialSelect();
    void CandidateSelect();
    void UnfinishedRecipeNote();
    void Sort();
    void CheckAlchemy();
    void AlchemyAnimation();
    void AfterMessage();
    void AlchemyCameraReverse();
    void CheckContinue();
    void UpdateMaterialSelect();
    void Refresh();
    /// Gives back the lock on touches without colliders that the mix question took, if it is still held.
    void ReleaseNoColliderInput();

    Link<AlchemyPotFreeWindow> pFreeWindow;
    Link<AlchemyPotCandidateWindow> pCandidateWindow;
    std::array<int, kCandidates> candidateRecipeNo{};
    int candidateNum = 0;
    CtrlAlchemyPotRecipe* pCtrlRecipe = nullptr;  // the screen's, which outlives this
    std::array<std::u16string, MATERIAL_BUF_SIZE> materialNameBuf;
    std::unique_ptr<AlchemyMixSequence> mix;
    std::optional<KX_RECIPE_INFO> createRecipe;  // what the pot's things make in the running mix; none fails
    St freeStatus = St::None;
    St nextStatus = St::None;
    eAlchemyPotUIStatus termStatus = eAlchemyPotUIStatus::None;
    bool needUnlockInputForUpdateCheckAlchemy = false;
    bool noColliderInputLocked = false;

    struct Pot {
        std::array<std::int16_t, 3> materialBuf{};
        int materialNum = 0;
        int materialNumMax = MATERIAL_NUM_PRE_LVUP;
    };
    static Pot& pot();
};

#undef KX_ALCHEMY_MIX_STATES

static_assert(static_cast<int>(CtrlAlchemyPotRecipe::eAlchemyPotRecipeStatus::InitCheckAlchemy) == 16 &&
              static_cast<int>(CtrlAlchemyPotFree::eAlchemyPotFreeStatus::InitCheckAlchemy) == 16);

}  // namespace kx
