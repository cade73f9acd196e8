/*
 * Reads an XML catalog item by item and converts its fields, turning faults into an AssetError
 * that names the asset. The converters throw plain runtime errors, so they should be called from
 * within `readItem` or `check` for `read` to add the path. `store` lets catalog values serve as
 * starting values without overwriting the player's saved ones.
 */
#include "game/core/catalog/Catalog.h"

#include "engine/assets/Files.h"
#include "engine/platform/Text.h"
#include "engine/storage/Prefs.h"

#include <fmt/core.h>

namespace kf::Catalog {

namespace {

template <class T>
T required(std::optional<T> value, const XmlElement& field, std::string_view expected)
{
    if (!value)
        throw std::runtime_error(fmt::format("<{}> holds \"{}\" instead of {}", field.name, field.text, expected));
    return *value;
}

} // namespace

void read(std::string_view name, std::string_view root, const std::function<void(const XmlElement&)>& readItem,
          const std::function<void()>& check)
{
    const std::string file = fmt::format("{}.xml", name);
    // Loaded outside the try block, so a failure to load keeps its own error.
    const std::string text = Assets::text(file);
    try {
        const XmlElement document = XmlElement::parse(text);
        if (document.name != root || document.hasOwnText)
            throw std::runtime_error(fmt::format("expected <{}> with nothing but items in it", root));
        for (const XmlElement& item : document.children)
            readItem(item);
        check();
    } catch (const std::runtime_error& fault) {
        throw AssetError(Assets::path(file), fault.what());
    }
}

int integer(const XmlElement& field)
{
    return required(parseInt(field.text), field, "a whole number");
}

float real(const XmlElement& field)
{
    return required(parseFloat(field.text), field, "a number");
}

bool boolean(const XmlElement& field)
{
    return required(parseBool(field.text), field, "true or false");
}

void store(int& field, const std::string& key, int value, bool initial)
{
    // When a saved value wins, `field` stays as it was, so the caller has to load it afterwards.
    if (!initial || !Prefs::has(key))
        Prefs::saveInt(key, field = value);
}

} // namespace kf::Catalog
