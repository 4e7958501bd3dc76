/*
 * Runs one movie as a small state machine that the owner drives by calling Step once a frame. Init
 * creates the MovieControl, starts its loading and, if messages are wanted, reads the caption text
 * and a list of timed controls. Step then follows the control's state: it goes on loading, starts
 * playback, and while the movie plays hands the current frame to StepMovieCC, which carries out
 * the controls that have come due. The index mMovieTagNow ties these together: both starts rewind
 * it and StepMovieCC only moves it forward. A callback supplied at Init decides about skipping,
 * and Dispose releases everything so that Init may be called again.
 */
#include "title/movie/cmovie.hpp"

#include "port/file.hpp"
#include "port/pack_file.hpp"
#include "port/script_interpreter.hpp"
#include "port/strinput.hpp"
#include "script/script_assert_exception.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message.hpp"
#include "title/movie/movie_control.hpp"
#include "title/staff_roll_ui.hpp"
#include "ui/message/message_window_manager.hpp"

namespace kx {
namespace {

using Code = CMovie::eMOVIE_CONTROL_CODE;
using Ext = CMovie::eMOVIE_EXTFUNC;

constexpr int kCaptionPosition = 8;
// A dot and three characters, as in ".ogv". The length is cut off blindly, so movie names must
// carry an extension of this size.
constexpr std::size_t kExtensionLength = 4;

// Tells which codes take a third TAG argument. For the others such an argument is ignored and the
// tag's number stays -1.
bool TakesNumber(int code) {
    return code == static_cast<int>(Code::MCC_MESMAKE) || code == static_cast<int>(Code::MCC_MESADD) ||
           code == static_cast<int>(Code::MCC_VOICE_OPEN) || code == static_cast<int>(Code::MCC_STAFF_ROLL_START);
}

}  // namespace

// Defined here because the unique_ptr members need the complete MovieControl and CMessage types to
// destroy them, and the header only declares those.
CMovie::CMovie() = default;
CMovie::~CMovie() = default;

// With the suffix ".txt", "mv/OP_W.ogv" becomes "mv/OP_W", then "mv/OP", then "mv/OP.txt" and at
// last "OP.txt". A "_W" movie therefore shares its captions with the movie of the plain name.
std::optional<std::string> CMovie::GetMovieTextFileName(std::string_view movie_name, std::string_view suffix) {
    // Without room for an extension the name has no caption entries.
    if (movie_name.size() <= kExtensionLength) return std::nullopt;
    std::string_view base = movie_name.substr(0, movie_name.size() - kExtensionLength);
    if (base.ends_with("_W")) base.remove_suffix(2);
    std::string name = std::string(base) + std::string(suffix);
    if (const auto back = name.rfind('\\'); back != std::string::npos) {
        name.erase(0, back + 1);
    } else if (const auto slash = name.rfind('/'); slash != std::string::npos) {
        name.erase(0, slash + 1);
    }
    return name;
}

// The callers use mMovieCtrl right after this, so they depend on ScriptFail throwing instead of
// returning.
void CMovie::Require(std::string_view operation) const {
    if (!mMovieCtrl) ScriptFail("CMovie({}) : not Initialized", operation);
}

void CMovie::Init(std::string_view movie_name, int play_sound, int use_msg) {
    Init(movie_name, play_sound, use_msg, DefaultMovieSkipCheck);
}

void CMovie::Init(std::string_view movie_name, int play_sound, int use_msg, CHECK_FUNCMOVIE skip_chk_func) {
    if (mMovieCtrl) ScriptFail("CMovie(Init) : Already Initialized");
    // An empty function is replaced by the default, since Step and both starts call mSkipCheckFunc
    // without testing it.
    mSkipCheckFunc = skip_chk_func ? std::move(skip_chk_func) : CHECK_FUNCMOVIE(DefaultMovieSkipCheck);
    mMovieCtrl = std::make_unique<MovieControl>();
    mMovieCtrl->Load(movie_name, play_sound);
    if (use_msg) ReadMovieCCFile(movie_name);
}

// The text comes from the archive of the current language and the timing from one shared by all
// languages. The two are independent: without text the controls still run, so a staff roll can
// start in a movie that has no captions.
void CMovie::ReadMovieCCFile(std::string_view movie_name) {
    mCMes.reset();
    mMovieTagList.clear();
    mMovieTagNow = 0;
    const auto textName = GetMovieTextFileName(movie_name, ".txt");
    const auto controlName = GetMovieTextFileName(movie_name, ".cfg");
    if (!textName || !controlName) return;

    FileBytePtr texts;
    if (lang_func::LoadFile2_Lang(std::string(TEXTPAC_NAME) + ".pac", texts)) {
        int size = 0;
        const FileBytePtr entry = file::GetPackFile(texts, *textName, size);
        if (entry && size > 0) {
            const auto manager = MessageWindowManager::Instance();
            mCMes = std::make_unique<CMessage>();
            if (manager) mCMes->SetControl(manager->Controller());
            mCMes->InitAll();
            mCMes->Init();
            mCMes->Preset(0);
            mCMes->SetVoiceStreamFlag(true);
            mCMes->SetMesFileBuff(entry, size);
            // A caption turns no pages by a touch and closes without a sound.
            mCMes->mDrawOkuri = false;
            mCMes->mCloseSeFlg = false;
        }
    }

    FileBytePtr controls;
    if (!file::LoadFile2(std::string(TEXTPAC_NAME) + "_cfg.pac", controls)) return;
    int size = 0;
    const FileBytePtr entry = file::GetPackFile(controls, *controlName, size);
    if (!entry || size <= 0) return;
    // Arguments 1, 90, 12 give a tag that opens message 12 at frame 90. Arguments 3, 150 give one
    // that closes the caption at frame 150, with number left at -1.
    CScriptInterpreter::Analysis(entry, size, {{"TAG", [this](SPI_STACK stack, int argc) {
                                                    MOVIE_CTRL_TAG tag;
                                                    tag.code = strinput::spiGetStackInt(stack);
                                                    tag.frame = strinput::spiGetStackInt(stack + 1);
                                                    if (TakesNumber(tag.code) && argc >= 3) {
                                                        tag.number = strinput::spiGetStackInt(stack + 2);
                                                    }
                                                    // Tags keep the order of the file and are not
                                                    // sorted. StepMovieCC stops at the first one still
                                                    // ahead, so of two tags listed as 90 and 60 the
                                                    // second waits for frame 90.
                                                    mMovieTagList.push_back(tag);
                                                }}});
    mMovieTagNow = 0;
}

// The 0 comes once: MovieFinishedProc leaves the control in STOP, for which the next call returns
// 1 again. The caller has to act on the 0 when it gets it.
int CMovie::Step() {
    Require("Step");
    switch (mMovieCtrl->GetState()) {
        case MovieControl::MOVIE_STATE::NOT_LOADED: mMovieCtrl->LoadStep(); return 1;
        case MovieControl::MOVIE_STATE::LOADED:
            // The exchange clears the pending title start, so a request made during loading is
            // used for one start only.
            std::exchange(mTitleStartPending, false) ? TitleMovieStart() : Start();
            mSkipCheckFunc(Ext::MOVIE_EXTFUNC_PLAY);
            return 1;
        case MovieControl::MOVIE_STATE::PLAYING:
            // The fade check is not asked when the skip check already ended the movie. Either way
            // the method returns before captions are stepped or drawn.
            if (mSkipCheckFunc(Ext::MOVIE_EXTFUNC_SKIPBTN)) return MovieFinishedProc();
            if (mSkipCheckFunc(Ext::MOVIE_EXTFUNC_FADEENDCHECK)) return MovieFinishedProc();
            mSkipCheckFunc(Ext::MOVIE_EXTFUNC_FADEBTN);
            // Due controls run before the message is stepped and drawn, so a caption opened in
            // this frame is also drawn in it.
            StepMovieCC(mMovieCtrl->GetFrame());
            if (mCMes) {
                mCMes->Step();
                mCMes->Draw();
            }
            return 1;
        case MovieControl::MOVIE_STATE::STOP: return 1;
        case MovieControl::MOVIE_STATE::FINISHED: return MovieFinishedProc();
    }
    return 1;
}

// Stops the movie but keeps the control and the captions loaded. Dispose is still needed before
// another Init, which fails while a control exists.
int CMovie::MovieFinishedProc() {
    mMovieCtrl->Stop();
    CloseCaption();
    return 0;
}

void CMovie::CloseCaption() {
    if (mCMes) mCMes->CloseMesWin();
}

void CMovie::StepMovieCC(int frame) {
    // The loop catches up when frames are dropped: if the frame goes from 88 to 93, tags at 90 and
    // 92 both run in this call, in that order.
    while (mMovieTagNow < mMovieTagList.size() && mMovieTagList[mMovieTagNow].frame <= frame) {
        const MOVIE_CTRL_TAG tag = mMovieTagList[mMovieTagNow++];
        switch (static_cast<Code>(tag.code)) {
            case Code::MCC_MESMAKE:
            case Code::MCC_MESADD: {
                // Only the two message codes need the caption text; the other codes work without
                // it.
                if (!mCMes) break;
                const auto& file = mCMes->GetMesFileBuff();
                const MaybeText text = file ? CMessage::GetBuffMesIdPtr(*file, tag.number) : std::nullopt;
                mCMes->AbsFukidashiPosSet(kCaptionPosition);
                if (static_cast<Code>(tag.code) == Code::MCC_MESMAKE) {
                    mCMes->MakeMesWin(MaybeTextView(text));
                } else {
                    // Unlike MCC_MESMAKE, which makes a window, this adds the text to the message
                    // and moves on to its page.
                    mCMes->MakeMesWinAdd(MaybeTextView(text));
                    mCMes->GoNextPage();
                }
                break;
            }
            case Code::MCC_MESCLOSE: CloseCaption(); break;
            case Code::MCC_STAFF_ROLL_READY: StaffRollUI::OpenStaffRollScreen(); break;
            case Code::MCC_STAFF_ROLL_START:
                StaffRollUI::StartStaffRoll(tag.number, this);
                StaffRollUI::ToFirstStaffRoll();
                break;
            default: break;
        }
    }
}

void CMovie::Start() {
    Require("Start");
    mMovieCtrl->SetActive(true);
    CloseCaption();
    mMovieCtrl->Play();
    // Rewinding makes the controls run again from the first tag when the movie is started anew.
    mMovieTagNow = 0;
    mSkipCheckFunc(Ext::MOVIE_EXTFUNC_INIT);
}

// Only the picture is switched off here; the video object itself stays active while it prepares.
void CMovie::TitleMoviePrepare() {
    Require("TitleMoviePrepare");
    mMovieCtrl->Prepare();
    mMovieCtrl->SetActiveDispOnly(false);
}

void CMovie::TitleMovieStart() {
    Require("TitleMovieStart");
    // Loading comes first, or the player would never learn of the movie's end: Step starts it once loaded.
    if (mMovieCtrl->IsLoading()) {
        mTitleStartPending = true;
        return;
    }
    mMovieCtrl->SetActive(true);
    CloseCaption();
    mMovieCtrl->TitleMoviePlay();
    mMovieTagNow = 0;
    mSkipCheckFunc(Ext::MOVIE_EXTFUNC_INIT);
}

// The staff roll is paused along with the movie. The control's state remains PLAYING, so Step goes
// on asking the skip check and drawing the caption.
void CMovie::Pause() {
    Require("Pause");
    mMovieCtrl->Pause();
    StaffRollUI::PauseStaffRoll();
}

void CMovie::Resume() {
    Require("Resume");
    mMovieCtrl->ReStart();
    StaffRollUI::RestartStaffRoll();
}

bool CMovie::IsPause() {
    Require("IsPause");
    return mMovieCtrl->IsPause();
}

void CMovie::Visible(bool visible) {
    Require("Visible");
    mMovieCtrl->SetActive(visible);
}

int CMovie::GetNowFrame() {
    Require("GetNowFrame");
    return mMovieCtrl->GetFrame();
}

double CMovie::GetNowTime() {
    Require("GetNowTime");
    return mMovieCtrl->GetTime();
}

// The caption window is closed before mCMes is released, as CloseCaption does nothing without it.
// A second Dispose without an Init between them fails in Require.
void CMovie::Dispose() {
    Require("Dispose");
    mMovieCtrl->UnLoad();
    mMovieCtrl.reset();
    CloseCaption();
    StaffRollUI::QuitStaffRoll();
    mCMes.reset();
    mMovieTagList.clear();
    mMovieTagNow = 0;
    mTitleStartPending = false;
}

}  // namespace kx
