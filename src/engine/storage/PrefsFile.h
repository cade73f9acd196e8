#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace kf {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

/// The database behind the preferences. Every operation throws `Failure`.
class PrefsFile {
public:
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    enum class Access {
        /// Creates the file if need be.
        Write,
        /// Needs neither a writable folder nor free space.
        Read
    };

    PrefsFile(const std::string& path, Access access);

    PrefValues readAll();
    /// All of them or none.
    void write(const PrefValues& values, const std::set<std::string, std::less<>>& keys);
    void checkpoint();

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    [[noreturn]] void fail() const;
    void execute(const char* sql);
    Statement prepare(const char* sql);

    std::unique_ptr<sqlite3, Closer> database;
    Statement replace;
};

} // namespace kf
