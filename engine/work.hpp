// Something that hears when the world starts and finishes a piece of its work: a step, the entry
// into the first room, the game end. What it holds back meanwhile (its file writes) it can do
// once, at the finish, for everything the piece of work did.
#pragma once

namespace eng {

class WorkListener {
public:
    virtual ~WorkListener() = default;
    virtual void work_started() {}
    // Runs even when the work ends by an exception; it must not throw.
    virtual void work_finished() {}
};

}  // namespace eng
