/*
 * Checks that each raise function of EventHandler calls the handlers of its own event, and that
 * clearing and unsubscribing really remove them. The events are static and outlive a test, so
 * every test starts with ClearAll, and those that subscribe a local Listener end with it too.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "src/EventHandler.h"

using Corvanta::EventHandler;

namespace
{

// Each handler appends its own label, so the list shows which handlers ran, how often and in what
// order.
struct Listener
{
    std::vector<std::string> heard;
    void OnUi() { heard.push_back("UpdateUi"); }
    // The cast drops the decimals, so 90.0f is recorded as "AwayFor 90".
    void OnAway(float seconds) { heard.push_back("AwayFor " + std::to_string(static_cast<int>(seconds))); }
    void OnUnlock() { heard.push_back("UnlockNexus"); }
    void OnTimeScale() { heard.push_back("UpdateTextsForTimeScale"); }
    void OnSave() { heard.push_back("SaveData"); }
    void OnLoad() { heard.push_back("LoadData"); }
    void OnReset() { heard.push_back("ResetData"); }
};

void ClearAll()
{
    EventHandler::UpdateUiEvent.Clear();
    EventHandler::AwayFor.Clear();
    EventHandler::OnUnlockNexusEvent.Clear();
    EventHandler::UpdateTextsForTimeScaleEvent.Clear();
    EventHandler::OnSaveData.Clear();
    EventHandler::OnLoadData.Clear();
    EventHandler::OnResetData.Clear();
}

} // namespace

TEST(EventHandlerTests, EachRaiseReachesOnlyItsOwnEvent)
{
    ClearAll();
    Listener listener;
    EventHandler::UpdateUiEvent.Subscribe(&listener, &Listener::OnUi);
    EventHandler::AwayFor.Subscribe(&listener, &Listener::OnAway);
    EventHandler::OnUnlockNexusEvent.Subscribe(&listener, &Listener::OnUnlock);
    EventHandler::UpdateTextsForTimeScaleEvent.Subscribe(&listener, &Listener::OnTimeScale);
    EventHandler::OnSaveData.Subscribe(&listener, &Listener::OnSave);
    EventHandler::OnLoadData.Subscribe(&listener, &Listener::OnLoad);
    EventHandler::OnResetData.Subscribe(&listener, &Listener::OnReset);

    EventHandler::UpdateUi();
    EventHandler::AwayForTime(90.0f);
    EventHandler::UnlockNexusEvent();
    EventHandler::UpdateTextsForTimeScale();
    EventHandler::SaveData();
    EventHandler::LoadData();
    EventHandler::ResetData();

    // Comparing the whole list also catches a handler that ran twice or on another event's raise.
    EXPECT_EQ(listener.heard,
              (std::vector<std::string>{"UpdateUi", "AwayFor 90", "UnlockNexus", "UpdateTextsForTimeScale", "SaveData",
                                        "LoadData", "ResetData"}));
    // The events hold a pointer to the local listener, which must not stay subscribed once the
    // test returns.
    ClearAll();
}

TEST(EventHandlerTests, RaisingWithoutHandlersDoesNothing)
{
    ClearAll();
    EventHandler::AwayForTime(1.0f);
    EventHandler::LoadData();
    EXPECT_FALSE(EventHandler::AwayFor.HasSubscribers());
}

TEST(EventHandlerTests, ResubscribingAfterUnsubscribingIsCalledOncePerRaise)
{
    ClearAll();
    Listener listener;
    EventHandler::OnLoadData.Subscribe(&listener, &Listener::OnLoad);   // enabled
    EventHandler::OnLoadData.Unsubscribe(&listener, &Listener::OnLoad); // disabled
    EventHandler::OnLoadData.Subscribe(&listener, &Listener::OnLoad);   // enabled again
    EventHandler::LoadData();
    // One raise gives one entry: switching off and on again leaves a single live subscription.
    EXPECT_EQ(listener.heard.size(), 1u);
    ClearAll();
}
