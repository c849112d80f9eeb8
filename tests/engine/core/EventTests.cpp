/*
 * Pins down how Event<int> orders, removes, copies and clears its handlers, and what happens when
 * the list changes during a raise. The handlers append text to one shared list, so an expected
 * list shows who ran, with which value and in what order. A method is unsubscribed by object and
 * method together, a lambda by the address it was subscribed with.
 */
#include "engine/core/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;

namespace
{

// At file scope because Free and the listeners write to it too; the fixture empties it before each
// test.
std::vector<std::string> calls;

struct Listener
{
    std::string name;
    Event<int>* event = nullptr;
    void OnValue(int v) { calls.push_back(name + std::to_string(v)); }
    void Other(int v) { calls.push_back(name + "other" + std::to_string(v)); }
    // Changes the list while Raise is still running. The event pointer must be set.
    void RemoveSelf(int v)
    {
        calls.push_back(name + "remove" + std::to_string(v));
        event->Unsubscribe(this, &Listener::RemoveSelf);
    }
};

void Free(int v)
{
    calls.push_back("free" + std::to_string(v));
}

class EventTests : public ::testing::Test
{
protected:
    void SetUp() override { calls.clear(); }
    Event<int> event;
    Listener a{"a", &event}, b{"b", &event};
    // Just its address is used, as the key of a lambda.
    int key = 0;
};

TEST_F(EventTests, RaiseCallsHandlersInSubscriptionOrderAndTwiceSubscribedTwice)
{
    event.Raise(0); // nothing subscribed: nothing happens
    event.Subscribe(&a, &Listener::OnValue);
    event.Subscribe(&b, &Listener::OnValue);
    event.Subscribe(&a, &Listener::OnValue);
    event.Subscribe(Free);
    event.Raise(1);
    EXPECT_THAT(calls, ElementsAre("a1", "b1", "a1", "free1"));
}

TEST_F(EventTests, UnsubscribeRemovesTheLastSubscriptionOfTheSameHandlerOnly)
{
    event.Subscribe(&a, &Listener::OnValue);
    event.Subscribe(&b, &Listener::OnValue);
    event.Subscribe(&a, &Listener::Other);
    event.Subscribe(&a, &Listener::OnValue);
    // Takes away the fourth subscription and leaves the first. Had the first gone, the order would
    // be b2, aother2, a2.
    event.Unsubscribe(&a, &Listener::OnValue);
    event.Raise(2);
    EXPECT_THAT(calls, ElementsAre("a2", "b2", "aother2"));

    calls.clear();
    event.Unsubscribe(&b, &Listener::Other); // never subscribed: no change
    event.Unsubscribe(&a, &Listener::OnValue);
    // The call before removed the last one, so this finds nothing and changes nothing.
    event.Unsubscribe(&a, &Listener::OnValue);
    event.Raise(3);
    EXPECT_THAT(calls, ElementsAre("b3", "aother3"));
}

TEST_F(EventTests, AHandlerUnsubscribingDuringARaiseIsSafeAndTheRaiseUsesItsSnapshot)
{
    event.Subscribe(&a, &Listener::RemoveSelf);
    event.Subscribe(&b, &Listener::OnValue);
    event.Subscribe(&event,
                    [&](int v)
                    {
                        calls.push_back("lambda" + std::to_string(v));
                        event.Unsubscribe(&b, &Listener::OnValue); // already called this raise
                        event.Subscribe(&a, &Listener::OnValue);   // joins from the next raise
                    });
    event.Raise(1);
    // The handler added during the raise is absent: it was not in the list when the raise began.
    EXPECT_THAT(calls, ElementsAre("aremove1", "b1", "lambda1"));
    calls.clear();
    // Removes the lambda by its key. RemoveSelf and b's handler are gone already, so the handler
    // added last remains alone.
    event.Unsubscribe(&event);
    event.Raise(2);
    EXPECT_THAT(calls, ElementsAre("a2"));
}

// A raise started inside another keeps its own snapshot, and the outer one finishes the list it began with.
TEST_F(EventTests, NestedRaisesEachWalkTheListAsItWasWhenTheyBegan)
{
    int depth = 0;
    event.Subscribe(&depth,
                    [&](int v)
                    {
                        calls.push_back("outer" + std::to_string(v));
                        // Just the first call raises again; without the counter the raises would
                        // nest without end.
                        if (depth++ == 0)
                        {
                            event.Raise(v + 10);
                        }
                    });
    event.Subscribe(&key,
                    [&](int v)
                    {
                        calls.push_back("drop" + std::to_string(v));
                        event.Unsubscribe(&b, &Listener::OnValue);
                        event.Subscribe(&a, &Listener::OnValue);
                    });
    event.Subscribe(&b, &Listener::OnValue);
    event.Raise(1);
    // The inner raise runs in full between outer1 and drop1. drop11 unsubscribes b, yet b11 and b1
    // still come because both raises began with b in the list, and a, added on the way, is in
    // neither.
    EXPECT_THAT(calls, ElementsAre("outer1", "outer11", "drop11", "b11", "drop1", "b1"));
    calls.clear();
    event.Clear();
    event.Raise(2);
    EXPECT_TRUE(calls.empty());
}

// A copied event starts with the same handlers; after that each one's changes are its own.
TEST_F(EventTests, ACopyAndItsOriginalChangeApart)
{
    event.Subscribe(&a, &Listener::OnValue);
    Event<int> copy = event;
    copy.Subscribe(&b, &Listener::OnValue);
    // The copy keeps its own subscription of a, which shows as a2 below.
    event.Unsubscribe(&a, &Listener::OnValue);
    event.Subscribe(Free);
    event.Raise(1);
    copy.Raise(2);
    EXPECT_THAT(calls, ElementsAre("free1", "a2", "b2"));
}

TEST_F(EventTests, KeyedLambdasAreRemovedByKeyAndClearEmptiesTheEvent)
{
    int key1 = 0, key2 = 0;
    // Two lambdas can't be compared with each other, so the key's address tells them apart.
    event.Subscribe(&key1, [](int v) { calls.push_back("k1-" + std::to_string(v)); });
    event.Subscribe(&key2, [](int v) { calls.push_back("k2-" + std::to_string(v)); });
    event.Unsubscribe(&key1);
    event.Raise(4);
    EXPECT_THAT(calls, ElementsAre("k2-4"));
    EXPECT_TRUE(event.HasSubscribers());
    event.Clear();
    EXPECT_FALSE(event.HasSubscribers());
}

} // namespace
