/*
 * Stores object types in a deque and indexes them by name with pointers into it, so the references
 * it hands out stay valid as more types are added. Groups and creatable types share insert(),
 * which links the parent chain that is_a() walks.
 */
#include "engine/registry.hpp"

#include <stdexcept>

namespace eng {

ObjectType& Registry::insert(const std::string& name, const std::string& parent) {
    if (by_name_.count(name)) throw std::logic_error("object type registered twice: " + name);
    ObjectType& t = types_.emplace_back();
    t.name = name;
    t.id = int(types_.size());
    // Runs before the new name is indexed, so a parent must already be registered and a type
    // naming itself throws. This keeps the chain free of loops.
    if (!parent.empty()) t.parent = &get(parent);
    by_name_.emplace(name, &t);
    return t;
}

ObjectType& Registry::add_group(const std::string& name, const std::string& parent) { return insert(name, parent); }

ObjectType& Registry::add(const std::string& name, const TypeOptions& options,
                          std::function<std::unique_ptr<Instance>()> factory) {
    ObjectType& t = insert(name, options.parent);
    t.sprite = options.sprite;
    t.visible = options.visible;
    t.persistent = options.persistent;
    t.factory = std::move(factory);
    return t;
}

const ObjectType* Registry::find(std::string_view name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second;
}

const ObjectType& Registry::get(std::string_view name) const {
    const ObjectType* t = find(name);
    if (!t) throw std::logic_error("unknown object type " + std::string(name));
    return *t;
}

}  // namespace eng
