#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "port/types.hpp"
#include "sound/se/snd_def.hpp"
#include "ui/framework/state_flow_base.hpp"

namespace kx {

class AlchemyPot;
class AlchemyPot3dCamera;
class AlchemyPotBackGround;
class AlchemyPotEffectOpenSteam;
class AlchemyPotEffectRapSteam;
class AlchemyPotItem;
class AlchemyPotCandidateWindow;
class AlchemyPotFreeWindow;
class AlchemyPotRecipeWindow;
class AlchemyPotTopWindow;
class AlchemyWindowBase;
class GUIWindow;
class CtrlAlchemyPotFree;
class CtrlAlchemyPotRecipe;
class CtrlAlchemyPotTop;
class FieldBackCloseButtonWindow;
class FieldCharacterTab;
struct KX_RECIPE_INFO;

enum class eAlchemyPotUIStatus {
    None,
    Init,
    Load,
    InitStartFadeOut,
    UpdateStartFadeOut,
    TermStartFadeOut,
    Create,
    PostLoad,
    InitStartFadeIn,
    UpdateStartFadeIn,
    TermStartFadeIn,
    InitFirstNonEncountIn,
    UpdateFirstNonEncountIn,
    TermFirstNonEncountIn,
    InitPotLvUp,
    UpdatePotLvUp,
    TermPotLvUp,
    InitTop,
    UpdateTop,
    TermTop,
    LoadRecipeAlchemy,
    CreateRecipeAlchemy,
    InitRecipeAlchemy,
    UpdateRecipeAlchemy,
    TermRecipeAlchemy,
    LoadFreeAlchemy,
    CreateFreeAlchemy,
    InitFreeAlchemy,
    UpdateFreeAlchemy,
    TermFreeAlchemy,
    InitFirstNonEncountOut,
    UpdateFirstNonEncountOut,
    TermFirstNonEncountOut,
    Close,
    InitEndFadeOut,
    UpdateEndFadeOut,
    TermEndFadeOut,
    Destroy,
    InitEndFadeIn,
    UpdateEndFadeIn,
    TermEndFadeIn,
    Term,
};

/// The alchemy pot screen: it fades the field out and the pot in, greets on the first visits, hands each frame to the
/// controller of the running mode, and fades back when it closes. Its statics tell every list and window what the
/// player knows of a recipe.
class AlchemyPotUI : public StateFlowBaseTemplate<AlchemyPotUI, eAlchemyPotUIStatus> {
public:
    enum class AlchemyPotUIEntrance { None, FieldTopMenu, RecordOfBattle };
    enum class AlchemyPotUIExit { None, Field, FieldTopMenu, RecordOfBattle };
    enum class AlchemyPotVersion { NoVersion, Version1, Version2, Version3, INVALID };
    enum class RecipeKnowledge { None, Full, Ambiguous, No };

    static constexpr int MATERIAL_INDEX_MIN = 1, MATERIAL_INDEX_MAX = 3;
    static constexpr int MSG_ID_BASE = 800, COMMON_MSG_ID_BASE = 1200;
    // Seconds of the mixing sequence.
    static constexpr float TIME_SEC_CAMERA_ZOOMIN = 0.6666666f, TIME_SEC_COVER_CLOSE = 0.1666666f,
                           TIME_SEC_PANIC = 0.6666666f, TIME_SEC_RAP = 3.0f, TIME_SEC_RAP_MISS = 0.5f,
                           TIME_SEC_RAP_SUCCESS = 0.6f, TIME_SEC_RAP_MESSAGE_START = 1.0f,
                           TIME_SEC_OPEN_MESSAGE_START = 1.0f, TIME_SEC_OPEN_MESSAGE_END = 2.6666665f;
    // The first-visit messages.
    static constexpr int kFirstNonEncountIn = 855, kFirstNonEncountOut = 856;
    static constexpr std::array<int, 3> kPotLvUp = {850, 851, 852};
    static constexpr int kFirstNonEncountFlag = 63;  // a bit flag
    static constexpr int kPotLvUpShown = 59;         // a short flag
    static constexpr int kLidOpenSound = 0;
    static constexpr Color kAmber{1.0f, 0.7019608f, 0.0f, 1.0f};

    AlchemyPotUI();
    ~AlchemyPotUI() override;
    static void Describe(engine::Class<AlchemyPotUI>& c);

    static void SetAlchemyPotUIEntrance(AlchemyPotUIEntrance entrance) { statics().alchemyPotUIEntrance = entrance; }
    static AlchemyPotUIEntrance GetAlchemyPotUIEntrance() { return statics().alchemyPotUIEntrance; }
    static void SetAlchemyPotUIExit(AlchemyPotUIExit exit) { statics().alchemyPotUIExit = exit; }
    static AlchemyPotUIExit GetAlchemyPotUIExit() { return statics().alchemyPotUIExit; }
    static SND_ID SndId() { return statics().sndId; }
    /// The pot's sound bank, which the record of battle loads itself when it shows the recipe note.
    static SND_ID& SndIdForLoad() { return statics().sndId; }
    static int Version() { return static_cast<int>(statics().version); }
    static void SetAlchemyEnableVersion();

