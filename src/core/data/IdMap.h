#pragma once

#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace heartwick
{

// The models of one table, found by key and walked in table order: `for (JobModel& job : jobs)`.
// A model never moves, so pointers to it stay good for as long as the map holds it.
template <typename Model, typename Key = short>
class IdMap
{
    using Models = std::vector<std::shared_ptr<Model>>;

public:
    class Iterator
    {
    public:
        using value_type = Model;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(typename Models::const_iterator position) : position(position) {}

        Model& operator*() const { return **position; }
        Model* operator->() const { return position->get(); }
        bool operator==(const Iterator&) const = default;
        Iterator& operator++()
        {
            ++position;
            return *this;
        }
        Iterator operator++(int) { return Iterator(position++); }

    private:
        typename Models::const_iterator position;
    };

    // Returns the stored model, or null when the key is taken: the first one wins.
    Model* Add(const Key& key, std::shared_ptr<Model> model)
    {
        if (!byKey.emplace(key, model.get()).second)
            return nullptr;
        keys.push_back(key);
        return models.emplace_back(std::move(model)).get();
    }

    Model* Find(const Key& key) const
    {
        const auto found = byKey.find(key);
        return found == byKey.end() ? nullptr : found->second;
    }

    // For keys that must exist; throws std::out_of_range otherwise.
    Model& operator[](const Key& key) const
    {
        if (Model* model = Find(key))
            return *model;
        if constexpr (std::is_arithmetic_v<Key>)
            throw std::out_of_range("The table has no entry " + std::to_string(key));
        else
            throw std::out_of_range("The table has no entry " + key);
    }

    bool Contains(const Key& key) const { return byKey.contains(key); }
    int Count() const { return static_cast<int>(models.size()); }
    const std::vector<Key>& Keys() const { return keys; }

    void Clear()
    {
        byKey.clear();
        keys.clear();
        models.clear();
    }

    Iterator begin() const { return Iterator(models.begin()); }
    Iterator end() const { return Iterator(models.end()); }

private:
    Models models;
    std::vector<Key> keys;
    std::unordered_map<Key, Model*> byKey;
};

} // namespace heartwick
