#pragma once

#include "engine/assets/Xml.h"

#include <functional>

/// What the two catalogs share.
namespace kf::Catalog {

/// Hands each item under `root` of the asset `name`.xml to `readItem`, and then runs `check`. What either throws, and
/// any fault of the document, becomes an AssetError.
void read(std::string_view name, std::string_view root, const std::function<void(const XmlElement&)>& readItem,
          const std::function<void()>& check);

/// Each throws if the field's text is no such value.
int integer(const XmlElement& field);
float real(const XmlElement& field);
bool boolean(const XmlElement& field);

/// Sets `field` and saves it under `key`. An initial value gives way to a saved one.
void store(int& field, const std::string& key, int value, bool initial);

} // namespace kf::Catalog
