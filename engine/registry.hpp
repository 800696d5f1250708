// Object types: a name, an optional parent group, a default sprite, visible and persistent
// flags and a factory. Groups are types without a factory.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

class Instance;

struct ObjectType {
    std::string name;
    const ObjectType* parent = nullptr;
    std::string sprite;
    bool visible = true;
    bool persistent = false;
    std::function<std::unique_ptr<Instance>()> factory;  // empty for a group
    int id = 0;

    // True for this type and for every descendant of it.
    bool is_a(const ObjectType& other) const {
        for (const ObjectType* t = this; t; t = t->parent)
            if (t == &other) return true;
        return false;
    }
};

struct TypeOptions {
    std::string parent;  // a group or type registered before
    std::string sprite;
    bool visible = true;
    bool persistent = false;
};

class Registry {
public:
    Registry() = default;
    Registry(const Registry&) = delete;  // types point at each other
    Registry& operator=(const Registry&) = delete;

    // A name registered twice fails at start-up (std::logic_error).
    ObjectType& add_group(const std::string& name, const std::string& parent = "");
    ObjectType& add(const std::string& name, const TypeOptions& options,
                    std::function<std::unique_ptr<Instance>()> factory);
    template <class T>
    ObjectType& add(const std::string& name, const TypeOptions& options = {}) {
        return add(name, options, [] { return std::make_unique<T>(); });
    }

    const ObjectType* find(std::string_view name) const;
    const ObjectType& get(std::string_view name) const;  // throws std::logic_error naming it
    const std::deque<ObjectType>& all() const { return types_; }

private:
    ObjectType& insert(const std::string& name, const std::string& parent);
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::deque<ObjectType> types_;  // stable addresses
    // Looked up by string_view without building a string: queries run every step.
    std::unordered_map<std::string, ObjectType*, NameHash, std::equal_to<>> by_name_;
};

}  // namespace eng
