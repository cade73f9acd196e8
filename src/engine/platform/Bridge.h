#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace kf {

struct JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;
/// The first alternative is both no result and null.
using JavaValue = std::variant<std::monostate, bool, int, std::string, JavaRef>;
using JavaArguments = std::vector<JavaValue>;

/// An object on the phone's side. Its state belongs to the bridge that made it.
struct JavaObject {
    std::string className;
    std::map<std::string, JavaValue, std::less<>> state;
};

/// Calls into the phone's side, by class and member name. A class or member that does not exist throws.
class Bridge {
public:
    /// The class whose static field `currentActivity` is the game's activity.
    static constexpr std::string_view playerClass = "org.example.krenfall.Player";

    /// The host's; throws if it has none.
    static Bridge& get();

    virtual JavaRef construct(std::string_view className) = 0;
    virtual JavaValue staticField(std::string_view className, std::string_view field) = 0;
    virtual JavaValue callStatic(std::string_view className, std::string_view method,
                                 const JavaArguments& arguments = {}) = 0;
    virtual JavaValue call(const JavaRef& object, std::string_view method, const JavaArguments& arguments = {}) = 0;

protected:
    /// It is the host's for as long as it exists.
    Bridge();
    ~Bridge();
};

} // namespace kf
