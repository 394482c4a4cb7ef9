/*
 * Maps names to component factories and to actions that share one call shape whatever the
 * signature of the function behind them. Add stores a factory and returns an Actions helper, whose
 * chained calls register methods as "Component.Method". When an action runs, its text argument is
 * read into the parameter's type by ReadField and then passed on. The helper holds a reference to
 * the registry, so the registry must outlive it.
 */
#pragma once

#include "engine/scene/Fields.h"

namespace engine
{

// The components and actions that scene files can name:
//   registry.Add<Shop>("Shop").Action("Open", &Shop::Open).Action("SelectTab", &Shop::SelectTab);
//   registry.Action("Links.OpenHelp", &Links::OpenHelp);
class Registry
{
public:
    struct ComponentType
    {
        // A typeid object lives until the program ends, so a plain pointer is enough.
        const std::type_info* Type;
        std::unique_ptr<Component> (*Create)();
    };

    struct ActionType
    {
        // Which components can be the target; null for an action without one.
        bool (*Accepts)(const Component&);
        // A method's Run casts the target unchecked, so Accepts must have approved it; paths in
        // the argument are looked up from origin.
        std::function<void(Component* target, Node& origin, const std::string& argument)> Run;
    };

    // Adds the actions of one component type. An action takes nothing, or one value that `ReadField` reads.
    template <class T>
    struct Actions
    {
        Registry& Owner;
        std::string TypeName;

        // Base is deduced apart from T because a pointer to an inherited method carries the base
        // class's type.
        template <class Base, class Result, class... Args>
        Actions& Action(const std::string& name, Result (Base::*method)(Args...))
        {
            return AddMethod<Args...>(name, method);
        }

        template <class Base, class Result, class... Args>
        Actions& Action(const std::string& name, Result (Base::*method)(Args...) const)
        {
            return AddMethod<Args...>(name, method);
        }

        // A plain function gets the component's prefix but needs no target.
        template <class Result, class... Args>
        Actions& Action(const std::string& name, Result (*function)(Args...))
        {
            Owner.Action(TypeName + "." + name, function);
            return *this;
        }

        template <class... Args, class Method>
        Actions& AddMethod(const std::string& name, Method method)
        {
            const auto accepts = [](const Component& component) {
                return dynamic_cast<const T*>(&component) != nullptr;
            };
            // Without parameters the pack is empty and the argument text is never read.
            const auto run = [method](Component* target, [[maybe_unused]] Node& origin,
                                      [[maybe_unused]] const std::string& argument) {
                (static_cast<T*>(target)->*method)(ReadArgument<Args>(argument, origin)...);
            };
            Owner.AddAction(TypeName + "." + name, {accepts, run});
            return *this;
        }
    };

    static Registry& Instance();

    template <class T>
    Actions<T> Add(const std::string& name)
    {
        // The lambda captures nothing, so it converts to the function pointer in Create.
        AddComponent(name, {&typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }});
        return {*this, name};
    }

    template <class Result, class... Args>
    void Action(const std::string& name, Result (*function)(Args...))
    {
        const auto run = [function](Component*, [[maybe_unused]] Node& origin,
                                    [[maybe_unused]] const std::string& argument) {
            function(ReadArgument<Args>(argument, origin)...);
        };
        AddAction(name, {nullptr, run});
    }

    // Lets `<host attribute="x"/>` also add `<component attribute="x"/>`, unless x is empty.
    void Shorthand(const std::string& host, const std::string& attribute, const std::string& component);

    const ComponentType* FindComponent(const std::string& name) const;
    const ComponentType* FindComponent(const std::type_info& type) const;
    const ActionType* FindAction(const std::string& name) const;
    const std::string* FindShorthand(const std::string& host, const std::string& attribute) const;

private:
    template <class T>
    static auto ReadArgument(const std::string& text, Node& origin)
    {
        using Value = std::remove_cvref_t<T>;
        // No ReadField takes a string_view, so such a parameter is read into a string. That
        // temporary lives until the call ends, so the function must copy the text if it wants to
        // keep it.
        std::conditional_t<std::is_same_v<Value, std::string_view>, std::string, Value> value{};
        ReadField(text, origin, value);
        return value;
    }

    void AddComponent(const std::string& name, ComponentType type);
    void AddAction(const std::string& name, ActionType action);

    std::map<std::string, ComponentType> components;
    std::map<std::string, ActionType> actions;
    std::map<std::pair<std::string, std::string>, std::string> shorthands;
};

} // namespace engine
