/*
 * Turns the pointer, key and background events queued since the last latch into flags that hold
 * for one step. World::step calls latch() before any instance event runs, so the whole step sees
 * one unchanging input state. The held flag and the pointer position carry over between latches,
 * while the other flags start fresh.
 */
#include "engine/input.hpp"

#include "engine/camera.hpp"

namespace eng {

void Input::latch() {
    // A down and an up in the same batch leave pressed and released both true and held false, so a
    // quick tap is not lost.
    pressed_ = released_ = false;
    background_ = came_back_ = false;
    keys_.clear();
    for (const InputEvent& e : queue_) {
        switch (e.kind) {
            case InputEvent::Kind::down:
                held_ = pressed_ = true;
                vx_ = e.x, vy_ = e.y;
                break;
            case InputEvent::Kind::up:
                // Needs a held pointer, so an up that follows a cancel does not count as a second
                // release.
                if (held_) released_ = true;
                held_ = false;
                vx_ = e.x, vy_ = e.y;
                break;
            case InputEvent::Kind::move:
                vx_ = e.x, vy_ = e.y;
                break;
            case InputEvent::Kind::cancel:
                // The system took the pointer away: counts as a release where it was.
                if (held_) released_ = true;
                held_ = false;
                break;
            case InputEvent::Kind::key:
                keys_.insert(e.key);
                break;
            case InputEvent::Kind::background:
                background_ = true;
                if (held_) released_ = true;
                held_ = false;
                break;
            case InputEvent::Kind::foreground:
                came_back_ = true;
                break;
        }
    }
    queue_.clear();
}

double Input::x() const { return vx_ + (camera_ ? camera_->x : 0); }
double Input::y() const { return vy_ + (camera_ ? camera_->y : 0); }

}  // namespace eng
