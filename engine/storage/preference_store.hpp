#pragma once
// The platform's key/value preference store: typed integer, decimal and text entries under string
// keys, kept between runs. Implementations: SQLite on disk, and in memory for tests.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class PreferenceType { Int, Float, String };

class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;

    virtual std::optional<std::int32_t> getInt(const std::string& key) const = 0;
    virtual std::optional<float> getFloat(const std::string& key) const = 0;
    virtual std::optional<std::string> getString(const std::string& key) const = 0;
    virtual bool hasKey(const std::string& key) const = 0;

    // Writes replace any value of the key, whatever its type.
    virtual void setInt(const std::string& key, std::int32_t value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual void deleteKey(const std::string& key) = 0;
    virtual void deleteAll() = 0;

    // Writes between begin and commit of a group become durable together or not at all.
    // Groups may nest; only the outermost commit counts.
    virtual void beginGroup() = 0;
    virtual void commitGroup() = 0;

    // Makes everything written so far durable before it returns (at exit, and where a caller must
    // know). A store that cannot save waits a bounded time and keeps the changes for a later try.
    virtual void flush() = 0;

    // Called at the end of every frame: hands what the frame wrote on to be made durable without
    // waiting for the disk or for a lock. It is durable before the next change begins, unless the
    // file cannot take it now (then it stays queued, in order, and is retried).
    virtual void endFrame() { flush(); }

    virtual std::vector<std::string> keys() const = 0;
};

// Runs a set of writes as one atomic group.
class PreferenceGroup {
  public:
    explicit PreferenceGroup(PreferenceStore& store) : store_(store) { store_.beginGroup(); }
    ~PreferenceGroup() { store_.commitGroup(); }
    PreferenceGroup(const PreferenceGroup&) = delete;
    PreferenceGroup& operator=(const PreferenceGroup&) = delete;

  private:
    PreferenceStore& store_;
};

}  // namespace engine
