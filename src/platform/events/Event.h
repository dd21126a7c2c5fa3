#pragma once

namespace platform {

/// The base of events that a listener can stop or cancel.
class Event {
public:
    /// The listeners of the node that has it now still run; those of its ancestors do not.
    void stopPropagation() { propagationStopped = true; }
    /// No further listener runs.
    void stopImmediatePropagation() { propagationStopped = immediatelyStopped = true; }
    /// The sender leaves out what it would do next.
    void preventDefault() { defaultPrevented = true; }

    bool isPropagationStopped() const { return propagationStopped; }
    bool isImmediatelyStopped() const { return immediatelyStopped; }
    bool isDefaultPrevented() const { return defaultPrevented; }

private:
    bool propagationStopped = false;
    bool immediatelyStopped = false;
    bool defaultPrevented = false;
};

} // namespace platform
