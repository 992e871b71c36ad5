/*
 * Gives typed access to one TOML table's keys, reporting every problem with the table's `what` in
 * the message. The constructor reports unknown keys once. Every getter goes through Required,
 * which reports a missing required key at the table itself. A wrong type or range is reported at
 * the key's own place. On any problem the getter returns nothing, and the caller continues.
 */
#include "pack/table_reader.h"

#include <algorithm>

namespace umnikon::pack {

TableReader::TableReader(const toml::table& table, std::string what, Diagnostics& diagnostics,
                         std::initializer_list<std::string_view> known)
    : table_(table), what_(std::move(what)), diagnostics_(diagnostics) {
    // Each unknown key is reported, not just the first. Checking at construction catches keys that
    // no getter will ever ask for.
    for (const auto& [key, node] : table_) {
        if (std::find(known.begin(), known.end(), key.str()) == known.end()) {
            diagnostics_.Error(key.source(), Say::UnknownKey, {std::string(key.str()), what_});
        }
    }
}

// Absent keys point the message at the table's own region, so it still has a place in the file.
const toml::source_region& TableReader::Where(std::string_view key) const {
    const toml::node* node = table_.get(key);
    return node ? node->source() : table_.source();
}

// An absent optional key gives null without a message; an absent required key is reported once,
// here.
const toml::node* TableReader::Required(std::string_view key, bool required) {
    const toml::node* node = table_.get(key);
    if (!node && required) {
        diagnostics_.Error(table_.source(), Say::MissingKey, {std::string(key), what_});
    }
    return node;
}

std::optional<std::string> TableReader::String(std::string_view key, bool required) {
    const toml::node* node = Required(key, required);
    if (!node) {
        return std::nullopt;
    }
    if (const auto* text = node->as_string()) {
        return text->get();
    }
    diagnostics_.Error(Where(key), Say::MustBeString, {std::string(key), what_});
    return std::nullopt;
}

std::optional<std::int64_t> TableReader::Integer(std::string_view key, bool required,
                                                 std::int64_t min, std::int64_t max) {
    const toml::node* node = Required(key, required);
    if (!node) {
        return std::nullopt;
    }
    const auto* number = node->as_integer();
    // A non-integer and an out-of-range integer give the same message. For example, 300 with range
    // 1..255 reports "1" and "255".
    if (!number || number->get() < min || number->get() > max) {
        diagnostics_.Error(Where(key), Say::MustBeRange,
                           {std::string(key), what_, std::to_string(min), std::to_string(max)});
        return std::nullopt;
    }
    return number->get();
}

const toml::array* TableReader::Array(std::string_view key, bool required) {
    const toml::node* node = Required(key, required);
    if (!node) {
        return nullptr;
    }
    if (const auto* array = node->as_array()) {
        return array;
    }
    diagnostics_.Error(Where(key), Say::MustBeArray, {std::string(key), what_});
    return nullptr;
}

std::optional<std::vector<std::string>> TableReader::Strings(std::string_view key, bool required) {
    const toml::node* node = Required(key, required);
    if (!node) {
        // An absent optional list counts as empty, while an absent required one gives nothing,
        // after being reported by Required.
        return required ? std::nullopt : std::optional(std::vector<std::string>{});
    }
    const auto* array = node->as_array();
    if (!array) {
        diagnostics_.Error(Where(key), Say::MustBeStringArray, {std::string(key), what_});
        return std::nullopt;
    }
    std::vector<std::string> rows;
    bool ok = true;
    // Every element is checked, so each non-string is reported. Any bad element discards the whole
    // list.
    for (const toml::node& element : *array) {
        if (const auto* text = element.as_string()) {
            rows.push_back(text->get());
        } else {
            diagnostics_.Error(element.source(), Say::MustHoldStrings, {std::string(key), what_});
            ok = false;
        }
    }
    return ok ? std::optional(std::move(rows)) : std::nullopt;
}

}  // namespace umnikon::pack
