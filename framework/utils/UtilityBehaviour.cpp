/*
 * Runs the auto-find pass and creates coroutine builders tied to this component.
 */
#include "framework/utils/UtilityBehaviour.h"

using Halvorn::Utils::CoroutineBuilder;

void UtilityBehaviour::Populate() {
    AutoFindFields fields(*this);
    // The call is virtual, so the derived class's list is used, and each Field call fills its
    // field immediately.
    DescribeAutoFind(fields);
}

CoroutineBuilder UtilityBehaviour::BuildDurationCR(float duration) { return CoroutineBuilder::Duration(*this, duration); }
CoroutineBuilder UtilityBehaviour::BuildInfiniteCR() { return CoroutineBuilder::Infinite(*this); }
CoroutineBuilder UtilityBehaviour::BuildFrameCR(int frames) { return CoroutineBuilder::Frames(*this, frames); }
