// One touch pointer, two keys and the background notices, latched once per step.
#pragma once

#include <set>
#include <vector>

namespace eng {

constexpr int key_back = 8;     // the device's back key (Backspace on the desktop)
constexpr int key_escape = 27;

struct InputEvent {
    enum class Kind { down, up, move, cancel, key, background, foreground };
    Kind kind;
    double x = 0;  // view coordinates (1080 x view height) for pointer events
    double y = 0;
    int key = 0;
};

struct Camera;

class Input {
public:
    // Platforms push events as they come; the world latches them at the start of a step.
    void push(const InputEvent& e) { queue_.push_back(e); }
    void latch();

    bool held() const { return held_; }
    bool pressed() const { return pressed_; }
    bool released() const { return released_; }
    // View position (kept after a release, so "the pointer is over X" works with no finger).
    double view_x() const { return vx_; }
    double view_y() const { return vy_; }
    // Room position: view position plus the camera's.
    double x() const;
    double y() const;
    bool key_pressed(int code) const { return keys_.count(code) > 0; }
    bool went_to_background() const { return background_; }
    bool came_back() const { return came_back_; }

    void attach_camera(const Camera* camera) { camera_ = camera; }

private:
    std::vector<InputEvent> queue_;
    const Camera* camera_ = nullptr;
    bool held_ = false, pressed_ = false, released_ = false;
    double vx_ = -10000, vy_ = -10000;
    std::set<int> keys_;
    bool background_ = false, came_back_ = false;
};

}  // namespace eng
