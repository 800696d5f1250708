#include "engine/rect_index.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {

namespace {

bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool same(const Box& a, const Box& b) {
    return same(a.left, b.left) && same(a.top, b.top) && same(a.right, b.right) && same(a.bottom, b.bottom);
}

// A box with a NaN edge meets no rectangle: every comparison with it is false.
bool can_meet(const Box& b) {
    return !std::isnan(b.left) && !std::isnan(b.top) && !std::isnan(b.right) && !std::isnan(b.bottom);
}

}  // namespace

TopmostIndex::TopmostIndex(const std::vector<Instance*>& members) {
    kept_.reserve(members.size());
    for (Instance* i : members)
        if (i->alive()) kept_.push_back(Kept{i, i->y, i->bbox(), i->sprite != nullptr});
    // By y, and members with the same y in creation order.
    std::vector<std::pair<double, std::size_t>> order;
    order.reserve(kept_.size());
    for (std::size_t k = 0; k < kept_.size(); ++k)
        if (kept_[k].sprite && !std::isnan(kept_[k].y) && can_meet(kept_[k].box)) order.emplace_back(kept_[k].y, k);
    std::sort(order.begin(), order.end());
    sorted_.reserve(order.size());
    for (const auto& [y, k] : order) {
        const Box& box = kept_[k].box;
        const double bottom = sorted_.empty() ? box.bottom : std::max(sorted_.back().bottom_so_far, box.bottom);
        sorted_.push_back(Entry{kept_[k].instance, box, bottom, box.top});
    }
    for (std::size_t n = sorted_.size(); n > 1; --n)
        sorted_[n - 2].top_from_here = std::min(sorted_[n - 2].top_from_here, sorted_[n - 1].top_from_here);
}

Instance* TopmostIndex::topmost(double x1, double y1, double x2, double y2) const {
    // Before `from`, every bottom edge lies at or above y1: none of those meets the rectangle.
    const auto from = std::partition_point(sorted_.begin(), sorted_.end(),
                                           [y1](const Entry& e) { return !(y1 < e.bottom_so_far); });
    for (auto e = from; e != sorted_.end(); ++e) {
        if (e->top_from_here > y2) break;  // every top edge from here on lies below the rectangle
        if (e->box.meets_rect(x1, y1, x2, y2) && e->instance->alive()) return e->instance;
    }
    return nullptr;
}

const Instance* TopmostIndex::moved() const {
    for (const Kept& k : kept_) {
        const Instance& i = *k.instance;
        if (i.alive() && (!same(i.y, k.y) || !same(i.bbox(), k.box) || (i.sprite != nullptr) != k.sprite))
            return &i;
    }
    return nullptr;
}

}  // namespace eng
