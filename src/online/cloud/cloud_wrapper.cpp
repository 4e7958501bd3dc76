/*
 * Runs sign-in, sign-out, save and load as routines, one at a time. A public method checks that it
 * may start, sets mState and starts its routine, which yields to the drive's own routine and reads
 * the shared reply once that is over. Each path through a routine must end in RequestEnd or
 * RequestError, since these bring the state back to IDLE; otherwise isBusy() stays true and later
 * requests are ignored.
 */
#include "online/cloud/cloud_wrapper.hpp"

#include "engine/core/ref.hpp"
#include "engine/core/warnings.hpp"
#include "online/cloud/services_drive.hpp"
#include "online/services_settings.hpp"

namespace kx {
namespace {

// One factory serves all components; a change counts for those that start afterwards.
CloudWrapper::DriveFactory& driveFactory() { return engine::Immortal<CloudWrapper::DriveFactory>(); }

template <class T>
CloudDriveAnswer<T> NewAnswer() {
    return engine::MakeRef<CloudDriveReply<T>>();
}

// A request of the drive that failed is warned of under the answer it asked for, with the drive client's reason, which
// names what it refused. The player is told of the failure by the backup screen.
template <class T>
bool Answered(const CloudDriveAnswer<T>& reply, std::string_view answer) {
    // The value is tested, not `done`, so a drive routine that ends without filling its reply
    // counts as failed too.
    if (reply->value) return true;
    engine::ReportWarning(answer, reply->error.empty() ? std::string("the drive gave no answer") : reply->error);
    return false;
}

constexpr std::string_view kSignIn = "the cloud drive's sign-in";
constexpr std::string_view kSignOut = "the cloud drive's sign-out";
constexpr std::string_view kFolder = "the cloud drive's app folder";
constexpr std::string_view kListing = "the cloud drive's listing of the app folder";
constexpr std::string_view kDownload = "the cloud drive's download of backup.bin";
constexpr std::string_view kUpload = "the cloud drive's upload of backup.bin";

}  // namespace

void CloudWrapper::Describe(engine::Class<CloudWrapper>&) {}

void CloudWrapper::SetDriveFactory(DriveFactory factory) { driveFactory() = std::move(factory); }

void CloudWrapper::OnStart() {
    mState = eState::IDLE;
    // The second parentheses run the factory. It may return null, which leaves mDrive empty.
    mDrive = driveFactory() ? driveFactory()() : MakeServicesDrive();
    if (mDrive) mDrive->SetClientId(LoadServicesSettings().cloudClientId);
}

bool CloudWrapper::authenticated() const { return mDrive && mDrive->HasSignIn(); }

void CloudWrapper::SignIn() {
    // A missing drive client is let through here, so that the routine can report it as ERROR. The
    // other requests need authenticated(), which is false without a client.
    if (authenticated() || isBusy()) return;
    // The state is set before the routine starts: a routine that ends at once puts it back to
    // IDLE, and setting it afterwards would leave the component busy.
    mState = eState::SIGNIN;
    StartRoutine(SignInRequest());
}

void CloudWrapper::SignOut() {
    if (!authenticated() || isBusy()) return;
    mState = eState::SIGNOUT;
    StartRoutine(SignOutRequest());
}

void CloudWrapper::Save() {
    if (!authenticated() || isBusy()) return;
    mState = eState::SAVE;
    StartRoutine(SaveRequest());
}

void CloudWrapper::Load() {
    if (!authenticated() || isBusy()) return;
    mState = eState::LOAD;
    StartRoutine(LoadRequest());
}

void CloudWrapper::RequestError(eResult result) { RequestEnd(result); }

void CloudWrapper::RequestEnd(eResult result) {
    mState = eState::IDLE;
    // The result stays until the next request ends, so while one is running result() still gives
    // the previous outcome.
    mResult = result;
}

engine::Routine CloudWrapper::SignInRequest() {
    if (!mDrive) {
        engine::ReportWarning(kSignIn, "there is no drive client");
        co_return RequestError();
    }
    const auto reply = NewAnswer<bool>();
    co_yield mDrive->SignIn(reply);
    // A reply can hold a value and still be false, which is an ERROR as well. Answered has to come
    // first, as it guards the dereference.
    RequestEnd(Answered(reply, kSignIn) && *reply->value ? eResult::SUCCESS : eResult::ERROR);
}

engine::Routine CloudWrapper::SignOutRequest() {
    const auto reply = NewAnswer<bool>();
    co_yield mDrive->SignOut(reply);
    RequestEnd(Answered(reply, kSignOut) && *reply->value ? eResult::SUCCESS : eResult::ERROR);
}

engine::Routine CloudWrapper::SaveRequest() {
    // The check and the building of the backup both come before the first yield, so no frame
    // passes between them, and local files that do not load are refused before the drive is asked
    // for anything.
    if (!CheckFile()) co_return RequestError(eResult::ERROR_SAVE_BROKE);
    auto backup = MakeSaveArray();
    if (!backup) {
        engine::ReportWarning(BACKUP_NAME, "not made: a save file or the app's version cannot be read");
        co_return RequestError();
    }

    const auto folder = NewAnswer<std::string>();
    co_yield mDrive->AppDataFolder(folder);
    if (!Answered(folder, kFolder)) co_return RequestError();
    const auto uploaded = NewAnswer<CloudDriveFile>();
    co_yield mDrive->Upload(*folder->value, std::string(BACKUP_NAME), std::string(MIME), std::move(*backup), uploaded);
    RequestEnd(Answered(uploaded, kUpload) ? eResult::SUCCESS : eResult::ERROR);
}

engine::Routine CloudWrapper::LoadRequest() {
    const auto folder = NewAnswer<std::string>();
    co_yield mDrive->AppDataFolder(folder);
    if (!Answered(folder, kFolder)) co_return RequestError();
    const auto listing = NewAnswer<std::vector<CloudDriveFile>>();
    co_yield mDrive->List(*folder->value, listing);
    if (!Answered(listing, kListing)) co_return RequestError();
    // Uploads leave older files of the same title in place. The listing is newest first, so the
    // first match is the latest backup.
    const auto backup = std::ranges::find(*listing->value, BACKUP_NAME, &CloudDriveFile::title);
    if (backup == listing->value->end()) {
        engine::ReportWarning(kListing, "it names no backup.bin");
        co_return RequestError();
    }

    const auto download = NewAnswer<std::vector<std::uint8_t>>();
    // `backup` points into the listing's reply, which must stay alive until the id has been handed
    // over.
    co_yield mDrive->Download(backup->id, download);
    if (!Answered(download, kDownload)) co_return RequestError();
    if (download->value->empty()) {
        engine::ReportWarning(kDownload, "it holds no bytes");
        co_return RequestError();
    }
    // The result is passed on as it is, so a backup made by a newer app ends the request with
    // ERROR_VERSION.
    RequestEnd(MakeLoadArray(*download->value));
}

}  // namespace kx
