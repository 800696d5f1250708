#include "engine/rect_index.hpp"

#include <algorithm>
#include <cmath>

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
    std::vector<const Kept*> order;
    order.reserve(kept_.size());
    for (const Kept& k : kept_)
        if (k.sprite && !std::isnan(k.y) && can_meet(k.box)) order.push_back(&k);
    // Stable: members with the same y stay in creation order.
    std::stable_sort(order.begin(), order.end(), [](const Kept* a, const Kept* b) { return a->y < b->y; });
    sorted_.reserve(order.size());
    for (const Kept* k : order) {
        const double bottom = sorted_.empty() ? k->box.bottom : std::max(sorted_.back().bottom_so_far, k->box.bottom);
        sorted_.push_back(Entry{k->instance, k->box, bottom, k->box.top});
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
