#include "online/cloud/cloud_wrapper.hpp"

#include "engine/core/ref.hpp"
#include "online/cloud/services_drive.hpp"
#include "online/services_settings.hpp"

namespace kx {
namespace {

CloudWrapper::DriveFactory& driveFactory() { return engine::Immortal<CloudWrapper::DriveFactory>(); }

template <class T>
CloudDriveAnswer<T> NewAnswer() {
    return engine::MakeRef<CloudDriveReply<T>>();
}

}  // namespace

void CloudWrapper::Describe(engine::Class<CloudWrapper>&) {}

void CloudWrapper::SetDriveFactory(DriveFactory factory) { driveFactory() = std::move(factory); }

void CloudWrapper::OnStart() {
    mState = eState::IDLE;
    mDrive = driveFactory() ? driveFactory()() : MakeServicesDrive();
    if (mDrive) mDrive->SetClientId(LoadServicesSettings().cloudClientId);
}

bool CloudWrapper::authenticated() const { return mDrive && mDrive->HasSignIn(); }

void CloudWrapper::SignIn() {
    if (authenticated() || isBusy()) return;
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
    mResult = result;
}

engine::Routine CloudWrapper::SignInRequest() {
    if (!mDrive) co_return RequestError();
    const auto reply = NewAnswer<bool>();
    co_yield mDrive->SignIn(reply);
    RequestEnd(reply->value ? eResult::SUCCESS : eResult::ERROR);
}

engine::Routine CloudWrapper::SignOutRequest() {
    const auto reply = NewAnswer<bool>();
    co_yield mDrive->SignOut(reply);
    RequestEnd(reply->value ? eResult::SUCCESS : eResult::ERROR);
}

engine::Routine CloudWrapper::SaveRequest() {
    if (!CheckFile()) co_return RequestError(eResult::ERROR_SAVE_BROKE);
    auto backup = MakeSaveArray();
    if (!backup) co_return RequestError();

    const auto folder = NewAnswer<std::string>();
    co_yield mDrive->AppDataFolder(folder);
    if (!folder->value) co_return RequestError();
    const auto uploaded = NewAnswer<CloudDriveFile>();
    co_yield mDrive->Upload(*folder->value, std::string(BACKUP_NAME), std::string(MIME), std::move(*backup), uploaded);
    RequestEnd(uploaded->value ? eResult::SUCCESS : eResult::ERROR);
}

engine::Routine CloudWrapper::LoadRequest() {
    const auto folder = NewAnswer<std::string>();
    co_yield mDrive->AppDataFolder(folder);
    if (!folder->value) co_return RequestError();
    const auto listing = NewAnswer<std::vector<CloudDriveFile>>();
    co_yield mDrive->List(*folder->value, listing);
    if (!listing->value || listing->value->empty()) co_return RequestError();
    const auto backup = std::ranges::find(*listing->value, BACKUP_NAME, &CloudDriveFile::title);
    if (backup == listing->value->end()) co_return RequestError();

    const auto download = NewAnswer<std::vector<std::uint8_t>>();
    co_yield mDrive->Download(backup->id, download);
    if (!download->value) co_return RequestError();
    RequestEnd(download->value->empty() ? eResult::ERROR : MakeLoadArray(*download->value));
}

}  // namespace kx
