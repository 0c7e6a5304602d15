/*
 * Stands in for the analytics service in tests: nothing is sent, and each call becomes a line in
 * one list, so a test can compare order and arguments as plain strings.
 */
#pragma once
// Records what reaches the analytics service, one line per call:
// "Instantiate:<id>", "Progress:<status>:<level>:<score or ->", "Design:<name>:<value or ->".
#include <sstream>
#include <string>
#include <vector>

#include "services/analytics/IGameAnalyticsWrapper.h"

namespace zan::testing {

class FakeAnalyticsWrapper : public Halvorn::Analytics::IGameAnalyticsWrapper {
public:
    std::vector<std::string> calls;

    void Instantiate(const std::string& customUserId) override { calls.push_back("Instantiate:" + customUserId); }
    void SendProgressEvent(Halvorn::Analytics::GAProgression status, const std::string& progress,
                           std::optional<int> score) override {
        // The status's number is the index, so the order must match GAProgression's values, and a
        // status added there needs a name here.
        static const char* names[] = {"Undefined", "Start", "Complete", "Fail"};
        calls.push_back(std::string("Progress:") + names[static_cast<int>(status)] + ":" + progress + ":" +
                        (score ? std::to_string(*score) : "-"));
    }
    void SendDesignEvent(const std::string& eventName, std::optional<float> eventValue) override {
        // The stream drops trailing zeros: 2.0f is recorded as "2", where std::to_string would
        // give "2.000000".
        std::ostringstream v;
        if (eventValue) v << *eventValue;
        else v << "-";
        calls.push_back("Design:" + eventName + ":" + v.str());
    }
};

}  // namespace zan::testing