    /// A three-material recipe cannot be mixed in the small pot.
    static bool GetAlchemyEnableBelowVersion1(const KX_RECIPE_INFO& recipe);
    /// What the player knows of one part of a recipe: 0 the result, 1 to 3 the materials.
    static RecipeKnowledge IsKnowRecipeInfo(const KX_RECIPE_INFO& recipe, int index);
    static void GetRecipeResultOrMaterialName(std::u16string& name, const KX_RECIPE_INFO& recipe, int index);
    static void GetRecipeResultName(std::u16string& name, const KX_RECIPE_INFO& recipe) {
        GetRecipeResultOrMaterialName(name, recipe, 0);
    }
    static void GetRecipeMaterialName(std::array<std::u16string, 3>& names, const KX_RECIPE_INFO& recipe);
    static void GetRecipeResultOrMaterialColor(Color& color, const KX_RECIPE_INFO& recipe, int index);
    static void GetRecipeResultColor(Color& color, const KX_RECIPE_INFO& recipe) {
        GetRecipeResultOrMaterialColor(color, recipe, 0);
    }
    static void GetRecipeMaterialColor(Color& color, const KX_RECIPE_INFO& recipe, int index) {
        GetRecipeResultOrMaterialColor(color, recipe, index);
    }
    /// All three, a known material turning red when the bag holds fewer than the recipe needs.
    static void GetRecipeMaterialColor(std::array<Color, 3>& colors, const KX_RECIPE_INFO& recipe);
    /// Plays the messages one tap each; true once the last has been tapped, with `index` back at 0.
    static bool MessageStep(std::span<const int> messages, int& index, int count, bool& changed);

    bool FirstNonEncountFlg() const { return firstNonEncount; }
    void set_FirstNonEncountFlg(bool value) { firstNonEncount = value; }
    eAlchemyPotUIStatus CurrentStatus() const { return currentStatus; }

    Link<AlchemyPotTopWindow> topWindow;
    Link<AlchemyPotRecipeWindow> recipeWindow;
    Link<AlchemyPotFreeWindow> freeWindow;
    Link<AlchemyPotCandidateWindow> candidateWindow;
    Link<AlchemyPot> alchemyPot;
    Link<AlchemyPotBackGround> backGround;
    Link<AlchemyPotEffectOpenSteam> openSteam;
    Link<AlchemyPotEffectRapSteam> rapSteam;
    Link<AlchemyPot3dCamera> alchemyPot3dCamera;
    Link<AlchemyPotItem> alchemyPotItem;
    Link<FieldBackCloseButtonWindow> backCloseBtn;

protected:
    void OnCreate() override;
    void OnStart() override;
    void UpdateStatus() override;
    void OnDestroyInner() override;

private:
    struct Statics {
        AlchemyPotUIEntrance alchemyPotUIEntrance = AlchemyPotUIEntrance::None;
        AlchemyPotUIExit alchemyPotUIExit = AlchemyPotUIExit::None;
        SND_ID sndId = snd_def::SND_ERROR;
        AlchemyPotVersion version = AlchemyPotVersion::NoVersion;
    };
    static Statics& statics();

    void Step();
    void SlideTabs(bool in);
    void SlideBackClose(bool in);
    void ReleaseEveryLock();
    /// What follows the fade-in, and 855 if it is due.
    eAlchemyPotUIStatus FirstVisitCheck();
    eAlchemyPotUIStatus LevelCheck();
    bool WindowsMoving() const;
    /// The pot scene's pieces that the stored object has, each once.
    std::vector<AlchemyWindowBase*> Pieces() const;
    /// Whether the window stands on the screen with its instance.
    static bool Built(const GUIWindow& window);
    /// A window that cannot be made: the screen says so, fades back and closes rather than wait.
    void GiveUp(std::string_view what);

    Link<FieldCharacterTab> ctrlCharTab;
    std::unique_ptr<CtrlAlchemyPotTop> ctrlTop;
    std::unique_ptr<CtrlAlchemyPotRecipe> ctrlRecipe;
    std::unique_ptr<CtrlAlchemyPotFree> ctrlFree;
    eAlchemyPotUIStatus nextNextStatus = eAlchemyPotUIStatus::None;
    bool isPotOpened = false;
    bool firstNonEncount = false;
    int msgCnt = 0;
    bool msgChanged = true;
};

}  // namespace kx
