/*
 * Checks that a broker routes each published message by its static type to the receivers
 * subscribed for that type, in the order they subscribed, and keeps nothing for later ones. What
 * Receive returns is an ordinary stream, so operators chain onto it. Brokers are isolated from one
 * another, while Default hands every caller the same instance, which outlives a single test;
 * subscriptions to it therefore have to end with the test that made them.
 */
#include "platform/reactive/MessageBroker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct Hit {
    int damage;
};
struct Base {
    int id;
};
struct Derived : Base {};

TEST(MessageBrokerTest, DeliversByExactTypeInSubscriptionOrder) {
    MessageBroker broker;
    std::vector<std::string> log;
    broker.Publish(Hit{1});  // no receiver yet: dropped
    auto a = broker.Receive<Hit>().Subscribe([&](const Hit& h) { log.push_back("a" + std::to_string(h.damage)); });
    auto b = broker.Receive<Hit>().Subscribe([&](const Hit& h) { log.push_back("b" + std::to_string(h.damage)); });
    auto s = broker.Receive<std::string>().Subscribe([&](const std::string& t) { log.push_back("s" + t); });
    auto base = broker.Receive<Base>().Subscribe([&](const Base& m) { log.push_back("base" + std::to_string(m.id)); });
    broker.Publish(Hit{2});
    broker.Publish(std::string("x"));
    // The inner braces fill the Base part, so the id is 3; an entry "base3" would show up in the
    // log if delivery followed inheritance.
    broker.Publish(Derived{{3}});
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2", "sx"})) << "a Derived is not delivered to Base receivers";
    a.Dispose();
    broker.Publish(Hit{4});
    EXPECT_EQ(log.back(), "b4");
}

TEST(MessageBrokerTest, ReceiveComposesWithOperators) {
    MessageBroker broker;
    std::vector<int> big;
    auto s = broker.Receive<Hit>().Where([](const Hit& h) { return h.damage > 5; }).Select([](const Hit& h) {
        return h.damage;
    }).Subscribe([&](int d) { big.push_back(d); });
    // Of 3, 8, 5 and 9, the 5 is dropped as well, because the filter asks for strictly more than
    // 5.
    for (int d : {3, 8, 5, 9}) broker.Publish(Hit{d});
    EXPECT_EQ(big, (std::vector<int>{8, 9}));
}

TEST(MessageBrokerTest, DefaultIsOneSharedBrokerApartFromPrivateOnes) {
    int got = 0, privateGot = 0;
    MessageBroker own;
    auto p = own.Receive<Hit>().Subscribe([&](const Hit& h) { privateGot = h.damage; });
    // Subscribed through one call of Default(), published through another.
    auto s = MessageBroker::Default().Receive<Hit>().Subscribe([&](const Hit& h) { got = h.damage; });
    MessageBroker::Default().Publish(Hit{7});
    EXPECT_EQ(got, 7);
    EXPECT_EQ(privateGot, 0) << "a private broker does not hear the shared one";
    own.Publish(Hit{3});
    EXPECT_EQ(got, 7) << "nor the other way round";
    EXPECT_EQ(privateGot, 3);
}

}  // namespace
