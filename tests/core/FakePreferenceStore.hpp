#pragma once
// An in-memory preference store for the core tests that also models durability: a write outside any
// group is durable at once, writes inside a group become durable at the outermost commit. `durable`
// is what a process killed at that moment would leave behind.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/storage/preference_store.hpp"

class FakePreferenceStore : public engine::PreferenceStore {
  public:
    using Value = std::variant<std::int32_t, float, std::string>;

    std::map<std::string, Value> live;
    std::map<std::string, Value> durable;
    int writeCount = 0;
    int groupDepth = 0;
    int groupsOpened = 0;
    // For each write, the serial number of the outermost group it belongs to (0 = none).
    std::vector<int> groupOfWrite;
    // Called after each write with the number of writes so far.
    std::function<void(int)> afterWrite;

    std::optional<std::int32_t> getInt(const std::string& key) const override {
        return read<std::int32_t>(key);
    }
    std::optional<float> getFloat(const std::string& key) const override { return read<float>(key); }
    std::optional<std::string> getString(const std::string& key) const override {
        return read<std::string>(key);
    }
    bool hasKey(const std::string& key) const override { return live.count(key) != 0; }

    void setInt(const std::string& key, std::int32_t value) override { write(key, value); }
    void setFloat(const std::string& key, float value) override { write(key, value); }
    void setString(const std::string& key, const std::string& value) override { write(key, value); }
    void deleteKey(const std::string& key) override {
        live.erase(key);
        noteWrite();
    }
    void deleteAll() override {
        live.clear();
        noteWrite();
    }

    void beginGroup() override {
        if (groupDepth++ == 0) {
            ++groupsOpened;
        }
    }
    void commitGroup() override {
        if (--groupDepth == 0) {
            durable = live;
        }
    }
    void flush() override {
        if (groupDepth == 0) {
            durable = live;
        }
    }

    std::vector<std::string> keys() const override {
        std::vector<std::string> names;
        for (const auto& [key, value] : live) {
            names.push_back(key);
        }
        return names;
    }

  private:
    template <class T>
    std::optional<T> read(const std::string& key) const {
        const auto found = live.find(key);
        if (found == live.end() || !std::holds_alternative<T>(found->second)) {
            return std::nullopt;
        }
        return std::get<T>(found->second);
    }

    void write(const std::string& key, Value value) {
        live[key] = std::move(value);
        noteWrite();
    }

    void noteWrite() {
        ++writeCount;
        groupOfWrite.push_back(groupDepth > 0 ? groupsOpened : 0);
        if (groupDepth == 0) {
            durable = live;
        }
        if (afterWrite) {
            afterWrite(writeCount);
        }
    }
};
