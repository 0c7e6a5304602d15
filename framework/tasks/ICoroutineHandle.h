#pragma once

namespace Halvorn::Utils {

// What the starter of a task keeps: a way to end it. Stopping runs no further
// actions of the task; stopping an ended task does nothing.
class ICoroutineHandle {
public:
    virtual ~ICoroutineHandle() = default;
    virtual void Stop() = 0;
};

}  // namespace Halvorn::Utils
