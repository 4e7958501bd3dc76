/*
 * Drives a campaign client through a state machine split over two callbacks. OnGui draws the
 * current state and turns presses into new states; OnUpdate carries out the requests those states
 * stand for, one step a frame, and polls until each ends. Both work on the same state, selected
 * index and code text, so a press in one takes effect in the next run of the other. OnCreate has
 * to supply the client and its plug-in first.
 */
#include "debug/scenes/campaign_test.hpp"

#include "engine/host/screen.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_label.hpp"
#include "online/present/zolt_market_ex.hpp"
#include "online/services_settings.hpp"

namespace kx {

namespace {
constexpr float kLeft = 10.0f;
constexpr float kRow = 40.0f;
constexpr const char* kTitleObject = "TestTitle";
}  // namespace

const char* CampaignTest::StateName(State state) {
    // Ordered by the enum's values, since the state's number is the index: state 3 gives
    // "STATE_SELECT_CAMPAIGN". A state added to the enum needs its name at the same place here.
    static constexpr const char* kNames[] = {
        "STATE_INIT",
        "STATE_GET_CAMPAIGN",
        "STATE_WAIT_CAMPAIGN",
        "STATE_SELECT_CAMPAIGN",
        "STATE_GET_DISTCODE",
        "STATE_WAIT_DISTCODE",
        "STATE_CONFIRM_AUTHCODE",
        "STATE_START_AUTHCODE",
        "STATE_WAIT_AUTHCODE",
        "STATE_GET_AUTHRESULT",
        "STATE_START_SYSTEM_SAVE",
        "STATE_SELECT_SAVEDATA",
        "STATE_START_SAVE",
        "STATE_FINISH_SAVE",
        "STATE_ERROR",
    };
    const int index = static_cast<int>(state);
    return engine::HasIndex(kNames, index) ? kNames[index] : "";
}

void CampaignTest::Describe(engine::Class<CampaignTest>& /*c*/) {}

void CampaignTest::OnCreate() {
    if (const auto title = engine::scene::Find(kTitleObject)) {
        if (const auto label = title->Get<engine::UILabel>())
            label->set_text(engine::ToUtf8(label->text()) + " Android");
    }
    state = State::STATE_INIT;
    mClient = object().Get<CCampaignWrapper>();
    // A client already on the object is reused, and one is added only when there is none.
    if (!mClient) mClient = object().Add<CCampaignWrapper>();
    mClient->SetPlugin(CreateZOLTMarketEx(LoadServicesSettings().campaignHost));
    // The code field starts out showing the library's version, or nothing when the client gives
    // none.
    campaignCode = mClient->GetLibVersion().value_or("");
    selectCampaign = -1;
    errorCode = Campaign_Error::CAMPAIGN_ERROR_NONE;
    authResult.clear();
    mCampaignItem.LoadSaveData();
}

void CampaignTest::Fail() {
    // OnUpdate has no step for STATE_ERROR, so the error stays on show until "Get Campaign Info"
    // is pressed.
    errorCode = mClient->GetError();
    state = State::STATE_ERROR;
}

const CampaignInfoData* CampaignTest::Selected() const {
    // Null without a list or with an index outside it, such as the initial -1. The pointer leads
    // into campaignInfo, so it must not be kept once a new list is assigned.
    if (!campaignInfo || !engine::HasIndex(campaignInfo->info, selectCampaign)) return nullptr;
    return &campaignInfo->info[static_cast<size_t>(selectCampaign)];
}

std::string CampaignTest::CampaignText(const CampaignInfoData& campaign) const {
    return fmt::format("Campaign {} : {}\n{}", campaign.campaignId, campaign.campaignName, campaign.msg1);
}

void CampaignTest::OnUpdate() {
    if (!mClient) return;
    switch (state) {
        case State::STATE_GET_CAMPAIGN:
            if (mClient->StartGetCampaignInfo()) {
                state = State::STATE_WAIT_CAMPAIGN;
            } else {
                Fail();
            }
            break;
        case State::STATE_WAIT_CAMPAIGN:
            // While the request is running the state stays as it is, so the same question is asked
            // again in the next frame.
            if (!mClient->IsEndGetCampaignInfo()) break;
            campaignInfo = mClient->GetCampaignInfo();
            if (campaignInfo) {
                state = State::STATE_SELECT_CAMPAIGN;
            } else {
                Fail();
            }
            break;
        case State::STATE_GET_DISTCODE:
            if (const CampaignInfoData* campaign = Selected();
                campaign && mClient->StartDistCode(campaign->campaignId)) {
                state = State::STATE_WAIT_DISTCODE;
            } else {
                Fail();
            }
            break;
        case State::STATE_WAIT_DISTCODE:
            if (!mClient->IsEndDistCode()) break;
            // Only the first code is taken. No answer or an empty list does not lead to
            // STATE_ERROR: the message goes into the code field, and either way the list is shown
            // again.
            if (const auto codes = mClient->GetDistCode(); codes && !codes->data.empty()) {
                campaignCode = codes->data.front().distCode;
            } else {
                errorCode = mClient->GetError();
                campaignCode = "Dist code error";
            }
            state = State::STATE_SELECT_CAMPAIGN;
            break;
        case State::STATE_START_AUTHCODE:
            // Sends campaignCode as it stands in the text field, including any edits made while
            // confirming.
            if (const CampaignInfoData* campaign = Selected();
                campaign && mClient->StartAuthCode(campaign->campaignId, campaignCode)) {
                state = State::STATE_WAIT_AUTHCODE;
            } else {
                Fail();
            }
            break;
        case State::STATE_WAIT_AUTHCODE:
            if (!mClient->IsEndAuthCode()) break;
            // A missing result is shown as "Error"; the state moves on to showing the result in
            // both cases.
            authResult = mClient->GetAuthCodeResult().value_or("Error");
            errorCode = mClient->GetError();
            state = State::STATE_GET_AUTHRESULT;
            break;
        case State::STATE_START_SYSTEM_SAVE:
            // A failed write is tried again in the next frame.
            if (mCampaignItem.SaveGetCode(campaignCode, authResult)) state = State::STATE_SELECT_SAVEDATA;
            break;
        case State::STATE_START_SAVE:
            if (mCampaignItem.AddItemAndSave(authResult, saveSlot, campaignCode)) {
                state = State::STATE_FINISH_SAVE;
            } else {
                Fail();
            }
            break;
        // The remaining states wait for a button or are at rest.
        default: break;
    }
}

void CampaignTest::OnGui() {
    // Leaves 10 at each side: a screen 720 wide gives rows of 700, from 10 to 710.
    const float width = static_cast<float>(engine::screen::Width()) - 20.0f;
    const auto row = [&](float y) { return engine::Rect{kLeft, y, width, kRow}; };
    engine::gui::Box(row(100.0f), fmt::format("State : {}", StateName(state)));
    engine::gui::Box(row(140.0f), fmt::format("Error : {}", CampaignErrorName(errorCode)));
    engine::gui::Box({kLeft, 180.0f, 100.0f, kRow}, "CampaignCode");
    // Drawn in every state, so the code can be edited at any time. Starting 100 further right and
    // being 100 narrower, the field ends level with the rows.
    campaignCode = engine::gui::TextField({110.0f, 180.0f, width - 100.0f, kRow}, campaignCode);
    // Works in every state. The return leaves the rest of the panel undrawn for this pass, as the
    // state has just changed.
    if (engine::gui::Button(row(280.0f), "Get Campaign Info")) {
        state = State::STATE_GET_CAMPAIGN;
        return;
    }
    const int stateNo = static_cast<int>(state);
    if (state == State::STATE_SELECT_CAMPAIGN && campaignInfo) {
        for (size_t i = 0; i < campaignInfo->info.size(); ++i) {
            const CampaignInfoData& campaign = campaignInfo->info[i];
            if (engine::gui::Button(row(360.0f + kRow * static_cast<float>(i)), CampaignText(campaign))) {
                selectCampaign = static_cast<int>(i);
                // A distribution campaign fetches its code at once; any other type first lets the
                // user type one.
                state = campaign.campaignType == static_cast<int>(CampaignType::TYPE_DIST)
                            ? State::STATE_GET_DISTCODE
                            : State::STATE_CONFIRM_AUTHCODE;
                return;
            }
        }
    } else if (stateNo >= 4 && stateNo <= 9) {
        if (const CampaignInfoData* campaign = Selected()) engine::gui::Box(row(360.0f), CampaignText(*campaign));
    }
    if (state == State::STATE_CONFIRM_AUTHCODE) {
        engine::gui::Box(row(420.0f), "Edit CampaignCode and tap StartAuthCode");
        if (engine::gui::Button(row(460.0f), "StartAuthCode")) {
            state = State::STATE_START_AUTHCODE;
        } else if (engine::gui::Button(row(500.0f), "Cancel")) {
            state = State::STATE_SELECT_CAMPAIGN;
        }
    }
    if (state == State::STATE_GET_AUTHRESULT) engine::gui::Box(row(420.0f), authResult);
    if (state == State::STATE_SELECT_SAVEDATA) {
        for (int slot = 0; slot < CCampaignItem::kSlots; ++slot) {
            const bool loaded = mCampaignItem.IsLoadSuccess(slot);
            const bool used = loaded && mCampaignItem.IsUsedCodeSave(slot, campaignCode);
            const char* note = !loaded ? "(load failed)" : used ? "(Already Saved)" : "";
            // The button call comes first in the condition, so every slot is drawn. With `loaded`
            // in front, a slot that failed to load would vanish instead of showing its note; as it
            // is, pressing such a slot or an already used one does nothing.
            if (engine::gui::Button(row(320.0f + kRow * static_cast<float>(slot)),
                                    fmt::format("Save Slot {}{}", slot, note)) &&
                loaded && !used) {
                saveSlot = slot;
                state = State::STATE_START_SAVE;
            }
        }
        engine::gui::Box(row(460.0f), "item : " + authResult);
    }
}

}  // namespace kx
